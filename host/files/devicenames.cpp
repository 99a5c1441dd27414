#include "devicenames.h"

#include <cassert>
#include <cstddef>

namespace {

// The devices with no number, and those that take one (1 to 9, or ¹ ² ³).
const char* const PLAIN_DEVICES[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
const char* const NUMBERED_DEVICES[] = {"COM", "LPT"};
const char* const SUPERSCRIPT_DIGITS[] = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};   // ¹ ² ³ in UTF-8

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether text (count bytes) is word, ASCII letters of any case.
bool sameWord(const char* text, std::size_t count, const char* word) {
  std::size_t i = 0;
  for (; i < count && word[i]; ++i)
    if (upper(text[i]) != word[i]) return false;
  return i == count && !word[i];
}

// The device that a component's base (its part before the first '.' or ':',
// trailing spaces taken off) names; empty when none.
std::string deviceOfBase(const char* base, std::size_t count) {
  for (const char* device : PLAIN_DEVICES)
    if (sameWord(base, count, device)) return device;
  for (const char* device : NUMBERED_DEVICES) {
    if (count < 4 || !sameWord(base, 3, device)) continue;
    const char* number = base + 3;
    std::size_t digits = count - 3;
    if (digits == 1 && number[0] >= '1' && number[0] <= '9') return std::string(device) + number[0];
    for (const char* superscript : SUPERSCRIPT_DIGITS)
      if (std::string(number, digits) == superscript) return std::string(device) + superscript;
  }
  return std::string();
}

}  // namespace

std::string deviceNamed(const std::string& path) {
  std::size_t start = path.find_last_of("/\\");
  start = start == std::string::npos ? 0 : start + 1;
  if (start == 0 && path.size() >= 2 && path[1] == ':') start = 2;   // "C:nul"
  std::size_t end = path.size();
  while (end > start && (path[end - 1] == '.' || path[end - 1] == ' ')) --end;
  std::size_t baseEnd = path.find_first_of(".:", start);
  if (baseEnd == std::string::npos || baseEnd > end) baseEnd = end;
  while (baseEnd > start && path[baseEnd - 1] == ' ') --baseEnd;
  return deviceOfBase(path.data() + start, baseEnd - start);
}

std::string deviceNameReason(const std::string& path) {
  std::string device = deviceNamed(path);
  assert(!device.empty());
  return "names the device " + device +
         ", not a file: Windows reads and writes the device whatever the folder or extension; give the file "
         "another name";
}
