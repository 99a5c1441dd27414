// The well-formed UTF-8 sequences in the text that the records write, which
// the JSON and the XML writers pass on as they are.
#ifndef UTF8SEQUENCE_H
#define UTF8SEQUENCE_H

#include <cstddef>
#include <string>

// The length of the well-formed UTF-8 sequence of two to four bytes at
// text[at] (at < text.size()): 2 to 4, or 0 when none starts there (a byte
// below 0x80 too; no overlong form, no surrogate, nothing above U+10FFFF).
std::size_t utf8Sequence(const std::string& text, std::size_t at);

// The character of a byte of another code page, or of a broken sequence,
// U+0080 to U+00FF, appended to out in UTF-8.
void appendByteAsCharacter(std::string& out, unsigned char byte);

#endif
