// The VCD reader on dumps in the forms that simulators write, and a clear
// message for each kind of bad dump. Every dump is read in blocks of several
// sizes, down to one byte, which must all give the same result.
#include "vcdcodetable.h"
#include "vcdreader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Blocks of several sizes, down to one byte, each with the changes read in
// turn or ahead.
struct Reading {
  std::size_t blockSize;
  VcdPlay play;
};
const Reading READINGS[] = {{1, VcdPlay::AHEAD},  {2, VcdPlay::IN_TURN}, {3, VcdPlay::AHEAD},
                            {7, VcdPlay::IN_TURN}, {64, VcdPlay::AHEAD}, {VcdReader::BLOCK_SIZE, VcdPlay::IN_TURN}};

// Expects reading b to give what reading a gave.
void expectSame(bool aOk, const VcdStimulus& a, const InputError& aError, bool bOk, const VcdStimulus& b,
                const InputError& bError, const std::string& what) {
  EXPECT_EQ(bOk, aOk) << what;
  EXPECT_EQ(bError.text(), aError.text()) << what;
  EXPECT_EQ(bError.line, aError.line) << what;
  EXPECT_EQ(b.end, a.end) << what;
  EXPECT_EQ(b.changes.size(), a.changes.size()) << what;
  for (std::size_t i = 0; i < b.changes.size() && i < a.changes.size(); ++i) {
    EXPECT_EQ(b.changes[i].time, a.changes[i].time) << what << ", change " << i;
    EXPECT_EQ(b.changes[i].pin, a.changes[i].pin) << what << ", change " << i;
    EXPECT_EQ(b.changes[i].level, a.changes[i].level) << what << ", change " << i;
  }
  for (int pin = 0; pin < PIN_COUNT; ++pin) {
    EXPECT_EQ(b.initial[pin], a.initial[pin]) << what;
    EXPECT_EQ(b.mapped[pin], a.mapped[pin]) << what;
  }
}

// Reads text in each of READINGS; expects the same outcome from each and
// gives it.
bool readVcd(const std::string& text, const std::string& file, const std::string signals[PIN_COUNT],
             VcdStimulus& v, InputError& error) {
  bool ok = readVcdText(text, file, signals, v, error);
  for (const Reading& r : READINGS) {
    VcdStimulus other;
    InputError otherError;
    bool otherOk = readVcdText(text, file, signals, other, otherError, r.blockSize, r.play);
    expectSame(ok, v, error, otherOk, other, otherError,
               "block size " + std::to_string(r.blockSize) + (r.play == VcdPlay::AHEAD ? " ahead" : " in turn"));
  }
  return ok;
}

struct Expected { int64_t time; int pin; Level level; };

void expectChanges(const VcdStimulus& v, std::initializer_list<Expected> expected, const char* name) {
  ASSERT_EQ(v.changes.size(), expected.size()) << name;
  std::size_t i = 0;
  for (const Expected& e : expected) {
    EXPECT_EQ(v.changes[i].time, e.time) << name << " change " << i;
    EXPECT_EQ(v.changes[i].pin, e.pin) << name << " change " << i;
    EXPECT_EQ(v.changes[i].level, e.level) << name << " change " << i;
    ++i;
  }
}

const Level L = Level::LOW, H = Level::HIGH, U = Level::UNDEFINED;

}  // namespace

// As an event-driven Verilog simulator writes it: date, version, nested
// scopes, a vector, $dumpvars at #0, one-character codes including '"'.
TEST(Vcd, NestedScopesAndVectors) {
  const char* text =
      "$date Mon Jan 6 2025 $end\n$version Icarus Verilog $end\n$timescale 1ns $end\n"
      "$scope module tb $end\n"
      "$var wire 1 ! clk $end\n$var reg 1 \" en $end\n$var reg 8 # count [7:0] $end\n"
      "$scope module dut $end\n$var wire 1 $ clk $end\n$upscope $end\n"
      "$upscope $end\n$enddefinitions $end\n"
      "#0\n$dumpvars\n0!\n1\"\nbx #\nx$\n$end\n"
      "#5\n1!\nb1 #\n#10\n0!\nb10 #\n0\"\n#10\n1\"\n#15\n1!\n";
  const std::string signals[PIN_COUNT] = {"tb.clk", "en", ""};
  VcdStimulus v;
  InputError error;
  ASSERT_TRUE(readVcd(text, "w.vcd", signals, v, error)) << error.text();
  EXPECT_EQ(v.initial[PIN_CLK], L);
  EXPECT_EQ(v.initial[PIN_CE], H);
  EXPECT_FALSE(v.mapped[PIN_RST]);
  // A time stamp may repeat; the last value of a pin at a time stands later.
  expectChanges(v, {{5000, PIN_CLK, H}, {10000, PIN_CLK, L}, {10000, PIN_CE, L},
                    {10000, PIN_CE, H}, {15000, PIN_CLK, H}},
                "nested");
  EXPECT_EQ(v.end, 15000);
}

