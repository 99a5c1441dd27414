// Output files of a run (the CSV, the JSON summary, the plot, the VCD out):
// their creation, with a message that names a missing folder.
#ifndef OUTPUTFOLDER_H
#define OUTPUTFOLDER_H

#include "inputerror.h"

#include <cstdio>
#include <memory>
#include <string>

// The folder part of path ("out\x.csv" and "out/x.csv": "out"), when path
// has one and it is not an existing folder; empty when path has none (the
// current folder) or it exists.
std::string missingFolder(const std::string& path);

// Creates path with fopen's mode ("w", "wb"). On failure stores the fault
// "PATH: cannot create the WHAT: CAUSE" (the cause "no such folder: FOLDER"
// when the folder is missing) in error and returns null.
std::FILE* createOutput(const std::string& path, const char* mode, const char* what, InputError& error);

// An output file that closes when it goes.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OwnedFile = std::unique_ptr<std::FILE, FileCloser>;

#endif
