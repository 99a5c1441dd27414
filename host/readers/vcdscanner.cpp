/*
 * Moves a window over the input through one buffer, and reads the decimal numbers of the dump.
 * refill slides the bytes still wanted to the front, adds the next block and ends it with a NUL,
 * where the loops of Scanner::next stop. base_ ties places in the buffer to offsets in the input,
 * so it must change whenever the bytes move. placeOf reads through the same buffer and so destroys
 * the window.
 */
#include "vcdscanner.h"

#include "asciichar.h"

namespace Vcd {

ByteClasses::ByteClasses() {
  for (int c = 0; c < 256; ++c) of[c] = asciispace(static_cast<unsigned char>(c)) ? BYTE_SPACE : BYTE_TOKEN;
  of[0] = BYTE_NUL;
}

const ByteClasses BYTE_CLASSES;

// A cut token keeps more bytes than a message shows (the bytes after its
// first one too), so that "..." marks it as it marks a long whole one.
std::string Token::bare() const { return shownBytes(text, kept, TOKEN_SHOWN); }

bool readTicks(const char* text, std::size_t length, uint64_t* value) {
  // Leading zeros count towards the 20 digits, so a run of 21 zeros is refused.
  if (length == 0 || length > 20) return false;
  // Nine digits fit in 32 bits; the rest are taken in 64.
  std::size_t i = 0;
  uint32_t head = 0;
  for (; i < length && i < 9; ++i) {
    // A byte below '0' wraps round to a huge unsigned value, so the single test against 9 refuses
    // it too.
    unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
    if (digit > 9) return false;
    head = head * 10 + digit;
  }
  uint64_t v = head;
  for (; i < length; ++i) {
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

Scanner::Scanner(Input& input, std::size_t blockSize)
    : input_(input), blockSize_(blockSize), capacity_(blockSize), buffer_(new char[blockSize + 1]),
      p_(buffer_.get()), end_(buffer_.get()), base_(0), next_(0), limit_(UINT64_MAX), ended_(false),
      cap_(SIZE_MAX) {
  buffer_[0] = '\0';
}

Place Scanner::placeOf(uint64_t offset) {
  uint64_t line = 1, lineStart = 0, at = 0;
  char* block = buffer_.get();
  while (at < offset) {
    uint64_t left = offset - at;
    std::size_t got = input_.readAt(at, block, left < capacity_ ? static_cast<std::size_t>(left) : capacity_);
    if (got == 0) break;
    for (std::size_t i = 0; i < got; ++i) {
      if (block[i] != '\n') continue;
      line++;
      lineStart = at + i + 1;
    }
    at += got;
  }
  // Nothing more is read: the buffer holds no block now.
  base_ = offset;
  p_ = end_ = buffer_.get();
  buffer_[0] = '\0';
  ended_ = true;
  return Place{clampToInt(line), clampToInt(offset - lineStart + 1)};
}

bool Scanner::restartAt(uint64_t offset) {
  base_ = next_ = 0;
  limit_ = UINT64_MAX;
  p_ = end_ = buffer_.get();
  ended_ = false;
  // Each pass drops the whole block before it: with full blocks of 4 and offset 6, two reads leave
  // base_ at 4 and p_ 2 bytes in.
  while (this->offset(end_) < offset) {
    const char* keep = end_;
    if (!refill(keep)) return false;
  }
  p_ = buffer_.get() + (offset - base_);
  return true;
}

void Scanner::readOnly(uint64_t from, uint64_t to) {
  base_ = next_ = from;
  limit_ = to;
  p_ = end_ = buffer_.get();
  buffer_[0] = '\0';
  ended_ = false;
}

bool Scanner::refill(const char*& keep) {
  if (ended_) return false;
  std::size_t kept = static_cast<std::size_t>(end_ - keep);
  // Taken before the bytes move, while keep still points into the old layout.
  base_ = offset(keep);
  if (kept > capacity_ - blockSize_) {
    // At least doubling saves a long token from being copied at every block. With blocks of 16 and
    // 5 bytes kept in the first buffer, 21 is below 32, so it grows to 32.
    std::size_t capacity = kept + blockSize_ > 2 * capacity_ ? kept + blockSize_ : 2 * capacity_;
    std::unique_ptr<char[]> bigger(new char[capacity + 1]);
    std::memcpy(bigger.get(), keep, kept);
    buffer_ = std::move(bigger);
    capacity_ = capacity;
  } else if (kept) {
    std::memmove(buffer_.get(), keep, kept);
  }
  std::size_t asked = blockSize_;
  if (limit_ - next_ < asked) asked = static_cast<std::size_t>(limit_ - next_);
  std::size_t got = asked ? input_.readAt(next_, buffer_.get() + kept, asked) : 0;
  next_ += got;
  // A request shortened by limit_ ends the input as well; when the last block is exactly full, the
  // next call gets 0 bytes and ends it.
  if (got < blockSize_) ended_ = true;
  keep = buffer_.get();
  end_ = buffer_.get() + kept + got;
  buffer_[kept + got] = '\0';
  return got > 0;
}

}  // namespace Vcd