// As a VHDL simulator writes std_logic: 1 fs units, nine-valued scalars, no
// value at 0 for some signals.
TEST(Vcd, FemtosecondsAndNineValuedLogic) {
  const char* text =
      "$timescale\n  1 fs\n$end\n$scope module top $end\n"
      "$var reg 1 n1 clk $end\n$var reg 1 n2 ce $end\n$var reg 1 n3 rst $end\n"
      "$upscope $end\n$enddefinitions $end\n"
      "#0\nUn1\nHn2\n#1499\nLn2\n#2000000\n1n1\nZn2\nWn3\n#3000400\n-n1\nhn3\n";
  const std::string signals[PIN_COUNT] = {"clk", "top.ce", "rst"};
  VcdStimulus v;
  InputError error;
  ASSERT_TRUE(readVcd(text, "g.vcd", signals, v, error)) << error.text();
  EXPECT_EQ(v.initial[PIN_CLK], U);
  EXPECT_EQ(v.initial[PIN_CE], H);
  EXPECT_EQ(v.initial[PIN_RST], U);   // no value at 0
  expectChanges(v, {{1, PIN_CE, L}, {2000, PIN_CLK, H}, {2000, PIN_CE, U}, {2000, PIN_RST, U},
                    {3000, PIN_CLK, U}, {3000, PIN_RST, H}},
                "nine-valued");   // 1499 fs and 3000400 fs round to 1 ps and 3000 ps
}

// As a cycle-based simulator writes it: a TOP scope around the design,
// multi-character codes, values before the first time stamp, 10 ps units.
TEST(Vcd, OuterScopeAndLongCodes) {
  const char* text =
      "$version Generated $end\n$timescale 10ps $end\n"
      "$scope module TOP $end\n$var wire 1 #( clk $end\n"
      "$scope module counter $end\n$var wire 1 #( clk $end\n$var wire 1 ${ rst_n $end\n"
      "$var wire 32 %a total [31:0] $end\n$upscope $end\n$upscope $end\n"
      "$enddefinitions $end\n"
      "1${\n0#(\nb00000000000000000000000000000000 %a\n"
      "#1\n1#(\n#2\n0#(\n0${\nr0.5 %a\n";
  // The same code under two names is one signal, so "clk" is not ambiguous.
  const std::string signals[PIN_COUNT] = {"clk", "", "counter.rst_n"};
  VcdStimulus v;
  InputError error;
  ASSERT_TRUE(readVcd(text, "v.vcd", signals, v, error)) << error.text();
  EXPECT_EQ(v.initial[PIN_CLK], L);
  EXPECT_EQ(v.initial[PIN_RST], H);
  expectChanges(v, {{10, PIN_CLK, H}, {20, PIN_CLK, L}, {20, PIN_RST, L}}, "outer");
}

// Codes longer than any token a message keeps, and one signal on two pins:
// each pin gets its change, in pin order.
TEST(Vcd, LongCodesAndOneSignalOnTwoPins) {
  const std::string clk(100, '@'), ce(300, '%');
  std::string text = "$var wire 1 " + clk + " clk $end $var wire 1 " + ce + " en $end $enddefinitions $end\n" +
                     "#0\n0" + clk + "\n0" + ce + "\n#7\n1" + clk + "\n#8\n1" + ce + "\n";
  const std::string signals[PIN_COUNT] = {"clk", "en", "clk"};
  VcdStimulus v;
  InputError error;
  ASSERT_TRUE(readVcd(text, "codes.vcd", signals, v, error)) << error.text().substr(0, 200);
  EXPECT_EQ(v.initial[PIN_RST], L);
  expectChanges(v, {{7000, PIN_CLK, H}, {7000, PIN_RST, H}, {8000, PIN_CE, H}}, "long codes");
}

