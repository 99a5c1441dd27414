// The files a run reads and writes, named as the user wrote them and
// compared as Windows finds them: full paths, and whether two names are one
// file.
#ifndef FILEPATHS_H
#define FILEPATHS_H

#include "inputerror.h"

#include <string>

// The full path of path under Windows rules (GetFullPathNameA: relative to
// the current directory, "." and ".." taken out, '/' as '\'); path itself
// when it has none.
std::string fullPath(const std::string& path);

// Whether a and b name one file: the same file (volume serial number and file
// index) when both exist, otherwise the same full path, letters of any case.
// A device (a full path starting "\\.\", as NUL) is no file.
bool sameFile(const std::string& a, const std::string& b);

// A fault "cannot read: ..." about the whole file path (readWholeFile,
// VcdReader) names the full path that was tried instead; other faults stay
// as they are.
void nameFullPathOfUnreadable(const std::string& path, InputError& error);

#endif
