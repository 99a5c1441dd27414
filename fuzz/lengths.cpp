// The length reader, the triple and the hexadecimal range: cursor
// disciplines, the out-values on failure and the limit of a length.
#include <cstdint>
#include <cstring>

#include "fuzzinput.h"
#include "textscan.h"

namespace {

const int factors[] = {100000, 1, 100, 2540000, 30480000, -1, 0, 2147483647, -2147483647 - 1};
const int divisors[] = {1, 100, 0, -1, 7, 254, 2147483647};

void length(const FuzzText& in, int factor, int divisor) {
  const char* p = in.text();
  int v = 0x5A5A5A5A;
  int found = scanlength(&p, &v, factor, divisor);
  FUZZ_CHECK(in.within(in.text(), p));
  if (found)
    FUZZ_CHECK(v > -2147483647 && v < 2147483647);
  else
    FUZZ_CHECK(v == 0x5A5A5A5A);
  if (divisor == 0) FUZZ_CHECK(!found);
}

void triple(const FuzzText& in) {
  const char* p = in.text();
  int v = 0x5A5A5A5A;
  if (scantriple(&p, &v)) {
    FUZZ_CHECK(p > in.text() && in.within(in.text(), p) && p[-1] == ')');
  } else {
    FUZZ_CHECK(p == in.text() && v == 0x5A5A5A5A);
  }
}

// Both values are stored whatever the result: two runs from different
// starting values agree.
void hexrange(const FuzzText& in) {
  const char* p = in.text();
  int low = 0x5A5A5A5A, high = 0x5A5A5A5A;
  int found = scanhexrange(&p, &low, &high);
  FUZZ_CHECK(in.within(in.text(), p));
  const char* q = in.text();
  int low2 = 0x1234, high2 = 0x1234;
  FUZZ_CHECK(scanhexrange(&q, &low2, &high2) == found && q == p);
  FUZZ_CHECK(low == low2 && high == high2);
  if (found) FUZZ_CHECK(std::memchr(in.text(), '-', p - in.text()) != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const unsigned choice = takebytes(&data, &size, 1);
  const int factor = factors[(choice & 15) % (sizeof factors / sizeof *factors)];
  const int divisor = divisors[(choice >> 4) % (sizeof divisors / sizeof *divisors)];
  FuzzText in(data, size);
  length(in, factor, divisor);
  triple(in);
  hexrange(in);
  return 0;
}