// The table of codes on its own: codes that begin others are told apart
// (all of one letter, the shortest declared first, so that each lies on the
// path of the longer ones), a code declared again adds to its pins, and a
// code that is not declared is not found.
TEST(VcdCodeTable, CodesThatBeginOthersAndPinsThatAddUp) {
  Vcd::CodeTable codes;
  EXPECT_EQ(codes.find("ab", 2), -1);
  for (std::size_t length = 1; length <= 300; ++length) codes.add(std::string(length, 'x'), length % 8);
  codes.add("!", 1);
  codes.add("!", 4);
  codes.add("ab", 2);
  codes.add("ab", 1);
  for (std::size_t length = 1; length <= 300; ++length)
    EXPECT_EQ(codes.find(std::string(length, 'x').c_str(), length), static_cast<int>(length % 8)) << length;
  EXPECT_EQ(codes.find("!", 1), 5);
  EXPECT_EQ(codes.find("ab", 2), 3);
  EXPECT_EQ(codes.find("a", 1), -1);
  EXPECT_EQ(codes.find("abc", 3), -1);
  EXPECT_EQ(codes.find(std::string(301, 'x').c_str(), 301), -1);
  EXPECT_EQ(codes.longest(), 300u);
}

// A dump that is off records nothing: the x values that $dumpoff lists are
// not played, the pins keep their levels, and at $dumpon a value is a change
// only where it differs from them, so a clock high before $dumpoff and high
// at $dumpon makes no edge; a signal mapped to two pins is judged for each.
TEST(Vcd, DumpOffRecordsNothing) {
  const char* text =
      "$timescale 1ns $end\n$var wire 1 ! clk $end\n$var wire 1 # ce $end\n$var wire 1 % rst $end\n"
      "$enddefinitions $end\n"
      "#0\n$dumpvars\n0!\n1#\nx%\n$end\n"
      "#5\n1!\n0%\n"
      "#10\n$dumpoff\nx!\nx#\nx%\n$end\n"
      "#20\n$dumpon\n1!\n0#\n0%\n$end\n"
      "#25\n0!\n"
      "#30\n$dumpoff\nx!\nx#\nx%\n$end\n#35\n1!\n"
      "#40\n$dumpon\n0!\n0#\n1%\n$end\n$dumpall\n0!\n0#\n1%\n$end\n";
  const std::string signals[PIN_COUNT] = {"clk", "ce", "rst"};
  VcdStimulus v;
  InputError error;
  ASSERT_TRUE(readVcd(text, "off.vcd", signals, v, error)) << error.text();
  EXPECT_EQ(v.initial[PIN_RST], U);
  // At 20 ns only CE differs; at 40 ns only RST (the clock's 1 at 35 ns came
  // while the dump was off). $dumpall's values are played as they are.
  expectChanges(v, {{5000, PIN_CLK, H}, {5000, PIN_RST, L}, {20000, PIN_CE, L}, {25000, PIN_CLK, L},
                    {40000, PIN_RST, H}, {40000, PIN_CLK, L}, {40000, PIN_CE, L}, {40000, PIN_RST, H}},
                "dump off");
  EXPECT_EQ(v.end, 40000);

  const std::string twice[PIN_COUNT] = {"clk", "clk", ""};
  ASSERT_TRUE(readVcd("$var wire 1 ! clk $end\n$enddefinitions $end\n#0\n0!\n#1\n1!\n#2\n$dumpoff x! $end\n"
                      "#3\n$dumpon 1! $end\n",
                      "twice.vcd", twice, v, error))
      << error.text();
  expectChanges(v, {{1000, PIN_CLK, H}, {1000, PIN_CE, H}}, "one signal on two pins");
}

// Time stamps as far as the simulation's range goes, in every kind of unit:
// 1 fs ticks fill 64 bits long before that range ends.
TEST(Vcd, TimeRange) {
  struct Case { const char* timescale; const char* stamp; int64_t ps; };
  const Case cases[] = {
      {"1 fs", "18446744073709551615", 18446744073709552LL},   // 5.1 hours
      {"100 fs", "92233720368547758", 9223372036854776LL},
      {"1 ps", "9223372036854775806", 9223372036854775806LL},
      {"100 s", "92233", 9223300000000000000LL},
  };
  for (const Case& c : cases) {
    std::string text = std::string("$timescale ") + c.timescale +
                       " $end $var wire 1 ! clk $end $enddefinitions $end\n#0\n0!\n#" + c.stamp + "\n1!\n";
    const std::string signals[PIN_COUNT] = {"clk", "", ""};
    VcdStimulus v;
    InputError error;
    ASSERT_TRUE(readVcd(text, "t.vcd", signals, v, error)) << c.timescale << ": " << error.text();
    expectChanges(v, {{c.ps, PIN_CLK, H}}, c.timescale);
    EXPECT_EQ(v.end, c.ps) << c.timescale;
  }
}

