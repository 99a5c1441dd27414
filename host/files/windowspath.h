// File names as the program keeps them (UTF-8, as the user wrote them) made
// into the paths that the wide Windows calls open.
#ifndef WINDOWSPATH_H
#define WINDOWSPATH_H

#include <string>

// The path that the wide calls open for name (UTF-8):
// - a name that is not UTF-8 (widetext.h) or holds a NUL byte is refused;
// - a name that starts "\\?\" is taken as it is, as Windows takes it: no '/',
//   "." or ".." in it is interpreted;
// - any other is made full with GetFullPathNameW: relative to the current
//   folder, '/' as '\', "." and ".." taken out, trailing dots and spaces of
//   the last component taken off (a device name may become "\\.\NUL");
// - then made long (longPathForm), so that no length below the system's
//   limit of about 32767 characters stops it.
// On success: stores the path, returns true. On failure: stores why, returns
// false.
bool systemPath(const std::string& name, std::wstring& path, std::string& why);

// The full path of name as messages show it, in UTF-8: systemPath's,
// without the "\\?\" (or "\\?\UNC\") that it adds to a long one
// ("Z:\home\me\my.txt"); name itself when it has none.
std::string displayPath(const std::string& name);

// A full path as the wide calls take it at any length: unchanged when it is
// shorter than MAX_PATH or has the "\\?\" prefix; else with that prefix
// ("C:\..." as "\\?\C:\...", "\\server\share\..." as
// "\\?\UNC\server\share\...", "\\.\..." as "\\?\...").
std::wstring longPathForm(const std::wstring& full);

// Whether a path has the "\\?\" prefix (literal, not normalised).
bool isLiteralPath(const std::wstring& path);

// The length of the folder part of a full path, with the separator after it
// ("Z:\a\b.txt": 5, "Z:\a\"), so that the part after it is the last
// component; 0 when there is no separator.
std::size_t folderLength(const std::wstring& full);

// What a message says of a name whose folder does not exist: "no such
// folder: FOLDER", the folder as the name writes it (its part before the last
// '/' or '\'), or "no such folder" when it writes none.
std::string missingFolderText(const std::string& name);

#endif
