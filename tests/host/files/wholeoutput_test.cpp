// Outputs written whole or not at all: the file gets the whole output only
// at the end, keeps what it had when the output is given up, fails or its
// writer is killed, and no temporary file is left; of several writers at
// once, one whole output stands.
#include "wholeoutput.h"

#include "fileidentity.h"
#include "filetestfixture.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// A folder of its own for a test, made afresh in the current folder.
std::wstring freshFolder(const std::wstring& name) {
  std::wstring folder = fullPathOf(L"wholeoutput " + name);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do DeleteFileW((folder + L"\\" + found.cFileName).c_str());
    while (FindNextFileW(search, &found));
    FindClose(search);
  }
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder + L"\\";
}

// The names in a folder, "." and ".." left out, in the system's order.
std::vector<std::string> namesIn(const std::wstring& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(narrowOf(name));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

bool write(WholeOutput& output, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), output.file()) == text.size();
}

TEST(WholeOutput, TheFileGetsTheOutputOnlyAtTheEnd) {
  std::wstring folder = freshFolder(L"commit");
  std::wstring target = folder + L"out \u00B5 \xD83D\xDE00.csv";
  ASSERT_TRUE(writeWhole(target, "before"));
  WholeOutput output;
  FileFault fault;
  ASSERT_TRUE(output.create(narrowOf(target), "CSV file", WholeOutput::TEXT, fault)) << fault.text();
  ASSERT_TRUE(write(output, "time_s,mode\n1,3\n"));
  std::fflush(output.file());
  EXPECT_EQ(readWhole(target), "before");   // a reader sees the old file until the end
  EXPECT_EQ(namesIn(folder).size(), 2u);    // and the temporary one beside it
  ASSERT_TRUE(output.commit(fault)) << fault.text();
  EXPECT_EQ(output.file(), nullptr);
  EXPECT_EQ(readWhole(target), "time_s,mode\r\n1,3\r\n");   // TEXT: CR LF
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{narrowOf(L"out \u00B5 \xD83D\xDE00.csv")});
}

TEST(WholeOutput, ANewFileIsMadeWithItsBytes) {
  std::wstring folder = freshFolder(L"new");
  WholeOutput output;
  FileFault fault;
  ASSERT_TRUE(output.create(narrowOf(folder) + "a\xEF\xBC\x8F" "b.json", "JSON file", WholeOutput::BYTES, fault));
  ASSERT_TRUE(write(output, "{\n}\n"));
  ASSERT_TRUE(output.commit(fault)) << fault.text();
  EXPECT_EQ(readWhole(folder + L"a\uFF0Fb.json"), "{\n}\n");
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"a\xEF\xBC\x8F" "b.json"});
}

TEST(WholeOutput, AnOutputGivenUpLeavesTheFileAsItWas) {
  std::wstring folder = freshFolder(L"abandon");
  ASSERT_TRUE(writeWhole(folder + L"kept.csv", "before"));
  {
    WholeOutput output;
    FileFault fault;
    ASSERT_TRUE(output.create(narrowOf(folder + L"kept.csv"), "CSV file", WholeOutput::TEXT, fault));
    write(output, "cut short");
    output.abandon();
    EXPECT_EQ(output.file(), nullptr);
    ASSERT_TRUE(output.create(narrowOf(folder + L"new.csv"), "CSV file", WholeOutput::TEXT, fault));
    write(output, "never ended");
  }   // the destructor gives it up
  EXPECT_EQ(readWhole(folder + L"kept.csv"), "before");
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"kept.csv"});
}