// Names are matched against scopes and references joined with '.', so that
// a tail may start within a scope whose name holds a '.'; deep nesting is
// read as any other.
TEST(Vcd, ScopedNames) {
  const char* text =
      "$scope module top $end $scope module a.b $end $var wire 1 ! clk $end $upscope $end "
      "$var wire 1 # en $end $upscope $end $var wire 1 % rst $end $enddefinitions $end\n";
  struct Case { const char* name; bool found; };
  const Case cases[] = {
      {"clk", true},        {"b.clk", true},  {"a.b.clk", true},  {"top.a.b.clk", true},
      {"top.en", true},     {"rst", true},    {".clk", false},    {"lk", false},
      {"op.a.b.clk", false}, {"x.top.en", false}, {"top.rst", false}, {"top.a.b", false},
  };
  for (const Case& c : cases) {
    const std::string signals[PIN_COUNT] = {c.name, "", ""};
    VcdStimulus v;
    InputError error;
    EXPECT_EQ(readVcd(text, "s.vcd", signals, v, error), c.found) << c.name << ": " << error.text();
  }

  std::string deep;
  const int depth = 20000;
  for (int i = 0; i < depth; ++i) deep += "$scope module m $end\n";
  for (int i = 0; i < depth; ++i) deep += "$var wire 1 c" + std::to_string(i) + " s" + std::to_string(i) + " $end\n";
  deep += "$var wire 1 k clk $end\n$enddefinitions $end\n#0\n1k\n#5\n0k\n";
  const std::string signals[PIN_COUNT] = {"m.m.clk", "", ""};
  VcdStimulus v;
  InputError error;
  ASSERT_TRUE(readVcd(deep, "deep.vcd", signals, v, error)) << error.text().substr(0, 200);
  EXPECT_EQ(v.initial[PIN_CLK], H);
  expectChanges(v, {{5000, PIN_CLK, L}}, "deep");
}

