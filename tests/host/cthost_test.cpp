// cthost.exe end to end, through the real ctimer.dll: the examples read what
// the model must read for their signals, and each kind of bad input gives
// one clear message and exit status 2.
#include "cthostprocess.h"
#include "modelfacts.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string EXAMPLES = HOST_EXAMPLES;

// A run with its arguments and the rows of its CSV that a test expects.
struct RowsCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> rows;
};

// Runs cthost.exe with the arguments and a fresh --csv cthost-test.csv, and
// gives the CSV's lines in rows.
Result runWithCsv(std::vector<std::string> arguments, std::vector<std::string>& rows) {
  arguments.insert(arguments.end(), {"--csv", "cthost-test.csv"});
  DeleteFileA("cthost-test.csv");
  Result r = cthost(arguments);
  rows = lines(readFile("cthost-test.csv"));
  return r;
}

// The expectations among the lines: those that start with "expect".
int expectations(const std::vector<std::string>& texts) {
  int count = 0;
  for (const std::string& text : texts) count += text.compare(0, 7, "expect ") == 0;
  return count;
}

// A run that completes and whose CSV holds the case's rows among its others,
// the last one ending it.
void expectRows(const RowsCase& c) {
  std::vector<std::string> rows;
  Result r = runWithCsv(c.arguments, rows);
  EXPECT_EQ(r.status, 0u) << c.name << "\n" << r.err;
  EXPECT_EQ(r.err, "") << c.name;
  ASSERT_FALSE(rows.empty()) << c.name;
  EXPECT_EQ(rows[0], "time_s,mode,reading,display") << c.name;
  for (const std::string& row : c.rows) EXPECT_TRUE(contains(rows, row)) << c.name << ": no row " << row;
  EXPECT_EQ(rows.back(), c.rows.back()) << c.name;
  EXPECT_NE(r.out.find("\nsummary: "), std::string::npos) << c.name;
}

}  // namespace

// The examples carry their own expectations: running each is its test.
TEST(Cthost, ExamplesMeetTheirExpectations) {
  for (const char* name : {"frequency.txt", "gate-time.txt", "count-vcd.txt"}) {
    std::string file = EXAMPLES + name;
    int count = expectations(lines(readFile(file)));
    EXPECT_GE(count, 4) << name;
    Result r = cthost({file, "-q"});
    EXPECT_EQ(r.status, 0u) << name << "\n" << r.err;
    EXPECT_EQ(r.err, "") << name;
    EXPECT_NE(r.out.find("\nexpectations: " + std::to_string(count) + " met, 0 failed\r\n"), std::string::npos)
        << name << "\n" << r.out;
  }
  // The one that fails on purpose fails with exit status 1 and one line
  // naming its statement.
  std::string file = EXAMPLES + "failing-expectation.txt";
  Result r = cthost({file, "-q"});
  EXPECT_EQ(r.status, 1u) << r.err;
  EXPECT_EQ(lines(r.err), std::vector<std::string>{file + ":9: at 1s: expected reading 1000, got 1001"});
  EXPECT_NE(r.out.find("\nexpectations: 1 met, 1 failed\r\n"), std::string::npos) << r.out;
}

TEST(Cthost, RunsReadWhatTheModelMust) {
  writeFile("cthost-frequency.txt", "mode frequency\nclock 1kHz\nframe 500ms\nuntil 3s\n");
  const RowsCase cases[] = {
      {"the VCD of an example from the command line",
       {"--vcd", EXAMPLES + "counter.vcd", "--clk", "tb.clk", "--ce", "tb.en", "--rst", "tb.rst",
        "--mode", "3", "--frame", "250ms"},
       {"0.25,3,5,00000005", "1,3,40,00000040"}},
      {"TIME (hms): 1 h 2 min 3.456 s",
       {"--mode", "hms", "--until", "3723.456s", "--frame", "3723.456s"},
       {"3723.456,1,10203456,1.02.03.456"}},
      {"negative gate: CE high shuts it",
       {"--mode", "count", "--gatepol", "1", "--clock", "1kHz", "--do", "at 0.5s ce low", "--until", "1s"},
       // The edge at 0.5 s comes with the gate's opening, in one evaluate.
       {"0.5,3,1,00000001", "1,3,501,00000501"}},
      {"reset on a falling edge",
       {"--mode", "count", "--rstedge", "falling", "--clock", "1kHz", "--do", "at 0.4s rst high",
        "--do", "at 0.6s rst low", "--until", "1s", "--frame", "200ms"},
       {"0.4,3,401,00000401", "0.6,3,0,00000000", "1,3,400,00000400"}},
      {"an option overrides the scenario's mode",
       {"cthost-frequency.txt", "--mode", "count"},
       {"1,3,1001,00001001", "3,3,3001,00003001"}},
      {"the built-in demonstration through the four modes",
       {},
       {"0.75,3,250,00000250", "2.5,0,500000,00.500000", "4.75,1,1750,0.00.01.750",
        "6,2,1000,00001000.", "8,3,1000,00001000"}},
  };
  for (const RowsCase& c : cases) expectRows(c);
}

// The host settles the model at time 0 with the initial levels, so a gate
// shut from the start times only from its opening, whichever reader gave
// the levels.
TEST(Cthost, GateShutFromTheStartTimesFromItsOpening) {
  writeFile("cthost-shut.txt", "mode secs\ninitial ce low\nat 1s ce high\nat 2.5s ce low\nframe 500ms\n");
  writeFile("cthost-shut.vcd", "$timescale 1ms $end $scope module tb $end $var wire 1 ! en $end $upscope $end "
                               "$enddefinitions $end\n#0\n$dumpvars 0! $end\n#1000\n1!\n#2500\n0!\n");
  const RowsCase cases[] = {
      {"initial ce low in a scenario",
       {"cthost-shut.txt"},
       {"0.5,0,0,00.000000", "1.5,0,500000,00.500000", "2.5,0,1500000,01.500000"}},
      {"a VCD whose $dumpvars starts CE low",
       {"--vcd", "cthost-shut.vcd", "--ce", "en", "--mode", "secs", "--frame", "500ms"},
       {"0.5,0,0,00.000000", "1.5,0,500000,00.500000", "2.5,0,1500000,01.500000"}},
      {"CE high from the start shuts the negative gate",
       {"--mode", "hms", "--gatepol", "negative", "--do", "at 1s ce low", "--until", "2s", "--frame", "500ms"},
       {"0.5,1,0,0.00.00.000", "2,1,1000,0.00.01.000"}},
  };
  for (const RowsCase& c : cases) expectRows(c);
}

// A VCD's dump that is off records nothing: a clock high before $dumpoff and
// high at $dumpon makes no edge, so the count is the edges the dump shows.
TEST(Cthost, VcdDumpOffMakesNoEdge) {
  writeFile("cthost-dumpoff.vcd", "$timescale 1ms $end $var wire 1 ! clk $end $enddefinitions $end\n"
                                  "#0\n$dumpvars 0! $end\n#1\n1!\n#2\n0!\n#3\n1!\n"
                                  "#4\n$dumpoff x! $end\n#6\n$dumpon 1! $end\n#7\n0!\n#8\n1!\n#10\n0!\n");
  Result r = cthost({"--vcd", "cthost-dumpoff.vcd", "--clk", "clk", "--mode", "count", "--do",
                     "expect at 10ms reading 3", "-q"});
  EXPECT_EQ(r.status, 0u) << r.err;
  EXPECT_EQ(r.err, "");
  DeleteFileA("cthost-dumpoff.vcd");
}

// The model's call-back after the last whole second of the time range wraps
// past its end; it is dropped, and a run to the end of time ends.
TEST(Cthost, RunToTheEndOfTimeEnds) {
  for (const char* mode : {"secs", "frequency"}) {
    Result r = cthost({"--mode", mode, "--until", "9223372s", "--frame", "1000s", "-q"}, 30000);
    EXPECT_EQ(r.status, 0u) << mode << "\n" << r.err;
    EXPECT_EQ(r.out.find("summary: frames 9224,"), 0u) << mode << "\n" << r.out;
    EXPECT_NE(r.out.find(", 1 call-back dropped (asked for a time before the current one or past the end of "
                         "time)"),
              std::string::npos)
        << r.out;
  }
}

