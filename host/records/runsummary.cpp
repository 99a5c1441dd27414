#include "runsummary.h"

#include "jsonwriter.h"
#include "modelfacts.h"
#include "simtime.h"

#include <cmath>
#include <cstdio>

namespace {

std::string counted(uint64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string decimal(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// Microseconds as exact decimal seconds; beyond the time range, as a double.
std::string microsecondsAsSeconds(int64_t us) {
  const int64_t limit = TIME_NEVER / 1000000;
  if (us > limit || us < -limit) return decimal(static_cast<double>(us) / 1e6);
  char text[32];
  return formatSeconds(us * 1000000, 0, text);
}

const char* resultName(ExpectationOutcome::State state) {
  switch (state) {
  case ExpectationOutcome::State::MET: return "met";
  case ExpectationOutcome::State::FAILED: return "failed";
  default: return "never reached";
  }
}

}  // namespace

uint64_t RunSummary::met() const {
  uint64_t count = 0;
  for (const ExpectationOutcome& o : outcomes) count += o.state == ExpectationOutcome::State::MET;
  return count;
}

uint64_t RunSummary::failed() const { return outcomes.size() - met(); }

std::string summaryText(const RunSummary& summary) {
  const RunFigures& f = summary.figures;
  uint64_t events = f.pinEvents + f.callbacks;
  char simulated[32];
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
  if (!summary.model.empty()) text += ", model " + summary.model;
  text += "\n";

  if (!summary.outcomes.empty())
    text += "expectations: " + std::to_string(summary.met()) + " met, " + std::to_string(summary.failed()) +
            " failed\n";

  const RunStatistics& s = summary.statistics;
  if (s.measureSeen(MeasureKind::WINDOW_COUNT)) {
    const WindowStatistics& w = s.windows();
    if (!w.windows) {
      text += "FREQUENCY: no full window\n";
    } else {
      text += "FREQUENCY: " + counted(w.windows, "full window", "full windows") + ", min " +
              std::to_string(w.minimum) + ", max " + std::to_string(w.maximum) + ", mean " + decimal(w.mean);
      if (w.windows >= 2) text += ", stddev " + decimal(w.deviation());
      text += " (Hz)\n";
    }
  }
  if (s.measureSeen(MeasureKind::GATE_TIME)) {
    if (!s.gatePeriods())
      text += "TIME: no gate period closed\n";
    else
      text += "TIME: " + counted(s.gatePeriods(), "gate period", "gate periods") + ", " +
              microsecondsAsSeconds(s.gateTotalUs()) + "s in all\n";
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
      if (s.countResets() > SHOWN_COUNTS) text += ", ...";
      text += "\n";
    }
  }
  return text;
}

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
    json.key("timeSeconds");
    json.numberText(formatSeconds(e.time, 0, seconds));
    json.key("expected");
    json.string(expectedText(e));
    json.key("result");
    json.string(resultName(o.state));
    json.key("got");
    if (o.state == ExpectationOutcome::State::NOT_REACHED) json.null();
    else json.string(o.got);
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

  json.key("failures");
  json.beginArray(false);
  for (const std::string& failure : summary.failures) json.string(failure);
  json.endArray();
  json.endObject();
  return json.text();
}
