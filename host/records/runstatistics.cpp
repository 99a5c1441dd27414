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
  windowWhole_ = modeMeasures(mode, MeasureKind::WINDOW_COUNT);
}

void RunStatistics::windowLatched(int reading) {
  if (!modeMeasures(mode_, MeasureKind::WINDOW_COUNT)) return;
  if (windowWhole_) windows_.add(reading);
  windowWhole_ = true;
}

void RunStatistics::reset(int readingBefore) {
  windowWhole_ = false;
  periodBase_ = 0;
  if (!modeMeasures(mode_, MeasureKind::EDGE_COUNT)) return;
  ++countResets_;
  if (countsBeforeResets_.size() < MAX_COUNTS_KEPT) countsBeforeResets_.push_back(readingBefore);
}

void RunStatistics::gateClosed(int readingAfter) {
  if (!modeMeasures(mode_, MeasureKind::GATE_TIME)) return;
  const ModeFacts& facts = MODES[mode_];
  int64_t units = facts.packedHms ? unpackHms(readingAfter) : readingAfter;
  int64_t unitUs = facts.psPerUnit / PS_PER_US;
  ++gatePeriods_;
  gateTotalUs_ += (units - periodBase_) * unitUs;
  periodBase_ = units;
}

void RunStatistics::modeChanged(int mode) {
  mode_ = mode;
  if (modeFacts(mode)) seen_ |= 1u << mode;
  windowWhole_ = false;
  periodBase_ = 0;
}
