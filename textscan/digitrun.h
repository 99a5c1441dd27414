// Internal to the text library: white space skipping and the digit runs that
// the number readers share.
//
// Every run starts at *s, steps *s past the last digit of the run and stops at
// the first character that does not belong to it (the terminator included).
// Integer runs are 32-bit and wrap modulo 2^32.
#ifndef DIGITRUN_H
#define DIGITRUN_H

#include "asciichar.h"

// The first character at or after s that is not white space.
inline const char* skipwhite(const char* s) {
  while (asciispace(*s)) s++;
  return s;
}

// 0-9 for a decimal digit, toupper(c) - 55 (10-15) for a-f and A-F.
inline unsigned hexdigitvalue(unsigned char c) {
  return asciidigit(c) ? c - '0' : asciiupper(c) - 55u;
}

inline bool binarydigit(unsigned char c) { return c == '0' || c == '1'; }

// value = value * 10 + digit for each decimal digit.
inline unsigned decimalrun(const char** s) {
  const char* p = *s;
  unsigned value = 0;
  while (asciidigit(*p)) value = value * 10u + (unsigned char)*p++ - '0';
  *s = p;
  return value;
}

// The syntax of scansigned at *s: white space, a sign only when a digit
// follows it directly, and a decimal run, negated after a '-'. On success
// stores the value and steps *s past the last digit; on failure leaves *s
// after the white space (on a sign that no digit follows). Returns whether a
// digit was there.
inline bool signeddecimal(const char** s, unsigned* value) {
  const char* p = skipwhite(*s);
  const bool negative = *p == '-' && asciidigit(p[1]);
  if (negative || (*p == '+' && asciidigit(p[1]))) p++;
  *s = p;
  if (!asciidigit(*p)) return false;
  const unsigned magnitude = decimalrun(s);
  *value = negative ? 0u - magnitude : magnitude;
  return true;
}

// value = value * 16 + digit for each hexadecimal digit; the top digits of a
// long run are shifted out.
inline unsigned hexrun(const char** s) {
  const char* p = *s;
  unsigned value = 0;
  while (asciixdigit(*p)) value = value * 16u + hexdigitvalue(*p++);
  *s = p;
  return value;
}

// value = value * 2 + bit for each '0' or '1'.
inline unsigned binaryrun(const char** s) {
  const char* p = *s;
  unsigned value = 0;
  while (binarydigit(*p)) value = value * 2u + (*p++ - '0');
  *s = p;
  return value;
}

#endif
