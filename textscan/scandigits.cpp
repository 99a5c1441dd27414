// The plain digit-run readers: decimal without and with a sign, binary and
// hexadecimal. Each skips white space, needs one digit of its radix and reads
// the whole run; all of them advance the cursor.
#include "textscan.h"

#include "digitrun.h"

int scanunsigned(const char** cursor, int* value) {
  const char* s = skipwhite(*cursor);
  int found = asciidigit(*s);
  *value = found ? (int)decimalrun(&s) : 0;
  *cursor = s;
  return found;
}

int scansigned(const char** cursor, int* value) {
  const char* s = skipwhite(*cursor);
  bool negative = false;
  if ((*s == '-' || *s == '+') && asciidigit(s[1])) negative = *s++ == '-';
  int found = asciidigit(*s);
  unsigned magnitude = found ? decimalrun(&s) : 0;
  *value = (int)(negative ? 0u - magnitude : magnitude);
  *cursor = s;
  return found;
}

int scanbinary(const char** cursor, int* value) {
  const char* s = skipwhite(*cursor);
  int found = binarydigit(*s);
  *value = found ? (int)binaryrun(&s) : 0;
  *cursor = s;
  return found;
}

int scanhex(const char** cursor, int* value) {
  const char* s = skipwhite(*cursor);
  int found = asciixdigit(*s);
  *value = found ? (int)hexrun(&s) : 0;
  *cursor = s;
  return found;
}
