// The number and boolean readers: cursor disciplines, the failure values and,
// for the plain digit runs, the values against the C library's conversions.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "asciichar.h"
#include "fuzzinput.h"
#include "textscan.h"

namespace {

const char* afterwhite(const char* s) {
  while (asciispace(*s)) s++;
  return s;
}

std::uint64_t bitsof(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

// A committing reader either fails with cursor and value as they were, or
// succeeds with the cursor moved forward, not past the terminator.
void committing(const FuzzText& in, int (*reader)(const char**, int*)) {
  const char* p = in.text();
  int v = 0x5A5A5A5A;
  if (reader(&p, &v)) {
    FUZZ_CHECK(p > in.text() && in.within(in.text(), p));
  } else {
    FUZZ_CHECK(p == in.text());
    FUZZ_CHECK(v == 0x5A5A5A5A);
  }
}

// A plain digit-run reader: on success the digits between the white space
// and the cursor form a whole run of the radix, and its value is what
// strtoull gives for them, modulo 2^32. On failure 0 is stored and the
// cursor is after the white space.
void digitrun(const FuzzText& in, int (*reader)(const char**, int*), int base,
              bool (*isdigit)(unsigned char)) {
  const char* p = in.text();
  int v = 0x5A5A5A5A;
  const char* digits = afterwhite(in.text());
  if (!reader(&p, &v)) {
    FUZZ_CHECK(v == 0 && p == digits);
    return;
  }
  FUZZ_CHECK(p > digits && in.within(digits, p));
  for (const char* d = digits; d < p; d++) FUZZ_CHECK(isdigit(*d));
  FUZZ_CHECK(!isdigit(*p));
  // In binary and hexadecimal the last 64 bits of digits decide the value
  // modulo 2^32; a decimal run is compared while strtoull holds it whole.
  const long keep = base == 2 ? 64 : base == 16 ? 16 : 19;
  if (base == 10 && p - digits > keep) return;
  std::string tail(p - digits > keep ? p - keep : digits, p);
  FUZZ_CHECK((std::uint32_t)v == (std::uint32_t)std::strtoull(tail.c_str(), nullptr, base));
}

bool decimal(unsigned char c) { return asciidigit(c); }
bool hexadecimal(unsigned char c) { return asciixdigit(c); }
bool binary(unsigned char c) { return c == '0' || c == '1'; }

// scansigned against strtoll, which takes the same white space and a sign
// only before a digit.
void signedrun(const FuzzText& in) {
  const char* p = in.text();
  int v = 0x5A5A5A5A;
  int found = scansigned(&p, &v);
  char* end;
  long long expected = std::strtoll(in.text(), &end, 10);
  if (!found) {
    FUZZ_CHECK(v == 0 && p == afterwhite(in.text()));
    FUZZ_CHECK(end == in.text());
    return;
  }
  FUZZ_CHECK(end == p);
  const char* digits = afterwhite(in.text());
  if (*digits == '-' || *digits == '+') digits++;
  if (p - digits <= 18) FUZZ_CHECK((std::uint32_t)v == (std::uint32_t)expected);
}

void boolean(const FuzzText& in) {
  committing(in, scanbool);
  const char* p = in.text();
  int v;
  if (!scanbool(&p, &v)) return;
  FUZZ_CHECK(v == 0 || v == 1);
  const char* word = afterwhite(in.text());
  if (asciidigit(*word))
    FUZZ_CHECK(p == word + 1 && *word == (v ? '1' : '0'));
  else
    FUZZ_CHECK(p - word <= 5 && !asciiident(*p));
}

// scanreal: the cursor moves forward only, up to the terminator at most; a
// success is finite; a failure stores the quiet NaN or the value that is not
// finite. scanrealunit agrees with it and steps over letters only.
void real(const FuzzText& in, char point) {
  const char* p = in.text();
  double v = 1.5;
  int found = scanreal(&p, &v, point);
  FUZZ_CHECK(in.within(in.text(), p));
  if (found)
    FUZZ_CHECK(std::isfinite(v));
  else
    FUZZ_CHECK(!std::isfinite(v));

  const char* r = in.text();
  double rv;
  int rfound = scanreal(&r, &rv, '.');
  const char* u = in.text();
  double uv = 2.5;
  FUZZ_CHECK(scanrealunit(&u, &uv) == rfound);
  FUZZ_CHECK(bitsof(uv) == bitsof(rv));
  FUZZ_CHECK(u >= r && in.within(r, u));
  for (const char* c = r; c < u; c++) FUZZ_CHECK(asciiletter(*c));
  if (!rfound && std::isnan(rv) && bitsof(rv) != 0x7FF8000000000000u) {
    // A NaN from the arithmetic (zero times an infinite power), never from
    // the syntax: the reader got as far as a whole number.
    FUZZ_CHECK(r > in.text());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char point = (char)takebytes(&data, &size, 1);
  FuzzText in(data, size);
  boolean(in);
  committing(in, scaninteger);
  digitrun(in, scanunsigned, 10, decimal);
  digitrun(in, scanhex, 16, hexadecimal);
  digitrun(in, scanbinary, 2, binary);
  signedrun(in);
  real(in, point);
  return 0;
}
