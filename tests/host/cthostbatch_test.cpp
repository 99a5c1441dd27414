// cthost.exe with several scenarios in one call, end to end through the real
// ctimer.dll: each scenario runs as a run of its own, side by side, and
// prints what it would print alone, whole and in the order given; the
// options and files that a batch cannot take are refused before anything
// runs; a scenario that is bad input leaves the others to run.
#include "cthostprocess.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string EXAMPLES = HOST_EXAMPLES;

// The examples' scenarios in name order, as a batch of their folder runs
// them, each with its line's tally.
struct Example {
  const char* name;
  const char* line;   // its line after the file's name, up to its time
};
const Example EXAMPLE_LINES[] = {
    {"count-vcd", ": passed (status 0), expectations: 4 met, 0 failed; "},
    {"failing-expectation", ": failed (status 1), expectations: 1 met, 1 failed; "},
    {"frequency", ": passed (status 0), expectations: 6 met, 0 failed; "},
    {"gate-time", ": passed (status 0), expectations: 5 met, 0 failed; "},
};

// The lines but the summary's first, which tells the wall time.
std::vector<std::string> withoutWallTime(const std::vector<std::string>& text) {
  std::vector<std::string> kept;
  for (const std::string& line : text)
    if (line.compare(0, 9, "summary: ") != 0) kept.push_back(line);
  return kept;
}

void makeFolder(const std::string& name) { CreateDirectoryA(name.c_str(), nullptr); }

}  // namespace

// A folder stands for its scenarios in name order; each prints its table and
// summary whole, as it does alone, then its line; the outputs named with
// {name} are each scenario's own, the same as alone; at the end the total.
// One job at a time or four side by side give the same.
TEST(CthostBatch, EachScenarioRunsAsARunOfItsOwn) {
  std::vector<std::vector<std::string>> alone;
  std::vector<std::string> aloneCsv;
  for (const Example& example : EXAMPLE_LINES) {
    Result r = cthost({EXAMPLES + example.name + ".txt", "--csv", "batch-alone.csv"});
    alone.push_back(lines(r.out));
    aloneCsv.push_back(readFile("batch-alone.csv"));
  }
  makeFolder("batch-csv");
  for (const char* jobs : {"1", "4"}) {
    for (const Example& example : EXAMPLE_LINES) DeleteFileA(("batch-csv\\" + std::string(example.name) + ".csv").c_str());
    Result r = cthost({EXAMPLES, "--jobs", jobs, "--csv", "batch-csv/{name}.csv"});
    EXPECT_EQ(r.status, 1u) << jobs << "\n" << r.err;
    EXPECT_EQ(lines(r.err), std::vector<std::string>{EXAMPLES + "failing-expectation.txt:9: at 1s: expected reading "
                                                                "1000, got 1001"});
    std::vector<std::string> out = lines(r.out);
    std::size_t at = 0;
    for (std::size_t i = 0; i < alone.size(); ++i) {
      const Example& example = EXAMPLE_LINES[i];
      std::string file = EXAMPLES + example.name + ".txt";
      ASSERT_LE(at + alone[i].size() + 1, out.size()) << jobs << " " << example.name << "\n" << r.out;
      EXPECT_EQ(out[at].find("# scenario " + file), 0u) << out[at];
      std::vector<std::string> block(out.begin() + static_cast<std::ptrdiff_t>(at),
                                     out.begin() + static_cast<std::ptrdiff_t>(at + alone[i].size()));
      EXPECT_EQ(withoutWallTime(block), withoutWallTime(alone[i])) << jobs << " " << example.name;
      at += alone[i].size();
      EXPECT_EQ(out[at].find(file + example.line), 0u) << out[at];
      ++at;
      EXPECT_EQ(readFile("batch-csv/" + std::string(example.name) + ".csv"), aloneCsv[i]) << example.name;
    }
    ASSERT_EQ(out.size(), at + 1) << r.out;
    EXPECT_EQ(out[at].find("total: 4 scenarios, 3 passed, 1 failed; expectations: 16 met, 1 failed; "), 0u) << out[at];
    EXPECT_EQ(out[at].substr(out[at].size() - 15), "; exit status 1") << out[at];
  }
}

