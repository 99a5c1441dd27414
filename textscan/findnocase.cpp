#include "textscan.h"

#include <cstring>

#include "asciichar.h"
#include "nocasesearch.h"

void nocaseprepare(nocasepattern* pattern, const char* text) {
  size_t n = strlen(text);
  pattern->text = text;
  pattern->length = n;
  for (unsigned& entry : pattern->skip) entry = static_cast<unsigned>(n);
  for (size_t i = 0; i < n; i++) {
    const unsigned distance = static_cast<unsigned>(n - 1 - i);
    pattern->skip[asciiupper(text[i])] = distance;
    pattern->skip[asciilower(text[i])] = distance;
  }
}

namespace {

// The alignments of the pattern whose last character lies at a text position
// from end up to (not including) limit.
struct lane {
  size_t end;
  size_t limit;
};

// The alignment at l->end, whose last character agrees, compared backwards:
// its start when all of it agrees; otherwise null, the lane moved on by the
// skip entry of the text character that differs, or by enough to bring the
// end of the pattern one position further, whichever is more.
const char* tryalignment(const nocasepattern* pattern, const unsigned char* t, lane* l) {
  const size_t n = pattern->length;
  const unsigned char* pat = reinterpret_cast<const unsigned char*>(pattern->text);
  size_t i = l->end, j = n - 1;
  for (;;) {
    if (j == 0) return reinterpret_cast<const char*>(t + i);
    i--;
    j--;
    if (asciiupper(t[i]) != asciiupper(pat[j])) break;
  }
  size_t shift = pattern->skip[t[i]];
  if (shift < n - j) shift = n - j;
  l->end = i + shift;
  return nullptr;
}

// One step of a lane: while the pattern's last character differs, the lane
// moves on by the skip entry of the text character under it, which is 0
// exactly for the last character (in either case); then the alignment is
// compared.
inline const char* step(const nocasepattern* pattern, const unsigned char* t, lane* l) {
  const unsigned stride = pattern->skip[t[l->end]];
  if (stride) {
    l->end += stride;
    return nullptr;
  }
  return tryalignment(pattern, t, l);
}

// The first occurrence among the alignments of a lane, or null.
const char* runlane(const nocasepattern* pattern, const unsigned char* t, lane l) {
  while (l.end < l.limit)
    if (const char* at = step(pattern, t, &l)) return at;
  return nullptr;
}

// Texts from this length on are searched in two halves side by side, so that
// the look-ups of one overlap those of the other: each stride waits for the
// text byte and its skip entry, and two independent lanes do twice the work
// in that time.
const size_t twolanes = 256;

}  // namespace

// An occurrence that starts in the first half is found by lane a, one that
// starts in the second half by lane b; b's first is the answer only when a
// has none.
const char* nocasesearch(const nocasepattern* pattern, const char* text, size_t length) {
  const size_t n = pattern->length;
  const unsigned char* t = reinterpret_cast<const unsigned char*>(text);
  if (n == 0) return text;
  if (n > length) return nullptr;
  if (length < twolanes || n > length / 4) return runlane(pattern, t, lane{n - 1, length});
  const size_t half = length / 2;
  lane a{n - 1, half + n - 1}, b{half + n - 1, length};
  const char* inb = nullptr;
  while (a.end < a.limit && b.end < b.limit && !inb) {
    if (const char* at = step(pattern, t, &a)) return at;
    inb = step(pattern, t, &b);
  }
  if (const char* at = runlane(pattern, t, a)) return at;
  return inb ? inb : runlane(pattern, t, b);
}

const char* findnocase(const char* text, const char* pattern) {
  nocasepattern prepared;
  nocaseprepare(&prepared, pattern);
  if (prepared.length == 0) return text;
  return nocasesearch(&prepared, text, strlen(text));
}
