// String primitives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "textscan.h"

namespace {

// A count leaves out the terminator, so 3 takes "hel" from "hello" and writes four bytes; a null
// source gives the same result as an empty one.
TEST(BoundCopy, Counts) {
  struct Case {
    const char* source;
    unsigned count;
    const char* result;
  };
  const Case cases[] = {
      {"hello", 3, "hel"}, {"hello", 0, ""}, {nullptr, 5, ""}, {"hello", 10, "hello"}, {"", 3, ""},
  };
  for (const Case& c : cases) {
    char dest[16];
    // The fill makes a stray write visible: after "hel" the NUL is in dest[3], and dest[4] must
    // still hold '#'.
    memset(dest, '#', sizeof dest);
    EXPECT_EQ(boundcopy(dest, c.source, c.count), dest);
    EXPECT_STREQ(dest, c.result) << (c.source ? c.source : "(null)") << " " << c.count;
    EXPECT_EQ(dest[strlen(c.result) + 1], '#') << "wrote past the NUL";
  }
}

// Each call goes on from the text left by the one before. The count limits the characters added,
// not the total: 2 of "def" turn "abc" into "abcde".
TEST(BoundAppend, Counts) {
  char dest[16] = "abc";
  EXPECT_EQ(boundappend(dest, "def", 2), dest);
  EXPECT_STREQ(dest, "abcde");
  EXPECT_STREQ(boundappend(dest, nullptr, 5), "abcde");
  EXPECT_STREQ(boundappend(dest, "", 5), "abcde");
  EXPECT_STREQ(boundappend(dest, "xyz", 0), "abcde");
  EXPECT_STREQ(boundappend(dest, "xyz", 10), "abcdexyz");
}

TEST(CopyEnd, ReturnsTheNul) {
  char dest[8];
  EXPECT_EQ(copyend(dest, "abc"), dest + 3);
  EXPECT_STREQ(dest, "abc");
  EXPECT_EQ(copyend(dest, ""), dest);
  EXPECT_STREQ(dest, "");
}

TEST(Trim, RightAndCopy) {
  struct Case {
    const char* text;
    const char* right;  // trimright
    const char* both;   // trimcopy
  };
  const Case cases[] = {
      {"ab  \n", "ab", "ab"},
      {"   ", "", ""},
      {" a", " a", "a"},
      {"", "", ""},
      {"  a b  ", "  a b", "a b"},
      {"\t\v\f\rx\r\n", "\t\v\f\rx", "x"},
      {"x\xA0", "x\xA0", "x\xA0"},  // no byte beyond ASCII is white space
  };
  for (const Case& c : cases) {
    char text[32];
    strcpy(text, c.text);
    EXPECT_STREQ(trimright(text), c.right) << c.text;
    char dest[32];
    EXPECT_STREQ(trimcopy(dest, c.text), c.both) << c.text;
    // trimright has already cut text, so it is filled again; otherwise the in-place call would
    // never meet trailing white space.
    strcpy(text, c.text);
    EXPECT_STREQ(trimcopy(text, text), c.both) << "in place: " << c.text;
  }
}

TEST(RemoveChars, Set) {
  char text[16] = "a-b_c";
  EXPECT_STREQ(removechars(text, ""), "a-b_c");
  EXPECT_STREQ(removechars(text, "-_"), "abc");
  strcpy(text, "----");
  EXPECT_STREQ(removechars(text, "-"), "");
}

TEST(ReplaceChar, Characters) {
  char dest[16];
  EXPECT_STREQ(replacechar(dest, "a.b.c", '.', ','), "a,b,c");
  EXPECT_STREQ(replacechar(dest, "a.b", '\0', ','), "a.b");  // NUL replaces nothing
  char text[16] = "a.b.c";
  EXPECT_STREQ(replacechar(text, text, '.', '-'), "a-b-c");
  // A new character of NUL cuts the string; the rest is still written.
  memset(dest, '#', sizeof dest);
  replacechar(dest, "ab.cd", '.', '\0');
  // The explicit length 6 compares beyond the embedded NUL, where EXPECT_STREQ would stop after
  // "ab".
  EXPECT_EQ(std::string(dest, 6), std::string("ab\0cd\0", 6));
}

// The number of stops selects the rule: none means every 8 columns, one is an interval, and
// several are columns of which the first in the given order beyond the current column is taken.
// From column 1, {6, 3} therefore leads to 6. With no stop ahead, a tab becomes a single space,
// whatever the fill. Both sizes count characters without the NUL.
struct TabCase {
  const char* name;
  const char* source;
  unsigned sourceCount;
  unsigned destSize;
  std::vector<unsigned> stops;
  char fill;
  const char* result;
};

TEST(ExpandTabs, Stops) {
  // Columns count from 0 at the start of the source, and a line feed takes one too: "ab\ncd" ends
  // at column 5, so its tab adds three spaces.
  const TabCase cases[] = {
      {"default stops", "a\tb", 100, 100, {}, ' ', "a       b"},
      {"tab at a stop goes on", "abcd\tx", 100, 100, {}, ' ', "abcd    x"},
      {"at column 8", "abcdefgh\tx", 100, 100, {}, ' ', "abcdefgh        x"},
      {"single stop 4", "ab\tc", 100, 100, {4}, ' ', "ab  c"},
      {"listed stops", "a\tb\tc", 100, 100, {4, 10}, ' ', "a   b     c"},
      {"past the last stop", "abcdefghijk\tx", 100, 100, {4, 10}, '.', "abcdefghijk x"},
      {"listed in the order given", "a\tb", 100, 100, {6, 3}, ' ', "a     b"},
      {"fill character", "a\tb", 100, 100, {}, '.', "a.......b"},
      {"destination size", "a\tb", 100, 5, {}, '.', "a...."},
      {"source count", "abc", 2, 100, {}, ' ', "ab"},
      {"empty", "", 100, 100, {}, ' ', ""},
      {"line feed does not reset", "ab\ncd\te", 100, 100, {}, ' ', "ab\ncd   e"},
      {"single stop 0", "a\tb\tc", 100, 100, {0}, '.', "a b c"},  // no stop ahead
      {"single stop 1", "a\tb", 100, 100, {1}, '.', "a.b"},
      {"huge interval", "a\tb", 100, 6, {0xFFFFFFFFu}, '.', "a....."},
      {"destination size 0", "abc", 100, 0, {}, ' ', ""},
  };
  for (const TabCase& c : cases) {
    char dest[128];
    memset(dest, '#', sizeof dest);
    // An empty stops vector passes a count of 0, which selects the default stops.
    unsigned n = expandtabs(c.source, c.sourceCount, dest, c.destSize, c.stops.data(),
                            static_cast<unsigned>(c.stops.size()), c.fill);
    EXPECT_STREQ(dest, c.result) << c.name;
    // The return value is the length written without the NUL, so dest[n] is the terminator and
    // dest[n + 1] the first byte that must be untouched.
    EXPECT_EQ(n, strlen(c.result)) << c.name;
    EXPECT_EQ(dest[n + 1], '#') << c.name << ": wrote past the NUL";
  }
}

}  // namespace
