// Text scanning: cursor readers for numbers, booleans, lengths and compound
// forms, token readers, wildcard matching, substring search and replacement,
// and string primitives.
//
// A cursor is the address of the caller's text pointer (const char**). A
// reader examines the text at the pointer and moves the pointer past what it
// consumes, so that successive readers work through one text left to right.
// Advancing readers move it with every character they step over and leave it
// where reading stopped, also on failure; committing readers move it only on
// success. Readers return 1 for success and 0 for failure.
//
// Character classes are fixed ASCII classes, whatever locale the process has
// set: white space is space, \t, \n, \v, \f and \r; letters are A-Z and a-z;
// an identifier is a letter or '_' followed by letters, digits and '_'.
// Case-insensitive comparisons fold only A-Z. Integers are 32-bit and wrap
// modulo 2^32 without error.
#ifndef TEXTSCAN_H
#define TEXTSCAN_H

// ---- Numbers and booleans -------------------------------------------------
//
// Digit runs: decimal (value * 10 + digit), hexadecimal (value * 16 + 0-9 or
// toupper(c) - 55 for a-f and A-F) and binary (value * 2 + bit), in 32-bit
// arithmetic modulo 2^32; a run ends at the first character not of its radix.

// Reads a boolean at *cursor: optional white space, then the whole identifier
// "TRUE", "T", "ON" or "YES" (1) or "FALSE", "F", "OFF" or "NO" (0), in any
// case of A-Z, or the digit '1' (1) or '0' (0). Only the digit is consumed,
// whatever follows it; a longer identifier ("TRUEX") does not match. Of an
// identifier 63 characters are held, more than any of the words has.
// On success: stores 1 or 0, moves *cursor just past the word or digit,
// returns 1. On failure: leaves *cursor and *value as they were, returns 0.
int scanbool(const char** cursor, int* value);

// Reads optional white space and a decimal run (no sign).
// On success: stores the run (wrapped modulo 2^32), moves *cursor just past
// its last digit, returns 1. On failure: stores 0, leaves *cursor after the
// white space, returns 0.
int scanunsigned(const char** cursor, int* value);

// Reads optional white space, a '+' or '-' only when a decimal digit follows
// it directly, and a decimal run; "- 7" and "+-7" are no number.
// On success: stores the run, negated after '-' (modulo 2^32), moves *cursor
// just past its last digit, returns 1. On failure: stores 0, leaves *cursor
// after the white space (on a sign that was not taken), returns 0.
int scansigned(const char** cursor, int* value);

// Reads optional white space and a run of '0' and '1'.
// On success: stores the run, moves *cursor just past it, returns 1.
// On failure: stores 0, leaves *cursor after the white space, returns 0.
int scanbinary(const char** cursor, int* value);

// Reads optional white space and a hexadecimal run, without prefix ("0x10"
// reads 0 and stops at the 'x'); top digits of a long run are shifted out.
// On success: stores the run, moves *cursor just past it, returns 1.
// On failure: stores 0, leaves *cursor after the white space, returns 0.
int scanhex(const char** cursor, int* value);

// Reads an integer at *cursor, with a radix prefix only at the cursor itself,
// before any white space: "0x", "0X" or "$" for hexadecimal, "0b", "0B" or
// "%" for binary, each followed by optional white space and at least one
// digit of its radix; otherwise as scansigned (a leading 0 is not octal).
// A prefix without a digit after it fails: its '0' is not read as a number.
// On success: stores the value, moves *cursor just past the last digit,
// returns 1. On failure: leaves *cursor and *value as they were, returns 0.
int scaninteger(const char** cursor, int* value);

// Reads a real number at *cursor: optional white space, then signs, digits,
// the point character, fraction digits, an exponent and SI letters, as
// follows. Signs before the first digit set the sign (the last one decides).
// At most nine significant integer digits enter the mantissa; later ones are
// dropped (truncated) and only count as powers of ten. A point starts the
// fraction, also a second one ("1.2.3" is 1.23). After the digits, 'e' or
// 'E' starts an exponent: signs, then digits; the read fails when it has
// none or reaches 1000. After the fraction or the exponent one letter may
// follow: T 1e12, G 1e9, M 1e6, K/k 1e3, m 1e-3, U/u 1e-6, N/n 1e-9, P/p
// 1e-12, and the unit letters A F H R V (either case) with 1; it is consumed,
// and after the fraction digits right after it go on with the fraction
// ("4k7" is 4700). Any other character ends the number unconsumed, except
// before the first digit or in the exponent, where it fails the read.
// value = (sign * multiplier) * (mantissa + fraction)
//         * pow(10, exponent sign * exponent + dropped digits), in that order.
// point must not be a digit or a sign; a NUL point never matches the end.
// On success (the value is finite): stores it, moves *cursor just past the
// last consumed character, returns 1. When the value is not finite: stores
// the infinity or NaN computed ("1e999", "0e999"), returns 0, *cursor as on
// success. On a syntax failure: stores the quiet NaN 0x7FF8000000000000,
// leaves *cursor on the failing character, returns 0.
int scanreal(const char** cursor, double* value, char point);

