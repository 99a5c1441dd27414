#include "stimulus.h"

#include <cassert>
#include <cmath>

ClockSource::ClockSource(int pin, double periodPs, int64_t high, int64_t start, int64_t stop)
    : pin_(pin), whole_(0), fraction_(0), carry_(0x80000000u), high_(high), stop_(stop), rise_(start),
      next_(start < stop ? start : TIME_NEVER), isHigh_(false) {
  assert(pin >= 0 && pin < PIN_COUNT);
  assert(periodPs >= 2 && high >= 1 && static_cast<double>(high) < periodPs);
  double whole = std::floor(periodPs);
  double fraction = std::floor((periodPs - whole) * 4294967296.0 + 0.5);
  if (fraction >= 4294967296.0) {
    whole += 1;
    fraction = 0;
  }
  whole_ = static_cast<int64_t>(whole);
  fraction_ = static_cast<uint32_t>(fraction);
}

// Inline in both: apply for an edge that comes with other changes, play for
// the run of edges between other events.
inline Level ClockSource::step(int64_t time) {
  Level level;
  if (!isHigh_) {
    level = Level::HIGH;
    isHigh_ = true;
    next_ = addTime(time, high_);
  } else {
    level = Level::LOW;
    isHigh_ = false;
    uint32_t before = carry_;
    carry_ += fraction_;
    rise_ = addTime(rise_, whole_ + (carry_ < before ? 1 : 0));
    next_ = rise_;
  }
  if (next_ >= stop_) next_ = TIME_NEVER;
  return level;
}

int64_t ClockSource::apply(int64_t time, Kernel& kernel) {
  kernel.drive(pin_, step(time));
  return next_;
}

int64_t ClockSource::play(int64_t time, Kernel& kernel, uint64_t& budget) {
  assert(budget > 0);
  uint64_t left = budget;
  for (;;) {
    kernel.pinEventOf(pin_, step(time), time);
    if (!--left || !kernel.mayPlay(next_)) break;
    time = next_;
  }
  budget = left;
  return next_;
}

int64_t ChangeSource::first() {
  return at_ < changes_->size() ? (*changes_)[at_].time : TIME_NEVER;
}

int64_t ChangeSource::apply(int64_t time, Kernel& kernel) {
  const std::vector<PinChange>& list = *changes_;
  while (at_ < list.size() && list[at_].time <= time) {
    assert(at_ == 0 || list[at_ - 1].time <= list[at_].time);
    kernel.drive(list[at_].pin, list[at_].level);
    ++at_;
  }
  return first();
}
