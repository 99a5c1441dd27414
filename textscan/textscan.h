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

int scanbool(const char** cursor, int* value);
int scanunsigned(const char** cursor, int* value);
int scansigned(const char** cursor, int* value);
int scanbinary(const char** cursor, int* value);
int scanhex(const char** cursor, int* value);
int scaninteger(const char** cursor, int* value);
int scanreal(const char** cursor, double* value, char point);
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

extern const char* const lengthunitnames[];   // "m" ... "mil", then nullptr
int scanlength(const char** cursor, int* value, int defaultFactor, int divisor);
int scantriple(const char** cursor, int* value);
int scanhexrange(const char** cursor, int* low, int* high);

#endif
