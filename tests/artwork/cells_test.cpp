// What the cells show: figures and their segments, the point overlay, the
// lamps and the keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bmpread.h"

namespace {

// Colours are compared whole, as the 0xRRGGBB values that `at` returns, so a difference of one in
// one channel fails. UNLIT, 0x600000, also serves as the expected colour of the cell border.
const unsigned BLACK = 0;
const unsigned LIT = rgbOf(255, 0, 0);
const unsigned UNLIT = rgbOf(96, 0, 0);
const unsigned FIELD = rgbOf(64, 0, 0);

// Coordinates count from the cell's own top left corner, so a test must add the cell's left edge,
// figure * cellWidth, to x.
struct SegmentPoint {
  char segment;
  int x;  // the segment's middle, in a cell
  int y;
};

struct StripCase {
  const char* file;
  int cellWidth;
  int cellHeight;
  SegmentPoint points[7];
};

// The points of the double-size strip are listed separately because they are not exact doubles:
// the middle of 'a' goes from 17,6 to 34,13, and that of 'd' from 16,41 to 31,82.
const StripCase STRIPS[] = {
    {"digits.bmp", 33, 48,
     {{'a', 17, 6}, {'b', 25, 14}, {'c', 24, 32}, {'d', 16, 41}, {'e', 7, 32}, {'f', 8, 14}, {'g', 16, 23}}},
    {"digits2.bmp", 66, 96,
     {{'a', 34, 13}, {'b', 50, 30}, {'c', 49, 64}, {'d', 31, 82}, {'e', 15, 64}, {'f', 16, 30}, {'g', 33, 47}}},
};

// Indexed by the figure. A letter left out means that the segment must be dark, so the strings
// also fix the shapes: 6 has its top bar, 9 its bottom bar, and 7 is three segments only.
const char* const LIT_SEGMENTS[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                      "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

TEST(DigitStrip, EachCellLightsExactlyTheSegmentsOfItsFigure) {
  for (const StripCase& strip : STRIPS) {
    BmpFile bmp = readBmp(resPath(strip.file));
    // This has to stop the test: `at` indexes the pixel vector without a bounds check, so it must
    // not run on a file that failed to read.
    ASSERT_TRUE(bmp.ok) << bmp.error;
    for (int figure = 0; figure < 10; figure++) {
      for (const SegmentPoint& p : strip.points) {
        bool lit = std::strchr(LIT_SEGMENTS[figure], p.segment) != nullptr;
        // Both outcomes are checked, so a segment lit by mistake fails as a missing one does. For
        // figure 3, segment 'g' of digits.bmp is read at x = 3 * 33 + 16 = 115, y = 23, and must
        // be LIT.
        EXPECT_EQ(bmp.at(figure * strip.cellWidth + p.x, p.y), lit ? LIT : UNLIT)
            << strip.file << " figure " << figure << " segment " << p.segment;
      }
    }
  }
}

TEST(DigitStrip, DarkFieldInsideAOneDarkRedPixelBorder) {
  for (const StripCase& strip : STRIPS) {
    BmpFile bmp = readBmp(resPath(strip.file));
    ASSERT_TRUE(bmp.ok) << bmp.error;
    int w = strip.cellWidth, h = strip.cellHeight;
    for (int figure = 0; figure < 10; figure++) {
      int left = figure * w;
      // The four corners and a point midway along each side; the rest of the border is not
      // sampled.
      const int border[][2] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, 0}, {0, h / 2}, {w - 1, h / 2}, {w / 2, h - 1}};
      for (const auto& b : border)
        EXPECT_EQ(bmp.at(left + b[0], b[1]), UNLIT) << strip.file << " figure " << figure << " border " << b[0] << "," << b[1];
      // Inside the border, left of the figure, and in the middle of the upper counter.
      EXPECT_EQ(bmp.at(left + 2, h / 2), FIELD) << strip.file << " figure " << figure;
      // In the small cell this is 16,12, between 'a' at y 6 and 'g' at y 23; in the large one it
      // is 33,24, between 13 and 47.
      EXPECT_EQ(bmp.at(left + w / 2, h / 4), FIELD) << strip.file << " figure " << figure;
    }
  }
}

struct PointCase {
  const char* file;
  const char* strip;
  int cellWidth;
  // The small box is 7 by 7 pixels and the large one 12 by 11, so the large dot has no exact
  // middle column and its centre is given as 59.
  int left, top, right, bottom;  // the dot's box, inclusive
  int centreX, centreY;
};

const PointCase POINTS[] = {
    {"dpoint.bmp", "digits.bmp", 33, 26, 39, 32, 45, 29, 42},
    {"dpoint2.bmp", "digits2.bmp", 66, 53, 82, 64, 92, 59, 87},
};

