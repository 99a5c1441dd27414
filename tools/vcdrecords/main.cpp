// Prints the VCD reader's records (tests/host/readers/vcdrecords.h), one
// "NAME<TAB>RECORD" line each: with --damaged those of the damaged dumps,
// then those of each file named, read as the VCD fuzz target reads its
// inputs. scripts/vcddiff.sh builds it against two commits' readers and
// compares what they print.
//
//   vcdrecords [--damaged] [FILE...]
#include "vcdrecords.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool readFile(const char* path, std::string& text) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  char block[65536];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--damaged") == 0) {
      for (const VcdCase& c : damagedVcds())
        std::printf("%s\t%s\n", c.name.c_str(), vcdRecord(c.text, c.signals).c_str());
      continue;
    }
    std::string text;
    if (!readFile(argv[i], text)) {
      std::fprintf(stderr, "vcdrecords: cannot read %s\n", argv[i]);
      status = 1;
      continue;
    }
    std::printf("file %s\t%s\n", argv[i], vcdFuzzRecord(text).c_str());
  }
  return status;
}
