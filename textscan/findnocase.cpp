#include "textscan.h"

#include <cstdint>
#include <cstring>

#include "asciichar.h"
#include "nocasesearch.h"

namespace {

// How common each byte is in text, higher for more common: space, then the
// letters in their order of frequency in English (either case), the common
// punctuation, digits, the rest of ASCII, control characters and bytes beyond
// ASCII. Only the choice of the positions to test first depends on it, never
// a result.
struct Commonness {
  unsigned char of[256];
};

constexpr void give(Commonness& table, const char* bytes, int value) {
  for (; *bytes; bytes++) table.of[static_cast<unsigned char>(*bytes)] = static_cast<unsigned char>(value);
}

constexpr Commonness makecommonness() {
  Commonness table{};
  for (int c = 0; c < 256; c++) table.of[c] = c >= 0x20 && c < 0x7F ? 50 : 40;
  give(table, "0123456789\t", 60);
  give(table, ".,\n", 70);
  const char letters[] = "etaoinshrdlcumwfgypbvkjxqz";
  for (int i = 0; letters[i]; i++) {
    const char both[] = {letters[i], static_cast<char>(letters[i] - 32), '\0'};
    give(table, both, 90 - i);
  }
  give(table, " ", 100);
  return table;
}

constexpr Commonness commonness = makecommonness();

// A 16-byte block of text, compared byte by byte in one step.
typedef unsigned char block __attribute__((vector_size(16)));
const size_t blocksize = sizeof(block);

block loadblock(const unsigned char* p) {
  block b;
  std::memcpy(&b, p, sizeof b);
  return b;
}

block everybyte(unsigned char c) {
  block b;
  std::memset(&b, c, sizeof b);
  return b;
}

// Whether any byte of a comparison's result is set.
template <class Mask>
bool anyset(Mask m) {
  std::uint64_t halves[2];
  static_assert(sizeof halves == sizeof m, "two halves");
  std::memcpy(halves, &m, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// Whether the pattern occurs at s, ignoring the case of A-Z.
bool agrees(const nocasepattern* pattern, const unsigned char* s) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(pattern->text);
  for (size_t k = 0; k < pattern->length; k++)
    if (asciiupper(s[k]) != asciiupper(p[k])) return false;
  return true;
}

// Whether the text has both rare characters where the occurrence at s has them.
bool passes(const nocasepattern* pattern, const unsigned char* s) {
  return (s[pattern->rare[0]] | pattern->fold[0]) == pattern->want[0] &&
         (s[pattern->rare[1]] | pattern->fold[1]) == pattern->want[1];
}

}  // namespace

void nocaseprepare(nocasepattern* pattern, const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  const size_t n = strlen(text);
  pattern->text = text;
  pattern->length = n;
  // The least common position first, the next least common second; the
  // earlier of two equally common positions.
  size_t first = 0, second = 0;
  unsigned firstcommonness = n ? commonness.of[p[0]] : 0, secondcommonness = 256;
  for (size_t i = 1; i < n; i++) {
    const unsigned c = commonness.of[p[i]];
    if (c >= secondcommonness) continue;
    if (c < firstcommonness) {
      second = first;
      secondcommonness = firstcommonness;
      first = i;
      firstcommonness = c;
    } else {
      second = i;
      secondcommonness = c;
    }
  }
  pattern->rare[0] = first;
  pattern->rare[1] = second;
  for (int k = 0; k < 2; k++) {
    const unsigned char c = n ? p[pattern->rare[k]] : 0;
    // A letter passes in either case: c | 0x20 is its lower-case form, and
    // no byte but the two forms of a letter gives a letter's lower-case form.
    pattern->fold[k] = asciiletter(c) ? 0x20 : 0;
    pattern->want[k] = asciiletter(c) ? asciilower(c) : c;
  }
}

// Sixteen starts at a time: a start is compared in full only when the text
// has both rare characters where it needs them. The block reads end before
// the last start that fits plus the pattern's length, that is before known;
// the starts after the last whole block are taken one by one.
const char* nocasesearch(const nocasepattern* pattern, const char* text, size_t from,
                         size_t known) {
  const size_t n = pattern->length;
  if (n == 0 || known < n) return nullptr;
  const unsigned char* t = reinterpret_cast<const unsigned char*>(text);
  const size_t last = known - n;  // the last start at which the pattern fits
  const unsigned char* r0 = t + pattern->rare[0];
  const unsigned char* r1 = t + pattern->rare[1];
  const block fold0 = everybyte(pattern->fold[0]), want0 = everybyte(pattern->want[0]);
  const block fold1 = everybyte(pattern->fold[1]), want1 = everybyte(pattern->want[1]);
  size_t i = from;
  for (; i + blocksize - 1 <= last; i += blocksize) {
    const auto candidates = ((loadblock(r0 + i) | fold0) == want0) &
                            ((loadblock(r1 + i) | fold1) == want1);
    if (!anyset(candidates)) continue;
    for (size_t k = 0; k < blocksize; k++)
      if (candidates[k] && agrees(pattern, t + i + k)) return text + i + k;
  }
  for (; i <= last; i++)
    if (passes(pattern, t + i) && agrees(pattern, t + i)) return text + i;
  return nullptr;
}

// The text is measured as the search goes, in pieces that double in size,
// so that finding an occurrence costs in proportion to its place, not to the
// length of the text. memchr stops at the first NUL: it reads no byte after it.
const char* findnocase(const char* text, const char* pattern) {
  nocasepattern prepared;
  nocaseprepare(&prepared, pattern);
  const size_t n = prepared.length;
  if (n == 0) return text;
  size_t known = 0, from = 0;
  for (size_t piece = 256;; piece = known) {
    const char* nul = static_cast<const char*>(std::memchr(text + known, 0, piece));
    known = nul ? static_cast<size_t>(nul - text) : known + piece;
    if (const char* at = nocasesearch(&prepared, text, from, known)) return at;
    if (nul) return nullptr;
    if (known >= n) from = known - n + 1;
  }
}