// A bit of a vector as a pin: by its index in the vector's range, however
// the range is written (a token of its own, on the name, ascending, none),
// from the digit at its place; a value with fewer digits extends to the
// left. A 1-bit signal declared with the index comes before the vector's bit.
TEST(Vcd, BitsOfVectors) {
  const char* head =
      "$timescale 1ns $end $scope module tb $end\n"
      "$var reg 4 \" bus [3:0] $end\n"
      "$var reg 8 # asc[0:7] $end\n"
      "$var wire 4 $ w $end\n"
      "$var wire 4 % v [3:0] $end\n$var wire 1 & v [2] $end\n"
      "$upscope $end $enddefinitions $end\n";
  std::string text = std::string(head) +
                     "#0\n$dumpvars b0100 \" b01000000 # b0 $ b0 % 0& $end\n"
                     "#1\nb1 \"\n"            // extended with 0: bus[2] 0, bus[0] 1
                     "#2\nbx \"\n"            // extended with x
                     "#3\nb1z \"\n"           // bus[0] z, bus[2] from the leading 1: 0
                     "#4\nb1000 $\nb0 #\n"    // w[3] rises; asc[1] falls
                     "#5\nb1011 %\n1&\n";     // v[2] is the 1-bit signal's, not the vector's
  struct Case {
    const char* name;
    std::string signals[PIN_COUNT];
    Level initial[PIN_COUNT];
    std::vector<Expected> changes;
  };
  const Case cases[] = {
      {"two bits of one vector",
       {"tb.bus[2]", "bus[0]", ""},
       {H, L, U},
       {{1000, PIN_CLK, L}, {1000, PIN_CE, H}, {2000, PIN_CLK, U}, {2000, PIN_CE, U}, {3000, PIN_CLK, L},
        {3000, PIN_CE, U}}},
      {"an ascending range, written on the name", {"", "asc[1]", ""}, {U, H, U}, {{4000, PIN_CE, L}}},
      {"no range: [3:0]", {"", "", "w[3]"}, {U, U, L}, {{4000, PIN_RST, H}}},
      {"the 1-bit signal of the index first", {"v[2]", "", ""}, {L, U, U}, {{5000, PIN_CLK, H}}},
  };
  for (const Case& c : cases) {
    VcdStimulus v;
    InputError error;
    ASSERT_TRUE(readVcd(text, "b.vcd", c.signals, v, error)) << c.name << ": " << error.text();
    for (int pin = 0; pin < PIN_COUNT; ++pin) EXPECT_EQ(v.initial[pin], c.initial[pin]) << c.name << " " << pin;
    ASSERT_EQ(v.changes.size(), c.changes.size()) << c.name;
    for (std::size_t i = 0; i < c.changes.size(); ++i) {
      EXPECT_EQ(v.changes[i].time, c.changes[i].time) << c.name << " " << i;
      EXPECT_EQ(v.changes[i].pin, c.changes[i].pin) << c.name << " " << i;
      EXPECT_EQ(v.changes[i].level, c.changes[i].level) << c.name << " " << i;
    }
  }
  // The full names of the pins' signals, for the table's header.
  const std::string named[PIN_COUNT] = {"bus[2]", "v[2]", "w[1]"};
  VcdStimulus v;
  InputError error;
  ASSERT_TRUE(readVcd(text, "b.vcd", named, v, error)) << error.text();
  EXPECT_EQ(v.signals[PIN_CLK], "tb.bus[2]");
  EXPECT_EQ(v.signals[PIN_CE], "tb.v[2]");
  EXPECT_EQ(v.signals[PIN_RST], "tb.w[1]");

  struct Fault { std::string text; const char* signal; const char* message; };
  const Fault faults[] = {
      {head, "tb.bus[4]", "signal 'tb.bus[4]' for CLK: tb.bus has no bit 4 (its bits are [3:0])"},
      {head, "asc[-1]", "tb.asc has no bit -1 (its bits are [0:7])"},
      {head, "bus[x]", "no signal 'bus[x]' for CLK"},
      {head, "clock", "no signal 'clock' for CLK (its 1-bit signals: tb.v[2]); a pin takes one bit of a vector too, "
                      "as NAME[0]: tb.bus[3:0] (4 bits), tb.asc[0:7] (8 bits), tb.w[3:0] (4 bits), tb.v[3:0] (4 bits)"},
      {head, "v", "signal 'v' for CLK is ambiguous: tb.v[3:0], tb.v[2]; name it with its scope"},
      {std::string(head) + "#1\nb1q00 \"\n", "bus[2]", "malformed value 'q' for a signal mapped to a pin"},
      {std::string(head) + "#1\nb1" + std::string(1, '\0') + "00 \"\n", "bus[2]",
       "malformed value '\\x00' for a signal mapped to a pin"},
      // More digits than the vector has bits, in blocks of any size.
      {std::string(head) + "#1\nb00100 \"\n", "bus[2]",
       "a value of 5 digits, more than the width of the vector that CLK takes a bit of"},
      {std::string(head) + "#1\nb" + std::string(200, '0') + " \"\n", "bus[2]",
       "a value of 200 digits, more than the width of the vector that CLK takes a bit of"},
      {"$var wire 70000 ! huge $end $enddefinitions $end\n", "huge[3]",
       "a pin takes a bit of a vector of at most 65536 bits, and huge has 70000"},
  };
  for (const Fault& f : faults) {
    const std::string signals[PIN_COUNT] = {f.signal, "", ""};
    VcdStimulus stimulus;
    InputError fault;
    EXPECT_FALSE(readVcd(f.text, "b.vcd", signals, stimulus, fault)) << f.signal;
    EXPECT_NE(fault.message.find(f.message), std::string::npos) << f.signal << ": " << fault.message;
  }
}

