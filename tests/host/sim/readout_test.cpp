// The display read back from the glyphs drawn on the component.
#include "readout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Draw { int x, glyph; };

// The text shown and, after a space, the point mask read back.
std::string shown(const std::vector<Draw>& draws) {
  Readout readout;
  for (const Draw& d : draws) readout.glyph(d.x, d.glyph);
  char text[DISPLAY_TEXT_SIZE];
  return std::string(readout.text(text)) + " " + std::to_string(readout.pointMask());
}

// The eight digits as the model draws them: figure, then point, for digit 0
// at x = 1350 up to digit 7 at x = 300.
std::vector<Draw> digits(const int figures[8], int pointMask) {
  std::vector<Draw> draws;
  for (int i = 0; i < 8; ++i) {
    draws.push_back({1350 - 150 * i, figures[i]});
    draws.push_back({1350 - 150 * i, 10 + ((pointMask >> i) & 1)});
  }
  return draws;
}

}  // namespace

TEST(Readout, DigitsAndPoints) {
  const int secs[8] = {0, 0, 0, 0, 0, 5, 1, 0};       // 1500000, digit 0 first
  const int hms[8] = {6, 5, 4, 3, 0, 2, 0, 1};        // 10203456
  const int negative[8] = {-7, 0, 0, 0, 0, 0, 0, 0};  // a negative reading's remainders
  EXPECT_EQ(shown({}), " 0");
  EXPECT_EQ(shown(digits(secs, 64)), "01.500000 64");
  EXPECT_EQ(shown(digits(hms, 168)), "1.02.03.456 168");
  EXPECT_EQ(shown(digits(secs, 1)), "01500000. 1");
  EXPECT_EQ(shown(digits(negative, 0)), "0000000? 0");
  // Points alone draw no digits; glyphs off the digit positions are ignored.
  EXPECT_EQ(shown({{1350, 11}, {1349, 5}, {150, 5}, {1500, 5}}), " 1");
  EXPECT_EQ(shown({{1350, 4}, {1200, 12}}), "       4 0");
  // A later drawing replaces an earlier one.
  EXPECT_EQ(shown({{1350, 4}, {1350, 11}, {1350, 9}, {1350, 10}}), "       9 0");
}
