// Names and arguments as the program keeps them (UTF-8) and as the wide
// Windows calls take them (UTF-16): strict conversions both ways, so that a
// name arrives exactly or is refused, never quietly changed.
#ifndef WIDETEXT_H
#define WIDETEXT_H

#include <cstddef>
#include <string>

// Converts UTF-8 text to UTF-16 (Unit: char16_t; on Windows also wchar_t).
// Only well-formed UTF-8 is taken: no overlong forms, no surrogates (U+D800
// to U+DFFF), nothing above U+10FFFF, no cut sequence. A NUL byte is
// converted like any other.
// On success: stores the whole text in wide, returns true.
// On failure: leaves wide as it was, stores why ("not UTF-8: byte 5 is
// 0xE9"; bytes counted from 1) and returns false.
template <class Unit>
bool utf8ToUtf16(const std::string& text, std::basic_string<Unit>& wide, std::string& why);

// Converts length UTF-16 units at text to UTF-8. Only paired surrogates are
// taken. On success: stores the whole text in narrow, returns true. On
// failure: leaves narrow as it was, stores why ("an unpaired UTF-16
// surrogate: unit 3 is 0xD800") and returns false.
template <class Unit>
bool utf16ToUtf8(const Unit* text, std::size_t length, std::string& narrow, std::string& why);

#endif
