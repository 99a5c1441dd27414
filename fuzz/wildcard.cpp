// Wildcard matching against a plain model of its one-pass rule and its
// failure codes, exact and ignoring case, and every one-pass match against
// fnmatch (which backtracks, so it accepts at least as much where the two
// agree on what the wildcards mean).
#include <fnmatch.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "asciichar.h"
#include "fuzzinput.h"
#include "textscan.h"

namespace {

// One pass: after a run of '*' and '?', the literal run that follows (escapes
// resolved, at most 1023 characters) is taken at its first occurrence. The
// result is 0 for a match, otherwise the failure code: a difference of
// characters as signed 8-bit values (upper-cased when fold), the end of a
// string counting as 0, or the code of the '?', of the backslash, or of the
// run's first character as it is.
int onepass(const std::string& p, const std::string& t, bool escapes, bool fold) {
  auto at = [](const std::string& s, std::size_t i) -> char { return i < s.size() ? s[i] : '\0'; };
  auto code = [fold](char c) -> int {
    return static_cast<signed char>(fold ? asciiupper(c) : c);
  };
  std::size_t i = 0, j = 0;
  for (;;) {
    if (escapes && p[i] == '\\' && i + 1 < p.size()) {
      if (j == t.size()) return '\\';
      if (code(p[i + 1]) != code(t[j])) return code(p[i + 1]) - code(t[j]);
      i += 2;
      j++;
    } else if (i == p.size()) {
      return 0 - code(at(t, j));
    } else if (p[i] == '?') {
      if (j == t.size()) return '?';
      i++;
      j++;
    } else if (p[i] == '*') {
      while (i < p.size() && (p[i] == '*' || p[i] == '?')) i++;
      if (i == p.size()) return 0;
      std::string run;
      while (i < p.size() && p[i] != '*' && p[i] != '?' && run.size() < 1023) {
        if (escapes && p[i] == '\\' && i + 1 < p.size()) i++;
        run += p[i++];
      }
      std::size_t found = std::string::npos;
      for (std::size_t s = j; s < t.size() && found == std::string::npos; s++) {
        std::size_t k = 0;
        while (k < run.size() && code(at(t, s + k)) == code(run[k])) k++;
        if (k == run.size()) found = s;
      }
      if (found == std::string::npos) return static_cast<signed char>(run[0]);
      j = found + run.size();
    } else {
      if (j == t.size()) return code(p[i]);
      if (code(p[i]) != code(t[j])) return code(p[i]) - code(t[j]);
      i++;
      j++;
    }
  }
}

}  // namespace

// The input is a flag byte, then the pattern and the text separated by the
// first NUL; each is held in a block of its own exact size.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int escapes = takebytes(&data, &size, 1) & 1;
  const std::uint8_t* nul = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
  const std::size_t patternLength = nul ? static_cast<std::size_t>(nul - data) : size;
  FuzzText pattern(data, patternLength);
  FuzzText text(nul ? nul + 1 : data + size, nul ? size - patternLength - 1 : 0);
  const std::string p = pattern.text(), t = text.text();

  const int exactcode = wildmatch(pattern.text(), text.text(), escapes);
  FUZZ_CHECK(exactcode == onepass(p, t, escapes, false));
  const bool exact = exactcode == 0;

  const int nocasecode = wildmatchnocase(pattern.text(), text.text(), escapes);
  FUZZ_CHECK(nocasecode == onepass(p, t, escapes, true));

  // A '?' right after a '*' matches nothing here, one character in fnmatch.
  if (exact && !escapes && !std::strchr(pattern.text(), '[') && !std::strstr(pattern.text(), "*?"))
    FUZZ_CHECK(fnmatch(pattern.text(), text.text(), FNM_NOESCAPE) == 0);
  return 0;
}
