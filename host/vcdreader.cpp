#include "vcdreader.h"

#include "asciichar.h"
#include "simtime.h"
#include "textscan.h"

#include <cstring>
#include <unordered_map>

namespace {

struct Token {
  const char* text;
  std::size_t length;
  int line;
  int column;

  bool is(const char* word) const {
    return std::strlen(word) == length && std::memcmp(text, word, length) == 0;
  }
  std::string str() const { return std::string(text, length); }
};

// The keywords that open a section of the value changes.
bool isDumpKeyword(const Token& t) {
  return t.is("$dumpvars") || t.is("$dumpon") || t.is("$dumpoff") || t.is("$dumpall");
}

// White-space separated tokens of [p, end), with their line and column.
class Tokens {
public:
  Tokens(const char* begin, const char* end) : p_(begin), end_(end), line_(1), lineStart_(begin) {}

  bool next(Token& token) {
    while (p_ < end_ && asciispace(static_cast<unsigned char>(*p_))) {
      if (*p_ == '\n') {
        line_++;
        lineStart_ = p_ + 1;
      }
      p_++;
    }
    if (p_ == end_) return false;
    const char* start = p_;
    while (p_ < end_ && !asciispace(static_cast<unsigned char>(*p_))) p_++;
    token = Token{start, static_cast<std::size_t>(p_ - start), line_,
                  static_cast<int>(start - lineStart_) + 1};
    return true;
  }
  int line() const { return line_; }
  int column() const { return static_cast<int>(p_ - lineStart_) + 1; }

private:
  const char* p_;
  const char* end_;
  int line_;
  const char* lineStart_;
};

// The scopes of the header form a tree, kept as a list of every scope
// opened with the index of its parent (-1 at the top); a $var names its
// scope, so that deep nesting costs no more than the text that makes it.
struct Scope {
  std::string name;
  int parent;
};

struct Var {
  int scope;               // the innermost open scope, -1 for none
  std::string reference;   // the name in the $var
  int width;
  std::string code;
};

// A run of decimal digits, the whole of [text, text + length), as an
// unsigned 64-bit value; false when it is empty, holds another character or
// does not fit. (The text library's integers are 32-bit; VCD times are not.)
bool readTicks(const char* text, std::size_t length, uint64_t* value) {
  if (length == 0) return false;
  uint64_t v = 0;
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (!asciidigit(c)) return false;
    unsigned digit = c - '0';
    if (v > (UINT64_MAX - digit) / 10) return false;
    v = v * 10 + digit;
  }
  *value = v;
  return true;
}

bool scalarLevel(char c, Level* level) {
  switch (c) {
  case '0': case 'l': case 'L': *level = Level::LOW; return true;
  case '1': case 'h': case 'H': *level = Level::HIGH; return true;
  case 'x': case 'X': case 'z': case 'Z': case 'u': case 'U': case 'w': case 'W': case '-':
    *level = Level::UNDEFINED;
    return true;
  default: return false;
  }
}

class VcdReader {
public:
  VcdReader(const std::string& text, const std::string& file, VcdStimulus& stimulus,
            InputError& error)
      : tokens_(text.data(), text.data() + text.size()), file_(file), stimulus_(stimulus),
        error_(error), scaleNumerator_(1000), scaleDenominator_(1) {}

  bool read(const std::string signals[PIN_COUNT]);

private:
  bool fail(const Token& at, const std::string& message) {
    error_ = InputError{file_, at.line, at.column, message};
    return false;
  }
  bool failAtEnd(const std::string& message) {
    error_ = InputError{file_, tokens_.line(), tokens_.column(), message};
    return false;
  }
  bool header();
  bool skipSection(const Token& keyword);
  bool timescale(const Token& keyword);
  bool var(const Token& keyword);
  std::string pathOf(const Var& v) const;
  bool isNamed(const Var& v, const std::string& name) const;
  bool resolve(const std::string signals[PIN_COUNT]);
  bool body();
  bool change(const Token& at, const Token& code, char value);

  Tokens tokens_;
  const std::string& file_;
  VcdStimulus& stimulus_;
  InputError& error_;
  std::vector<Scope> scopes_;
  int open_ = -1;   // the innermost open scope, -1 for none
  std::vector<Var> vars_;
  std::unordered_map<std::string, int> pinsOfCode_;   // declared codes: a mask of the pins they drive
  uint64_t scaleNumerator_, scaleDenominator_;        // picoseconds per tick
  uint64_t ticks_ = 0;
  int64_t now_ = 0;
};

bool VcdReader::skipSection(const Token& keyword) {
  Token t;
  while (tokens_.next(t))
    if (t.is("$end")) return true;
  return fail(keyword, keyword.str() + " has no $end");
}

