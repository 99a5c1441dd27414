// Value conversion and formatting: whole-string converters that give the
// caller's default when a text holds no value, engineering-notation and
// length formatting, keyword lookups, option lists and field splitting.
//
// Texts are NUL-terminated 8-bit strings owned by the caller; a null text
// gives the default. Character classes and case folding are those of
// textscan.h (fixed ASCII). Integers are 32-bit and wrap modulo 2^32.
#ifndef VALUETEXT_H
#define VALUETEXT_H

// ---- Integers with a default ----------------------------------------------

// The signed decimal number at the start of text: optional white space, a
// '+' or '-' only when a decimal digit follows it directly, decimal digits
// (wrapping modulo 2^32); the syntax of scansigned. Whatever follows the
// digits is ignored. A null text, or no digit there, gives fallback.
int texttoint(const char* text, int fallback);

// The 32-bit pattern of the hexadecimal digits at the start of text, after
// optional white space: no sign, no prefix ("0x1F" gives 0), top digits of a
// long run shifted out; the syntax of scanhex. A null text, or no
// hexadecimal digit there, gives fallback.
int texttohex(const char* text, int fallback);

// ---- Formatting -----------------------------------------------------------

char* fmteng(double value, int digits, int prefixAsPoint, char* buffer);
char* fmtlength(int count, int* unitOut, int step, char* buffer);
int lengthunit(int count, int step);

// ---- Keyword lookup -------------------------------------------------------
//
// A keyword matches when it has the length of the text and agrees with it
// byte for byte once each A-Z is taken as a-z; no other byte is folded.

// The position (from 0) of the first keyword of list, an array ended by a
// null pointer, that matches text; -1 for a null text, an empty list or no
// match. list itself must not be null.
int findtext(const char* text, const char* const* list);

// The position of the first keyword among first and the further arguments,
// ended by a null pointer, that matches text (first is 0); -1 for a null
// text, a null first keyword or no match.
int findtextargs(const char* text, const char* first, ...);      // ends with nullptr

// ---- Whole-string converters ----------------------------------------------
//
// Each reads one value from the first character of text with the syntax of
// its twin reader in textscan.h, as if text were the reader's cursor, and
// gives the reader's value when it would succeed. A null text, or a text on
// which the reader would fail, gives fallback; the failure values of the
// readers (NaN, infinity, the 0 some store) never come back. Everything after
// the value is ignored.

// The syntax of scaninteger: a radix prefix "0x", "0X", "$", "0b", "0B" or
// "%" only as the very first characters, else a signed decimal number.
int texttointeger(const char* text, int fallback);

// The syntax of scanreal with the point '.': signs, nine significant integer
// digits, fraction, an exponent below 1000, SI letters ("4k7" gives 4700).
// A value that is not finite gives fallback; an underflow gives 0.0.
double texttoreal(const char* text, double fallback);

// The syntax of scanbool: 1 for TRUE, T, ON, YES or the digit '1', 0 for
// FALSE, F, OFF, NO or the digit '0'.
int texttobool(const char* text, int fallback);

// The syntax of scanlength with defaultFactor and divisor: the length in
// units of 10 nm times the unit's factor, divided by divisor, rounded with
// halves away from zero; fallback also for an unknown unit name, a divisor
// of 0 and a rounded magnitude of 2147483647 or more.
int texttolength(const char* text, int fallback, int defaultFactor, int divisor);

// The syntax of scantriple: "(a,b,c)" gives a | (b << 8) | (c << 16).
int texttotriple(const char* text, int fallback);

// Decodes hex, if not null, into dest: pairs of characters from the start,
// high nibble first, each character's code c (as an unsigned byte) giving
// c - 55 from 'A' up and c - 48 below (only 0-9 and A-F are meaningful; none
// is validated), the byte (first * 16 + second) modulo 256. It stops at a
// NUL in either place of a pair (a lone last character is ignored) or when
// *count bytes are written. Otherwise, if raw is not null, copies the smaller
// of *count and rawLength bytes of raw into dest. Without count the limit is
// 4294967295. dest receives no NUL and must hold the limit.
// Returns dest and stores the number of bytes written into *count (when count
// is not null); with neither hex nor raw returns null and stores 0.
void* hextobytes(const char* hex, void* dest, unsigned* count, const void* raw, unsigned rawLength);

// ---- Option lists, fields and quoted text ---------------------------------

int findoptionargs(const char* text, int fallback, ...);         // options end with nullptr
int findoptionlist(const char* text, const char* list, int fallback);
void splitfields(const char* text, int count, ...);              // count char* buffers
int skipto(const char** cursor, char c);
int skiptoquote(const char** cursor);

#endif
