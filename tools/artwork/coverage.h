// Anti-aliased filling of outlines: closed contours of straight edges, filled by
// the non-zero winding rule and sampled on a 16 x 16 grid in every pixel, so
// that a pixel's cover is a whole number from 0 (empty) to 256 (full).
// Coordinates are in pixels; pixel (x, y) is the square x..x+1, y..y+1.
#pragma once

#include <vector>

#include "image.h"

struct Point {
  double x;
  double y;
};

using Contour = std::vector<Point>;

struct Path {
  std::vector<Contour> contours;
};

// Adds points as a closed contour as given (a glyph's holes wind the other way).
void addContour(Path& path, const Contour& points);
// Adds a closed polygon turned, if need be, to the common winding, so that
// shapes added this way overlap as a union.
void addPolygon(Path& path, Contour points);
// The rectangle left..right x top..bottom (right and bottom exclusive, fractions allowed).
void addRect(Path& path, double left, double top, double right, double bottom);
// An ellipse of centre (cx, cy) and radii rx, ry, as a polygon of 128 corners.
void addEllipse(Path& path, double cx, double cy, double rx, double ry);

struct Box {
  int left;    // inclusive pixel bounds
  int top;
  int right;
  int bottom;
};

// Cover of every pixel of a width x height picture by path: width * height
// values from 0 to 256, row by row. Only pixels inside clip are sampled; the
// others stay 0.
std::vector<int> rasterise(const Path& path, int width, int height, const Box& clip);

// Paints path onto image in colour, mixing each pixel by its cover; nothing
// outside clip changes.
void fillPath(Image& image, const Path& path, unsigned colour, const Box& clip);
// As above, clipped only to the picture.
void fillPath(Image& image, const Path& path, unsigned colour);
