// The body of a value change dump (vcdreader.h): its time stamps and value
// changes, checked to the end when the dump is opened and then played as a
// stream. The forms that most of a dump is made of are read straight from
// the scanner's buffer (commonStatement); every other form, a fault, and a
// statement that meets the end of a block are read token by token
// (statement), which the common forms read exactly as.
#include "vcdreaderstate.h"

using namespace Vcd;

namespace {

// The level of each byte as a scalar value, -1 for none: 0 and 1 (and the
// weak l and h), x, z, u, w and '-' for undefined.
struct ScalarLevels {
  signed char of[256];
  ScalarLevels() {
    for (signed char& level : of) level = -1;
    for (char c : {'0', 'l', 'L'}) of[static_cast<unsigned char>(c)] = static_cast<signed char>(Level::LOW);
    for (char c : {'1', 'h', 'H'}) of[static_cast<unsigned char>(c)] = static_cast<signed char>(Level::HIGH);
    for (char c : {'x', 'X', 'z', 'Z', 'u', 'U', 'w', 'W', '-'})
      of[static_cast<unsigned char>(c)] = static_cast<signed char>(Level::UNDEFINED);
  }
};
const ScalarLevels SCALAR_LEVELS;

bool scalarLevel(char c, Level* level) {
  int l = SCALAR_LEVELS.of[static_cast<unsigned char>(c)];
  if (l < 0) return false;
  *level = static_cast<Level>(l);
  return true;
}

bool isVectorValue(char c) { return c == 'b' || c == 'B' || c == 'r' || c == 'R' || c == 's' || c == 'S'; }
bool isRealOrString(char c) { return c == 'r' || c == 'R' || c == 's' || c == 'S'; }

unsigned digitOf(char c) { return static_cast<unsigned char>(c) - static_cast<unsigned>('0'); }

// The end of the token at p in the window: the first byte that is no token
// byte (white space, or a NUL: of the dump or the window's end).
const char* endOfToken(const char* p) {
  while (byteClass(*p) == BYTE_TOKEN) ++p;
  return p;
}

// The digit of the bit at place (from the right) of a value of count
// digits whose last kept ones are at digits (all of them, or at least
// place + 1), rightmost last: its own digit, or the one that extends the
// value to the left (0 when the leftmost digit is 1, else that digit).
char bitDigit(const char* digits, std::size_t kept, std::size_t count, std::size_t place) {
  if (place < count) return digits[kept - 1 - place];
  char leftmost = count ? digits[0] : '0';
  return leftmost == '1' ? '0' : leftmost;
}

// What a time stamp's ticks are.
enum class StampFit { FITS, GOES_BACK, BEYOND };

}  // namespace

bool VcdReader::State::fail(int line, int column, const std::string& message) {
  if (scanner.inputFailed())
    fault = InputError{file, 0, 0, "cannot read: read error"};
  else
    fault = InputError{file, line, column, message};
  failed = true;
  return false;
}

bool VcdReader::State::failAt(uint64_t offset, const std::string& message) {
  if (scanner.inputFailed() || !placeFaults) return fail(0, 0, message);
  Place place = scanner.placeOf(offset);
  return fail(place.line, place.column, message);
}

// Whether value ticks can follow the last time stamp: not before it, and
// before TIME_NEVER, which is no time. Gives their time in ps.
static StampFit stampFit(uint64_t value, uint64_t ticks, uint64_t scaleNumerator, uint64_t scaleDenominator,
                         uint64_t maxWhole, uint64_t maxRounded, int64_t* ps) {
  if (value < ticks) return StampFit::GOES_BACK;
  if (scaleDenominator == 1) {
    // Whole picoseconds, nothing to round.
    if (value > maxWhole) return StampFit::BEYOND;
    *ps = static_cast<int64_t>(value * scaleNumerator);
    return StampFit::FITS;
  }
  // ps = ticks * numerator / denominator, rounded, taken as whole
  // denominators and the rest so that no product passes 64 bits: the rest
  // is below the denominator, which is above 1 only for fs units.
  uint64_t whole = value / scaleDenominator;
  uint64_t rounded = (value % scaleDenominator * scaleNumerator + scaleDenominator / 2) / scaleDenominator;
  if (whole > maxWhole || (whole == maxWhole && rounded > maxRounded)) return StampFit::BEYOND;
  *ps = static_cast<int64_t>(whole * scaleNumerator + rounded);
  return StampFit::FITS;
}

