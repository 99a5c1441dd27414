/*
 * Cuts path at its last slash of either kind and asks the system about the part before it; a plain
 * file of that name counts as missing too.
 */
#include "outputfolder.h"

#include <windows.h>

std::string missingFolder(const std::string& path) {
  std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos || slash == 0) return std::string();   // the current folder, or a root
  std::string folder = path.substr(0, slash);
  if (folder.back() == ':') return std::string();                       // a drive's root: "C:\x.png"
  DWORD attributes = GetFileAttributesA(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::string();
  return folder;
}
