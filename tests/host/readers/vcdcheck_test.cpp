// A long body is checked in parts side by side: it must give what the whole
// check gives, fault for fault. Each dump here is read in blocks of every
// size from 1 to 48 bytes, which puts the parts' starts at every line that
// can start one, and against the dump read in one block, which checks it
// whole.
#include "vcdreader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const std::string SIGNALS[PIN_COUNT] = {"clk", "en", "rst"};

struct Outcome {
  bool opened = false;   // the check found no fault
  bool ok = false;       // nor the play
  InputError error;
  VcdStimulus v;
  std::size_t parts = 0;
};

Outcome readIn(const std::string& text, std::size_t blockSize, VcdPlay play) {
  Outcome o;
  VcdReader reader(blockSize, play);
  o.opened = reader.openText(text, "p.vcd", SIGNALS, o.error);
  if (!o.opened) return o;
  static_cast<VcdDump&>(o.v) = reader.dump();
  o.parts = reader.checkedParts();
  PinChange change;
  int got;
  while ((got = reader.next(change, o.error)) == 1) o.v.changes.push_back(change);
  o.ok = got == 0;
  return o;
}

// A header with a vector whose code starts with '#', so that a line of the
// body that starts with '#' may be no time stamp.
const char* const HEAD =
    "$timescale 1ns $end\n$scope module tb $end\n$var wire 1 ! clk $end\n$var wire 1 \" en $end\n"
    "$var wire 1 $ rst $end\n$var wire 8 #5 count [7:0] $end\n$upscope $end\n$enddefinitions $end\n"
    "#0\n$dumpvars\n0!\n1\"\n0$\nb0 #5\n$end\n";

// Ten nanoseconds of a clock and a count from time t on.
std::string period(int t) {
  return "#" + std::to_string(t) + "\n1!\nb" + std::to_string(t % 2) + "1 #5\n#" + std::to_string(t + 5) + "\n0!\n";
}

// The clean body: periods, with a comment whose lines start with '#', a
// vector's code alone on a line, and a dump switched off and on.
std::string cleanBody(int periods) {
  std::string body;
  for (int i = 1; i <= periods; ++i) {
    int t = 10 * i;
    body += period(t);
    if (i % 7 == 0) body += "$comment\n#" + std::to_string(t + 1) + " is no time\n#1\n$end\n";
    if (i % 11 == 0) body += "b10\n#5\n";
    if (i % 13 == 0) body += "$dumpoff\nx!\nx\"\n$end\n#" + std::to_string(t + 7) + "\n$dumpon\n1!\n0\"\n$end\n";
  }
  return body;
}

// Expects the reading in blocks of every size from 1 to 48 bytes to give
// what the whole check gives; returns the most parts any was checked in.
std::size_t expectAsWhole(const std::string& text, const Outcome& whole, const std::string& name) {
  std::size_t mostParts = 0;
  for (std::size_t blockSize = 1; blockSize <= 48; ++blockSize) {
    const VcdPlay play = blockSize % 2 ? VcdPlay::AHEAD : VcdPlay::IN_TURN;
    const Outcome o = readIn(text, blockSize, play);
    const std::string what = name + ", block size " + std::to_string(blockSize);
    EXPECT_EQ(o.opened, whole.opened) << what;
    EXPECT_EQ(o.ok, whole.ok) << what;
    EXPECT_EQ(o.error.text(), whole.error.text()) << what;
    EXPECT_EQ(o.v.end, whole.v.end) << what;
    for (int pin = 0; pin < PIN_COUNT; ++pin) EXPECT_EQ(o.v.initial[pin], whole.v.initial[pin]) << what;
    EXPECT_EQ(o.v.changes.size(), whole.v.changes.size()) << what;
    for (std::size_t i = 0; i < o.v.changes.size() && i < whole.v.changes.size(); ++i) {
      EXPECT_EQ(o.v.changes[i].time, whole.v.changes[i].time) << what << ", change " << i;
      EXPECT_EQ(o.v.changes[i].pin, whole.v.changes[i].pin) << what << ", change " << i;
      EXPECT_EQ(o.v.changes[i].level, whole.v.changes[i].level) << what << ", change " << i;
    }
    if (o.parts > mostParts) mostParts = o.parts;
  }
  return mostParts;
}

}  // namespace

