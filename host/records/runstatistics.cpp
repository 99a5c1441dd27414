#include "runstatistics.h"

#include "instrumentrules.h"

#include <cmath>

double WindowStatistics::deviation() const {
  return windows >= 2 ? std::sqrt(squares_ / static_cast<double>(windows - 1)) : 0;
}

void WindowStatistics::add(int reading) {
  if (windows == 0 || reading < minimum) minimum = reading;
  if (windows == 0 || reading > maximum) maximum = reading;
  ++windows;
  double delta = reading - mean;
  mean += delta / static_cast<double>(windows);
  squares_ += delta * (reading - mean);
}

RunStatistics::RunStatistics(int mode)
    : mode_(mode), seen_(0), windowWhole_(false), periodBase_(0), gatePeriods_(0), gateTotalUs_(0),
      countResets_(0) {
  modeChanged(mode);
  windowWhole_ = mode == Mode::FREQUENCY;
}

void RunStatistics::windowLatched(int reading) {
  if (mode_ != Mode::FREQUENCY) return;
  if (windowWhole_) windows_.add(reading);
  windowWhole_ = true;
}

void RunStatistics::reset(int readingBefore) {
  windowWhole_ = false;
  periodBase_ = 0;
  if (mode_ != Mode::COUNT) return;
  ++countResets_;
  if (countsBeforeResets_.size() < MAX_COUNTS_KEPT) countsBeforeResets_.push_back(readingBefore);
}

void RunStatistics::gateClosed(int readingAfter) {
  int64_t units;
  int64_t unitUs;
  if (mode_ == Mode::TIME_SECS) {
    units = readingAfter;
    unitUs = 1;
  } else if (mode_ == Mode::TIME_HMS) {
    units = unpackHms(readingAfter);
    unitUs = 1000;
  } else {
    return;
  }
  ++gatePeriods_;
  gateTotalUs_ += (units - periodBase_) * unitUs;
  periodBase_ = units;
}

void RunStatistics::modeChanged(int mode) {
  mode_ = mode;
  if (mode >= 0 && mode < 32) seen_ |= 1u << mode;
  windowWhole_ = false;
  periodBase_ = 0;
}