// With -q a batch prints the scenarios' lines alone, and its messages; a
// scenario that is bad input does not run, and the others do; files given
// one by one run in the order given.
TEST(CthostBatch, ABadScenarioLeavesTheOthersToRun) {
  makeFolder("batch-bad");
  writeFile("batch-bad/a.txt", "mode count\nclock 1kHz\nuntil 1s\nexpect at 1s reading 1001\n");
  writeFile("batch-bad/b.txt", "mode count\nclok 1kHz\n");
  writeFile("batch-bad/c.txt", "mode secs\nuntil 2s\nexpect at 2s display 02.000000\n");
  for (const char* name : {"a", "b", "c"}) DeleteFileA(("batch-bad\\" + std::string(name) + ".json").c_str());
  Result r = cthost({"batch-bad/c.txt", "batch-bad/b.txt", "batch-bad/a.txt", "-q", "--json", "batch-bad/{name}.json"});
  EXPECT_EQ(r.status, 2u) << r.err;
  std::vector<std::string> err = lines(r.err);
  ASSERT_EQ(err.size(), 1u) << r.err;
  EXPECT_EQ(err[0].find("cthost: batch-bad/b.txt:2:1: unknown directive 'clok'"), 0u) << r.err;
  std::vector<std::string> out = lines(r.out);
  ASSERT_EQ(out.size(), 4u) << r.out;
  EXPECT_EQ(out[0].find("batch-bad/c.txt: passed (status 0), expectations: 1 met, 0 failed; "), 0u) << out[0];
  EXPECT_EQ(out[1].find("batch-bad/b.txt: bad input (status 2); "), 0u) << out[1];
  EXPECT_EQ(out[2].find("batch-bad/a.txt: passed (status 0), expectations: 1 met, 0 failed; "), 0u) << out[2];
  EXPECT_EQ(out[3].find("total: 3 scenarios, 2 passed, 1 bad input; expectations: 2 met, 0 failed; "), 0u) << out[3];
  EXPECT_NE(readFile("batch-bad/a.json").find("\"exitStatus\": 0"), std::string::npos);
  EXPECT_NE(readFile("batch-bad/c.json").find("\"exitStatus\": 0"), std::string::npos);
  EXPECT_FALSE(exists("batch-bad/b.json"));
}

// What a batch cannot take is refused before anything runs or is written,
// with one message and status 2: --live, an output that every scenario
// would write, a report named by a scenario, a folder without scenarios,
// two scenarios' outputs that are one file, or one's output that is
// another's input.
TEST(CthostBatch, WhatABatchCannotTakeIsRefusedBeforeAnythingRuns) {
  makeFolder("batch-refused");
  makeFolder("batch-refused/empty");
  makeFolder("batch-refused/one");
  makeFolder("batch-refused/two");
  writeFile("batch-refused/empty/notes.md", "not a scenario\n");
  writeFile("batch-refused/a.txt", "mode count\nclock 1kHz\nuntil 10ms\n");
  writeFile("batch-refused/one/x.txt", "clock 1kHz\nuntil 10ms\n");
  writeFile("batch-refused/two/x.txt", "clock 1kHz\nuntil 10ms\n");
  const std::string vcd = "$timescale 1ms $end $var wire 1 ! clk $end $enddefinitions $end\n#0\n0!\n#1\n1!\n";
  writeFile("batch-refused/a.vcd", vcd);
  writeFile("batch-refused/b.txt", "mode count\nvcd a.vcd clk clk\n");
  writeFile("batch-refused/r.xml", "<precious/>\n");
  const std::string a = "batch-refused/a.txt", b = "batch-refused/b.txt";
  struct Case { std::vector<std::string> arguments; std::string message; };
  const Case cases[] = {
      {{a, b, "--live"}, "cthost: --live: a batch runs its scenarios at full speed, side by side"},
      {{a, b, "--csv", "batch-refused/out.csv"},
       "cthost: --csv batch-refused/out.csv: every scenario of a batch would write it: name each scenario's with "
       "{name}, its file's name without .txt (--csv batch-refused/{name}.csv)"},
      {{"batch-refused/one", "--plot", "run.svg"}, "cthost: --plot run.svg: every scenario of a batch would write it"},
      {{a, b, "--junit", "batch-refused/{name}.xml"},
       "cthost: --junit batch-refused/{name}.xml: the report holds every scenario of the call: its name takes no "
       "{name}"},
      {{a, b, "--junit", "batch-refused/r.txt"},
       "cthost: --junit batch-refused/r.txt: a JUnit report is written as XML: its name must end in .xml"},
      {{"batch-refused/empty"}, "cthost: batch-refused/empty: the folder holds no scenario file (*.txt)"},
      {{"batch-refused/one", "batch-refused/two", "--json", "batch-refused/{name}.json"},
       "cthost: --json batch-refused/x.json (scenario batch-refused/two/x.txt): the same file as --json "
       "batch-refused/x.json (scenario batch-refused/one/x.txt) writes; give each output a file of its own"},
      {{a, b, "--vcd-out", "batch-refused/{name}.vcd"},
       "cthost: --vcd-out batch-refused/a.vcd (scenario batch-refused/a.txt): would overwrite the VCD file of "
       "batch-refused/b.txt:2, batch-refused/a.vcd; write it to another file"},
      // A scenario that is bad input is an input all the same.
      {{"batch-refused/r.xml", a, "--junit", "batch-refused/r.xml"},
       "cthost: --junit batch-refused/r.xml: would overwrite the scenario file, batch-refused/r.xml"},
      // One scenario takes {name} too, and none has no name.
      {{"--csv", "batch-refused/{name}.csv"},
       "cthost: --csv batch-refused/{name}.csv: {name} is the scenario's name, and no scenario file is given"},
  };
  for (const Case& c : cases) {
    Result r = cthost(c.arguments);
    EXPECT_EQ(r.status, 2u) << c.message << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << "\n" << r.err;
    EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
  }
  for (const char* file : {"batch-refused/out.csv", "batch-refused/x.json", "batch-refused/b.vcd", "run.svg"})
    EXPECT_FALSE(exists(file)) << file;
  EXPECT_EQ(readFile("batch-refused/r.xml"), "<precious/>\n");
  EXPECT_EQ(readFile("batch-refused/a.vcd"), vcd);
}

