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

int texttoint(const char* text, int fallback);
int texttohex(const char* text, int fallback);

// ---- Formatting -----------------------------------------------------------

char* fmteng(double value, int digits, int prefixAsPoint, char* buffer);
char* fmtlength(int count, int* unitOut, int step, char* buffer);
int lengthunit(int count, int step);

// ---- Keyword lookup -------------------------------------------------------

int findtext(const char* text, const char* const* list);
int findtextargs(const char* text, const char* first, ...);      // ends with nullptr

// ---- Whole-string converters ----------------------------------------------

int texttointeger(const char* text, int fallback);
double texttoreal(const char* text, double fallback);
int texttobool(const char* text, int fallback);
int texttolength(const char* text, int fallback, int defaultFactor, int divisor);
int texttotriple(const char* text, int fallback);
void* hextobytes(const char* hex, void* dest, unsigned* count, const void* raw, unsigned rawLength);

// ---- Option lists, fields and quoted text ---------------------------------

int findoptionargs(const char* text, int fallback, ...);         // options end with nullptr
int findoptionlist(const char* text, const char* list, int fallback);
void splitfields(const char* text, int count, ...);              // count char* buffers
int skipto(const char** cursor, char c);
int skiptoquote(const char** cursor);

#endif
