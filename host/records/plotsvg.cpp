/*
 * Gathers a run's pin changes, frames and expectations as they come and turns them into one SVG
 * picture at the end. The constructor fixes the scale from picoseconds to pixel columns;
 * pinsChanged, frame and expectation then file events under the column they fall in, merging those
 * that lie closer than a pixel. finished has picture lay out the whole text from these summaries
 * and writes it in one go. Events must come in time order, because each is compared only with the
 * latest state or the last stored entries.
 */
#include "plotsvg.h"

#include "plotaxes.h"
#include "modelfacts.h"
#include "instrumentrules.h"
#include "simtime.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace plot;

namespace {

// The picture's geometry, in SVG units (pixels at 1:1).
const int WIDTH = 960;
const int HEIGHT = 512;
const int LEFT = 96;                          // the time axis runs from LEFT
// One column is one SVG unit wide, so a column's left edge is simply LEFT plus its index.
const int RIGHT = LEFT + PlotSvg::COLUMNS;    // to RIGHT
const int READING_TOP = 68;
const int READING_BOTTOM = 300;
const int LANE_TOP = 318;                     // CLK's lane; CE's and RST's follow
const int LANE_STEP = 40;
const int LANE_HEIGHT = 28;
const int LANE_INSET = 4;                     // high and low, from the lane's edges
// 318 + 80 + 28 + 18 = 444, a baseline 18 below the last lane. The 2 counts the steps from the
// first lane to the third, here and in the grid lines of picture; both depend on there being three
// lanes.
const int TIME_LABELS = LANE_TOP + 2 * LANE_STEP + LANE_HEIGHT + 18;
const int LEGEND = HEIGHT - 18;

const char* const READING_COLOUR = "#1f5fbf";
const char* const TRACE_COLOUR = "#26334d";
const char* const BAND_COLOUR = "#8a9bbd";
const char* const UNDEFINED_COLOUR = "#e07b00";
const char* const UNDEFINED_FILL = "#f9d4a6";
const char* const MET_COLOUR = "#18a045";
const char* const FAILED_COLOUR = "#d42a2a";
const char* const MODE_COLOUR = "#7a7a7a";
const char* const GRID_COLOUR = "#e6e6e6";
const char* const LANE_FILL = "#f6f7f9";

// A coordinate with at most one decimal: "96", "123.4".
std::string num(double v) {
  char text[32];
  // Rounds to a tenth before the test for a whole number, so 96.04 is written "96" and not "96.0".
  double rounded = std::round(v * 10) / 10;
  if (rounded == std::floor(rounded))
    std::snprintf(text, sizeof text, "%.0f", rounded);
  else
    std::snprintf(text, sizeof text, "%.1f", rounded);
  return text;
}

// Makes text fit for both element content and quoted attributes. Tabs and line breaks become '?'
// as well.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up would count as below 0x20; as unsigned they pass
    // through, which keeps UTF-8 text whole.
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else if (u < 0x20 || u == 0x7F) out += '?';   // not allowed in XML 1.0
    else out += c;
  }
  return out;
}

// The most characters of a pin's driver that its lane's label shows.
const std::size_t LANE_LABEL_CHARS = 13;

// text in at most limit characters: whole, or its end after "..." (from a
// '.' where one lets a whole name part show).
std::string shortened(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // limit must be at least 3, for the dots. With limit 13, "board.divider.out" keeps its last 10
  // characters, "ivider.out"; the dot in them moves the start on, and the result is "...out".
  std::size_t keep = limit - 3;
  std::size_t from = text.size() - keep;
  std::size_t dot = text.find('.', from);
  // A dot at the very end is passed over, since nothing would be left to show after it.
  if (dot != std::string::npos && dot + 1 < text.size()) from = dot + 1;
  return "..." + text.substr(from);
}

