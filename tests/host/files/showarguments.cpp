// A program for the command line's tests: writes each of its arguments
// after the program's name, as commandLineArguments reads them, in UTF-8 on
// a line of its own to standard output; status 1, with the reason on
// standard error, when they cannot be read.
#include "commandline.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

int main() {
  std::vector<std::string> arguments;
  std::string why;
  if (!commandLineArguments(arguments, why)) {
    std::fprintf(stderr, "showarguments: %s\n", why.c_str());
    return 1;
  }
  _setmode(_fileno(stdout), _O_BINARY);
  for (std::size_t i = 1; i < arguments.size(); ++i) std::printf("%s\n", arguments[i].c_str());
  return 0;
}