// --rows: a row for each reset and each gate close, with the reading the
// instrument held just before it, among the frames (all) or alone (events).
TEST(Cthost, EventRowsShowTheReadingJustBeforeTheEvent) {
  // Each case's rows are the whole CSV after its heading.
  const RowsCase cases[] = {
      {"COUNT: a reset pulse, then CE shuts the gate",
       {"--mode", "count", "--clock", "1kHz", "--do", "at 0.4s rst pulse", "--do", "at 0.7s ce low",
        "--until", "1s", "--frame", "500ms", "--rows", "all"},
       // The edges at 0.4 s and 0.7 s come with the reset and the close, in
       // one evaluate each: not counted.
       {"0.4,3,400,00000400,reset", "0.5,3,100,00000100,frame", "0.7,3,299,00000299,gate-close",
        "1,3,299,00000299,frame"}},
      {"TIME (secs), events alone: the live reading before each",
       {"--mode", "secs", "--do", "at 1.5s rst pulse", "--do", "at 1.8s ce low", "--do", "at 1.9s ce high",
        "--until", "2s", "--rows", "events"},
       {"1.5,0,1500000,01.500000,reset", "1.8,0,300000,00.300000,gate-close"}},
      {"a reset and a gate close at one event",
       {"--mode", "count", "--clock", "1kHz", "--do", "at 0.25s rst high", "--do", "at 0.25s ce low",
        "--until", "0.5s", "--rows", "events"},
       {"0.25,3,250,00000250,reset", "0.25,3,250,00000250,gate-close"}},
      {"falling reset edges and the panel's buttons",
       {"--mode", "count", "--clock", "1kHz", "--rstedge", "falling", "--do", "at 0.2s rst high", "--do",
        "at 0.3s rst low", "--do", "at 0.5s press reset", "--do", "at 0.6s press gatepol", "--do",
        "at 0.7s press mode", "--do", "at 0.8s rst high", "--do", "at 0.8s ce low", "--do",
        "at 0.9s press gatepol", "--until", "1s", "--frame", "1s", "--rows", "all"},
       // 0.6 s: CE high shuts the gate once it is negative; 0.7 s: the mode
       // button restarts; 0.8 s: CE low opens the negative gate, RST rises;
       // 0.9 s: positive again, CE low shuts it.
       {"0.3,3,300,00000300,reset", "0.5,3,200,00000200,reset", "0.6,3,100,00000100,gate-close",
        "0.7,3,100,00000100,reset", "0.9,0,100000,00.100000,gate-close", "1,0,100000,00.100000,frame"}},
  };
  std::string firstTable;
  for (const RowsCase& c : cases) {
    std::vector<std::string> rows;
    Result r = runWithCsv(c.arguments, rows);
    EXPECT_EQ(r.status, 0u) << c.name << "\n" << r.err;
    if (&c == cases) firstTable = r.out;
    ASSERT_FALSE(rows.empty()) << c.name;
    EXPECT_EQ(rows[0], "time_s,mode,reading,display,row") << c.name;
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 1, rows.end()), c.rows) << c.name;
  }
  // The table ends each row with its kind.
  std::vector<std::string> table = lines(firstTable);
  ASSERT_GE(table.size(), 3u);
  EXPECT_EQ(table[1], "        time (s)  mode                reading  display           row");
  EXPECT_EQ(table[2], "           0.400  3 COUNT                 400  00000400          reset");
}

// No output may be an input of the run or another output, however its name
// is written; the run is refused before anything is written.
TEST(Cthost, OutputThatIsAnInputIsRefused) {
  const std::string scenario = "clock 1kHz\n";
  const std::string vcd = "$timescale 1ms $end $var wire 1 ! clk $end $enddefinitions $end\n#0\n0!\n#5\n1!\n";
  writeFile("cthost-in.txt", scenario);
  writeFile("cthost-in.vcd", vcd);
  writeFile("cthost-wave.png", vcd);   // a VCD of any name
  writeFile("cthost-vcd.txt", "vcd cthost-in.vcd clk clk\n");
  DeleteFileA("cthost-link.txt");
  ASSERT_TRUE(CreateHardLinkA("cthost-link.txt", "cthost-in.txt", nullptr));
  ASSERT_TRUE(CopyFileA("nullmodel.dll", "cthost-model.dll", FALSE));
  const std::string model = readFile("cthost-model.dll");
  const std::string here = currentDirectory();
  std::string slashes = here;   // with '/' for '\\'
  for (char& c : slashes)
    if (c == '\\') c = '/';
  char shortName[MAX_PATH];
  DWORD shortLength = GetShortPathNameA((here + "cthost-in.txt").c_str(), shortName, MAX_PATH);
  ASSERT_TRUE(shortLength > 0 && shortLength < MAX_PATH);
  const std::string shortPath(shortName, shortLength);
  ASSERT_NE(shortPath.substr(shortPath.find_last_of('\\') + 1), "cthost-in.txt");   // an 8.3 name of its own
  struct Case { std::vector<std::string> arguments; std::string message; };
  const Case cases[] = {
      // However the name is written: the device and literal prefixes, '/'
      // for '\\', the 8.3 name, trailing dots and spaces.
      {{"cthost-in.txt", "--csv", "\\\\.\\" + here + "cthost-in.txt"}, "would overwrite the scenario file"},
      {{"cthost-in.txt", "--csv", "//./" + slashes + "cthost-in.txt"}, "would overwrite the scenario file"},
      {{"cthost-in.txt", "--csv", "\\\\?\\" + here + "cthost-in.txt"}, "would overwrite the scenario file"},
      {{"cthost-in.txt", "--csv", shortPath}, "would overwrite the scenario file"},
      {{"cthost-in.txt", "--csv", "cthost-in.txt. . "}, "would overwrite the scenario file"},
      {{"--vcd", "cthost-in.vcd", "--clk", "clk", "--vcd-out", "\\\\.\\" + here + "cthost-in.vcd"},
       "would overwrite the VCD file of --vcd cthost-in.vcd"},
      {{"--dll", "cthost-model.dll", "--json", "\\\\.\\" + here + "cthost-model.dll"},
       "would overwrite the model, cthost-model.dll"},
      {{"--csv", "cthost-out.png", "--panel", "//./" + slashes + "cthost-out.png"},
       "the same file as --csv cthost-out.png writes"},
      {{"cthost-in.txt", "--csv", "CTHOST-IN.TXT"},
       "cthost: --csv CTHOST-IN.TXT: would overwrite the scenario file, cthost-in.txt; write it to another file"},
      {{"cthost-in.txt", "--csv", here + "no-such-folder\\..\\cthost-in.txt"}, "would overwrite the scenario file"},
      {{"cthost-in.txt", "--csv", "cthost-link.txt"}, "would overwrite the scenario file"},   // a hard link
      {{"--vcd", "cthost-in.vcd", "--clk", "clk", "--csv", ".\\cthost-in.vcd"},
       "cthost: --csv .\\cthost-in.vcd: would overwrite the VCD file of --vcd cthost-in.vcd, cthost-in.vcd"},
      {{"cthost-vcd.txt", "--csv", "cthost-in.vcd"},
       "cthost: --csv cthost-in.vcd: would overwrite the VCD file of cthost-vcd.txt:1, cthost-in.vcd"},
      {{"--vcd", "cthost-wave.png", "--clk", "clk", "--panel", ".\\cthost-wave.png"},
       "cthost: --panel .\\cthost-wave.png: would overwrite the VCD file of --vcd cthost-wave.png"},
      {{"--vcd", "cthost-wave.png", "--clk", "clk", "--do", "at 1ms picture cthost-wave.png"},
       "cthost: --do 'at 1ms picture cthost-wave.png': would overwrite the VCD file of --vcd cthost-wave.png"},
      {{"--dll", "cthost-model.dll", "--csv", "cthost-model.dll"},
       "cthost: --csv cthost-model.dll: would overwrite the model, cthost-model.dll"},
      {{"--csv", "cthost-out.png", "--panel", "CTHOST-OUT.png"},
       "cthost: --panel CTHOST-OUT.png: the same file as --csv cthost-out.png writes; give each output a file of "
       "its own"},
      {{"--panel", "cthost-out.png", "--do", "at 0.5s picture cthost-out.png"},
       "cthost: --do 'at 0.5s picture cthost-out.png': the same file as --panel cthost-out.png writes"},
      {{"--vcd", "cthost-in.vcd", "--clk", "clk", "--vcd-out", "CTHOST-IN.VCD"},
       "cthost: --vcd-out CTHOST-IN.VCD: would overwrite the VCD file of --vcd cthost-in.vcd, cthost-in.vcd"},
      {{"cthost-vcd.txt", "--vcd-out", ".\\cthost-in.vcd"},
       "cthost: --vcd-out .\\cthost-in.vcd: would overwrite the VCD file of cthost-vcd.txt:1"},
      {{"--csv", "cthost-out.svg", "--plot", "CTHOST-out.svg"},
       "cthost: --plot CTHOST-out.svg: the same file as --csv cthost-out.svg writes"},
      {{"--csv", "cthost-out.vcd", "--vcd-out", "cthost-out.vcd"},
       "cthost: --vcd-out cthost-out.vcd: the same file as --csv cthost-out.vcd writes"},
  };
  for (const Case& c : cases) {
    DeleteFileA("cthost-out.png");
    Result r = cthost(c.arguments);
    EXPECT_EQ(r.status, 2u) << c.message << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << "\n" << r.err;
    EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
    EXPECT_EQ(readFile("cthost-in.txt"), scenario) << c.message;
    EXPECT_EQ(readFile("cthost-in.vcd"), vcd) << c.message;
    EXPECT_EQ(readFile("cthost-wave.png"), vcd) << c.message;
    EXPECT_EQ(readFile("cthost-model.dll"), model) << c.message;
    EXPECT_FALSE(exists("cthost-out.png")) << c.message;
  }
  DeleteFileA("cthost-link.txt");
  DeleteFileA("cthost-model.dll");
}

