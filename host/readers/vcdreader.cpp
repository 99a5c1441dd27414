// The body of a value change dump (vcdreader.h): its time stamps and value
// changes, checked to the end when the dump is opened and then played as a
// stream; and the reader's public face. The tokens come from vcdscanner.h,
// the header from vcdheader.cpp.
#include "vcdreaderstate.h"

#include <cassert>

using namespace Vcd;

namespace {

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

// The digit of the bit at place (from the right) of a value of count
// digits whose last ones (all of them, or at least place + 1) are kept,
// rightmost last: its own digit, or the one that extends the value to the
// left. 0 when the digits needed were not kept.
char bitDigit(const std::string& kept, std::size_t count, std::size_t place) {
  if (place < kept.size()) return kept[kept.size() - 1 - place];
  if (kept.size() < count) return 0;
  char leftmost = kept.empty() ? '0' : kept[0];
  return leftmost == '1' ? '0' : leftmost;
}

}  // namespace

bool VcdReader::State::fail(int line, int column, const std::string& message) {
  if (input.failed())
    fault = InputError{file, 0, 0, "cannot read: read error"};
  else
    fault = InputError{file, line, column, message};
  failed = true;
  return false;
}

bool VcdReader::State::stamp(const Token& t) {
  uint64_t value;
  if (!t.whole() || !readTicks(t.text + 1, t.length - 1, &value))
    return fail(t, "malformed time stamp " + t.quoted());
  if (value < ticks) return fail(t, "time stamp " + t.bare() + " goes back from #" + std::to_string(ticks));
  // ps = ticks * numerator / denominator, rounded, taken as whole
  // denominators and the rest so that no product passes 64 bits: the rest
  // is below the denominator, which is above 1 only for fs units. The time
  // must come before TIME_NEVER, which is no time.
  uint64_t whole = value, rounded = 0;
  if (scaleDenominator != 1) {
    whole = value / scaleDenominator;
    rounded = (value % scaleDenominator * scaleNumerator + scaleDenominator / 2) / scaleDenominator;
  }
  if (whole > maxWhole || (whole == maxWhole && rounded > maxRounded))
    return fail(t, "time stamp " + t.bare() + " is beyond the simulation's time range");
  ticks = value;
  now = static_cast<int64_t>(whole * scaleNumerator + rounded);
  return true;
}

// Reads value changes up to the next one of a mapped pin after time 0
// (then in pendingPins and pendingLevels) or to the end of the dump. Returns
// 1 for a change, 0 at the end, -1 on a fault.
// Keeps the last digits of a vector value t ("b1010") that the pins may
// take (all of them when there are no more); of a value too long to be
// kept whole, none.
void VcdReader::State::keepDigits(const Token& t) {
  digitCount = t.length - 1;
  std::size_t keep = digitCount < tappedDigits ? digitCount : tappedDigits;
  if (t.whole()) digits.assign(t.text + t.length - keep, keep);
  else digits.clear();
}

int VcdReader::State::body() {
  Token t;
  while (scanner.next(t)) {
    char c = t.text[0];
    Token code;   // the signal's code
    char value;
    if (c == '#') {
      if (!stamp(t)) return -1;
      continue;
    } else if (c == '$') {
      if (t.is("$comment")) {
        if (!skipSection(t)) return -1;
      } else if (t.is("$dumpoff")) {
        dumpOff = true;
      } else if (t.is("$dumpon")) {
        dumpOff = false;
        dumpOn = true;
      } else if (t.is("$end")) {
        dumpOn = false;
      } else if (!isDumpKeyword(t)) {
        fail(t, "unexpected " + t.bare() + " among the value changes");
        return -1;
      }
      continue;
    } else if (c == 'b' || c == 'B' || c == 'r' || c == 'R' || c == 's' || c == 'S') {
      // t's place and last byte outlive the next token; its bytes do not:
      // the digits a pin may take are kept.
      value = t.last;
      keepDigits(t);
      if (!scanner.next(code)) {
        fail(t, "a vector value without its signal code");
        return -1;
      }
      if ((c == 'r' || c == 'R' || c == 's' || c == 'S') && code.whole() &&
          codes.find(code.text, code.length) > 0) {
        fail(t, "a real or string value for a signal mapped to a pin");
        return -1;
      }
      if (t.length < 2) {
        fail(t, "a vector value without digits");
        return -1;
      }
    } else {
      Level ignored;
      if (t.length < 2 || !scalarLevel(c, &ignored)) {
        fail(t, "expected a value change, a time stamp or $dumpvars, not " + t.quoted());
        return -1;
      }
      code = t.rest();
      value = c;
      digits.assign(1, c);
      digitCount = 1;
    }
    int pins = code.whole() ? codes.find(code.text, code.length) : -1;
    if (pins < 0) {
      fail(t, "a value for the undeclared signal code " + code.quoted());
      return -1;
    }
    if (!pins) continue;
    Level values[PIN_COUNT];
    for (int pin = 0; pin < PIN_COUNT; ++pin) {
      if (!(pins & (1 << pin))) continue;
      char digit = bitOf[pin] == 0 ? value : bitDigit(digits, digitCount, static_cast<std::size_t>(bitOf[pin]));
      if (!digit) {
        fail(t, "a value of " + std::to_string(digitCount) + " digits, more than the width of the vector that " +
                    pinName(pin) + " takes a bit of");
        return -1;
      }
      if (!scalarLevel(digit, &values[pin])) {
        fail(t, "malformed value '" + shownBytes(&digit, 1, 4) + "' for a signal mapped to a pin");
        return -1;
      }
    }
    // A dump that is off records nothing: its values (the x of $dumpoff)
    // are not levels, and the pins keep theirs; the values of $dumpon change
    // only the pins whose levels they are not.
    if (dumpOff) continue;
    if (dumpOn)
      for (int pin = 0; pin < PIN_COUNT; ++pin)
        if ((pins & (1 << pin)) && levels[pin] == values[pin]) pins &= ~(1 << pin);
    if (!pins) continue;
    for (int pin = 0; pin < PIN_COUNT; ++pin)
      if (pins & (1 << pin)) levels[pin] = values[pin];
    if (ticks == 0) {
      for (int pin = 0; pin < PIN_COUNT; ++pin)
        if (pins & (1 << pin)) dump.initial[pin] = values[pin];
      continue;
    }
    pendingPins = static_cast<unsigned>(pins);
    for (int pin = 0; pin < PIN_COUNT; ++pin) pendingLevels[pin] = values[pin];
    return 1;
  }
  if (input.failed()) {
    fail(0, 0, "");
    return -1;
  }
  return 0;
}

