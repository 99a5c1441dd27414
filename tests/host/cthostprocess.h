// cthost.exe run from a test as a user runs it: started with its arguments
// on the wide command line, its status and its output collected; and the
// files and the Unix shell that tests read and start around it.
#ifndef CTHOSTPROCESS_H
#define CTHOSTPROCESS_H

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct Result {
  DWORD status = 0xFFFFFFFF;
  std::string out, err;
};

inline std::string directoryOfTests() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string directory(path, length);
  return directory.substr(0, directory.find_last_of("\\/") + 1);
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline HANDLE inheritableFile(const char* path) {
  SECURITY_ATTRIBUTES security{sizeof security, nullptr, TRUE};
  return CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, &security, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The current directory with a '\\' at its end.
inline std::string currentDirectory() {
  char path[MAX_PATH];
  DWORD length = GetCurrentDirectoryA(MAX_PATH, path);
  std::string directory(path, length);
  return directory.back() == '\\' ? directory : directory + "\\";
}

// Text in UTF-8 as the wide calls take it.
inline std::wstring wide(const std::string& text) {
  std::wstring result(text.size() + 1, L'\0');
  int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.c_str(), -1, &result[0],
                                   static_cast<int>(result.size()));
  result.resize(length > 0 ? static_cast<std::size_t>(length - 1) : 0);
  return result;
}

// cthost.exe started with the arguments (UTF-8, each quoted, on the wide
// command line), its standard output and error going to LOGS.out and
// LOGS.err (cthost-test by default) in the current directory, or its
// standard output to the handle given; creation flags and a desktop
// ("STATION\\DESKTOP") for the process may be given.
class Started {
public:
  explicit Started(const std::vector<std::string>& arguments, DWORD flags = 0, const char* desktop = nullptr,
                   const std::string& logs = "cthost-test", HANDLE output = nullptr)
      : logs_(logs) {
    std::wstring command = L"\"" + wide(directoryOfTests()) + L"cthost.exe\"";
    for (const std::string& a : arguments) command += L" \"" + wide(a) + L"\"";
    out_ = inheritableFile((logs + ".out").c_str());
    err_ = inheritableFile((logs + ".err").c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output ? output : out_;
    startup.hStdError = err_;
    std::wstring desktopName = desktop ? wide(desktop) : L"";
    if (desktop) startup.lpDesktop = &desktopName[0];
    std::vector<wchar_t> line(command.begin(), command.end());
    line.push_back(L'\0');
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, flags, nullptr, nullptr, &startup,
                        &process_))
      process_ = PROCESS_INFORMATION{};
  }
  ~Started() { wait(); }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  DWORD id() const { return process_.dwProcessId; }
  // Lets a process started with CREATE_SUSPENDED run on every processor of
  // the machine (not only the one of the test's Wine lane, where its
  // threads could only take turns), and starts it. False when it cannot.
  bool onEveryProcessor() {
    DWORD_PTR process = 0, system = 0;
    return process_.hProcess && GetProcessAffinityMask(process_.hProcess, &process, &system) &&
           SetProcessAffinityMask(process_.hProcess, system) && ResumeThread(process_.hThread) != static_cast<DWORD>(-1);
  }
  // Whether it still runs after waiting ms milliseconds for it to end.
  bool runsAfter(DWORD ms) const {
    return process_.hProcess && WaitForSingleObject(process_.hProcess, ms) == WAIT_TIMEOUT;
  }
  // Waits for the end and collects the exit status and the output; one that
  // has not ended after the time given is stopped, with the status left
  // 0xFFFFFFFF.
  Result wait(DWORD milliseconds = 60000) {
    if (process_.hProcess) {
      if (WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process_.hProcess, &result_.status);
      } else {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, INFINITE);
      }
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
      process_ = PROCESS_INFORMATION{};
    }
    if (out_) {
      CloseHandle(out_);
      CloseHandle(err_);
      out_ = err_ = nullptr;
      result_.out = readFile(logs_ + ".out");
      result_.err = readFile(logs_ + ".err");
    }
    return result_;
  }

  // Ends it at once, as a kill does (TerminateProcess).
  void kill() {
    if (process_.hProcess) TerminateProcess(process_.hProcess, 9);
  }

private:
  std::string logs_;
  PROCESS_INFORMATION process_{};
  HANDLE out_ = nullptr, err_ = nullptr;
  Result result_;
};

// Runs cthost.exe with the arguments and collects its output (as wait).
inline Result cthost(const std::vector<std::string>& arguments, DWORD milliseconds = 60000) {
  return Started(arguments).wait(milliseconds);
}

inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    result.push_back(line);
  }
  return result;
}

inline bool contains(const std::vector<std::string>& rows, const std::string& row) {
  for (const std::string& r : rows)
    if (r == row) return true;
  return false;
}

inline bool exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// Whether done() came true, asked every 20 ms for up to ms milliseconds.
template <class Done>
inline bool waitUntil(Done done, DWORD ms) {
  DWORD start = GetTickCount();
  do {
    if (done()) return true;
    Sleep(20);
  } while (GetTickCount() - start < ms);
  return false;
}

// Whether the file holds the text, waited for up to ms milliseconds.
inline bool waitForText(const char* file, const std::string& text, DWORD ms) {
  return waitUntil([&] { return readFile(file).find(text) != std::string::npos; }, ms);
}

// Starts the Unix shell on script (no double quotes in it), in the current
// directory; false when it could not be started. Wine gives no exit status
// of a Unix process: the script says what it found in a file.
inline bool startUnixShell(const std::string& script) {
  std::string command = "Z:\\bin\\sh -c \"" + script + "\"";
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return true;
}

// What Python's json module reads in the file: the lines that script (run
// with the parsed file as data) prints, or "" when it did not run.
inline std::string readByPython(const std::string& file, const std::string& script) {
  writeFile("cthost-json.py", "import json\ndata = json.load(open('" + file + "', encoding='utf-8'))\n" + script);
  DeleteFileA("cthost-json.out");
  DeleteFileA("cthost-json.done");
  if (!startUnixShell("python3 cthost-json.py > cthost-json.out 2>&1; echo done > cthost-json.done")) return "";
  if (!waitForText("cthost-json.done", "done", 20000)) return "";
  std::string out = readFile("cthost-json.out");
  DeleteFileA("cthost-json.py");
  return out;
}

#endif