// Files named in a scenario file are in its directory, a VCD and a picture
// alike; files named on the command line are in the current directory, a
// command-line statement's too.
TEST(Cthost, FilesAreWhereTheirNamesSay) {
  const std::string vcd =
      "$timescale 1ms $end $var wire 1 ! en $end $enddefinitions $end\n#0\n$dumpvars 1! $end\n#700\n0!\n";
  CreateDirectoryA("cthost-paths", nullptr);
  writeFile("cthost-paths\\run.txt", "mode count\nclock 1kHz\nvcd wave.vcd ce en\nat 0.5s picture shot.png\n");
  writeFile("cthost-paths\\wave.vcd", vcd);
  writeFile("cthost-paths\\count.txt", "mode count\nclock 1kHz\n");
  writeFile("cthost-top.vcd", vcd);
  writeFile("cthost-paths\\gone.txt", "vcd gone.vcd ce en\n");
  for (const char* picture : {"cthost-paths\\shot.png", "shot.png", "cthost-do.png", "cthost-paths\\cthost-do.png"})
    DeleteFileA(picture);

  expectRows({"a scenario's VCD and picture in its directory",
              {"cthost-paths\\run.txt", "--do", "at 0.6s picture cthost-do.png"},
              {"0.49,3,491,00000491", "0.7,3,700,00000700"}});
  EXPECT_TRUE(exists("cthost-paths\\shot.png"));
  EXPECT_FALSE(exists("shot.png"));
  EXPECT_TRUE(exists("cthost-do.png"));
  EXPECT_FALSE(exists("cthost-paths\\cthost-do.png"));

  expectRows({"a command-line statement's VCD in the current directory",
              {"cthost-paths\\count.txt", "--do", "vcd cthost-top.vcd ce en"},
              {"0.49,3,491,00000491", "0.7,3,700,00000700"}});

  // The VCD that cannot be read is named by the full path tried.
  Result gone = cthost({"cthost-paths\\gone.txt"});
  EXPECT_EQ(gone.status, 2u);
  EXPECT_EQ(gone.err.find("cthost: " + currentDirectory() + "cthost-paths\\gone.vcd: cannot read: "), 0u)
      << gone.err;
}

TEST(Cthost, BadInputGetsOneMessageAndStatus2) {
  writeFile("cthost-unknown.txt", "mode count\nclok 1kHz\n");
  writeFile("cthost-time.txt", "clock 1kHz\nframe 10xs\n");
  writeFile("cthost-order.txt", "at 2s ce low\nat 1s ce high\n");
  writeFile("cthost-twice.txt", "mode count\nclock 1kHz\nmode secs\n");
  writeFile("cthost-control.txt", "mode \x1b[31mred\n");
  writeFile("cthost-order.vcd", "$timescale 1ms $end $var wire 1 ! clk $end $enddefinitions $end\n"
                                "#0\n0!\n#20\n1!\n#10\n0!\n");
  // A fault at the end of a VCD is found before a run that ends long before it.
  std::string late = "$timescale 1us $end $var wire 1 ! clk $end $enddefinitions $end\n#0\n0!\n";
  for (int t = 1; t <= 20000; ++t) late += "#" + std::to_string(t * 500) + (t % 2 ? "\n1!\n" : "\n0!\n");
  writeFile("cthost-late.vcd", late + "#10000001\n1?\n");
  struct Case { std::vector<std::string> arguments; std::string message; };
  const Case cases[] = {
      {{"cthost-unknown.txt"}, "cthost: cthost-unknown.txt:2:1: unknown directive 'clok'"},
      {{"cthost-time.txt"}, "cthost: cthost-time.txt:2:7: malformed time '10xs'"},
      {{"cthost-order.txt"}, "cthost: cthost-order.txt:2:4: time 1s comes before 2s"},
      // A file that cannot be read is named by the full path tried.
      {{"cthost-missing.txt"}, "cthost: " + currentDirectory() + "cthost-missing.txt: cannot read: "},
      {{"--vcd", EXAMPLES + "counter.vcd", "--clk", "tb.clock"},
       "counter.vcd: no signal 'tb.clock' for CLK (its 1-bit signals: tb.clk, tb.en, tb.rst, tb.dut.clk)"},
      {{"--vcd", "cthost-order.vcd", "--clk", "clk"}, "cthost: cthost-order.vcd:6:1: time stamp #10 goes back from #20"},
      {{"--vcd", "cthost-missing.vcd", "--clk", "clk"},
       "cthost: " + currentDirectory() + "cthost-missing.vcd: cannot read: "},
      {{"--vcd", "cthost-late.vcd", "--clk", "clk", "--until", "1ms"},
       "cthost: cthost-late.vcd:40005:1: a value for the undeclared signal code '?'"},
      {{"--vcd", EXAMPLES + "counter.vcd", "--clk", "tb.clk", "--clock", "1kHz"},
       "CLK is driven both by the VCD signal 'tb.clk' and by the statement at --clock 1kHz"},
      {{"--clk", "clk"}, "cthost: --clk, --ce, --rst: name VCD signals; give the VCD with --vcd FILE"},
      {{"--frame", "1x"}, "cthost: --frame 1x: malformed time '1x'"},
      {{"--mode", "abc"}, "cthost: --mode abc: expected a number or a mode"},
      {{"--do", "at 1s ce lo"}, "cthost: --do 'at 1s ce lo':1:10: expected a level"},
      {{"--do", "clock 1mhz"},
       "cthost: --do 'clock 1mhz':1:7: '1mhz' is ambiguous: write 1MHz (megahertz) or 1mHz (millihertz)"},
      {{"--do", "at 10 ms ce low"},
       "cthost: --do 'at 10 ms ce low':1:6: remove the space between the number and its unit (write 10ms)"},
      {{"--mode", "4"}, "cthost: --mode 4: a mode is 0 to 3 (0 secs, 1 hms, 2 frequency, 3 count), not '4'"},
      {{"--mode", "99999999999999999999"}, "cthost: --mode 99999999999999999999: a mode is 0 to 3"},
      {{"cthost-twice.txt"}, "cthost: cthost-twice.txt:3:1: a second mode; the first is at cthost-twice.txt:1"},
      {{EXAMPLES + "frequency.txt", "--mode", "hms", "--mode", "count"},
       "cthost: --mode count: a second mode; the first is at --mode hms"},
      {{"--until", "1s", "--do", "until 2s"}, "cthost: --do 'until 2s':1:1: a second until; the first is at --until 1s"},
      {{"cthost-control.txt"},
       "cthost: cthost-control.txt:1:6: expected a number or a mode (secs, hms, frequency, count), not '\\x1B[31mred'"},
      {{"--frame", "1ps", "--until", "1s"},
       "cthost: --frame 1ps: the run of 1s makes 1000000000000 frames of 0.000000000001s (at most 10000000): "
       "give a frame of at least 0.0000001s, or a shorter run"},
      {{"--until", "2000000s"},
       "cthost: default frame: the run of 2000000s makes 20000000 frames of 0.1s (at most 10000000): "
       "give a frame of at least 0.2s (frame TIME or --frame TIME), or a shorter run"},
      {{"--panel", "out.txt"}, "cthost: --panel out.txt: a picture is written as PNG: its name must end in .png"},
      {{"--do", "at 0.5s picture out.txt"},
       "cthost: --do 'at 0.5s picture out.txt':1:17: a picture is written as PNG: its name must end in .png"},
      {{"--bogus"}, "cthost: --bogus: unknown option"},
      {{"--until"}, "cthost: --until: needs a value"},
      // Two scenario files are a batch, where each scenario writes an output
      // of its own.
      {{"a.txt", "b.txt", "--csv", "x.csv"}, "cthost: --csv x.csv: every scenario of a batch would write it"},
      {{"--csv", "a.csv", "--csv", "b.csv"}, "cthost: --csv b.csv: a second --csv; the first is --csv a.csv"},
      {{"--clk", "clk", "--vcd", "a.vcd", "--clk", "tb.clk"},
       "cthost: --clk tb.clk: a second --clk; the first is --clk clk"},
      {{"--dll", "no-such-model.dll"}, "cthost: cannot load the model no-such-model.dll: "},
      {{"--csv", "no-such-directory\\x.csv"},
       "cthost: no-such-directory\\x.csv: cannot create the CSV file: no such folder: no-such-directory"},
      {{"--plot", "out.txt"}, "cthost: --plot out.txt: a plot is written as SVG: its name must end in .svg"},
      {{"--vcd-out", "out.txt"},
       "cthost: --vcd-out out.txt: the run is written as a VCD: its name must end in .vcd"},
      {{"--plot", "no-such-directory\\x.svg"},
       "cthost: no-such-directory\\x.svg: cannot create the plot: no such folder: no-such-directory"},
      {{"--vcd-out", "no-such-directory\\x.vcd"},
       "cthost: no-such-directory\\x.vcd: cannot create the VCD file: no such folder: no-such-directory"},
      {{"--live", "--clock", "1kHz", "--plot", "x.svg"},
       "cthost: --plot x.svg: a live run without until goes on until stopped, so it has no time axis to plot"},
  };
  for (const Case& c : cases) {
    Result r = cthost(c.arguments);
    EXPECT_EQ(r.status, 2u) << c.message << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.message;   // nothing of a run
    EXPECT_EQ(r.err.find("cthost: "), 0u) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << "\n" << r.err;
    EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
  }
}

