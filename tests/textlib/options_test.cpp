// Option lists, field splitting and moving to a character outside quotes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "valuetext.h"

namespace {

TEST(FindOptionArgs, PlainAndValued) {
  EXPECT_EQ(findoptionargs("high", -1, "LOW", "HIGH", "AUTO", nullptr), 1);
  EXPECT_EQ(findoptionargs("AUTO", -1, "LOW", "HIGH", "AUTO", nullptr), 2);
  EXPECT_EQ(findoptionargs("hig", -1, "LOW", "HIGH", "AUTO", nullptr), -1);  // whole text
  EXPECT_EQ(findoptionargs("high", -1, "LOW=0", "HIGH=5", nullptr), 5);
  EXPECT_EQ(findoptionargs("HIGHER", -1, "LOW=0", "HIGH=5", nullptr), 5);  // name is a prefix
  EXPECT_EQ(findoptionargs("HI", -1, "LOW=0", "HIGH=5", nullptr), -1);
  EXPECT_EQ(findoptionargs(nullptr, -1, "LOW", nullptr), -1);
  EXPECT_EQ(findoptionargs("low", -1, nullptr), -1);
  EXPECT_EQ(findoptionargs("x", -1, "=5", nullptr), 5);  // an empty name matches every text
  EXPECT_EQ(findoptionargs("a", -1, "A=", nullptr), 0);  // no digits: 0
  EXPECT_EQ(findoptionargs("a", -1, "A= -12x", nullptr), -12);
  EXPECT_EQ(findoptionargs("a", -1, "A=4294967297", nullptr), 1);  // wraps
  EXPECT_EQ(findoptionargs("a", -1, "A=+-3", nullptr), 0);
  EXPECT_EQ(findoptionargs("\xC9", -1, "\xE9", "\xC9", nullptr), 1);  // only A-Z fold
}

TEST(FindOptionList, Items) {
  struct Case {
    const char* text;
    const char* list;
    int result;
  };
  const Case cases[] = {
      {"high", "LOW=0, HIGH = 7, AUTO", 7},
      {"auto", "LOW=0, HIGH = 7, AUTO", 2},
      {"low", "LOW=0, HIGH = 7, AUTO", 0},
      {"HIGHER", "LOW=0, HIGH = 7, AUTO", -1},  // bare names are compared whole
      {"B", "\"x,y\",B", 1},                     // a comma inside quotes does not separate
      {"x,y", "\"x,y\"=3,B", 3},
      {"a\"b", "\"a\"\"b\",c", 0},               // doubled quote in a quoted name
      {"c", "A=\"1,2\",c", 1},                   // quotes after the name hide commas too
      {"low", "", -1},
      {"low", nullptr, -1},
      {nullptr, "LOW", -1},
      {"", "A,,B", 1},                           // an empty item has an empty name
      {"", "A,", -1},                            // nothing after the last comma
      {"b", "a, b=-4junk", -4},
      {"b", "a\tb, b", 1},                       // a tab is part of a bare name
  };
  for (const Case& c : cases) {
    EXPECT_EQ(findoptionlist(c.text, c.list, -1), c.result)
        << (c.text ? c.text : "(null)") << " in " << (c.list ? c.list : "(null)");
  }
}

// A name longer than 1023 characters: its first 1023 are compared, the rest
// of it is stepped over, so the next items are still found.
TEST(FindOptionList, NameLongerThanItsBuffer) {
  const std::string kept(1023, 'n');
  const std::string lists[] = {
      kept + "tail=9, next",                // bare: the tail runs to the '='
      "\"" + kept + "tail,\"\"x\"=9, next",  // quoted: comma and doubled quote in the tail
  };
  for (const std::string& list : lists) {
    EXPECT_EQ(findoptionlist(kept.c_str(), list.c_str(), -1), 9) << list.substr(1020);
    EXPECT_EQ(findoptionlist("next", list.c_str(), -1), 1) << list.substr(1020);
    EXPECT_EQ(findoptionlist((kept + "tail").c_str(), list.c_str(), -1), -1) << list.substr(1020);
  }
  // Exactly 1023 characters, quoted: the closing quote still ends the name.
  const std::string exact = "\"" + kept + "\"=5, x";
  EXPECT_EQ(findoptionlist(kept.c_str(), exact.c_str(), -1), 5);
  EXPECT_EQ(findoptionlist("x", exact.c_str(), -1), 1);
}

TEST(SplitFields, Fields) {
  struct Case {
    const char* text;
    const char* fields[4];
  };
  const Case cases[] = {
      {"a,\"b,c\",d", {"a", "b,c", "d", ""}},
      {"a,b", {"a", "b", "", ""}},
      {"", {"", "", "", ""}},
      {",,x", {"", "x", "", ""}},   // the comma that ends a field is stepped over by the next
      {"a\nb,c", {"a", "", "", ""}},  // an unquoted field stops at a line feed
      {"\"a\nb\",c", {"a", "b\"", "c", ""}},  // a quoted field steps over it
      {"\"ab", {"ab", "", "", ""}},
  };
  for (const Case& c : cases) {
    char f[4][32];
    for (auto& field : f) strcpy(field, "junk");
    splitfields(c.text, 4, f[0], f[1], f[2], f[3]);
    for (int i = 0; i < 4; i++) EXPECT_STREQ(f[i], c.fields[i]) << c.text << " field " << i;
  }
  char one[8] = "junk";
  splitfields("a,b", 0, one);
  EXPECT_STREQ(one, "junk");
  splitfields("a,b", -1, one);
  EXPECT_STREQ(one, "junk");
}

TEST(SkipTo, OutsideQuotes) {
  struct Case {
    const char* text;
    char c;
    int result;
    int at;
  };
  const Case cases[] = {
      {"x\"a,b\",y", ',', 1, 6},
      {"abc", ',', 0, 3},
      {",", ',', 1, 0},            // left on the character, not past it
      {"\"a,b", ',', 0, 4},
      {"ab", '\0', 0, 2},          // NUL is never found, never stepped past
      {"", '\0', 0, 0},
      {"a\"b", '"', 1, 1},
  };
  for (const Case& c : cases) {
    const char* p = c.text;
    EXPECT_EQ(skipto(&p, c.c), c.result) << c.text;
    EXPECT_EQ(p - c.text, c.at) << c.text;
  }
}

TEST(SkipToQuote, NextQuote) {
  const char text[] = "ab\"c";
  const char* p = text;
  EXPECT_EQ(skiptoquote(&p), 1);
  EXPECT_EQ(p, text + 2);
  EXPECT_EQ(skiptoquote(&p), 1);  // already on it
  EXPECT_EQ(p, text + 2);
  const char none[] = "abc";
  p = none;
  EXPECT_EQ(skiptoquote(&p), 0);
  EXPECT_EQ(p, none + 3);
}

}  // namespace
