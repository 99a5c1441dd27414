// The eight digits of the reading as the schematic shows them, read back
// from the glyphs the model draws on the component (DigitSymbol, modelfacts.h:
// digit i at x = 1350 - 150 * i, glyph 0 to 9 its figure, glyph 10 its point
// off and 11 on).
#ifndef READOUT_H
#define READOUT_H

#include "modelfacts.h"

class Readout {
public:
  Readout() : drawn_(false), figures_{}, points_{} {}

  // One drawGlyph call. An x that is no digit's position and glyphs above 11
  // are ignored; a figure glyph outside 0 to 9 (a negative reading's
  // remainder) is kept and shown as '?'.
  void glyph(int x, int glyph);

  // The digits from the leftmost (digit 7) to digit 0, each followed by '.'
  // when its point is lit, as "01.500000"; a digit never drawn shows ' '.
  // Empty until a figure has been drawn. buffer: at least DISPLAY_TEXT_SIZE
  // bytes.
  // Returns buffer.
  char* text(char* buffer) const;

  // The points as last drawn: bit i set when the point after digit i is lit.
  unsigned pointMask() const;

private:
  bool drawn_;
  int figures_[DIGITS];   // 0 never drawn, else 1 + glyph ('?' unless 0 to 9)
  bool points_[DIGITS];
};

#endif