// The plot and the VCD out of a run: two runs give the same bytes, and the
// VCD out played back as stimulus gives the run's frames again.
TEST(Cthost, RecordsOfARun) {
  const std::vector<std::string> run = {EXAMPLES + "gate-time.txt", "--plot", "cthost-run.svg", "--vcd-out",
                                        "cthost-run.vcd", "--csv", "cthost-run.csv", "-q"};
  Result first = cthost(run);
  ASSERT_EQ(first.status, 0u) << first.err;
  std::string svg = readFile("cthost-run.svg"), vcd = readFile("cthost-run.vcd");
  EXPECT_EQ(svg.find("<svg "), 0u);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  EXPECT_NE(svg.find(">TIME (secs), seconds<"), std::string::npos);
  EXPECT_EQ(vcd.find("$comment cthost run of scenario "), 0u);
  Result second = cthost(run);
  ASSERT_EQ(second.status, 0u) << second.err;
  EXPECT_EQ(readFile("cthost-run.svg"), svg);
  EXPECT_EQ(readFile("cthost-run.vcd"), vcd);

  Result replay = cthost({"--vcd", "cthost-run.vcd", "--clk", "ctimer.CLK", "--ce", "ctimer.CE", "--rst",
                          "ctimer.RST", "--mode", "secs", "--frame", "250ms", "--csv", "cthost-replay.csv", "-q"});
  ASSERT_EQ(replay.status, 0u) << replay.err;
  EXPECT_EQ(readFile("cthost-replay.csv"), readFile("cthost-run.csv"));
  EXPECT_NE(readFile("cthost-run.csv").find("\n1.75,0,1500000,01.500000"), std::string::npos);
  for (const char* file : {"cthost-run.svg", "cthost-run.vcd", "cthost-run.csv", "cthost-replay.csv"}) DeleteFileA(file);
}

// A VCD of several blocks is played from the file as the run goes: a 10 kHz
// clock for 10 s with the gate shut for the last second, counted.
TEST(Cthost, LongVcdPlayedAsTheRunGoes) {
  std::string vcd = "$timescale 1us $end $scope module tb $end $var wire 1 ! clk $end "
                    "$var wire 1 \" en $end $var wire 16 # bus $end $upscope $end $enddefinitions $end\n"
                    "#0\n$dumpvars 0! 1\" b0 # $end\n";
  for (int t = 50; t <= 10000000; t += 50) {
    vcd += "#" + std::to_string(t) + ((t / 50) % 2 ? "\n1!\nb1010101010101010 #\n" : "\n0!\n");
    if (t == 9000000) vcd += "0\"\n";
  }
  ASSERT_GT(vcd.size(), 4u << 20);
  writeFile("cthost-long.vcd", vcd);
  Result r = cthost({"--vcd", "cthost-long.vcd", "--clk", "clk", "--ce", "en", "--mode", "count", "-q",
                     "--csv", "cthost-test.csv"});
  EXPECT_EQ(r.status, 0u) << r.err;
  std::vector<std::string> rows = lines(readFile("cthost-test.csv"));
  EXPECT_TRUE(contains(rows, "5,3,50000,00050000"));
  EXPECT_EQ(rows.back(), "10,3,90000,00090000");
  DeleteFileA("cthost-long.vcd");
}

TEST(Cthost, HelpVersionAndFailedActions) {
  Result help = cthost({"--help"});
  EXPECT_EQ(help.status, 0u);
  EXPECT_EQ(help.out.find("usage: cthost [SCENARIO] [options]"), 0u);
  EXPECT_NE(help.out.find("Order of events at one time"), std::string::npos);
  EXPECT_NE(help.out.find("A bare number is seconds or hertz"), std::string::npos);
  EXPECT_NE(help.out.find("may override each of them once"), std::string::npos);
  EXPECT_NE(help.out.find("--plot FILE.svg"), std::string::npos);
  EXPECT_NE(help.out.find("--vcd-out FILE.vcd"), std::string::npos);
  EXPECT_NE(help.out.find("not copied into it"), std::string::npos);
  // Both versions are the project's: cthost's own and the one in the version
  // resource of the DLL that a run would load, with its path.
  const std::string project = CTIMER_VERSION;
  Result version = cthost({"--version"});
  EXPECT_EQ(version.status, 0u) << version.err;
  EXPECT_EQ(lines(version.out), (std::vector<std::string>{
                                    "cthost " + project,
                                    "ctimer.dll " + project + " (" + directoryOfTests() + "ctimer.dll)"}));
  Result versionOf = cthost({"--dll", "nullmodel.dll", "--version"});
  EXPECT_EQ(versionOf.status, 1u);
  EXPECT_EQ(lines(versionOf.out), std::vector<std::string>{"cthost " + project});
  EXPECT_EQ(versionOf.err.find("cthost: cannot read the version of the model nullmodel.dll: "), 0u)
      << versionOf.err;

  // A model without a panel: the run completes, the press cannot be made,
  // and the status says so.
  Result press = cthost({"--dll", "nullmodel.dll", "--do", "at 0.5s press mode", "-q"});
  EXPECT_EQ(press.status, 1u) << press.err;
  EXPECT_NE(press.out.find("summary: frames 10,"), std::string::npos) << press.out;
  EXPECT_NE(press.err.find("--do 'at 0.5s press mode': cannot press mode: the model made no panel"),
            std::string::npos)
      << press.err;
}

const char* const PANEL_CAPTION = "Orvel Counter Timer";

struct WindowSearch {
  DWORD process;
  const char* className;   // null: any
  const char* caption;     // null: any
  HWND found;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<WindowSearch*>(lParam);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char text[64];
  if (process != search->process || !IsWindowVisible(window)) return TRUE;
  if (search->className && (!GetClassNameA(window, text, sizeof text) || lstrcmpA(text, search->className) != 0))
    return TRUE;
  if (search->caption && (!GetWindowTextA(window, text, sizeof text) || lstrcmpA(text, search->caption) != 0))
    return TRUE;
  search->found = window;
  return FALSE;
}

// A visible top-level window of the process, of the class and with the
// caption (either null for any), waited for up to ms milliseconds.
HWND waitForWindow(DWORD process, const char* className, const char* caption, DWORD ms) {
  WindowSearch search{process, className, caption, nullptr};
  waitUntil([&search] {
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  }, ms);
  return search.found;
}

// The time of the last row that cthost.exe has printed so far; -1 for none.
double lastRowTime() {
  double last = -1;
  for (const std::string& line : lines(readFile("cthost-test.out"))) {
    double time;
    char mode;
    if (std::sscanf(line.c_str(), "%lf %c", &time, &mode) == 2 && mode >= '0' && mode <= '9') last = time;
  }
  return last;
}

// Waits up to ms milliseconds for a row at or after time.
bool waitForRow(double time, DWORD ms) {
  return waitUntil([time] { return lastRowTime() >= time; }, ms);
}

// Live, simulated time follows the wall clock with the panel shown; at the
// end of the run the panel keeps its last reading until it is closed.
TEST(Cthost, LiveKeepsThePanelOpenAtTheEnd) {
  DWORD start = GetTickCount();
  Started run({"--live", "--mode", "secs", "--until", "400ms", "--frame", "100ms", "--csv", "cthost-live.csv"});
  ASSERT_TRUE(waitForText("cthost-test.err", "cthost: the run has reached its end at 0.4s;", 20000));
  EXPECT_GE(GetTickCount() - start, 400u);
  HWND panel = waitForWindow(run.id(), nullptr, PANEL_CAPTION, 5000);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(run.runsAfter(500));
  EXPECT_TRUE(IsWindowVisible(panel));
  PostMessageA(panel, WM_CLOSE, 0, 0);
  Result r = run.wait();
  EXPECT_EQ(r.status, 0u) << r.err;
  EXPECT_EQ(r.err.find("stopped"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("\nsummary: frames 4, "), std::string::npos) << r.out;
  std::vector<std::string> rows = lines(readFile("cthost-live.csv"));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1], "0.1,0,100000,00.100000");
  EXPECT_EQ(rows[4], "0.4,0,400000,00.400000");
}

// A live run without a length goes on until the user stops it, and each way
// of stopping it ends it with the summary.
TEST(Cthost, LiveStopsForEachWayAUserFinds) {
  struct Case {
    const char* name;
    UINT message;
    WPARAM wParam;
    const char* said;
  };
  const Case cases[] = {
      {"Esc on the panel", WM_KEYDOWN, VK_ESCAPE, "Esc was pressed on the panel"},
      {"the panel's close box", WM_SYSCOMMAND, SC_CLOSE, "the panel was closed"},
      {"the panel closed", WM_CLOSE, 0, "the panel was closed"},
  };
  for (const Case& c : cases) {
    Started run({"--live", "--mode", "secs", "--frame", "50ms"});
    HWND panel = waitForWindow(run.id(), nullptr, PANEL_CAPTION, 20000);
    ASSERT_NE(panel, nullptr) << c.name;
    EXPECT_NE(GetWindowLongA(panel, GWL_STYLE) & WS_SYSMENU, 0) << "no close box";
    // Past the 1 s that a run of no given length would have.
    EXPECT_TRUE(waitForRow(1.2, 20000)) << c.name;
    PostMessageA(panel, c.message, c.wParam, 0);
    Result r = run.wait();
    EXPECT_EQ(r.status, 0u) << c.name << "\n" << r.err;
    EXPECT_EQ(r.err.find("cthost: stopped at "), 0u) << c.name << "\n" << r.err;
    EXPECT_NE(r.err.find(std::string("s of simulated time: ") + c.said + "\r\n"), std::string::npos)
        << c.name << "\n" << r.err;
    EXPECT_NE(r.out.find("\nsummary: frames "), std::string::npos) << c.name;
  }
}

