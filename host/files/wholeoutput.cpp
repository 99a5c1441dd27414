#include "wholeoutput.h"

#include "fileidentity.h"
#include "systemerror.h"
#include "windowspath.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cassert>

namespace {

// How often a move is tried while the file is held by another (a reader, or
// another run moving its own output onto it), and how long between.
const int MOVE_TRIES = 40;
const DWORD MOVE_PAUSE_MS = 25;

// The most names tried for a temporary file before giving up.
const int TEMPORARY_TRIES = 1000;

std::atomic<unsigned> temporaryCount{0};

// A temporary file created in folder (a full path ending in '\'), opened for
// writing and deleting, its name stored in path; INVALID_HANDLE_VALUE
// (GetLastError) when none can be made.
HANDLE createTemporary(const std::wstring& folder, std::wstring& path) {
  for (int i = 0; i < TEMPORARY_TRIES; ++i) {
    path = longPathForm(folder + L".cthost-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                        std::to_wstring(++temporaryCount) + L".tmp");
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return handle;
  }
  SetLastError(ERROR_FILE_EXISTS);
  return INVALID_HANDLE_VALUE;
}

// Marks an open file to be deleted when its last handle closes, or takes the
// mark off; false when the system cannot.
bool deleteOnClose(HANDLE handle, bool wanted) {
  FILE_DISPOSITION_INFO disposition;
  disposition.DeleteFile = wanted ? TRUE : FALSE;
  return SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

// Moves the file from onto to in one step, replacing it; tries again for a
// while when to is held by another. False, with the system's code, when it
// cannot.
bool moveOnto(const std::wstring& from, const std::wstring& to, DWORD& code) {
  for (int i = 0; i < MOVE_TRIES; ++i) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    code = GetLastError();
    if (code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION) return false;
    Sleep(MOVE_PAUSE_MS);
  }
  return false;
}

// Why the writes failed when the system said nothing more: a full disk, or
// an unknown cause.
std::string failedWriteCause(const std::wstring& temporary) {
  ULARGE_INTEGER available;
  std::wstring folder = temporary.substr(0, folderLength(temporary));
  if (GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr) && available.QuadPart == 0)
    return "the disk is full";
  return "a write failed";
}

}  // namespace

bool WholeOutput::create(const std::string& name, const char* what, Form form, FileFault& fault) {
  assert(!file_);
  auto cannot = [&](const std::string& cause) {
    fault = FileFault{name, std::string("cannot create the ") + what + ": " + cause, cause};
    return false;
  };
  FileIdentity identity;
  std::string why;
  if (!identifyFile(name, identity, why)) return cannot(why);
  if (identity.isFolder) return cannot("is a folder");
  std::wstring temporary;
  HANDLE handle = createTemporary(identity.path.substr(0, folderLength(identity.path)), temporary);
  if (handle == INVALID_HANDLE_VALUE) return cannot(systemErrorText(GetLastError()));
  // Without the mark (a file system that has none) the temporary file is
  // still removed on every failure that this process sees.
  bool marked = deleteOnClose(handle, true);
  int descriptor =
      _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | (form == TEXT ? _O_TEXT : _O_BINARY));
  std::FILE* file = descriptor == -1 ? nullptr : _fdopen(descriptor, form == TEXT ? "w" : "wb");
  if (!file) {
    if (descriptor == -1)
      CloseHandle(handle);
    else
      _close(descriptor);
    DeleteFileW(temporary.c_str());
    return cannot("too many open files");
  }
  name_ = name;
  what_ = what;
  target_ = identity.path;
  temporary_ = temporary;
  marked_ = marked;
  file_ = file;
  return true;
}

bool WholeOutput::fail(FileFault& fault, const std::string& cause) {
  abandon();
  fault = FileFault{name_, "the " + what_ + " could not be written: " + cause, cause};
  return false;
}

bool WholeOutput::commit(FileFault& fault) {
  assert(file_);
  if (std::fflush(file_) != 0) return fail(fault, systemErrorText(GetLastError()));
  if (std::ferror(file_)) return fail(fault, failedWriteCause(temporary_));
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file_)));
  if (!FlushFileBuffers(handle) || (marked_ && !deleteOnClose(handle, false)))
    return fail(fault, systemErrorText(GetLastError()));
  bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!closed) return fail(fault, "closing it failed");
  DWORD code = ERROR_SUCCESS;
  if (!moveOnto(temporary_, target_, code)) return fail(fault, systemErrorText(code));
  temporary_.clear();
  return true;
}

void WholeOutput::abandon() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  // Gone with its handle already, unless the system could not mark it, or
  // the mark was taken off for the move.
  if (!temporary_.empty()) DeleteFileW(temporary_.c_str());
  temporary_.clear();
}
