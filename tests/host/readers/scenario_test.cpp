// The scenario reader: what each statement stores, and a clear message with
// line and column for each kind of fault.
#include "scenarioreader.h"

#include "eventkind.h"
#include "testunits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Scenario read(const char* text, InputError& error, bool& ok) {
  Scenario scenario;
  ok = readScenarioText(text, "test.txt", scenario, error);
  return scenario;
}

}  // namespace

TEST(Scenario, Settings) {
  InputError error;
  bool ok;
  // The text mixes line ends, a comment line, a comment after a statement and an empty line, none
  // of which may disturb the statements around them.
  Scenario s = read("# settings\n"
                    "MODE frequency   # keywords in any case\r\n"
                    "gatepol 1\n"
                    "rstedge falling\n"
                    "\n"
                    "until 2.5s\n"
                    "frame 100ms\n"
                    "initial ce undefined\n"
                    "initial rst 1\n",
                    error, ok);
  ASSERT_TRUE(ok) << error.text();
  // A property holds the number as text, whichever way the statement gave it: frequency is 2 in
  // the order secs, hms, frequency, count, and falling is 1.
  EXPECT_EQ(s.properties["MODE"], "2");
  EXPECT_EQ(s.properties["GATEPOL"], "1");
  EXPECT_EQ(s.properties["RSTEDGE"], "1");
  EXPECT_EQ(s.until, 2500 * MS);
  EXPECT_EQ(s.frame, 100 * MS);
  // No statement sets clk here, so this is the level a pin has by default.
  EXPECT_EQ(s.initial[PIN_CLK], Level::LOW);
  EXPECT_EQ(s.initial[PIN_CE], Level::UNDEFINED);
  EXPECT_EQ(s.initial[PIN_RST], Level::HIGH);
  // The sign and the leading zero show that the value is parsed and written anew, not copied: +03
  // becomes "3" and -0 becomes "0".
  s = read("mode +03\ngatepol -0\nrstedge 1", error, ok);   // stored as the number's decimal text
  ASSERT_TRUE(ok) << error.text();
  EXPECT_EQ(s.properties["MODE"], "3");
  EXPECT_EQ(s.properties["GATEPOL"], "0");
  EXPECT_EQ(s.properties["RSTEDGE"], "1");
}

// As an editor on Windows saves a file: a UTF-8 byte order mark, CR LF line
// ends.
TEST(Scenario, ByteOrderMarkAndCrLf) {
  InputError error;
  bool ok;
  // The mark must be skipped before the first word, or the reader would not know the directive
  // "mode"; the CR must not stick to the last word of a line, or "count" would not match. The
  // escape \xBF ends by itself, because m is no hex digit.
  Scenario s = read("\xEF\xBB\xBFmode count\r\ngatepol 1\r\nuntil 2s\r\n", error, ok);
  ASSERT_TRUE(ok) << error.text();
  EXPECT_EQ(s.properties["MODE"], "3");
  EXPECT_EQ(s.properties["GATEPOL"], "1");
  EXPECT_EQ(s.until, 2 * SEC);
}

// Every way of writing a level, keywords in any case.
TEST(Scenario, Levels) {
  struct Case { const char* word; Level level; };
  // The simulation has one level for all that is neither high nor low, so x, z and undefined store
  // the same value.
  const Case cases[] = {
      {"high", Level::HIGH}, {"low", Level::LOW}, {"undefined", Level::UNDEFINED}, {"1", Level::HIGH},
      {"0", Level::LOW},     {"x", Level::UNDEFINED}, {"z", Level::UNDEFINED},      {"Z", Level::UNDEFINED},
      {"HIGH", Level::HIGH},
  };
  for (const Case& c : cases) {
    InputError error;
    bool ok;
    Scenario s = read((std::string("initial clk ") + c.word).c_str(), error, ok);
    ASSERT_TRUE(ok) << c.word << ": " << error.text();
    EXPECT_EQ(s.initial[PIN_CLK], c.level) << c.word;
  }
}

