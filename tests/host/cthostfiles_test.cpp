// cthost never loses or misplaces a file, end to end: the inputs and the
// model are exactly the files named, whatever characters the names hold; no
// output goes over an input or through a link of unknown end, nor to a
// device; an output is written whole at the end of a run or not at all, so
// that bad input, a kill, a failed write or a closed standard output leaves
// every file as it was.
#include "cthostprocess.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The files that a test's runs write over, each first holding "before".
struct Precious {
  std::vector<std::string> names;

  explicit Precious(const std::vector<std::string>& files) : names(files) {
    for (const std::string& name : names) writeFile(name, "before");
  }
  ~Precious() {
    for (const std::string& name : names) DeleteFileA(name.c_str());
  }
  Precious(const Precious&) = delete;
  Precious& operator=(const Precious&) = delete;

  // Those that no longer hold "before", one a line; empty when none.
  std::string changed() const {
    std::string list;
    for (const std::string& name : names)
      if (readFile(name) != "before") list += name + " (" + std::to_string(readFile(name).size()) + " bytes)\n";
    return list;
  }
};

// The names in the current folder that match pattern (FindFirstFileW), in
// UTF-8; "." and ".." left out.
std::vector<std::string> namesLike(const std::string& pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(wide(pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    char name[4 * MAX_PATH];
    int length = WideCharToMultiByte(CP_UTF8, 0, found.cFileName, -1, name, sizeof name, nullptr, nullptr);
    std::string text(name, length > 0 ? static_cast<std::size_t>(length - 1) : 0);
    if (text != "." && text != "..") names.push_back(text);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// The temporary files of outputs not put in place, left in the current
// folder (wholeoutput.h names them).
std::vector<std::string> temporariesLeft() { return namesLike(".cthost-*"); }

// Whether the file of a UTF-8 name exists.
bool existsNamed(const std::string& name) {
  return GetFileAttributesW(wide(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Writes a file of a UTF-8 name; false when it cannot.
bool writeNamed(const std::string& name, const std::string& text) {
  HANDLE file = CreateFileW(wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool whole = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
               written == text.size();
  return CloseHandle(file) && whole;
}

// Runs script in the Unix shell in the current folder and waits up to ms
// milliseconds for it to end; true when it did.
bool runUnixShell(const std::string& script, DWORD ms = 30000) {
  DeleteFileA("cthost-shell.done");
  bool ended = startUnixShell(script + "; echo done > cthost-shell.done") && waitForText("cthost-shell.done", "done", ms);
  DeleteFileA("cthost-shell.done");
  return ended;
}

// The Unix path of a full Windows path on Z:, Wine's Unix root.
std::string unixPathOf(const std::string& windows) {
  std::string path = windows.substr(2);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// The Unix path of the current folder, without a '/' at its end.
std::string unixCurrentDirectory() {
  std::string here = unixPathOf(currentDirectory());
  return here.substr(0, here.size() - 1);
}

}  // namespace

// A name that leads to an input through a link is the input, however long
// its path; a dangling link cannot be told from any file, and is refused
// rather than written through or replaced.
TEST(CthostFiles, LinksAreFollowedAtAnyLengthAndDanglingOnesRefused) {
  writeFile("cthost-linked.txt", "clock 1kHz\n");
  // A folder about 600 characters deep, and in it a link to the scenario;
  // a link to a CSV that does not exist yet.
  std::string deep = "cthost-deep";
  for (char c = 'a'; c < 'a' + 12; ++c) deep += "/" + std::string(48, c);
  DeleteFileA("cthost-to-be.csv");
  ASSERT_TRUE(runUnixShell("rm -rf cthost-deep cthost-dangling.json; mkdir -p " + deep + " && ln -s " +
                           unixCurrentDirectory() + "/cthost-linked.txt " + deep +
                           "/scenario.txt && ln -s cthost-to-be.csv cthost-dangling.json"));
  std::string link = currentDirectory() + deep + "/scenario.txt";
  for (char& c : link)
    if (c == '/') c = '\\';
  ASSERT_GT(link.size(), 600u);
  ASSERT_TRUE(existsNamed(link));

  Result through = cthost({"cthost-linked.txt", "--csv", link});
  EXPECT_EQ(through.status, 2u) << through.err;
  EXPECT_EQ(lines(through.err), std::vector<std::string>{"cthost: --csv " + link +
                                                         ": would overwrite the scenario file, cthost-linked.txt; "
                                                         "write it to another file"});
  EXPECT_EQ(readFile("cthost-linked.txt"), "clock 1kHz\n");

  Result dangling = cthost({"--csv", "cthost-to-be.csv", "--json", "cthost-dangling.json"});
  EXPECT_EQ(dangling.status, 2u) << dangling.err;
  EXPECT_EQ(dangling.out, "");
  EXPECT_EQ(lines(dangling.err),
            std::vector<std::string>{"cthost: cthost-dangling.json: is a link to no file: where it leads cannot be "
                                     "known, so it cannot be told from the run's other files; remove the link or "
                                     "give another name"});
  EXPECT_FALSE(exists("cthost-to-be.csv"));
  EXPECT_FALSE(exists("cthost-dangling.json"));   // still a link to nothing, not a file
  EXPECT_TRUE(temporariesLeft().empty());
  runUnixShell("rm -rf cthost-deep cthost-dangling.json");
  DeleteFileA("cthost-linked.txt");
}

// --dll loads exactly the file named, from the current folder when its name
// has none, never another of the same name (the one beside cthost.exe); one
// that cannot be loaded is bad input. The summary and --version name the
// file by its full path.
TEST(CthostFiles, TheModelIsTheFileNamed) {
  const std::string tests = currentDirectory();
  CreateDirectoryA("cthost-model", nullptr);
  CreateDirectoryA("cthost-nomodel", nullptr);
  ASSERT_TRUE(CopyFileA("nullmodel.dll", "cthost-model\\ctimer.dll", FALSE));
  ASSERT_TRUE(CopyFileA((directoryOfTests() + "ctimer.dll").c_str(), "cthost-model\\real.dll", FALSE));
  writeFile("cthost-model\\text.dll", "no DLL\n");
  DeleteFileA("cthost-nomodel\\ctimer.dll");
  const std::string model = tests + "cthost-model\\ctimer.dll";

  ASSERT_TRUE(SetCurrentDirectoryA("cthost-model"));
  for (const char* name : {"ctimer.dll", ".\\ctimer.dll", "./ctimer.dll"}) {
    // The null model makes no panel: a press says which model ran.
    Result r = cthost({"--dll", name, "--do", "at 0.5s press mode", "-q"});
    EXPECT_EQ(r.status, 1u) << name << "\n" << r.err;
    EXPECT_NE(r.err.find("cannot press mode: the model made no panel"), std::string::npos) << name << "\n" << r.err;
    EXPECT_NE(r.out.find(", model " + model + "\r\n"), std::string::npos) << name << "\n" << r.out;
  }
  // The null model has no version resource; the real one beside cthost.exe
  // has, and so has its copy here, named by its full path.
  Result version = cthost({"--dll", "ctimer.dll", "--version"});
  EXPECT_EQ(version.status, 1u) << version.out;
  EXPECT_EQ(version.err.find("cthost: cannot read the version of the model ctimer.dll: "), 0u) << version.err;
  Result real = cthost({"--dll", "real.dll", "--version"});
  EXPECT_EQ(real.status, 0u) << real.err;
  ASSERT_EQ(lines(real.out).size(), 2u) << real.out;
  EXPECT_EQ(lines(real.out)[1].find("real.dll "), 0u) << real.out;
  EXPECT_EQ(lines(real.out)[1].substr(lines(real.out)[1].find(" (")), " (" + tests + "cthost-model\\real.dll)");
  Result text = cthost({"--dll", "text.dll"});
  EXPECT_EQ(text.status, 2u) << text.err;
  EXPECT_EQ(text.out, "");
  EXPECT_EQ(text.err.find("cthost: cannot load the model text.dll: "), 0u) << text.err;
  ASSERT_TRUE(SetCurrentDirectoryA("..\\cthost-nomodel"));
  Result none = cthost({"--dll", "ctimer.dll"});
  EXPECT_EQ(none.status, 2u) << none.err;
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(lines(none.err), std::vector<std::string>{"cthost: cannot load the model ctimer.dll: no such file"});
  ASSERT_TRUE(SetCurrentDirectoryA(tests.c_str()));
  for (const char* name : {"cthost-model\\ctimer.dll", "cthost-model\\real.dll", "cthost-model\\text.dll"})
    DeleteFileA(name);
  RemoveDirectoryA("cthost-model");
  RemoveDirectoryA("cthost-nomodel");
}

// Writes that fail (the file size limit of the process, as a full disk
// refuses them) are noticed at the end: each output that failed is named,
// the status is 1, and every file keeps what it had.
TEST(CthostFiles, FailedWritesAreSaidAndLeaveTheFiles) {
  Precious files({"cthost-full.csv", "cthost-full.json", "cthost-full.svg", "cthost-full.vcd", "cthost-full.png"});
  // Each output above the limit of 2 blocks of 512 bytes: the CSV's 100
  // rows, the JSON's 25 expectations, the plot, the VCD and the picture.
  std::string scenario = "mode count\nclock 1kHz\nuntil 1s\nframe 10ms\n";
  for (int i = 1; i <= 25; ++i) scenario += "expect at " + std::to_string(i * 40) + "ms reading 0..100000\n";
  writeFile("cthost-full.txt", scenario);
  DeleteFileA("cthost-full.status");
  // A second Windows program of this Wine session, started from the Unix
  // shell with the limit (writes past it fail, SIGXFSZ ignored); the Wine
  // server, which keeps the prefix, is this session's and has none.
  ASSERT_TRUE(runUnixShell("(trap '' XFSZ; ulimit -f 2; wine " + unixPathOf(directoryOfTests()) +
                           "cthost.exe cthost-full.txt --csv cthost-full.csv "
                           "--json cthost-full.json --plot cthost-full.svg --vcd-out cthost-full.vcd --panel "
                           "cthost-full.png -q > cthost-full.out 2> cthost-full.err; echo $? > cthost-full.status)",
                           60000));
  EXPECT_EQ(readFile("cthost-full.status"), "1\n") << readFile("cthost-full.err");
  std::vector<std::string> said = lines(readFile("cthost-full.err"));
  const char* const expected[] = {"cthost: cthost-full.csv: the CSV file could not be written: ",
                                  "cthost: cthost-full.svg: the plot could not be written: ",
                                  "cthost: cthost-full.vcd: the VCD file could not be written: ",
                                  "cthost: --panel: cannot write the panel picture cthost-full.png: ",
                                  "cthost: cthost-full.json: the JSON file could not be written: "};
  ASSERT_EQ(said.size(), 5u) << readFile("cthost-full.err");
  for (std::size_t i = 0; i < said.size(); ++i) EXPECT_EQ(said[i].find(expected[i]), 0u) << said[i];
  EXPECT_EQ(files.changed(), "");
  EXPECT_TRUE(temporariesLeft().empty());
  for (const char* name : {"cthost-full.txt", "cthost-full.out", "cthost-full.err", "cthost-full.status"})
    DeleteFileA(name);
}

// Bad input found after the outputs are started - a missing folder of a
// later output, a VCD that changes while it is played - leaves every file
// as it was.
TEST(CthostFiles, BadInputLeavesEveryFileAsItWas) {
  Precious files({"cthost-ok.csv", "cthost-ok.json", "cthost-ok.vcd"});
  Result folder = cthost({"--mode", "count", "--clock", "1kHz", "--csv", "cthost-ok.csv", "--json", "cthost-ok.json",
                          "--vcd-out", "cthost-ok.vcd", "--plot", "no-such-folder\\x.svg"});
  EXPECT_EQ(folder.status, 2u) << folder.err;
  EXPECT_EQ(lines(folder.err), std::vector<std::string>{"cthost: no-such-folder\\x.svg: cannot create the plot: no "
                                                        "such folder: no-such-folder"});
  EXPECT_EQ(files.changed(), "");

  // A VCD of 4 s in blocks of 1 MB, played live: the run reads its second
  // block at about 1.3 s, after the file has been cut short.
  std::string vcd = "$timescale 1us $end $var wire 1 ! clk $end $enddefinitions $end\n#0\n0!\n";
  for (int t = 5; t <= 4000000; t += 5) vcd += "#" + std::to_string(t) + (t / 5 % 2 ? "\n1!\n" : "\n0!\n");
  ASSERT_GT(vcd.size(), 3u << 20);
  writeFile("cthost-changing.vcd", vcd);
  SetEnvironmentVariableA("CTHOST_UNSEEN_DISPLAY", "1");   // the panel stays hidden; the run ends at its end
  Started run({"--vcd", "cthost-changing.vcd", "--clk", "clk", "--mode", "count", "--live", "--until", "4s", "--csv",
               "cthost-ok.csv", "--json", "cthost-ok.json", "--vcd-out", "cthost-ok.vcd"});
  SetEnvironmentVariableA("CTHOST_UNSEEN_DISPLAY", nullptr);
  EXPECT_TRUE(waitUntil([] { return lines(readFile("cthost-test.out")).size() > 3; }, 20000));
  writeFile("cthost-changing.vcd", vcd.substr(0, 2u << 20));
  Result changed = run.wait();
  EXPECT_EQ(changed.status, 2u) << changed.err;
  EXPECT_NE(changed.err.find("\ncthost: cthost-changing.vcd:"), std::string::npos) << changed.err;
  EXPECT_EQ(files.changed(), "");
  EXPECT_TRUE(temporariesLeft().empty());
  DeleteFileA("cthost-changing.vcd");
}

// A run killed on its way leaves every file as it was, and no temporary
// file.
TEST(CthostFiles, AKilledRunLeavesEveryFileAsItWas) {
  Precious files({"cthost-kill.csv", "cthost-kill.json", "cthost-kill.svg", "cthost-kill.vcd"});
  Started run({"--mode", "count", "--clock", "10MHz", "--until", "1000s", "--frame", "10ms", "--csv",
               "cthost-kill.csv", "--json", "cthost-kill.json", "--plot", "cthost-kill.svg", "--vcd-out",
               "cthost-kill.vcd"});
  EXPECT_TRUE(waitUntil([] { return lines(readFile("cthost-test.out")).size() > 10; }, 20000));
  EXPECT_TRUE(run.runsAfter(0));
  run.kill();
  run.wait();
  EXPECT_EQ(files.changed(), "");
  EXPECT_TRUE(waitUntil([] { return temporariesLeft().empty(); }, 5000));
}

// Of several runs writing one name at once, one run's whole file stands.
// The runs overlap (each takes a second or more) and end one after another,
// each with a summary shorter than the one before: a run that wrote in place
// over a longer one would leave that one's tail after its own text.
TEST(CthostFiles, OfRunsWritingOneNameOneWholeFileStands) {
  DeleteFileA("cthost-shared.json");
  const int RUNS = 8;
  std::vector<std::unique_ptr<Started>> runs;
  for (int i = 0; i < RUNS; ++i) {
    std::vector<std::string> arguments = {"--mode", "count", "--clock", "10MHz", "--until",
                                          std::to_string(2 + i) + "s", "--frame", "1s", "--json",
                                          "cthost-shared.json", "-q"};
    for (int e = i; e < RUNS; ++e) arguments.insert(arguments.end(), {"--do", "expect at 0.5s reading 0..99999999"});
    runs.emplace_back(new Started(arguments, 0, nullptr, "cthost-shared-" + std::to_string(i)));
  }
  for (int i = 0; i < RUNS; ++i) {
    Result r = runs[static_cast<std::size_t>(i)]->wait(120000);
    EXPECT_EQ(r.status, 0u) << i << ": " << r.err;
    DeleteFileA(("cthost-shared-" + std::to_string(i) + ".out").c_str());
    DeleteFileA(("cthost-shared-" + std::to_string(i) + ".err").c_str());
  }
  std::string out = readByPython("cthost-shared.json", "print(data['exitStatus'], data['figures']['simulatedSeconds'], "
                                                       "len(data['expectations']['checks']))");
  bool oneRun = false;
  for (int i = 0; i < RUNS; ++i)
    oneRun = oneRun || out == "0 " + std::to_string(2 + i) + " " + std::to_string(RUNS - i) + "\n";
  EXPECT_TRUE(oneRun) << out << readFile("cthost-shared.json");
  EXPECT_TRUE(temporariesLeft().empty());
  DeleteFileA("cthost-shared.json");
}

// Names that Windows takes for a device are no files: refused as the
// scenario, the VCD, the model and every output, by option or by statement,
// in any case, with any extension, trailing dots or spaces.
TEST(CthostFiles, DeviceNamesAreRefused) {
  writeFile("cthost-devvcd.txt", "clock 1kHz\nvcd sub\\Nul.vcd ce en\n");
  writeFile("cthost-devpic.txt", "clock 1kHz\nat 0.5s picture aux.png\n");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::string why = ", not a file: Windows reads and writes the device whatever the folder or extension; give "
                          "the file another name";
  const Case cases[] = {
      {{"nul.txt"}, "cthost: nul.txt: names the device NUL" + why},
      {{"aux.txt"}, "cthost: aux.txt: names the device AUX" + why},   // would wait on a serial port
      {{"sub\\CON"}, "cthost: sub\\CON: names the device CON" + why},
      {{"--vcd", "prn.tar.gz", "--clk", "clk"}, "cthost: --vcd prn.tar.gz: names the device PRN" + why},
      {{"--dll", "lpt1.dll"}, "cthost: --dll lpt1.dll: names the device LPT1" + why},
      {{"--csv", "com1.csv"}, "cthost: --csv com1.csv: names the device COM1" + why},
      {{"--csv", "aux.csv"}, "cthost: --csv aux.csv: names the device AUX" + why},
      {{"--json", "Com9 .json"}, "cthost: --json Com9 .json: names the device COM9" + why},
      {{"--plot", "nul..svg"}, "cthost: --plot nul..svg: names the device NUL" + why},
      {{"--vcd-out", "lpt9.vcd"}, "cthost: --vcd-out lpt9.vcd: names the device LPT9" + why},
      {{"--panel", "CON.png"}, "cthost: --panel CON.png: names the device CON" + why},
      {{"--do", "at 0.5s picture PRN.png"}, "cthost: --do 'at 0.5s picture PRN.png': names the device PRN" + why},
      {{"cthost-devvcd.txt"}, "cthost: cthost-devvcd.txt:2: names the device NUL" + why},
      {{"cthost-devpic.txt"}, "cthost: cthost-devpic.txt:2: names the device AUX" + why},
  };
  for (const Case& c : cases) {
    Result r = cthost(c.arguments, 15000);
    EXPECT_EQ(r.status, 2u) << c.message << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.message;
    EXPECT_EQ(lines(r.err), std::vector<std::string>{c.message}) << r.err;
  }
  DeleteFileA("cthost-devvcd.txt");
  DeleteFileA("cthost-devpic.txt");
}

// Names beyond ASCII arrive as written and go out in UTF-8: a scenario in a
// folder of accented letters, outputs of CJK and emoji names, a fullwidth
// slash as a character of a name; the plot's title is well-formed XML.
TEST(CthostFiles, NamesBeyondAscii) {
  const std::string folder = "caf\xC3\xA9 \xC2\xB5";                  // café µ
  const std::string scenario = folder + "/d\xC3\xAFv.txt";           // café µ/dïv.txt
  const std::string cjk = "\xE8\xA1\xA8\xE6\xA0\xBC.csv";            // 表格.csv
  const std::string emoji = "\xF0\x9F\x99\x82.json";                 // 🙂.json
  const std::string fullwidth = "a\xEF\xBC\x8F" "b.csv";             // a／b.csv
  CreateDirectoryW(wide(folder).c_str(), nullptr);
  ASSERT_TRUE(writeNamed(scenario, "mode count\nclock 1kHz\nexpect at 1s reading 1001\n"));
  for (const std::string& name : {cjk, emoji, fullwidth}) DeleteFileW(wide(name).c_str());
  DeleteFileA("cthost-utf8.svg");
  RemoveDirectoryA("a");

  Result r = cthost({scenario, "--plot", "cthost-utf8.svg", "--csv", cjk, "--json", emoji, "--vcd-out",
                     "cthost-utf8.vcd"});
  EXPECT_EQ(r.status, 0u) << r.err;
  EXPECT_EQ(r.out.find("# scenario " + scenario + "; CLK <- clock 1kHz, CE <- high, RST <- low; 1s in frames of 0.1s\r\n"), 0u)
      << r.out;
  EXPECT_TRUE(existsNamed(cjk));
  EXPECT_EQ(readByPython(emoji, "print(data['source'] == 'scenario caf\\u00e9 \\u00b5/d\\u00efv.txt')"), "True\n");
  std::string xml = "import xml.dom.minidom\n"
                    "title = xml.dom.minidom.parse('cthost-utf8.svg').getElementsByTagName('text')[0]\n"
                    "print(title.firstChild.data == 'scenario caf\\u00e9 \\u00b5/d\\u00efv.txt')\n";
  writeFile("cthost-xml.py", xml);
  ASSERT_TRUE(runUnixShell("python3 cthost-xml.py > cthost-xml.out 2>&1"));
  EXPECT_EQ(readFile("cthost-xml.out"), "True\n");

  Result slash = cthost({"--until", "0.1s", "--csv", fullwidth, "-q"});
  EXPECT_EQ(slash.status, 0u) << slash.err;
  EXPECT_TRUE(existsNamed(fullwidth));
  EXPECT_FALSE(exists("a"));

  for (const std::string& name : {scenario, cjk, emoji, fullwidth}) DeleteFileW(wide(name).c_str());
  RemoveDirectoryW(wide(folder).c_str());
  for (const char* name : {"cthost-utf8.svg", "cthost-utf8.vcd", "cthost-xml.py", "cthost-xml.out"}) DeleteFileA(name);
}

// A scenario file too big to be one is bad input, named with its size, and
// never read into memory.
TEST(CthostFiles, AScenarioTooBigIsBadInput) {
  HANDLE file = CreateFileA("cthost-big.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  LARGE_INTEGER size;
  size.QuadPart = 2147483648LL;   // 2 GB, sparse
  EXPECT_TRUE(SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file));
  CloseHandle(file);
  Result r = cthost({"cthost-big.txt"});
  EXPECT_EQ(r.status, 2u) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(lines(r.err), std::vector<std::string>{"cthost: cthost-big.txt: too big for a scenario file: 2147483648 "
                                                   "bytes, at most 67108864 (64 MiB)"});
  DeleteFileA("cthost-big.txt");
}

// A closed standard output (a reader that has gone, as head's) stops a run
// at once, with status 1 and no output written.
TEST(CthostFiles, AClosedStandardOutputStopsTheRun) {
  Precious files({"cthost-pipe.csv"});
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE reader = nullptr, writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer, &inherit, 0));
  CloseHandle(reader);
  DWORD start = GetTickCount();
  // A run of minutes at full speed.
  Started run({"--mode", "count", "--clock", "10MHz", "--until", "1000s", "--csv", "cthost-pipe.csv"}, 0, nullptr,
              "cthost-test", writer);
  CloseHandle(writer);
  Result r = run.wait(30000);
  EXPECT_EQ(r.status, 1u) << r.err;
  EXPECT_LT(GetTickCount() - start, 30000u);
  EXPECT_EQ(r.err.find("cthost: stopped at "), 0u) << r.err;
  EXPECT_NE(r.err.find("s of simulated time: the standard output is closed (no output is written)\r\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(files.changed(), "");
  EXPECT_TRUE(temporariesLeft().empty());
}
