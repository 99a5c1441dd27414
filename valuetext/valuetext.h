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
//
// The formatters write into the caller's buffer or, when it is null, into a
// static buffer of their own (30 bytes for fmteng, 15 for fmtlength), which
// the next such call overwrites; they return the buffer written. Numbers are
// printed with the C99 printf conversions on every target.

// Writes value in engineering notation: scaled by the first divisor 1e12,
// 1e9, ... 1e-15 (carried by repeated division by 1000) under which the
// magnitude is at least 0.999999999999999, written as "%*.*f" writes it (in
// integers, without printf) in a width and a number of decimals chosen from
// the scaled value (thresholds 99.99 and 9.999) and digits (above 15 counts
// as 15), and marked with the prefix letter T, G, M, k, (none), m, u, n, p or
// f. prefixAsPoint zero puts the letter after the number ("4.70k"); non-zero
// puts it in place of the decimal point ("4k7", appended when the number has
// no point), except for the unit range, which keeps its point. Zero and magnitudes below about 1e-15 give "0.00";
// infinities their "%g" text ("inf", "-inf"), every NaN "nan".
// At most 30 bytes are written, in a caller's buffer too. A value whose text
// would not fit (magnitudes from about 1e26) is written unscaled with "%.*g"
// and digits significant digits (at least 1), as "1e+30".
char* fmteng(double value, int digits, int prefixAsPoint, char* buffer);

// Writes the length count x step (in units of 10 nm; the product wraps modulo
// 2^32) with "%g%s": the number in the unit that lengthunit chooses, rounded
// half away from zero to the decimals that the step justifies
// (floor(log10(unit / step)), not below 0; nanometres for a unit size of 1),
// and the unit's text "nm", "um", "th", "mm", "cm", "in", "ft", "yd" or "m", or
// nothing for a unit size without one ("5" for 5 steps of 200000). A count of
// 0 gives "0" and leaves *unitOut alone; otherwise the unit size is stored in
// *unitOut when it is not null. A step of zero or below gives the count bare.
// At most 15 bytes are written, in a caller's buffer too.
char* fmtlength(int count, int* unitOut, int step, char* buffer);

// The unit size, in units of 10 nm, for count steps of step. Under 100 steps
// (by magnitude) the step decides: 2-99 give 100 (um), 101-2539 give 2540
// (th), 2541-99999 give 100000 (mm), any other step is itself the unit size.
// From 100 steps the length h = |count| x step decides: it is imperial when it
// lies within half a step of a multiple of 2540000, 254000, 25400, 2540 or 254
// (the first not below the step that fits, largest first) and that multiple
// is larger than the metric one found the same way among 1e8 ... 100 (or none
// fits there); then 2540000 (in) from h = 254000 on, else 2540 (th).
// Otherwise it is metric: 100000 (mm) from h = 10000 on, else 100 (um).
// A step of zero or below is itself the unit size, whatever the count.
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
//
// Names are compared ignoring the case of A-Z only. A value is read as atoi
// reads it (white space, a sign, decimal digits; 0 without digits) but wraps
// modulo 2^32.

// Looks text up in the options given after fallback, ended by a null pointer:
// a plain option matches when it equals the whole text and gives its position
// (from 0); a NAME=value option matches when the text begins with NAME (so
// "HIGHER" matches "HIGH=1", and "=5" matches every text) and gives the value.
// The first option that matches decides. A null text or no match gives
// fallback.
int findoptionargs(const char* text, int fallback, ...);         // options end with nullptr

// Looks text up in a comma-separated list of items, as "LOW=0, HIGH = 7, AUTO":
// each item is white space, a name, then optionally white space, '=' and a
// value, then anything up to the next comma outside double quotes. A name is
// a quoted token (as the token readers read it) or a bare word ending at '=',
// ',', a space or the end. An item matches when its name equals the whole
// text; it gives its value when '=' follows the name, else its position (from
// 0). A name is held in a 1024-byte buffer: only its first 1023 characters are
// compared, the rest of it is stepped over. A null text, a null or empty list
// or no match gives fallback.
int findoptionlist(const char* text, const char* list, int fallback);

// Splits text into count fields (nothing for count 0 or below), one char*
// buffer each, given after count: a comma before a field is stepped over; a
// field that starts with a double quote runs to the next double quote (which
// is consumed, as is a line feed that ends it), any other to the next comma,
// which is left for the next field; no field goes past a line feed or the end.
// Each buffer receives the field and a NUL; it must hold as many bytes as the
// text. Fields after the end of the text (or after an unquoted field stopped
// by a line feed) are empty.
void splitfields(const char* text, int count, ...);              // count char* buffers

// Moves the cursor to the first c outside double quotes, stepping over each
// double-quoted string whole. Returns 1 with the cursor on c (not past it);
// returns 0 with the cursor on the terminator when there is none. c == NUL is
// never found.
int skipto(const char** cursor, char c);

// Moves the cursor to the next double quote. Returns 1 with the cursor on it;
// returns 0 with the cursor on the terminator when there is none.
int skiptoquote(const char** cursor);

#endif
