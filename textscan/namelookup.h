// Internal to the text library: reading a name and finding it in a list of
// names, ignoring the case of A-Z only. The boolean and length readers use it,
// and findtext and findtextargs of valuetext are built on it.
#ifndef NAMELOOKUP_H
#define NAMELOOKUP_H

// 1 when a and b have the same length and agree byte for byte once each A-Z
// is taken as a-z; no other byte is folded. Neither may be null.
int samefolded(const char* a, const char* b);

// The position of the first entry of list (an array ended by a null pointer)
// that matches text as samefolded does; -1 for a null text, an empty list or
// no match.
int findname(const char* text, const char* const* list);

// Reads the identifier that starts at *s (the caller has checked that a
// letter or '_' is there) and steps *s past all of it, however long. The
// first `keep` characters of it go into buffer, followed by a NUL: buffer
// receives at most keep + 1 bytes. Returns the full length of the identifier.
unsigned readname(const char** s, char* buffer, unsigned keep);

#endif
