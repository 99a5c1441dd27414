// Wildcard matching against a plain model of its one-pass rule, the case
// rule against upper-cased copies, and every one-pass match against fnmatch
// (which backtracks, so it accepts at least as much where the two agree on
// what the wildcards mean).
#include <fnmatch.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "fuzzinput.h"
#include "textmodels.h"
#include "textscan.h"

namespace {

// One pass: after a run of '*' and '?', the literal run that follows (escapes
// resolved, at most 1023 characters) is taken at its first occurrence.
bool onepass(const std::string& p, const std::string& t, bool escapes) {
  std::size_t i = 0, j = 0;
  for (;;) {
    if (escapes && p[i] == '\\' && i + 1 < p.size()) {
      if (j == t.size() || p[i + 1] != t[j]) return false;
      i += 2;
      j++;
    } else if (i == p.size()) {
      return j == t.size();
    } else if (p[i] == '?') {
      if (j == t.size()) return false;
      i++;
      j++;
    } else if (p[i] == '*') {
      while (i < p.size() && (p[i] == '*' || p[i] == '?')) i++;
      if (i == p.size()) return true;
      std::string run;
      while (i < p.size() && p[i] != '*' && p[i] != '?' && run.size() < 1023) {
        if (escapes && p[i] == '\\' && i + 1 < p.size()) i++;
        run += p[i++];
      }
      std::size_t at = j < t.size() ? t.find(run, j) : std::string::npos;
      if (at == std::string::npos) return false;
      j = at + run.size();
    } else {
      if (j == t.size() || p[i] != t[j]) return false;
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

  const bool exact = wildmatch(pattern.text(), text.text(), escapes) == 0;
  FUZZ_CHECK(exact == onepass(p, t, escapes));

  const bool nocase = wildmatchnocase(pattern.text(), text.text(), escapes) == 0;
  FUZZ_CHECK(nocase == onepass(uppermodel(p), uppermodel(t), escapes));

  // A '?' right after a '*' matches nothing here, one character in fnmatch.
  if (exact && !escapes && !std::strchr(pattern.text(), '[') && !std::strstr(pattern.text(), "*?"))
    FUZZ_CHECK(fnmatch(pattern.text(), text.text(), FNM_NOESCAPE) == 0);
  return 0;
}