// A once-only statement comes once among the file's statements and once
// among the command line's, which are read after them and override them.
TEST(Scenario, CommandLineOverridesOnce) {
  InputError error;
  Scenario s;
  // The file gives a value for each of the four statements that the options below repeat, so each
  // check after them sees an override and not a first setting.
  ASSERT_TRUE(readScenarioText("mode count\nuntil 2s\nclock 1kHz\ninitial ce low\n", "test.txt", s, error))
      << error.text();
  // Must be set after the file is read and before the first option: from here on a statement
  // counts as the command line's. Without it "mode secs" would be refused as a second mode, since
  // the file has one already.
  s.fromCommandLine = true;
  // The option is the name that messages and origins show; the statement is the text that is read.
  struct Option { const char* option; const char* statement; };
  const Option options[] = {{"--mode secs", "mode secs"},
                            {"--until 3s", "until 3s"},
                            {"--clock 2kHz", "clock 2kHz"},
                            {"--do 'initial ce high'", "initial ce high"}};
  for (const Option& o : options)
    ASSERT_TRUE(readStatement(o.statement, o.option, 1, s, error)) << o.option << ": " << error.text();
  EXPECT_EQ(s.properties["MODE"], "0");
  EXPECT_EQ(s.until, 3 * SEC);
  // The period is in picoseconds: 1e12 / 2000 = 5e8 for 2 kHz, where the file's 1 kHz would give
  // 1e9.
  EXPECT_DOUBLE_EQ(s.clock.periodPs, 5e8);
  EXPECT_EQ(s.clock.where, "--clock 2kHz");   // a command-line statement is named by its option
  EXPECT_EQ(s.driver[PIN_CLK], "--clock 2kHz");
  EXPECT_EQ(s.initial[PIN_CE], Level::HIGH);

  // The command line has had its one mode by now, so a second is refused. The message names the
  // option that came first, not the file's line, and the option stands where a file name would,
  // with line and column after it.
  EXPECT_FALSE(readStatement("mode hms", "--mode hms", 1, s, error));
  EXPECT_EQ(error.text(), "--mode hms:1:1: a second mode; the first is at --mode secs");
  EXPECT_FALSE(readStatement("clock 3kHz", "--do 'clock 3kHz'", 1, s, error));
  EXPECT_EQ(error.message, "a second clock; the first is at --clock 2kHz");
}

TEST(Scenario, Clocks) {
  struct Case { const char* text; double periodPs; double duty; int64_t start, stop; };
  // Without options the duty is one half, the start is 0 and the clock never stops. The duty is a
  // percentage with or without its sign, so "duty 10" is 0.1, and the options may come in any
  // order, as the last row shows.
  const Case cases[] = {
      {"clock 1kHz", 1e9, 0.5, 0, TIME_NEVER},
      {"clock period 250us duty 25% start 1ms stop 2s", 250e6, 0.25, MS, 2 * SEC},
      {"clock 3MHz stop 1s duty 10", 1e12 / 3e6, 0.1, 0, SEC},
  };
  for (const Case& c : cases) {
    InputError error;
    bool ok;
    Scenario s = read(c.text, error, ok);
    ASSERT_TRUE(ok) << c.text << ": " << error.text();
    EXPECT_TRUE(s.clock.given) << c.text;
    // The period is kept as a floating-point number, because 3 MHz gives 333333.33 ps, which no
    // whole number of picoseconds holds.
    EXPECT_DOUBLE_EQ(s.clock.periodPs, c.periodPs) << c.text;
    EXPECT_DOUBLE_EQ(s.clock.duty, c.duty) << c.text;
    EXPECT_EQ(s.clock.start, c.start) << c.text;
    EXPECT_EQ(s.clock.stop, c.stop) << c.text;
    EXPECT_EQ(s.clock.where, "test.txt:1") << c.text;
    // A clock statement also claims the clk pin, so the pin's driver is the clock's own line.
    EXPECT_EQ(s.driver[PIN_CLK], "test.txt:1") << c.text;
  }
}

