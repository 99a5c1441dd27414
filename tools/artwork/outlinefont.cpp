/*
 * Lays out text as polygon outlines with FreeType. The constructor opens the face and measures the
 * letter H, and lay needs both to have succeeded. For each character lay has FreeType walk the
 * glyph's outline through the four callbacks, which collect straight pieces in a Flattener; it
 * then maps the points to picture coordinates, widens the ink bounds and, if asked, adds the
 * contours to the path.
 */
#include "outlinefont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

namespace {

struct Flattener {
  std::vector<Contour> contours;  // in font units, y up
  // FreeType passes a curve's control and end points but not its start, so every callback leaves
  // its end point here for the next.
  Point last{0, 0};
};

const int CURVE_STEPS = 8;  // line pieces per curve

Flattener* flattener(void* user) { return static_cast<Flattener*>(user); }

int moveTo(const FT_Vector* to, void* user) {
  Flattener* f = flattener(user);
  f->last = {static_cast<double>(to->x), static_cast<double>(to->y)};
  f->contours.push_back({f->last});
  // Zero tells FreeType to carry on; any other value would stop the decomposition.
  return 0;
}

int lineTo(const FT_Vector* to, void* user) {
  Flattener* f = flattener(user);
  f->last = {static_cast<double>(to->x), static_cast<double>(to->y)};
  f->contours.back().push_back(f->last);
  return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  Flattener* f = flattener(user);
  Point p0 = f->last, p1{static_cast<double>(control->x), static_cast<double>(control->y)};
  Point p2{static_cast<double>(to->x), static_cast<double>(to->y)};
  // Starts at 1 because the curve's start is already in the contour; the last step has t = 1 and
  // lands exactly on p2.
  for (int i = 1; i <= CURVE_STEPS; i++) {
    double t = static_cast<double>(i) / CURVE_STEPS, u = 1 - t;
    f->contours.back().push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
                                  u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
  }
  f->last = p2;
  return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  Flattener* f = flattener(user);
  Point p0 = f->last, p1{static_cast<double>(c1->x), static_cast<double>(c1->y)};
  Point p2{static_cast<double>(c2->x), static_cast<double>(c2->y)};
  Point p3{static_cast<double>(to->x), static_cast<double>(to->y)};
  for (int i = 1; i <= CURVE_STEPS; i++) {
    double t = static_cast<double>(i) / CURVE_STEPS, u = 1 - t;
    f->contours.back().push_back(
        {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
         u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y});
  }
  f->last = p3;
  return 0;
}

FT_Face asFace(void* face) { return static_cast<FT_Face>(face); }

}  // namespace

OutlineFont::OutlineFont(const std::string& file) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return;
  // Stored before the face is opened, so that the destructor releases the library even if that
  // fails.
  library_ = library;
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &face) != 0) return;
  face_ = face;
  FT_UInt h = FT_Get_Char_Index(face, 'H');
  // Index 0 means the font has no H. Without scaling the box is in font units, so yMax is the
  // capital height above the baseline.
  if (h != 0 && FT_Load_Glyph(face, h, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    capUnits_ = static_cast<double>(box.yMax);
  }
}

OutlineFont::~OutlineFont() {
  // The face goes first, because FT_Done_FreeType also destroys the faces still open in the
  // library.
  if (face_) FT_Done_Face(asFace(face_));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool OutlineFont::ok() const { return face_ != nullptr && capUnits_ > 0; }

Extent OutlineFont::lay(const char* text, const TextStyle& style, double x, double y, Path* path) const {
  // Inverted bounds that any point replaces; text without ink returns them unchanged, with left
  // greater than right.
  Extent ink{1e9, -1e9, 1e9, -1e9};
  if (!ok()) return ink;
  FT_Face face = asFace(face_);
  // Pixels per font unit: a capHeight of 7 with an H of 1400 units gives 0.005.
  const double scale = style.capHeight / capUnits_;
  FT_Outline_Funcs funcs = {moveTo, lineTo, conicTo, cubicTo, 0, 0};
  double pen = x;
  FT_UInt previous = 0;
  for (const char* p = text; *p; p++) {
    // The cast keeps bytes above 127 from turning into negative character codes where char is
    // signed.
    FT_UInt index = FT_Get_Char_Index(face, static_cast<unsigned char>(*p));
    if (previous != 0 && FT_HAS_KERNING(face)) {
      FT_Vector kern;
      if (FT_Get_Kerning(face, previous, index, FT_KERNING_UNSCALED, &kern) == 0)
        pen += kern.x * scale * style.condense;
    }
    // A glyph that fails to load takes no advance, and previous stays at the character before it.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) continue;
    Flattener flat;
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
      FT_Outline_Decompose(&face->glyph->outline, &funcs, &flat);
    for (Contour& c : flat.contours) {
      for (Point& q : c) {
        // Font y points up and picture y down, hence the subtraction. The slant shifts a point by
        // its height, so the baseline stays put.
        q = {pen + (q.x * style.condense + style.slant * q.y) * scale, y - q.y * scale};
        ink.left = std::min(ink.left, q.x);
        ink.right = std::max(ink.right, q.x);
        ink.top = std::min(ink.top, q.y);
        ink.bottom = std::max(ink.bottom, q.y);
      }
      // With a null path the text is only measured. The contours keep their relative directions,
      // which leaves holes open under the winding rule.
      if (path) addContour(*path, c);
    }
    pen += face->glyph->advance.x * scale * style.condense;
    // Tracking goes between characters only, in pixels, and is not condensed.
    if (p[1]) pen += style.tracking;
    previous = index;
  }
  return ink;
}
