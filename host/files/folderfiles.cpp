/*
 * Tests whether a name is a folder and lists the files directly inside one, turning each name into
 * a system path with systemPath first.
 */
#include "folderfiles.h"

#include "systemerror.h"
#include "widetext.h"
#include "windowspath.h"

#include <windows.h>

bool isFolder(const std::string& name) {
  std::wstring path;
  std::string why;
  if (!systemPath(name, path, why)) return false;
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool folderFiles(const std::string& folder, std::vector<std::string>& names, std::string& why) {
  std::wstring path;
  if (!systemPath(folder, path, why)) return false;
  if (path.empty() || path.back() != L'\\') path += L'\\';
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileExW((path + L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) {
    why = systemErrorText(GetLastError());
    return false;
  }
  // Names gather here and are swapped into the caller's vector only after a whole listing, so a
  // failure halfway leaves names untouched.
  std::vector<std::string> result;
  bool whole = true;
  do {
    // In a do-while, continue still evaluates the condition, so the search advances; this also
    // drops "." and "..".
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    std::string name;
    std::wstring wide = found.cFileName;
    if (!utf16ToUtf8(wide.data(), wide.size(), name, why)) {
      why = "a name in it is not UTF-16: " + why;
      whole = false;
      break;
    }
    result.push_back(name);
  } while (FindNextFileW(search, &found));
  // Taken before FindClose can change it; it tells the normal end of the listing from a failure
  // only when the loop was not left by break.
  DWORD code = GetLastError();
  FindClose(search);
  if (whole && code != ERROR_NO_MORE_FILES) {
    why = systemErrorText(code);
    return false;
  }
  if (whole) names.swap(result);
  return whole;
}
