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
    Block dest(copied + 1);
    FUZZ_CHECK(boundcopy(dest.bytes, in.text(), count) == dest.bytes);
    FUZZ_CHECK(text.substr(0, copied) == dest.bytes);
  }
  {  // boundappend: onto a prefix of the text
    const std::size_t head = n / 2;
    const std::size_t appended = count < n ? count : n;
    Block dest(head + appended + 1);
    std::memcpy(dest.bytes, in.text(), head);
    dest.bytes[head] = '\0';
    FUZZ_CHECK(boundappend(dest.bytes, in.text(), count) == dest.bytes);
    FUZZ_CHECK(text.substr(0, head) + text.substr(0, appended) == dest.bytes);
  }
  {  // copyend
    Block dest(n + 1);
    FUZZ_CHECK(copyend(dest.bytes, in.text()) == dest.bytes + n);
    FUZZ_CHECK(text == dest.bytes);
  }
  {  // trimright, trimcopy (also in place)
    const std::string right = trimmedright(text);
    std::size_t lead = 0;
    while (lead < n && asciispace(text[lead])) lead++;
    const std::string both = trimmedright(text.substr(lead));
    Block buffer(n + 1);
    std::memcpy(buffer.bytes, in.text(), n + 1);
    FUZZ_CHECK(right == trimright(buffer.bytes));
    FUZZ_CHECK(both == trimcopy(buffer.bytes, in.text()));
    std::memcpy(buffer.bytes, in.text(), n + 1);
    FUZZ_CHECK(both == trimcopy(buffer.bytes, buffer.bytes));
  }
  {  // removechars
    std::string kept;
    for (char c : text)
      if (!std::strchr(set.text(), c)) kept += c;
    Block buffer(n + 1);
    std::memcpy(buffer.bytes, in.text(), n + 1);
    FUZZ_CHECK(kept == removechars(buffer.bytes, set.text()));
  }
  {  // replacechar: every byte written, in place too
    std::string replaced = text;
    for (char& c : replaced)
      if (oldChar && c == oldChar) c = newChar;
    Block buffer(n + 1);
    FUZZ_CHECK(replacechar(buffer.bytes, in.text(), oldChar, newChar) == buffer.bytes);
    FUZZ_CHECK(std::memcmp(buffer.bytes, replaced.c_str(), n + 1) == 0);
    std::memcpy(buffer.bytes, in.text(), n + 1);
    replacechar(buffer.bytes, buffer.bytes, oldChar, newChar);
    FUZZ_CHECK(std::memcmp(buffer.bytes, replaced.c_str(), n + 1) == 0);
  }
  {  // expandtabs: at most destSize characters and the NUL
    const unsigned sourceCount = (count & 1) ? 0xFFFFFFFFu : count;
    const std::string expected = expandmodel(text, sourceCount, destSize, stops, oldChar);
    Block dest(destSize + 1);
    unsigned written =
        expandtabs(in.text(), sourceCount, dest.bytes, destSize, stops.data(), stopCount, oldChar);
    FUZZ_CHECK(written == expected.size());
    FUZZ_CHECK(std::memcmp(dest.bytes, expected.c_str(), written + 1) == 0);
  }
  return 0;
}
