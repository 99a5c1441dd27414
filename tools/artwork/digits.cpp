#include "artwork.h"

namespace {

const unsigned FIELD = rgb(64, 0, 0);
const unsigned BORDER = rgb(96, 0, 0);
const unsigned UNLIT = rgb(96, 0, 0);
const unsigned LIT = rgb(255, 0, 0);

// A figure cell: the upright figure spans left..right x top..bottom and is
// then slanted, the top moving slant pixels to the right.
struct Figure {
  int cellWidth;
  int cellHeight;
  double left;
  double right;
  double top;
  double bottom;
  double middleTop;  // top edge of segment g
  double thickness;
  double slant;
  double gap;  // between the tips of neighbouring segments
};

const Figure SMALL = {33, 48, 5, 26, 5, 43, 22, 3, 2, 0.5};
const Figure LARGE = {66, 96, 11, 51, 10, 85, 44, 6, 4, 1.0};

const Figure& figureFor(ArtSet set) { return set == ArtSet::X1 ? SMALL : LARGE; }

enum Segment { a, b, c, d, e, f, g };

// Bit s set: segment s lit, for the figures 0 to 9.
const unsigned LIT_SEGMENTS[10] = {
    1u << a | 1u << b | 1u << c | 1u << d | 1u << e | 1u << f,
    1u << b | 1u << c,
    1u << a | 1u << b | 1u << d | 1u << e | 1u << g,
    1u << a | 1u << b | 1u << c | 1u << d | 1u << g,
    1u << b | 1u << c | 1u << f | 1u << g,
    1u << a | 1u << c | 1u << d | 1u << f | 1u << g,
    1u << a | 1u << c | 1u << d | 1u << e | 1u << f | 1u << g,
    1u << a | 1u << b | 1u << c,
    1u << a | 1u << b | 1u << c | 1u << d | 1u << e | 1u << f | 1u << g,
    1u << a | 1u << b | 1u << c | 1u << d | 1u << f | 1u << g,
};

// A segment as a six-cornered bar with pointed ends, from (x0, y0) to (x1, y1)
// along its centre line (horizontal or vertical), shortened by the gap.
Contour bar(double x0, double y0, double x1, double y1, double thickness, double gap) {
  double h = thickness / 2;
  if (y0 == y1) {
    x0 += gap;
    x1 -= gap;
    return {{x0, y0}, {x0 + h, y0 - h}, {x1 - h, y0 - h}, {x1, y0}, {x1 - h, y0 + h}, {x0 + h, y0 + h}};
  }
  y0 += gap;
  y1 -= gap;
  return {{x0, y0}, {x0 + h, y0 + h}, {x0 + h, y1 - h}, {x0, y1}, {x0 - h, y1 - h}, {x0 - h, y0 + h}};
}

Contour segmentOutline(const Figure& fig, Segment s, double cellLeft) {
  double h = fig.thickness / 2;
  double xl = fig.left + h, xr = fig.right - h;
  double ya = fig.top + h, yg = fig.middleTop + h, yd = fig.bottom - h;
  Contour outline;
  switch (s) {
    case a: outline = bar(xl, ya, xr, ya, fig.thickness, fig.gap); break;
    case b: outline = bar(xr, ya, xr, yg, fig.thickness, fig.gap); break;
    case c: outline = bar(xr, yg, xr, yd, fig.thickness, fig.gap); break;
    case d: outline = bar(xl, yd, xr, yd, fig.thickness, fig.gap); break;
    case e: outline = bar(xl, yg, xl, yd, fig.thickness, fig.gap); break;
    case f: outline = bar(xl, ya, xl, yg, fig.thickness, fig.gap); break;
    case g: outline = bar(xl, yg, xr, yg, fig.thickness, fig.gap); break;
  }
  for (Point& p : outline) p.x += cellLeft + fig.slant * (fig.bottom - p.y) / (fig.bottom - fig.top);
  return outline;
}

}  // namespace

Image drawDigitStrip(ArtSet set) {
  const Figure& fig = figureFor(set);
  Image strip(fig.cellWidth * 10, fig.cellHeight, FIELD);
  Path lit, unlit;
  for (int n = 0; n < 10; n++) {
    int left = n * fig.cellWidth, right = left + fig.cellWidth - 1;
    outlineRect(strip, left, 0, right, fig.cellHeight - 1, BORDER);
    for (int s = a; s <= g; s++)
      addPolygon(LIT_SEGMENTS[n] >> s & 1u ? lit : unlit,
                 segmentOutline(fig, static_cast<Segment>(s), left));
  }
  fillPath(strip, unlit, UNLIT);
  fillPath(strip, lit, LIT);
  return strip;
}

Image drawPointOverlay(ArtSet set) {
  const Figure& fig = figureFor(set);
  Image overlay(fig.cellWidth, fig.cellHeight, 0);
  // Centre and radius of the dot; it brightens towards the centre in three
  // smoothed steps, so that its rim fades into the black.
  double cx = set == ArtSet::X1 ? 29.5 : 59.0, cy = set == ArtSet::X1 ? 42.5 : 87.5;
  double radius = set == ArtSet::X1 ? 3.5 : 5.5, step = set == ArtSet::X1 ? 0.7 : 1.2;
  const unsigned shades[3] = {rgb(120, 0, 0), rgb(200, 0, 0), LIT};
  for (int i = 0; i < 3; i++) {
    Path dot;
    addEllipse(dot, cx, cy, radius - i * step, radius - i * step);
    fillPath(overlay, dot, shades[i]);
  }
  return overlay;
}