// A click on the panel's reset button gives a reset row with the count just
// before it.
TEST(Cthost, LiveClickOfTheResetButtonGivesAResetRow) {
  Started run({"--live", "--mode", "count", "--clock", "1kHz", "--rows", "all", "--frame", "50ms"});
  HWND panel = waitForWindow(run.id(), nullptr, PANEL_CAPTION, 20000);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(waitForRow(0.3, 20000));
  HWND reset = GetDlgItem(panel, ControlId::RESET_BUTTON);
  ASSERT_NE(reset, nullptr);
  PostMessageA(reset, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  PostMessageA(reset, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  EXPECT_TRUE(waitForText("cthost-test.out", "  reset\r\n", 5000));
  PostMessageA(panel, WM_CLOSE, 0, 0);
  Result r = run.wait();
  EXPECT_EQ(r.status, 0u) << r.err;
  // The reset row's reading is the count of its time, as the frames have it:
  // a 1 kHz clock counts its time in ms, and one more for the edge at 0.
  bool found = false;
  for (const std::string& line : lines(r.out)) {
    double time;
    int mode, reading;
    char kind[16];
    if (std::sscanf(line.c_str(), "%lf %d COUNT %d %*s %15s", &time, &mode, &reading, kind) == 4 &&
        std::string(kind) == "reset") {
      found = true;
      EXPECT_GE(time, 0.3) << line;
      EXPECT_NEAR(reading, time * 1000 + 1, 1.5) << line;
    }
  }
  EXPECT_TRUE(found) << r.out;
}

// The context menu and the message box of the window size run message loops
// of their own inside the model; simulated time keeps running in them.
TEST(Cthost, LiveTimeRunsWhileTheMenuOrTheMessageBoxIsOpen) {
  // The message box comes with a changed size, which is stored: the user's
  // setting is put back afterwards.
  HKEY key = nullptr;
  DWORD stored = 0, size = sizeof stored;
  bool hadSetting = RegOpenKeyA(HKEY_CURRENT_USER, SETTINGS_KEY, &key) == ERROR_SUCCESS &&
                    RegQueryValueExA(key, WINDOW_SCALE_VALUE, nullptr, nullptr,
                                     reinterpret_cast<BYTE*>(&stored), &size) == ERROR_SUCCESS;
  if (key) RegCloseKey(key);

  struct Case {
    const char* name;
    UINT message;
    WPARAM wParam;
    const char* className;
    const char* caption;
  };
  const Case cases[] = {
      {"the context menu", WM_CONTEXTMENU, 0, "#32768", nullptr},
      {"the message box of a new size", WM_COMMAND, 40064, "#32770", "Window Size"},
  };
  for (const Case& c : cases) {
    Started run({"--live", "--mode", "secs", "--frame", "50ms", "--window-size", "auto"});
    HWND panel = waitForWindow(run.id(), nullptr, PANEL_CAPTION, 20000);
    ASSERT_NE(panel, nullptr) << c.name;
    ASSERT_TRUE(waitForRow(0.1, 20000)) << c.name;
    RECT place;
    GetWindowRect(panel, &place);
    PostMessageA(panel, c.message, c.message == WM_CONTEXTMENU ? reinterpret_cast<WPARAM>(panel) : c.wParam,
                 MAKELPARAM(place.left + 40, place.top + 60));
    HWND modal = waitForWindow(run.id(), c.className, c.caption, 5000);
    ASSERT_NE(modal, nullptr) << c.name;
    double opened = lastRowTime();
    Sleep(700);
    EXPECT_TRUE(IsWindow(modal) && IsWindowVisible(modal)) << c.name << ": closed meanwhile";
    EXPECT_GE(lastRowTime() - opened, 0.5) << c.name << ": from " << opened;
    // Stopping closes it.
    PostMessageA(panel, WM_CLOSE, 0, 0);
    Result r = run.wait();
    EXPECT_EQ(r.status, 0u) << c.name << "\n" << r.err;
    EXPECT_NE(r.err.find("the panel was closed"), std::string::npos) << c.name << "\n" << r.err;
    EXPECT_NE(r.out.find("\nsummary: frames "), std::string::npos) << c.name;
  }

  if (RegCreateKeyExA(HKEY_CURRENT_USER, SETTINGS_KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
      ERROR_SUCCESS) {
    if (hadSetting)
      RegSetValueExA(key, WINDOW_SCALE_VALUE, 0, REG_DWORD, reinterpret_cast<BYTE*>(&stored), sizeof stored);
    else
      RegDeleteValueA(key, WINDOW_SCALE_VALUE);
    RegCloseKey(key);
  }
}

// Sends SIGINT, as a terminal's Ctrl-C does, to the Unix process that runs
// the cthost.exe whose command line holds marker; Wine makes it the
// process's CTRL_C_EVENT. True when one was found and sent it (the shell that
// sends it says so in the file MARKER.sent).
bool interruptCthost(const std::string& marker) {
  std::string sent = marker + ".sent";
  DeleteFileA(sent.c_str());
  std::string script = "for d in /proc/[0-9]*; do test ${d#/proc/} = $$ && continue; "
                       "case $( (tr '\\0' ' ' < $d/cmdline) 2>/dev/null) in *cthost.exe*" +
                       marker + "*) kill -INT ${d#/proc/} && found=1;; esac; done; echo ${found:-0} > " + sent;
  if (!startUnixShell(script)) return false;
  bool found = waitForText(sent.c_str(), "\n", 10000) && readFile(sent) == "1\n";
  DeleteFileA(sent.c_str());
  return found;
}

// Ctrl-C in the console stops a live run with the summary, its outputs
// written, and a status of its own: the run did not complete.
TEST(Cthost, LiveStopsAtCtrlC) {
  std::string marker = "cthost-ctrlc-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount());
  Started run({"--live", "--mode", "secs", "--frame", "50ms", "--csv", marker + ".csv"});
  ASSERT_NE(waitForWindow(run.id(), nullptr, PANEL_CAPTION, 20000), nullptr);
  ASSERT_TRUE(waitForRow(0.2, 20000));
  EXPECT_TRUE(interruptCthost(marker));
  Result r = run.wait();
  EXPECT_EQ(r.status, 130u) << r.err;
  EXPECT_NE(r.err.find("s of simulated time: Ctrl-C from the console\r\n"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("\nsummary: frames "), std::string::npos);
  // The CSV is whole, up to the last frame shown.
  std::vector<std::string> rows = lines(readFile(marker + ".csv"));
  EXPECT_GE(rows.size(), 5u);
  DeleteFileA((marker + ".csv").c_str());
}

// Without a display (a window station that nobody sees) the panel stays
// hidden, which the run says, and the run ends at its end.
TEST(Cthost, LiveWithoutADisplaySaysThePanelIsHidden) {
  HWINSTA original = GetProcessWindowStation();
  HWINSTA unseen = CreateWindowStationA("cthostunseen", 0, WINSTA_ALL_ACCESS, nullptr);
  ASSERT_NE(unseen, nullptr) << GetLastError();
  ASSERT_TRUE(SetProcessWindowStation(unseen));
  HDESK desktop = CreateDesktopA("unseen", nullptr, nullptr, 0, GENERIC_ALL, nullptr);
  SetProcessWindowStation(original);
  ASSERT_NE(desktop, nullptr) << GetLastError();
  Result r = Started({"--live", "--mode", "secs", "--until", "300ms", "--frame", "100ms"}, 0,
                     "cthostunseen\\unseen")
                 .wait();
  EXPECT_EQ(r.status, 0u) << r.err;
  EXPECT_EQ(lines(r.err), std::vector<std::string>{"cthost: there is no display to show the panel on: it stays "
                                                   "hidden (Ctrl-C stops the run)"});
  EXPECT_NE(r.out.find("\nsummary: frames 3, "), std::string::npos) << r.out;
  CloseDesktop(desktop);
  CloseWindowStation(unseen);
}

TEST(Cthost, PanelPicture) {
  DeleteFileA("cthost-panel.png");
  Result r = cthost({EXAMPLES + "gate-time.txt", "--panel", "cthost-panel.png", "-q"});
  EXPECT_EQ(r.status, 0u) << r.err;
  std::string png = readFile("cthost-panel.png");
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  auto big = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  unsigned width = static_cast<unsigned>(big(16)), height = static_cast<unsigned>(big(20));
  // The client area is the panel's background, normal or double size.
  EXPECT_TRUE((width == 284 && height == 160) || (width == 568 && height == 320)) << width << "x" << height;

  // A picture into a folder that is not there: the run completes, the
  // picture fails, and the message names the folder.
  Result missing = cthost({"--mode", "secs", "--panel", "no-such-directory\\p.png", "-q"});
  EXPECT_EQ(missing.status, 1u) << missing.err;
  EXPECT_EQ(lines(missing.err), std::vector<std::string>{"cthost: --panel: cannot write the panel picture "
                                                         "no-such-directory\\p.png: no such folder: no-such-directory"});
}

// An expectation is checked after everything else at its time: the
// call-back, the pin changes, a press and a frame of that time; it reads the
// instrument as the frame does, and reading twice at one time gives the
// same.
TEST(Cthost, ExpectationsComeAfterEverythingAtTheirTime) {
  // Each case's rows must be among the CSV's.
  const RowsCase cases[] = {
      {"after the call-back that latches the window",
       {"--mode", "frequency", "--clock", "1kHz", "--until", "1s", "--do", "expect at 1s reading 1000"},
       {"1,2,1000,00001000"}},
      {"after a reset at its time",
       {"--mode", "count", "--clock", "1kHz", "--do", "at 0.5s rst pulse", "--do", "expect at 0.5s reading 0",
        "--do", "expect at 0.4999s reading 500"},
       {"0.5,3,0,00000000"}},
      {"after a press at its time",
       {"--mode", "count", "--clock", "1kHz", "--do", "at 0.5s press mode", "--do", "expect at 0.5s mode secs",
        "--do", "expect at 0.5s display 00.000000", "--do", "expect at 0.5s reading 0"},
       {"0.5,0,0,00.000000"}},
      {"the same as the frame of its time, while the reading grows",
       {"--mode", "secs", "--frame", "250ms", "--do", "expect at 0.75s reading 750000", "--do",
        "expect at 0.75s display 00.750000", "--do", "expect at 1s reading 1000000"},
       {"0.75,0,750000,00.750000", "1,0,1000000,01.000000"}},
  };
  for (const RowsCase& c : cases) {
    int count = expectations(c.arguments);
    std::vector<std::string> rows;
    Result r = runWithCsv(c.arguments, rows);
    EXPECT_EQ(r.status, 0u) << c.name << "\n" << r.err;
    EXPECT_EQ(r.err, "") << c.name;
    EXPECT_NE(r.out.find("\nexpectations: " + std::to_string(count) + " met, 0 failed\r\n"), std::string::npos)
        << c.name << "\n" << r.out;
    for (const std::string& row : c.rows) EXPECT_TRUE(contains(rows, row)) << c.name << ": no row " << row;
  }
}

// Each failed expectation prints one line on stderr, as it is checked, and
// the run ends with status 1; one that the run does not reach fails too.
TEST(Cthost, FailedExpectationsGiveALineEachAndStatus1) {
  writeFile("cthost-expect.txt", "mode count\nclock 1kHz\nuntil 2s\n"
                                 "expect at 5s reading 1\n"              // after the end of the run
                                 "expect at 1s reading 1000..1001\n"
                                 "expect at 2s display 00002000\n"
                                 "expect at 2s mode frequency\n");
  Result r = cthost({"cthost-expect.txt", "--do", "expect at 1.5s reading 5", "-q"});
  EXPECT_EQ(r.status, 1u) << r.err;
  EXPECT_EQ(lines(r.err),
            (std::vector<std::string>{
                "--do 'expect at 1.5s reading 5': at 1.5s: expected reading 5, got 1501",
                "cthost-expect.txt:6: at 2s: expected display 00002000, got 00002001",
                "cthost-expect.txt:7: at 2s: expected mode 2 FREQUENCY, got 3 COUNT",
                "cthost-expect.txt:4: at 5s: expected reading 1, never reached: the run ended at 2s"}));
  EXPECT_NE(r.out.find("\nexpectations: 1 met, 4 failed\r\n"), std::string::npos) << r.out;

  // The plot marks each where it was checked, one the run did not reach at
  // its end, with what came of it; the three failed at 2s, the end, share
  // its last column.
  DeleteFileA("cthost-test.svg");
  Result plotted = cthost({"cthost-expect.txt", "--plot", "cthost-test.svg", "-q"});
  EXPECT_EQ(plotted.status, 1u) << plotted.err;
  std::string svg = readFile("cthost-test.svg");
  for (const char* note : {"expectations 1 met, 3 failed", "expected reading 1000..1001 (met)",
                           "expected display 00002000, got 00002001 (failed), and 2 more here"})
    EXPECT_NE(svg.find(note), std::string::npos) << note;

  // Each met: status 0. An expectation makes the run long enough to reach
  // it unless the run's length is given.
  Result met = cthost({"--mode", "count", "--clock", "1kHz", "--do", "expect at 3s reading 3001", "-q"});
  EXPECT_EQ(met.status, 0u) << met.err;
  EXPECT_NE(met.out.find("simulated 3s"), std::string::npos) << met.out;
  // A failed action and a failed expectation: both said, status 1.
  Result both = cthost({"--dll", "nullmodel.dll", "--do", "at 0.5s press mode", "--do", "expect at 1s reading 1",
                        "-q"});
  EXPECT_EQ(both.status, 1u) << both.err;
  EXPECT_EQ(lines(both.err),
            (std::vector<std::string>{"--do 'expect at 1s reading 1': at 1s: expected reading 1, got 0",
                                      "cthost: --do 'at 0.5s press mode': cannot press mode: the model made no "
                                      "panel"}));
  // Bad expectations are bad input.
  Result bad = cthost({"--do", "expect at 1s reading 5..3"});
  EXPECT_EQ(bad.status, 2u);
  EXPECT_EQ(lines(bad.err), std::vector<std::string>{"cthost: --do 'expect at 1s reading 5..3':1:22: the range "
                                                     "'5..3' holds no reading: its low end comes first"});
}

// Statistics of stimuli whose readings are known: a clock that goes from
// 1 kHz to 2 kHz at 2 s; gate periods of known length; counts before resets.
TEST(Cthost, StatisticsOfKnownStimuli) {
  // Rising edges between whole milliseconds: at 0.5 ms, 1.5 ms, ..., then
  // from 2 s at 2000.25 ms, 2000.75 ms, ...
  std::string vcd = "$timescale 1us $end $var wire 1 ! clk $end $enddefinitions $end\n#0\n$dumpvars 0! $end\n";
  for (int t = 500; t < 2000000; t += 1000) vcd += "#" + std::to_string(t) + "\n1!\n#" + std::to_string(t + 250) + "\n0!\n";
  for (int t = 2000250; t < 4000000; t += 500) vcd += "#" + std::to_string(t) + "\n1!\n#" + std::to_string(t + 125) + "\n0!\n";
  vcd += "#4000000\n0!\n";
  writeFile("cthost-steps.vcd", vcd);
  const std::vector<std::string> vcdClock = {"--vcd", "cthost-steps.vcd", "--clk", "clk", "-q"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> arguments = vcdClock;
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  };
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    // The summary's lines after its first: the statistics, each with the
    // reference's exact figures on the line after it.
    std::vector<std::string> statistics;
  };
  // 2000 rising edges at 1 kHz from 0.5 ms, then 4000 at 2 kHz to 3999.75 ms.
  const std::string clock = "CLK 1500.031256 Hz from its first to its last rising edge";
  const Case cases[] = {
      {"1000, 1000, 2000, 2000: mean 1500, sample deviation 577.35", with({"--mode", "frequency"}),
       {"FREQUENCY: 4 full windows, min 1000, max 2000, mean 1500, stddev 577.3502692 (Hz)",
        "  exact: edges in each whole window 1000, 1000, 2000, 2000; " + clock}},
      {"a reset breaks its window", with({"--mode", "frequency", "--do", "at 2.5s rst pulse"}),
       {"FREQUENCY: 3 full windows, min 1000, max 2000, mean 1333.333333, stddev 577.3502692 (Hz)",
        "  exact: edges in each whole window 1000, 1000, 2000; " + clock}},
      {"the window after a change to FREQUENCY is partial",
       with({"--mode", "count", "--do", "at 1.5s press mode", "--do", "at 1.5s press mode", "--do",
             "at 1.5s press mode"}),
       {"FREQUENCY: 2 full windows, min 2000, max 2000, mean 2000, stddev 0 (Hz)",
        "  exact: edges in each whole window 2000, 2000; " + clock, "TIME: no gate period closed",
        "COUNT: 1 reset, the count before it: 1500", "  exact: 1500; 1500 edges in all"}},
      {"TIME (secs): two gate periods, CE's and the gatepol button's",
       {"--mode", "secs", "--do", "initial ce low", "--do", "at 0.25s ce high", "--do", "at 1.75s ce low", "--do",
        "at 2s ce high", "--do", "at 2.5s press gatepol", "--until", "3s", "-q"},
       {"TIME: 2 gate periods, 2s in all", "  exact: 1.5s, 0.5s; 2s open in all"}},
      {"TIME (hms): two periods of 1 ms, one after a reset",
       {"--mode", "hms", "--do", "at 1s ce low", "--do", "at 1.5s rst pulse", "--do", "at 2s ce high", "--do",
        "at 2.001s ce low", "--do", "at 2.5s ce high", "--do", "at 2.501s ce low", "--until", "3s", "-q"},
       {"TIME: 3 gate periods, 1.002s in all", "  exact: 1s, 0.001s, 0.001s; 1.002s open in all"}},
      {"COUNT: the count before each reset, RST's and the buttons'",
       {"--mode", "count", "--clock", "1kHz", "--do", "at 0.4s rst pulse", "--do", "at 0.5s press reset", "--do",
        "at 0.7s press mode", "--until", "1s", "-q"},
       {"TIME: no gate period closed", "  exact: 0.3s open at the end", "COUNT: 3 resets, the count before each: 400, 100, 200",
        "  exact: 400, 100, 200; 700 edges in all"}},
  };
  for (const Case& c : cases) {
    Result r = cthost(c.arguments);
    EXPECT_EQ(r.status, 0u) << c.name << "\n" << r.err;
    std::vector<std::string> summary = lines(r.out);
    ASSERT_FALSE(summary.empty()) << c.name;
    EXPECT_EQ(std::vector<std::string>(summary.begin() + 1, summary.end()), c.statistics) << c.name << "\n" << r.out;
  }
  DeleteFileA("cthost-steps.vcd");
}

// --json writes the summary for scripts, as a real JSON parser reads it: the
// figures, each expectation with its line and result, the statistics and
// the exit status.
TEST(Cthost, JsonSummaryForScripts) {
  DeleteFileA("cthost-test.json");
  Result r = cthost({EXAMPLES + "frequency.txt", "--do", "expect at 2s reading 5", "--json", "cthost-test.json",
                     "-q"});
  EXPECT_EQ(r.status, 1u) << r.err;
  std::string out = readByPython("cthost-test.json",
                                 "f = data['figures']\n"
                                 "print(data['exitStatus'], f['frames'], f['simulatedSeconds'], f['callbacks'])\n"
                                 "e = data['expectations']\n"
                                 "print(e['met'], e['failed'])\n"
                                 "for c in e['checks']:\n"
                                 "  print(c['line'], c['timeSeconds'], c['expected'], c['result'], c['got'])\n"
                                 "print(data['statistics'])\n"
                                 "print(data['failures'])\n");
  EXPECT_EQ(out, "1 6 3 3\n"
                 "6 1\n"
                 "11 0.5 reading 0 met 0\n"
                 "12 1 reading 1000 met 1000\n"
                 "13 1 display 00001000 met 00001000\n"
                 "14 2 display 00001000. met 00001000.\n"
                 "None 2 reading 5 failed 1000\n"
                 "15 3 reading 999..1001 met 1000\n"
                 "16 3 mode 2 FREQUENCY met 2 FREQUENCY\n"
                 "{'frequency': {'windows': 3, 'min': 1000, 'max': 1000, 'mean': 1000, 'stddev': 0}}\n"
                 "[]\n");
  // A JSON that cannot be made is bad input, found before the run.
  Result missing = cthost({"--json", "no-such-directory\\s.json"});
  EXPECT_EQ(missing.status, 2u);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(lines(missing.err), std::vector<std::string>{"cthost: no-such-directory\\s.json: cannot create the "
                                                         "JSON file: no such folder: no-such-directory"});
  Result same = cthost({"--csv", "cthost-test.json", "--json", "CTHOST-TEST.JSON"});
  EXPECT_EQ(same.status, 2u);
  EXPECT_NE(same.err.find("--json CTHOST-TEST.JSON: the same file as --csv cthost-test.json writes"),
            std::string::npos)
      << same.err;
}

namespace {

// The summary's lines after its first, and the lines on stderr.
std::vector<std::string> afterFirst(const std::string& text) {
  std::vector<std::string> all = lines(text);
  return all.empty() ? all : std::vector<std::string>(all.begin() + 1, all.end());
}

}  // namespace

// The statistics count the gate periods that the instrument closes, with
// what it added for them: a close that it takes up at the evaluate after a
// reset that came with the gate's shutting (here at a CLK edge) is one; a
// press of the gatepol button while timing is stopped (after a reset that
// came with the gate's opening) is none.
TEST(Cthost, StatisticsCountTheGatePeriodsTheInstrumentCloses) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> statistics;
  };
  const Case cases[] = {
      {"a reset with the gate's shutting, the close at the next CLK edge",
       {"--mode", "secs", "--clock", "1kHz", "--do", "at 1.0002s rst high", "--do", "at 1.0002s ce low", "--until",
        "2s", "-q"},
       {"TIME: 1 gate period, 0.0003s in all", "  exact: 0.0003s; 0.0003s open in all"}},
      {"the gatepol button while timing is stopped",
       {"--mode", "secs", "--do", "at 1s ce low", "--do", "at 2s rst high", "--do", "at 2s ce high", "--do",
        "at 3s press gatepol", "--until", "4s", "-q"},
       {"TIME: 1 gate period, 1s in all", "  exact: 1s; 1s open in all"}},
  };
  for (const Case& c : cases) {
    Result r = cthost(c.arguments);
    EXPECT_EQ(r.status, 0u) << c.name << "\n" << r.err;
    EXPECT_EQ(afterFirst(r.out), c.statistics) << c.name << "\n" << r.out;
  }
}

// Where the instrument's reading stops telling the truth, the exact figures
// stand beside it and a warning says so, once, with the time it first
// happened and a count; --strict makes the warning fail the run.
TEST(Cthost, ExactFiguresAndWarningsAtTheInstrumentsLimits) {
  std::string gates = "mode secs\ninitial ce low\nuntil 1.1s\n";
  for (int k = 1; k <= 1000; ++k) gates += "at " + std::to_string(k) + "ms ce pulse high 900ns\n";
  writeFile("cthost-gates.txt", gates);
  const std::string tenth = "0.0000009s, ";
  std::string periods;
  for (int k = 0; k < 10; ++k) periods += tenth;
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> summary;    // after its first line
    std::vector<std::string> warnings;   // stderr
  };
  const Case cases[] = {
      {"a 2400 s gate: 2400000000 us pass 32 bits",
       {"--mode", "secs", "--do", "at 2400s ce low", "--until", "2401s", "--frame", "600s", "-q"},
       {"TIME: 1 gate period, 2400s in all", "  exact: 2400s; 2400s open in all"},
       {"cthost: warning: the reading wrapped past 32 bits, first at 2400s (3 times): it holds the measurement "
        "modulo 2^32",
        "cthost: warning: TIME (secs) past 99.999999s, first at 600s (5 reads): the display drops the leading "
        "figures"}},
      {"1000 gates of 900 ns: each adds nothing",
       {"cthost-gates.txt", "-q"},
       {"TIME: 1000 gate periods, 0s in all",
        "  exact: " + periods + "...; 0.0009s open in all; the closes' truncation dropped 0.0009s"},
       {"cthost: warning: gate periods shorter than the reading's unit (1 us in TIME (secs), 1 ms in TIME (hms)), "
        "first at 0.0010009s (1000 periods): the instrument added nothing for them",
        "cthost: warning: the reading fell a whole unit short of the exact gate time, first at 0.0020009s (999 "
        "closes); the closes' truncation dropped 0.0009s in all"}},
      {"initial ce x: the undefined gate is open",
       {"--mode", "secs", "--do", "initial ce x", "--do", "at 0.5ms ce low", "--do", "at 1ms ce high", "--do",
        "at 1.5ms ce low", "--until", "2ms", "-q"},
       {"TIME: 2 gate periods, 0.001s in all", "  exact: 0.0005s, 0.0005s; 0.001s open in all"},
       {"cthost: warning: CE undefined and the gate taken as open, first at 0s (1 stretch); open 0.0005s in all"}},
      {"a FREQUENCY run that ends before its first whole window",
       {"--mode", "frequency", "--clock", "1kHz", "--until", "0.5s", "-q"},
       {"FREQUENCY: no full window", "  exact: CLK 1000 Hz from its first to its last rising edge"},
       {"cthost: warning: FREQUENCY read before its first whole window, first at 0.5s (1 read): it shows 0 or part "
        "of a second's edges"}},
  };
  for (const Case& c : cases) {
    Result r = cthost(c.arguments);
    EXPECT_EQ(r.status, 0u) << c.name << "\n" << r.err;
    EXPECT_EQ(afterFirst(r.out), c.summary) << c.name << "\n" << r.out;
    EXPECT_EQ(lines(r.err), c.warnings) << c.name;
    std::vector<std::string> strict = c.arguments;
    strict.push_back("--strict");
    Result failed = cthost(strict);
    EXPECT_EQ(failed.status, 1u) << c.name << "\n" << failed.err;
    EXPECT_EQ(lines(failed.err), c.warnings) << c.name;
  }
  DeleteFileA("cthost-gates.txt");
}

