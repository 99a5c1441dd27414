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
  if (std::fseek(file_, 0, SEEK_SET) != 0) {
    why = "it cannot be read twice (give a file, not a pipe)";
    return false;
  }
  return true;
}

bool Input::rewind() {
  at_ = 0;
  if (!file_) return true;
  std::clearerr(file_);
  return std::fseek(file_, 0, SEEK_SET) == 0;
}

std::size_t Input::read(char* to, std::size_t count) {
  if (!file_) {
    std::size_t left = text_ ? text_->size() - at_ : 0;
    std::size_t n = count < left ? count : left;
    if (n) std::memcpy(to, text_->data() + at_, n);
    at_ += n;
    return n;
  }
  std::size_t got = std::fread(to, 1, count, file_);
  if (got < count && std::ferror(file_)) failed_ = true;
  return got;
}

}  // namespace Vcd
