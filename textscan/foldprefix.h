// Internal to the text library: a bounded comparison that ignores the case of
// A-Z only.
#ifndef FOLDPREFIX_H
#define FOLDPREFIX_H

#include <cstddef>

// 1 when the first n bytes of text agree with the first n bytes of prefix once
// each A-Z is taken as a-z (no other byte is folded), 0 otherwise. A text that
// ends before n bytes does not agree; prefix must hold n bytes (it may end with
// its NUL exactly at n). Nothing is read past a byte that differs.
int foldprefix(const char* text, const char* prefix, size_t n);

#endif
