/*
 * Feeds pin changes to the kernel from a periodic clock or a sorted list. Each source tells its
 * next time, and applying that moment returns the one after, TIME_NEVER once none is left. The
 * clock alternates rises and falls, one edge per apply or many in a row in play.
 */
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
  // A fraction that rounds up to a full picosecond moves into the whole part, since 2^32 would not
  // fit fraction_.
  if (fraction >= 4294967296.0) {
    whole += 1;
    fraction = 0;
  }
  whole_ = static_cast<int64_t>(whole);
  fraction_ = static_cast<uint32_t>(fraction);
}

inline void ClockSource::rose(int64_t time) {
  isHigh_ = true;
  next_ = addTime(time, high_);
  if (next_ >= stop_) next_ = TIME_NEVER;
}

inline void ClockSource::fell() {
  isHigh_ = false;
  uint32_t before = carry_;
  // Unsigned wraparound marks a picosecond gained: a period of 2.5 from start 0 rises at 0, 3, 5,
  // 8.
  carry_ += fraction_;
  rise_ = addTime(rise_, whole_ + (carry_ < before ? 1 : 0));
  next_ = rise_ < stop_ ? rise_ : TIME_NEVER;
}

Level ClockSource::step(int64_t time) {
  if (isHigh_) {
    fell();
    return Level::LOW;
  }
  rose(time);
  return Level::HIGH;
}

int64_t ClockSource::apply(int64_t time, Kernel& kernel) {
  kernel.drive(pin_, step(time));
  return next_;
}

template <int PIN>
int64_t ClockSource::playOn(int64_t time, Kernel& kernel, uint64_t& budget) {
  assert(budget > 0 && pin_ == PIN);
  uint64_t left = budget;
  // When an earlier call ended on a rise, the loop is entered at its fall half.
  if (isHigh_) goto fall;
  for (;;) {
    rose(time);
    kernel.pinEventOf<PIN, Level::HIGH>(time);
    if (!--left || !kernel.mayPlay(next_)) break;
    time = next_;
  fall:
    fell();
    kernel.pinEventOf<PIN, Level::LOW>(time);
    if (!--left || !kernel.mayPlay(next_)) break;
    time = next_;
  }
  budget = left;
  return next_;
}

int64_t ClockSource::play(int64_t time, Kernel& kernel, uint64_t& budget) {
  switch (pin_) {
  case PIN_CLK: return playOn<PIN_CLK>(time, kernel, budget);
  case PIN_CE: return playOn<PIN_CE>(time, kernel, budget);
  default: return playOn<PIN_RST>(time, kernel, budget);
  }
}

int64_t ChangeSource::first() {
  return at_ < changes_->size() ? (*changes_)[at_].time : TIME_NEVER;
}

int64_t ChangeSource::apply(int64_t time, Kernel& kernel) {
  const std::vector<PinChange>& list = *changes_;
  // Takes every entry due by now, so changes at one time share a single call.
  while (at_ < list.size() && list[at_].time <= time) {
    assert(at_ == 0 || list[at_ - 1].time <= list[at_].time);
    kernel.drive(list[at_].pin, list[at_].level);
    ++at_;
  }
  return first();
}
