// Names made into the paths that the wide calls open: full, at any length,
// and refused when they hold what no file name can.
#include "windowspath.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how UTF-8 names become full wide paths, when a path takes the long prefix, what is
// refused, and how the folder of a path is found. Expected paths are built on the process's
// current folder, which is read when the test runs and given one closing backslash; a drive's root
// already ends in one, so it gets no second.
std::wstring currentFolder() {
  wchar_t path[MAX_PATH];
  DWORD length = GetCurrentDirectoryW(MAX_PATH, path);
  std::wstring folder(path, length);
  return folder.back() == L'\\' ? folder : folder + L"\\";
}

TEST(WindowsPath, LongPathsTakeThePrefix) {
  std::wstring deep(MAX_PATH, L'x');
  struct Case {
    std::wstring full, form;
  };
  // The limit counts the whole path: 259 characters stay as they are, while 3 for the drive and
  // 257 more make 260, which is MAX_PATH, and take the prefix. A share's two leading backslashes
  // give way to the UNC form.
  const Case cases[] = {
      {L"C:\\short\\x.csv", L"C:\\short\\x.csv"},
      {L"C:\\" + deep, L"\\\\?\\C:\\" + deep},
      {L"\\\\server\\share\\" + deep, L"\\\\?\\UNC\\server\\share\\" + deep},
      {L"\\\\.\\Z:\\" + deep, L"\\\\?\\Z:\\" + deep},
      {L"\\\\?\\C:\\" + deep, L"\\\\?\\C:\\" + deep},
      {std::wstring(MAX_PATH - 1, L'y'), std::wstring(MAX_PATH - 1, L'y')},   // the longest without
      {L"C:\\" + std::wstring(MAX_PATH - 3, L'z'), L"\\\\?\\C:\\" + std::wstring(MAX_PATH - 3, L'z')},
  };
  for (const Case& c : cases) EXPECT_TRUE(longPathForm(c.full) == c.form) << c.full.size();
}

TEST(WindowsPath, NamesBecomeFullPaths) {
  struct Case {
    std::string name;
    std::wstring path;
  };
  std::wstring here = currentFolder();
  // Slashes turn into backslashes, dot parts are resolved and closing dots and spaces go, but the
  // fullwidth slash is an ordinary character.
  const Case cases[] = {
      {"x.csv", here + L"x.csv"},
      {"out/./a/../x.csv", here + L"out\\x.csv"},
      {"x.csv. .", here + L"x.csv"},
      {"caf\xC3\xA9/a\xEF\xBC\x8F" "b.csv", here + L"caf\u00E9\\a\uFF0Fb.csv"},
      {"\\\\?\\Z:\\a\\..\\x.csv.", L"\\\\?\\Z:\\a\\..\\x.csv."},   // literal: as it is
      {"//./Z:/a/x.csv", L"\\\\.\\Z:\\a\\x.csv"},
  };
  for (const Case& c : cases) {
    std::wstring path;
    std::string why;
    EXPECT_TRUE(systemPath(c.name, path, why)) << c.name << ": " << why;
    EXPECT_TRUE(path == c.path) << c.name;
  }
}

TEST(WindowsPath, RefusesWhatNoFileNameHolds) {
  struct Case {
    std::string name;
    const char* why;
  };
  // The length 10 carries the NUL and what follows it: 5 + 1 + 4.
  const Case cases[] = {
      {std::string("x.csv\0.vcd", 10), "a file name holds no NUL byte"},
      {"caf\xE9.csv", "not UTF-8: byte 4 is 0xE9"},
      {"", "an empty name is no file"},
  };
  for (const Case& c : cases) {
    std::wstring path = L"left";
    std::string why;
    EXPECT_FALSE(systemPath(c.name, path, why)) << c.name;
    EXPECT_EQ(why, c.why);
    EXPECT_TRUE(path == L"left");
  }
}

TEST(WindowsPath, TheFolderOfAPath) {
  EXPECT_EQ(folderLength(L"Z:\\a\\b.txt"), 5u);
  EXPECT_EQ(folderLength(L"Z:\\b.txt"), 3u);
  EXPECT_EQ(folderLength(L"b.txt"), 0u);
  EXPECT_EQ(missingFolderText("no-such/x.csv"), "no such folder: no-such");
  EXPECT_EQ(missingFolderText("a\\b/x.csv"), "no such folder: a\\b");
  EXPECT_EQ(missingFolderText("x.csv"), "no such folder");
  EXPECT_EQ(missingFolderText("\\x.csv"), "no such folder");   // the root's, which writes none
}

}  // namespace