TEST(Scenario, TimedStatements) {
  InputError error;
  bool ok;
  // A pulse with neither level nor width is high for 1 us; with both, "ce pulse low 500ms" at 1s
  // goes low at 1 s and high again at 1.5 s.
  Scenario s = read("at 0 ce low\n"
                    "at 1s rst pulse\n"
                    "at 1s ce pulse low 500ms\n"
                    "at 1.2s clk x\n"
                    "at 2s press mode\n"
                    "at 2s picture \"panel at 2s.png\"\n"
                    "at 3s picture END.PNG\n",   // the .png in any case
                    error, ok);
  ASSERT_TRUE(ok) << error.text();
  struct Change { int64_t time; int pin; Level level; };
  // A pulse is stored as two changes side by side, its end straight after its start. The list is
  // therefore in statement order, not in time order: the end of the ce pulse at 1.5 s stands
  // before the clk change at 1.2 s. Code that plays the changes cannot take the list as sorted.
  const Change expected[] = {
      {0, PIN_CE, Level::LOW},
      {SEC, PIN_RST, Level::HIGH},          {SEC + US, PIN_RST, Level::LOW},   // 1 us
      {SEC, PIN_CE, Level::LOW},            {1500 * MS, PIN_CE, Level::HIGH},
      {1200 * MS, PIN_CLK, Level::UNDEFINED},
  };
  // An ASSERT, since the loop below indexes six entries and must not run on a shorter list.
  ASSERT_EQ(s.changes.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(s.changes[i].time, expected[i].time) << i;
    EXPECT_EQ(s.changes[i].pin, expected[i].pin) << i;
    EXPECT_EQ(s.changes[i].level, expected[i].level) << i;
  }
  ASSERT_EQ(s.actions.size(), 3u);
  EXPECT_EQ(s.actions[0].kind, EventKind::PRESS);
  EXPECT_EQ(s.actions[0].button, ControlId::MODE_BUTTON);
  EXPECT_EQ(s.actions[0].where, "test.txt:5");
  EXPECT_EQ(s.actions[1].kind, EventKind::PICTURE);
  // The quotes let a file name hold spaces and are not part of it.
  EXPECT_EQ(s.actions[1].file, "panel at 2s.png");
  EXPECT_EQ(s.actions[2].file, "END.PNG");
  EXPECT_EQ(s.driver[PIN_CE], "test.txt:1");
  EXPECT_EQ(s.driver[PIN_RST], "test.txt:2");
}

TEST(Scenario, Expectations) {
  // Readings and modes use low and high; displays and digits use the text instead.
  struct Case {
    const char* text;
    Expectation::Kind kind;
    int64_t time;
    int low, high;
    const char* display;
  };
  const Expectation::Kind R = Expectation::Kind::READING, D = Expectation::Kind::DISPLAY,
                          M = Expectation::Kind::MODE, G = Expectation::Kind::DIGITS;
  // A single reading N is stored as the range N..N, so whoever checks it needs only one comparison
  // for both forms, and a mode is stored the same way with its number at both ends. The two ends
  // of a 32-bit integer are allowed as they are. A display keeps its points in the text, while
  // digits have none.
  const Case cases[] = {
      {"expect at 2s reading 1000", R, 2 * SEC, 1000, 1000, ""},
      {"EXPECT AT 1.5s READING -7", R, 1500 * MS, -7, -7, ""},
      {"expect at 0 reading 998..1002", R, 0, 998, 1002, ""},
      {"expect at 1s reading -5..-5", R, SEC, -5, -5, ""},
      {"expect at 1s reading -2147483648..2147483647", R, SEC, INT32_MIN, INT32_MAX, ""},
      {"expect at 1s reading +3..+4   # a comment", R, SEC, 3, 4, ""},
      {"expect at 2.5s display 01.500000", D, 2500 * MS, 0, 0, "01.500000"},
      {"expect at 1s display 1.02.03.456", D, SEC, 0, 0, "1.02.03.456"},
      {"expect at 2s display 00001000.", D, 2 * SEC, 0, 0, "00001000."},
      {"expect at 1s mode frequency", M, SEC, Mode::FREQUENCY, Mode::FREQUENCY, ""},
      {"expect at 1s mode 0", M, SEC, Mode::TIME_SECS, Mode::TIME_SECS, ""},
      {"expect at 1s mode HMS", M, SEC, Mode::TIME_HMS, Mode::TIME_HMS, ""},
      {"expect at 2s digits 00001000", G, 2 * SEC, 0, 0, "00001000"},
      {"expect at 10min reading 600000", R, 600 * SEC, 600000, 600000, ""},
  };
  for (const Case& c : cases) {
    InputError error;
    bool ok;
    Scenario s = read(c.text, error, ok);
    ASSERT_TRUE(ok) << c.text << ": " << error.text();
    ASSERT_EQ(s.expectations.size(), 1u) << c.text;
    const Expectation& e = s.expectations[0];
    EXPECT_EQ(e.kind, c.kind) << c.text;
    EXPECT_EQ(e.time, c.time) << c.text;
    // Display and digits rows carry no numbers, so what the reader leaves in low and high is not
    // checked for them.
    if (c.kind != D && c.kind != G) {
      EXPECT_EQ(e.low, c.low) << c.text;
      EXPECT_EQ(e.high, c.high) << c.text;
    }
    // -1 marks an expectation at one time. It cannot be mistaken for the end of an interval, not
    // even one that ends at 0.
    EXPECT_EQ(e.until, -1) << c.text;
    EXPECT_EQ(e.display, c.display) << c.text;
    EXPECT_EQ(e.where, "test.txt:1") << c.text;
    EXPECT_EQ(e.file, "test.txt") << c.text;
    EXPECT_EQ(e.line, 1) << c.text;
    EXPECT_TRUE(s.changes.empty() && s.actions.empty()) << c.text;   // an expectation drives nothing
  }
  // Expectations drive nothing, so they may come anywhere, before timed
  // statements of earlier times too; they are kept in statement order.
  InputError error;
  bool ok;
  // The expectation at 1 s follows statements for 2 s and 3 s. Between pin statements such a step
  // back is a fault, so expectations must be left out of the check of time order.
  Scenario s = read("at 2s ce low\nexpect at 3s reading 1\nexpect at 1s reading 2\nat 2.5s ce high\n", error, ok);
  ASSERT_TRUE(ok) << error.text();
  ASSERT_EQ(s.expectations.size(), 2u);
  EXPECT_EQ(s.expectations[0].where, "test.txt:2");
  EXPECT_EQ(s.expectations[1].time, SEC);
  EXPECT_EQ(s.expectations[1].where, "test.txt:3");
  // One of the command line is named by its option, with no line.
  s.fromCommandLine = true;
  // The statement is read into the same scenario, so it is appended as entry 2 after the two from
  // the text.
  ASSERT_TRUE(readStatement("expect at 1s mode count", "--do 'expect at 1s mode count'", 1, s, error))
      << error.text();
  EXPECT_EQ(s.expectations[2].where, "--do 'expect at 1s mode count'");
  // The line is 0 although the call passes 1: for the command line a line number would point at
  // nothing.
  EXPECT_EQ(s.expectations[2].line, 0);
  // Its file is the option that gave it, with the statement beside it.
  EXPECT_EQ(s.expectations[2].file, "--do");
  EXPECT_EQ(s.expectations[2].statement, "expect at 1s mode count");
}

