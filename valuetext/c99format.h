// Internal to the text library: snprintf with the C99 conversions on every
// target. The Windows run time's own printf writes doubles its own way (its
// "%g" gives three exponent digits and "1.#INF"); mingw's conformant
// implementation gives the same text as the native C library.
#ifndef C99FORMAT_H
#define C99FORMAT_H

#include <cstdio>

#ifdef __MINGW32__
#define c99snprintf __mingw_snprintf
#else
#define c99snprintf std::snprintf
#endif

#endif
