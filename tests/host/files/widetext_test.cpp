// Names in UTF-8 and UTF-16: every character arrives exactly, and text that
// is not well formed is refused with the place of its first fault, never
// replaced.
#include "widetext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the conversions between UTF-8 and UTF-16 in both directions: first on a table of
// written-out pairs, then on one string of every scalar value, and last on malformed text. A row
// of the pair table is run both ways, so its two texts must stand for the same characters. In the
// table tests the output strings start as "left": a conversion must replace that on success and
// keep it on refusal.
struct Conversion {
  const char* name;
  std::string narrow;
  std::u16string wide;
};

// An escape like \x8F takes in every hex digit after it, so the literal is split before the b of
// "b.csv". Rows with a NUL give a length, since a plain literal would end there; the first of each
// length makes 1 + 2 + 3 + 4 = 10 bytes but 1 + 1 + 1 + 2 = 5 units.
const Conversion conversions[] = {
    {"ASCII", "count-vcd.txt", u"count-vcd.txt"},
    {"Latin and Greek", "caf\xC3\xA9 \xC2\xB5/d\xC3\xAFv.txt", u"caf\u00E9 \u00B5/d\u00EFv.txt"},
    {"CJK", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.csv", u"\u65E5\u672C\u8A9E.csv"},
    {"emoji, a surrogate pair", "\xF0\x9F\x98\x80.svg", u"\xD83D\xDE00.svg"},
    {"fullwidth slash", "a\xEF\xBC\x8F" "b.csv", u"a\uFF0Fb.csv"},
    {"NUL inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"the last of each length", "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", u"\u007F\u07FF\uFFFF\xDBFF\xDFFF"},
    {"the first of each length", std::string("\0\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", 10),
     std::u16string(u"\0\u0080\u0800\xD800\xDC00", 5)},
    {"empty", "", u""},
};

TEST(WideText, ConvertsEveryCharacterBothWays) {
  for (const Conversion& c : conversions) {
    std::u16string wide = u"left";
    std::string narrow = "left", why;
    EXPECT_TRUE(utf8ToUtf16(c.narrow, wide, why)) << c.name << ": " << why;
    EXPECT_EQ(wide, c.wide) << c.name;
    EXPECT_TRUE(utf16ToUtf8(c.wide.data(), c.wide.size(), narrow, why)) << c.name << ": " << why;
    EXPECT_EQ(narrow, c.narrow) << c.name;
  }
}

// Every scalar value, U+0000 to U+10FFFF without the surrogates, there and
// back: the UTF-8 has the length its code points give, and comes back as it
// went.
TEST(WideText, EveryScalarValueGoesThereAndBack) {
  std::u16string all;
  std::size_t bytes = 0;
  for (char32_t point = 0; point <= 0x10FFFF; ++point) {
    if (point >= 0xD800 && point <= 0xDFFF) continue;
    if (point < 0x10000) {
      all += static_cast<char16_t>(point);
    } else {
      // U+1F600 less 0x10000 is 0xF600: its upper bits 0x3D give 0xD83D here, its low ten bits
      // 0x200 give 0xDE00 below.
      all += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
      all += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    }
    bytes += point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
  }
  std::string narrow, why;
  ASSERT_TRUE(utf16ToUtf8(all.data(), all.size(), narrow, why)) << why;
  EXPECT_EQ(narrow.size(), bytes);
  std::u16string back;
  ASSERT_TRUE(utf8ToUtf16(narrow, back, why)) << why;
  // Compared as a bool, since EXPECT_EQ would print both strings, each over a million units, on a
  // failure.
  EXPECT_TRUE(back == all);
}

struct Refusal {
  const char* name;
  std::string narrow;
  const char* why;
};

// The place counts from 1 and is the start of the bad sequence, not the byte that breaks it: E6 97
// before a letter is reported at byte 1, though the letter is byte 3.
const Refusal narrowRefusals[] = {
    {"ANSI code page text", "caf\xE9.txt", "not UTF-8: byte 4 is 0xE9"},
    {"a continuation byte alone", "a\x80", "not UTF-8: byte 2 is 0x80"},
    {"overlong '/' in two bytes", "a\xC0\xAF" "b", "not UTF-8: byte 2 is 0xC0"},
    {"overlong in three bytes", "\xE0\x80\xAF", "not UTF-8: byte 1 is 0xE0"},
    {"overlong in four bytes", "\xF0\x8F\xBF\xBF", "not UTF-8: byte 1 is 0xF0"},
    {"a surrogate", "x\xED\xA0\x80", "not UTF-8: byte 2 is 0xED"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", "not UTF-8: byte 1 is 0xF4"},
    {"a lead byte no UTF-8 has", "ab\xF5\x80\x80\x80", "not UTF-8: byte 3 is 0xF5"},
    {"a sequence cut by the end", "\xE6\x97", "not UTF-8: byte 1 is 0xE6"},
    {"a sequence cut by ASCII", "\xE6\x97" "a", "not UTF-8: byte 1 is 0xE6"},
    {"0xFF", "x\xFF", "not UTF-8: byte 2 is 0xFF"},
};

TEST(WideText, RefusesTextThatIsNotUtf8) {
  for (const Refusal& c : narrowRefusals) {
    std::u16string wide = u"left";
    std::string why;
    EXPECT_FALSE(utf8ToUtf16(c.narrow, wide, why)) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
    EXPECT_EQ(wide, u"left") << c.name;
  }
}

struct WideRefusal {
  const char* name;
  std::u16string wide;
  const char* why;
};

// Units count from 1. Of two high surrogates the first is at fault, even though the second has its
// low partner.
const WideRefusal wideRefusals[] = {
    {"a high surrogate at the end", u"ab\xD800", "an unpaired UTF-16 surrogate: unit 3 is 0xD800"},
    {"a high surrogate before a letter", u"\xD83Dx", "an unpaired UTF-16 surrogate: unit 1 is 0xD83D"},
    {"a low surrogate alone", u"a\xDE00", "an unpaired UTF-16 surrogate: unit 2 is 0xDE00"},
    {"two high surrogates", u"\xD83D\xD83D\xDE00", "an unpaired UTF-16 surrogate: unit 1 is 0xD83D"},
    {"two low surrogates", u"\xDE00\xDE00", "an unpaired UTF-16 surrogate: unit 1 is 0xDE00"},
};

TEST(WideText, RefusesUnpairedSurrogates) {
  for (const WideRefusal& c : wideRefusals) {
    std::string narrow = "left", why;
    EXPECT_FALSE(utf16ToUtf8(c.wide.data(), c.wide.size(), narrow, why)) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
    EXPECT_EQ(narrow, "left") << c.name;
  }
}

}  // namespace
