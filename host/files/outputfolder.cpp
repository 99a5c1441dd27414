/*
 * Creates output files and, when that fails, checks whether the folder is missing so that the
 * message can name it instead of the C library's cause.
 */
#include "outputfolder.h"

#include <windows.h>

#include <cerrno>
#include <cstring>

std::string missingFolder(const std::string& path) {
  std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos || slash == 0) return std::string();   // the current folder, or a root
  std::string folder = path.substr(0, slash);
  if (folder.back() == ':') return std::string();                       // a drive's root: "C:\x.png"
  DWORD attributes = GetFileAttributesA(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::string();
  return folder;
}

std::FILE* createOutput(const std::string& path, const char* mode, const char* what, InputError& error) {
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (file) return file;
  // The errno text is taken before missingFolder runs, since its calls could change errno;
  // declarators in one declaration are evaluated left to right.
  std::string cause = std::strerror(errno), folder = missingFolder(path);
  if (!folder.empty()) cause = "no such folder: " + folder;
  error = InputError{path, 0, 0, std::string("cannot create the ") + what + ": " + cause};
  return nullptr;
}
