// A fault about a file or an option of the run, for its one message:
// "FILE: MESSAGE" (as the host's input faults without a line).
#ifndef FILEFAULT_H
#define FILEFAULT_H

#include <string>

struct FileFault {
  std::string file;      // the file as the user wrote it, or the option that names it
  std::string message;
  // The cause alone, where message puts words of its own before it
  // (WholeOutput: "no such folder: out"), for a message that tells of the
  // file in its own words; empty where there are none.
  std::string cause = {};

  std::string text() const { return file + ": " + message; }
};

#endif
