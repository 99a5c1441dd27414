// The VCD reader on whole dumps, with the pins mapped to signal names that
// the last input byte chooses, so that a dump as it is makes a seed (the
// host's example ends in LF, which maps CLK to tb.clk and CE to tb.en). A
// fault names the file and either the whole file (line and column 0) or the
// start of a token, or the end of the text when it ran out, in one short
// line of printable bytes; an accepted dump gives pin changes in time order,
// from 0 and up to its end, of mapped pins only, with valid levels; a fault
// is found by the check, before the play (a text does not change while it
// is read). The dump is read in blocks of the usual size and again in
// blocks of a few bytes (chosen by the input's length), so that tokens meet
// block boundaries everywhere and a body of more than a few dozen bytes is
// checked in parts side by side; the changes are read ahead by a thread in
// the one and in turn in the other: both must give the same.
#include <cstdint>
#include <string>
#include <vector>

#include "asciichar.h"
#include "fuzzinput.h"
#include "simtime.h"
#include "vcdreader.h"

namespace {

const char* const FILE_NAME = "fuzz.vcd";

// Names as scenarios give them: references, tails with scopes, one that
// two scopes share, and none.
const char* const SIGNAL_NAMES[8] = {"", "tb.en", "tb.clk", "en", "clk", "rst", "x", "top.dut.rst"};

bool validLevel(Level level) {
  return level == Level::LOW || level == Level::HIGH || level == Level::UNDEFINED;
}

void checkFault(const std::string& text, const InputError& error) {
  FUZZ_CHECK(error.file == FILE_NAME);
  FUZZ_CHECK(!error.message.empty());
  // Escaped bytes and cut lists: a line a terminal shows whole.
  for (unsigned char c : error.message) FUZZ_CHECK(c >= 0x20 && c != 0x7f);
  FUZZ_CHECK(error.message.size() <= 600);
  if (error.line == 0) {
    FUZZ_CHECK(error.column == 0);
    return;
  }
  FUZZ_CHECK(error.line >= 1);
  // The offset of the line's start, and its length up to LF or the end.
  std::size_t start = 0;
  for (int i = 1; i < error.line; ++i) {
    std::size_t lf = text.find('\n', start);
    FUZZ_CHECK(lf != std::string::npos);
    start = lf + 1;
  }
  std::size_t lf = text.find('\n', start);
  std::size_t length = (lf == std::string::npos ? text.size() : lf) - start;
  FUZZ_CHECK(error.column >= 1 && static_cast<std::size_t>(error.column) <= length + 1);
  std::size_t at = start + static_cast<std::size_t>(error.column) - 1;
  bool atEnd = true;   // only white space from the column on
  for (std::size_t i = at; i < text.size() && atEnd; ++i)
    atEnd = asciispace(static_cast<unsigned char>(text[i]));
  bool tokenStart = at < text.size() && !asciispace(static_cast<unsigned char>(text[at])) &&
                    (at == 0 || asciispace(static_cast<unsigned char>(text[at - 1])));
  FUZZ_CHECK(atEnd || tokenStart);
}

void checkStimulus(const VcdStimulus& v, const std::string signals[PIN_COUNT]) {
  for (int pin = 0; pin < PIN_COUNT; ++pin) {
    FUZZ_CHECK(v.mapped[pin] == !signals[pin].empty());
    FUZZ_CHECK(validLevel(v.initial[pin]));
    if (!v.mapped[pin]) FUZZ_CHECK(v.initial[pin] == Level::UNDEFINED);
  }
  FUZZ_CHECK(v.end >= 0 && v.end < TIME_NEVER);
  int64_t latest = 0;
  for (const PinChange& change : v.changes) {
    FUZZ_CHECK(change.time >= latest && change.time <= v.end);
    latest = change.time;
    FUZZ_CHECK(change.pin >= 0 && change.pin < PIN_COUNT && v.mapped[change.pin]);
    FUZZ_CHECK(validLevel(change.level));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const unsigned choice = size ? data[--size] : 0;
  const std::string signals[PIN_COUNT] = {SIGNAL_NAMES[choice & 7], SIGNAL_NAMES[(choice >> 3) & 7],
                                          SIGNAL_NAMES[(choice >> 6) ? 5 + (choice >> 6) % 3 : 0]};
  const std::string text(reinterpret_cast<const char*>(data), size);   // a block of exactly size + 1
  VcdStimulus stimulus;
  InputError error;
  bool read = readVcdText(text, FILE_NAME, signals, stimulus, error, VcdReader::BLOCK_SIZE, VcdPlay::AHEAD);
  FUZZ_CHECK(stimulus.checked == read);
  if (read)
    checkStimulus(stimulus, signals);
  else
    checkFault(text, error);

  VcdStimulus small;
  InputError smallError;
  FUZZ_CHECK(readVcdText(text, FILE_NAME, signals, small, smallError, 1 + size % 7, VcdPlay::IN_TURN) == read);
  FUZZ_CHECK(small.checked == read);
  FUZZ_CHECK(smallError.text() == error.text());
  FUZZ_CHECK(small.end == stimulus.end && small.changes.size() == stimulus.changes.size());
  for (std::size_t i = 0; i < small.changes.size(); ++i)
    FUZZ_CHECK(small.changes[i].time == stimulus.changes[i].time && small.changes[i].pin == stimulus.changes[i].pin &&
               small.changes[i].level == stimulus.changes[i].level);
  for (int pin = 0; pin < PIN_COUNT; ++pin)
    FUZZ_CHECK(small.initial[pin] == stimulus.initial[pin] && small.mapped[pin] == stimulus.mapped[pin]);
  return 0;
}