// An expectation over an interval, and its times as the statement writes
// them for messages.
TEST(Scenario, ExpectationsOverAnInterval) {
  InputError error;
  bool ok;
  // The stored statement loses the white space before it and the comment after it, but keeps the
  // white space within: the two spaces after the second "expect" are still there below.
  Scenario s = read("expect from 100ms to 2.5s reading 999..1001   # all through\n"
                    "  expect  from 1s to 1s mode count\n"
                    "expect at 5ms digits 00000005\n",
                    error, ok);
  ASSERT_TRUE(ok) << error.text();
  ASSERT_EQ(s.expectations.size(), 3u);
  const Expectation& over = s.expectations[0];
  EXPECT_EQ(over.time, 100 * MS);
  EXPECT_EQ(over.until, 2500 * MS);
  EXPECT_EQ(over.low, 999);
  EXPECT_EQ(over.high, 1001);
  // The times are kept as written beside their values, so a message can say 2.5s and need not turn
  // 2500 ms back into words.
  EXPECT_EQ(over.timeText, "100ms");
  EXPECT_EQ(over.untilText, "2.5s");
  EXPECT_EQ(over.statement, "expect from 100ms to 2.5s reading 999..1001");
  // For an interval the last check is at its end; for an expectation at one time, whose until is
  // -1, it is at that time, as the 5 ms case below shows.
  EXPECT_EQ(lastCheckOf(over), 2500 * MS);
  EXPECT_EQ(s.expectations[1].until, SEC);   // an interval of no length is one check
  EXPECT_EQ(s.expectations[1].statement, "expect  from 1s to 1s mode count");
  EXPECT_EQ(s.expectations[2].timeText, "5ms");
  EXPECT_EQ(lastCheckOf(s.expectations[2]), 5 * MS);
}

