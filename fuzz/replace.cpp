// findnocase and replaceall against plain models built on std::string, with
// exactly sized buffers: replaceall may write at most size + 1 bytes.
#include <cstdint>
#include <cstring>
#include <string>

#include "../tests/textlib/guardedtext.h"
#include "fuzzinput.h"
#include "textmodels.h"
#include "textscan.h"

namespace {

// The first occurrence at or after from, by upper-case forms when !exact.
std::size_t findmodel(const std::string& text, const std::string& pattern, std::size_t from,
                      bool exact) {
  return exact ? text.find(pattern, from) : uppermodel(text).find(uppermodel(pattern), from);
}

// The replacement as the bounded loop defines it; an empty pattern has no
// occurrences.
std::string replacemodel(const std::string& source, const std::string& pattern,
                         const std::string& replacement, bool exact, std::size_t size) {
  std::string out;
  std::size_t s = 0;
  while (!pattern.empty() && out.size() < size) {
    std::size_t at = findmodel(source, pattern, s, exact);
    if (at == std::string::npos) break;
    for (; s < at; s++)
      if (out.size() < size) out += source[s];
    if (out.size() + replacement.size() + 1 <= size) out += replacement;
    s = at + pattern.size();
  }
  for (; out.size() < size && s < source.size(); s++) out += source[s];
  return out;
}

}  // namespace

// The input is a flag byte (exact case, null replacement, the pattern placed
// inside the longer text, and five bits of its length), two size bytes, then
// source, pattern and replacement separated by NULs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const unsigned flags = takebytes(&data, &size, 1);
  const unsigned limit = takebytes(&data, &size, 2) % 4096;
  std::string parts[3];
  for (int i = 0; i < 3; i++) {
    const std::uint8_t* nul = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    std::size_t length = nul ? static_cast<std::size_t>(nul - data) : size;
    parts[i].assign(reinterpret_cast<const char*>(data), length);
    data += nul ? length + 1 : length;
    size -= nul ? length + 1 : length;
  }
  FuzzText source(reinterpret_cast<const std::uint8_t*>(parts[0].data()), parts[0].size());
  FuzzText pattern(reinterpret_cast<const std::uint8_t*>(parts[1].data()), parts[1].size());
  FuzzText replacement(reinterpret_cast<const std::uint8_t*>(parts[2].data()), parts[2].size());
  const bool exact = flags & 1;
  const char* repl = (flags & 2) ? nullptr : replacement.text();

  // findnocase
  const char* found = findnocase(source.text(), pattern.text());
  std::size_t at = findmodel(parts[0], parts[1], 0, false);
  FUZZ_CHECK(at == std::string::npos ? found == nullptr : found == source.text() + at);

  // The same on a text long enough to be measured in several pieces and
  // searched in blocks, up to about 3700 bytes as the flags choose, with the
  // pattern at a place the size bytes choose or at its end. It ends where an
  // unreadable page begins, so that a read past its NUL faults.
  std::string repeated = parts[0];
  const std::size_t longer = 700 + (flags >> 3) * 97;
  while (!parts[0].empty() && repeated.size() < longer) repeated += parts[0];
  if (flags & 4)
    repeated.insert(limit % (repeated.size() + 1), parts[1]);
  else
    repeated += parts[1];
  const GuardedText guarded(repeated);
  found = findnocase(guarded.text(), pattern.text());
  at = findmodel(repeated, parts[1], 0, false);
  FUZZ_CHECK(at == std::string::npos ? found == nullptr : found == guarded.text() + at);

  const std::string expected = replacemodel(parts[0], parts[1], repl ? parts[2] : "", exact, limit);

  // Into a separate buffer of exactly size + 1 bytes.
  {
    Block dest(limit + 1);
    FUZZ_CHECK(replaceall(dest.bytes, source.text(), pattern.text(), repl, exact, limit) ==
               dest.bytes);
    FUZZ_CHECK(expected == dest.bytes);
  }

  // In place, in a buffer as long as the source or size + 1 bytes, whichever
  // is more; the bytes after the first size + 1 keep what they held.
  const std::size_t sourceLength = parts[0].size();
  const std::size_t room = (limit > sourceLength ? limit : sourceLength) + 1;
  Block block(room, '#');
  char* buffer = block.bytes;
  std::memcpy(buffer, source.text(), sourceLength + 1);
  const std::string before(buffer, room);
  FUZZ_CHECK(replaceall(buffer, buffer, pattern.text(), repl, exact, limit) == buffer);
  FUZZ_CHECK(expected == buffer);
  for (std::size_t i = limit + 1; i < room; i++) FUZZ_CHECK(buffer[i] == before[i]);

  // In place with the largest size: the work buffer is bounded by what the
  // result can need; a result no longer than the source fits the buffer.
  if (!repl || std::strlen(repl) <= std::strlen(pattern.text())) {
    std::memcpy(buffer, source.text(), sourceLength + 1);
    FUZZ_CHECK(replaceall(buffer, buffer, pattern.text(), repl, exact, 0xFFFFFFFFu) == buffer);
    FUZZ_CHECK(replacemodel(parts[0], parts[1], repl ? parts[2] : "", exact, SIZE_MAX) == buffer);
  }
  return 0;
}
