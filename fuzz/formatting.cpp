// fmteng and fmtlength: texts within their 30 and 15 bytes (a caller's
// buffer is a heap block of exactly that size), the same text in the static
// buffer, and numbers that read back close to the value formatted.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzzinput.h"
#include "valuetext.h"

namespace {

const char engletters[] = "TGMkmunpf";
const double engscales[] = {1e12, 1e9, 1e6, 1e3, 1e-3, 1e-6, 1e-9, 1e-12, 1e-15};

// The value of a fmteng text: the number with its prefix letter after it or
// in place of the point, or a "%g" text.
double engvalue(const char* text) {
  char copy[30];
  std::strcpy(copy, text);
  if (std::strchr(copy, 'e')) return std::strtod(copy, nullptr);
  double scale = 1;
  for (char* p = copy; *p; p++) {
    const char* letter = std::strchr(engletters, *p);
    if (letter) {
      scale = engscales[letter - engletters];
      if (p[1]) {
        *p = '.';  // letter in place of the point
      } else {
        *p = '\0';
      }
      break;
    }
  }
  return std::strtod(copy, nullptr) * scale;
}

void checkeng(double value, int digits, int prefixAsPoint) {
  Block buffer(30);
  char* text = fmteng(value, digits, prefixAsPoint, buffer.bytes);
  FUZZ_CHECK(text == buffer.bytes);
  const std::size_t length = strnlen(buffer.bytes, 30);
  FUZZ_CHECK(length < 30);
  FUZZ_CHECK(std::strcmp(fmteng(value, digits, prefixAsPoint, nullptr), buffer.bytes) == 0);
  if (std::isfinite(value)) {
    const int c = digits > 15 ? 15 : digits;
    const double m = std::fabs(value);
    const double back = engvalue(buffer.bytes);
    if (std::strcmp(buffer.bytes, "0.00") == 0) {
      FUZZ_CHECK(m < 1e-15);
    } else if (std::strchr(buffer.bytes, 'e')) {
      // Too large for fixed point: "%.*g" with c significant digits.
      // Rounded up past the largest double, it reads back as an infinity.
      FUZZ_CHECK(m >= 1e25);
      const int precision = c < 1 ? 1 : c;
      if (std::isinf(back))
        FUZZ_CHECK(m > 1e307);
      else
        FUZZ_CHECK(std::fabs(back - value) <= (0.5001 * std::pow(10.0, 1 - precision) + 1e-15) * m);
    } else {
      // Rounded to about c significant digits (at least two are shown).
      const double tolerance = c <= 2 ? 0.051 : 0.0051 * std::pow(10.0, 3 - c) + 1e-13;
      FUZZ_CHECK(std::fabs(back - value) <= tolerance * m);
    }
  }
}

void checklength(int count, int step) {
  Block buffer(15);
  int unit = 0x5A5A5A5A;
  char* text = fmtlength(count, &unit, step, buffer.bytes);
  FUZZ_CHECK(text == buffer.bytes);
  FUZZ_CHECK(strnlen(buffer.bytes, 15) < 15);
  FUZZ_CHECK(std::strcmp(fmtlength(count, nullptr, step, nullptr), buffer.bytes) == 0);
  if (count == 0) {
    FUZZ_CHECK(unit == 0x5A5A5A5A && std::strcmp(buffer.bytes, "0") == 0);
  } else {
    FUZZ_CHECK(unit == lengthunit(count, step));
    if (step > 0) {
      // The number in the unit chosen, to the decimals of the step and at
      // most six significant digits.
      const int product =
          static_cast<int>(static_cast<unsigned>(count) * static_cast<unsigned>(step));
      const double r = static_cast<double>(product) / unit * (unit == 1 ? 10 : 1);
      const double back = std::strtod(buffer.bytes, nullptr);
      FUZZ_CHECK(std::fabs(back - r) <= 0.5 + std::fabs(r) * 1e-5);
    } else {
      // No resolution: the count, bare.
      FUZZ_CHECK(unit == step);
      FUZZ_CHECK(std::fabs(std::strtod(buffer.bytes, nullptr) - count) <= std::fabs(count * 5e-6));
    }
  }
}

}  // namespace

// The input is an 8-byte double, a digits byte, a style byte, then a count
// and a step of four bytes each.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint64_t bits = takebytes(&data, &size, 4);
  bits |= static_cast<std::uint64_t>(takebytes(&data, &size, 4)) << 32;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  const int digits = static_cast<int>(takebytes(&data, &size, 1)) - 100;
  const int style = static_cast<int>(takebytes(&data, &size, 1)) & 1;
  const int count = static_cast<int>(takebytes(&data, &size, 4));
  const int step = static_cast<int>(takebytes(&data, &size, 4));
  checkeng(value, digits, style);
  checklength(count, step);
  // Steps from the table of units and around it, with small counts.
  checklength(count % 200, (step & 0x7FFFFFFF) % 3000000);
  return 0;
}
