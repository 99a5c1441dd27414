// Keyword lookup in a list and among arguments, folding only A-Z.
#include <gtest/gtest.h>

#include "textscan.h"
#include "valuetext.h"

namespace {

// The whole word must match, so "mmm" finds nothing although "m" and "mm" are listed. The list
// ends at its null entry, and an empty or null text gives -1 here. In Latin-1, 0xC4 and 0xE4 are
// the two cases of one letter, yet they stay different.
TEST(FindText, List) {
  const char* const units[] = {"m", "cm", "mm", "um", nullptr};
  const char* const empty[] = {nullptr};
  const char* const latin[] = {"\xC4x", nullptr};
  const char* const twice[] = {"a", "b", "A", nullptr};
  struct Case {
    const char* text;
    const char* const* list;
    int position;
  };
  const Case cases[] = {
      {"MM", units, 2},      {"Um", units, 3},      {"m", units, 0},
      {"mmm", units, -1},    {"", units, -1},       {nullptr, units, -1},
      {"", empty, -1},       {"m", empty, -1},
      {"\xC4X", latin, 0},   {"\xE4x", latin, -1},  // bytes beyond ASCII are not folded
      {"A", twice, 0},       // the first match wins
      {"MIL", lengthunitnames, 9},
  };
  for (const Case& c : cases)
    EXPECT_EQ(findtext(c.text, c.list), c.position) << "'" << (c.text ? c.text : "(null)") << "'";
}

// The null argument ends the list and must be present. An empty text does match an empty argument,
// as at position 1 here, while a null text matches nothing.
TEST(FindTextArgs, Arguments) {
  EXPECT_EQ(findtextargs("on", "OFF", "ON", nullptr), 1);
  EXPECT_EQ(findtextargs("off", "OFF", "ON", nullptr), 0);
  EXPECT_EQ(findtextargs("x", "a", "b", "c", nullptr), -1);
  EXPECT_EQ(findtextargs("", "a", "", nullptr), 1);
  EXPECT_EQ(findtextargs("on", nullptr), -1);
  EXPECT_EQ(findtextargs(nullptr, "a", nullptr), -1);
  EXPECT_EQ(findtextargs("b", "B", "b", nullptr), 0);
}

}  // namespace
