// Which file a name stands for, so that two names can be told to be one file
// however they are written: "\\?\", "\\.\", a drive letter or none, '/' or
// '\', "." and "..", case, 8.3 short names, trailing dots and spaces, and
// links (under Wine, Unix symbolic links; a link to a folder as a folder).
//
// A file that exists is known by itself: its volume and its file id (the
// 128-bit id where the system gives it, else the volume serial number and
// the 64-bit file index), after links are followed. A name of no file yet is
// known by where it would be made: the final path of its folder (links and
// short names resolved) and its last component. A name that cannot be
// resolved so is refused, never taken as different.
//
// A link whose target does not exist (dangling) is refused: Wine shows no
// file there (a name to open finds none), yet the name cannot be created
// (it exists); where the link leads cannot be known, so it cannot be told
// from another file, and an output written there would go through the link
// or replace it. Windows shows the link itself (a reparse point); under Wine
// only an attempt to create the name tells, made with a file that is deleted
// as soon as it is closed (for that moment another's look finds a file
// there, of the same path: sameFile).
#ifndef FILEIDENTITY_H
#define FILEIDENTITY_H

#include <cstdint>
#include <string>

struct FileIdentity {
  bool exists = false;
  bool isFolder = false;   // exists, and is a folder

  // exists: the file itself (GetFileInformationByHandle), and its 128-bit id
  // when the system gives it (GetFileInformationByHandleEx, FileIdInfo).
  uint32_t volumeSerial = 0;
  uint64_t fileIndex = 0;
  bool hasLongId = false;
  uint64_t longVolume = 0;
  uint8_t longId[16] = {};

  // exists: the file's final path; else the final path of its folder and the
  // last component of the name ("\\?\Z:\home\me\out.csv").
  std::wstring path;
};

// Finds what name (UTF-8) stands for (systemPath in windowspath.h makes it a
// path first). On success stores it, returns true. On failure stores why and
// returns false: the name is not UTF-8 ("not UTF-8: ..."), its folder does
// not exist ("no such folder: FOLDER"; then *noFolder, when given, is set
// true, else false), it is a device ("is a device, not a file"), a dangling
// link (DANGLING_LINK_REASON), or the system refuses to tell (its words,
// "Access is denied").
bool identifyFile(const std::string& name, FileIdentity& identity, std::string& why, bool* noFolder = nullptr);

// Why a dangling link is refused.
extern const char* const DANGLING_LINK_REASON;

// Whether a and b are one file: both existing, the same volume and file id
// (the 128-bit ones when both have them); else the same path, letters of any
// case (as Windows, and Wine, find a name) - so that a name looked at while
// a file was there and again when it was not (made or removed between the
// looks, such as another's try of a name of no file) is one name.
bool sameFile(const FileIdentity& a, const FileIdentity& b);

#endif
