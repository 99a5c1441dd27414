#include "textscan.h"

#include "wordreader.h"

// The rest of a line is a word that stops at a line feed, 1023 characters at
// the most.
int scanline(const char** cursor, char* buffer) { return readword(cursor, buffer, "\n", 1023); }