// The examples, the demonstration and the frames of FREQUENCY's first second
// warn of nothing: --strict leaves them as they are.
TEST(Cthost, ExamplesAndTheDemonstrationPassUnderStrict) {
  for (const char* name : {"frequency.txt", "gate-time.txt", "count-vcd.txt"}) {
    Result r = cthost({EXAMPLES + name, "-q", "--strict"});
    EXPECT_EQ(r.status, 0u) << name << "\n" << r.err;
    EXPECT_EQ(r.err, "") << name;
  }
  Result demo = cthost({"-q", "--strict"});
  EXPECT_EQ(demo.status, 0u) << demo.err;
  EXPECT_EQ(demo.err, "");
  // A later statement that comes after the end of the run warns too.
  Result late = cthost({"--mode", "count", "--until", "1s", "--do", "at 2s press reset", "-q", "--strict"});
  EXPECT_EQ(late.status, 1u) << late.err;
  EXPECT_EQ(lines(late.err), std::vector<std::string>{"cthost: warning: --do 'at 2s press reset': comes after the "
                                                      "end of the run; not done"});
}

// --rows events in FREQUENCY: a row for each whole window, with the reading
// its call-back latched and the exact edge count after the kind; a window
// that a reset broke has none. 3333.33 Hz: an edge every 300 us from 0.
TEST(Cthost, FrequencyWindowsAreEventRows) {
  std::vector<std::string> rows;
  Result r = runWithCsv({"--mode", "frequency", "--clock", "3333.333333Hz", "--until", "4s", "--rows", "events",
                         "--do", "at 2.5s rst pulse"},
                        rows);
  EXPECT_EQ(r.status, 0u) << r.err;
  EXPECT_EQ(rows, (std::vector<std::string>{"time_s,mode,reading,display,row", "1,2,3334,00003334,window:3334",
                                            "2,2,3333,00003333.,window:3333", "2.5,2,3333,00003333.,reset",
                                            "4,2,3334,00003334.,window:3334"}));
  EXPECT_NE(r.out.find("           1.000  2 FREQUENCY            3334  00003334          window (3334 edges)\r\n"),
            std::string::npos)
      << r.out;
}

