/*
 * Gathers a run's measurements as they happen, keeping each only when the current mode measures
 * that kind, so a mode's events must be told before modeChanged leaves it.
 */
#include "runstatistics.h"

#include <cassert>
#include <cmath>

double WindowStatistics::deviation() const {
  return windows >= 2 ? std::sqrt(squares_ / static_cast<double>(windows - 1)) : 0;
}

void WindowStatistics::add(int64_t edges) {
  if (windows == 0 || edges < minimum) minimum = edges;
  if (windows == 0 || edges > maximum) maximum = edges;
  ++windows;
  double value = static_cast<double>(edges);
  double delta = value - mean;
  mean += delta / static_cast<double>(windows);
  // One factor uses the old mean, the other the new: 10 then 14 moves the mean to 12 and adds 4 *
  // 2 = 8.
  squares_ += delta * (value - mean);
}

RunStatistics::RunStatistics(int mode) : mode_(mode), seen_(0), gatePeriods_(0), gateTotalUs_(0), countResets_(0) {
  modeChanged(mode);
}

void RunStatistics::windowLatched(bool whole, int64_t edges) {
  if (whole && modeMeasures(mode_, MeasureKind::WINDOW_COUNT)) windows_.add(edges);
}

void RunStatistics::reset(int readingBefore) {
  if (!modeMeasures(mode_, MeasureKind::EDGE_COUNT)) return;
  ++countResets_;
  if (countsBeforeResets_.size() < MAX_COUNTS_KEPT) countsBeforeResets_.push_back(readingBefore);
}

void RunStatistics::gateClosed(int64_t addedUnits) {
  assert(addedUnits >= 0);
  if (!modeMeasures(mode_, MeasureKind::GATE_TIME)) return;
  ++gatePeriods_;
  // Brings both TIME modes to microseconds: 5 units in TIME (hms), milliseconds, add 5000.
  gateTotalUs_ += addedUnits * (MODES[mode_].psPerUnit / PS_PER_US);
}

void RunStatistics::modeChanged(int mode) {
  mode_ = mode;
  // A value that is no mode sets no bit.
  if (modeFacts(mode)) seen_ |= 1u << mode;
}
