// The folder an output file is to be written into, for messages about a
// file that could not be created.
#ifndef OUTPUTFOLDER_H
#define OUTPUTFOLDER_H

#include <string>

// The folder part of path ("out\x.csv" and "out/x.csv": "out"), when path
// has one and it is not an existing folder; empty when path has none (the
// current folder) or it exists.
std::string missingFolder(const std::string& path);

#endif
