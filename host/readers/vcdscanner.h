// A value change dump below its grammar (vcdreader.h): its bytes read block
// by block from a Vcd::Input, and the white-space separated tokens in them
// with their offsets. A line and column are found only for a message: the
// input is read again from its start up to the place. The header and the
// body are read from these tokens (vcdheader.cpp, vcdreader.cpp); the body
// also reads the common value changes straight from the buffer (window).
#ifndef VCDSCANNER_H
#define VCDSCANNER_H

#include "inputerror.h"
#include "vcdinput.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace Vcd {

// The classes of bytes that the scanning loops tell apart, one table
// look-up a byte. A NUL is a byte of a token, but also the byte that ends
// the buffer, so that the loops stop at either and only then look which it
// is.
enum : unsigned char { BYTE_TOKEN = 0, BYTE_SPACE = 1, BYTE_NUL = 2 };

struct ByteClasses {
  unsigned char of[256];
  ByteClasses();
};
extern const ByteClasses BYTE_CLASSES;

inline unsigned char byteClass(char c) { return BYTE_CLASSES.of[static_cast<unsigned char>(c)]; }

// A white-space separated token. Its bytes stay valid up to the next token;
// its offset for good.
struct Token {
  const char* text;     // the token, or only its first bytes when it is cut
  std::size_t kept;     // the bytes at text
  std::size_t length;   // the whole token's length
  char last;            // its last byte
  uint64_t offset;      // where it starts in the dump

  bool whole() const { return kept == length; }
  bool is(const char* word) const {
    return whole() && std::strlen(word) == length && std::memcmp(text, word, length) == 0;
  }
  // The token after its first byte.
  Token rest() const { return Token{text + 1, kept - 1, length - 1, last, offset + 1}; }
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

// A place in the dump as messages give it: the line (1-based, lines end in
// LF) and the column (1-based bytes from the line's start), each at most
// INT_MAX.
struct Place {
  int line;
  int column;
};

// The dump's tokens, read block by block. A token that runs past the end of
// the buffer is kept whole (the buffer grows to hold it) up to the cap; one
// longer than the cap keeps only its first TOKEN_SHOWN + 2 bytes.
class Scanner {
public:
  // blockSize >= 1.
  Scanner(Input& input, std::size_t blockSize);

  void setCap(std::size_t cap) { cap_ = cap; }

  // Where the next byte is read.
  uint64_t offset() const { return offset(p_); }

  // The place of an offset read already. Reads the input again from its
  // start: the scanner reads nothing more after it.
  Place placeOf(uint64_t offset);

  // Reads again from the start and stands at offset. False when the input
  // ends before it.
  bool restartAt(uint64_t offset);

  // Reads the bytes [from, to) of the input only, as if they were all of
  // it, standing at from; offsets stay those of the input. Before any byte
  // is read.
  void readOnly(uint64_t from, uint64_t to);

  // Whether a read of the input failed.
  bool inputFailed() const { return input_.failed(); }

  // The bytes read and not yet taken, from the one returned up to the
  // buffer's end, where a NUL is (which a NUL of the dump is not); there
  // next reads on. take takes them up to at.
  const char* window() const { return p_; }
  void take(const char* at) { p_ = at; }

  // The next token; false at the end of the input. Inline: it runs for
  // every token of the header and of the body's less common forms.
  bool next(Token& token) {
    const char* p = p_;
    for (;;) {
      while (byteClass(*p) == BYTE_SPACE) ++p;
      if (p < end_) break;
      const char* keep = end_;
      bool more = refill(keep);
      p = keep;
      if (!more) {
        p_ = p;
        return false;
      }
    }
    const char* start = p;
    token.offset = offset(start);
    ++p;
    std::size_t cutLength = 0;   // bytes stepped over of a cut token
    bool cut = false;
    for (;;) {
      p = tokenEnd(p);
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

  // The first byte from p on that is white space or the buffer's end.
  const char* tokenEnd(const char* p) const {
    for (;;) {
      while (byteClass(*p) == BYTE_TOKEN) ++p;
      if (byteClass(*p) == BYTE_SPACE || p == end_) return p;
      ++p;   // a NUL of the dump
    }
  }

  // Reads the next block, keeping [keep, end_) at the front of the buffer,
  // where keep then points (pointers into the buffer are then stale). False
  // when no byte came.
  bool refill(const char*& keep);

  Input& input_;
  const std::size_t blockSize_;
  std::size_t capacity_;             // the buffer's bytes, and one more for the NUL at its end
  std::unique_ptr<char[]> buffer_;
  const char* p_;
  const char* end_;
  uint64_t base_;       // the offset of buffer_[0]
  uint64_t next_;       // the offset of the next byte to read from the input
  uint64_t limit_;      // the offset where the bytes read end
  bool ended_;          // the input gave its last byte
  std::size_t cap_;
  char head_[TOKEN_SHOWN + 2];
  std::size_t headKept_ = 0;
  char last_ = 0;
};

}  // namespace Vcd

#endif
