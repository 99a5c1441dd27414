// The host's time, frequency and percentage readers: on success a value in
// the range each promises, the cursor just past one token that ends at white
// space or the end, and the same value for that token alone; on failure a
// message without control bytes, the value untouched and the cursor at the
// start of the token or (a unit parted from its number) on the white space
// just after it.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "asciichar.h"
#include "fuzzinput.h"
#include "inputerror.h"
#include "timetext.h"

namespace {

const char* afterspace(const char* p) {
  while (asciispace(static_cast<unsigned char>(*p))) p++;
  return p;
}

// Runs reader on the text and checks the cursor and message; on success
// reads the token again from an exactly sized block of its own, which must
// give the same value. Returns the reader's result.
template <typename Value, typename Reader>
int check(const FuzzText& in, Reader reader, Value* value, Value untouched) {
  const char* p = in.text();
  std::string why;
  *value = untouched;
  int result = reader(&p, value, why);
  const char* start = afterspace(in.text());
  FUZZ_CHECK(result == 0 || result == 1);
  FUZZ_CHECK(in.within(in.text(), p));
  if (!result) {
    FUZZ_CHECK(!why.empty());
    for (char c : why) FUZZ_CHECK(shownWidth(static_cast<unsigned char>(c)) == 1);
    FUZZ_CHECK(std::memcmp(value, &untouched, sizeof untouched) == 0);
    const char* tokenEnd = start;
    while (*tokenEnd && !asciispace(static_cast<unsigned char>(*tokenEnd))) tokenEnd++;
    FUZZ_CHECK(p == start || (p == tokenEnd && *p && p > start));
    return 0;
  }
  FUZZ_CHECK(p > start);
  FUZZ_CHECK(!*p || asciispace(static_cast<unsigned char>(*p)));
  for (const char* c = start; c < p; c++) FUZZ_CHECK(!asciispace(static_cast<unsigned char>(*c)));
  FuzzText alone(reinterpret_cast<const std::uint8_t*>(start), static_cast<std::size_t>(p - start));
  const char* q = alone.text();
  Value again = untouched;
  std::string whyAgain;
  FUZZ_CHECK(reader(&q, &again, whyAgain) == 1);
  FUZZ_CHECK(q == alone.end());
  FUZZ_CHECK(std::memcmp(&again, value, sizeof again) == 0);
  return 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzText in(data, size);

  int64_t ps;
  if (check(in, readTime, &ps, int64_t{-7})) FUZZ_CHECK(ps >= 0 && ps < INT64_MAX);

  double hertz;
  if (check(in, readFrequency, &hertz, -1.0)) {
    FUZZ_CHECK(std::isfinite(hertz) && hertz > 0);
    FUZZ_CHECK(1e12 / hertz >= 2);   // a period of at least 2 ps, and a time
    FUZZ_CHECK(1e12 / hertz < 9223372036854775807.0);
  }

  double fraction;
  if (check(in, readPercent, &fraction, -1.0)) FUZZ_CHECK(fraction > 0 && fraction < 1);
  return 0;
}
