/*
 * Opens inputs with fopen and uses the stream's descriptor for the folder check, the length and
 * reads at an offset.
 */
#include "openinput.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::FILE* openInput(const std::string& name, std::string& why) {
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (!file) {
    why = std::strerror(errno);
    return nullptr;
  }
  // On Linux, fopen can open a folder for reading and only a later read fails, so the type is
  // checked here.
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

std::size_t readInputAt(std::FILE* file, uint64_t offset, char* to, std::size_t count, bool& failed) {
  std::size_t done = 0;
  while (done < count) {
    // pread leaves the file position alone, so threads don't disturb each other; a short read
    // continues at offset + done, and 0 means the end.
    ssize_t got = pread(fileno(file), to + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failed = true;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}
