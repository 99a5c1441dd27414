#include "fileidentity.h"

#include "systemerror.h"
#include "windowspath.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace {

// Opens path for its attributes only, links followed, a folder as well as a
// file; INVALID_HANDLE_VALUE (GetLastError) when it cannot.
HANDLE openForIdentity(const std::wstring& path) {
  return CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The final path of an open file or folder (links, short names and case
// resolved), "\\?\Z:\..."; false when the system gives none.
bool finalPath(HANDLE handle, std::wstring& path) {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (int attempt = 0; attempt < 3; ++attempt) {
    DWORD length = GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return false;
    if (length < buffer.size()) {
      path.assign(buffer.data(), length);
      return true;
    }
    buffer.resize(length + 1);
  }
  return false;
}

// The identity of the open file; false, with why, when it is no file on a disk.
bool identifyOpen(HANDLE handle, FileIdentity& identity, std::string& why) {
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    why = "is a device, not a file";
    return false;
  }
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(handle, &information) || !finalPath(handle, identity.path)) {
    why = systemErrorText(GetLastError());
    return false;
  }
  identity.exists = true;
  identity.isFolder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  identity.volumeSerial = information.dwVolumeSerialNumber;
  identity.fileIndex = static_cast<uint64_t>(information.nFileIndexHigh) << 32 | information.nFileIndexLow;
  FILE_ID_INFO id;
  identity.hasLongId = GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id) != 0;
  if (identity.hasLongId) {
    identity.longVolume = id.VolumeSerialNumber;
    std::memcpy(identity.longId, id.FileId.Identifier, sizeof identity.longId);
  }
  return true;
}

// What stands at a name that no file opens by.
enum class Absence {
  NOTHING,     // no file: the name is free
  DANGLING,    // a link to no file
  APPEARED,    // a file came meanwhile: look again
};

// How often a name is tried for a dangling link when a file comes and goes
// there meanwhile (another run's try of the same name).
const int LINK_TRIES = 20;

// What is at path (a full path of a name in an existing folder) when it
// cannot be opened: Windows shows a dangling link itself (a reparse point);
// Wine shows nothing, but the name cannot be created. The try creates the
// name with a file that is deleted when it is closed; a name that cannot be
// created for another cause (a folder that may not be written) is taken as
// free, as nothing can be written there either.
Absence absenceAt(const std::wstring& path) {
  for (int attempt = 0; attempt < LINK_TRIES; ++attempt) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
      return attributes & FILE_ATTRIBUTE_REPARSE_POINT ? Absence::DANGLING : Absence::APPEARED;
    HANDLE probe = CreateFileW(path.c_str(), DELETE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
      CloseHandle(probe);
      return Absence::NOTHING;
    }
    DWORD code = GetLastError();
    if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) return Absence::NOTHING;
    // A link, or a file made and gone between the two looks: look again.
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return Absence::APPEARED;
    if (attempt > 0) Sleep(1);
  }
  return Absence::DANGLING;
}

// The identity of a name of no file: its folder's final path and its last
// component. False, with why, when the folder cannot be opened (missing:
// what to say when there is none; then noFolder is set) or a dangling link
// is there; absence says what is there.
bool identifyAbsent(const std::wstring& path, const std::string& missing, FileIdentity& identity,
                    std::string& why, bool& noFolder, Absence& absence) {
  absence = Absence::NOTHING;
  std::size_t length = folderLength(path);
  std::wstring leaf = path.substr(length);
  if (length == 0 || leaf.empty() || leaf == L"." || leaf == L"..") {
    why = "names no file";
    return false;
  }
  std::wstring folder = path.substr(0, length);   // with its '\', so that "Z:\" is the root, not the volume
  HANDLE handle = openForIdentity(folder);
  if (handle == INVALID_HANDLE_VALUE) {
    DWORD code = GetLastError();
    noFolder = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
    why = noFolder ? missing : systemErrorText(code);
    return false;
  }
  BY_HANDLE_FILE_INFORMATION information;
  bool known = GetFileInformationByHandle(handle, &information) && finalPath(handle, folder);
  DWORD code = GetLastError();
  CloseHandle(handle);
  if (!known) {
    why = systemErrorText(code);
    return false;
  }
  if (!(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    noFolder = true;
    why = missing;   // a file where the name has a folder
    return false;
  }
  if (folder.back() != L'\\') folder += L'\\';
  absence = absenceAt(longPathForm(folder + leaf));
  if (absence == Absence::DANGLING) {
    why = DANGLING_LINK_REASON;
    return false;
  }
  identity = FileIdentity();
  identity.path = folder + leaf;
  return true;
}

}  // namespace

const char* const DANGLING_LINK_REASON =
    "is a link to no file: where it leads cannot be known, so it cannot be told from the run's other files; "
    "remove the link or give another name";

bool identifyFile(const std::string& name, FileIdentity& identity, std::string& why, bool* noFolder) {
  bool missingFolder = false;
  if (noFolder) *noFolder = false;
  std::wstring path;
  if (!systemPath(name, path, why)) return false;
  // A file that comes between the looks is looked at again.
  for (int attempt = 0; attempt < LINK_TRIES; ++attempt) {
    HANDLE handle = openForIdentity(path);
    if (handle == INVALID_HANDLE_VALUE) {
      DWORD code = GetLastError();
      std::string missing = missingFolderText(name);
      if (code == ERROR_FILE_NOT_FOUND) {
        Absence absence;
        FileIdentity absent;
        bool identified = identifyAbsent(path, missing, absent, why, missingFolder, absence);
        if (absence == Absence::APPEARED) continue;
        if (noFolder) *noFolder = missingFolder;
        if (identified) identity = absent;
        return identified;
      }
      if (noFolder) *noFolder = code == ERROR_PATH_NOT_FOUND;
      why = code == ERROR_PATH_NOT_FOUND ? missing : systemErrorText(code);
      return false;
    }
    FileIdentity found;
    bool identified = identifyOpen(handle, found, why);
    CloseHandle(handle);
    if (identified) identity = found;
    return identified;
  }
  why = "comes and goes while it is looked at";
  return false;
}

bool sameFile(const FileIdentity& a, const FileIdentity& b) {
  if (!a.exists || !b.exists)
    return CompareStringOrdinal(a.path.c_str(), static_cast<int>(a.path.size()), b.path.c_str(),
                                static_cast<int>(b.path.size()), TRUE) == CSTR_EQUAL;
  if (a.hasLongId && b.hasLongId)
    return a.longVolume == b.longVolume && std::memcmp(a.longId, b.longId, sizeof a.longId) == 0;
  return a.volumeSerial == b.volumeSerial && a.fileIndex == b.fileIndex;
}
