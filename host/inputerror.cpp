/*
 * Formats input faults for messages and reads whole files in binary, so line ends arrive
 * unchanged.
 */
#include "inputerror.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

std::string InputError::text() const {
  if (line <= 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

bool readWholeFile(const std::string& path, std::string& text, InputError& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = InputError{path, 0, 0, std::string("cannot read: ") + std::strerror(errno)};
    return false;
  }
  // Cleared only once the file is open: a failed open leaves text as it was, a read error leaves
  // the part read.
  text.clear();
  char block[65536];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    error = InputError{path, 0, 0, "cannot read: read error"};
    return false;
  }
  return true;
}
