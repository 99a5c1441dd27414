// Wildcard matching: one pass, no backtracking; 0 means a match.
#include <gtest/gtest.h>

#include <string>

#include "textscan.h"

namespace {

struct WildCase {
  const char* pattern;
  const char* text;
  int escapes;
  bool exact;   // wildmatch matches
  bool nocase;  // wildmatchnocase matches
};

const WildCase wildCases[] = {
    {"*.txt", "file.txt", 0, true, true},
    {"*.txt", ".txt", 0, true, true},
    {"*.txt", "file.TXT", 0, false, true},
    {"*.txt", "a.txt.txt", 0, false, false},  // the run is taken at its first occurrence
    {"*.txt", "a_name_longer_than_sixteen.TXT", 0, false, true},
    {"*.txt", "a_name_longer_than.txt.sixteen.txt", 0, false, false},
    {"*.tin", "candidates.tar.gz far from the start.TIN", 0, false, true},
    {"a?c", "abc", 0, true, true},
    {"a?c", "ac", 0, false, false},
    {"a?c", "abbc", 0, false, false},
    {"?", "", 0, false, false},
    {"*", "", 0, true, true},
    {"*", "anything", 0, true, true},
    {"**", "", 0, true, true},
    {"", "", 0, true, true},
    {"", "a", 0, false, false},
    {"*?", "", 0, true, true},  // the '?' after the star matches nothing
    {"a*?", "a", 0, true, true},
    {"a*b*c", "aXbYc", 0, true, true},
    {"a*b*c", "abc", 0, true, true},
    {"a*b", "a", 0, false, false},
    {"A*B", "axxb", 0, false, true},
    {"a\\*b", "a*b", 1, true, true},
    {"a\\*b", "axb", 1, false, false},
    {"a\\", "a\\", 1, true, true},      // a final backslash stands for itself
    {"*a\\", "xa\\", 1, true, true},
    {"a\\*", "a\\xyz", 0, true, true},  // without escapes: backslash, then a star
    {"a\\?", "a?", 1, true, true},
    {"a\\?", "ab", 1, false, false},
    {"a\\\\", "a\\", 1, true, true},
    {"*\\*", "ab*", 1, true, true},     // escapes inside a literal run
    {"*\\*", "ab", 1, false, false},
    {"\\a", "", 1, false, false},
    {"*.c", "x.cpp", 0, false, false},
    {"*a", "", 0, false, false},
    {"\xE9*", "\xC9t\xE9", 0, false, false},  // no byte beyond ASCII is folded
};

TEST(WildMatch, Patterns) {
  for (const WildCase& c : wildCases) {
    EXPECT_EQ(wildmatch(c.pattern, c.text, c.escapes) == 0, c.exact)
        << "'" << c.pattern << "' '" << c.text << "' escapes " << c.escapes;
    EXPECT_EQ(wildmatchnocase(c.pattern, c.text, c.escapes) == 0, c.nocase)
        << "nocase '" << c.pattern << "' '" << c.text << "' escapes " << c.escapes;
  }
}

// The failure codes are differences of signed 8-bit characters.
TEST(WildMatch, FailureCodes) {
  struct Case {
    const char* pattern;
    const char* text;
    int escapes;
    int exact;
    int nocase;
  };
  const Case cases[] = {
      {"abc", "abd", 0, 'c' - 'd', 'C' - 'D'},
      {"a", "ab", 0, -'b', -'B'},          // pattern ended, text not
      {"ab", "a", 0, 'b', 'B'},            // text ended
      {"a?", "a", 0, '?', '?'},
      {"\\x", "", 1, '\\', '\\'},
      {"*xy", "abc", 0, 'x', 'x'},         // literal run not found
      {"*xy", "", 0, 'x', 'x'},
      {"a", "\xE9", 0, 'a' - (signed char)0xE9, 'A' - (signed char)0xE9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wildmatch(c.pattern, c.text, c.escapes), c.exact) << c.pattern << " " << c.text;
    EXPECT_EQ(wildmatchnocase(c.pattern, c.text, c.escapes), c.nocase)
        << c.pattern << " " << c.text;
  }
}

// A literal run longer than the 1023 characters taken together: the first
// 1023 are searched for and the rest must follow them directly.
TEST(WildMatch, LongLiteralRun) {
  std::string run;
  for (int i = 0; i < 2000; i++) run += static_cast<char>('a' + i % 26);
  const std::string pattern = "*" + run;
  EXPECT_EQ(wildmatch(pattern.c_str(), ("xyz" + run).c_str(), 0), 0);
  EXPECT_EQ(wildmatchnocase(pattern.c_str(), ("XYZ" + run).c_str(), 0), 0);
  EXPECT_NE(wildmatch(pattern.c_str(), ("xyz" + run + "!").c_str(), 0), 0);
  // The 1024th character differs: the first 1023 are found, the rest fails.
  std::string broken = run;
  broken[1023] = '#';
  EXPECT_NE(wildmatch(pattern.c_str(), broken.c_str(), 0), 0);
  // An escape inside the long run counts as one character.
  const std::string escaped = "*" + run.substr(0, 1022) + "\\*" + run.substr(1022);
  const std::string text = run.substr(0, 1022) + "*" + run.substr(1022);
  EXPECT_EQ(wildmatch(escaped.c_str(), text.c_str(), 1), 0);
}

}  // namespace