TEST(Vcd, Faults) {
  const char* head = "$timescale 1us $end $scope module tb $end $var wire 1 ! clk $end "
                     "$var wire 4 # bus $end $scope module a $end $var wire 1 % x $end $upscope $end "
                     "$scope module b $end $var wire 1 & x $end $upscope $end $upscope $end "
                     "$enddefinitions $end\n";
  struct Case { std::string text; const char* signal; int line, column; const char* message; };
  const Case cases[] = {
      {head, "tb.clock", 0, 0, "no signal 'tb.clock' for CLK (its 1-bit signals: tb.clk, tb.a.x, tb.b.x)"},
      {head, "x", 0, 0, "signal 'x' for CLK is ambiguous: tb.a.x, tb.b.x; name it with its scope"},
      {head, "bus", 0, 0, "signal 'tb.bus' for CLK is 4 bits wide; a pin takes a 1-bit signal"},
      {head, "lk", 0, 0, "no signal 'lk'"},   // a tail is a whole name, not part of one
      {std::string(head) + "#10\n1!\n#5\n0!\n", "clk", 4, 1, "time stamp #5 goes back from #10"},
      {std::string(head) + "#1x\n", "clk", 2, 1, "malformed time stamp '#1x'"},
      {std::string(head) + "#\n", "clk", 2, 1, "malformed time stamp '#'"},
      {std::string(head) + "#99999999999999999999\n", "clk", 2, 1, "malformed time stamp"},
      {std::string(head) + "#1:\n", "clk", 2, 1, "malformed time stamp '#1:'"},
      // 2^64 ticks, one past what 64 bits hold.
      {"$timescale 1 fs $end $enddefinitions $end\n#18446744073709551616\n", "", 2, 1, "malformed time stamp"},
      {std::string(head) + "#9300000000000\n", "clk", 2, 1, "beyond the simulation's time range"},
      // 1 ps ticks up to 2^63 - 2: the largest, 2^63 - 1, is TIME_NEVER.
      {"$timescale 1ps $end $enddefinitions $end\n#9223372036854775807\n", "", 2, 1,
       "beyond the simulation's time range"},
      {std::string(head) + "#1\n1?\n", "clk", 3, 1, "a value for the undeclared signal code '?'"},
      {std::string(head) + "#1\n2!\n", "clk", 3, 1, "expected a value change, a time stamp or $dumpvars, not '2!'"},
      {std::string(head) + "#1\nb1\n", "clk", 3, 1, "a vector value without its signal code"},
      {std::string(head) + "#1\nb2 !\n", "clk", 3, 1, "malformed value '2' for a signal mapped to a pin"},
      {std::string(head) + "#1\nr1.5 !\n", "clk", 3, 1, "a real or string value"},
      {std::string(head) + "$scope module c $end\n", "clk", 2, 1, "unexpected $scope among the value changes"},
      {std::string(head) + "$comment open\n", "clk", 2, 1, "$comment has no $end"},
      {"$timescale 1us $end $var wire 1 ! clk $end\n", "clk", 2, 1, "the VCD header has no $enddefinitions"},
      {"$timescale 3ns $end", "clk", 1, 1, "malformed $timescale '3ns'"},
      {"$timescale 4294967297 ns $end", "clk", 1, 1, "malformed $timescale '4294967297ns'"},   // not 1 ns
      {std::string("$timescale 1ns\0x $end", 21), "clk", 1, 1, "malformed $timescale"},
      {"$timescale 1 ns", "clk", 1, 1, "$timescale has no $end"},
      {"$var wire 1 ! $end", "clk", 1, 1, "malformed $var (expected $var TYPE WIDTH CODE NAME $end)"},
      {"$var wire one ! clk $end", "clk", 1, 11, "malformed $var width 'one'"},
      {"$var wire 1 ! clk\n$var wire 1 # ce $end", "clk", 2, 1, "$var has no $end before $var"},
      {"$scope module $end", "clk", 1, 1, "malformed $scope"},
      {"$upscope $end", "clk", 1, 1, "$upscope without an open $scope"},
      {"$var wire 1 ! clk $end $dumpvars 1! $end", "clk", 1, 24, "$dumpvars before $enddefinitions"},
      {"module tb; endmodule", "clk", 1, 1, "expected a VCD declaration ($timescale, $scope, $var, $enddefinitions), not 'module'"},
  };
  for (const Case& c : cases) {
    const std::string signals[PIN_COUNT] = {c.signal, "", ""};
    VcdStimulus v;
    InputError error;
    EXPECT_FALSE(readVcd(c.text, "w.vcd", signals, v, error)) << c.message;
    EXPECT_EQ(error.file, "w.vcd") << c.message;
    EXPECT_EQ(error.line, c.line) << c.message << ": " << error.text();
    EXPECT_EQ(error.column, c.column) << c.message << ": " << error.text();
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.text();
  }
}

TEST(Vcd, MissingFile) {
  const std::string signals[PIN_COUNT] = {"clk", "", ""};
  VcdReader reader;
  InputError error;
  EXPECT_FALSE(reader.openFile("no-such.vcd", signals, error));
  EXPECT_EQ(error.text().find("no-such.vcd: cannot read: "), 0u) << error.text();
}

