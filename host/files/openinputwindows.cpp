/*
 * Opens inputs through the wide Win32 call and wraps the handle in a C stream, so callers can use
 * stdio. Ownership moves from handle to descriptor to stream, and each failing step closes
 * whichever holds it at that point. The length and offset reads go back from the stream to the
 * handle and bypass the stream's buffer.
 */
#include "openinput.h"

#include "systemerror.h"
#include "windowspath.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

std::FILE* openInput(const std::string& name, std::string& why) {
  std::wstring path;
  if (!systemPath(name, path, why)) return nullptr;
  HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    // Saved first, as the attribute query may replace the last error. A folder fails to open
    // without FILE_FLAG_BACKUP_SEMANTICS, so the query is what gives it its own message.
    DWORD code = GetLastError();
    DWORD attributes = GetFileAttributesW(path.c_str());
    bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    why = folder ? "is a folder, not a file" : systemErrorText(code);
    return nullptr;
  }
  if (GetFileType(handle) == FILE_TYPE_CHAR) {
    CloseHandle(handle);
    why = "is a device, not a file";
    return nullptr;
  }
  // On success the descriptor owns the handle, so from here on only the descriptor, or later the
  // stream, may be closed.
  int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (descriptor == -1) {
    CloseHandle(handle);
    why = "too many open files";
    return nullptr;
  }
  std::FILE* file = _fdopen(descriptor, "rb");
  if (!file) {
    _close(descriptor);   // closes the handle too
    why = "too many open files";
  }
  return file;
}

bool inputLength(std::FILE* file, uint64_t& length) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  LARGE_INTEGER size;
  if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &size))
    return false;
  length = static_cast<uint64_t>(size.QuadPart);
  return true;
}

std::size_t readInputAt(std::FILE* file, uint64_t offset, char* to, std::size_t count, bool& failed) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  std::size_t done = 0;
  while (done < count) {
    // A read at an offset: the handle is not overlapped, so ReadFile waits
    // for it.
    OVERLAPPED at = {};
    uint64_t from = offset + done;
    // The 64-bit offset is split in two halves: 0x100000005 gives Offset 5 and OffsetHigh 1.
    at.Offset = static_cast<DWORD>(from);
    at.OffsetHigh = static_cast<DWORD>(from >> 32);
    std::size_t left = count - done;
    // ReadFile counts in 32 bits, so one call asks for at most 1 GiB and the loop fetches the
    // rest.
    DWORD asked = left < 0x40000000u ? static_cast<DWORD>(left) : 0x40000000u;
    DWORD got = 0;
    if (!ReadFile(handle, to + done, asked, &got, &at)) {
      // With an OVERLAPPED offset, a read starting at the end of the file fails with this code; it
      // is the normal end, not an error.
      if (GetLastError() != ERROR_HANDLE_EOF) failed = true;
      break;
    }
    if (got == 0) break;
    done += got;
  }
  return done;
}
