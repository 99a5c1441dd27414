// Case-insensitive search and bounded replacement.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "textscan.h"

namespace {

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

// Agrees with a plain search on texts where the skip table matters: repeated
// characters, the pattern's last character elsewhere in the pattern.
TEST(FindNoCase, AgreesWithAPlainSearch) {
  const char* texts[] = {"abababababac", "aaaaaaaaab", "mississippi", "ABCDABCABCDABCDABDE"};
  const char* patterns[] = {"abac", "aab", "ISSIP", "abcdabd", "SSI", "a", "pi", "bcda"};
  for (const char* text : texts) {
    for (const char* pattern : patterns) {
      std::string upper = text;
      std::string upat = pattern;
      for (char& ch : upper) ch = (ch >= 'a' && ch <= 'z') ? ch - 32 : ch;
      for (char& ch : upat) ch = (ch >= 'a' && ch <= 'z') ? ch - 32 : ch;
      size_t expect = upper.find(upat);
      const char* found = findnocase(text, pattern);
      if (expect == std::string::npos)
        EXPECT_EQ(found, nullptr) << text << " / " << pattern;
      else
        EXPECT_EQ(found, text + expect) << text << " / " << pattern;
    }
  }
}

// Long texts are searched in their two halves side by side: the first
// occurrence wins wherever the other lies, also one that straddles the middle.
TEST(FindNoCase, LongTexts) {
  const size_t length = 1000, half = length / 2;
  struct Case {
    std::vector<size_t> at;  // where the pattern is placed
    int expect;              // -1 for none
  };
  const Case cases[] = {
      {{}, -1},
      {{10}, 10},
      {{half - 3}, static_cast<int>(half - 3)},  // straddles the middle
      {{half}, static_cast<int>(half)},
      {{half + 5, 20}, 20},                      // one in each half: the first
      {{half - 1, half + 100}, static_cast<int>(half - 1)},
      {{length - 6}, static_cast<int>(length - 6)},  // at the very end
      {{0, length - 6}, 0},
  };
  for (const Case& c : cases) {
    std::string text;
    for (size_t i = 0; i < length; i++) text += "abcdefghijklmnopqrstuvwxy"[i * 7 % 25];
    for (size_t at : c.at) text.replace(at, 6, "QuZzIe");
    const char* found = findnocase(text.c_str(), "qUzZiE");
    const int got = found ? static_cast<int>(found - text.c_str()) : -1;
    EXPECT_EQ(got, c.expect) << "first placed at " << (c.at.empty() ? 0 : c.at[0]);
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
