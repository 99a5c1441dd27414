/*
 * Walks the text once, taking a whole UTF-8 sequence or a single byte at each step. The first test
 * that fits decides what is written, so the tests for particular characters stand before the
 * general ones.
 */
#include "xmltext.h"

#include "utf8sequence.h"

std::string xmlText(const std::string& text, XmlPlace place) {
  const bool attribute = place == XmlPlace::ATTRIBUTE;
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t length = c >= 0x80 ? utf8Sequence(text, i) : 1;
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else if (attribute && c == '\t') out += "&#9;";
    else if (attribute && c == '\n') out += "&#10;";
    else if (attribute && c == '\r') out += "&#13;";
    else if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') out += '?';
    else if (c < 0x80) out += static_cast<char>(c);
    else if (length == 0) appendByteAsCharacter(out, c);
    else if (length == 3 && text.compare(i, 2, "\xEF\xBF") == 0 && static_cast<unsigned char>(text[i + 2]) >= 0xBE)
      out += '?';   // U+FFFE, U+FFFF
    else out.append(text, i, length);
    // A length of 0 means no valid sequence starts here; stepping by 1 lets the next byte be
    // judged afresh.
    i += length ? length : 1;
  }
  return out;
}
