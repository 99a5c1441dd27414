// Legend text from the outlines of a TrueType face. The outlines are read in
// font units, without hinting, and scaled, condensed and slanted here, so that
// the pictures depend only on the font file and not on a rasteriser's version.
#pragma once

#include <string>

#include "coverage.h"

struct TextStyle {
  double capHeight;  // pixels from the baseline to the top of a capital H
  double condense;   // horizontal scale, 1 for the face's own width
  double slant;      // horizontal shift per pixel of height (0 upright)
  double tracking;   // extra pixels after every glyph but the last
};

struct Extent {
  double left;   // ink bounds in pixels; left > right when nothing was inked
  double right;
  double top;
  double bottom;
};

class OutlineFont {
 public:
  // Opens the font file; ok() tells whether it could be read.
  explicit OutlineFont(const std::string& file);
  ~OutlineFont();
  OutlineFont(const OutlineFont&) = delete;
  OutlineFont& operator=(const OutlineFont&) = delete;

  bool ok() const;

  // Adds the outlines of text, pen starting at x, baseline at y, to path (if
  // given) and returns the bounds of the ink. Characters without a glyph are
  // drawn as the face's missing-glyph box. Nothing is added when !ok().
  Extent lay(const char* text, const TextStyle& style, double x, double y, Path* path) const;

 private:
  void* library_ = nullptr;  // FT_Library
  void* face_ = nullptr;     // FT_Face
  double capUnits_ = 0;      // the face's capital height in font units
};