TEST(Scenario, VcdStatement) {
  Scenario s;
  InputError error;
  // After the file name come pairs of a pin and a signal, in which quotes let a signal name hold a
  // space. A pin that is not mapped, ce here, keeps an empty name.
  ASSERT_TRUE(readScenarioText("vcd wave.vcd clk tb.clk rst \"tb.reset n\"", "t.txt", s, error))
      << error.text();
  EXPECT_EQ(s.vcd.signals[PIN_CLK], "tb.clk");
  EXPECT_EQ(s.vcd.signals[PIN_CE], "");
  EXPECT_EQ(s.vcd.signals[PIN_RST], "tb.reset n");
}

// A file a scenario names, a VCD or a picture, is in the scenario's
// directory unless its name is absolute.
TEST(Scenario, FilesInTheScenariosDirectory) {
  struct Case { const char* written; const char* directory; };
  // A name counts as absolute when it begins with a slash, with two backslashes or with a drive
  // letter and colon, on whatever system the test runs. Other names get the directory put in front
  // and are otherwise kept as written, backslashes included.
  const Case cases[] = {
      {"", "examples/"},
      {"sub\\", "examples/sub\\"},
      {"/data/", "/data/"},
      {"\\\\server\\", "\\\\server\\"},
      {"C:\\", "C:\\"},
  };
  for (const Case& c : cases) {
    Scenario s;
    // The directory must be set before the text is read, because the reader makes the full names
    // while it reads the statements. Here it brings its own closing slash.
    s.directory = "examples/";
    InputError error;
    std::string written = c.written, directory = c.directory;
    ASSERT_TRUE(readScenarioText("vcd " + written + "w.vcd ce en\nat 1s picture " + written + "w.png", "t.txt", s,
                                 error))
        << error.text();
    EXPECT_EQ(s.vcd.file, directory + "w.vcd") << c.written;
    ASSERT_EQ(s.actions.size(), 1u);
    EXPECT_EQ(s.actions[0].file, directory + "w.png") << c.written;
  }
}

