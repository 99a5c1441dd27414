// Internal to the text library: the double-quoted token form that the token
// readers and the option list share, and the search for a character outside
// double-quoted strings.
#ifndef QUOTED_H
#define QUOTED_H

#include <cstddef>

// The limit readquoted takes for "no limit".
const size_t nolimit = static_cast<size_t>(-1);

// Reads the quoted form at s, which points at the opening double quote: the
// characters after it are copied into buffer up to a single double quote,
// which closes the token and is consumed; two adjacent double quotes stand for
// one double quote. At most limit characters are copied, then a NUL: buffer
// receives at most limit + 1 bytes.
// Returns where reading stopped: just past the closing quote; on the
// terminator when the text ends first; on the last character copied when the
// limit stops the copying (for a limit of 0, just past the opening quote).
const char* readquoted(const char* s, char* buffer, size_t limit);

// The first position at or after s that holds c outside a double-quoted
// string, or the terminator when there is none. A double quote opens a string
// that runs to the next double quote (a doubled quote closes and reopens it);
// c == '"' is found at the first double quote. c == NUL is never found: the
// result is then the terminator.
const char* findunquoted(const char* s, char c);

#endif
