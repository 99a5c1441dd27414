// The plain digit-run readers: decimal without and with a sign, binary and
// hexadecimal. Each skips white space, needs one digit of its radix and reads
// the whole run; all of them advance the cursor.
#include "textscan.h"

#include "digitrun.h"

namespace {
// Skips white space; if a digit that isdigit accepts follows, reads the run
// and stores it, otherwise stores 0. Returns whether a digit was there.
int readrun(const char** cursor, int* value, bool (*isdigit)(unsigned char),
            unsigned (*run)(const char**)) {
  const char* s = skipwhite(*cursor);
  int found = isdigit(*s);
  *value = found ? (int)run(&s) : 0;
  *cursor = s;
  return found;
}
}  // namespace

int scanunsigned(const char** cursor, int* value) {
  return readrun(cursor, value, asciidigit, decimalrun);
}

int scansigned(const char** cursor, int* value) {
  unsigned v;
  const bool found = signeddecimal(cursor, &v);
  *value = found ? (int)v : 0;
  return found;
}

int scanbinary(const char** cursor, int* value) {
  return readrun(cursor, value, binarydigit, binaryrun);
}

int scanhex(const char** cursor, int* value) {
  return readrun(cursor, value, asciixdigit, hexrun);
}