bool VcdReader::State::stamp(const Token& t) {
  uint64_t value;
  if (!t.whole() || !readTicks(t.text + 1, t.length - 1, &value))
    return fail(t, "malformed time stamp " + t.quoted());
  int64_t ps;
  switch (stampFit(value, ticks, scaleNumerator, scaleDenominator, maxWhole, maxRounded, &ps)) {
  case StampFit::GOES_BACK: return fail(t, "time stamp " + t.bare() + " goes back from #" + std::to_string(ticks));
  case StampFit::BEYOND: return fail(t, "time stamp " + t.bare() + " is beyond the simulation's time range");
  case StampFit::FITS: break;
  }
  ticks = value;
  now = ps;
  return true;
}

// The statement at p when it is whole in the window and in one of the forms
// most dumps are made of, each of its tokens followed by white space (not by
// the window's end): a time stamp of at most 19 digits, a scalar value
// change, or a vector, real or string value and its code; and when it is no
// fault. Reads it as statement does: returns the byte after it, with the
// pins of its signal (0 for a time stamp or a signal that drives none) and
// the level of each. Null for any other statement, which statement then
// reads.
inline __attribute__((always_inline)) const char* VcdReader::State::commonStatement(const char* p, int* pins,
                                                                                   Level levels[PIN_COUNT]) {
  const char c = *p;
  if (c == '#') {
    // Nine digits in 32 bits, the rest in 64.
    const char* q = p + 1;
    uint32_t head = 0;
    unsigned digit;
    while ((digit = digitOf(*q)) <= 9 && q - p <= 9) {
      head = head * 10 + digit;
      ++q;
    }
    if (q == p + 1) return nullptr;
    uint64_t value = head;
    while ((digit = digitOf(*q)) <= 9) {
      if (q - p > 19) return nullptr;
      value = value * 10 + digit;
      ++q;
    }
    int64_t ps;
    if (byteClass(*q) != BYTE_SPACE ||
        stampFit(value, ticks, scaleNumerator, scaleDenominator, maxWhole, maxRounded, &ps) != StampFit::FITS)
      return nullptr;
    ticks = value;
    now = ps;
    *pins = 0;
    return q;
  }
  int scalar = SCALAR_LEVELS.of[static_cast<unsigned char>(c)];
  if (scalar >= 0) {
    const char* code = p + 1;
    const char* q = endOfToken(code);
    if (q == code || byteClass(*q) != BYTE_SPACE) return nullptr;
    int found = codes.find(code, static_cast<std::size_t>(q - code));
    if (found < 0 || (found & tappedPins)) return nullptr;
    *pins = found;
    levels[0] = levels[1] = levels[2] = static_cast<Level>(scalar);
    return q;
  }
  if (isVectorValue(c)) {
    const char* q = endOfToken(p + 1);
    if (q == p + 1 || byteClass(*q) != BYTE_SPACE) return nullptr;
    const char* const end1 = q;   // of the value
    const char last = q[-1];
    while (byteClass(*q) == BYTE_SPACE) ++q;
    const char* code = q;
    q = endOfToken(code);
    if (q == code || byteClass(*q) != BYTE_SPACE) return nullptr;
    int found = codes.find(code, static_cast<std::size_t>(q - code));
    if (found < 0) return nullptr;
    if (found > 0) {
      if (isRealOrString(c)) return nullptr;
      // A pin's bit: the rightmost digit, or the one at its place.
      const char* digits = p + 1;
      const std::size_t count = static_cast<std::size_t>(end1 - digits);
      for (int pin = 0; pin < PIN_COUNT; ++pin) {
        if (!(found & (1 << pin))) continue;
        char digit = last;
        if (bitOf[pin]) {
          if (count > widthOf[pin]) return nullptr;
          digit = bitDigit(digits, count, count, static_cast<std::size_t>(bitOf[pin]));
        }
        scalar = SCALAR_LEVELS.of[static_cast<unsigned char>(digit)];
        if (scalar < 0) return nullptr;
        levels[pin] = static_cast<Level>(scalar);
      }
    }
    *pins = found;
    return q;
  }
  return nullptr;
}

