/*
 * Gives the bytes of a dump by offset, from the file when one is open and otherwise from the text
 * in memory; an input with neither reads as empty.
 */
#include "vcdinput.h"

#include "openinput.h"

#include <cstring>

namespace Vcd {

Input::~Input() {
  if (file_) std::fclose(file_);
}

bool Input::openFile(const std::string& path, std::string& why) {
  file_ = openInput(path, why);
  if (!file_) return false;
  // On this failure file_ stays set, and the destructor closes it.
  if (std::fseek(file_, 0, SEEK_SET) != 0) {
    why = "it cannot be read twice (give a file, not a pipe)";
    return false;
  }
  return true;
}

bool Input::length(uint64_t& length) const {
  if (file_) return inputLength(file_, length);
  length = text_ ? text_->size() : 0;
  return true;
}

std::size_t Input::readAt(uint64_t offset, char* to, std::size_t count) {
  if (file_) {
    bool failed = false;
    std::size_t got = readInputAt(file_, offset, to, count, failed);
    if (failed) failed_.store(true, std::memory_order_relaxed);
    return got;
  }
  std::size_t size = text_ ? text_->size() : 0;
  if (offset >= size) return 0;
  // The offset is below size here, so the cast loses nothing: size 10 and offset 7 leave 3 bytes,
  // however large count is.
  std::size_t left = size - static_cast<std::size_t>(offset);
  std::size_t n = count < left ? count : left;
  std::memcpy(to, text_->data() + offset, n);
  return n;
}

}  // namespace Vcd