// scanreal with the point '.'; then, whatever its result, unless *cursor is
// on white space or the end of the text, steps it over the run of letters
// there (a unit word, "10kHz"; digits and '_' end the run). Returns and
// stores what scanreal does.
int scanrealunit(const char** cursor, double* value);

// ---- Tokens ---------------------------------------------------------------

int scanfield(const char** cursor, char* buffer, char delimiter);
int scanline(const char** cursor, char* buffer);
int scanchar(const char** cursor, char c);
int scankeyword(const char** cursor, const char* keyword);
int scantext(const char** cursor, const char* text);
int scanident(const char** cursor, char* buffer);
int scanidentn(const char** cursor, char* buffer, unsigned maxCount);
int scanword(const char** cursor, char* buffer, const char* stops);
int scanwordn(const char** cursor, char* buffer, const char* stops, unsigned size);
int skippast(const char** cursor, char c);
int skipchars(const char** cursor, const char* set);
int skipspace(const char** cursor);

// ---- Wildcard matching ----------------------------------------------------

int wildmatch(const char* pattern, const char* text, int escapes);
int wildmatchnocase(const char* pattern, const char* text, int escapes);

// ---- Search and replacement -----------------------------------------------

const char* findnocase(const char* text, const char* pattern);
char* replaceall(char* dest, const char* source, const char* pattern,
                 const char* replacement, int exactCase, unsigned size);

// ---- String primitives ----------------------------------------------------

char* boundcopy(char* dest, const char* source, unsigned count);
char* boundappend(char* dest, const char* source, unsigned count);
char* copyend(char* dest, const char* source);
char* trimright(char* text);
char* trimcopy(char* dest, const char* source);
char* removechars(char* text, const char* set);
char* replacechar(char* dest, const char* source, char oldChar, char newChar);
unsigned expandtabs(const char* source, unsigned sourceCount, char* dest, unsigned destSize,
                    const unsigned* stops, unsigned stopCount, char fill);

// ---- Lengths and compound numeric forms -----------------------------------
//
// Lengths are integers in units of 10 nm (1e8 per metre).

// The length unit names, in this order, ended by a null pointer: "m" (factor
// 1e8), "cm" (1e6), "mm" (1e5), "um" (100), "nm" (0.1), "yd" (91440000),
// "ft" (30480000), "in" (2540000), "th" (2540), "mil" (2540).
extern const char* const lengthunitnames[];   // "m" ... "mil", then nullptr

// Reads a length at *cursor: optional white space, a number as scanreal reads
// it with the point '.' but without SI letters (signs, nine significant
// integer digits, fraction, exponent), then optionally:
//  - the feet mark ' (factor 30480000), which after the number's digits may
//    be followed by inch digits that become a fraction of a foot (5'6 is
//    5.5 feet) and an inch mark " that keeps the foot factor;
//  - the inch mark " (factor 2540000);
//  - optional white space and a unit name of lengthunitnames, any case of
//    A-Z, read as a whole identifier (of which 51 characters are held: a
//    longer word never names a unit).
// Without a unit the factor is defaultFactor. White space not followed by an
// identifier ends the number after the white space.
// x = ((sign * (mantissa + fraction)) * factor
//      * pow(10, exponent sign * exponent + dropped digits)) / divisor,
// rounded to the nearest integer, halves away from zero.
// On success (|rounded x| < 2147483647): stores it, moves *cursor just past
// what was read, returns 1. On failure (no number, an exponent without
// digits or with a digit after it has reached 1000, an identifier that is no
// unit name, a rounded magnitude of 2147483647 or more, x not a number, a
// divisor of 0): leaves *value as it was, leaves *cursor where reading
// stopped (on the failing character, or after an unknown identifier),
// returns 0.
int scanlength(const char** cursor, int* value, int defaultFactor, int divisor);

// Reads "(" a "," b "," c ")" with optional white space around each element;
// each component is "0x" or "0X" followed by optional white space and
// hexadecimal digits (the prefix right after the "(" or ","), or decimal
// digits without sign.
// On success: stores a | (b << 8) | (c << 16), ORed without limiting the
// components to 8 bits, moves *cursor just past the ")", returns 1.
// On failure: leaves *cursor and *value as they were, returns 0.
int scantriple(const char** cursor, int* value);

// Reads two hexadecimal runs joined by "-", with optional white space around
// each: "1000 - 1FFF". Each missing run is stored as 0; a missing "-" is not
// consumed (the cursor stays before the white space in front of it), and the
// high run is tried in any case. Returns 1 only when the low run, the "-" and
// the high run were all there; *cursor ends where reading stopped. A null
// cursor returns 0 and stores nothing.
int scanhexrange(const char** cursor, int* low, int* high);

#endif