// A bit of a vector drives a pin, named with its index on the command line
// or in a vcd statement; the table's header names what drives each pin.
TEST(Cthost, ABitOfAVectorDrivesAPin) {
  // bus counts up every 500 us from 0: bus[2] rises at 2 ms, 6 ms, 10 ms, ...
  std::string vcd = "$timescale 1us $end $scope module tb $end $var wire 1 ! clk $end "
                    "$var reg 4 \" bus [3:0] $end $upscope $end $enddefinitions $end\n#0\n$dumpvars 0! b0 \" $end\n";
  for (int k = 1; k <= 200; ++k) {
    std::string bits;
    for (int bit = 3; bit >= 0; --bit) bits += (k >> bit) & 1 ? '1' : '0';
    vcd += "#" + std::to_string(500 * k) + "\nb" + bits + " \"\n";
  }
  writeFile("cthost-bus.vcd", vcd);
  writeFile("cthost-bus.txt", "mode count\nvcd cthost-bus.vcd clk tb.bus[2]\nframe 20ms\nuntil 100ms\n");
  expectRows({"--clk tb.bus[2]",
              {"--vcd", "cthost-bus.vcd", "--clk", "tb.bus[2]", "--mode", "count", "--until", "100ms", "--frame",
               "20ms"},
              {"0.02,3,5,00000005", "0.1,3,25,00000025"}});
  expectRows({"vcd ... clk tb.bus[2]", {"cthost-bus.txt"}, {"0.02,3,5,00000005", "0.1,3,25,00000025"}});
  Result shown = cthost({"cthost-bus.txt"});
  EXPECT_EQ(lines(shown.out).at(0),
            "# scenario cthost-bus.txt, VCD cthost-bus.vcd; CLK <- tb.bus[2], CE <- high, RST <- low; 0.1s in frames "
            "of 0.02s");
  Result clocked = cthost({"--clock", "1kHz", "--do", "at 0.5s ce low", "--until", "1s"});
  EXPECT_EQ(lines(clocked.out).at(0),
            "# command-line stimulus; CLK <- clock 1kHz, CE <- statements, RST <- low; 1s in frames of 0.1s");
  // A bit the vector does not have, and a vector named whole.
  Result none = cthost({"--vcd", "cthost-bus.vcd", "--clk", "tb.bus[4]"});
  EXPECT_EQ(none.status, 2u);
  EXPECT_EQ(lines(none.err), std::vector<std::string>{"cthost: cthost-bus.vcd: signal 'tb.bus[4]' for CLK: tb.bus "
                                                      "has no bit 4 (its bits are [3:0])"});
  Result whole = cthost({"--vcd", "cthost-bus.vcd", "--clk", "bus"});
  EXPECT_EQ(whole.status, 2u);
  EXPECT_NE(whole.err.find("signal 'tb.bus' for CLK is 4 bits wide; a pin takes a 1-bit signal or one bit of a "
                           "vector (tb.bus[0])"),
            std::string::npos)
      << whole.err;
  DeleteFileA("cthost-bus.vcd");
  DeleteFileA("cthost-bus.txt");
}

