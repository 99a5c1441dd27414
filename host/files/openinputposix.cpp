#include "openinput.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

std::FILE* openInput(const std::string& name, std::string& why) {
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (!file) {
    why = std::strerror(errno);
    return nullptr;
  }
  struct stat status;
  if (fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode)) {
    std::fclose(file);
    why = "is a folder, not a file";
    return nullptr;
  }
  return file;
}

bool inputLength(std::FILE* file, uint64_t& length) {
  struct stat status;
  if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  length = static_cast<uint64_t>(status.st_size);
  return true;
}