bool VcdReader::timescale(const Token& keyword) {
  std::string text;
  Token t;
  for (;;) {
    if (!tokens_.next(t)) return fail(keyword, "$timescale has no $end");
    if (t.is("$end")) break;
    text += t.str();
  }
  // The number as 64-bit digits (a 32-bit reader would take 4294967297 for
  // 1), then the unit, which must end the text (a NUL byte ends no text).
  std::size_t digits = 0;
  while (digits < text.size() && asciidigit(static_cast<unsigned char>(text[digits]))) digits++;
  const char* p = text.c_str() + digits;
  uint64_t number;
  char unit[8];
  static const char* const units[] = {"s", "ms", "us", "ns", "ps", "fs"};
  static const uint64_t picoseconds[] = {1000000000000ull, 1000000000ull, 1000000ull, 1000ull, 1ull, 0ull};
  if (readTicks(text.c_str(), digits, &number) && (number == 1 || number == 10 || number == 100) &&
      scanidentn(&p, unit, 7) && p == text.c_str() + text.size()) {
    for (int i = 0; i < 6; ++i) {
      if (std::strcmp(unit, units[i]) != 0) continue;
      if (picoseconds[i]) {
        scaleNumerator_ = number * picoseconds[i];
        scaleDenominator_ = 1;
      } else {
        scaleNumerator_ = number;
        scaleDenominator_ = 1000;
      }
      return true;
    }
  }
  return fail(keyword, "malformed $timescale '" + text + "' (expected 1, 10 or 100 and s, ms, us, ns, ps or fs)");
}

bool VcdReader::var(const Token& keyword) {
  Token field[4];
  for (int i = 0; i < 4; ++i)
    if (!tokens_.next(field[i]) || field[i].is("$end"))
      return fail(keyword, "malformed $var (expected $var TYPE WIDTH CODE NAME $end)");
  uint64_t width;
  if (!readTicks(field[1].text, field[1].length, &width) || width == 0 || width > 0x7fffffff)
    return fail(field[1], "malformed $var width '" + field[1].str() + "'");
  Var v;
  v.scope = open_;
  v.reference = field[3].str();
  v.width = static_cast<int>(width);
  v.code = field[2].str();
  // A bit range may follow as its own token ("data [7:0]").
  Token t;
  for (;;) {
    if (!tokens_.next(t)) return fail(keyword, "$var has no $end");
    if (t.is("$end")) break;
    if (t.text[0] == '$') return fail(t, "$var has no $end before " + t.str());
  }
  pinsOfCode_.emplace(v.code, 0);
  vars_.push_back(v);
  return true;
}

bool VcdReader::header() {
  Token t;
  while (tokens_.next(t)) {
    if (t.is("$enddefinitions")) return skipSection(t);
    if (t.is("$timescale")) {
      if (!timescale(t)) return false;
    } else if (t.is("$scope")) {
      Token type, name, end;
      if (!tokens_.next(type) || !tokens_.next(name) || !tokens_.next(end) || !end.is("$end"))
        return fail(t, "malformed $scope (expected $scope TYPE NAME $end)");
      scopes_.push_back(Scope{name.str(), open_});
      open_ = static_cast<int>(scopes_.size()) - 1;
    } else if (t.is("$upscope")) {
      if (open_ < 0) return fail(t, "$upscope without an open $scope");
      open_ = scopes_[static_cast<std::size_t>(open_)].parent;
      if (!skipSection(t)) return false;
    } else if (t.is("$var")) {
      if (!var(t)) return false;
    } else if (isDumpKeyword(t)) {
      return fail(t, t.str() + " before $enddefinitions");
    } else if (t.text[0] == '$' && t.length > 1 && !t.is("$end")) {
      // $comment, $date, $version and other declarations carry nothing we use.
      if (!skipSection(t)) return false;
    } else {
      return fail(t, "expected a VCD declaration ($timescale, $scope, $var, $enddefinitions), not '" +
                         t.str() + "'");
    }
  }
  return failAtEnd("the VCD header has no $enddefinitions");
}

// The var's scopes and reference joined with '.' ("tb.dut.clk").
std::string VcdReader::pathOf(const Var& v) const {
  std::vector<int> outward;   // the var's scopes, innermost first
  for (int s = v.scope; s >= 0; s = scopes_[static_cast<std::size_t>(s)].parent) outward.push_back(s);
  std::string path;
  for (std::size_t i = outward.size(); i-- > 0;) path += scopes_[static_cast<std::size_t>(outward[i])].name + ".";
  return path + v.reference;
}

// Whether name is the var's path or a tail of it that follows a '.'.
// Compares from the ends, part by part, without building the path, so that
// the cost is bounded by the length of name, not by the depth of the scope.
bool VcdReader::isNamed(const Var& v, const std::string& name) const {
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
    part = &scopes_[static_cast<std::size_t>(scope)].name;
    scope = scopes_[static_cast<std::size_t>(scope)].parent;
  }
}

