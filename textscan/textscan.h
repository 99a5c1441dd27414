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
// follows. Signs before the first digit or point set the sign (the last one
// decides). At most nine significant integer digits enter the mantissa;
// later ones are dropped (truncated) and only count as powers of ten. A
// point starts the fraction, also a second one ("1.2.3" is 1.23). After the
// digits, 'e' or 'E' starts an exponent: signs, then digits; the read fails
// when it has no digit or reaches 1000 (all its digits are consumed first).
// After the fraction or the exponent a letter may follow: T 1e12, G 1e9,
// M 1e6, K/k 1e3, m 1e-3, U/u 1e-6, N/n 1e-9, P/p 1e-12, and the unit
// letters A F H R V (either case) with 1; it is consumed, and after the
// fraction digits right after it go on with the fraction ("4k7" is 4700).
// Any other character ends the number unconsumed, except before the first
// digit or point and in the exponent, where it fails the read.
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
//
// The quoted form: a token that begins with a double quote holds the
// characters after it up to a single double quote, which closes the token and
// is consumed; two adjacent double quotes stand for one. White space inside is
// kept. When the text ends first, the token ends there and the cursor stays on
// the terminator. When a limit of n >= 1 stops the copying, the cursor stays
// on the last character copied; with a limit of 0 nothing is copied and the
// cursor stays just past the opening quote. A reader with a limit writes at
// most that many characters and a NUL into its buffer.

// Reads a field ending at delimiter (not NUL): white space, then a quoted token
// (limit 63) followed by white space, or a bare token of at most 63 characters
// up to the delimiter or the end, without its trailing white space; then the
// delimiter. Writes the token and a NUL to buffer (at most 64 bytes; an absent
// token gives an empty string). Advancing.
// Returns 1 when the token is quoted or not empty and the delimiter follows;
// the cursor is then just past the delimiter. When the delimiter follows an
// absent token ("," or ", x") it is consumed too and the result is 0. When no
// delimiter follows (the end, or a token cut at 63), returns 0 with the
// cursor where the token ended; the buffer keeps what was read.
int scanfield(const char** cursor, char* buffer, char delimiter);

// Reads the rest of a line: white space (line feeds included), then a quoted
// token (limit 1023) or at most 1023 characters up to a line feed or the end,
// trailing white space kept. Writes the token and a NUL to buffer (at most
// 1024 bytes). Advancing: the cursor ends just past the token, on the line
// feed when there is one (it is not consumed).
// Returns 1, with an empty string for white space only; for an empty text
// stores an empty string and returns 0.
int scanline(const char** cursor, char* buffer);

// Reads white space and the character c. Committing.
// Returns 1 and moves the cursor just past c when it is there; otherwise 0
// with the cursor unchanged. c == NUL is never found.
int scanchar(const char** cursor, char c);

// Reads white space and an identifier equal to keyword, ignoring the case of
// A-Z; at most 63 characters of the identifier are compared, so "on" does not
// match "ONE". Committing.
// Returns 1 and moves the cursor just past the identifier (past its first 63
// characters); otherwise 0 with the cursor unchanged.
int scankeyword(const char** cursor, const char* keyword);

// Reads white space and then text as a prefix of what follows, ignoring the
// case of A-Z ("on" matches the start of "ONE"; "" matches any character that
// is not white space). Committing.
// Returns 1 and moves the cursor just past the prefix; returns 0 with the
// cursor unchanged when the text at the cursor has no character left after
// its white space or does not begin with text.
int scantext(const char** cursor, const char* text);

// Reads white space and an identifier (a letter or '_', then letters, digits
// and '_'). Advancing. Writes the whole identifier and a NUL to buffer.
// Returns 1 with the cursor just past the identifier; returns 0 with the
// cursor after the white space and the buffer untouched when no identifier
// starts there.
int scanident(const char** cursor, char* buffer);

// As scanident, copying and consuming at most maxCount characters (buffer:
// maxCount + 1 bytes); the rest of a longer identifier stays at the cursor.
// Returns 1 whenever an identifier starts there, also for maxCount 0 (an
// empty string, nothing consumed).
int scanidentn(const char** cursor, char* buffer, unsigned maxCount);

// Reads white space, then a quoted token without limit or the characters up
// to one of stops (none when null) or the end; the stop is not consumed.
// Writes the token and a NUL to buffer. Advancing: the cursor ends just past
// the token.
// Returns 1, with an empty string for white space only; for an empty text
// stores an empty string and returns 0.
int scanword(const char** cursor, char* buffer, const char* stops);

// As scanword, with at most size characters copied in either form (buffer:
// size + 1 bytes); a bare token stops before the character that would exceed
// the size, a quoted one as the quoted form above says.
int scanwordn(const char** cursor, char* buffer, const char* stops, unsigned size);

// Steps over the text up to and including the first c outside double quotes:
// a double quote is stepped over together with everything up to and including
// the next double quote. Advancing.
// Returns 1 with the cursor just past c; returns 0 with the cursor on the
// terminator when there is no such c. c == NUL is never found.
int skippast(const char** cursor, char c);