namespace {

// The fault that reading text gives, with CLK mapped to signal.
InputError faultOf(const std::string& text, const char* signal) {
  const std::string signals[PIN_COUNT] = {signal, "", ""};
  VcdStimulus v;
  InputError error;
  EXPECT_FALSE(readVcd(text, "m.vcd", signals, v, error)) << text.substr(0, 100);
  return error;
}

// Whether a message can be printed whole as one short line: no control
// byte (a NUL would end it early), and not more than limit bytes.
bool printable(const std::string& message, std::size_t limit) {
  for (unsigned char c : message)
    if (c < 0x20 || c == 0x7f) return false;
  return message.size() <= limit;
}

}  // namespace

// Bytes of the dump in a message: control bytes and NUL escaped, long tokens
// cut to their first bytes.
TEST(Vcd, MessagesShowBytesEscapedAndCut) {
  const std::string head = "$timescale 1us $end $var wire 1 ! clk $end $enddefinitions $end\n";
  const std::string longToken(1000, 'q');
  struct Case { std::string text; std::string shown; };
  const Case cases[] = {
      {head + "#1\n1!" + std::string(1, '\0') + "x\n", "undeclared signal code '!\\x00x'"},
      {head + "#1\nb\x01 !\n", "malformed value '\\x01' for a signal mapped to a pin"},
      {head + "#1\nq\x07\x7f\n", "not 'q\\x07\\x7F'"},
      {head + "#1" + std::string(1, '\0') + "\n", "malformed time stamp '#1\\x00'"},
      {head + "#1\n" + longToken + "\n", "not '" + longToken.substr(0, 64) + "...'"},
      {head + "#1\n1" + longToken + "\n", "code '" + longToken.substr(0, 64) + "...'"},
      {"$timescale 1\x1bns $end", "malformed $timescale '1\\x1Bns'"},
      {"$timescale 1 " + longToken + " $end", "'1" + longToken.substr(0, 63) + "...'"},
      {"$var wire 1" + std::string(1, '\0') + " ! clk $end", "malformed $var width '1\\x00'"},
      {"$comment\x02 open", "$comment\\x02 has no $end"},
  };
  for (const Case& c : cases) {
    InputError error = faultOf(c.text, "clk");
    EXPECT_NE(error.message.find(c.shown), std::string::npos) << c.shown << "\n" << error.message;
    EXPECT_TRUE(printable(error.text(), 200)) << error.text();
  }
}

// The signals a hint lists are those a pin can take, and as many as a short
// line holds; deep scopes give short messages too.
TEST(Vcd, HintsListWhatAPinTakesWithinALine) {
  const std::string real = "$scope module tb $end $var real 1 ! level $end $var wire 1 # clk $end "
                           "$var realtime 1 $ when $end $upscope $end $enddefinitions $end\n";
  EXPECT_EQ(faultOf(real, "clock").message, "no signal 'clock' for CLK (its 1-bit signals: tb.clk)");
  EXPECT_EQ(faultOf(real, "level").message,
            "signal 'tb.level' for CLK is a real or a string; a pin takes a 1-bit wire or reg");

  std::string many = "$scope module tb $end\n";
  for (int i = 0; i < 100; ++i) many += "$var wire 1 c" + std::to_string(i) + " signal" + std::to_string(i) + " $end\n";
  many += "$upscope $end $enddefinitions $end\n";
  std::string message = faultOf(many, "clk").message;
  EXPECT_EQ(message.find("no signal 'clk' for CLK (its 1-bit signals: tb.signal0, tb.signal1, "), 0u) << message;
  EXPECT_NE(message.find(", ... 8"), std::string::npos) << message;   // some 80 of the 100 left out
  EXPECT_EQ(message.substr(message.size() - 6), " more)") << message;
  EXPECT_TRUE(printable(message, 300)) << message;

  // 20000 scopes deep, two signals of one name: each path is shown by its end.
  std::string deep;
  for (int i = 0; i < 20000; ++i) deep += "$scope module m $end\n";
  deep += "$var wire 1 ! clk $end\n$scope module n $end $var wire 1 # clk $end $upscope $end\n$enddefinitions $end\n";
  for (const char* name : {"clk", "none"}) {
    std::string text = faultOf(deep, name).text();
    EXPECT_NE(text.find(": ...m.m.m.m."), std::string::npos) << text.substr(0, 300);
    EXPECT_NE(text.find(".m.m.clk"), std::string::npos) << text.substr(0, 300);
    EXPECT_TRUE(printable(text, 400)) << text.substr(0, 300);
  }
}