// The reference's figures of the modes the run showed, and its warnings,
// for the title: "; exact: 2400s gate time in 1 period; 2 warnings"; warned
// gets the warnings' ids.
std::string exactNote(const RunFigures& figures, const std::vector<PlotSvg::FrameGroup>& frames, int startMode,
                      std::string& warned) {
  // One bit per mode. The start mode counts as shown even if no frame came in it, and modes
  // without facts are left out before the shift.
  unsigned modes = modeFacts(startMode) ? 1u << startMode : 0u;
  for (const PlotSvg::FrameGroup& g : frames)
    if (modeFacts(g.mode)) modes |= 1u << g.mode;
  const ReferenceFigures& r = figures.reference;
  char text[SECONDS_TEXT_SIZE];
  std::string note;
  // A figure is given only if a shown mode measures it and, here, if there was a period at all;
  // the clock below needs a mean above 0 in the same way.
  if ((modes & modesMeasuring(MeasureKind::GATE_TIME)) && r.time.periods)
    note += std::string(note.empty() ? "" : ", ") + formatSeconds(r.time.openPs, 0, text) + "s gate time in " +
            std::to_string(r.time.periods) + (r.time.periods == 1 ? " period" : " periods");
  if (modes & modesMeasuring(MeasureKind::EDGE_COUNT))
    note += std::string(note.empty() ? "" : ", ") + std::to_string(r.count.edges) + " edges counted";
  if ((modes & modesMeasuring(MeasureKind::WINDOW_COUNT)) && r.clock.meanHz() > 0) {
    note += std::string(note.empty() ? "" : ", ") + "CLK " + hertzText(r.clock.meanHz()) + " Hz";
  }
  std::string out = note.empty() ? std::string() : "; exact: " + note;
  // Counts the kinds of warning that happened, not how often each did. warned is appended to, so
  // the caller must pass it in empty.
  uint64_t kinds = 0;
  for (int k = 0; k < WARNING_KINDS; ++k) {
    WarningKind kind = static_cast<WarningKind>(k);
    if (!figures.warnings[kind].happened()) continue;
    ++kinds;
    warned += std::string(warned.empty() ? "warnings: " : ", ") + warningId(kind);
  }
  if (kinds) out += "; " + std::to_string(kinds) + (kinds == 1 ? " warning" : " warnings");
  return out;
}

// A run of frame groups in one mode and its vertical scale.
struct Stretch {
  // Half-open: end is one past the last group, and the next stretch begins there.
  std::size_t begin, end;   // frame groups
  int mode;
  double left, right;       // x
  double bottom, top, step; // the scale, in the unit
  // SVG's y grows downwards, so bottom lands on 300 and top on 68; a value halfway between them
  // lands on 184. top must be above bottom, which picture sees to when it sets the scale.
  double y(double value) const {
    return READING_BOTTOM - (value - bottom) / (top - bottom) * (READING_BOTTOM - READING_TOP);
  }
};

}  // namespace

PlotSvg::PlotSvg(std::FILE* file, const std::string& path, const RunStart& start)
    : file_(file), path_(path), start_(start), met_(0), failed_(0) {
  // Keeps the divisions by until, here and in picture, away from zero for a run without length.
  if (start_.until <= 0) start_.until = 1;
  columnsPerPs_ = COLUMNS / static_cast<double>(start_.until);
  for (int pin = 0; pin < PIN_COUNT; ++pin) {
    // The starting levels are what the first call of pinsChanged is compared with, so a pin that
    // merely repeats its starting level records no edge.
    levels_[pin] = start_.levels[pin];
    lanes_[pin].resize(COLUMNS);
  }
}

// Held within the valid indexes: an event exactly at until would compute COLUMNS, one too many,
// and goes into the last column.
int PlotSvg::columnOf(int64_t time) const {
  double column = std::floor(static_cast<double>(time) * columnsPerPs_);
  if (column < 0) return 0;
  return column >= COLUMNS ? COLUMNS - 1 : static_cast<int>(column);
}

// The exact position rather than the column's edge; times after the end are drawn at RIGHT.
double PlotSvg::xOf(int64_t time) const {
  double x = static_cast<double>(time) * columnsPerPs_;
  return LEFT + (x > COLUMNS ? COLUMNS : x);
}

// Stores, for each column, what picture needs to draw it: how many changes, where the first was,
// the level at the end, and whether the pin was ever set undefined there. The level on entry is
// not stored, as picture carries it over from the column before.
void PlotSvg::pinsChanged(int64_t time, const Level levels[PIN_COUNT]) {
  int column = -1;
  for (int pin = 0; pin < PIN_COUNT; ++pin) {
    if (levels[pin] == levels_[pin]) continue;
    // Worked out at most once per call, and not at all when no pin differs.
    if (column < 0) column = columnOf(time);
    LaneColumn& c = lanes_[pin][static_cast<std::size_t>(column)];
    // Only the first change keeps its position: a column with a second one is drawn as a band,
    // which needs no exact x.
    if (c.changes++ == 0) c.firstX = static_cast<float>(xOf(time));
    c.end = levels[pin];
    if (levels[pin] == Level::UNDEFINED) c.undefined = true;
    levels_[pin] = levels[pin];
  }
}

