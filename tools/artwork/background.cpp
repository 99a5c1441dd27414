#include <cmath>
#include <stdexcept>
#include <string>

#include "artwork.h"
#include "outlinefont.h"
#include "pixelfont.h"

namespace {

const unsigned INK = 0;  // legends and marks are black

unsigned faceColour(ArtSet set) { return set == ArtSet::X1 ? grey(216) : grey(192); }

// One line around the picture, inset by inset pixels, with its own corner colour.
void frameLine(Image& image, int inset, unsigned line, unsigned corner) {
  int right = image.width - 1 - inset, bottom = image.height - 1 - inset;
  outlineRect(image, inset, inset, right, bottom, line);
  image.set(inset, inset, corner);
  image.set(right, inset, corner);
  image.set(inset, bottom, corner);
  image.set(right, bottom, corner);
}

void drawFrame(Image& image, ArtSet set) {
  if (set == ArtSet::X1) {
    frameLine(image, 0, grey(59), grey(84));
    frameLine(image, 1, grey(211), grey(192));
  } else {
    frameLine(image, 0, rgb(96, 96, 128), rgb(32, 32, 64));
  }
}

// Pen of the marks: a black line with a partly covered edge, so that it reads
// as smoothed (1 black + 1 grey pixel at x1, 2 black + 1 grey at x2).
double penOf(ArtSet set) { return set == ArtSet::X1 ? 1.4 : 2.5; }

// A step between two levels: the level lines are drawn inside the box, the
// step's line to the right of x.
void addStepMark(Path& path, const Box& box, double pen, bool rising) {
  double left = box.left, right = box.right + 1, top = box.top, bottom = box.bottom + 1;
  double step = (box.left + box.right) / 2;
  double firstLevel = rising ? bottom - pen : top, secondLevel = rising ? top : bottom - pen;
  addRect(path, left, firstLevel, step + pen, firstLevel + pen);
  addRect(path, step, top, step + pen, bottom);
  addRect(path, step, secondLevel, right, secondLevel + pen);
}

// A pulse: level, step, other level, step back, level; run is the length of
// each outer level before its step.
void addPulseMark(Path& path, const Box& box, double pen, int run, bool positive) {
  double left = box.left, right = box.right + 1, top = box.top, bottom = box.bottom + 1;
  double first = left + run, second = right - run - static_cast<int>(pen + 0.999);
  double outer = positive ? bottom - pen : top, inner = positive ? top : bottom - pen;
  addRect(path, left, outer, first + pen, outer + pen);
  addRect(path, first, top, first + pen, bottom);
  addRect(path, first, inner, second + pen, inner + pen);
  addRect(path, second, top, second + pen, bottom);
  addRect(path, second, outer, right, outer + pen);
}

// The mode bracket: a vertical line with ticks to the right at the heights of
// the first three mode LEDs and a horizontal line at the bottom from under the
// mode button, which serves as the fourth tick.
void addBracket(Path& path, const Box& box, double pen, ArtSet set) {
  const int x1Ticks[3] = {103, 114, 125}, x2Ticks[3] = {207, 228, 250};
  const int* ticks = set == ArtSet::X1 ? x1Ticks : x2Ticks;
  double vertical = set == ArtSet::X1 ? 196 : 392;
  double right = box.right + 1, bottom = box.bottom + 1;
  addRect(path, vertical, box.top, vertical + pen, bottom);
  for (int i = 0; i < 3; i++) addRect(path, vertical, ticks[i], right, ticks[i] + pen);
  addRect(path, box.left, bottom - pen, right, bottom);
}

void drawMark(Image& image, const Mark& mark, ArtSet set) {
  const Box& box = boxFor(mark, set);
  double pen = penOf(set);
  int run = set == ArtSet::X1 ? 3 : 5;
  Path path;
  switch (mark.kind) {
    case RISING_EDGE: addStepMark(path, box, pen, true); break;
    case FALLING_EDGE: addStepMark(path, box, pen, false); break;
    case POSITIVE_PULSE: addPulseMark(path, box, pen, run, true); break;
    case NEGATIVE_PULSE: addPulseMark(path, box, pen, run, false); break;
    case BAR: addRect(path, box.left, box.top, box.right + 1, box.bottom + 1); break;
    case MODE_BRACKET: addBracket(path, box, pen, set); break;
    case MARK_KINDS: break;
  }
  fillPath(image, path, INK, box);
}

bool hasParenthesis(const char* text) {
  for (const char* p = text; *p; p++)
    if (*p == '(') return true;
  return false;
}

std::string overflow(const Legend& legend) { return std::string("legend does not fit its box: ") + legend.text; }

// x1: the hand-drawn font. Headings are centred in their boxes, the mode
// legends start at the box's left; the capitals fill the box's height, or,
// with parentheses, rows 1 to 6 of its 8.
void drawSmallLegend(Image& image, const Legend& legend) {
  const Box& box = legend.x1;
  int width = pixelTextWidth(legend.text, legend.italic);
  int boxWidth = box.right - box.left + 1, lines = hasParenthesis(legend.text) ? 8 : 6;
  if (width < 0 || width > boxWidth || box.bottom - box.top + 1 < lines)
    throw std::runtime_error(overflow(legend));
  int x = legend.italic ? box.left : box.left + (boxWidth - width) / 2;
  int y = lines == 8 ? box.top : box.top - 1;
  drawPixelText(image, x, y, legend.text, legend.italic, INK);
}

// x2: outlines of a bold sans-serif face, condensed; the mode legends smaller,
// narrower and slanted, as the x1 boxes have them. Headings are centred in
// their boxes, the mode legends start at the box's left; the ink is centred
// in the box's height on a whole-pixel baseline and kept inside the box.
const TextStyle HEADING = {12, 0.88, 0, 0.3};
const TextStyle MODE_LEGEND = {11, 0.84, 0.2, 0};

void drawLargeLegend(Image& image, const OutlineFont& font, const Legend& legend) {
  const Box& box = legend.x2;
  const TextStyle& style = legend.italic ? MODE_LEGEND : HEADING;
  Extent ink = font.lay(legend.text, style, 0, 0, nullptr);
  double inkWidth = ink.right - ink.left, boxWidth = box.right - box.left + 1;
  double inkHeight = ink.bottom - ink.top, boxHeight = box.bottom - box.top + 1;
  if (inkWidth > boxWidth) throw std::runtime_error(overflow(legend));
  double x = legend.italic ? box.left - ink.left : box.left + (boxWidth - inkWidth) / 2 - ink.left;
  double baseline = box.top - ink.top + (boxHeight - inkHeight) / 2;
  Path path;
  x = legend.italic ? std::ceil(x) : std::floor(x + 0.5);
  font.lay(legend.text, style, x, std::floor(baseline + 0.5), &path);
  fillPath(image, path, INK, box);
}

}  // namespace

std::vector<unsigned> backgroundPalette() {
  std::vector<unsigned> palette;
  for (unsigned level = 0; level < 254; level++) palette.push_back(grey(level));
  palette.push_back(rgb(96, 96, 128));
  palette.push_back(rgb(32, 32, 64));
  return palette;
}

Image drawBackground(ArtSet set) {
  int scale = scaleOf(set);
  Image image(PANEL_WIDTH * scale, PANEL_HEIGHT * scale, faceColour(set));
  drawFrame(image, set);
  for (const Mark& mark : MARKS) drawMark(image, mark, set);
  if (set == ArtSet::X1) {
    for (const Legend& legend : LEGENDS) drawSmallLegend(image, legend);
  } else {
    OutlineFont font(CTIMER_LEGEND_FONT);
    if (!font.ok()) throw std::runtime_error("cannot read the legend font " CTIMER_LEGEND_FONT);
    for (const Legend& legend : LEGENDS) drawLargeLegend(image, font, legend);
  }
  return image;
}
