// Text as XML 1.0 holds it, for the records written as XML (the JUnit
// report): well-formed UTF-8 as it is; '&', '<', '>' and '"' as entities;
// in an attribute also tab, line feed and carriage return as character
// references, so that a reader's normalisation keeps them; any other byte
// below 0x20, and the noncharacters U+FFFE and U+FFFF, which XML 1.0 cannot
// hold in any form, as '?'; a byte of another code page, or of a broken
// sequence, as the character of its value, U+0080 to U+00FF (as the JSON
// writer does).
#ifndef XMLTEXT_H
#define XMLTEXT_H

#include <string>

enum class XmlPlace { CONTENT, ATTRIBUTE };

std::string xmlText(const std::string& text, XmlPlace place);

#endif
