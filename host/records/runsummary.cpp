/*
 * Renders a finished RunSummary as summary lines, warning lines and one JSON object, changing
 * nothing in it. The three public functions share the small formatters of the unnamed namespace.
 * measureSeen of the run's statistics decides which modes appear in the lines and in the JSON
 * alike, and figures.referenced decides whether the reference's figures and the warnings appear.
 * Times stay integer picoseconds until formatSeconds turns them into decimals.
 */
#include "runsummary.h"

#include "jsonwriter.h"
#include "modelfacts.h"
#include "simtime.h"

#include <cmath>
#include <cstdio>

namespace {

// Only a count of exactly 1 takes the singular, so zero gives "0 edges".
std::string counted(uint64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Ten significant digits without trailing zeros: 1000.0 gives "1000" and 2.0 / 3 gives
// "0.6666666667". The longest such text, with sign and exponent, fits the buffer.
std::string decimal(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// Microseconds as exact decimal seconds; beyond the time range, as a double.
std::string microsecondsAsSeconds(int64_t us) {
  // Dividing the limit, rather than multiplying us first, keeps the check itself from overflowing.
  // Within it the product below is at most TIME_NEVER picoseconds: 1500000 us become 1500000000000
  // ps, which is 1.5 s.
  const int64_t limit = TIME_NEVER / 1000000;
  if (us > limit || us < -limit) return decimal(static_cast<double>(us) / 1e6);
  char text[32];
  return formatSeconds(us * 1000000, 0, text);
}

// The first SHOWN_COUNTS values, then ", ..." when there were more.
template <class Values, class Text>
std::string listed(const Values& values, uint64_t count, Text text) {
  // count is the true total, while values may hold only the first of them, so the ellipsis goes by
  // count. With 12 values kept of 12, ten are shown and then ", ...". text must return a
  // std::string for the separator to be joined to it.
  std::string list;
  for (std::size_t i = 0; i < values.size() && i < SHOWN_COUNTS; ++i) list += (i ? ", " : "") + text(values[i]);
  if (count > SHOWN_COUNTS) list += ", ...";
  return list;
}

std::string edgesText(uint64_t edges) { return std::to_string(edges); }

// The reference's mean frequency of CLK.
std::string clockText(const ClockFigures& clock) {
  // A mean needs two rises. Without one the figure is not above zero, and rises tells a single
  // edge from none.
  if (clock.meanHz() <= 0)
    return clock.rises ? "CLK rose once" : "CLK never rose";
  return "CLK " + hertzText(clock.meanHz()) + " Hz from its first to its last rising edge";
}

// The clock part is written even when no window was whole, so this line is never empty, unlike
// that of exactTime.
std::string exactFrequency(const ReferenceFigures& r) {
  std::string text = "  exact: ";
  if (r.windows.whole)
    text += "edges in each whole window " + listed(r.windows.edges, r.windows.whole, edgesText) + "; ";
  return text + clockText(r.clock) + "\n";
}

// The exact line of TIME; none when no period closed and none was open at
// the end.
std::string exactTime(const TimeFigures& t) {
  if (!t.periods && t.openAtEndPs < 0) return std::string();
  std::string text = "  exact: ";
  // Up to three parts follow: the closed periods with their sum, what truncation dropped, and a
  // gate still open. For periods of 1 s and 0.5000009 s the sum is 1.5000009 s, and the dropped
  // part appears only when it is not zero.
  if (t.periods) {
    text += listed(t.kept, t.periods, [](const GatePeriod& p) { return secondsText(p.openPs); }) + "; " +
            secondsText(t.openPs) + " open in all";
    if (t.droppedPs) text += "; the closes' truncation dropped " + secondsText(t.droppedPs);
    // The separator is needed only when both sides are there. With no closed period the open time
    // follows "exact: " directly.
    if (t.openAtEndPs >= 0) text += "; ";
  }
  // A negative value means that no gate was open. Zero is a gate open for no time yet, and is
  // shown.
  if (t.openAtEndPs >= 0) text += secondsText(t.openAtEndPs) + " open at the end";
  return text + "\n";
}

// Without a reset the list is left out and the total stands alone, as in "exact: 600 edges in
// all".
std::string exactCount(const CountFigures& c) {
  std::string text = "  exact: ";
  if (c.resets) text += listed(c.beforeResets, c.resets, edgesText) + "; ";
  return text + counted(c.edges, "edge", "edges") + " in all\n";
}

// These words are also the values of "result" in the JSON, so changing one changes what scripts
// compare with. The default covers the state of a check that was not reached.
const char* resultName(ExpectationOutcome::State state) {
  switch (state) {
  case ExpectationOutcome::State::MET: return "met";
  case ExpectationOutcome::State::FAILED: return "failed";
  default: return "never reached";
  }
}

// Whether text is a decimal integer as std::to_string writes one.
bool isInteger(const std::string& text) {
  // digits is the index where the digits must start. The size test refuses both an empty text and
  // a lone "-", and a leading "+" fails the search.
  std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
  return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
}

// A member of a JSON object: a number, a time in exact seconds, or one of
// them or null.
template <class Number>
void member(JsonWriter& json, const char* key, Number value) {
  json.key(key);
  json.number(value);
}

// With given false the key is still written, with null, so a reader finds the same members in each
// object. The time goes out as formatted text rather than through a double, which could round its
// last digits.
void secondsMember(JsonWriter& json, const char* key, int64_t ps, bool given = true) {
  char text[SECONDS_TEXT_SIZE];
  json.key(key);
  if (given) json.numberText(formatSeconds(ps, 0, text));
  else json.null();
}

// Writes all the values it is given. The limit of SHOWN_COUNTS holds for the summary lines, not
// here.
template <class Values>
void arrayMember(JsonWriter& json, const char* key, const Values& values) {
  json.key(key);
  json.beginArray();
  for (auto value : values) json.number(value);
  json.endArray();
}

// The modes come from the statistics s, not from r, so "reference" has the same mode objects as
// "statistics". The clock and the mismatches belong to no mode and are written regardless. The
// caller must have checked that the run was referenced.
void referenceJson(JsonWriter& json, const ReferenceFigures& r, const RunStatistics& s) {
  json.key("reference");
  json.beginObject();
  if (s.measureSeen(MeasureKind::WINDOW_COUNT)) {
    const WindowFigures& w = r.windows;
    json.key("frequency");
    json.beginObject();
    member(json, "wholeWindows", w.whole);
    member(json, "minEdges", w.minEdges);
    member(json, "maxEdges", w.maxEdges);
    member(json, "totalEdges", w.totalEdges);
    arrayMember(json, "edges", w.edges);
    json.endObject();
  }
  if (s.measureSeen(MeasureKind::GATE_TIME)) {
    const TimeFigures& t = r.time;
    json.key("time");
    json.beginObject();
    member(json, "gatePeriods", t.periods);
    secondsMember(json, "exactSeconds", t.openPs);
    secondsMember(json, "addedSeconds", t.addedPs);
    secondsMember(json, "droppedSeconds", t.droppedPs);
    secondsMember(json, "openAtEndSeconds", t.openAtEndPs, t.openAtEndPs >= 0);
    json.key("periods");
    json.beginArray(false);
    for (const GatePeriod& p : t.kept) {
      json.beginObject();
      secondsMember(json, "closedSeconds", p.closedAt);
      secondsMember(json, "exactSeconds", p.openPs);
      // addedUnits counts in the unit of the mode the period was measured in, so p.mode must be a
      // valid index of MODES. With 1000000 ps to a unit, 500000 units would give 0.5 s.
      secondsMember(json, "addedSeconds", p.addedUnits * MODES[p.mode].psPerUnit);
      json.key("reading");
      // null keeps a period that was not read apart from one read as 0.
      if (p.readingGiven) json.number(p.reading);
      else json.null();
      json.endObject();
    }
    json.endArray();
    json.endObject();
  }
  if (s.measureSeen(MeasureKind::EDGE_COUNT)) {
    const CountFigures& c = r.count;
    json.key("count");
    json.beginObject();
    member(json, "edges", c.edges);
    member(json, "resets", c.resets);
    arrayMember(json, "countsBeforeResets", c.beforeResets);
    member(json, "sinceReset", c.sinceReset);
    json.endObject();
  }
  const ClockFigures& clock = r.clock;
  json.key("clock");
  json.beginObject();
  member(json, "rises", clock.rises);
  // rises decides, not the time itself, because a first rise at time 0 is a real value.
  secondsMember(json, "firstRiseSeconds", clock.firstRise, clock.rises != 0);
  secondsMember(json, "lastRiseSeconds", clock.lastRise, clock.rises != 0);
  json.key("meanHz");
  if (clock.meanHz() > 0) json.number(clock.meanHz());
  else json.null();
  json.endObject();
  member(json, "mismatches", r.mismatches);
  secondsMember(json, "firstMismatchSeconds", r.firstMismatchAt, r.mismatches != 0);
  json.endObject();
}

// The warnings that happened, in the order of their kinds.
void warningsJson(JsonWriter& json, const LimitWarnings& warnings) {
  json.key("warnings");
  json.beginArray(false);
  // The cast relies on the kinds being numbered from 0 without gaps. warningLines walks them the
  // same way, so both give the same order.
  for (int k = 0; k < WARNING_KINDS; ++k) {
    WarningKind kind = static_cast<WarningKind>(k);
    const LimitWarning& w = warnings[kind];
    // A kind that did not happen leaves no object, and a run without warnings gives an empty
    // array.
    if (!w.happened()) continue;
    json.beginObject();
    json.key("id");
    json.string(warningId(kind));
    secondsMember(json, "firstSeconds", w.firstAt);
    member(json, "count", w.count);
    secondsMember(json, "amountSeconds", w.amountPs, warningHasAmount(kind));
    json.key("text");
    json.string(warningText(kind, w));
    json.endObject();
  }
  json.endArray();
}

}  // namespace

uint64_t RunSummary::met() const {
  uint64_t count = 0;
  for (const ExpectationOutcome& o : outcomes) count += o.state == ExpectationOutcome::State::MET;
  return count;
}

// Everything not met counts, so the two figures always add up to the number of outcomes: of four
// outcomes with three met and one never reached, one is failed.
uint64_t RunSummary::failed() const { return outcomes.size() - met(); }

std::string summaryText(const RunSummary& summary) {
  const RunFigures& f = summary.figures;
  uint64_t events = f.pinEvents + f.callbacks;
  char simulated[32];
  // A wall time of zero gives a rate of 0 instead of a division by zero. Frames are not part of
  // the events.
  double rate = f.wallSeconds > 0 ? static_cast<double>(events) / f.wallSeconds : 0;
  char line[256];
  std::snprintf(line, sizeof line,
                "summary: frames %llu, events %llu (pin %llu, call-back %llu), simulated %ss, wall %.3fs, "
                "%.3g events/s",
                static_cast<unsigned long long>(f.frames), static_cast<unsigned long long>(events),
                static_cast<unsigned long long>(f.pinEvents), static_cast<unsigned long long>(f.callbacks),
                formatSeconds(f.simulated, 0, simulated), f.wallSeconds, rate);
  std::string text = line;
  // Call-backs the kernel would not deliver (kernel.h), only when there are.
  if (f.droppedCallbacks)
    text += ", " + counted(f.droppedCallbacks, "call-back", "call-backs") +
            " dropped (asked for a time before the current one or past the end of time)";
  // The path joins the string rather than the fixed line buffer, so a long one is not cut off.
  if (!summary.model.empty()) text += ", model " + summary.model;
  text += "\n";

  if (!summary.outcomes.empty())
    text += "expectations: " + std::to_string(summary.met()) + " met, " + std::to_string(summary.failed()) +
            " failed\n";

  const RunStatistics& s = summary.statistics;
  // Null unless the run was referenced. Each use of the reference below goes through this pointer,
  // so it must be tested first.
  const ReferenceFigures* exact = f.referenced ? &f.reference : nullptr;
  if (s.measureSeen(MeasureKind::WINDOW_COUNT)) {
    const WindowStatistics& w = s.windows();
    // Without a full window the minimum, maximum and mean have no value to show. The exact line
    // still follows, since it also describes the clock.
    if (!w.windows) {
      text += "FREQUENCY: no full window\n";
    } else {
      text += "FREQUENCY: " + counted(w.windows, "full window", "full windows") + ", min " +
              std::to_string(w.minimum) + ", max " + std::to_string(w.maximum) + ", mean " + decimal(w.mean);
      if (w.windows >= 2) text += ", stddev " + decimal(w.deviation());
      text += " (Hz)\n";
    }
    if (exact) text += exactFrequency(*exact);
  }
  if (s.measureSeen(MeasureKind::GATE_TIME)) {
    if (!s.gatePeriods())
      text += "TIME: no gate period closed\n";
    else
      text += "TIME: " + counted(s.gatePeriods(), "gate period", "gate periods") + ", " +
              microsecondsAsSeconds(s.gateTotalUs()) + "s in all\n";
    if (exact) text += exactTime(exact->time);
  }
  if (s.measureSeen(MeasureKind::EDGE_COUNT)) {
    if (!s.countResets()) {
      text += "COUNT: no reset\n";
    } else {
      text += "COUNT: " + counted(s.countResets(), "reset", "resets") + ", the count before " +
              (s.countResets() == 1 ? "it: " : "each: ");
      const std::vector<int>& counts = s.countsBeforeResets();
      for (std::size_t i = 0; i < counts.size() && i < SHOWN_COUNTS; ++i)
        text += (i ? ", " : "") + std::to_string(counts[i]);
      // The test is on all the resets, not on the counts kept, so the dots also tell of counts
      // that were never stored.
      if (s.countResets() > SHOWN_COUNTS) text += ", ...";
      text += "\n";
    }
    if (exact) text += exactCount(exact->count);
  }
  if (exact && exact->mismatches)
    text += "reference: " + counted(exact->mismatches, "reading", "readings") +
            " of the model differ from the instrument's rules, the first at " + secondsText(exact->firstMismatchAt) +
            "\n";
  return text;
}

// A run that was not referenced gives no lines, whatever its warnings hold.
std::vector<std::string> warningLines(const RunSummary& summary) {
  std::vector<std::string> lines;
  if (!summary.figures.referenced) return lines;
  for (int k = 0; k < WARNING_KINDS; ++k) {
    WarningKind kind = static_cast<WarningKind>(k);
    const LimitWarning& w = summary.figures.warnings[kind];
    if (w.happened()) lines.push_back(warningText(kind, w));
  }
  return lines;
}

// Builds the object member by member in a fixed order; each key must be followed by exactly one
// value, object or array. "model", "reference" and "warnings" are left out when they do not apply,
// while the other top-level members are always present.
std::string summaryJson(const RunSummary& summary) {
  const RunFigures& f = summary.figures;
  char seconds[32];
  JsonWriter json;
  json.beginObject();
  json.key("source");
  json.string(summary.source);
  if (!summary.model.empty()) {
    json.key("model");
    json.string(summary.model);
  }
  json.key("exitStatus");
  json.number(summary.exitStatus);

  json.key("figures");
  json.beginObject();
  json.key("frames");
  json.number(f.frames);
  json.key("events");
  json.number(f.pinEvents + f.callbacks);
  json.key("pinEvents");
  json.number(f.pinEvents);
  json.key("callbacks");
  json.number(f.callbacks);
  json.key("droppedCallbacks");
  json.number(f.droppedCallbacks);
  json.key("simulatedSeconds");
  // seconds is reused for the times of the checks below, so each text must be handed to json
  // before the next is formatted.
  json.numberText(formatSeconds(f.simulated, 0, seconds));
  json.key("wallSeconds");
  json.number(std::round(f.wallSeconds * 1e6) / 1e6);   // to the microsecond
  json.endObject();

  json.key("expectations");
  json.beginObject();
  json.key("met");
  json.number(summary.met());
  json.key("failed");
  json.number(summary.failed());
  json.key("checks");
  json.beginArray(false);
  // Expectations and outcomes are paired by index, and the loop stops at the shorter list. The
  // counts met and failed above come from the outcomes alone.
  for (std::size_t i = 0; i < summary.expectations.size() && i < summary.outcomes.size(); ++i) {
    const Expectation& e = summary.expectations[i];
    const ExpectationOutcome& o = summary.outcomes[i];
    json.beginObject();
    json.key("where");
    json.string(e.where);
    json.key("file");
    json.string(e.file);
    json.key("line");
    if (e.line > 0) json.number(e.line);
    else json.null();
    json.key("statement");
    json.string(e.statement);
    json.key("timeSeconds");
    json.numberText(formatSeconds(e.time, 0, seconds));
    json.key("untilSeconds");
    if (e.until >= 0) json.numberText(formatSeconds(e.until, 0, seconds));
    else json.null();
    json.key("expected");
    json.string(expectedText(e));
    json.key("result");
    json.string(resultName(o.state));
    json.key("got");
    // Only a reading made of plain digits is written unquoted: "1000" becomes the number 1000. The
    // same text from another kind of check stays a string, and so does a reading that is no
    // integer, which would otherwise break the JSON.
    if (o.state == ExpectationOutcome::State::NOT_REACHED) json.null();
    else if (e.kind == Expectation::Kind::READING && isInteger(o.got)) json.numberText(o.got.c_str());
    else json.string(o.got);
    json.key("gotAtSeconds");
    // Both conditions count: a met check gives null even if its outcome holds a time.
    if (o.at >= 0 && o.state == ExpectationOutcome::State::FAILED) json.numberText(formatSeconds(o.at, 0, seconds));
    else json.null();
    json.endObject();
  }
  json.endArray();
  json.endObject();

  const RunStatistics& s = summary.statistics;
  json.key("statistics");
  json.beginObject();
  if (s.measureSeen(MeasureKind::WINDOW_COUNT)) {
    const WindowStatistics& w = s.windows();
    json.key("frequency");
    json.beginObject();
    json.key("windows");
    json.number(w.windows);
    const char* names[] = {"min", "max", "mean", "stddev"};
    // Doubles let one loop write all four. After a single window the first three are numbers and
    // the deviation is null; after none all are null.
    double values[] = {static_cast<double>(w.minimum), static_cast<double>(w.maximum), w.mean, w.deviation()};
    for (int i = 0; i < 4; ++i) {
      json.key(names[i]);
      // The deviation needs two windows, the rest one.
      if (w.windows >= (i == 3 ? 2u : 1u)) json.number(values[i]);
      else json.null();
    }
    json.endObject();
  }
  if (s.measureSeen(MeasureKind::GATE_TIME)) {
    json.key("time");
    json.beginObject();
    json.key("gatePeriods");
    json.number(s.gatePeriods());
    json.key("totalSeconds");
    // The same helper as in the TIME line, so both show the same total.
    json.numberText(microsecondsAsSeconds(s.gateTotalUs()).c_str());
    json.endObject();
  }
  if (s.measureSeen(MeasureKind::EDGE_COUNT)) {
    json.key("count");
    json.beginObject();
    json.key("resets");
    json.number(s.countResets());
    json.key("countsBeforeResets");
    json.beginArray();
    for (int count : s.countsBeforeResets()) json.number(count);
    json.endArray();
    json.endObject();
  }
  json.endObject();

  if (f.referenced) {
    referenceJson(json, f.reference, s);
    warningsJson(json, f.warnings);
  }

  json.key("failures");
  json.beginArray(false);
  for (const std::string& failure : summary.failures) json.string(failure);
  json.endArray();
  json.endObject();
  return json.text();
}
