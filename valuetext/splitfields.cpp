/*
 * Copies the delimited pieces of one text into the caller's buffers in a single left-to-right
 * pass.
 */
#include "valuetext.h"

#include <cstdarg>

void splitfields(const char* text, int count, ...) {
  va_list fields;
  va_start(fields, count);
  const char* s = text;
  for (int i = 0; i < count; i++) {
    char* field = va_arg(fields, char*);
    if (*s == ',') s++;
    const bool quoted = *s == '"';
    if (quoted) s++;
    const char ending = quoted ? '"' : ',';
    while (*s && *s != '\n' && *s != ending) *field++ = *s++;
    *field = '\0';
    // Once past the closing quote, the next round can find its comma.
    if (quoted && *s) s++;
  }
  va_end(fields);
}
