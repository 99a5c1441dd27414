// Internal to the text library: the value of a NAME=value option.
#ifndef OPTIONVALUE_H
#define OPTIONVALUE_H

// The decimal integer at text as the C run time's atoi reads it: optional
// white space, an optional sign and decimal digits, 0 when there are none;
// but wrapping modulo 2^32 where atoi's overflow is undefined.
int optionvalue(const char* text);

#endif
