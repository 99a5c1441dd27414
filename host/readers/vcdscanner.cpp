#include "vcdscanner.h"

#include "asciichar.h"

namespace Vcd {

ByteClasses::ByteClasses() {
  for (int c = 0; c < 256; ++c) of[c] = asciispace(static_cast<unsigned char>(c)) ? BYTE_SPACE : BYTE_TOKEN;
  of[static_cast<unsigned char>('\n')] = BYTE_LINE;
}

const ByteClasses BYTE_CLASSES;

// A cut token keeps more bytes than a message shows (the bytes after its
// first one too), so that "..." marks it as it marks a long whole one.
std::string Token::bare() const { return shownBytes(text, kept, TOKEN_SHOWN); }

bool readTicks(const char* text, std::size_t length, uint64_t* value) {
  if (length == 0 || length > 20) return false;
  uint64_t v = 0;
  for (std::size_t i = 0; i < length; ++i) {
    unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
    if (digit > 9) return false;
    // Nineteen digits always fit; a twentieth must not pass 2^64 - 1.
    if (i == 19 && (v > UINT64_MAX / 10 || (v == UINT64_MAX / 10 && digit > UINT64_MAX % 10))) return false;
    v = v * 10 + digit;
  }
  *value = v;
  return true;
}

bool isDumpKeyword(const Token& t) {
  return t.is("$dumpvars") || t.is("$dumpon") || t.is("$dumpoff") || t.is("$dumpall");
}

bool Scanner::restartAt(const Mark& mark) {
  if (!input_.rewind()) return false;
  base_ = 0;
  p_ = end_ = buffer_.get();
  ended_ = false;
  while (offset(end_) < mark.offset) {
    const char* keep = end_;
    if (!refill(keep)) return false;
  }
  p_ = buffer_.get() + (mark.offset - base_);
  line_ = mark.line;
  lineStart_ = mark.lineStart;
  return true;
}

bool Scanner::refill(const char*& keep) {
  if (ended_) return false;
  std::size_t kept = static_cast<std::size_t>(end_ - keep);
  base_ = offset(keep);
  if (kept > capacity_ - blockSize_) {
    std::size_t capacity = kept + blockSize_ > 2 * capacity_ ? kept + blockSize_ : 2 * capacity_;
    std::unique_ptr<char[]> bigger(new char[capacity]);
    std::memcpy(bigger.get(), keep, kept);
    buffer_ = std::move(bigger);
    capacity_ = capacity;
  } else if (kept) {
    std::memmove(buffer_.get(), keep, kept);
  }
  std::size_t got = input_.read(buffer_.get() + kept, blockSize_);
  if (got < blockSize_) ended_ = true;
  keep = buffer_.get();
  end_ = buffer_.get() + kept + got;
  return got > 0;
}

}  // namespace Vcd