// Extends the last group while column and mode stay the same, else starts a new one. Readings 5,
// 9, 3, 7 in one column leave first 5, least 3, most 9, last 7 and count 4. A change of mode
// splits the group even inside a column, so a group has one unit throughout.
void PlotSvg::frame(int64_t time, int mode, int reading, unsigned, const char*) {
  int column = columnOf(time);
  if (!frames_.empty()) {
    FrameGroup& g = frames_.back();
    if (g.column == column && g.mode == mode) {
      g.least = std::min(g.least, reading);
      g.most = std::max(g.most, reading);
      g.last = reading;
      ++g.count;
      return;
    }
  }
  frames_.push_back(FrameGroup{time, column, mode, reading, reading, reading, reading, 1});
}

void PlotSvg::expectation(int64_t time, const std::string& text, bool met) {
  ++(met ? met_ : failed_);
  // A column holds at most two marks, one for met and one for failed, so the search back from the
  // end is short. The mark keeps the time and text of its first expectation; later ones only raise
  // its count.
  int column = columnOf(time);
  // Expectations come in time order: a column's marks are the last ones.
  for (std::size_t i = marks_.size(); i > 0 && marks_[i - 1].column == column; --i)
    if (marks_[i - 1].met == met) {
      ++marks_[i - 1].count;
      return;
    }
  marks_.push_back(Marks{time, column, met, 1, text});
}

bool PlotSvg::finished(const RunFigures& figures, std::string& failure) {
  // Without a file there is nothing to write, and that is a success. file_ is cleared below, so a
  // second call writes nothing more.
  if (!file_) return true;
  std::string text = picture(figures);
  bool good = std::fwrite(text.data(), 1, text.size(), file_) == text.size();
  // Buffered output may fail only when flushed, so this result counts too. The call stands before
  // "&& good" so that it runs even after a short write.
  good = std::fflush(file_) == 0 && good;
  good = !std::ferror(file_) && good;
  file_ = nullptr;
  if (!good) failure = path_ + ": the plot could not be written completely";
  return good;
}

