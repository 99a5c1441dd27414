#include "textscan.h"

// The prefix is taken only at the cursor itself; what follows it is read by
// the advancing reader of its radix on a private pointer, so that a failure
// leaves the caller's cursor where it was.
int scaninteger(const char** cursor, int* value) {
  const char* s = *cursor;
  int v, found;
  if (*s == '$' || (s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))) {
    s += *s == '$' ? 1 : 2;
    found = scanhex(&s, &v);
  } else if (*s == '%' || (s[0] == '0' && (s[1] == 'b' || s[1] == 'B'))) {
    s += *s == '%' ? 1 : 2;
    found = scanbinary(&s, &v);
  } else {
    found = scansigned(&s, &v);
  }
  if (!found) return 0;
  *value = v;
  *cursor = s;
  return 1;
}
