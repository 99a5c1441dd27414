// The string primitives against plain models, each destination a heap block
// of exactly the bytes it may receive.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "asciichar.h"
#include "fuzzinput.h"
#include "textscan.h"

namespace {

std::string trimmedright(std::string s) {
  while (!s.empty() && asciispace(s.back())) s.pop_back();
  return s;
}

// Tab expansion as the column rule defines it; the result may hold NULs when
// the fill character is NUL.
std::string expandmodel(const std::string& source, unsigned sourceCount, unsigned destSize,
                        const std::vector<unsigned>& stops, char fill) {
  std::string out;
  for (std::size_t i = 0; i < source.size() && i < sourceCount && out.size() < destSize; i++) {
    if (source[i] != '\t') {
      out += source[i];
      continue;
    }
    const std::uint64_t column = out.size();
    std::uint64_t stop = 0;
    if (stops.size() < 2) {
      std::uint64_t interval = stops.empty() ? 8 : stops[0];
      if (interval) stop = (column / interval + 1) * interval;
    } else {
      for (unsigned s : stops)
        if (s > column) {
          stop = s;
          break;
        }
    }
    if (!stop)
      out += ' ';
    else
      while (out.size() < stop && out.size() < destSize) out += fill;
  }
  return out;
}

}  // namespace

// The input is eight parameter bytes, then the text (and, after its NUL, a
// set of characters).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const unsigned count = takebytes(&data, &size, 1) % 80;
  const unsigned destSize = takebytes(&data, &size, 2) % 300;
  const unsigned stopCount = takebytes(&data, &size, 1) % 4;
  std::vector<unsigned> stops;
  for (unsigned i = 0; i < stopCount; i++) stops.push_back(takebytes(&data, &size, 1) % 40);
  const char oldChar = static_cast<char>(takebytes(&data, &size, 1));
  const char newChar = static_cast<char>(takebytes(&data, &size, 1));
  const std::uint8_t* nul = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
  const std::size_t textLength = nul ? static_cast<std::size_t>(nul - data) : size;
  FuzzText in(data, textLength);
  FuzzText set(nul ? nul + 1 : data + size, nul ? size - textLength - 1 : 0);
  const std::string text = in.text();
  const std::size_t n = text.size();

  {  // boundcopy: min(count, length) characters and the NUL
    const std::size_t copied = count < n ? count : n;
    char* dest = new char[copied + 1];
    FUZZ_CHECK(boundcopy(dest, in.text(), count) == dest);
    FUZZ_CHECK(text.substr(0, copied) == dest);
    delete[] dest;
  }
  {  // boundappend: onto a prefix of the text
    const std::size_t head = n / 2;
    const std::size_t appended = count < n ? count : n;
    char* dest = new char[head + appended + 1];
    std::memcpy(dest, in.text(), head);
    dest[head] = '\0';
    FUZZ_CHECK(boundappend(dest, in.text(), count) == dest);
    FUZZ_CHECK(text.substr(0, head) + text.substr(0, appended) == dest);
    delete[] dest;
  }
  {  // copyend
    char* dest = new char[n + 1];
    FUZZ_CHECK(copyend(dest, in.text()) == dest + n);
    FUZZ_CHECK(text == dest);
    delete[] dest;
  }
  {  // trimright, trimcopy (also in place)
    const std::string right = trimmedright(text);
    std::size_t lead = 0;
    while (lead < n && asciispace(text[lead])) lead++;
    const std::string both = trimmedright(text.substr(lead));
    char* buffer = new char[n + 1];
    std::memcpy(buffer, in.text(), n + 1);
    FUZZ_CHECK(right == trimright(buffer));
    FUZZ_CHECK(both == trimcopy(buffer, in.text()));
    std::memcpy(buffer, in.text(), n + 1);
    FUZZ_CHECK(both == trimcopy(buffer, buffer));
    delete[] buffer;
  }
  {  // removechars
    std::string kept;
    for (char c : text)
      if (!std::strchr(set.text(), c)) kept += c;
    char* buffer = new char[n + 1];
    std::memcpy(buffer, in.text(), n + 1);
    FUZZ_CHECK(kept == removechars(buffer, set.text()));
    delete[] buffer;
  }
  {  // replacechar: every byte written, in place too
    std::string replaced = text;
    for (char& c : replaced)
      if (oldChar && c == oldChar) c = newChar;
    char* buffer = new char[n + 1];
    FUZZ_CHECK(replacechar(buffer, in.text(), oldChar, newChar) == buffer);
    FUZZ_CHECK(std::memcmp(buffer, replaced.c_str(), n + 1) == 0);
    std::memcpy(buffer, in.text(), n + 1);
    replacechar(buffer, buffer, oldChar, newChar);
    FUZZ_CHECK(std::memcmp(buffer, replaced.c_str(), n + 1) == 0);
    delete[] buffer;
  }
  {  // expandtabs: at most destSize characters and the NUL
    const unsigned sourceCount = (count & 1) ? 0xFFFFFFFFu : count;
    const std::string expected = expandmodel(text, sourceCount, destSize, stops, oldChar);
    char* dest = new char[destSize + 1];
    unsigned written =
        expandtabs(in.text(), sourceCount, dest, destSize, stops.data(), stopCount, oldChar);
    FUZZ_CHECK(written == expected.size());
    FUZZ_CHECK(std::memcmp(dest, expected.c_str(), written + 1) == 0);
    delete[] dest;
  }
  return 0;
}
