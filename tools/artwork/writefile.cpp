/*
 * Writes a byte buffer in binary mode, which keeps line-feed bytes unchanged on Windows.
 */
#include "writefile.h"

#include <fstream>

bool writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}
