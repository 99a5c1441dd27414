/*
 * Turns a UTF-8 name into the absolute path given to the wide Windows calls, and back into text
 * for messages. systemPath refuses names it cannot pass on exactly, converts the rest with
 * utf8ToUtf16, has Windows make them full and then applies longPathForm; displayPath runs
 * systemPath and takes the added prefix off again.
 */
#include "windowspath.h"

#include "systemerror.h"
#include "widetext.h"

#include <windows.h>

#include <vector>

bool isLiteralPath(const std::wstring& path) { return path.compare(0, 4, L"\\\\?\\") == 0; }

std::wstring longPathForm(const std::wstring& full) {
  // MAX_PATH counts the closing NUL, so a path of MAX_PATH - 1 characters still passes unchanged.
  if (full.size() < MAX_PATH || isLiteralPath(full)) return full;
  // Tested before the share form, because a device path starts with two backslashes as well.
  if (full.compare(0, 4, L"\\\\.\\") == 0) return L"\\\\?\\" + full.substr(4);
  if (full.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

std::size_t folderLength(const std::wstring& full) {
  std::size_t slash = full.find_last_of(L'\\');
  return slash == std::wstring::npos ? 0 : slash + 1;
}

bool systemPath(const std::string& name, std::wstring& path, std::string& why) {
  // The path goes to Windows as a NUL-terminated string, so a NUL inside would silently cut the
  // name short.
  if (name.find('\0') != std::string::npos) {
    why = "a file name holds no NUL byte";
    return false;
  }
  if (name.empty()) {
    why = "an empty name is no file";
    return false;
  }
  std::wstring wide;
  if (!utf8ToUtf16(name, wide, why)) return false;
  if (isLiteralPath(wide)) {
    path.swap(wide);
    return true;
  }
  DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  for (int attempt = 0; size != 0 && attempt < 2; ++attempt) {
    std::vector<wchar_t> buffer(size);
    DWORD length = GetFullPathNameW(wide.c_str(), size, buffer.data(), nullptr);
    // On success the length excludes the NUL and is below size; when the buffer is too small the
    // call returns the size needed, NUL included.
    if (length > 0 && length < size) {
      path = longPathForm(std::wstring(buffer.data(), length));
      return true;
    }
    size = length;   // the current folder changed in between: once more, with the size it needs now
  }
  why = systemErrorText(GetLastError());
  return false;
}

std::string displayPath(const std::string& name) {
  std::wstring path;
  std::string why, shown;
  if (!systemPath(name, path, why)) return name;
  bool literal = name.compare(0, 4, "\\\\?\\") == 0;
  // A prefix the user typed stays. Here substr(7) keeps the backslash after UNC, so one more in
  // front restores "\\server\share".
  if (!literal && path.compare(0, 8, L"\\\\?\\UNC\\") == 0)
    path = L"\\" + path.substr(7);
  else if (!literal && isLiteralPath(path))
    path = path.substr(4);
  return utf16ToUtf8(path.data(), path.size(), shown, why) ? shown : name;
}

std::string missingFolderText(const std::string& name) {
  std::size_t slash = name.find_last_of("/\\");
  if (slash == std::string::npos || slash == 0) return "no such folder";
  return "no such folder: " + name.substr(0, slash);
}