// Runs side by side, on every processor, make and bind their models in
// turn and take their pictures in turn: each picture shows its own run's
// panel, at the size of every other, the same as the scenario alone takes.
TEST(CthostBatch, RunsSideBySideOnEveryProcessorShowTheirOwnPanels) {
  const char* const modes[] = {"secs", "hms", "frequency", "count"};
  const char* const clocks[] = {"1kHz", "3kHz"};
  std::vector<std::string> names;
  for (const char* folder : {"batch-alone", "batch-side"}) {
    makeFolder(folder);
    for (const char* mode : modes)
      for (const char* clock : clocks) {
        std::string name = std::string(mode) + "-" + clock;
        std::string scenario = std::string("mode ") + mode + "\nclock " + clock + "\nuntil 0.6s\nframe 10ms\n";
        for (int ms = 100; ms <= 600; ms += 100)
          scenario += "at " + std::to_string(ms) + "ms picture " + name + "-" + std::to_string(ms) + ".png\n";
        writeFile(std::string(folder) + "/" + name + ".txt", scenario);
        if (folder[6] == 'a') names.push_back(name);
      }
  }
  for (const std::string& name : names) {
    Result r = cthost({"batch-alone/" + name + ".txt", "-q"});
    ASSERT_EQ(r.status, 0u) << r.err;
  }
  Started side({"batch-side", "--jobs", "8", "-q"}, CREATE_SUSPENDED);
  ASSERT_TRUE(side.onEveryProcessor());
  Result r = side.wait();
  ASSERT_EQ(r.status, 0u) << r.err;
  int differ = 0;
  for (const std::string& name : names)
    for (int ms = 100; ms <= 600; ms += 100) {
      std::string picture = name + "-" + std::to_string(ms) + ".png";
      std::string taken = readFile("batch-side/" + picture);
      EXPECT_FALSE(taken.empty()) << picture;
      differ += taken != readFile("batch-alone/" + picture);
    }
  EXPECT_EQ(differ, 0);
}

// One scenario writes a JUnit report as well, and prints as it does
// without: no line of its own, no total.
TEST(CthostBatch, OneScenarioWritesAReportToo) {
  std::string file = EXAMPLES + "failing-expectation.txt";
  DeleteFileA("batch-one.xml");
  Result without = cthost({file, "-q"});
  Result r = cthost({file, "-q", "--junit", "batch-one.xml", "--csv", "{name}.csv"});
  EXPECT_EQ(r.status, 1u) << r.err;
  EXPECT_EQ(r.err, without.err);
  EXPECT_EQ(withoutWallTime(lines(r.out)), withoutWallTime(lines(without.out)));
  EXPECT_TRUE(exists("failing-expectation.csv"));
  std::string xml = readFile("batch-one.xml");
  EXPECT_EQ(xml.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"cthost\" tests=\"2\" "
                     "failures=\"1\" errors=\"0\" time=\""),
            0u)
      << xml;
  EXPECT_NE(xml.find("<failure type=\"expectation\" message=\"" + file +
                     ":9: at 1s: expected reading 1000, got 1001\"/>"),
            std::string::npos)
      << xml;
}

// A closed standard output stops a batch: the scenarios not begun do not
// run, and no report is written.
TEST(CthostBatch, AClosedStandardOutputStopsTheBatch) {
  makeFolder("batch-pipe");
  writeFile("batch-pipe/a.txt", "mode count\nclock 1kHz\nuntil 10ms\n");
  for (char c = 'b'; c <= 'h'; ++c)
    writeFile(std::string("batch-pipe/") + c + ".txt", "mode count\nclock 1kHz\nuntil 1s\n");
  DeleteFileA("batch-pipe.xml");
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE reader = nullptr, writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer, &inherit, 0));
  CloseHandle(reader);
  Started run({"batch-pipe", "--jobs", "1", "--junit", "batch-pipe.xml", "--csv", "batch-pipe/{name}.csv"}, 0,
              nullptr, "cthost-test", writer);
  CloseHandle(writer);
  Result r = run.wait(30000);
  EXPECT_EQ(r.status, 1u) << r.err;
  EXPECT_EQ(lines(r.err), std::vector<std::string>{"cthost: the standard output is closed: the scenarios not begun "
                                                   "are not run, and no report is written"});
  EXPECT_FALSE(exists("batch-pipe.xml"));
  EXPECT_FALSE(exists("batch-pipe/h.csv"));
}
