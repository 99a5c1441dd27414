/*
 * Converts between UTF-8 and UTF-16 one code point at a time and stops at the first malformed spot
 * instead of replacing it. utf8ToUtf16 has decode judge each sequence, then writes one or two
 * units; utf16ToUtf8 joins surrogate pairs itself and writes one to four bytes. Both build a local
 * result and swap it into the caller's string only at the end, which is what leaves that string
 * alone on failure.
 */
#include "widetext.h"

#include <cstdint>
#include <cstdio>

namespace {

std::string byteText(const char* what, std::size_t at, unsigned value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%s %u is 0x%0*X", what, static_cast<unsigned>(at + 1), digits, value);
  return text;
}

// The code point of the sequence at text[at] (length bytes left), and its
// byte count in size; false when it is no well-formed UTF-8.
bool decode(const unsigned char* text, std::size_t left, uint32_t& point, std::size_t& size) {
  unsigned lead = text[0];
  uint32_t low = 0x80, high = 0xBF;   // the range of the second byte
  if (lead < 0x80) {
    point = lead;
    size = 1;
    return true;
  }
  // C0 and C1 end in the refusal below: they could only encode values under 0x80, which take one
  // byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2;
    point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3;
    point = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;    // overlong below U+0800
    if (lead == 0xED) high = 0x9F;   // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4;
    point = lead & 0x07;
    if (lead == 0xF0) low = 0x90;    // overlong below U+10000
    if (lead == 0xF4) high = 0x8F;   // above U+10FFFF
  } else {
    return false;
  }
  // Must come before the loop, which would otherwise read past the end of a cut sequence.
  if (left < size) return false;
  for (std::size_t i = 1; i < size; ++i) {
    unsigned c = text[i];
    if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return false;
    // Each later byte adds six bits: for C3 A9 the lead leaves 0x03, shifted to 0xC0, and 0x29
    // makes it 0xE9.
    point = point << 6 | (c & 0x3F);
  }
  return true;
}

}  // namespace

template <class Unit>
bool utf8ToUtf16(const std::string& text, std::basic_string<Unit>& wide, std::string& why) {
  static_assert(sizeof(Unit) == 2, "UTF-16 takes 16-bit units");
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::basic_string<Unit> result;
  result.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    uint32_t point;
    std::size_t size;
    if (!decode(bytes + at, text.size() - at, point, size)) {
      // at is still the start of the sequence, so the lead byte is named even when a later byte is
      // the bad one.
      why = "not UTF-8: " + byteText("byte", at, bytes[at], 2);
      return false;
    }
    if (point < 0x10000) {
      result += static_cast<Unit>(point);
    } else {
      point -= 0x10000;
      // U+1F600 leaves 0xF600 after the subtraction, which gives the units 0xD83D and 0xDE00.
      result += static_cast<Unit>(0xD800 + (point >> 10));
      result += static_cast<Unit>(0xDC00 + (point & 0x3FF));
    }
    at += size;
  }
  wide.swap(result);
  return true;
}

template <class Unit>
bool utf16ToUtf8(const Unit* text, std::size_t length, std::string& narrow, std::string& why) {
  static_assert(sizeof(Unit) == 2, "UTF-16 takes 16-bit units");
  std::string result;
  result.reserve(length);
  for (std::size_t at = 0; at < length; ++at) {
    uint32_t point = static_cast<uint16_t>(text[at]);
    if (point >= 0xD800 && point <= 0xDFFF) {
      // At the last unit next is 0, which is no low surrogate, so a high one at the end is refused
      // without reading beyond the text.
      uint32_t next = at + 1 < length ? static_cast<uint16_t>(text[at + 1]) : 0;
      if (point > 0xDBFF || next < 0xDC00 || next > 0xDFFF) {
        why = "an unpaired UTF-16 surrogate: " + byteText("unit", at, point, 4);
        return false;
      }
      point = 0x10000 + ((point - 0xD800) << 10) + (next - 0xDC00);
      ++at;
    }
    if (point < 0x80) {
      result += static_cast<char>(point);
    } else if (point < 0x800) {
      result += static_cast<char>(0xC0 | point >> 6);
      result += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      result += static_cast<char>(0xE0 | point >> 12);
      result += static_cast<char>(0x80 | (point >> 6 & 0x3F));
      result += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      result += static_cast<char>(0xF0 | point >> 18);
      result += static_cast<char>(0x80 | (point >> 12 & 0x3F));
      result += static_cast<char>(0x80 | (point >> 6 & 0x3F));
      result += static_cast<char>(0x80 | (point & 0x3F));
    }
  }
  narrow.swap(result);
  return true;
}

// The template bodies are visible only in this file, so a unit type not instantiated here fails to
// link.
template bool utf8ToUtf16<char16_t>(const std::string&, std::u16string&, std::string&);
template bool utf16ToUtf8<char16_t>(const char16_t*, std::size_t, std::string&, std::string&);
#ifdef _WIN32
template bool utf8ToUtf16<wchar_t>(const std::string&, std::wstring&, std::string&);
template bool utf16ToUtf8<wchar_t>(const wchar_t*, std::size_t, std::string&, std::string&);
#endif
