// The check of a value change dump's body before it is played (vcdreader.h):
// a long body in parts side by side, each from a time stamp at the start of
// a line on, on threads of their own; otherwise, and whenever the parts do
// not all check clean, from its start to its end.
//
// The parts give what the whole gives when each checks clean to its end:
// the body's statements are the parts' statements, since a statement that
// ran from one part into the next would end early in the first, which is
// then no clean part; the time stamps go on in the next part where they
// stop in one (checked as the parts join); the initial levels come from the
// first part alone (a later part that starts at time 0 sends the body to
// the whole check); and the values after time 0 add up. Any fault, and any
// doubt, sends the body to the whole check, which finds the fault and its
// place as it always does.
#include "vcdreaderstate.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

// A part is at least this many blocks long (a long body is one that holds
// two parts), and there are at most this many parts.
const uint64_t PART_BLOCKS = 16;
const unsigned MOST_PARTS = 8;

}  // namespace

VcdReader::State::State(State& main, uint64_t from, uint64_t to)
    : scanner(main.input, main.blockSize), blockSize(main.blockSize), play(VcdPlay::IN_TURN) {
  file = main.file;
  placeFaults = false;
  codes = main.codes;
  scaleNumerator = main.scaleNumerator;
  scaleDenominator = main.scaleDenominator;
  maxWhole = main.maxWhole;
  maxRounded = main.maxRounded;
  for (int pin = 0; pin < PIN_COUNT; ++pin) {
    bitOf[pin] = main.bitOf[pin];
    widthOf[pin] = main.widthOf[pin];
  }
  tappedPins = main.tappedPins;
  tappedDigits = main.tappedDigits;
  tappedWidth = main.tappedWidth;
  scanner.setCap(main.bodyCap());
  scanner.readOnly(from, to);
}

bool VcdReader::State::checkBody() {
  bool clean = checkInParts();
  placeFaults = true;
  if (clean) return true;
  // From the start, as after the header.
  failed = false;
  fault = InputError();
  ticks = 0;
  now = 0;
  dumpOff = dumpOn = false;
  for (int pin = 0; pin < PIN_COUNT; ++pin) levels[pin] = dump.initial[pin] = Level::UNDEFINED;
  valuesChecked = 0;
  if (!scanner.restartAt(bodyStart)) return fail(0, 0, scanner.inputFailed() ? "" : "changed while it was read");
  if (body<false>() < 0) return false;
  dump.end = now;
  size = scanner.offset();
  return true;
}

// A part after the first: its time stamp, then the rest.
bool VcdReader::State::checkPart() {
  int pins;
  Level levels[PIN_COUNT];
  if (statement(&pins, levels) != 1 || ticks == 0) return false;
  firstTicks = ticks;
  return body<false>() == 0;
}

// The first time stamp at the start of a line in [from, before), 0 for
// none.
uint64_t VcdReader::State::partStart(uint64_t from, uint64_t before) {
  std::vector<char> block(1 << 16);
  char previous = 0;
  for (uint64_t at = from - 1; at < before;) {
    std::size_t got = input.readAt(at, block.data(), block.size());
    if (got == 0) return 0;
    for (std::size_t i = 0; i < got; ++i) {
      if (at + i >= from && at + i < before && block[i] == '#' && previous == '\n') return at + i;
      previous = block[i];
    }
    at += got;
  }
  return 0;
}

// Checks the body in parts side by side, on as many threads as there are
// processors (the parts after the first in turn on one); true when every
// part checks clean and the parts join, with what the check gives (the
// initial levels, the last time stamp, the end and the values), else false.
bool VcdReader::State::checkInParts() {
  uint64_t length;
  if (!input.length(length) || length <= bodyStart) return false;
  const uint64_t bytes = length - bodyStart;
  const uint64_t count = std::min<uint64_t>(bytes / (PART_BLOCKS * blockSize), MOST_PARTS);
  if (count < 2) return false;
  std::vector<uint64_t> starts{bodyStart};
  for (uint64_t k = 1; k < count; ++k) {
    uint64_t from = std::max(bodyStart + bytes / count * k, starts.back() + 1);
    uint64_t start = partStart(from, bodyStart + bytes / count * (k + 1));
    if (start) starts.push_back(start);
  }
  const std::size_t n = starts.size();
  if (n < 2) return false;

  // parts[k] for k >= 1; this state reads the first.
  std::vector<std::unique_ptr<State>> parts(n);
  for (std::size_t k = 1; k < n; ++k)
    parts[k].reset(new State(*this, starts[k], k + 1 < n ? starts[k + 1] : UINT64_MAX));
  std::vector<char> clean(n, 0);
  std::atomic<std::size_t> next(1);
  auto checkParts = [&] {
    for (std::size_t k; (k = next.fetch_add(1)) < n;)
      clean[k] = parts[k]->withinMemory([&] { return parts[k]->checkPart(); });
  };
  std::vector<std::thread> helpers;
  const unsigned processors = std::thread::hardware_concurrency();
  const std::size_t wanted = processors > 1 ? std::min<std::size_t>(processors, n) - 1 : 0;
  helpers.reserve(wanted);
  for (std::size_t i = 0; i < wanted; ++i) {
    try {
      helpers.emplace_back(checkParts);
    } catch (const std::exception&) {
      break;   // the parts are checked by the threads there are
    }
  }
  placeFaults = false;
  scanner.readOnly(bodyStart, starts[1]);
  clean[0] = withinMemory([&] { return body<false>() == 0; });
  checkParts();
  for (std::thread& helper : helpers) helper.join();

  if (!clean[0]) return false;
  uint64_t lastTicks = ticks;
  for (std::size_t k = 1; k < n; ++k) {
    const State& part = *parts[k];
    // A part takes its first time stamp for one that goes back from none.
    if (!clean[k] || part.firstTicks < lastTicks) return false;
    lastTicks = part.ticks;
    valuesChecked += part.valuesChecked;
  }
  dump.end = parts[n - 1]->now;
  size = parts[n - 1]->scanner.offset();
  checkedParts = n;
  return true;
}
