/*
 * Makes a self-deleting temporary file, hands out its stream for writing, and copies the contents
 * out afterwards. The order is create, write through file(), copyTo, then close or destruction,
 * which removes the file.
 */
#include "spoolfile.h"

#include "systemerror.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cassert>

namespace {

// Shared by all spools of the process; being atomic, it gives threads different numbers, and the
// process id in the name separates running processes.
std::atomic<unsigned> spoolCount{0};

// The most names tried before giving up.
const int SPOOL_TRIES = 1000;

}  // namespace

bool SpoolFile::create(std::string& why) {
  assert(!file_);
  wchar_t folder[MAX_PATH + 1];
  DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) {
    why = "no temporary folder: " + systemErrorText(GetLastError());
    return false;
  }
  HANDLE handle = INVALID_HANDLE_VALUE;
  for (int i = 0; i < SPOOL_TRIES && handle == INVALID_HANDLE_VALUE; ++i) {
    std::wstring path = std::wstring(folder, length) + L".cthost-spool-" + std::to_wstring(GetCurrentProcessId()) +
                        L"-" + std::to_wstring(++spoolCount) + L".tmp";
    handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    // Only a name already taken is worth another try with the next number; any other error would
    // likely repeat, so the loop ends.
    if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (handle == INVALID_HANDLE_VALUE) {
    why = systemErrorText(GetLastError());
    return false;
  }
  int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
  file_ = descriptor == -1 ? nullptr : _fdopen(descriptor, "w+b");
  if (!file_) {
    // Without a descriptor the handle is still ours to close; with one, _close releases both, and
    // deletes the file.
    if (descriptor == -1)
      CloseHandle(handle);
    else
      _close(descriptor);
    why = "too many open files";
    return false;
  }
  return true;
}

bool SpoolFile::copyTo(std::FILE* out) {
  assert(file_);
  // A stream must be flushed or repositioned between writing and reading; the seek also starts the
  // copy at the first byte.
  if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) return false;
  char block[1 << 16];
  bool copied = true;
  for (;;) {
    std::size_t got = std::fread(block, 1, sizeof block, file_);
    if (got && std::fwrite(block, 1, got, out) != got) copied = false;
    // A short read means the end or an error; ferror below tells which.
    if (got < sizeof block || !copied) break;
  }
  return copied && !std::ferror(file_);
}

void SpoolFile::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}
