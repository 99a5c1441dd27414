// A value change dump below its grammar (vcdreader.h): its bytes, from a
// file or from a text in memory, read block by block, and the white-space
// separated tokens in them with their lines and columns. The header and the
// body are read from these tokens (vcdheader.cpp, vcdbody.cpp).
#ifndef VCDSCANNER_H
#define VCDSCANNER_H

#include "inputerror.h"
#include "openinput.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace Vcd {

// The classes of bytes that the scanning loops tell apart, one table
// look-up a byte.
enum : unsigned char { BYTE_TOKEN = 0, BYTE_SPACE = 1, BYTE_LINE = 2 };

struct ByteClasses {
  unsigned char of[256];
  ByteClasses();
};
extern const ByteClasses BYTE_CLASSES;

// A white-space separated token. Its bytes stay valid up to the next token.
struct Token {
  const char* text;     // the token, or only its first bytes when it is cut
  std::size_t kept;     // the bytes at text
  std::size_t length;   // the whole token's length
  char last;            // its last byte
  int line;
  int column;

  bool whole() const { return kept == length; }
  bool is(const char* word) const {
    return whole() && std::strlen(word) == length && std::memcmp(text, word, length) == 0;
  }
  // The token after its first byte.
  Token rest() const { return Token{text + 1, kept - 1, length - 1, last, line, column + 1}; }
  // As a message shows it (a keyword, a time stamp), and in quotes.
  std::string bare() const;
  std::string quoted() const { return "'" + bare() + "'"; }
};

inline int clampToInt(uint64_t n) { return n > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(n); }

// A run of decimal digits, the whole of [text, text + length), as an
// unsigned 64-bit value; false when it is empty, holds another character or
// does not fit. (The text library's integers are 32-bit; VCD times are not.)
bool readTicks(const char* text, std::size_t length, uint64_t* value);

// $dumpvars, $dumpon, $dumpoff or $dumpall.
bool isDumpKeyword(const Token& t);

// The dump's bytes from a file or from a text in memory.
class Input {
public:
  Input() : file_(nullptr), text_(nullptr), at_(0), failed_(false) {}
  ~Input() {
    if (file_) std::fclose(file_);
  }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // False, with the cause in why, when the file cannot be opened or cannot
  // be read from its start a second time (a pipe).
  bool openFile(const std::string& path, std::string& why) {
    file_ = openInput(path, why);
    if (!file_) return false;
    if (std::fseek(file_, 0, SEEK_SET) != 0) {
      why = "it cannot be read twice (give a file, not a pipe)";
      return false;
    }
    return true;
  }
  void openText(const std::string* text) { text_ = text; }

  bool rewind() {
    at_ = 0;
    if (!file_) return true;
    std::clearerr(file_);
    return std::fseek(file_, 0, SEEK_SET) == 0;
  }

  // Up to count bytes; fewer only at the end or on a read error (failed).
  std::size_t read(char* to, std::size_t count) {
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
  bool failed() const { return failed_; }

private:
  std::FILE* file_;
  const std::string* text_;
  std::size_t at_;
  bool failed_;
};

// A place in the dump: its offset, and its line and where that line starts.
struct Mark {
  uint64_t offset;
  uint64_t line;
  uint64_t lineStart;
};

// The dump's tokens, read block by block. A token that runs past the end of
// the buffer is kept whole (the buffer grows to hold it) up to the cap; one
// longer than the cap keeps only its first TOKEN_SHOWN + 2 bytes.
class Scanner {
public:
  // blockSize >= 1.
  Scanner(Input& input, std::size_t blockSize)
      : input_(input), blockSize_(blockSize), capacity_(blockSize), buffer_(new char[blockSize]),
        p_(buffer_.get()), end_(buffer_.get()), base_(0), ended_(false), line_(1), lineStart_(0),
        cap_(SIZE_MAX) {}

  void setCap(std::size_t cap) { cap_ = cap; }

  Mark mark() const { return Mark{offset(p_), line_, lineStart_}; }
  uint64_t offset() const { return offset(p_); }
  int line() const { return clampToInt(line_); }
  int column() const { return clampToInt(offset(p_) - lineStart_ + 1); }

  // Reads again from the start and stands at the mark. False when the
  // input ends before it.
  bool restartAt(const Mark& mark);

  // The next token; false at the end of the input. Inline: it runs for
  // every token of the dump.
  bool next(Token& token) {
    const unsigned char* classes = BYTE_CLASSES.of;
    for (;;) {
      const char* p = p_;
      const char* end = end_;
      while (p < end) {
        unsigned char k = classes[static_cast<unsigned char>(*p)];
        if (k == BYTE_TOKEN) break;
        if (k == BYTE_LINE) {
          ++line_;
          lineStart_ = offset(p) + 1;
        }
        ++p;
      }
      p_ = p;
      if (p < end) break;
      const char* keep = end_;
      bool more = refill(keep);
      p_ = keep;
      if (!more) return false;
    }
    const char* start = p_;
    token.line = clampToInt(line_);
    token.column = clampToInt(offset(start) - lineStart_ + 1);
    const char* p = start + 1;
    std::size_t cutLength = 0;   // bytes stepped over of a cut token
    bool cut = false;
    for (;;) {
      while (p < end_ && classes[static_cast<unsigned char>(*p)] == BYTE_TOKEN) ++p;
      if (p < end_) break;
      std::size_t soFar = static_cast<std::size_t>(p - start);
      if (!cut && soFar >= cap_) {
        std::size_t keep = soFar < sizeof head_ ? soFar : sizeof head_;
        std::memcpy(head_, start, keep);
        headKept_ = keep;
        cut = true;
      }
      bool more;
      if (cut) {
        cutLength += soFar;
        last_ = p[-1];
        const char* keep = end_;
        more = refill(keep);
        start = p = keep;
      } else {
        const char* keep = start;
        more = refill(keep);
        start = keep;
        p = keep + soFar;
      }
      if (!more) break;
    }
    p_ = p;
    if (cut) {
      cutLength += static_cast<std::size_t>(p - start);
      if (p > start) last_ = p[-1];
      token.text = head_;
      token.kept = headKept_;
      token.length = cutLength;
      token.last = last_;
    } else {
      token.text = start;
      token.kept = token.length = static_cast<std::size_t>(p - start);
      token.last = p[-1];
    }
    return true;
  }

private:
  uint64_t offset(const char* at) const { return base_ + static_cast<uint64_t>(at - buffer_.get()); }

  // Reads the next block, keeping [keep, end_) at the front of the buffer,
  // where keep then points (pointers into the buffer are then stale). False
  // when no byte came.
  bool refill(const char*& keep);

  Input& input_;
  const std::size_t blockSize_;
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  const char* p_;
  const char* end_;
  uint64_t base_;       // the offset of buffer_[0]
  bool ended_;          // the input gave its last byte
  uint64_t line_;
  uint64_t lineStart_;  // the offset where the line starts
  std::size_t cap_;
  char head_[TOKEN_SHOWN + 2];
  std::size_t headKept_ = 0;
  char last_ = 0;
};

}  // namespace Vcd

#endif