TEST(Scenario, Faults) {
  // Line and column count from 1, and a tab is one column. The message may be just a part of the
  // real one, enough to tell the fault.
  struct Case { const char* text; int line, column; const char* message; };
  // The column is that of the word at fault, or the place just after the text when a word is
  // missing: "until" has five letters, so its fault is at 6. A fault of a clock as a whole, such
  // as its stop before its start, is put at the first word after "clock". Times must fit 64 bits
  // of picoseconds, about 9223372.036854 s, so a pulse from 9000000 s that lasts 300000 s ends too
  // late although both its times fit. A 3 ps period at 10% would be high for 0.3 ps, which is no
  // whole picosecond.
  const Case cases[] = {
      {"mode count\nclok 1kHz", 2, 1, "unknown directive 'clok'"},
      {"  clok 1kHz", 1, 3,
       "unknown directive 'clok' (mode, gatepol, rstedge, until, frame, clock, initial, vcd, at, expect)"},
      {"frame 10xs", 1, 7, "malformed time '10xs'"},
      {"until", 1, 6, "expected a time"},
      {"frame 0", 1, 8, "at least 1ps"},
      {"mode fast", 1, 6, "expected a number or a mode (secs, hms, frequency, count), not 'fast'"},
      {"mode 2x", 1, 7, "unexpected 'x'"},
      {"mode 4", 1, 6, "a mode is 0 to 3 (0 secs, 1 hms, 2 frequency, 3 count), not '4'"},
      {"mode -1", 1, 6, "a mode is 0 to 3"},
      {"mode 4294967296", 1, 6, "not '4294967296'"},   // would wrap to 0 in 32 bits
      {"mode 18446744073709551618", 1, 6, "not '18446744073709551618'"},   // would wrap to 2 in 64 bits
      {"mode 99999999999999999999", 1, 6, "not '99999999999999999999'"},
      {"gatepol 2", 1, 9, "a gate polarity is 0 or 1 (0 positive, 1 negative), not '2'"},
      {"rstedge -1", 1, 9, "a reset edge is 0 or 1 (0 rising, 1 falling), not '-1'"},
      {"mode \x1b[1m", 1, 6, "not '\\x1B[1m'"},   // a control byte shown escaped
      // Once-only statements: a second one names the first.
      {"mode 1\nmode 2", 2, 1, "a second mode; the first is at test.txt:1"},
      {"gatepol 1\n\n GATEPOL negative", 3, 2, "a second gatepol; the first is at test.txt:1"},
      {"rstedge 0\nrstedge 0", 2, 1, "a second rstedge; the first is at test.txt:1"},
      {"until 1s\nuntil 2s", 2, 1, "a second until; the first is at test.txt:1"},
      {"frame 1s\nframe 2s", 2, 1, "a second frame; the first is at test.txt:1"},
      {"initial ce low\ninitial rst low\ninitial ce high", 3, 1,
       "a second initial ce; the first is at test.txt:1"},
      {"vcd a.vcd clk c\nvcd b.vcd ce e", 2, 1, "a second vcd; the first is at test.txt:1"},
      // A unit parted from its number: the fault is at the white space.
      {"at 10 ms ce low", 1, 6, "remove the space between the number and its unit (write 10ms)"},
      {"clock 1 kHz", 1, 8, "(write 1kHz)"},
      {"clock period 1 ms", 1, 15, "(write 1ms)"},
      {"clock 1kHz duty 25 %", 1, 19, "(write 25%)"},
      {"until 5\ts", 1, 8, "(write 5s)"},
      {"at 1s rst pulse 5 us", 1, 18, "(write 5us)"},
      {"clock 1mhz", 1, 7, "'1mhz' is ambiguous: write 1MHz (megahertz) or 1mHz (millihertz)"},
      {"at 1s picture out.txt", 1, 15, "a picture is written as PNG: its name must end in .png"},
      {"at 1s picture \"panel.png.bmp\"", 1, 15, "must end in .png"},
      {"gatepol", 1, 8, "expected a number or a gate polarity"},
      {"clock", 1, 6, "expected a frequency"},
      {"clock 1kHz\n  clock 2kHz", 2, 3, "a second clock; the first is at test.txt:1"},
      {"clock 1kHz duty 25% duty 50%", 1, 21, "expected duty, start or stop (each once), not 'duty'"},
      {"clock 1kHz fast", 1, 12, "expected duty, start or stop"},
      {"clock period 3ps duty 10%", 1, 7, "no whole picosecond"},
      {"clock 1kHz start 2s stop 1s", 1, 7, "stops before it starts"},
      {"clock period 1ps", 1, 7, "at least 2ps"},
      {"clock 1e-20Hz", 1, 7, "is too low: its period is out of range"},
      {"at 2s ce low\n\nat 1s ce high", 3, 4,
       "time 1s comes before 2s of the timed statement at test.txt:1; timed statements go in time order"},
      {"at 1s ce lo", 1, 10, "expected a level (high, low, undefined, 1, 0, x, z), not 'lo'"},
      {"at 1s gate low", 1, 7, "expected a pin, press or picture (clk, ce, rst), not 'gate'"},
      {"at 1s press start", 1, 13, "expected a panel button (mode, reset, gatepol, rstedge)"},
      // Columns are on the token, however much white space comes before it.
      {"at 1s \t gate low", 1, 9, "not 'gate'"},
      {"initial   clk\t\tlo", 1, 16, "not 'lo'"},
      {"at 1s press  \t start", 1, 16, "not 'start'"},
      {"at 1s rst pulse 0", 1, 18, "at least 1ps wide"},
      {"at 9000000s rst pulse 300000s", 1, 4, "the pulse ends beyond the simulation's time range"},
      {"at 9223372.036854s ce pulse", 1, 4, "the pulse ends beyond"},   // the default 1 us
      {"at 1s picture", 1, 14, "expected a PNG file name"},
      {"at 1s ce low now", 1, 14, "unexpected 'now'"},
      {"initial clk", 1, 12, "expected a level"},
      {"vcd", 1, 4, "expected a VCD file name"},
      {"vcd w.vcd", 1, 10, "maps no signal"},
      {"vcd w.vcd clk a clk b", 1, 17, "a second signal for CLK"},
      {"at 1s ce low # \"quoted # is no comment\"\nat 2s ce \"low # x\"", 2, 10, "expected a level"},
      {"at 1s ce low\x01", 1, 13, "unexpected '\\x01'"},
      // Expectations.
      {"expect 1s reading 5", 1, 8, "expected at TIME after expect, not '1s'"},
      {"expect", 1, 7, "expected at TIME after expect, not end of line"},
      {"expect at reading 5", 1, 11, "expected a time, as 2.5s or 100ms, not 'reading'"},
      {"expect at 1s", 1, 13, "expected what to expect (reading, display, digits, mode), not end of line"},
      {"expect at 1s count 5", 1, 14, "expected what to expect (reading, display, digits, mode), not 'count'"},
      {"expect at 1s reading", 1, 21, "expected a reading (N, or a range N..M)"},
      {"expect at 1s reading ten", 1, 22,
       "expected a reading N or a range N..M, each a 32-bit integer (-2147483648 to 2147483647), not 'ten'"},
      {"expect at 1s reading 2147483648", 1, 22, "not '2147483648'"},   // would wrap
      {"expect at 1s reading -2147483649..0", 1, 22, "not '-2147483649..0'"},
      {"expect at 1s reading 5..", 1, 22, "not '5..'"},
      {"expect at 1s reading ..5", 1, 22, "not '..5'"},
      {"expect at 1s reading 1..2..3", 1, 22, "not '1..2..3'"},
      {"expect at 1s reading 1...3", 1, 22, "not '1...3'"},
      {"expect at 1s reading 0x10", 1, 22, "not '0x10'"},
      {"expect at 1s reading 1.5", 1, 22, "not '1.5'"},
      {"expect at 1s reading 1 .. 2", 1, 24, "unexpected '..'"},
      {"expect at 1s reading 5..3", 1, 22, "the range '5..3' holds no reading: its low end comes first"},
      {"expect at 1s display", 1, 21, "expected the eight digits of the display (as 01.500000)"},
      {"expect at 1s display 1.5", 1, 22,
       "a display is eight digits, each followed by a point when it is lit (as 01.500000), not '1.5'"},
      {"expect at 1s display 001.5000000", 1, 22, "not '001.5000000'"},   // nine
      {"expect at 1s display 01..500000", 1, 22, "not '01..500000'"},
      {"expect at 1s display .01500000", 1, 22, "not '.01500000'"},
      {"expect at 1s display 0150000x", 1, 22, "not '0150000x'"},
      {"expect at 1s display \"01.500000\"", 1, 22, "not '\"01.500000\"'"},
      {"expect at 1s display 01.500000 now", 1, 32, "unexpected 'now'"},
      {"expect at 1s mode fast", 1, 19, "expected a number or a mode (secs, hms, frequency, count), not 'fast'"},
      {"expect at 1s mode 4", 1, 19, "a mode is 0 to 3"},
      {"expect at 1s digits 00.01000", 1, 21,
       "the digits are the eight figures of the display without its points (as 00001000), not '00.01000'"},
      {"expect at 1s digits 0000100", 1, 21, "not '0000100'"},
      {"expect at 1s digits 000010000", 1, 21, "not '000010000'"},
      {"expect at 1s digits", 1, 20, "not ''"},
      {"expect from 1s reading 5", 1, 16, "expected to TIME after from TIME, not 'reading'"},
      {"expect from 2s to 1s reading 5", 1, 13, "the interval from 2s to 1s ends before it starts"},
      {"expect from 1s to reading 5", 1, 19, "expected a time"},
      {"expect from 1s to 2s", 1, 21, "expected what to expect"},
      {"expect until 1s reading 5", 1, 8, "(or from TIME to TIME)"},
      {"at 1s \x7f\x02 ce", 1, 7, "not '\\x7F\\x02'"},
  };
  for (const Case& c : cases) {
    InputError error;
    bool ok;
    // The scenario is dropped, since for a refused text only the error counts.
    read(c.text, error, ok);
    EXPECT_FALSE(ok) << c.text;
    // The file name, line and column are fields of the error apart from its message, which
    // therefore holds no position of the fault itself.
    EXPECT_EQ(error.file, "test.txt") << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.column, c.column) << c.text << ": " << error.message;
    // A search and not a comparison, so that a row may give the one phrase that matters. The
    // second row spells out the list of directives, and so fails when one is added or renamed.
    EXPECT_NE(error.message.find(c.message), std::string::npos) << c.text << ": " << error.message;
  }
}

TEST(Scenario, FileFaults) {
  Scenario s;
  InputError error;
  EXPECT_FALSE(readScenarioFile("no-such-scenario.txt", s, error));
  // A file that cannot be read has no line or column to name. Only the start is compared, at
  // position 0; the reason after it is left open.
  EXPECT_EQ(error.text().find("no-such-scenario.txt: cannot read: "), 0u) << error.text();
  std::string withNul("mode 2\nat 1s\0 ce low\n", 21);
  EXPECT_FALSE(readScenarioText(withNul, "bin.txt", s, error));
  EXPECT_EQ(error.text(), "bin.txt:2:6: a NUL byte: this is no text file");
}
