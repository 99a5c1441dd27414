// The header of a value change dump (vcdreader.h): its declarations, the
// timescale, the scopes and variables, and the signals asked for resolved
// to their codes.
#include "vcdreaderstate.h"

#include "asciichar.h"
#include "textscan.h"

using namespace Vcd;

namespace {

// The femtoseconds of a picosecond.
const uint64_t FS_PER_PS = 1000;

// The variable types whose values are no levels.
bool carriesLevels(const Token& type) {
  return !type.is("real") && !type.is("realtime") && !type.is("shortreal") && !type.is("string");
}

// A bit index: an optional '-' and decimal digits, below 2^31 in size.
bool readIndex(const char* text, std::size_t length, int64_t* index) {
  bool negative = length > 0 && text[0] == '-';
  uint64_t magnitude;
  if (!readTicks(text + negative, length - negative, &magnitude) || magnitude > 0x7fffffff) return false;
  *index = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

// A bit range, the whole of [text, text + length): "[7:0]" or "[3]".
bool readRange(const char* text, std::size_t length, int64_t* left, int64_t* right) {
  if (length < 3 || text[0] != '[' || text[length - 1] != ']') return false;
  const char* inside = text + 1;
  std::size_t size = length - 2;
  const char* colon = static_cast<const char*>(std::memchr(inside, ':', size));
  if (!colon) return readIndex(inside, size, left) && (*right = *left, true);
  std::size_t first = static_cast<std::size_t>(colon - inside);
  return readIndex(inside, first, left) && readIndex(colon + 1, size - first - 1, right);
}

// The bit that a name selects at its end ("bus[2]": "bus" and 2); false
// when it selects none.
bool selectsBit(const std::string& name, std::string& base, int64_t* index) {
  std::size_t open = name.rfind('[');
  if (open == std::string::npos || open == 0 || name.back() != ']') return false;
  if (!readIndex(name.data() + open + 1, name.size() - open - 2, index)) return false;
  base = name.substr(0, open);
  return true;
}

// The place from the right of the value's digits of a var's bit index; -1
// when the var has no such bit.
int64_t bitPlace(const Var& v, int64_t index) {
  int64_t low = v.left < v.right ? v.left : v.right, high = v.left < v.right ? v.right : v.left;
  if (index < low || index > high) return -1;
  int64_t place = index > v.right ? index - v.right : v.right - index;
  return place < v.width ? place : -1;
}

// "[7:0]", or "[3]" for one bit.
std::string rangeText(const Var& v) {
  return "[" + std::to_string(v.left) + (v.left != v.right ? ":" + std::to_string(v.right) : std::string()) + "]";
}

}  // namespace

bool VcdReader::State::skipSection(const Token& keyword) {
  const std::string name = keyword.bare();   // the token's bytes go with the next one
  Token t;
  while (scanner.next(t))
    if (t.is("$end")) return true;
  return fail(keyword, name + " has no $end");
}

bool VcdReader::State::timescale(const Token& keyword) {
  // The tokens up to $end, joined; more of them than a message shows is
  // malformed anyway, so that no more is kept.
  const std::size_t longest = 16;
  std::string text;
  std::size_t length = 0;
  Token t;
  for (;;) {
    if (!scanner.next(t)) return fail(keyword, "$timescale has no $end");
    if (t.is("$end")) break;
    length += t.length;
    if (text.size() < TOKEN_SHOWN + 1)
      text.append(t.text, t.kept < TOKEN_SHOWN + 1 ? t.kept : TOKEN_SHOWN + 1);
  }
  // The number as 64-bit digits (a 32-bit reader would take 4294967297 for
  // 1), then the unit, which must end the text (a NUL byte ends no text).
  std::size_t digits = 0;
  while (digits < text.size() && asciidigit(static_cast<unsigned char>(text[digits]))) digits++;
  const char* p = text.c_str() + digits;
  uint64_t number;
  char unit[8];
  // Each unit as a fraction of a picosecond.
  struct Unit {
    const char* name;
    uint64_t numerator, denominator;
  };
  static const Unit units[] = {{"s", PS_PER_SECOND, 1}, {"ms", PS_PER_MS, 1}, {"us", PS_PER_US, 1},
                               {"ns", PS_PER_NS, 1},    {"ps", 1, 1},          {"fs", 1, FS_PER_PS}};
  if (length <= longest && readTicks(text.c_str(), digits, &number) &&
      (number == 1 || number == 10 || number == 100) && scanidentn(&p, unit, 7) &&
      p == text.c_str() + text.size()) {
    for (const Unit& u : units) {
      if (std::strcmp(unit, u.name) != 0) continue;
      scaleNumerator = number * u.numerator;
      scaleDenominator = u.denominator;
      maxWhole = static_cast<uint64_t>(TIME_NEVER - 1) / scaleNumerator;
      maxRounded = static_cast<uint64_t>(TIME_NEVER - 1) - maxWhole * scaleNumerator;
      return true;
    }
  }
  return fail(keyword, "malformed $timescale '" + shownBytes(text.data(), text.size(), TOKEN_SHOWN) +
                           "' (expected 1, 10 or 100 and s, ms, us, ns, ps or fs)");
}

bool VcdReader::State::var(const Token& keyword) {
  // Each field is taken before the next is read (the header keeps tokens
  // whole).
  Var v;
  v.scope = openScope;
  Token field;
  uint64_t width = 0;
  for (int i = 0; i < 4; ++i) {
    if (!scanner.next(field) || field.is("$end"))
      return fail(keyword, "malformed $var (expected $var TYPE WIDTH CODE NAME $end)");
    if (i == 0) v.levels = carriesLevels(field);
    if (i == 1 && (!readTicks(field.text, field.length, &width) || width == 0 || width > 0x7fffffff))
      return fail(field, "malformed $var width " + field.quoted());
    if (i == 2) v.code.assign(field.text, field.kept);
    if (i == 3) {
      v.reference.assign(field.text, field.kept);
      // A bit range written onto the name ("data[7:0]").
      std::size_t open = v.reference.rfind('[');
      if (open != std::string::npos && open > 0 &&
          readRange(v.reference.data() + open, v.reference.size() - open, &v.left, &v.right)) {
        v.reference.resize(open);
        v.ranged = true;
      }
    }
  }
  v.width = static_cast<int>(width);
  // A bit range may follow as its own token ("data [7:0]").
  Token t;
  for (bool first = true;; first = false) {
    if (!scanner.next(t)) return fail(keyword, "$var has no $end");
    if (t.is("$end")) break;
    if (t.text[0] == '$') return fail(t, "$var has no $end before " + t.bare());
    if (first && !v.ranged && t.whole() && readRange(t.text, t.length, &v.left, &v.right)) v.ranged = true;
  }
  if (!v.ranged) {
    v.left = v.width - 1;
    v.right = 0;
  }
  vars.push_back(v);
  return true;
}

bool VcdReader::State::header() {
  Token t;
  while (scanner.next(t)) {
    if (t.is("$enddefinitions")) return skipSection(t);
    if (t.is("$timescale")) {
      if (!timescale(t)) return false;
    } else if (t.is("$scope")) {
      Token type, name, end;
      if (!scanner.next(type) || !scanner.next(name))
        return fail(t, "malformed $scope (expected $scope TYPE NAME $end)");
      std::string kept(name.text, name.kept);
      if (!scanner.next(end) || !end.is("$end")) return fail(t, "malformed $scope (expected $scope TYPE NAME $end)");
      scopes.push_back(Scope{kept, openScope});
      openScope = static_cast<int>(scopes.size()) - 1;
    } else if (t.is("$upscope")) {
      if (openScope < 0) return fail(t, "$upscope without an open $scope");
      openScope = scopes[static_cast<std::size_t>(openScope)].parent;
      if (!skipSection(t)) return false;
    } else if (t.is("$var")) {
      if (!var(t)) return false;
    } else if (isDumpKeyword(t)) {
      return fail(t, t.bare() + " before $enddefinitions");
    } else if (t.text[0] == '$' && t.length > 1 && !t.is("$end")) {
      // $comment, $date, $version and other declarations carry nothing we use.
      if (!skipSection(t)) return false;
    } else {
      return fail(t, "expected a VCD declaration ($timescale, $scope, $var, $enddefinitions), not " + t.quoted());
    }
  }
  return failAtEnd("the VCD header has no $enddefinitions");
}

// The var's scopes and reference joined with '.' ("tb.dut.clk"), as a
// message shows it: as much of its end as PATH_SHOWN characters hold, after
// "..." when the rest is left out.
std::string VcdReader::State::pathOf(const Var& v) const {
  std::vector<const std::string*> parts;   // innermost first
  std::size_t length = v.reference.size();
  parts.push_back(&v.reference);
  int s = v.scope;
  for (; s >= 0 && length <= PATH_SHOWN; s = scopes[static_cast<std::size_t>(s)].parent) {
    parts.push_back(&scopes[static_cast<std::size_t>(s)].name);
    length += parts.back()->size() + 1;
  }
  std::string path;
  for (std::size_t i = parts.size(); i-- > 0;) path += *parts[i] + (i ? "." : "");
  std::size_t start = path.size(), width = 0;
  while (start > 0 && width + shownWidth(static_cast<unsigned char>(path[start - 1])) <= PATH_SHOWN)
    width += shownWidth(static_cast<unsigned char>(path[--start]));
  bool cut = s >= 0 || start > 0;
  if (cut && path[start] == '.') start++;
  return (cut ? "..." : "") + shownBytes(path.data() + start, path.size() - start, PATH_SHOWN);
}

// Whether name is the var's path or a tail of it that follows a '.'.
// Compares from the ends, part by part, without building the path, so that
// the cost is bounded by the length of name, not by the depth of the scope.
bool VcdReader::State::isNamed(const Var& v, const std::string& name) const {
  std::size_t left = name.size();   // name[0, left) is still to match
  const std::string* part = &v.reference;
  int scope = v.scope;
  for (;;) {
    std::size_t n = part->size();   // (*part)[0, n) is still to match
    while (n > 0 && left > 0 && (*part)[n - 1] == name[left - 1]) {
      n--;
      left--;
    }
    if (left == 0) return n == 0 || (*part)[n - 1] == '.';
    if (n > 0 || scope < 0 || name[left - 1] != '.') return false;
    left--;   // the '.' between the scope and what follows it
    part = &scopes[static_cast<std::size_t>(scope)].name;
    scope = scopes[static_cast<std::size_t>(scope)].parent;
  }
}

// The var that names (or, as "bus[2]", one bit of which names) the signal
// for pin, the bit's place from the right of its value (0 for a 1-bit
// signal), and the signal's full name. A 1-bit signal declared with the
// index ("bus [2]") comes before a bit of a vector.
bool VcdReader::State::choose(int pin, const std::string& name, const Var*& chosen, int& bit, std::string& full) {
  std::string asked = "signal '" + shownBytes(name.data(), name.size(), PATH_SHOWN) + "' for " + pinName(pin);
  const Var* found = nullptr;
  auto ranged = [this](const Var& v) { return pathOf(v) + (v.ranged ? rangeText(v) : std::string()); };
  for (const Var& v : vars) {
    if (!isNamed(v, name)) continue;
    if (found && found->code != v.code)
      return fail(0, 0, asked + " is ambiguous: " + ranged(*found) + ", " + ranged(v) + "; name it with its scope");
    found = &v;
  }
  if (found) {
    if (found->width != 1)
      return fail(0, 0, "signal '" + pathOf(*found) + "' for " + pinName(pin) + " is " +
                            std::to_string(found->width) + " bits wide; a pin takes a 1-bit signal or one bit of " +
                            "a vector (" + pathOf(*found) + "[" + std::to_string(found->right) + "])");
    chosen = found;
    bit = 0;
    full = pathOf(*found);
    return true;
  }
  std::string base;
  int64_t index;
  if (!selectsBit(name, base, &index)) return fail(0, 0, "no " + asked + signalsHint());
  const Var* named = nullptr;   // a var of the base name, whatever its bits
  for (int pass = 0; pass < 2 && !found; ++pass)
    for (const Var& v : vars) {
      if (!isNamed(v, base)) continue;
      named = &v;
      if ((v.width == 1) != (pass == 0) || bitPlace(v, index) < 0) continue;
      if (found && found->code != v.code)
        return fail(0, 0, asked + " is ambiguous: " + pathOf(*found) + rangeText(*found) + ", " + pathOf(v) +
                              rangeText(v) + "; name it with its scope");
      found = &v;
    }
  if (!found) {
    if (!named) return fail(0, 0, "no " + asked + signalsHint());
    return fail(0, 0, asked + ": " + pathOf(*named) + " has no bit " + std::to_string(index) + " (its bits are " +
                          rangeText(*named) + ")");
  }
  if (found->width > MAX_TAPPED_WIDTH)
    return fail(0, 0, asked + ": a pin takes a bit of a vector of at most " + std::to_string(MAX_TAPPED_WIDTH) +
                          " bits, and " + pathOf(*found) + " has " + std::to_string(found->width));
  chosen = found;
  bit = static_cast<int>(bitPlace(*found, index));
  full = pathOf(*found) + "[" + std::to_string(index) + "]";
  return true;
}

// The signals a pin can take, as a message lists them: " (its 1-bit
// signals: ...)", then the vectors of which it can take a bit with their
// ranges and widths ("tb.bus[3:0] (4 bits)"), each list within LIST_SHOWN
// characters.
std::string VcdReader::State::signalsHint() const {
  std::string lists[2];
  std::size_t left[2] = {0, 0};
  for (const Var& v : vars) {
    if (!v.levels) continue;
    int which = v.width == 1 ? 0 : 1;
    if (left[which]) {
      left[which]++;
      continue;
    }
    std::string path = pathOf(v) + (which || v.ranged ? rangeText(v) : std::string()) +
                       (which ? " (" + std::to_string(v.width) + " bits)" : std::string());
    if (!lists[which].empty() && lists[which].size() + 2 + path.size() > LIST_SHOWN)
      left[which]++;
    else
      lists[which] += (lists[which].empty() ? "" : ", ") + path;
  }
  for (int which = 0; which < 2; ++which)
    if (left[which]) lists[which] += ", ... " + std::to_string(left[which]) + " more";
  std::string hint = lists[0].empty() ? " (the file has no 1-bit signal)" : " (its 1-bit signals: " + lists[0] + ")";
  if (!lists[1].empty()) hint += "; a pin takes one bit of a vector too, as NAME[0]: " + lists[1];
  return hint;
}

bool VcdReader::State::resolve(const std::string signals[PIN_COUNT]) {
  int pinsOf[PIN_COUNT] = {0, 0, 0};
  const Var* chosen[PIN_COUNT] = {nullptr, nullptr, nullptr};
  for (int pin = 0; pin < PIN_COUNT; ++pin) {
    const std::string& name = signals[pin];
    if (name.empty()) continue;
    if (!choose(pin, name, chosen[pin], bitOf[pin], dump.signals[pin])) return false;
    if (!chosen[pin]->levels)
      return fail(0, 0, "signal '" + pathOf(*chosen[pin]) + "' for " + pinName(pin) +
                            " is a real or a string; a pin takes a 1-bit wire or reg");
    pinsOf[pin] = 1 << pin;
    dump.mapped[pin] = true;
    std::size_t digits = static_cast<std::size_t>(bitOf[pin]) + 1;
    if (digits > tappedDigits) tappedDigits = digits;
    widthOf[pin] = static_cast<std::size_t>(chosen[pin]->width);
    if (bitOf[pin]) tappedPins |= 1u << pin;
    if (chosen[pin]->width > 1 && static_cast<std::size_t>(chosen[pin]->width) + 2 > tappedWidth)
      tappedWidth = static_cast<std::size_t>(chosen[pin]->width) + 2;
  }
  for (const Var& v : vars) codes.add(v.code, 0);
  for (int pin = 0; pin < PIN_COUNT; ++pin)
    if (chosen[pin]) codes.add(chosen[pin]->code, pinsOf[pin]);
  return true;
}
