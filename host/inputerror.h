// A fault in what the user gave the host: a scenario, a VCD, an option.
#ifndef INPUTERROR_H
#define INPUTERROR_H

#include <string>

struct InputError {
  std::string file;   // the file or option the fault is in
  int line = 0;       // 1-based; 0 when the fault is about the whole file or option
  int column = 0;     // 1-based byte position in the line
  std::string message;

  // "FILE:LINE:COLUMN: MESSAGE", or "FILE: MESSAGE" without a line.
  std::string text() const;
};

// Reads a whole file into text. On failure stores "cannot read: <cause>" in
// the error, with the file's name, and returns false.
bool readWholeFile(const std::string& path, std::string& text, InputError& error);

#endif
