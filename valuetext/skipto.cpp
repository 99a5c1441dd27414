#include "valuetext.h"

#include "quoted.h"

int skipto(const char** cursor, char c) {
  *cursor = findunquoted(*cursor, c);
  return **cursor != '\0';
}

// No double quote is stepped over on the way to the first one.
int skiptoquote(const char** cursor) { return skipto(cursor, '"'); }
