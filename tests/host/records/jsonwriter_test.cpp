// The JSON writer's text, and the run summary's JSON as a real JSON parser
// (Python's) reads it.
#include "jsonwriter.h"
#include "runsummary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

// Each row pins the exact text jsonString gives, quotes included. Well-formed UTF-8 passes through
// unchanged. Where a sequence is malformed, each of its high bytes becomes the code point of the
// same value, written as two bytes: 0xE9 gives 0xC0 | 0xE9 >> 6 = 0xC3, then 0x80 | (0xE9 & 0x3F)
// = 0xA9. So the expected texts stay valid UTF-8 even for malformed input.
TEST(JsonWriter, Strings) {
  struct Case { std::string text; const char* json; };
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\" \\ there", "\"say \\\"hi\\\" \\\\ there\""},
      {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
      {std::string("nul\0x", 5), "\"nul\\u0000x\""},
      {"\x01\x1f\x7f", "\"\\u0001\\u001f\\u007f\""},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},   // UTF-8 kept
      {"Z:\\m\xE9sure", "\"Z:\\\\m\xC3\xA9sure\""},          // a byte of another code page, as U+00E9
      {"\xC3", "\"\xC3\x83\""},                              // a sequence cut short
      {"\xC0\xAF", "\"\xC3\x80\xC2\xAF\""},                  // an overlong form
      {"\xE0\x80\xAF", "\"\xC3\xA0\xC2\x80\xC2\xAF\""},          // an overlong form of three bytes
      {"\xF0\x8F\xBF\xBF", "\"\xC3\xB0\xC2\x8F\xC2\xBF\xC2\xBF\""},   // and of four
      {"\xF0\x9F\x98x", "\"\xC3\xB0\xC2\x9F\xC2\x98x\""},        // four bytes cut short
      {"\xED\xA0\x80", "\"\xC3\xAD\xC2\xA0\xC2\x80\""},      // a surrogate
      {"\xF4\x90\x80\x80", "\"\xC3\xB4\xC2\x90\xC2\x80\xC2\x80\""},   // above U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(jsonString(c.text), c.json) << c.json;
}

// Pins the layout byte for byte: two spaces for each level, a comma straight after the value
// before, empty containers closed on the same line, and a line break at the end of the text.
TEST(JsonWriter, Layout) {
  JsonWriter json;
  json.beginObject();
  json.key("n");
  json.number(INT64_C(-5));
  json.key("big");
  // The largest 64-bit unsigned value, 2^64 - 1. Passing through a double would round it up to
  // 18446744073709551616, and a signed type could not hold it.
  json.number(UINT64_C(18446744073709551615));
  json.key("whole");
  json.number(1500.0);
  json.key("part");
  json.number(0.1);
  json.key("third");
  // Takes 16 digits to read back as the same double, while 0.1 above must not grow a tail of
  // digits.
  json.number(1.0 / 3);
  json.key("nan");
  // JSON has no NaN or infinity, so both come out as null.
  json.number(std::nan(""));
  json.key("inf");
  json.number(std::numeric_limits<double>::infinity());
  json.key("list");
  // Without an argument the array stays on one line; the beginArray(false) below puts each element
  // on a line of its own.
  json.beginArray();
  json.number(1);
  json.boolean(true);
  json.null();
  json.endArray();
  json.key("empty");
  json.beginArray();
  json.endArray();
  json.key("objects");
  json.beginArray(false);
  json.beginObject();
  json.key("a");
  json.string("x");
  json.endObject();
  json.beginObject();
  json.endObject();
  json.endArray();
  json.endObject();
  EXPECT_EQ(json.text(), "{\n"
                         "  \"n\": -5,\n"
                         "  \"big\": 18446744073709551615,\n"
                         "  \"whole\": 1500,\n"
                         "  \"part\": 0.1,\n"
                         "  \"third\": 0.3333333333333333,\n"
                         "  \"nan\": null,\n"
                         "  \"inf\": null,\n"
                         "  \"list\": [1, true, null],\n"
                         "  \"empty\": [],\n"
                         "  \"objects\": [\n"
                         "    {\n"
                         "      \"a\": \"x\"\n"
                         "    },\n"
                         "    {}\n"
                         "  ]\n"
                         "}\n");
}

#ifndef _WIN32
namespace {

// What Python's json module makes of text, through a script that reads it
// from a file and prints what it is asked: the script's output, or "" when
// it could not be run.
std::string python(const std::string& text, const char* script) {
  const char* file = "jsonwriter-test.json";
  // The stream is a temporary: it is flushed and closed at the end of this statement, before
  // Python opens the file. A named stream still open at popen could leave Python reading a part of
  // the text.
  std::ofstream(file, std::ios::binary) << text;
  // The shell gets the whole program within single quotes, so a script must hold no single quote
  // itself; the scripts below quote with double ones. 2>&1 adds Python's error text to the output,
  // so that JSON it cannot parse shows its traceback in the failed comparison.
  std::string command = std::string("python3 -c 'import json, sys\ndata = json.load(open(\"") + file +
                        "\", encoding=\"utf-8\"))\n" + script + "' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string out;
  char buffer[256];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  // Waits for Python to end, so the file is removed only after it has been read. The exit status
  // is not looked at: the comparison of the output decides.
  pclose(pipe);
  std::remove(file);
  return out;
}

}  // namespace