// Steps over the characters of set (not null). Advancing.
// Returns 0 for an empty text; otherwise the cursor ends on the first
// character not in set and the result is 1, or 0 when that is the terminator.
int skipchars(const char** cursor, const char* set);

// Steps over white space. Advancing: the cursor ends on the first other
// character. Returns 1 when that is a character, 0 when it is the terminator.
int skipspace(const char** cursor);

// ---- Wildcard matching ----------------------------------------------------
//
// A whole text against a pattern in which '*' stands for any run of
// characters and '?' for any one character. When escapes is non-zero a
// backslash followed by a character stands for that character (a final
// backslash stands for itself); otherwise a backslash is an ordinary
// character. Matching is one left-to-right pass that never backtracks: a run
// of '*' and '?' counts as one '*' (its '?' matches nothing), and the literal
// characters after it, up to the next unescaped '*' or '?' (at most 1023 of
// them together; the rest are matched one by one), are taken at their first
// occurrence in the rest of the text, never at a later one. So "*.txt" does
// not match "a.txt.txt". Nothing is allocated; the literal run is held in a
// 1024-byte local buffer.
// Returns 0 on a match; otherwise a non-zero difference of the first
// characters that disagree, taken as signed 8-bit values with the end of a
// string as 0 (92 for an escape and 63 for a '?' that meet the end of the
// text; the first character of a literal run that is not found).

// Compares characters exactly.
int wildmatch(const char* pattern, const char* text, int escapes);
// Compares characters ignoring the case of A-Z (the failure values compare
// upper-case forms); other bytes are compared exactly.
int wildmatchnocase(const char* pattern, const char* text, int escapes);

// ---- Search and replacement -----------------------------------------------

// The first occurrence of pattern in text, ignoring the case of A-Z; text
// itself for an empty pattern; null when there is none or the pattern is the
// longer. Reads the text only as far as the search has come: the cost grows
// with the place of the first occurrence, not with the length of the text.
// Compares the whole pattern only where the text holds its two least common
// characters (by the frequency of letters in English), sixteen places at a
// time; uses no memory but a few words of stack.
const char* findnocase(const char* text, const char* pattern);

// Copies source into dest with every occurrence of pattern replaced by
// replacement (null counts as empty). Occurrences are found with strstr when
// exactCase is non-zero, otherwise as findnocase finds them; they never
// overlap and a replacement is never searched again. An empty pattern has no
// occurrence: the source is copied as it is.
// The result has at most size characters; dest receives at most size + 1
// bytes. Source characters beyond size are dropped; a replacement is inserted
// whole only when the result then has at most size - 1 characters, otherwise
// it is left out. The result is always terminated.
// dest may be source itself: the result is then built in a heap buffer of at
// most size + 1 bytes (no more than the result can need) and copied back.
// Returns dest; null, writing nothing, when dest is null or that buffer
// cannot be obtained (so for a size of 4294967295 on a 32-bit target when
// the result could be that long).
char* replaceall(char* dest, const char* source, const char* pattern,
                 const char* replacement, int exactCase, unsigned size);

// ---- String primitives ----------------------------------------------------
//
// Destinations are the caller's and must hold the result and its NUL; counts
// are numbers of characters, the NUL not included. White space is that of
// the readers above.

// Copies at most count characters of source (null gives an empty string) into
// dest and terminates it: dest receives at most count + 1 bytes. Returns dest.
char* boundcopy(char* dest, const char* source, unsigned count);
// Appends at most count characters of source (null appends nothing) at the
// end of dest's string and terminates it: at most count + 1 bytes are written
// from the old NUL on. Returns dest.
char* boundappend(char* dest, const char* source, unsigned count);
// Copies the whole of source with its NUL into dest. Returns the address of
// the NUL written into dest.
char* copyend(char* dest, const char* source);
// Removes trailing white space in place (white space only becomes empty).
// Returns text.
char* trimright(char* text);
// Copies source without its leading and trailing white space into dest, which
// may be source itself (dest receives at most strlen(source) + 1 bytes).
// Returns dest.
char* trimcopy(char* dest, const char* source);
// Deletes in place every character that occurs in set (an empty set deletes
// nothing). Returns text.
char* removechars(char* text, const char* set);
// Copies source into dest (which may be source itself) with every oldChar
// replaced by newChar: strlen(source) + 1 bytes are written. An oldChar of NUL
// replaces nothing; a newChar of NUL cuts the string at the first
// replacement, the rest still written after it. Returns dest.
char* replacechar(char* dest, const char* source, char oldChar, char newChar);
// Copies at most sourceCount characters of source into dest, each horizontal
// tab written as fill characters up to the next tab stop, while fewer than
// destSize characters have been written; then the NUL (dest receives at most
// destSize + 1 bytes). Columns count the characters written, from 0; a line
// feed does not reset them. Tab stops: with stopCount 0 every 8 columns; with
// 1 every stops[0] columns (the next multiple strictly after the column); with
// 2 or more the first listed stop greater than the column, in the order
// given. A tab with no stop ahead (past the last listed stop, or an interval
// of 0) is written as a single space.
// Returns the number of characters written, the NUL not included.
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
