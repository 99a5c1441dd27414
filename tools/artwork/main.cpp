// The panel artwork generator.
//   ctimer_artwork bitmaps DIR    writes the sixteen bitmap files into DIR
//   ctimer_artwork previews DIR   writes PNG pictures of the composed panel into DIR
// The output is the same, byte for byte, on every run. Exit status 0 on
// success, 1 if a file cannot be drawn or written, 2 on a usage error.
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "artwork.h"
#include "preview.h"
#include "writefile.h"

static int writeBitmaps(const std::string& directory) {
  for (const BitmapFile& bitmap : drawBitmaps()) {
    std::string path = directory + "/" + bitmap.file;
    if (!writeFile(path, bitmap.bytes)) {
      std::fprintf(stderr, "ctimer_artwork: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "bitmaps") != 0 && std::strcmp(argv[1], "previews") != 0)) {
    std::fprintf(stderr, "usage: ctimer_artwork bitmaps|previews DIR\n");
    return 2;
  }
  try {
    if (std::strcmp(argv[1], "bitmaps") == 0) return writeBitmaps(argv[2]);
    if (!writePreviews(argv[2])) {
      std::fprintf(stderr, "ctimer_artwork: cannot write the previews into %s\n", argv[2]);
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ctimer_artwork: %s\n", e.what());
    return 1;
  }
}
