// The bytes of a value change dump (vcdreader.h), from a file or from a
// text in memory, read at any offset, as often as the reader needs, by
// several threads at once.
#ifndef VCDINPUT_H
#define VCDINPUT_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace Vcd {

class Input {
public:
  Input() : file_(nullptr), text_(nullptr), failed_(false) {}
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // False, with the cause in why, when the file cannot be opened or cannot
  // be read from its start a second time (a pipe).
  bool openFile(const std::string& path, std::string& why);
  // The text must outlive the input.
  void openText(const std::string* text) { text_ = text; }

  // The input's length in bytes, when it tells it: true with it.
  bool length(uint64_t& length) const;

  // Up to count bytes at offset; fewer only at the end or on a read error
  // (failed).
  std::size_t readAt(uint64_t offset, char* to, std::size_t count);
  bool failed() const { return failed_.load(std::memory_order_relaxed); }

private:
  std::FILE* file_;
  const std::string* text_;
  std::atomic<bool> failed_;
};

}  // namespace Vcd

#endif
