// Option lists, fields and skipto: findoptionargs against a plain model,
// findoptionlist on raw lists (its 1024-byte name buffer) and on lists built
// from known items, splitfields with buffers of exactly the text's size, and
// skipto and skiptoquote against a model of quoted strings.
#include <strings.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "asciichar.h"
#include "fuzzinput.h"
#include "textmodels.h"
#include "valuetext.h"

namespace {

// atoi, wrapping modulo 2^32.
int atoimodel(const char* s) {
  while (asciispace(*s)) s++;
  bool negative = false;
  if ((*s == '-' || *s == '+') && asciidigit(s[1])) negative = *s++ == '-';
  unsigned v = 0;
  while (asciidigit(*s)) v = v * 10u + static_cast<unsigned>(*s++ - '0');
  return static_cast<int>(negative ? 0u - v : v);
}

int argsmodel(const char* text, const char* const* options, int fallback) {
  for (int i = 0; options[i]; i++) {
    const char* equals = std::strchr(options[i], '=');
    if (!equals) {
      if (strcasecmp(text, options[i]) == 0) return i;
    } else {
      std::size_t k = static_cast<std::size_t>(equals - options[i]);
      if (strncasecmp(text, options[i], k) == 0) return atoimodel(equals + 1);
    }
  }
  return fallback;
}

// A name fit for a bare item: no '=', ',', space, quote or white space.
std::string barename(const std::string& s) {
  std::string name;
  for (char c : s)
    if (c && c != '=' && c != ',' && c != '"' && !asciispace(c)) name += c;
  return name;
}

}  // namespace

// The input is a byte that selects the character for skipto, then texts
// separated by NULs: the text, then options.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char c = static_cast<char>(takebytes(&data, &size, 1));
  const auto pieces = splitatnuls(data, size, 7);
  const FuzzText& in = *pieces[0];
  const char* text = in.text();
  const char* options[8] = {};
  for (std::size_t i = 1; i < pieces.size(); i++) options[i - 1] = pieces[i]->text();

  // findoptionargs
  FUZZ_CHECK(findoptionargs(text, -7, options[0], options[1], options[2], options[3], options[4],
                            options[5], nullptr) == argsmodel(text, options, -7));
  FUZZ_CHECK(findoptionargs(nullptr, -7, options[0], nullptr) == -7);

  // findoptionlist on the raw text as a list, each option as the text.
  for (int i = 0; options[i]; i++) findoptionlist(options[i], text, -7);
  findoptionlist(text, text, -7);

  // A list built from bare items: each is found at its position, or with its
  // value, unless an earlier item has the same name.
  std::string list;
  std::vector<std::string> names;
  for (int i = 0; options[i]; i++) {
    names.push_back(barename(options[i]).substr(0, 1023));
    if (i) list += ",";
    list += " " + names.back() + (i % 2 ? " = " + std::to_string(i * 11) : "");
  }
  for (std::size_t i = 0; i < names.size(); i++) {
    std::size_t first = 0;
    while (strcasecmp(names[first].c_str(), names[i].c_str()) != 0) first++;
    const int expected = first % 2 ? static_cast<int>(first) * 11 : static_cast<int>(first);
    FUZZ_CHECK(findoptionlist(names[i].c_str(), list.c_str(), -7) == expected);
  }

  // splitfields: each field a contiguous piece of the text, without line
  // feeds; an unquoted one without commas.
  const std::size_t n = std::strlen(text);
  const Block fields[4] = {Block(n + 1), Block(n + 1), Block(n + 1), Block(n + 1)};
  splitfields(text, 4, fields[0].bytes, fields[1].bytes, fields[2].bytes, fields[3].bytes);
  std::size_t total = 0;
  for (const Block& field : fields) {
    FUZZ_CHECK(std::strstr(text, field.bytes) != nullptr);
    FUZZ_CHECK(!std::strchr(field.bytes, '\n'));
    total += std::strlen(field.bytes);
  }
  FUZZ_CHECK(total <= n);

  // skipto and skiptoquote: never past the terminator.
  const char* p = text;
  const char* at = unquotedmodel(text, c);
  FUZZ_CHECK(skipto(&p, c) == (*at != '\0'));
  FUZZ_CHECK(p == at);
  p = text;
  const char* quote = std::strchr(text, '"');
  FUZZ_CHECK(skiptoquote(&p) == (quote != nullptr));
  FUZZ_CHECK(p == (quote ? quote : in.end()));

  return 0;
}
