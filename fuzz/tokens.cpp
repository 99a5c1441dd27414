// The token readers, run one after another through one cursor as a caller
// takes a text apart: cursor disciplines, buffer limits (every output buffer
// is a heap block of exactly the size the reader may fill) and, for the
// skippers, the position against a plain model.
#include <cstdint>
#include <cstring>
#include <vector>

#include "asciichar.h"
#include "fuzzinput.h"
#include "textmodels.h"
#include "textscan.h"

namespace {

const char* const words[] = {"end", "ON", "", "a_b", "x", "\"", ", ;"};
const int wordcount = sizeof words / sizeof words[0];

// Checks and runs one reader at *p; op picks the reader, arg its parameter.
void step(const FuzzText& in, const char** p, unsigned op, unsigned arg) {
  const char* start = *p;
  const std::size_t rest = static_cast<std::size_t>(in.end() - start);
  const char c = static_cast<char>(arg);
  const char* word = words[arg % wordcount];
  switch (op % 12) {
    case 0: {  // scanfield: at most 63 characters and the NUL
      Block token(64, '#');
      scanfield(p, token.bytes, c ? c : ',');
      FUZZ_CHECK(std::strlen(token.bytes) <= 63);
      break;
    }
    case 1: {  // scanline: at most 1023 characters and the NUL
      Block token(1024, '#');
      int r = scanline(p, token.bytes);
      FUZZ_CHECK(r == (*start != '\0'));
      FUZZ_CHECK(std::strlen(token.bytes) <= 1023);
      break;
    }
    case 2: {  // scanchar: committing; NUL never found
      int r = scanchar(p, c);
      if (r) {
        FUZZ_CHECK(c != '\0' && (*p)[-1] == c);
        for (const char* s = start; s < *p - 1; s++) FUZZ_CHECK(asciispace(*s));
      } else {
        FUZZ_CHECK(*p == start);
      }
      break;
    }
    case 3: {  // scankeyword: committing; the whole identifier, up to 63
      int r = scankeyword(p, word);
      if (r) {
        FUZZ_CHECK(*p > start);
        FUZZ_CHECK(!asciiident(**p) || *p - start >= 63);
      } else {
        FUZZ_CHECK(*p == start);
      }
      break;
    }
    case 4: {  // scantext: committing prefix test
      int r = scantext(p, word);
      if (!r) FUZZ_CHECK(*p == start);
      if (r) FUZZ_CHECK(static_cast<std::size_t>(*p - start) >= std::strlen(word));
      break;
    }
    case 5: {  // scanident: unbounded, a buffer as long as the rest
      Block token(rest + 1, '#');
      if (scanident(p, token.bytes)) {
        const std::size_t length = std::strlen(token.bytes);
        FUZZ_CHECK(asciiidentstart(token.bytes[0]) && !asciiident(**p));
        FUZZ_CHECK(std::memcmp(*p - length, token.bytes, length) == 0);
      } else {
        FUZZ_CHECK(token.bytes[0] == '#');  // untouched
      }
      break;
    }
    case 6: {  // scanidentn: at most maxCount characters
      unsigned max = arg % 70;
      Block token(max + 1, '#');
      if (scanidentn(p, token.bytes, max)) FUZZ_CHECK(std::strlen(token.bytes) <= max);
      break;
    }
    case 7: {  // scanword: unbounded
      Block token(rest + 1, '#');
      int r = scanword(p, token.bytes, (arg & 1) ? word : nullptr);
      FUZZ_CHECK(r == (*start != '\0'));
      break;
    }
    case 8: {  // scanwordn: at most size characters, quoted or not
      unsigned size = arg % 70;
      Block token(size + 1, '#');
      scanwordn(p, token.bytes, (arg & 1) ? word : nullptr, size);
      FUZZ_CHECK(std::strlen(token.bytes) <= size);
      break;
    }
    case 9: {  // skippast: just past the first c outside quotes
      int r = skippast(p, c);
      const char* at = unquotedmodel(start, c);
      FUZZ_CHECK(r == (*at != '\0'));
      FUZZ_CHECK(*p == (r ? at + 1 : at));
      break;
    }
    case 10: {  // skipchars
      int r = skipchars(p, word);
      if (*start) {
        FUZZ_CHECK(*p == start + std::strspn(start, word));
        FUZZ_CHECK(r == (**p != '\0'));
      } else {
        FUZZ_CHECK(r == 0 && *p == start);
      }
      break;
    }
    default: {  // skipspace
      int r = skipspace(p);
      for (const char* s = start; s < *p; s++) FUZZ_CHECK(asciispace(*s));
      FUZZ_CHECK(!asciispace(**p) && r == (**p != '\0'));
      break;
    }
  }
  FUZZ_CHECK(in.within(start, *p));  // never backwards, never past the NUL
}

}  // namespace

// The input is a count of steps, two bytes (reader, parameter) per step, then
// the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  unsigned steps = takebytes(&data, &size, 1) % 17;
  std::vector<unsigned> ops;
  for (unsigned i = 0; i < steps && size >= 2; i++) {
    ops.push_back(takebytes(&data, &size, 1));
    ops.push_back(takebytes(&data, &size, 1));
  }
  FuzzText in(data, size);
  const char* p = in.text();
  for (std::size_t i = 0; i + 1 < ops.size(); i += 2) step(in, &p, ops[i], ops[i + 1]);
  return 0;
}
