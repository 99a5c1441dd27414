// Token readers: result, token and end of the cursor checked together.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "textscan.h"

namespace {

// A text with the expected token, result and number of characters consumed.
struct TokenCase {
  const char* text;
  int result;
  const char* token;
  int consumed;
};

TEST(ScanField, Fields) {
  const TokenCase cases[] = {
      {" abc  , def", 1, "abc", 7},        // trailing white space is cut
      {"\"a, b\" , x", 1, "a, b", 8},     // quoted, then white space, then ','
      {"\"a\"\"b\",", 1, "a\"b", 7},      // a doubled quote stands for one
      {"\"\",x", 1, "", 3},               // an empty quoted token is present
      {", x", 0, "", 1},                  // absent token: ',' consumed, result 0
      {"abc", 0, "abc", 3},               // no delimiter follows
      {"", 0, "", 0},
      {"  ", 0, "", 2},
      {"a b\t,", 1, "a b", 5},            // inner white space stays
      {"\"ab", 0, "ab", 3},               // unterminated: ends on the terminator
  };
  for (const TokenCase& c : cases) {
    const char* p = c.text;
    char buffer[64] = "junk";
    EXPECT_EQ(scanfield(&p, buffer, ','), c.result) << c.text;
    EXPECT_STREQ(buffer, c.token) << c.text;
    EXPECT_EQ(p - c.text, c.consumed) << c.text;
  }
}

TEST(ScanField, TokenCutAt63) {
  const std::string bare = std::string(70, 'x') + ",";
  const char* p = bare.c_str();
  char buffer[64];
  EXPECT_EQ(scanfield(&p, buffer, ','), 0);
  EXPECT_EQ(std::string(buffer), std::string(63, 'x'));
  EXPECT_EQ(p - bare.c_str(), 63);

  // Quoted: the cursor stays on the last character copied.
  const std::string quoted = "\"" + std::string(70, 'q') + "\",";
  p = quoted.c_str();
  EXPECT_EQ(scanfield(&p, buffer, ','), 0);
  EXPECT_EQ(std::string(buffer), std::string(63, 'q'));
  EXPECT_EQ(p - quoted.c_str(), 63);
}

TEST(ScanLine, Lines) {
  const TokenCase cases[] = {
      {"\n  abc  \nx", 1, "abc  ", 8},  // trailing white space kept, '\n' left
      {"", 0, "", 0},
      {"   ", 1, "", 3},
      {" \"a\"\"b\" c", 1, "a\"b", 7},
      {"last", 1, "last", 4},
  };
  for (const TokenCase& c : cases) {
    const char* p = c.text;
    char buffer[1024] = "junk";
    EXPECT_EQ(scanline(&p, buffer), c.result) << c.text;
    EXPECT_STREQ(buffer, c.token) << c.text;
    EXPECT_EQ(p - c.text, c.consumed) << c.text;
  }
}

TEST(ScanLine, LineCutAt1023) {
  const std::string text = std::string(1100, 'y') + "\n";
  const char* p = text.c_str();
  char buffer[1024];
  EXPECT_EQ(scanline(&p, buffer), 1);
  EXPECT_EQ(std::string(buffer), std::string(1023, 'y'));
  EXPECT_EQ(p - text.c_str(), 1023);
}

// A text, an argument and the expected result and consumption.
struct MatchCase {
  const char* text;
  const char* argument;
  int result;
  int consumed;
};

TEST(ScanChar, Committing) {
  const MatchCase cases[] = {
      {" = 5", "=", 1, 2},
      {" : 5", "=", 0, 0},
      {"", "=", 0, 0},
      {"=", "=", 1, 1},
  };
  for (const MatchCase& c : cases) {
    const char* p = c.text;
    EXPECT_EQ(scanchar(&p, c.argument[0]), c.result) << c.text;
    EXPECT_EQ(p - c.text, c.consumed) << c.text;
  }
}

TEST(ScanChar, NulIsNeverFound) {
  const char text[] = "  ";
  const char* p = text;
  EXPECT_EQ(scanchar(&p, '\0'), 0);
  EXPECT_EQ(p, text);
  p = text + 2;  // on the terminator
  EXPECT_EQ(scanchar(&p, '\0'), 0);
  EXPECT_EQ(p, text + 2);
}

TEST(ScanKeyword, WholeIdentifier) {
  const MatchCase cases[] = {
      {" END;", "end", 1, 4},
      {"ending", "end", 0, 0},
      {"en", "end", 0, 0},
      {"ON", "on", 1, 2},
      {"ONE", "on", 0, 0},
      {"  ", "end", 0, 0},
      {"1end", "end", 0, 0},
      {"_x", "_X", 1, 2},
  };
  for (const MatchCase& c : cases) {
    const char* p = c.text;
    EXPECT_EQ(scankeyword(&p, c.argument), c.result) << c.text << " / " << c.argument;
    EXPECT_EQ(p - c.text, c.consumed) << c.text << " / " << c.argument;
  }
}

TEST(ScanKeyword, ComparesTheFirst63Characters) {
  const std::string keyword(63, 'k');
  const std::string text = keyword + "kk";
  const char* p = text.c_str();
  EXPECT_EQ(scankeyword(&p, keyword.c_str()), 1);
  EXPECT_EQ(p - text.c_str(), 63);
}

TEST(ScanText, Prefix) {
  const MatchCase cases[] = {
      {"ending", "end", 1, 3},
      {" ENDing", "end", 1, 4},
      {"  ", "end", 0, 0},
      {"en", "end", 0, 0},
      {" x", "", 1, 1},  // an empty text matches any character
      {"", "", 0, 0},
  };
  for (const MatchCase& c : cases) {
    const char* p = c.text;
    EXPECT_EQ(scantext(&p, c.argument), c.result) << c.text << " / " << c.argument;
    EXPECT_EQ(p - c.text, c.consumed) << c.text << " / " << c.argument;
  }
}

TEST(ScanIdent, Identifiers) {
  const TokenCase cases[] = {
      {"  _x1+y", 1, "_x1", 5},
      {"1x", 0, "untouched", 0},
      {"  ", 0, "untouched", 2},  // advancing: the white space is consumed
      {"abc", 1, "abc", 3},
  };
  for (const TokenCase& c : cases) {
    const char* p = c.text;
    char buffer[64] = "untouched";
    EXPECT_EQ(scanident(&p, buffer), c.result) << c.text;
    EXPECT_STREQ(buffer, c.token) << c.text;
    EXPECT_EQ(p - c.text, c.consumed) << c.text;
  }
}

TEST(ScanIdentN, Bounded) {
  struct Case {
    const char* text;
    unsigned max;
    int result;
    const char* token;
    int consumed;
  };
  const Case cases[] = {
      {"abcdef", 3, 1, "abc", 3},
      {"abcdef", 0, 1, "", 0},
      {" ab", 5, 1, "ab", 3},
      {"+ab", 5, 0, "untouched", 0},
  };
  for (const Case& c : cases) {
    const char* p = c.text;
    char buffer[64] = "untouched";
    EXPECT_EQ(scanidentn(&p, buffer, c.max), c.result) << c.text << " " << c.max;
    EXPECT_STREQ(buffer, c.token) << c.text << " " << c.max;
    EXPECT_EQ(p - c.text, c.consumed) << c.text << " " << c.max;
  }
}

TEST(ScanWord, StopCharacters) {
  struct Case {
    const char* text;
    const char* stops;
    int result;
    const char* token;
    int consumed;
  };
  const Case cases[] = {
      {" ab cd;e", ",;", 1, "ab cd", 6},
      {" ab cd;e", nullptr, 1, "ab cd;e", 8},
      {"", ",", 0, "", 0},
      {"  ", ",", 1, "", 2},
      {" \"a;\"\"b\";c", ";", 1, "a;\"b", 8},  // no stop inside quotes
      {";x", ";", 1, "", 0},
  };
  for (const Case& c : cases) {
    const char* p = c.text;
    char buffer[64] = "junk";
    EXPECT_EQ(scanword(&p, buffer, c.stops), c.result) << c.text;
    EXPECT_STREQ(buffer, c.token) << c.text;
    EXPECT_EQ(p - c.text, c.consumed) << c.text;
  }
}

// The buffer is exactly size + 1 bytes between guard bytes: nothing may be
// written past the NUL.
TEST(ScanWordN, NeverMoreThanSizeCharacters) {
  struct Case {
    const char* text;
    unsigned size;
    const char* token;
    int consumed;
  };
  const Case cases[] = {
      {"abcd", 2, "ab", 2},
      {"abcd", 0, "", 0},
      {"\"abcd\"", 2, "ab", 2},    // quoted: on the last character copied
      {"\"abcd\"", 0, "", 1},      // nothing copied: just past the quote
      {"\"abcd\"", 4, "abcd", 4},  // the limit stops before the closing quote
      {"\"abcd\"", 5, "abcd", 6},
      {"\"a\"\"b\"", 2, "a\"", 3},
  };
  for (const Case& c : cases) {
    char guarded[16];
    memset(guarded, '#', sizeof guarded);
    char* buffer = guarded + 1;
    const char* p = c.text;
    EXPECT_EQ(scanwordn(&p, buffer, nullptr, c.size), 1) << c.text << " " << c.size;
    EXPECT_STREQ(buffer, c.token) << c.text << " " << c.size;
    EXPECT_EQ(p - c.text, c.consumed) << c.text << " " << c.size;
    EXPECT_EQ(guarded[0], '#') << c.text << " " << c.size;
    for (unsigned i = c.size + 2; i < sizeof guarded; i++)
      EXPECT_EQ(guarded[i], '#') << c.text << " " << c.size << " byte " << i;
  }
}

// A text, the character, and the expected result and end.
struct SkipCase {
  const char* text;
  char c;
  int result;
  int consumed;
};

TEST(SkipPast, OutsideQuotes) {
  const SkipCase cases[] = {
      {"a\"x,y\",b", ',', 1, 7},
      {"abc", ',', 0, 3},
      {"\"a,b", ',', 0, 4},       // unterminated quote hides the rest
      {"a\"\"b,c", ',', 1, 5},   // a doubled quote closes and reopens
      {"ab\"c", '"', 1, 3},      // a quote is found as itself
      {"ab", '\0', 0, 2},        // NUL is never found, never stepped past
  };
  for (const SkipCase& c : cases) {
    const char* p = c.text;
    EXPECT_EQ(skippast(&p, c.c), c.result) << c.text;
    EXPECT_EQ(p - c.text, c.consumed) << c.text;
  }
}

TEST(SkipChars, Set) {
  struct Case {
    const char* text;
    const char* set;
    int result;
    int consumed;
  };
  const Case cases[] = {
      {" , ,x", " ,", 1, 4},
      {" ,", " ,", 0, 2},
      {"", " ,", 0, 0},
      {"x", "", 1, 0},
  };
  for (const Case& c : cases) {
    const char* p = c.text;
    EXPECT_EQ(skipchars(&p, c.set), c.result) << c.text;
    EXPECT_EQ(p - c.text, c.consumed) << c.text;
  }
}

TEST(SkipSpace, WhiteSpace) {
  const SkipCase cases[] = {
      {"  x", 0, 1, 2},
      {"   ", 0, 0, 3},
      {"", 0, 0, 0},
      {"\t\n\v\f\r x", 0, 1, 6},
      {"\xA0x", 0, 1, 0},  // no byte beyond ASCII is white space
  };
  for (const SkipCase& c : cases) {
    const char* p = c.text;
    EXPECT_EQ(skipspace(&p), c.result) << c.text;
    EXPECT_EQ(p - c.text, c.consumed) << c.text;
  }
}

}  // namespace