TEST(WholeOutput, LinksAreFollowedToTheirFileOrRefusedWhenDangling) {
  std::wstring links = linksFolder();
  FileFault fault;
  {
    WholeOutput output;
    ASSERT_TRUE(output.create(narrowOf(links + L"output link.csv"), "CSV file", WholeOutput::BYTES, fault));
    write(output, "through the link");
    ASSERT_TRUE(output.commit(fault)) << fault.text();
  }
  EXPECT_EQ(readWhole(links + L"output target.csv"), "through the link");
  {
    // Where the link leads cannot be known: neither the link nor a file it
    // might point to is written.
    WholeOutput output;
    std::string name = narrowOf(links + L"dangling output.csv");
    EXPECT_FALSE(output.create(name, "plot", WholeOutput::BYTES, fault));
    EXPECT_EQ(fault.text(), name + ": cannot create the plot: " + DANGLING_LINK_REASON);
    EXPECT_EQ(output.file(), nullptr);
  }
  EXPECT_EQ(readWhole(links + L"dangling output.csv"), "(no file)");
  EXPECT_EQ(GetFileAttributesW((links + L"no output yet.csv").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(WholeOutput, WhatCannotBeCreatedIsSaid) {
  std::wstring folder = freshFolder(L"create");
  CreateDirectoryW((folder + L"a folder").c_str(), nullptr);
  struct Case {
    std::string name, text;
  };
  std::string at = narrowOf(folder);
  const Case cases[] = {
      {"no-such-directory\\x.csv", "no-such-directory\\x.csv: cannot create the CSV file: no such folder: no-such-directory"},
      {at + "a folder", at + "a folder: cannot create the CSV file: is a folder"},
      {"com1.csv", "com1.csv: cannot create the CSV file: is a device, not a file"},
      {"x\xFF.csv", "x\xFF.csv: cannot create the CSV file: not UTF-8: byte 2 is 0xFF"},
  };
  for (const Case& c : cases) {
    WholeOutput output;
    FileFault fault;
    EXPECT_FALSE(output.create(c.name, "CSV file", WholeOutput::TEXT, fault)) << c.name;
    EXPECT_EQ(fault.text(), c.text);
    EXPECT_EQ(output.file(), nullptr);
  }
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"a folder"});
}

// A file that another holds open cannot be replaced while it is held: held
// to the end, the output fails, names the file and leaves it as it was; held
// for a moment, the move is tried again and the output stands once the file
// is let go. Either way no temporary file is left.
TEST(WholeOutput, AHeldFileIsReplacedOnlyOnceLetGo) {
  struct Case {
    const wchar_t* folder;
    bool letGo;   // after a moment, while the output is committed
  };
  for (Case c : {Case{L"held", false}, Case{L"held a moment", true}}) {
    std::wstring folder = freshFolder(c.folder);
    std::wstring target = folder + L"held.json";
    ASSERT_TRUE(writeWhole(target, "before"));
    HANDLE held = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    WholeOutput output;
    FileFault fault;
    ASSERT_TRUE(output.create(narrowOf(target), "JSON file", WholeOutput::BYTES, fault));
    write(output, "after");
    std::thread holder;
    if (c.letGo)
      holder = std::thread([held] {
        Sleep(150);
        CloseHandle(held);
      });
    bool committed = output.commit(fault);
    if (c.letGo)
      holder.join();
    else
      CloseHandle(held);
    EXPECT_EQ(committed, c.letGo) << fault.text();
    if (!c.letGo) {
      EXPECT_EQ(fault.file, narrowOf(target));
      EXPECT_EQ(fault.message.find("the JSON file could not be written: "), 0u) << fault.message;
    }
    EXPECT_EQ(readWhole(target), c.letGo ? "after" : "before");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"held.json"});
  }
}

// Several writers at once, each with a big output of its own letter: the
// file is one writer's whole output, and no temporary file is left.
void expectOneWholeOutput(const std::wstring& folder, const std::wstring& target, std::size_t size,
                          const std::vector<bool>& stood, const std::string& letters) {
  std::string text = readWhole(target);
  ASSERT_EQ(text.size(), size);
  std::size_t writer = letters.find(text[0]);
  ASSERT_NE(writer, std::string::npos);
  EXPECT_TRUE(stood[writer]) << "the file is the output of a writer that failed";
  EXPECT_EQ(text.find_first_not_of(text[0]), std::string::npos) << "the file mixes outputs";
  EXPECT_EQ(namesIn(folder).size(), 1u);
}

