// What the Windows tests of the files share: the links fixture that
// makelinks.sh makes before them, full paths, and names in UTF-8.
#ifndef FILETESTFIXTURE_H
#define FILETESTFIXTURE_H

#include "widetext.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#ifndef FILES_LINKS
#error "FILES_LINKS: the folder of the links fixture, with a '/' at its end"
#endif

inline std::string narrowOf(const std::wstring& wide) {
  std::string narrow, why;
  EXPECT_TRUE(utf16ToUtf8(wide.data(), wide.size(), narrow, why)) << why;
  return narrow;
}

inline std::wstring wideOf(const std::string& narrow) {
  std::wstring wide;
  std::string why;
  EXPECT_TRUE(utf8ToUtf16(narrow, wide, why)) << why;
  return wide;
}

// The full path of a path (GetFullPathNameW).
inline std::wstring fullPathOf(const std::wstring& path) {
  wchar_t full[4096];
  DWORD length = GetFullPathNameW(path.c_str(), 4096, full, nullptr);
  EXPECT_TRUE(length > 0 && length < 4096) << narrowOf(path);
  return std::wstring(full, length);
}

// The links fixture's folder, a full path with a '\' at its end.
inline std::wstring linksFolder() {
  std::wstring folder = fullPathOf(wideOf(FILES_LINKS));
  EXPECT_NE(GetFileAttributesW((folder + L"hard link.text").c_str()), INVALID_FILE_ATTRIBUTES)
      << "no links fixture in " << narrowOf(folder) << " (makelinks.sh makes it)";
  return folder;
}

inline std::string readWhole(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "(no file)";
  std::string text;
  char block[65536];
  DWORD got;
  while (ReadFile(file, block, sizeof block, &got, nullptr) && got > 0) text.append(block, got);
  CloseHandle(file);
  return text;
}

inline bool writeWhole(const std::wstring& path, const std::string& text) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool whole = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
  return CloseHandle(file) && whole;
}

// The current folder moved to a folder for as long as it lives.
class CurrentFolder {
public:
  explicit CurrentFolder(const std::wstring& folder) {
    wchar_t path[MAX_PATH];
    DWORD length = GetCurrentDirectoryW(MAX_PATH, path);
    before_.assign(path, length);
    EXPECT_TRUE(SetCurrentDirectoryW(folder.c_str())) << narrowOf(folder);
  }
  ~CurrentFolder() { SetCurrentDirectoryW(before_.c_str()); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
  std::wstring before_;
};

#endif
