// The bytes of a value change dump (vcdreader.h), from a file or from a
// text in memory, read from the start as often as the reader needs.
#ifndef VCDINPUT_H
#define VCDINPUT_H

#include <cstddef>
#include <cstdio>
#include <string>

namespace Vcd {

class Input {
public:
  Input() : file_(nullptr), text_(nullptr), at_(0), failed_(false) {}
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // False, with the cause in why, when the file cannot be opened or cannot
  // be read from its start a second time (a pipe).
  bool openFile(const std::string& path, std::string& why);
  // The text must outlive the input.
  void openText(const std::string* text) { text_ = text; }

  // Reads again from the start; false when a file cannot.
  bool rewind();

  // Up to count bytes; fewer only at the end or on a read error (failed).
  std::size_t read(char* to, std::size_t count);
  bool failed() const { return failed_; }

private:
  std::FILE* file_;
  const std::string* text_;
  std::size_t at_;
  bool failed_;
};

}  // namespace Vcd

#endif