// Threads that wait for one another: each arrives, and goes on when all
// have arrived, as many times as they like.
class Turns {
public:
  explicit Turns(std::size_t count) : count_(count) {}
  void arrive() {
    std::unique_lock<std::mutex> lock(mutex_);
    std::size_t round = round_;
    if (++arrived_ == count_) {
      arrived_ = 0;
      ++round_;
      changed_.notify_all();
    } else {
      changed_.wait(lock, [&] { return round_ != round; });
    }
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t count_, arrived_ = 0, round_ = 0;
};

// The writers go in step, piece by piece, so that their writes are in the
// file system at the same time; then they commit at once.
TEST(WholeOutput, OfThreadsWritingOneFileOneWholeOutputStands) {
  std::wstring folder = freshFolder(L"threads");
  std::wstring target = folder + L"one.vcd";
  const std::string letters = "abcdefgh";
  const std::size_t PIECE = 4096, PIECES = 256;
  for (int round = 0; round < 3; ++round) {
    std::vector<bool> stood(letters.size());
    std::vector<std::string> faults(letters.size());
    std::vector<std::thread> writers;
    Turns turns(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i)
      writers.emplace_back([&, i] {
        WholeOutput output;
        FileFault fault;
        bool created = output.create(narrowOf(target), "VCD file", WholeOutput::BYTES, fault);
        std::string piece(PIECE, letters[i]);
        for (std::size_t k = 0; k < PIECES; ++k) {
          turns.arrive();
          if (!created) continue;
          write(output, piece);
          std::fflush(output.file());
        }
        turns.arrive();
        stood[i] = created && output.commit(fault);
        if (!stood[i]) faults[i] = fault.text();
      });
    for (std::thread& writer : writers) writer.join();
    for (const std::string& fault : faults)
      EXPECT_TRUE(fault.empty() || fault.find(narrowOf(target) + ": the VCD file could not be written: ") == 0) << fault;
    expectOneWholeOutput(folder, target, PIECE * PIECES, stood, letters);
  }
}

std::wstring testProgram(const wchar_t* name) {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring directory(path, length);
  return directory.substr(0, directory.find_last_of(L"\\/") + 1) + name;
}

// outputwriter.exe started with the arguments, its standard output to a
// pipe when one is asked for, else to NUL.
class Writer {
public:
  Writer(const std::wstring& arguments, HANDLE* output = nullptr) {
    std::wstring line = L"\"" + testProgram(L"outputwriter.exe") + L"\" " + arguments;
    std::vector<wchar_t> buffer(line.begin(), line.end());
    buffer.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    SECURITY_ATTRIBUTES security{sizeof security, nullptr, TRUE};
    HANDLE writeEnd = nullptr;
    if (output) {
      CreatePipe(output, &writeEnd, &security, 0);
      SetHandleInformation(*output, HANDLE_FLAG_INHERIT, 0);
    } else {
      writeEnd = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &security, OPEN_EXISTING, 0,
                             nullptr);
    }
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process_))
      process_ = PROCESS_INFORMATION{};
    CloseHandle(writeEnd);
  }
  ~Writer() {
    if (!process_.hProcess) return;
    TerminateProcess(process_.hProcess, 3);
    WaitForSingleObject(process_.hProcess, INFINITE);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  bool started() const { return process_.hProcess != nullptr; }
  // Its exit status once it ends (within a minute); 0xFFFFFFFF when it does not.
  DWORD status() {
    DWORD code = 0xFFFFFFFF;
    if (process_.hProcess && WaitForSingleObject(process_.hProcess, 60000) == WAIT_OBJECT_0)
      GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }
  void kill() {
    TerminateProcess(process_.hProcess, 3);
    WaitForSingleObject(process_.hProcess, INFINITE);
  }

private:
  PROCESS_INFORMATION process_{};
};

// The writers make their outputs, then all start writing when the test
// says so, through an event of their own.
TEST(WholeOutput, OfProcessesWritingOneFileOneWholeOutputStands) {
  std::wstring folder = freshFolder(L"processes");
  std::wstring target = folder + L"one.json";
  const std::string letters = "pqrstu";
  const std::size_t SIZE = 4 << 20;
  std::wstring event = L"outputwriter-start-" + std::to_wstring(GetCurrentProcessId());
  HANDLE start = CreateEventW(nullptr, TRUE, FALSE, event.c_str());
  ASSERT_NE(start, nullptr);
  std::vector<std::unique_ptr<Writer>> writers;
  for (char letter : letters)
    writers.emplace_back(
        new Writer(L"\"" + target + L"\" " + std::to_wstring(SIZE) + L" " + wchar_t(letter) + L" after " + event));
  Sleep(200);   // most of them wait by then
  SetEvent(start);
  std::vector<bool> stood;
  for (auto& writer : writers) {
    ASSERT_TRUE(writer->started());
    DWORD status = writer->status();
    EXPECT_TRUE(status == 0 || status == 1) << status;
    stood.push_back(status == 0);
  }
  CloseHandle(start);
  expectOneWholeOutput(folder, target, SIZE, stood, letters);
}

// A writer killed before its output ends leaves the file as it was, and its
// temporary file goes with it.
TEST(WholeOutput, AKilledWriterLeavesTheFileAndNoTemporary) {
  std::wstring folder = freshFolder(L"killed");
  std::wstring target = folder + L"kept.svg";
  ASSERT_TRUE(writeWhole(target, "before"));
  HANDLE said = nullptr;
  Writer writer(L"\"" + target + L"\" 100000 k hold", &said);
  ASSERT_TRUE(writer.started());
  char text[16] = {};
  DWORD got = 0;
  ASSERT_TRUE(ReadFile(said, text, 8, &got, nullptr));
  CloseHandle(said);
  EXPECT_EQ(std::string(text, got).substr(0, 7), "written");
  EXPECT_EQ(namesIn(folder).size(), 2u);   // the temporary file beside it
  writer.kill();
  EXPECT_EQ(readWhole(target), "before");
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"kept.svg"});
}

}  // namespace
