/*
 * Tells whether two user-written names lead to one file, and puts the full path into a fault about
 * an unreadable one. A comparison expands both names with fullPath, answers false for device
 * paths, then compares volume and file index. When either file cannot be opened or queried, it
 * falls back to comparing the expanded paths as text.
 */
#include "filepaths.h"

#include <windows.h>

#include <vector>

namespace {

// The volume and index of an existing file; false when it cannot be opened
// or has none.
bool fileIdentity(const std::string& full, BY_HANDLE_FILE_INFORMATION& info) {
  // Asking for no access rights is enough to query the index, even while another program holds the
  // file unshared; FILE_FLAG_BACKUP_SEMANTICS lets a folder open too.
  HANDLE file = CreateFileA(full.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool known = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  return known;
}

std::wstring wide(const std::string& text) {
  int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(static_cast<std::size_t>(length), L'\0');
  if (length > 0)
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &result[0], length);
  return result;
}

bool isDevice(const std::string& full) { return full.compare(0, 4, "\\\\.\\") == 0; }

}  // namespace

std::string fullPath(const std::string& path) {
  if (path.empty()) return path;
  DWORD size = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::vector<char> buffer(size);
  DWORD length = GetFullPathNameA(path.c_str(), size, buffer.data(), nullptr);
  // The first call's size counts the terminating null and this length does not, so success means
  // length < size; otherwise the path outgrew the buffer between the calls.
  if (length == 0 || length >= size) return path;
  return std::string(buffer.data(), length);
}

bool sameFile(const std::string& a, const std::string& b) {
  std::string fullA = fullPath(a), fullB = fullPath(b);
  if (isDevice(fullA) || isDevice(fullB)) return false;
  BY_HANDLE_FILE_INFORMATION infoA, infoB;
  if (fileIdentity(fullA, infoA) && fileIdentity(fullB, infoB))
    return infoA.dwVolumeSerialNumber == infoB.dwVolumeSerialNumber &&
           infoA.nFileIndexHigh == infoB.nFileIndexHigh && infoA.nFileIndexLow == infoB.nFileIndexLow;
  std::wstring wideA = wide(fullA), wideB = wide(fullB);
  return CompareStringOrdinal(wideA.c_str(), static_cast<int>(wideA.size()), wideB.c_str(),
                              static_cast<int>(wideB.size()), TRUE) == CSTR_EQUAL;
}

void nameFullPathOfUnreadable(const std::string& path, InputError& error) {
  // sizeof counts the null, so 11 characters are compared and whatever cause follows them still
  // matches.
  static const char unreadable[] = "cannot read";
  if (error.line == 0 && error.file == path && error.message.compare(0, sizeof unreadable - 1, unreadable) == 0)
    error.file = fullPath(path);
}
