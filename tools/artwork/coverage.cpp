/*
 * Turns closed outlines into a cover value per pixel and blends a colour onto a picture by it. The
 * add functions collect contours in a Path, rasterise counts the samples inside them, and fillPath
 * mixes the colour in by those counts. Contours of one Path share a winding count, so where two
 * shapes of the same direction overlap the colour is applied once, while separate fillPath calls
 * blend one over the other.
 */
#include "coverage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const int GRID = 16;  // samples per pixel along each axis

// Shoelace formula. With y pointing down, a positive area means clockwise on the screen: (0,0),
// (1,0), (1,1), (0,1) gives 1.
double signedArea(const Contour& points) {
  double area = 0;
  for (unsigned i = 0; i < points.size(); i++) {
    const Point& p = points[i];
    const Point& q = points[(i + 1) % points.size()];
    area += p.x * q.y - q.x * p.y;
  }
  return area / 2;
}

}  // namespace

void addContour(Path& path, const Contour& points) {
  if (points.size() >= 3) path.contours.push_back(points);
}

void addPolygon(Path& path, Contour points) {
  if (signedArea(points) < 0) std::reverse(points.begin(), points.end());
  addContour(path, points);
}

void addRect(Path& path, double left, double top, double right, double bottom) {
  addPolygon(path, {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

void addEllipse(Path& path, double cx, double cy, double rx, double ry) {
  // Points of the unit circle as (1, u) / |(1, u)| with u from 0 to 1 in each
  // octant: only sqrt and division, which IEEE arithmetic rounds exactly, so
  // the corners do not depend on a math library's sine.
  const int steps = 16;  // per octant
  Contour points;
  for (int part = 0; part < 8; part++) {
    // Each octant omits its end point, which is the next octant's first, so no corner is stored
    // twice.
    for (int i = 0; i < steps; i++) {
      bool even = part % 2 == 0;  // even octants leave the x axis, odd ones reach the y axis
      double u = static_cast<double>(even ? i : steps - i) / steps;
      double length = std::sqrt(1 + u * u);
      double x = even ? 1 / length : u / length, y = even ? u / length : 1 / length;
      for (int turn = 0; turn < part / 2; turn++) {  // into quadrant part / 2
        double t = x;
        x = -y;
        y = t;
      }
      points.push_back({cx + rx * x, cy + ry * y});
    }
  }
  addPolygon(path, points);
}

std::vector<int> rasterise(const Path& path, int width, int height, const Box& clip) {
  std::vector<int> cover(static_cast<unsigned>(width > 0 ? width : 0) *
                             static_cast<unsigned>(height > 0 ? height : 0), 0);
  // Once the clip is cut to the picture, the cover index below needs no check; a width or height
  // below 1 leaves the range empty and returns here.
  int left = std::max(clip.left, 0), right = std::min(clip.right, width - 1);
  int top = std::max(clip.top, 0), bottom = std::min(clip.bottom, height - 1);
  if (left > right || top > bottom) return cover;

  std::vector<std::pair<double, int>> crossings;
  for (int row = top * GRID; row < (bottom + 1) * GRID; row++) {
    double y = (row + 0.5) / GRID;
    crossings.clear();
    for (const Contour& c : path.contours) {
      for (unsigned i = 0; i < c.size(); i++) {
        const Point& p = c[i];
        const Point& q = c[(i + 1) % c.size()];
        int winding;
        // Each edge includes its upper end and excludes its lower one, so a sample row through a
        // vertex shared by two edges is not counted twice. Horizontal edges match neither test,
        // which also keeps the division below from being by zero.
        if (p.y <= y && q.y > y) winding = 1;
        else if (q.y <= y && p.y > y) winding = -1;
        else continue;
        double x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
        crossings.push_back({x, winding});
      }
    }
    std::sort(crossings.begin(), crossings.end());

    int* line = &cover[static_cast<unsigned>(row / GRID) * static_cast<unsigned>(width)];
    int winding = 0;
    double start = 0;
    for (const auto& crossing : crossings) {
      int before = winding;
      winding += crossing.second;
      if (before == 0 && winding != 0) start = crossing.first;
      // Only a crossing that brings the winding back to 0 closes a span; the opening one and those
      // inside overlapping shapes add nothing.
      if (before == 0 || winding != 0) continue;
      // Samples sit at (k + 0.5) / GRID; the span start..end holds those with
      // first <= k < last.
      double first = std::ceil(start * GRID - 0.5), last = std::ceil(crossing.first * GRID - 0.5);
      // A span from x 0.25 to 0.5 gives first 4 and last 8, so 4 samples of pixel 0; over its 16
      // sample rows that makes a cover of 64, a quarter of 256. The limits keep k / GRID within
      // left..right.
      first = std::max(first, static_cast<double>(left * GRID));
      last = std::min(last, static_cast<double>((right + 1) * GRID));
      for (int k = static_cast<int>(first); k < static_cast<int>(last); k++) line[k / GRID]++;
    }
  }
  return cover;
}

void fillPath(Image& image, const Path& path, unsigned colour, const Box& clip) {
  std::vector<int> cover = rasterise(path, image.width, image.height, clip);
  for (int y = 0; y < image.height; y++) {
    for (int x = 0; x < image.width; x++) {
      int c = cover[static_cast<unsigned>(y) * static_cast<unsigned>(image.width) + static_cast<unsigned>(x)];
      if (c > 0) image.set(x, y, mix(image.at(x, y), colour, c));
    }
  }
}

void fillPath(Image& image, const Path& path, unsigned colour) {
  fillPath(image, path, colour, Box{0, 0, image.width - 1, image.height - 1});
}
