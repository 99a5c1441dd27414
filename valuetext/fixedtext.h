// Internal to the text library: a double in fixed-point notation, the text
// that C99 printf's "%*.*f" writes (the exact binary value rounded to the
// given decimals, halves to even), computed in integers so that it is the
// same on every target and needs no printf.
#ifndef FIXEDTEXT_H
#define FIXEDTEXT_H

// Writes magnitude (not negative), after a '-' when negative, with decimals
// digits after the point (no point for 0 decimals), right-aligned with spaces
// in a field of width characters, and a NUL, into out, which holds at least
// width + 1 and 23 bytes. Returns the length of the text; -1, writing
// nothing, when decimals is not in 0..19, the magnitude is not finite, or
// the magnitude times 10^decimals, rounded, does not fit 64 bits (from about
// 1.8e19): the caller then formats in another way.
int fixedtext(char* out, double magnitude, bool negative, int width, int decimals);

#endif
