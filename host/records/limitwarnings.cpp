/*
 * Keeps one record for each kind of warning and words it for the summary. The number of a
 * WarningKind, through indexOf, is the index into both kinds_ and KIND_TEXTS, so the enum and the
 * table must keep the same order. noteReadLimits sorts a read into the kinds whose limits it
 * passes; note and addAmount build up the records, and warningText turns one into a line.
 */
#include "limitwarnings.h"

#include "readinglimits.h"
#include "simtime.h"

#include <cassert>

namespace {

// How a kind reads: "warning: WHAT, first at T (N NOUNS)[; AMOUNT Xs in
// all][: CONSEQUENCE]".
struct KindText {
  const char* id;
  const char* what;
  const char* one;           // the noun of the count, one of them
  const char* many;
  const char* amount;        // before the amount; null: the kind has none
  const char* consequence;   // null: none
};

// A row left out would still compile: the rows after it would move to the wrong kinds and the last
// would hold null pointers.
const KindText KIND_TEXTS[WARNING_KINDS] = {
    {"reading-wrapped", "the reading wrapped past 32 bits", "time", "times", nullptr,
     "it holds the measurement modulo 2^32"},
    {"secs-display", "TIME (secs) past 99.999999s", "read", "reads", nullptr,
     "the display drops the leading figures"},
    {"hms-display", "TIME (hms) past 9.59.59.999", "read", "reads", nullptr,
     "the display drops the leading figures"},
    {"hms-packed-range", "TIME (hms) past its packed range (215 hours)", "read", "reads", nullptr,
     "the packed reading is negative"},
    {"count-display", "COUNT past 99999999", "read", "reads", nullptr, "the display drops the leading figures"},
    {"frequency-display", "FREQUENCY past 99999999 Hz", "read", "reads", nullptr,
     "the display drops the leading figures"},
    {"short-gate", "gate periods shorter than the reading's unit (1 us in TIME (secs), 1 ms in TIME (hms))",
     "period", "periods", nullptr, "the instrument added nothing for them"},
    {"truncation", "the reading fell a whole unit short of the exact gate time", "close", "closes",
     "the closes' truncation dropped ", nullptr},
    {"undefined-ce", "CE undefined and the gate taken as open", "stretch", "stretches", "open ", nullptr},
    {"undefined-rst", "RST came out of undefined at its reset edge", "time", "times", nullptr,
     "the instrument reset"},
    {"frequency-early", "FREQUENCY read before its first whole window", "read", "reads", nullptr,
     "it shows 0 or part of a second's edges"},
};

// The kind of each mode's display past its eight digits.
const WarningKind DISPLAY_KIND[Mode::KINDS] = {WarningKind::SECS_DISPLAY, WarningKind::HMS_DISPLAY,
                                               WarningKind::FREQUENCY_DISPLAY, WarningKind::COUNT_DISPLAY};

int indexOf(WarningKind kind) {
  // READING_WRAPPED is 0 and FREQUENCY_EARLY is 10, the last index of the 11 kinds.
  int i = static_cast<int>(kind);
  assert(i >= 0 && i < WARNING_KINDS);
  return i;
}

}  // namespace

const LimitWarning& LimitWarnings::operator[](WarningKind kind) const { return kinds_[indexOf(kind)]; }

void LimitWarnings::note(WarningKind kind, int64_t time) {
  assert(time >= 0);
  LimitWarning& w = kinds_[indexOf(kind)];
  // Times may come out of order: notes at 500 and then 200 leave firstAt at 200 and count at 2.
  // The test for count 0 is needed because firstAt starts at 0, and no time allowed here is less
  // than that.
  if (w.count == 0 || time < w.firstAt) w.firstAt = time;
  ++w.count;
}

void LimitWarnings::addAmount(WarningKind kind, int64_t ps) {
  assert(ps >= 0);
  kinds_[indexOf(kind)].amountPs += ps;
}

bool LimitWarnings::any() const {
  for (const LimitWarning& w : kinds_)
    if (w.happened()) return true;
  return false;
}

void noteReadLimits(LimitWarnings& warnings, int64_t time, int mode, int64_t value) {
  // The three tests are independent, so one read can note several kinds, each once.
  if (readingWraps(value)) warnings.note(WarningKind::READING_WRAPPED, time);
  // mode is used as an index here, so whenever displayOverflows is true it must lie from 0 to
  // Mode::KINDS - 1, and DISPLAY_KIND must follow the numbering of the modes.
  if (displayOverflows(mode, value)) warnings.note(DISPLAY_KIND[mode], time);
  if (mode == Mode::TIME_HMS && hmsPackingOverflows(value)) warnings.note(WarningKind::HMS_PACKED_RANGE, time);
}

const char* warningId(WarningKind kind) { return KIND_TEXTS[indexOf(kind)].id; }

bool warningHasAmount(WarningKind kind) { return KIND_TEXTS[indexOf(kind)].amount != nullptr; }

std::string warningText(WarningKind kind, const LimitWarning& warning) {
  assert(warning.happened());
  const KindText& t = KIND_TEXTS[indexOf(kind)];
  std::string text = std::string("warning: ") + t.what + ", first at " + secondsText(warning.firstAt) + " (" +
                     std::to_string(warning.count) + " " + (warning.count == 1 ? t.one : t.many) + ")";
  // For UNDEFINED_CE with 2 s in its record this adds "; open 2s in all". The amount is written
  // even when it is 0, as the kind alone decides.
  if (t.amount) text += std::string("; ") + t.amount + secondsText(warning.amountPs) + " in all";
  if (t.consequence) text += std::string(": ") + t.consequence;
  return text;
}
