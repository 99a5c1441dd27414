// fmteng and fmtlength: texts within their 30 and 15 bytes (a caller's
// buffer is a heap block of exactly that size), the same text in the static
// buffer, and numbers that read back close to the value formatted; fmteng's
// text exactly as its plain algorithm writes it with printf, and the
// fixed-point text against printf's.
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fixedtext.h"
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

// fmteng as its plain algorithm writes it, with printf: the divisor carried
// by division by 1000, the field from the table of widths and decimals, the
// letter after the number or in place of the point, and "%.*g" for a text
// that does not fit 30 bytes.
std::string engmodel(double value, int digits, int prefixAsPoint) {
  char text[80];
  if (!std::isfinite(value)) {
    std::snprintf(text, sizeof text, "%g", std::isnan(value) ? std::fabs(value) : value);
    return text;
  }
  const int c = digits > 15 ? 15 : digits;
  const double m = std::fabs(value);
  double divisor = 1e12;
  int position = 0;
  while (m / divisor < 0.999999999999999 && divisor > 1e-18) {
    divisor /= 1000;
    position++;
  }
  if (position == 10) return "0.00";
  // Rows: s from 99.99, from 9.999, below; columns: c up to 2, 3, from 4
  // (where the table holds what is added to c).
  const double s = m / divisor;
  const int row = s >= 99.99 ? 0 : s >= 9.999 ? 1 : 2, column = c <= 2 ? 0 : c == 3 ? 1 : 2;
  const int widths[3][3] = {{3, 3, 0}, {2, 4, 1}, {3, 4, 1}};
  const int places[3][3] = {{0, 0, -3}, {0, 1, -2}, {1, 2, -1}};
  const int width = widths[row][column] + (column == 2 ? c : 0);
  const int decimals = places[row][column] + (column == 2 ? c : 0);
  int n = std::snprintf(text, sizeof text, "%*.*f", width, decimals, value / divisor);
  const char letter = "TGMk\0munpf"[position];
  char* point = std::strchr(text, '.');
  const bool fits = prefixAsPoint ? n < 30 && (position == 4 || point || n + 1 < 30) : n + 1 < 30;
  if (!fits) {
    std::snprintf(text, sizeof text, "%.*g", c < 1 ? 1 : c, value);
  } else if (position != 4) {
    if (prefixAsPoint && point) {
      *point = letter;
    } else {
      text[n] = letter;
      text[n + 1] = '\0';
    }
  }
  return text;
}

void checkeng(double value, int digits, int prefixAsPoint) {
  Block buffer(30);
  char* text = fmteng(value, digits, prefixAsPoint, buffer.bytes);
  FUZZ_CHECK(text == buffer.bytes);
  const std::size_t length = strnlen(buffer.bytes, 30);
  FUZZ_CHECK(length < 30);
  FUZZ_CHECK(engmodel(value, digits, prefixAsPoint) == buffer.bytes);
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

// The fixed-point text against printf's "%*.*f", wherever it takes the value.
void checkfixed(double value, int width, int decimals) {
  char text[64], expected[80];
  const int n = fixedtext(text, std::fabs(value), std::signbit(value), width, decimals);
  if (n < 0) {
    FUZZ_CHECK(!std::isfinite(value) || decimals < 0 || decimals > 19 ||
               std::fabs(value) * std::pow(10.0, decimals) >= 1.8e19);
    return;
  }
  std::snprintf(expected, sizeof expected, "%*.*f", width, decimals, value);
  FUZZ_CHECK(std::strcmp(text, expected) == 0);
  FUZZ_CHECK(n == static_cast<int>(std::strlen(expected)));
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
  int exponent = 0;
  checkeng(value, digits, style);
  checkfixed(value, digits & 31, (digits + 100) % 24 - 2);
  // The same digits of a value of the size fmteng scales to.
  checkfixed(std::ldexp(std::frexp(value, &exponent), exponent % 64), digits & 15, (digits + 100) % 20);
  checklength(count, step);
  // Steps from the table of units and around it, with small counts.
  checklength(count % 200, (step & 0x7FFFFFFF) % 3000000);
  return 0;
}
