// Internal to the text library: the reader behind scanword, scanwordn and
// scanline.
#ifndef WORDREADER_H
#define WORDREADER_H

#include <cstddef>

// For an empty text stores an empty string and returns 0. Otherwise steps
// over white space, then reads a quoted token with the limit, or copies the
// characters up to one of stops (none when null) or the end, testing the
// limit before each; stores the NUL (buffer: at most limit + 1 bytes), leaves
// *cursor just past what was read and returns 1.
int readword(const char** cursor, char* buffer, const char* stops, size_t limit);

#endif