// Every kind of string and number comes back from a real parser as written.
TEST(JsonWriter, ReadBackByPython) {
  JsonWriter json;
  json.beginArray();
  const std::string strings[] = {"say \"hi\" \\", "a\nb\x01\x7f", std::string("\0", 1), "\xE9t\xE9",
                                 "caf\xC3\xA9", "\xC0\xAF"};
  for (const std::string& s : strings) json.string(s);
  json.number(1.0 / 3);
  json.number(-1e-300);
  json.number(std::nan(""));
  json.endArray();
  // ascii() escapes what is not ASCII, which keeps the output the same whatever encoding Python
  // prints in. The malformed bytes C0 AF come back as the two characters U+00C0 and U+00AF, and
  // NaN as None.
  EXPECT_EQ(python(json.text(), "print(ascii(data))"),
            "['say \"hi\" \\\\', 'a\\nb\\x01\\x7f', '\\x00', '\\xe9t\\xe9', 'caf\\xe9', '\\xc0\\xaf', "
            "0.3333333333333333, -1e-300, None]\n");
}

TEST(RunSummary, JsonReadBackByPython) {
  RunSummary summary;
  summary.source = "scenario C:\\runs\\\"odd\" name.txt";
  summary.exitStatus = 1;
  // The JSON's "events" is expected to be 6005, the 6002 pin events and the 3 callbacks together.
  summary.figures.frames = 6;
  summary.figures.pinEvents = 6002;
  summary.figures.callbacks = 3;
  // In picoseconds: the last digit must survive as 3.000000000001 s, whereas the wall time below
  // is rounded to six places, 0.012346.
  summary.figures.simulated = 3000000000001LL;
  summary.figures.wallSeconds = 0.0123456789;
  // Starts in mode 2, frequency, where one window latches 1000; a single window has no standard
  // deviation, hence None. After the change to mode 0 the gate's close counts under time, its
  // 1500000 microseconds giving 1.5 s.
  summary.statistics = RunStatistics(2);
  summary.statistics.windowLatched(true, 1000);
  summary.statistics.modeChanged(0);
  summary.statistics.gateClosed(1500000);
  summary.expectations = {
      Expectation{1000000000000LL, Expectation::Kind::READING, 1000, 1000, "", "run.txt", 7, "run.txt:7"},
      Expectation{2500000000000LL, Expectation::Kind::DISPLAY, 0, 0, "01.500000", "--do 'expect at 2.5s display "
                                                                     "01.500000'", 0, "--do 'expect at 2.5s "
                                                                                      "display 01.500000'"},
      Expectation{9000000000000LL, Expectation::Kind::MODE, 2, 2, "", "run.txt", 9, "run.txt:9"}};
  // One outcome for each expectation, in the same order. The one never reached counts as failed,
  // so the totals are 1 met and 2 failed.
  summary.outcomes = {{ExpectationOutcome::State::MET, "1000"},
                      {ExpectationOutcome::State::FAILED, "01.499999"},
                      {ExpectationOutcome::State::NOT_REACHED, ""}};
  summary.failures = {"run.txt:3: cannot press mode: the model made no panel"};
  std::string out = python(summaryJson(summary),
                           "f = data[\"figures\"]; e = data[\"expectations\"]; s = data[\"statistics\"]\n"
                           "print(data[\"source\"], data[\"exitStatus\"], data[\"failures\"])\n"
                           "print(f[\"frames\"], f[\"events\"], f[\"pinEvents\"], f[\"callbacks\"], "
                           "f[\"droppedCallbacks\"], f[\"simulatedSeconds\"], f[\"wallSeconds\"])\n"
                           "print(e[\"met\"], e[\"failed\"])\n"
                           "for c in e[\"checks\"]: print(c[\"where\"], c[\"file\"], c[\"line\"], "
                           "c[\"timeSeconds\"], c[\"expected\"], c[\"result\"], c[\"got\"])\n"
                           "print(sorted(s), s[\"frequency\"], s[\"time\"])");
  EXPECT_EQ(out, "scenario C:\\runs\\\"odd\" name.txt 1 ['run.txt:3: cannot press mode: the model made no panel']\n"
                 "6 6005 6002 3 0 3.000000000001 0.012346\n"
                 "1 2\n"
                 "run.txt:7 run.txt 7 1 reading 1000 met 1000\n"
                 "--do 'expect at 2.5s display 01.500000' --do 'expect at 2.5s display 01.500000' None 2.5 "
                 "display 01.500000 failed 01.499999\n"
                 "run.txt:9 run.txt 9 9 mode 2 FREQUENCY never reached None\n"
                 "['frequency', 'time'] {'windows': 1, 'min': 1000, 'max': 1000, 'mean': 1000, 'stddev': None} "
                 "{'gatePeriods': 1, 'totalSeconds': 1.5}\n");
}