bool VcdReader::State::open(const std::string signals[PIN_COUNT]) {
  if (!header() || !resolve(signals)) return false;
  // A body token longer than any code (and than a time stamp) can be none,
  // and is cut to its first bytes.
  std::size_t cap = codes.longest() + 2;
  if (cap < blockSize) cap = blockSize;
  if (cap < tappedWidth) cap = tappedWidth;
  if (cap < TOKEN_SHOWN + 2) cap = TOKEN_SHOWN + 2;
  scanner.setCap(cap);
  bodyStart = scanner.mark();
  int got;
  while ((got = body()) == 1) {
    for (; pendingPins; pendingPins &= pendingPins - 1) changesChecked++;
  }
  if (got < 0) return false;
  dump.end = now;
  size = scanner.offset();
  ticks = 0;
  now = 0;
  dumpOff = dumpOn = false;
  for (int pin = 0; pin < PIN_COUNT; ++pin) levels[pin] = dump.initial[pin];
  if (!scanner.restartAt(bodyStart)) return fail(0, 0, input.failed() ? "" : "changed while it was read");
  opened = true;
  return true;
}

int VcdReader::State::next(PinChange& change) {
  if (failed) return -1;
  if (!pendingPins) {
    int got = body();
    if (got < 0) return -1;
    if (got == 0) {
      if (changesPlayed != changesChecked || now != dump.end || scanner.offset() != size) {
        fail(0, 0, "changed while it was read");
        return -1;
      }
      return 0;
    }
  }
  int pin = 0;
  while (!(pendingPins & (1u << pin))) pin++;
  pendingPins &= pendingPins - 1;
  changesPlayed++;
  change = PinChange{now, pin, pendingLevels[pin]};
  return 1;
}

VcdReader::VcdReader(std::size_t blockSize) : state_(new State(blockSize ? blockSize : 1)) {
  assert(blockSize >= 1);
}

VcdReader::~VcdReader() {}

const VcdDump& VcdReader::dump() const {
  assert(state_->opened);
  return state_->dump;
}

bool VcdReader::openFile(const std::string& path, const std::string signals[PIN_COUNT], InputError& error) {
  State& s = *state_;
  s.file = path;
  std::string why;
  if (!s.input.openFile(path, why)) {
    error = InputError{path, 0, 0, "cannot read: " + why};
    return false;
  }
  bool opened = s.withinMemory([&] { return s.open(signals); });
  if (!opened) error = s.fault;
  return opened;
}

bool VcdReader::openText(const std::string& text, const std::string& file, const std::string signals[PIN_COUNT],
                         InputError& error) {
  State& s = *state_;
  s.file = file;
  s.input.openText(&text);
  bool opened = s.withinMemory([&] { return s.open(signals); });
  if (!opened) error = s.fault;
  return opened;
}

int VcdReader::next(PinChange& change, InputError& error) {
  State& s = *state_;
  int got = -1;
  s.withinMemory([&] {
    got = s.next(change);
    return got >= 0;
  });
  if (s.failed) {
    error = s.fault;
    return -1;
  }
  return got;
}

bool readVcdText(const std::string& text, const std::string& file, const std::string signals[PIN_COUNT],
                 VcdStimulus& stimulus, InputError& error, std::size_t blockSize) {
  stimulus = VcdStimulus();
  VcdReader reader(blockSize);
  if (!reader.openText(text, file, signals, error)) return false;
  static_cast<VcdDump&>(stimulus) = reader.dump();
  PinChange change;
  int got;
  while ((got = reader.next(change, error)) == 1) stimulus.changes.push_back(change);
  return got == 0;
}