// Builds the picture from back to front, since SVG paints later elements over earlier ones: grids
// first, then the reading, the expectations above it, and the lanes and legend in their own areas
// below.
std::string PlotSvg::picture(const RunFigures& figures) const {
  std::string svg;
  auto add = [&svg](const std::string& s) { svg += s; };
  // For lines of bounded length only; text from outside goes through strings, which cannot be cut
  // short.
  char line[512];

  std::snprintf(line, sizeof line,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\" "
                "font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"11\">\n",
                WIDTH, HEIGHT, WIDTH, HEIGHT);
  add(line);
  std::snprintf(line, sizeof line, "<rect width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n", WIDTH, HEIGHT);
  add(line);

  // The title: the source, then the figures.
  char simulated[32];
  std::string summary = formatSeconds(figures.simulated, 0, simulated);
  summary += "s simulated, " + std::to_string(figures.frames) + " frames, " +
             std::to_string(figures.pinEvents + figures.callbacks) + " events (pin " +
             std::to_string(figures.pinEvents) + ", call-back " + std::to_string(figures.callbacks) + ")";
  if (met_ || failed_)
    summary += ", expectations " + std::to_string(met_) + " met, " + std::to_string(failed_) + " failed";
  // Stays empty without a reference or without warnings, and then the summary gets no tooltip.
  std::string warned;
  if (figures.referenced) summary += exactNote(figures, frames_, start_.mode, warned);
  // Two lines, so that a long source and the figures both fit the width.
  add("<text x=\"12\" y=\"17\" font-size=\"13\" font-weight=\"bold\">" + escaped(start_.source) +
      "</text>\n<text x=\"12\" y=\"33\" fill=\"#333\">" +
      (warned.empty() ? std::string() : "<title>" + escaped(warned) + "</title>") + escaped(summary) + "</text>\n");

  // The time axis: a grid line through the reading and the lanes at each
  // tick, its label below the lanes.
  const double until = static_cast<double>(start_.until);
  double secondsSpan = until / static_cast<double>(PS_PER_SECOND);
  const TimeAxis axis = timeAxisFor(secondsSpan);
  add("<g class=\"xtick\" stroke=\"" + std::string(GRID_COLOUR) + "\">\n");
  std::string labels;
  for (int k = 0;; ++k) {
    // Multiplied out from k rather than summed, so rounding errors do not build up. The margin in
    // the next line keeps a tick that falls on the very end: a run of 60 s has step 10 and seven
    // ticks, 0 to 60.
    double t = k * axis.step;
    if (t > secondsSpan * (1 + 1e-9)) break;
    std::string x = num(LEFT + t / secondsSpan * COLUMNS);
    add("<line x1=\"" + x + "\" y1=\"" + num(READING_TOP) + "\" x2=\"" + x + "\" y2=\"" +
        num(LANE_TOP + 2 * LANE_STEP + LANE_HEIGHT) + "\"/>\n");
    // Collected aside, because the labels go into a group of their own after the lines.
    labels += "<text x=\"" + x + "\" y=\"" + num(TIME_LABELS) + "\">" + axis.label(t) + "</text>\n";
  }
  add("</g>\n<g class=\"xlabel\" text-anchor=\"middle\" fill=\"#333\">\n" + labels + "</g>\n");

  // The stretches of one mode, each with its scale.
  std::vector<Stretch> stretches;
  // Each round takes the longest run of groups in one mode, then goes on from its end.
  for (std::size_t i = 0; i < frames_.size();) {
    Stretch s{i, i, frames_[i].mode, 0, 0, 0, 0, 0};
    // Starting both at 0 keeps zero on every scale, whatever the readings are.
    double least = 0, most = 0;
    for (; s.end < frames_.size() && frames_[s.end].mode == s.mode; ++s.end) {
      least = std::min({least, valueOf(s.mode, frames_[s.end].least), valueOf(s.mode, frames_[s.end].most)});
      most = std::max({most, valueOf(s.mode, frames_[s.end].least), valueOf(s.mode, frames_[s.end].most)});
    }
    // The first stretch begins at the axis even if its first frame comes later; the others begin
    // at the frame that changed the mode.
    s.left = stretches.empty() ? LEFT : xOf(frames_[i].time);
    // True only when all the values are 0; without a span there would be no step to compute.
    if (most - least <= 0) most = least + (timeAxis(s.mode) ? 1 : 4);
    // A step of headroom when the highest reading is on the top tick.
    s.step = tickStep(s.mode, most - least);
    // Rounds outwards to whole steps, with a margin so that a rounding error does not add one. For
    // plain readings up to 950 the step is 200 and top is 1000, which leaves enough room; readings
    // up to 1000 touch the top, and it moves to 1200.
    s.bottom = s.step * std::floor(least / s.step + 1e-9);
    s.top = s.step * std::ceil(most / s.step - 1e-9);
    if (s.top - most < 0.02 * (s.top - s.bottom)) s.top += s.step;
    // A stretch's right edge is known only when the next one starts; the last gets RIGHT after the
    // loop.
    if (!stretches.empty()) stretches.back().right = s.left;
    stretches.push_back(s);
    i = s.end;
  }
  if (!stretches.empty()) stretches.back().right = RIGHT;

  // Each stretch's grid, tick labels and heading; a dashed line at each
  // change of mode.
  for (std::size_t n = 0; n < stretches.size(); ++n) {
    const Stretch& s = stretches[n];
    bool first = n == 0;
    // A later stretch narrower than 60 units shows no labels or heading, as they would run into
    // its neighbour; the tooltip of its mode change line still gives the heading.
    bool roomy = s.right - s.left >= 60;
    add("<g class=\"stretch\">\n<g class=\"ytick\" stroke=\"" + std::string(GRID_COLOUR) + "\">\n");
    std::string tickLabels;
    for (int k = 0;; ++k) {
      double v = s.bottom + k * s.step;
      // The margin keeps the top tick when v comes out slightly above it.
      if (v > s.top + s.step * 1e-6) break;
      std::string y = num(s.y(v));
      add("<line x1=\"" + num(s.left) + "\" y1=\"" + y + "\" x2=\"" + num(s.right) + "\" y2=\"" + y + "\"/>\n");
      // Each label on its own grid line: the first stretch's in the
      // margin, a later one's just inside the stretch, on a halo that
      // hides the line and the reading behind it.
      if (first || roomy)
        tickLabels += "<text x=\"" + num(first ? s.left - 6 : s.left + 4) + "\" y=\"" + num(s.y(v) + 4) + "\">" +
                      escaped(tickLabel(s.mode, v, s.step)) + "</text>\n";
    }
    add("</g>\n");
    add(std::string("<g class=\"ylabel\" fill=\"#333\" text-anchor=\"") +
        (first ? "end\"" : "start\" font-size=\"10\"") + 
        " stroke=\"#ffffff\" stroke-width=\"3\" paint-order=\"stroke\">\n" + tickLabels + "</g>\n");
    // A mode without a name is shown by its number.
    const char* name = modeName(s.mode);
    std::string heading = std::string(name ? name : "mode " + std::to_string(s.mode)) + ", " + unitName(s.mode);
    if (first || roomy)
      add("<text x=\"" + num(first ? s.left - 6 : s.left + 4) + "\" y=\"" + num(READING_TOP - 12) +
          "\" font-weight=\"bold\" fill=\"#333\">" + escaped(heading) + "</text>\n");
    if (!first)
      add("<line class=\"modechange\" x1=\"" + num(s.left) + "\" y1=\"" + num(READING_TOP - 4) + "\" x2=\"" +
          num(s.left) + "\" y2=\"" + num(READING_BOTTOM) + "\" stroke=\"" + MODE_COLOUR +
          "\" stroke-width=\"1.5\" stroke-dasharray=\"5,3\"><title>" + escaped(heading) + "</title></line>\n");
    add("</g>\n");
  }

  // The reading area's frame.
  std::snprintf(line, sizeof line,
                "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"none\" stroke=\"#b8b8b8\"/>\n", LEFT,
                READING_TOP, COLUMNS, READING_BOTTOM - READING_TOP);
  add(line);

  // The reading: one step line per stretch.
  for (const Stretch& s : stretches) {
    std::string d;
    for (std::size_t i = s.begin; i < s.end; ++i) {
      const FrameGroup& g = frames_[i];
      double v = valueOf(s.mode, g.first);
      std::string x = num(xOf(g.time));
      // "H" holds the old reading up to this frame's x, and "V" then steps to the new one, so no
      // slope is drawn between frames.
      d += (i == s.begin ? "M" + x + "," : "H" + x + "V") + num(s.y(v));
      // Runs up and down at one x through every extreme and ends on the last reading, from which
      // the next "H" goes on: 5, 3, 9, 7 for the group described at frame.
      if (g.count > 1)
        d += "V" + num(s.y(valueOf(s.mode, g.least))) + "V" + num(s.y(valueOf(s.mode, g.most))) + "V" +
             num(s.y(valueOf(s.mode, g.last)));
    }
    // Held until the next stretch's first frame; the last ends with its
    // last frame.
    if (&s != &stretches.back()) d += "H" + num(s.right);
    add("<path class=\"reading\" d=\"" + d + "\" fill=\"none\" stroke=\"" + READING_COLOUR +
        "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>\n");
  }
  if (frames_.empty())
    add("<text x=\"" + num(LEFT + COLUMNS / 2) + "\" y=\"" + num((READING_TOP + READING_BOTTOM) / 2) +
        "\" text-anchor=\"middle\" fill=\"#777\">no frames</text>\n");

  // Expectations: a dotted line and a diamond, failed ones drawn last.
  for (int pass = 0; pass < 2; ++pass)
    for (const Marks& m : marks_) {
      // Pass 0 draws the met marks and pass 1 the failed ones, which therefore stay visible where
      // both share a place.
      if (m.met != (pass == 0)) continue;
      const char* colour = m.met ? MET_COLOUR : FAILED_COLOUR;
      double x = xOf(m.time);
      std::string title = m.text + (m.met ? " (met)" : " (failed)");
      // The title holds the first expectation's text, so the others are count - 1.
      if (m.count > 1) title += ", and " + std::to_string(m.count - 1) + " more here";
      add(std::string("<g class=\"") + (m.met ? "met" : "failed") + "\" fill=\"" + colour + "\" stroke=\"" +
          colour + "\"><title>" + escaped(title) + "</title><line x1=\"" + num(x) + "\" y1=\"" +
          num(READING_TOP + 12) + "\" x2=\"" + num(x) + "\" y2=\"" + num(READING_BOTTOM) +
          "\" stroke-width=\"1.5\" stroke-dasharray=\"2,2\"/><path d=\"M" + num(x) + "," + num(READING_TOP + 1) +
          "l6,6l-6,6l-6,-6z\" stroke=\"none\"/></g>\n");
    }

  // The lanes.
  for (int pin = 0; pin < PIN_COUNT; ++pin) {
    const double top = LANE_TOP + pin * LANE_STEP;
    // An undefined level is drawn halfway between high and low. For the second lane top is 358,
    // high 362, low 382 and mid 372.
    const double high = top + LANE_INSET, low = top + LANE_HEIGHT - LANE_INSET, mid = top + LANE_HEIGHT / 2.0;
    auto yOf = [&](Level level) { return level == Level::HIGH ? high : level == Level::LOW ? low : mid; };
    std::string trace, bands, undefined;
    // Empty runs are dropped, for instance when a pin leaves the undefined level at the lane's
    // very start.
    auto undefinedRun = [&](double from, double to) {
      if (to > from)
        undefined += "<rect x=\"" + num(from) + "\" y=\"" + num(high) + "\" width=\"" + num(to - from) +
                     "\" height=\"" + num(low - high) + "\"/>\n";
    };
    double bandFrom = 0;
    bool inBand = false, bandUndefined = false;
    // Must be called only while inBand is set, as bandFrom and bandUndefined belong to the open
    // band.
    auto endBand = [&](double to) {
      bands += std::string("<rect x=\"") + num(bandFrom) + "\" y=\"" + num(high) + "\" width=\"" +
               num(to - bandFrom) + "\" height=\"" + num(low - high) + "\"" +
               (bandUndefined ? std::string(" fill=\"") + UNDEFINED_COLOUR + "\"" : "") + "/>\n";
      inBand = false;
    };
    // Through the loop, level is the pin's level on entering the column, and runFrom is the x from
    // which it has held since the last edge or band.
    Level level = start_.levels[pin];
    double runFrom = LEFT;
    trace = "M" + num(LEFT) + "," + num(yOf(level));
    for (int column = 0; column < COLUMNS; ++column) {
      const LaneColumn& c = lanes_[pin][static_cast<std::size_t>(column)];
      double x0 = LEFT + column;
      // Two or more edges within one column cannot be told apart, so the column becomes part of a
      // solid band. Neighbouring band columns share one rectangle as long as their tint is the
      // same.
      if (c.changes >= 2) {
        // Entering the column undefined tints it too, though c.undefined records only changes to
        // that level.
        bool tinted = c.undefined || level == Level::UNDEFINED;
        if (inBand && tinted != bandUndefined) endBand(x0);
        if (!inBand) {
          // Shades the undefined stretch before the band, which would otherwise be lost, as
          // runFrom moves past the band below.
          if (level == Level::UNDEFINED) undefinedRun(runFrom, x0);
          trace += "H" + num(x0);
          bandFrom = x0;
          bandUndefined = tinted;
          inBand = true;
        }
        level = c.end;
        // The level the column ended on holds from its right edge.
        runFrom = x0 + 1;
        continue;
      }
      if (inBand) {
        endBand(x0);
        // A new "M" lifts the pen over the band, and the trace goes on at the level the band ended
        // with.
        trace += "M" + num(x0) + "," + num(yOf(level));
      }
      if (c.changes == 1) {
        // firstX is kept as a float, and its rounding could put it slightly left of the column and
        // of what is already drawn.
        double x = std::max<double>(c.firstX, x0);
        if (level == Level::UNDEFINED) undefinedRun(runFrom, x);
        trace += "H" + num(x) + "V" + num(yOf(c.end));
        level = c.end;
        runFrom = x;
      }
    }
    // Closes what is still open at the right edge: either a band or a level that holds to the end
    // of the run.
    if (inBand) {
      endBand(RIGHT);
    } else {
      if (level == Level::UNDEFINED) undefinedRun(runFrom, RIGHT);
      trace += "H" + num(RIGHT);
    }
    std::snprintf(line, sizeof line, "<g class=\"lane\" id=\"lane-%s\">\n", pinName(pin));
    add(line);
    add("<rect class=\"lanebox\" x=\"" + num(LEFT) + "\" y=\"" + num(top) + "\" width=\"" + num(COLUMNS) +
        "\" height=\"" + num(LANE_HEIGHT) + "\" fill=\"" + LANE_FILL + "\" stroke=\"#d0d0d0\"/>\n");
    // The pin's name, and what drives it below in small type.
    const std::string& driver = start_.drivers[pin];
    if (driver.empty()) {
      add("<text x=\"" + num(LEFT - 8) + "\" y=\"" + num(mid + 4) +
          "\" text-anchor=\"end\" font-weight=\"bold\" fill=\"#333\">" + pinName(pin) + "</text>\n");
    } else {
      // The driver is shortened before it is escaped, so the cut cannot fall inside an entity. The
      // tooltip gives it in full.
      add("<g class=\"lanelabel\" text-anchor=\"end\" fill=\"#333\"><title>" + escaped(pinName(pin)) + " &lt;- " +
          escaped(driver) + "</title><text x=\"" + num(LEFT - 8) + "\" y=\"" + num(mid - 1) +
          "\" font-weight=\"bold\">" + pinName(pin) + "</text><text x=\"" + num(LEFT - 8) + "\" y=\"" +
          num(mid + 10) + "\" font-size=\"9\" fill=\"#555\">&lt;- " + escaped(shortened(driver, LANE_LABEL_CHARS)) +
          "</text></g>\n");
    }
    // Shading and bands come before the trace, so that the trace stays visible on top of them.
    if (!undefined.empty()) add("<g class=\"undefined\" fill=\"" + std::string(UNDEFINED_FILL) + "\">\n" + undefined + "</g>\n");
    if (!bands.empty()) add("<g class=\"band\" fill=\"" + std::string(BAND_COLOUR) + "\">\n" + bands + "</g>\n");
    add("<path class=\"trace\" d=\"" + trace + "\" fill=\"none\" stroke=\"" + TRACE_COLOUR +
        "\" stroke-width=\"2\"/>\n</g>\n");
  }

  // The legend.
  struct Item {
    // Written into the SVG without escaping, so a label must not contain markup characters.
    const char* label;
    std::string swatch;   // drawn with its left at 0, its middle at 0
  };
  const Item items[] = {
      {"reading", std::string("<path d=\"M0,0H22\" stroke=\"") + READING_COLOUR + "\" stroke-width=\"2\"/>"},
      {"mode change", std::string("<path d=\"M11,-7V7\" stroke=\"") + MODE_COLOUR +
                          "\" stroke-width=\"1.5\" stroke-dasharray=\"5,3\"/>"},
      {"expectation met", std::string("<path d=\"M11,-6l6,6l-6,6l-6,-6z\" fill=\"") + MET_COLOUR + "\"/>"},
      {"expectation failed", std::string("<path d=\"M11,-6l6,6l-6,6l-6,-6z\" fill=\"") + FAILED_COLOUR + "\"/>"},
      {"pin high / low",
       std::string("<path d=\"M0,5H7V-5H15V5H22\" fill=\"none\" stroke=\"") + TRACE_COLOUR + "\" stroke-width=\"1.5\"/>"},
      {"edges closer than a pixel", std::string("<rect x=\"0\" y=\"-5\" width=\"22\" height=\"10\" fill=\"") +
                                        BAND_COLOUR + "\"/>"},
      {"undefined", std::string("<rect x=\"0\" y=\"-5\" width=\"22\" height=\"10\" fill=\"") + UNDEFINED_FILL +
                        "\"/><path d=\"M0,0H22\" stroke=\"" + TRACE_COLOUR + "\" stroke-width=\"1.5\"/>"},
  };
  add("<g class=\"legend\" fill=\"#333\">\n");
  double x = 12;
  for (const Item& item : items) {
    add("<g transform=\"translate(" + num(x) + "," + num(LEGEND) + ")\">" + item.swatch + "<text x=\"28\" y=\"4\">" +
        item.label + "</text></g>\n");
    // Room for the swatch and the gap before the text, an estimated 6.2 units per character, and
    // 16 before the next item: "reading" takes 28 + 43.4 + 16 = 87.4. A longer label or another
    // item moves all that follow to the right.
    x += 28 + 6.2 * std::strlen(item.label) + 16;
  }
  add("</g>\n</svg>\n");
  return svg;
}