// A measured run: the reference's exact figures of the modes it was in, the
// clock, the warnings with their amounts; a reading expectation's got as a
// number, the statement beside a command-line statement's option.
TEST(RunSummary, JsonOfTheReferenceAndTheWarnings) {
  // Picoseconds in a second.
  const int64_t SEC = 1000000000000LL;
  RunSummary summary;
  summary.statistics = RunStatistics(0);
  summary.statistics.gateClosed(2400000000);
  RunFigures& f = summary.figures;
  f.referenced = true;
  f.reference.time.periods = 1;
  f.reference.time.openPs = 2400 * SEC;
  f.reference.time.addedPs = 2400 * SEC;
  // A gate still open when the run ends: its half second is reported apart, and gatePeriods stays
  // 1.
  f.reference.time.openAtEndPs = SEC / 2;
  GatePeriod period;
  period.closedAt = 2400 * SEC;
  period.openPs = 2400 * SEC;
  period.addedUnits = 2400000000;
  period.mode = 0;
  period.readingGiven = true;
  // 2400000000 microseconds do not fit a signed 32-bit reading, whose largest value is 2147483647:
  // 2400000000 - 2^32 = -1894967296.
  period.reading = -1894967296;
  f.reference.time.kept = {period};
  // Three rises, the first at 1 s and the last at 3 s, span two clock periods in 2 s, so the mean
  // is 1 Hz.
  f.reference.clock = ClockFigures{3, SEC, 3 * SEC};
  f.warnings.note(WarningKind::READING_WRAPPED, 2400 * SEC);
  // First seen at 1 s, yet expected after the wrap of 2400 s: the warnings are not listed by time.
  f.warnings.note(WarningKind::TRUNCATION, SEC);
  // 900000 ps are 0.0000009 s, which Python prints as 9e-07. Adding an amount leaves the count at
  // 1; the wrap warning, given no amount, has None.
  f.warnings.addAmount(WarningKind::TRUNCATION, 900000);
  Expectation e{2401 * SEC, Expectation::Kind::READING, 5, 5, "", "--do", 0, "--do 'expect at 2401s reading 5'"};
  e.statement = "expect at 2401s reading 5";
  summary.expectations = {e};
  summary.outcomes = {{ExpectationOutcome::State::FAILED, "-1894967296"}};
  // Adding 1 to "got" proves that it is a JSON number, since Python would raise an error on a
  // string. In the first test's printed output, a number and its text would look the same.
  std::string out = python(summaryJson(summary),
                           "c = data[\"expectations\"][\"checks\"][0]\n"
                           "print(c[\"file\"], c[\"statement\"], c[\"got\"] + 1, c[\"untilSeconds\"], "
                           "c[\"gotAtSeconds\"])\n"
                           "r = data[\"reference\"]\n"
                           "print(sorted(r), r[\"time\"])\n"
                           "print(r[\"clock\"], r[\"mismatches\"])\n"
                           "for w in data[\"warnings\"]: print(w)\n");
  EXPECT_EQ(out, "--do expect at 2401s reading 5 -1894967295 None None\n"
                 "['clock', 'firstMismatchSeconds', 'mismatches', 'time'] {'gatePeriods': 1, 'exactSeconds': 2400, "
                 "'addedSeconds': 2400, 'droppedSeconds': 0, 'openAtEndSeconds': 0.5, 'periods': [{'closedSeconds': "
                 "2400, 'exactSeconds': 2400, 'addedSeconds': 2400, 'reading': -1894967296}]}\n"
                 "{'rises': 3, 'firstRiseSeconds': 1, 'lastRiseSeconds': 3, 'meanHz': 1} 0\n"
                 "{'id': 'reading-wrapped', 'firstSeconds': 2400, 'count': 1, 'amountSeconds': None, 'text': 'warning: "
                 "the reading wrapped past 32 bits, first at 2400s (1 time): it holds the measurement modulo 2^32'}\n"
                 "{'id': 'truncation', 'firstSeconds': 1, 'count': 1, 'amountSeconds': 9e-07, 'text': \"warning: the "
                 "reading fell a whole unit short of the exact gate time, first at 1s (1 close); the closes' "
                 "truncation dropped 0.0000009s in all\"}\n");
}
#endif
