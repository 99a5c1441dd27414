// The arguments read from the wide command line: split by the system's rules
// for quotes and backslashes, and every character there exactly, as cthost
// needs its file names.
#include "commandline.h"

#include "widetext.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase {
  const wchar_t* line;
  std::vector<std::string> arguments;
};

const SplitCase splitCases[] = {
    {L"cthost.exe a.txt --csv out.csv", {"cthost.exe", "a.txt", "--csv", "out.csv"}},
    {L"cthost.exe   a\t b ", {"cthost.exe", "a", "b"}},
    {L"\"C:\\Program Files\\cthost.exe\" x", {"C:\\Program Files\\cthost.exe", "x"}},
    {L"p \"a b\" c\" \"d", {"p", "a b", "c d"}},
    {L"p a\\\\b a\\b\\", {"p", "a\\\\b", "a\\b\\"}},          // backslashes not before a quote stay
    {L"p \"a\\\\\" b", {"p", "a\\", "b"}},                     // 2N before a quote: N, and the quote closes
    {L"p a\\\"b \"c\\\"d\"", {"p", "a\"b", "c\"d"}},           // 2N+1: N and a quote
    {L"p \"\" x", {"p", "", "x"}},                             // an empty argument
    {L"p \"caf\u00E9 \u00B5/d\u00EFv.txt\"", {"p", "caf\xC3\xA9 \xC2\xB5/d\xC3\xAFv.txt"}},
    {L"p \u65E5\u672C\u8A9E.csv \xD83D\xDE00.svg", {"p", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.csv", "\xF0\x9F\x98\x80.svg"}},
    {L"p a\uFF0Fb.csv", {"p", "a\xEF\xBC\x8F" "b.csv"}},
};

TEST(CommandLine, SplitsByTheSystemsRules) {
  for (const SplitCase& c : splitCases) {
    std::vector<std::string> arguments{"left"};
    std::string why;
    EXPECT_TRUE(splitCommandLine(c.line, arguments, why)) << why;
    EXPECT_EQ(arguments, c.arguments);
  }
}

TEST(CommandLine, RefusesAnArgumentWithNoUtf8Form) {
  std::vector<std::string> arguments{"left"};
  std::string why;
  EXPECT_FALSE(splitCommandLine(L"p ok bad\xD800.csv", arguments, why));
  EXPECT_EQ(why, "argument 2 has no UTF-8 form: an unpaired UTF-16 surrogate: unit 4 is 0xD800");
  EXPECT_EQ(arguments, std::vector<std::string>{"left"});
}

std::string directoryOfTests() {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring directory(path, length);
  std::string narrow, why;
  utf16ToUtf8(directory.data(), directory.find_last_of(L"\\/") + 1, narrow, why);
  return narrow;
}

// Runs showarguments.exe with a wide command line and gives its standard
// output; status its exit status.
std::string showArguments(const std::wstring& arguments, DWORD& status) {
  std::wstring program;
  std::string why;
  EXPECT_TRUE(utf8ToUtf16(directoryOfTests() + "showarguments.exe", program, why));
  std::wstring line = L"\"" + program + L"\" " + arguments;
  SECURITY_ATTRIBUTES security{sizeof security, nullptr, TRUE};
  HANDLE readEnd, writeEnd;
  if (!CreatePipe(&readEnd, &writeEnd, &security, 0)) return "no pipe";
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  std::vector<wchar_t> buffer(line.begin(), line.end());
  buffer.push_back(L'\0');
  BOOL started = CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  CloseHandle(writeEnd);
  std::string output;
  char block[4096];
  DWORD got;
  while (started && ReadFile(readEnd, block, sizeof block, &got, nullptr) && got > 0) output.append(block, got);
  CloseHandle(readEnd);
  if (!started) return "not started";
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return output;
}

// A process started with names beyond the ANSI code page reads them as they
// were given.
TEST(CommandLine, AProcessReadsItsArgumentsExactly) {
  DWORD status = 99;
  std::string shown = showArguments(
      L"\"caf\u00E9 \u00B5/d\u00EFv.txt\" \u65E5\u672C\u8A9E\xD83D\xDE00.csv a\uFF0Fb.csv \"with \\\"quotes\\\"\"", status);
  EXPECT_EQ(status, 0u);
  EXPECT_EQ(shown, "caf\xC3\xA9 \xC2\xB5/d\xC3\xAFv.txt\n"
                   "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xF0\x9F\x98\x80.csv\n"
                   "a\xEF\xBC\x8F" "b.csv\n"
                   "with \"quotes\"\n");
}

}  // namespace