// Values longer than a block, or than any token the reader keeps, are
// stepped over with only their last byte taken; the changes around them
// stay as they are, as do those in $dumpoff, $dumpon and $dumpall.
TEST(Vcd, LongValuesAndCommentsAmongTheChanges) {
  std::string text = "$var wire 1 ! clk $end $var wire 3000000 # wide $end $enddefinitions $end\n#0\n0!\n";
  text += "#1\nb" + std::string(3000000, '0') + " #\n";
  text += "#2\nb" + std::string(200, '0') + "1 !\n";   // a vector form of a 1-bit value
  text += "$comment " + std::string(100000, 'c') + " $end\n#3\n0!\n";
  text += "$dumpoff\nx!\n$end\n#4\n$dumpon\n1!\n$end\n$dumpall\n1!\n$end\n";
  const std::string signals[PIN_COUNT] = {"clk", "", ""};
  VcdStimulus v;
  InputError error;
  ASSERT_TRUE(readVcd(text, "long.vcd", signals, v, error)) << error.text();
  // The x that $dumpoff lists is not played; $dumpall's value is.
  expectChanges(v, {{2000, PIN_CLK, H}, {3000, PIN_CLK, L}, {4000, PIN_CLK, H}, {4000, PIN_CLK, H}}, "long");
}

namespace {

void writeText(const char* path, const std::string& text) {
  std::FILE* file = std::fopen(path, "wb");
  ASSERT_TRUE(file);
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

}  // namespace

// A file is checked to its end before its first change is played; a file
// that changes after the check stops the play with a fault, never with a
// shorter stream.
TEST(Vcd, FileCheckedWholeThenPlayed) {
  const char* path = "vcd-test-play.vcd";
  const std::string head = "$timescale 1ns $end $var wire 1 ! clk $end $var wire 1 # ce $end $enddefinitions $end\n"
                           "#0\n0!\n1#\n";
  std::string body;
  for (int t = 1; t <= 1000; ++t) body += "#" + std::to_string(t * 5) + "\n" + (t % 2 ? "1!\n" : "0!\n");
  const std::string signals[PIN_COUNT] = {"clk", "ce", ""};

  writeText(path, head + body + "#5001\n2!\n");
  {
    VcdReader reader(64);
    InputError error;
    EXPECT_FALSE(reader.openFile(path, signals, error));
    EXPECT_EQ(error.text(), std::string(path) + ":2006:1: expected a value change, a time stamp or $dumpvars, not '2!'");
  }

  writeText(path, head + body);
  struct Change { const char* what; std::string text; };
  const Change changes[] = {
      {"the same", head + body},
      {"cut short", head + body.substr(0, body.size() / 2)},
      {"longer", head + body + "#6000\n0#\n"},
      {"a fault added", head + body.substr(0, body.size() / 2) + "#1\n"},
  };
  for (const Change& c : changes) {
    writeText(path, head + body);
    VcdReader reader(64);
    InputError error;
    ASSERT_TRUE(reader.openFile(path, signals, error)) << error.text();
    EXPECT_EQ(reader.dump().initial[PIN_CLK], L);
    EXPECT_EQ(reader.dump().initial[PIN_CE], H);
    EXPECT_EQ(reader.dump().end, 5000000);
    writeText(path, c.text);
    PinChange change;
    int got, count = 0;
    while ((got = reader.next(change, error)) == 1) {
      if (count < 1000) {
        EXPECT_EQ(change.time, (count + 1) * 5000) << c.what;
      }
      count++;
    }
    if (c.text == head + body) {
      EXPECT_EQ(got, 0) << c.what << ": " << error.text();
      EXPECT_EQ(count, 1000) << c.what;
    } else {
      EXPECT_EQ(got, -1) << c.what;
      EXPECT_EQ(error.file, path) << c.what;
      EXPECT_EQ(reader.next(change, error), -1) << c.what;   // and stays so
    }
  }
  std::remove(path);

  VcdReader reader;
  InputError error;
  EXPECT_FALSE(reader.openFile(".", signals, error));   // a folder: no file to read
  EXPECT_EQ(error.text().find(".: cannot read: "), 0u) << error.text();
}
