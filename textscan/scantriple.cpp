#include "textscan.h"

#include "digitrun.h"

namespace {
// One component and its separator: "0x" or "0X" right at s and hexadecimal
// digits, or decimal digits, then white space and the separator.
bool component(const char** s, unsigned* value, char separator) {
  const char* p = *s;
  int v, found;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    p += 2;
    found = scanhex(&p, &v);
  } else {
    found = scanunsigned(&p, &v);
  }
  p = skipwhite(p);
  if (!found || *p != separator) return false;
  *value = (unsigned)v;
  *s = p + 1;
  return true;
}
}  // namespace

int scantriple(const char** cursor, int* value) {
  const char* s = skipwhite(*cursor);
  if (*s != '(') return 0;
  s++;
  unsigned a, b, c;
  if (!component(&s, &a, ',') || !component(&s, &b, ',') || !component(&s, &c, ')')) return 0;
  *value = (int)(a | b << 8 | c << 16);
  *cursor = s;
  return 1;
}
