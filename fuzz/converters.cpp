// The whole-string converters against their twin readers: the reader's value
// when it succeeds, the default when it fails. And hextobytes into
// destinations of exactly the size it is allowed to fill.
#include <cstdint>
#include <cstring>

#include "fuzzinput.h"
#include "textscan.h"
#include "valuetext.h"

namespace {

const int fallback = -123456789;

void twin(const FuzzText& in, int (*reader)(const char**, int*), int (*converter)(const char*, int)) {
  const char* p = in.text();
  int v;
  int expected = reader(&p, &v) ? v : fallback;
  FUZZ_CHECK(converter(in.text(), fallback) == expected);
  FUZZ_CHECK(converter(nullptr, fallback) == fallback);
}

void real(const FuzzText& in) {
  const char* p = in.text();
  double v;
  double expected = scanreal(&p, &v, '.') ? v : -0.25;
  double got = texttoreal(in.text(), -0.25);
  FUZZ_CHECK(std::memcmp(&got, &expected, sizeof got) == 0);
}

void length(const FuzzText& in, int factor, int divisor) {
  const char* p = in.text();
  int v;
  int expected = scanlength(&p, &v, factor, divisor) ? v : fallback;
  FUZZ_CHECK(texttolength(in.text(), fallback, factor, divisor) == expected);
}

unsigned nibble(char c) {
  unsigned code = (unsigned char)c;
  return code >= 'A' ? code - 55 : code - 48;
}

// The hexadecimal branch, and the raw branch with the text's bytes as the
// source, each into a block of exactly the limit.
void bytes(const FuzzText& in, unsigned limit) {
  const unsigned pairs = (unsigned)((in.end() - in.text()) / 2);
  const unsigned expected = pairs < limit ? pairs : limit;
  Block destblock(limit ? limit : 1);
  unsigned char* dest = reinterpret_cast<unsigned char*>(destblock.bytes);
  unsigned count = limit;
  FUZZ_CHECK(hextobytes(in.text(), dest, &count, nullptr, 0) == dest);
  FUZZ_CHECK(count == expected);
  for (unsigned i = 0; i < count; i++)
    FUZZ_CHECK(dest[i] == (unsigned char)(nibble(in.text()[2 * i]) * 16 + nibble(in.text()[2 * i + 1])));

  const unsigned length = (unsigned)(in.end() - in.text());
  Block rawblock(length ? length : 1);
  unsigned char* raw = reinterpret_cast<unsigned char*>(rawblock.bytes);
  std::memcpy(raw, in.text(), length);
  count = limit;
  FUZZ_CHECK(hextobytes(nullptr, dest, &count, raw, length) == dest);
  FUZZ_CHECK(count == (length < limit ? length : limit));
  FUZZ_CHECK(std::memcmp(dest, raw, count) == 0);
  count = limit;
  FUZZ_CHECK(hextobytes(nullptr, dest, &count, nullptr, length) == nullptr && count == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const unsigned limit = takebytes(&data, &size, 1) % 40;
  const int factor = (int)takebytes(&data, &size, 4);
  const int divisor = (int)takebytes(&data, &size, 1) % 200 - 20;
  FuzzText in(data, size);
  twin(in, scansigned, texttoint);
  twin(in, scanhex, texttohex);
  twin(in, scaninteger, texttointeger);
  twin(in, scanbool, texttobool);
  twin(in, scantriple, texttotriple);
  real(in);
  length(in, factor, divisor);
  length(in, 100000, 1);
  bytes(in, limit);
  return 0;
}
