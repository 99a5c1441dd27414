// Fixed ASCII character classes for the text library.
//
// The library is linked into a host process whose locale it cannot trust, so
// it never uses <cctype>: these tests take each byte as an unsigned value and
// know only the ASCII classes.
#ifndef ASCIICHAR_H
#define ASCIICHAR_H

// Space, horizontal tab, line feed, vertical tab, form feed, carriage return.
inline bool asciispace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool asciidigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool asciiupperletter(unsigned char c) { return c >= 'A' && c <= 'Z'; }
inline bool asciilowerletter(unsigned char c) { return c >= 'a' && c <= 'z'; }
inline bool asciiletter(unsigned char c) { return asciiupperletter(c) || asciilowerletter(c); }
inline bool asciixdigit(unsigned char c) {
  return asciidigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
// A letter or '_': what an identifier starts with.
inline bool asciiidentstart(unsigned char c) { return asciiletter(c) || c == '_'; }
// A letter, a digit or '_': what an identifier goes on with.
inline bool asciiident(unsigned char c) { return asciiidentstart(c) || asciidigit(c); }
// a-z to A-Z; every other byte as it is.
inline unsigned char asciiupper(unsigned char c) { return asciilowerletter(c) ? c - 32 : c; }
// A-Z to a-z; every other byte as it is.
inline unsigned char asciilower(unsigned char c) { return asciiupperletter(c) ? c + 32 : c; }

#endif
