// The background: face and frame colours, legends and marks only inside their
// boxes, the digit area plain.
#include <gtest/gtest.h>

#include <string>

#include "bmpread.h"

namespace {

// Both edges belong to the box: {9, 67, 65, 72} is 57 pixels wide and 6 high.
struct Box {
  int left, top, right, bottom;  // inclusive

  bool holds(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

// A legend or mark with its box in each bitmap. The x2 box is given separately because it is not
// always the x1 box doubled: "RESET POLARITY" ends at x 65 in x1 but at 160 in x2.
struct Element {
  const char* what;
  Box x1;
  Box x2;
};

const Element ELEMENTS[] = {
    {"RESET POLARITY", {9, 67, 65, 72}, {18, 133, 160, 144}},
    {"MANUAL RESET", {125, 67, 177, 72}, {249, 133, 380, 144}},
    {"rising-edge mark", {23, 79, 33, 86}, {45, 159, 66, 172}},
    {"falling-edge mark", {23, 92, 33, 98}, {45, 184, 66, 197}},
    {"bar", {72, 86, 127, 92}, {143, 173, 255, 185}},
    {"GATE POLARITY", {9, 116, 63, 121}, {17, 230, 149, 242}},
    {"MODE", {139, 116, 161, 121}, {277, 230, 325, 242}},
    {"positive-pulse mark", {22, 128, 35, 134}, {44, 257, 70, 269}},
    {"negative-pulse mark", {22, 141, 35, 146}, {44, 282, 70, 294}},
    {"mode bracket", {169, 103, 199, 137}, {338, 207, 400, 276}},
    {"TIME (secs)", {218, 100, 255, 107}, {437, 200, 519, 214}},
    {"TIME (hms)", {218, 112, 254, 119}, {437, 222, 516, 237}},
    {"FREQUENCY", {218, 124, 259, 129}, {436, 247, 531, 259}},
    {"COUNT", {218, 136, 242, 141}, {436, 271, 490, 282}},
};

// What differs between the two bitmaps; x1 also selects the box of each Element and the frame
// samples.
struct SetCase {
  const char* file;
  bool x1;
  unsigned face;
  int frameWidth;  // lines of the frame
  Box digitArea;
};

// The x2 digit area is the x1 area doubled with its last pixels included: 272 becomes 2 * 272 + 1
// = 545, and 57 becomes 115. The x1 area spans x 9 to 272, the eight digit cells of panelLayout.
const SetCase SETS[] = {
    {"bkground.bmp", true, rgbOf(216, 216, 216), 2, {9, 10, 272, 57}},
    {"bkground2.bmp", false, rgbOf(192, 192, 192), 1, {18, 20, 545, 115}},
};

unsigned greyOf(unsigned level) { return rgbOf(level, level, level); }

// All three channels must be at most 64, so neither face colour, 216 or 192 in each channel,
// counts as dark.
bool isDark(unsigned c) { return (c >> 16) <= 64 && (c >> 8 & 255u) <= 64 && (c & 255u) <= 64; }

struct FramePixel {
  int x, y;  // negative: counted from the right or bottom edge (-1 the last)
  unsigned colour;
};

// Samples corners and one point on each side rather than whole lines. In x1 the outer line is grey
// 59 with corners of 84, the inner one 211 with corners of 192, and (2, 2) is already face.
TEST(Background, FrameLinesAndCorners) {
  const FramePixel x1[] = {{0, 0, greyOf(84)},    {-1, 0, greyOf(84)},   {0, -1, greyOf(84)},
                           {-1, -1, greyOf(84)},  {100, 0, greyOf(59)},  {0, 80, greyOf(59)},
                           {-1, 80, greyOf(59)},  {100, -1, greyOf(59)}, {1, 1, greyOf(192)},
                           {-2, 1, greyOf(192)},  {1, -2, greyOf(192)},  {-2, -2, greyOf(192)},
                           {100, 1, greyOf(211)}, {1, 80, greyOf(211)},  {-2, 80, greyOf(211)},
                           {100, -2, greyOf(211)}, {2, 2, greyOf(216)}};
  const unsigned line2 = rgbOf(96, 96, 128), corner2 = rgbOf(32, 32, 64);
  // This frame is a single line, so the samples one pixel in from two opposite corners must
  // already have the face colour, grey 192.
  const FramePixel x2[] = {{0, 0, corner2},  {-1, 0, corner2}, {0, -1, corner2},  {-1, -1, corner2},
                           {200, 0, line2},  {0, 160, line2},  {-1, 160, line2},  {200, -1, line2},
                           {1, 1, greyOf(192)}, {-2, -2, greyOf(192)}};
  for (const SetCase& set : SETS) {
    BmpFile bmp = readBmp(resPath(set.file));
    ASSERT_TRUE(bmp.ok) << bmp.error;
    const FramePixel* begin = set.x1 ? x1 : x2;
    // The two sample tables differ in length, so each end is worked out from its own array.
    const FramePixel* end = set.x1 ? x1 + sizeof x1 / sizeof *x1 : x2 + sizeof x2 / sizeof *x2;
    for (const FramePixel* p = begin; p != end; p++) {
      // A negative coordinate is added to the size: -1 becomes width - 1, the last column, and -2
      // the one before it. The samples thus hold for any bitmap size.
      int x = p->x < 0 ? bmp.width + p->x : p->x, y = p->y < 0 ? bmp.height + p->y : p->y;
      EXPECT_EQ(bmp.at(x, y), p->colour) << set.file << " at " << x << "," << y;
    }
  }
}

// Checks both directions: each pixel off the face colour lies in some box, and each box has
// something drawn in it.
TEST(Background, InkOnlyInsideTheBoxesOfLegendsAndMarks) {
  for (const SetCase& set : SETS) {
    BmpFile bmp = readBmp(resPath(set.file));
    ASSERT_TRUE(bmp.ok) << bmp.error;
    // The frame is left out of the scan, since its lines differ from the face and lie in no box.
    int f = set.frameWidth;
    for (int y = f; y < bmp.height - f; y++) {
      for (int x = f; x < bmp.width - f; x++) {
        if (bmp.at(x, y) == set.face) continue;
        bool inside = false;
        for (const Element& e : ELEMENTS) inside = inside || (set.x1 ? e.x1 : e.x2).holds(x, y);
        // A fatal check, so that a misplaced legend gives one message, at its first stray pixel,
        // instead of one for each pixel; it also ends the test before the next bitmap.
        ASSERT_TRUE(inside) << set.file << ": ink outside every box at " << x << "," << y;
      }
    }
    // Without this second pass a bitmap with a legend missing, or with no legends at all, would
    // pass.
    for (const Element& e : ELEMENTS) {
      const Box& box = set.x1 ? e.x1 : e.x2;
      int dark = 0;
      for (int y = box.top; y <= box.bottom; y++)
        for (int x = box.left; x <= box.right; x++) dark += isDark(bmp.at(x, y));
      EXPECT_GT(dark, 0) << set.file << ": nothing dark in the box of " << e.what;
    }
  }
}

// The element boxes begin below this area, at y 67 against its last row 57 in x1 and at 133
// against 115 in x2. Checking the area by itself keeps it plain even if a box is later enlarged
// into it.
TEST(Background, DigitAreaIsPlainFace) {
  for (const SetCase& set : SETS) {
    BmpFile bmp = readBmp(resPath(set.file));
    ASSERT_TRUE(bmp.ok) << bmp.error;
    const Box& a = set.digitArea;
    for (int y = a.top; y <= a.bottom; y++)
      for (int x = a.left; x <= a.right; x++)
        ASSERT_EQ(bmp.at(x, y), set.face) << set.file << " at " << x << "," << y;
  }
}

}  // namespace