// Reads the next statement token by token: a time stamp, a keyword (with
// the section of a $comment), or a value change. Returns 1 with the pins of
// the value's signal (0 for none or no value) and the level of each, 0 at
// the end of the input, -1 on a fault.
int VcdReader::State::statement(int* pins, Level levels[PIN_COUNT]) {
  *pins = 0;
  Token t;
  if (!scanner.next(t)) return 0;
  const char c = t.text[0];
  Token code;   // the signal's code
  char value;   // the rightmost digit
  // The value's last digits that the pins may take (all of them when there
  // are no more), and how many it has.
  std::string digits;
  std::size_t count;
  if (c == '#') return stamp(t) ? 1 : -1;
  if (c == '$') {
    if (t.is("$comment")) return skipSection(t) ? 1 : -1;
    if (t.is("$dumpoff")) {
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
    return 1;
  }
  if (isVectorValue(c)) {
    // t's place and last byte outlive the next token; its bytes do not:
    // the digits a pin may take are kept (none of a value cut short, which
    // is longer than any vector a pin takes a bit of).
    value = t.last;
    count = t.length - 1;
    if (tappedPins && t.whole()) {
      std::size_t keep = count < tappedDigits ? count : tappedDigits;
      digits.assign(t.text + t.length - keep, keep);
    }
    if (!scanner.next(code)) {
      fail(t, "a vector value without its signal code");
      return -1;
    }
    if (isRealOrString(c) && code.whole() && codes.find(code.text, code.length) > 0) {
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
    count = 1;
  }
  int found = code.whole() ? codes.find(code.text, code.length) : -1;
  if (found < 0) {
    fail(t, "a value for the undeclared signal code " + code.quoted());
    return -1;
  }
  if (!found) return 1;
  for (int pin = 0; pin < PIN_COUNT; ++pin) {
    if (!(found & (1 << pin))) continue;
    char digit = value;
    if (bitOf[pin]) {
      if (count > widthOf[pin]) {
        fail(t, "a value of " + std::to_string(count) + " digits, more than the width of the vector that " +
                    pinName(pin) + " takes a bit of");
        return -1;
      }
      digit = bitDigit(digits.data(), digits.size(), count, static_cast<std::size_t>(bitOf[pin]));
    }
    if (!scalarLevel(digit, &levels[pin])) {
      fail(t, "malformed value '" + shownBytes(&digit, 1, 4) + "' for a signal mapped to a pin");
      return -1;
    }
  }
  *pins = found;
  return 1;
}

// A value of a signal that drives pins, with the level it gives each: the
// pins that it changes after time 0. A dump that is off records nothing:
// its values (the x of $dumpoff) are not levels, and the pins keep theirs;
// the values of $dumpon change only the pins whose levels they are not.
// Values at time 0 are the initial levels. Inline: it runs for every value
// of a pin.
inline unsigned VcdReader::State::changeOf(unsigned pins, const Level values[PIN_COUNT]) {
  if (!dumpOff && !dumpOn && ticks != 0 && pins < 1u << PIN_COUNT && !(pins & (pins - 1))) {
    // One pin, as most signals drive.
    const int pin = pins == 1 ? 0 : pins == 2 ? 1 : 2;
    levels[pin] = values[pin];
    return pins;
  }
  if (dumpOff) return 0;
  if (dumpOn)
    for (int pin = 0; pin < PIN_COUNT; ++pin)
      if ((pins & (1u << pin)) && levels[pin] == values[pin]) pins &= ~(1u << pin);
  if (!pins) return 0;
  for (int pin = 0; pin < PIN_COUNT; ++pin)
    if (pins & (1u << pin)) levels[pin] = values[pin];
  if (ticks != 0) return pins;
  if (!opened)
    for (int pin = 0; pin < PIN_COUNT; ++pin)
      if (pins & (1u << pin)) dump.initial[pin] = values[pin];
  return 0;
}

// Reads value changes to the end of the dump, and while it plays (PLAY) up
// to a full batch: counts the values of pins after time 0, takes the
// initial levels as it checks, and gathers the changes in the batch filling
// as it plays. Returns 1 for a full batch, 0 at the end, -1 on a fault.
template <bool PLAY>
int VcdReader::State::body() {
  // The batch's changes, and where a statement may no longer add to them.
  PinChange* const changes = PLAY ? filling->changes.get() : nullptr;
  PinChange* out = PLAY ? changes + filling->count : nullptr;
  PinChange* const full = PLAY ? changes + (batchSize - PIN_COUNT) : nullptr;
  uint64_t values = 0;   // of pins after time 0
  const char* p = scanner.window();
  for (;;) {
    if (PLAY && out > full) break;
    while (byteClass(*p) == BYTE_SPACE) ++p;
    int pins;
    Level given[PIN_COUNT];
    const char* after = commonStatement(p, &pins, given);
    if (after) {
      p = after;
    } else {
      // What is gathered stays gathered if the statement fails.
      scanner.take(p);
      if (PLAY) filling->count = static_cast<std::size_t>(out - changes);
      (PLAY ? valuesPlayed : valuesChecked) += values;
      values = 0;
      int got = statement(&pins, given);
      if (got == 0 && scanner.inputFailed()) {
        fail(0, 0, "");
        return -1;
      }
      if (got <= 0) return got;
      p = scanner.window();
    }
    if (!pins) continue;
    if (ticks != 0) values++;
    // The check needs the levels only for the initial ones.
    if (!PLAY && ticks != 0) continue;
    unsigned changed = changeOf(static_cast<unsigned>(pins), given);
    if (PLAY)
      for (int pin = 0; changed; ++pin, changed >>= 1)
        if (changed & 1) *out++ = PinChange{now, pin, given[pin]};
  }
  scanner.take(p);
  filling->count = static_cast<std::size_t>(out - changes);
  valuesPlayed += values;
  return 1;
}

// A body token longer than any code (and than a time stamp) can be none,
// and is cut to its first bytes, but a value of a vector that a pin takes a
// bit of is kept whole.
std::size_t VcdReader::State::bodyCap() const {
  std::size_t cap = codes.longest() + 2;
  if (cap < blockSize) cap = blockSize;
  if (cap < tappedWidth) cap = tappedWidth;
  if (cap < TOKEN_SHOWN + 2) cap = TOKEN_SHOWN + 2;
  return cap;
}

bool VcdReader::State::open(const std::string signals[PIN_COUNT]) {
  if (!header() || !resolve(signals)) return false;
  scanner.setCap(bodyCap());
  bodyStart = scanner.offset();
  if (!checkBody()) return false;
  ticks = 0;
  now = 0;
  dumpOff = dumpOn = false;
  for (int pin = 0; pin < PIN_COUNT; ++pin) levels[pin] = dump.initial[pin];
  if (!scanner.restartAt(bodyStart)) return fail(0, 0, scanner.inputFailed() ? "" : "changed while it was read");
  opened = true;
  return true;
}

// Gathers the next changes into batch: returns 1 with some, 0 at the end
// of the dump, -1 on a fault (the batch then holds the changes before it).
int VcdReader::State::gather(Batch& batch) {
  batch.count = 0;
  filling = &batch;
  int got = body<true>();
  if (got < 0) return -1;
  if (batch.count) return 1;
  if (valuesPlayed != valuesChecked || now != dump.end || scanner.offset() != size) {
    fail(0, 0, "changed while it was read");
    return -1;
  }
  return 0;
}

// The check (vcdcheck.cpp) reads parts of the body with body<false>.
template int VcdReader::State::body<false>();