// Minutes and hours are times; a unit parted from its number on the command
// line is named as such, not taken for a scenario file.
TEST(Cthost, MinutesHoursAndUnitsPartedFromTheirNumbers) {
  expectRows({"TIME (hms) for 10 minutes in frames of 5",
              {"--mode", "hms", "--until", "10min", "--frame", "5min"},
              {"300,1,500000,0.05.00.000", "600,1,1000000,0.10.00.000"}});
  expectRows({"1.5 h", {"--mode", "hms", "--until", "1.5h", "--frame", "0.5h"}, {"5400,1,13000000,1.30.00.000"}});
  for (const char* unit : {"ms", "min", "kHz"}) {
    bool clock = std::string(unit) == "kHz";
    Result r = cthost({clock ? "--clock" : "--until", "10", unit});
    EXPECT_EQ(r.status, 2u) << unit;
    std::string option = clock ? "--clock 10" : "--until 10";
    EXPECT_EQ(lines(r.err), std::vector<std::string>{"cthost: " + option + " " + unit +
                                                     ": remove the space between the number and its unit (write " +
                                                     option + unit + ")"})
        << unit;
  }
}

// Expectations as HDL users write them: the digits without the points, a
// whole interval, and times as they wrote them in the messages. A display
// compares the whole display, points included.
TEST(Cthost, ExpectationsOfDigitsAndIntervals) {
  Result r = cthost({"--mode", "frequency", "--clock", "1kHz", "--until", "3s", "-q", "--do",
                     "expect at 2s display 00001000", "--do", "expect at 2s digits 00001000", "--do",
                     "expect at 2s display 00001000.", "--do", "expect at 2500ms digits 00001000"});
  EXPECT_EQ(r.status, 1u) << r.err;
  EXPECT_EQ(lines(r.err), std::vector<std::string>{"--do 'expect at 2s display 00001000': at 2s: expected display "
                                                   "00001000, got 00001000."});
  EXPECT_NE(r.out.find("\nexpectations: 3 met, 1 failed\r\n"), std::string::npos) << r.out;

  // The reset at 0.45 s clears the count between two frames: only the check
  // after its pin event sees the 0.
  Result over = cthost({"--mode", "count", "--clock", "1kHz", "--until", "1s", "-q", "--do", "at 0.45s rst pulse",
                        "--do", "expect from 100ms to 0.4s reading 100..401", "--do",
                        "expect from 0.4s to 600ms reading 1..1000", "--do", "expect at 5ms reading 1", "--do",
                        "expect from 0.9s to 2s reading 0..1000"});
  EXPECT_EQ(over.status, 1u) << over.err;
  EXPECT_EQ(lines(over.err),
            (std::vector<std::string>{
                "--do 'expect at 5ms reading 1': at 5ms: expected reading 1, got 6",
                "--do 'expect from 0.4s to 600ms reading 1..1000': from 0.4s to 600ms: expected reading 1..1000, "
                "got 0 at 0.45s",
                "--do 'expect from 0.9s to 2s reading 0..1000': from 0.9s to 2s: expected reading 0..1000, never "
                "reached: the run ended at 1s"}));
  EXPECT_NE(over.out.find("\nexpectations: 1 met, 3 failed\r\n"), std::string::npos) << over.out;
  // A press between two frames is checked once its click has returned.
  Result pressed = cthost({"--mode", "count", "--until", "1s", "-q", "--do", "at 0.25s press mode", "--do",
                           "expect from 0.2s to 0.3s mode count"});
  EXPECT_EQ(pressed.status, 1u) << pressed.err;
  EXPECT_EQ(lines(pressed.err), std::vector<std::string>{"--do 'expect from 0.2s to 0.3s mode count': from 0.2s to "
                                                         "0.3s: expected mode 3 COUNT, got 0 TIME (secs) at 0.25s"});
}

// The JSON has the reference's figures and the warnings, numbers typed as
// numbers, and a command-line statement's source as its option with the
// statement beside it.
TEST(Cthost, JsonCarriesTheReferenceAndTheWarnings) {
  DeleteFileA("cthost-test.json");
  Result r = cthost({"--mode", "secs", "--do", "at 2400s ce low", "--until", "2401s", "--frame", "600s", "--do",
                     "expect at 2401s reading 5", "--json", "cthost-test.json", "-q"});
  EXPECT_EQ(r.status, 1u) << r.err;
  std::string out = readByPython("cthost-test.json",
                                 "c = data['expectations']['checks'][0]\n"
                                 "print(c['file'], c['line'], c['statement'], type(c['got']).__name__, c['got'])\n"
                                 "t = data['reference']['time']\n"
                                 "print(t['gatePeriods'], t['exactSeconds'], t['addedSeconds'], t['droppedSeconds'], "
                                 "t['openAtEndSeconds'])\n"
                                 "print(t['periods'])\n"
                                 "print(data['statistics']['time'])\n"
                                 "for w in data['warnings']: print(w['id'], w['firstSeconds'], w['count'], "
                                 "w['amountSeconds'])\n");
  EXPECT_EQ(out, "--do None expect at 2401s reading 5 int -1894967296\n"
                 "1 2400 2400 0 None\n"
                 "[{'closedSeconds': 2400, 'exactSeconds': 2400, 'addedSeconds': 2400, 'reading': -1894967296}]\n"
                 "{'gatePeriods': 1, 'totalSeconds': 2400}\n"
                 "reading-wrapped 2400 4 None\n"
                 "secs-display 600 6 None\n");
}
