// Case-insensitive search and bounded replacement.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "guardedtext.h"
#include "textscan.h"

namespace {

// s with a-z as A-Z, and with the case of every letter turned.
std::string uppercopy(std::string s) {
  for (char& ch : s) ch = (ch >= 'a' && ch <= 'z') ? ch - 32 : ch;
  return s;
}
std::string flippedcopy(std::string s) {
  for (char& ch : s) ch = (ch >= 'a' && ch <= 'z') ? ch - 32 : (ch >= 'A' && ch <= 'Z') ? ch + 32 : ch;
  return s;
}

TEST(FindNoCase, Occurrences) {
  struct Case {
    const char* text;
    const char* pattern;
    int at;  // -1 for none
  };
  const Case cases[] = {
      {"The Quick fox", "QUICK", 4},
      {"The Quick fox", "fox", 10},
      {"The Quick fox", "dog", -1},
      {"The Quick fox", "", 0},
      {"fox", "foxes", -1},
      {"aXAAb", "aab", 2},
      {"", "", 0},
      {"", "a", -1},
      {"abcabcabd", "ABCABD", 3},
      {"xxxxxxxy", "XY", 6},
      {"a_b[c", "_B[", 1},        // only A-Z fold: '_' and '[' are themselves
      {"\xE9t\xC9", "\xC9", 2},  // bytes beyond ASCII are not folded
  };
  for (const Case& c : cases) {
    const char* found = findnocase(c.text, c.pattern);
    if (c.at < 0)
      EXPECT_EQ(found, nullptr) << c.text << " / " << c.pattern;
    else
      EXPECT_EQ(found, c.text + c.at) << c.text << " / " << c.pattern;
  }
}

// Agrees with a plain search on texts of repeated characters, where the rare
// characters of the pattern occur often and most candidates fail late.
TEST(FindNoCase, AgreesWithAPlainSearch) {
  std::string abs;
  for (int i = 0; i < 30; i++) abs += "aB";
  const std::string texts[] = {"abababababac", "aaaaaaaaab",  "mississippi", "ABCDABCABCDABCDABDE",
                               abs + "Ac",     std::string(45, 'A') + "b", abs + "aab"};
  const char* patterns[] = {"abac", "aab", "ISSIP", "abcdabd", "SSI", "a", "pi", "bcda", "bA"};
  for (const std::string& string : texts) {
    const char* text = string.c_str();
    for (const char* pattern : patterns) {
      size_t expect = uppercopy(text).find(uppercopy(pattern));
      const char* found = findnocase(text, pattern);
      if (expect == std::string::npos)
        EXPECT_EQ(found, nullptr) << text << " / " << pattern;
      else
        EXPECT_EQ(found, text + expect) << text << " / " << pattern;
    }
  }
}

// Long texts are measured as the search goes, in pieces that double from 256
// bytes, and sixteen starts are tested at a time. Each text ends where a
// page that cannot be read begins, so that a read past its end faults. Patterns of several lengths, their rare letters first, last or inside,
// placed at and across the ends of pieces and blocks and at the very end:
// the first occurrence wins.
TEST(FindNoCase, LongTexts) {
  const char* const patterns[] = {"z", "Qx", "qUzZiE", "abcdefghijklmnopqrstuvwxyz", "zzzz",
                                  "EDCBA the long pattern of forty letters X"};
  // Every length from 100 to 131, so that the last whole block of starts
  // ends at every place relative to the end of the text.
  std::vector<size_t> lengths = {300, 1024, 5000};
  for (size_t length = 100; length < 132; length++) lengths.push_back(length);
  const size_t places[] = {0, 15, 16, 17, 250, 251, 256, 500, 507, 1000, 1018, 1020, 1024, 2045, 4090};
  for (const char* pattern : patterns) {
    const size_t n = strlen(pattern);
    for (size_t length : lengths) {
      // Letters that never make the pattern by themselves; placed copies
      // in the other case.
      std::string plain;
      for (size_t i = 0; i < length; i++) plain += "bcdfghjklmnprstvw "[i * 7 % 18];
      const std::string placed = flippedcopy(pattern);
      std::vector<std::vector<size_t>> layouts = {{}, {length - n}};
      for (size_t at : places)
        if (at + n <= length) {
          layouts.push_back({at});
          layouts.push_back({at, length - n});
          if (at + 2 * n + 3 <= length) layouts.push_back({at + n + 3, at});
        }
      for (const std::vector<size_t>& layout : layouts) {
        std::string text = plain;
        for (size_t at : layout) text.replace(at, n, placed);
        const GuardedText guarded(text);
        const size_t expect = uppercopy(text).find(uppercopy(pattern));
        const char* found = findnocase(guarded.text(), pattern);
        const long got = found ? found - guarded.text() : -1;
        EXPECT_EQ(got, expect == std::string::npos ? -1 : static_cast<long>(expect))
            << pattern << " in " << length << " bytes, first placed at "
            << (layout.empty() ? -1 : static_cast<long>(layout[0]));
      }
    }
  }
}

struct ReplaceCase {
  const char* source;
  const char* pattern;
  const char* replacement;
  int exactCase;
  unsigned size;
  const char* result;
};

const ReplaceCase replaceCases[] = {
    {"a-b-c", "-", "+", 1, 100, "a+b+c"},
    {"Hello HELLO", "hello", "bye", 0, 100, "bye bye"},
    {"Hello HELLO", "hello", "bye", 1, 100, "Hello HELLO"},
    {"aaaa", "aa", "b", 1, 100, "bb"},             // occurrences never overlap
    {"aaa", "a", "xyz", 1, 100, "xyzxyzxyz"},      // a replacement is not searched again
    {"abcdef", "x", "y", 1, 3, "abc"},
    {"ab", "b", "XYZ", 1, 3, "a"},                 // left out: would make 4 > size - 1
    {"ab", "b", "XYZ", 1, 4, "a"},
    {"ab", "b", "XYZ", 1, 5, "aXYZ"},
    {"a-b", "-", nullptr, 1, 100, "ab"},           // null replacement removes
    {"a-b", "", "+", 1, 100, "a-b"},               // empty pattern: copied as it is
    {"a-b", "", "+", 0, 2, "a-"},
    {"abc", "b", "X", 1, 0, ""},
    {"xxAxx", "a", "BB", 0, 4, "xxxx"},            // left out; the rest fills the size
    {"aBcAbC", "abc", "", 0, 100, ""},
    {"abcabc", "abc", "XY", 1, 3, "XY"},           // second replacement left out, no source left
};

TEST(ReplaceAll, Cases) {
  for (const ReplaceCase& c : replaceCases) {
    std::vector<char> dest(c.size + 1 + 8, '#');
    char* result = replaceall(dest.data(), c.source, c.pattern, c.replacement, c.exactCase, c.size);
    ASSERT_EQ(result, dest.data()) << c.source << " / " << c.pattern;
    EXPECT_STREQ(result, c.result) << c.source << " / " << c.pattern << " size " << c.size;
    for (size_t i = c.size + 1; i < dest.size(); i++)
      EXPECT_EQ(dest[i], '#') << c.source << " / " << c.pattern << " byte " << i;
  }
}

TEST(ReplaceAll, InPlaceGivesTheSameResults) {
  for (const ReplaceCase& c : replaceCases) {
    std::vector<char> buffer(c.size + 1 > strlen(c.source) + 1 ? c.size + 1 : strlen(c.source) + 1);
    strcpy(buffer.data(), c.source);
    char* result =
        replaceall(buffer.data(), buffer.data(), c.pattern, c.replacement, c.exactCase, c.size);
    ASSERT_EQ(result, buffer.data()) << c.source;
    EXPECT_STREQ(result, c.result) << c.source << " / " << c.pattern << " size " << c.size;
  }
  char text[16] = "a-b";
  EXPECT_STREQ(replaceall(text, text, "-", "--", 1, 10), "a--b");
}

TEST(ReplaceAll, NullDestination) {
  EXPECT_EQ(replaceall(nullptr, "abc", "b", "x", 1, 10), nullptr);
}

// In place with the largest size: size + 1 must not wrap to 0 and leave a
// work buffer too small; the result needs only a few bytes.
TEST(ReplaceAll, InPlaceWithLargestSize) {
  char text[16] = "a-b-c";
  char* result = replaceall(text, text, "-", "+++", 1, UINT_MAX);
  ASSERT_EQ(result, text);
  EXPECT_STREQ(text, "a+++b+++c");
}

}  // namespace