bool VcdReader::resolve(const std::string signals[PIN_COUNT]) {
  for (int pin = 0; pin < PIN_COUNT; ++pin) {
    const std::string& name = signals[pin];
    if (name.empty()) continue;
    const Var* found = nullptr;
    for (const Var& v : vars_) {
      if (!isNamed(v, name)) continue;
      if (found && found->code != v.code) {
        error_ = InputError{file_, 0, 0, "signal '" + name + "' for " + pinName(pin) +
                                             " is ambiguous: " + pathOf(*found) + ", " + pathOf(v) +
                                             "; name it with its scope"};
        return false;
      }
      found = &v;
    }
    if (!found) {
      std::string list;
      for (const Var& v : vars_)
        if (v.width == 1 && list.size() < 200) list += (list.empty() ? "" : ", ") + pathOf(v);
      error_ = InputError{file_, 0, 0, "no signal '" + name + "' for " + pinName(pin) +
                                           (list.empty() ? std::string(" (the file has no 1-bit signal)")
                                                         : " (its 1-bit signals: " + list + ")")};
      return false;
    }
    if (found->width != 1) {
      error_ = InputError{file_, 0, 0, "signal '" + pathOf(*found) + "' for " + pinName(pin) + " is " +
                                           std::to_string(found->width) + " bits wide; a pin takes a 1-bit signal"};
      return false;
    }
    pinsOfCode_[found->code] |= 1 << pin;
    stimulus_.mapped[pin] = true;
  }
  return true;
}

bool VcdReader::change(const Token& at, const Token& code, char value) {
  auto it = pinsOfCode_.find(code.str());
  if (it == pinsOfCode_.end()) return fail(at, "a value for the undeclared signal code '" + code.str() + "'");
  int pins = it->second;
  if (!pins) return true;
  Level level;
  if (!scalarLevel(value, &level))
    return fail(at, std::string("malformed value '") + value + "' for a signal mapped to a pin");
  for (int pin = 0; pin < PIN_COUNT; ++pin) {
    if (!(pins & (1 << pin))) continue;
    if (ticks_ == 0)
      stimulus_.initial[pin] = level;
    else
      stimulus_.changes.push_back(PinChange{now_, pin, level});
  }
  return true;
}

bool VcdReader::body() {
  Token t;
  while (tokens_.next(t)) {
    char c = t.text[0];
    if (c == '#') {
      uint64_t ticks;
      if (!readTicks(t.text + 1, t.length - 1, &ticks)) return fail(t, "malformed time stamp '" + t.str() + "'");
      if (ticks < ticks_)
        return fail(t, "time stamp " + t.str() + " goes back from #" + std::to_string(ticks_));
      // ps = ticks * numerator / denominator, rounded, taken as whole
      // denominators and the rest so that no product passes 64 bits: the
      // rest is below the denominator, which is above 1 only for fs units.
      // The time must come before TIME_NEVER, which is no time.
      uint64_t whole = ticks / scaleDenominator_, rest = ticks % scaleDenominator_;
      uint64_t rounded = (rest * scaleNumerator_ + scaleDenominator_ / 2) / scaleDenominator_;
      if (whole > (static_cast<uint64_t>(TIME_NEVER) - 1 - rounded) / scaleNumerator_)
        return fail(t, "time stamp " + t.str() + " is beyond the simulation's time range");
      ticks_ = ticks;
      now_ = static_cast<int64_t>(whole * scaleNumerator_ + rounded);
      stimulus_.end = now_;
    } else if (c == '$') {
      if (t.is("$comment")) {
        if (!skipSection(t)) return false;
      } else if (!isDumpKeyword(t) && !t.is("$end")) {
        return fail(t, "unexpected " + t.str() + " among the value changes");
      }
    } else if (c == 'b' || c == 'B' || c == 'r' || c == 'R' || c == 's' || c == 'S') {
      Token code;
      if (!tokens_.next(code)) return fail(t, "a vector value without its signal code");
      auto it = pinsOfCode_.find(code.str());
      if (it != pinsOfCode_.end() && it->second && (c == 'r' || c == 'R' || c == 's' || c == 'S'))
        return fail(t, "a real or string value for a signal mapped to a pin");
      if (t.length < 2) return fail(t, "a vector value without digits");
      if (!change(t, code, t.text[t.length - 1])) return false;
    } else {
      Level ignored;
      if (t.length < 2 || !scalarLevel(c, &ignored))
        return fail(t, "expected a value change, a time stamp or $dumpvars, not '" + t.str() + "'");
      Token code{t.text + 1, t.length - 1, t.line, t.column + 1};
      if (!change(t, code, c)) return false;
    }
  }
  return true;
}

bool VcdReader::read(const std::string signals[PIN_COUNT]) {
  return header() && resolve(signals) && body();
}

}  // namespace

bool readVcdText(const std::string& text, const std::string& file,
                 const std::string signals[PIN_COUNT], VcdStimulus& stimulus, InputError& error) {
  stimulus = VcdStimulus();
  VcdReader reader(text, file, stimulus, error);
  return reader.read(signals);
}

bool readVcdFile(const std::string& path, const std::string signals[PIN_COUNT],
                 VcdStimulus& stimulus, InputError& error) {
  std::string text;
  if (!readWholeFile(path, text, error)) return false;
  return readVcdText(text, path, signals, stimulus, error);
}