TEST(VcdCheck, PartsGiveWhatTheWholeGives) {
  const std::string clean = std::string(HEAD) + cleanBody(120);
  std::string zeros = std::string(HEAD);   // time 0 for its first half
  for (int i = 0; i < 150; ++i) zeros += "#0\n1!\n0$\n0!\n";
  zeros += "1$\n" + cleanBody(60);
  struct Case {
    const char* what;
    std::string text;
    bool ok;
  };
  const Case cases[] = {
      {"clean", clean, true},
      {"time 0 for half the body", zeros, true},
      {"a fault in the last line", clean + "#9999\n2!\n", false},
      {"a fault in the first line", std::string(HEAD) + "1?\n" + cleanBody(120), false},
      {"a comment without its end", clean + "$comment\n#99999\n", false},
      {"a vector without its code", clean + "#99999\nb1\n", false},
  };
  for (const Case& c : cases) {
    const Outcome whole = readIn(c.text, VcdReader::BLOCK_SIZE, VcdPlay::IN_TURN);
    EXPECT_EQ(whole.opened, c.ok) << c.what << ": " << whole.error.text();
    EXPECT_EQ(whole.ok, c.ok) << c.what << ": " << whole.error.text();
    if (whole.ok) {
      EXPECT_EQ(whole.parts, 1u) << c.what;
    }
    std::size_t mostParts = expectAsWhole(c.text, whole, c.what);
    if (c.text == clean) {
      EXPECT_GE(mostParts, 4u) << "the clean dump is checked in parts in small blocks";
    }
  }
}

// A time stamp that goes back at the start of a part: each part checks
// clean, and only the join finds the fault. The dump of plain periods is
// read in two parts, the second from the first time stamp at a line's start
// from the middle of its body (after $enddefinitions) on.
TEST(VcdCheck, ATimeStampThatGoesBackWhereAPartStarts) {
  std::string text = HEAD;
  for (int i = 1; i <= 100; ++i) text += period(10 * i);
  const std::size_t bodyStart = text.find("$enddefinitions $end") + std::strlen("$enddefinitions $end");
  const std::size_t bytes = text.size() - bodyStart;
  const std::size_t blockSize = bytes / 40;   // 2.5 parts' worth: two parts
  const std::size_t second = text.find("\n#", bodyStart + bytes / 2 - 1) + 1;
  const std::size_t digits = text.find('\n', second) - second - 1;
  const long t = std::stol(text.substr(second + 1, digits));
  const std::string clean = text;
  // The stamp before it is 5 ns earlier.
  text.replace(second + 1, digits, std::to_string(t - 6));
  const Outcome whole = readIn(text, VcdReader::BLOCK_SIZE, VcdPlay::IN_TURN);
  ASSERT_FALSE(whole.opened);
  EXPECT_NE(whole.error.message.find("goes back from #" + std::to_string(t - 5)), std::string::npos)
      << whole.error.text();
  // Found by the check, not only as the dump is played.
  const Outcome inParts = readIn(text, blockSize, VcdPlay::AHEAD);
  EXPECT_FALSE(inParts.opened);
  EXPECT_EQ(inParts.error.text(), whole.error.text());
  // Without the fault the same reading is in two parts.
  const Outcome parts = readIn(clean, blockSize, VcdPlay::AHEAD);
  ASSERT_TRUE(parts.ok) << parts.error.text();
  EXPECT_EQ(parts.parts, 2u);
}

// The play ahead stops with its reader: a reader that goes before the end
// of its dump, its thread waiting for a batch to be given back, goes at
// once.
TEST(VcdCheck, PlayAheadStopsWithItsReader) {
  const std::string text = std::string(HEAD) + cleanBody(2000);
  for (int taken : {0, 1, 10, 100}) {
    VcdReader reader(64, VcdPlay::AHEAD);
    InputError error;
    ASSERT_TRUE(reader.openText(text, "p.vcd", SIGNALS, error)) << error.text();
    PinChange change;
    for (int i = 0; i < taken; ++i) ASSERT_EQ(reader.next(change, error), 1) << taken;
  }
}