// ORed onto a figure, the overlay changes nothing outside its dot, and the dot
// sits beside the figure: where it shows, even the 8 has only its field and
// border (the border's shade is that of an unlit segment).
TEST(PointOverlay, BlackOutsideTheDotRedAtItsCentreBesideTheFigure) {
  for (const PointCase& c : POINTS) {
    BmpFile dot = readBmp(resPath(c.file)), strip = readBmp(resPath(c.strip));
    ASSERT_TRUE(dot.ok && strip.ok) << dot.error << strip.error;
    EXPECT_EQ(dot.at(c.centreX, c.centreY), LIT) << c.file;
    for (int y = 0; y < dot.height; y++) {
      for (int x = 0; x < dot.width; x++) {
        unsigned p = dot.at(x, y);
        bool inBox = c.left <= x && x <= c.right && c.top <= y && y <= c.bottom;
        if (!inBox) {
          ASSERT_EQ(p, BLACK) << c.file << " at " << x << "," << y;
        } else {
          // The mask keeps green and blue, which must be zero. Red may have any strength, so
          // shaded edges and black corners of the box pass.
          ASSERT_EQ(p & 0xFFFFu, 0u) << c.file << " not red at " << x << "," << y;
        }
        // Figure 8 lights all seven segments, so its ink covers the segments of every other figure
        // and this one cell stands for all ten. In digits.bmp it starts at x = 8 * 33 = 264.
        unsigned under = strip.at(8 * c.cellWidth + x, y);
        if (p != BLACK) {
          ASSERT_TRUE(under == FIELD || under == UNLIT) << c.file << " on the 8's ink at " << x << "," << y;
        }
      }
    }
  }
}

struct LedCase {
  const char* file;
  int cell;
  unsigned ground;
  // Used as both the column and the row of the lamp's middle.
  int centre;
  int lampLeft;   // first and last columns of the lamp on the centre row
  int lampRight;
};

// Each size has its own ground grey, and the lamp spans 7 of 10 columns in one and 17 of 20 in the
// other, so neither row can be derived from the other.
const LedCase LEDS[] = {
    {"grnled.bmp", 10, rgbOf(214, 215, 218), 5, 2, 8},
    {"grnled2.bmp", 20, rgbOf(187, 187, 187), 10, 2, 18},
};

TEST(Led, DarkAndLitLampOnTheGreyGround) {
  // Indexed by the cell: the dark lamp is on the left, the lit one on the right.
  const unsigned lamps[2] = {rgbOf(0, 64, 0), rgbOf(32, 255, 0)};
  for (const LedCase& c : LEDS) {
    BmpFile bmp = readBmp(resPath(c.file));
    ASSERT_TRUE(bmp.ok) << bmp.error;
    for (int cell = 0; cell < 2; cell++) {
      int left = cell * c.cell, last = c.cell - 1;
      EXPECT_EQ(bmp.at(left + c.centre, c.centre), lamps[cell]) << c.file << " cell " << cell;
      EXPECT_EQ(bmp.at(left, 0), c.ground) << c.file << " cell " << cell;
      EXPECT_EQ(bmp.at(left + last, last), c.ground) << c.file << " cell " << cell;
      // The four checks from here fix the lamp's width: ground just outside, something else at its
      // first and last columns. For grnled.bmp, columns 1 and 9 must be ground and 2 and 8 must
      // not; the edge shade itself is left open.
      EXPECT_EQ(bmp.at(left + c.lampLeft - 1, c.centre), c.ground) << c.file << " cell " << cell;
      EXPECT_EQ(bmp.at(left + c.lampRight + 1, c.centre), c.ground) << c.file << " cell " << cell;
      EXPECT_NE(bmp.at(left + c.lampLeft, c.centre), c.ground) << c.file << " cell " << cell;
      EXPECT_NE(bmp.at(left + c.lampRight, c.centre), c.ground) << c.file << " cell " << cell;
    }
  }
}

// Positions are in the whole bitmap, where the pressed key starts at x = 20, so its face at 30
// matches the released face at 10.
struct KeyPixel {
  const char* what;
  int x;
  int y;
  unsigned grey;
};

// The x1 key; the x2 key doubles it (ArtworkFiles.ButtonsAreOneKeyAndX2DoublesX1).
const KeyPixel KEY_PIXELS[] = {
    {"released face", 10, 10, 128},    {"released outline left", 0, 10, 30},
    {"released outline top", 10, 0, 30}, {"released outline right", 19, 10, 30},
    {"released outline bottom", 10, 19, 30}, {"released highlight left", 1, 10, 212},
    {"released highlight top", 10, 1, 212}, {"released shadow right", 18, 10, 100},
    {"released shadow bottom", 10, 18, 100}, {"pressed face", 30, 10, 128},
    {"pressed outer left", 20, 10, 64}, {"pressed outer top", 30, 0, 64},
    {"pressed inner left", 21, 10, 44}, {"pressed inner top", 30, 1, 44},
    {"pressed right", 39, 10, 212},    {"pressed bottom", 30, 19, 212},
};

TEST(Button, ReleasedAndPressedKeyEdges) {
  // One file is enough here, because ArtworkFiles.ButtonsAreOneKeyAndX2DoublesX1 requires all four
  // keys to have the same pixels.
  BmpFile bmp = readBmp(resPath("modebtn.bmp"));
  ASSERT_TRUE(bmp.ok) << bmp.error;
  for (const KeyPixel& p : KEY_PIXELS)
    EXPECT_EQ(bmp.at(p.x, p.y), rgbOf(p.grey, p.grey, p.grey)) << p.what;
}

}  // namespace
