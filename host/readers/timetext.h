// Times, frequencies and percentages written as engineers write them:
// "2.5s", "100ms", "10min", "1.5h", "1kHz", "4k7", "25%". The number is what
// the text library's scanrealunit reads (one SI letter T G M k K m u U n N
// p P, or letters for the point as in "4k7"); the unit follows it directly.
// A time also takes minutes and hours, "min" and "h" after a plain number
// (digits, a point, an exponent: no SI letter).
//
// Each reader takes one token at *cursor (after white space) that must end
// at white space or the end of the text. A number without a unit is in the
// unit (seconds, hertz, percent); the unit follows the number directly: a
// bare number followed by white space and a unit, or by the rest of one
// ("10 ms", "10m s", "1 kHz", "25 %"), is a fault. Messages show the token
// by shownToken.
// On success: stores the value, moves *cursor just past the token, returns 1.
// On failure: stores a message in why, leaves *cursor at the start of the
// token, or on the white space after it when that parts a unit from its
// number, returns 0.
#ifndef TIMETEXT_H
#define TIMETEXT_H

#include <cstdint>
#include <string>

// A time of at least 0, in seconds: an SI letter, "s", both or neither
// ("100ms", "100m", "0.1s", "0.1"), or in minutes or hours ("10min",
// "1.5h"). Stores picoseconds, rounded to the nearest; times from about
// 9223372 s (about 2562 h) up are out of range.
int readTime(const char** cursor, int64_t* ps, std::string& why);

// A frequency above 0 with "Hz" in any case, an SI letter, both or neither
// ("1kHz", "1KHZ", "1k", "1000"); its period must be at least 2 ps and, as
// a time, in range (below about 9223372 s, so above about 0.11 uHz). Before
// "Hz" written in another case, 'm' is refused as ambiguous ("1mhz": mega
// or milli?); "1mHz" is millihertz. Stores hertz.
int readFrequency(const char** cursor, double* hertz, std::string& why);

// A percentage strictly between 0 and 100, the '%' sign optional ("25%",
// "25"). Stores the fraction (0.25).
int readPercent(const char** cursor, double* fraction, std::string& why);

// Whether text, the whole of it, is what a time, a frequency or a
// percentage takes after its number: a unit with or without its SI letter,
// or the letter alone ("ms", "s", "min", "h", "kHz", "m", "%"); not an
// empty text.
bool isUnitWord(const char* text);

#endif
