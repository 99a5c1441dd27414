// The plot's text: the scale and labels of each mode, expectations marked
// by outcome, many edges in one column drawn as one band, texts escaped.
// How it renders is checked with a real renderer in tests/records.
#include "plotsvg.h"

#include "modelfacts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int64_t S = PS_PER_SECOND;
const Level L = Level::LOW, H = Level::HIGH;

RunStart runOf(int64_t until, int mode) {
  RunStart start;
  start.source = "scenario <a&b>.txt";
  start.until = until;
  start.mode = mode;
  return start;
}

std::string picture(const PlotSvg& plot) { return plot.picture(RunFigures{}); }

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The texts of the first group of labels of the class.
std::vector<std::string> labelsOf(const std::string& svg, const char* cls) {
  std::vector<std::string> labels;
  std::size_t group = svg.find(std::string("<g class=\"") + cls + "\"");
  std::size_t end = svg.find("</g>", group);
  for (std::size_t at = svg.find("<text", group); at < end; at = svg.find("<text", at + 1)) {
    std::size_t from = svg.find('>', at) + 1;
    labels.push_back(svg.substr(from, svg.find('<', from) - from));
  }
  return labels;
}

// The texts of the first stretch's tick labels, bottom up.
std::vector<std::string> tickLabels(const std::string& svg) { return labelsOf(svg, "ylabel"); }

}  // namespace

// Each mode's axis in its own unit, from its readings, with a step of
// headroom when the highest reading is on a tick.
TEST(PlotSvg, EachModeItsUnit) {
  struct Case {
    int mode;
    int reading;
    const char* heading;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {Mode::TIME_SECS, 1500000, "TIME (secs), seconds", {"0", "500ms", "1s", "1.5s", "2s"}},
      {Mode::TIME_SECS, 250, "TIME (secs), seconds", {"0", "50us", "100us", "150us", "200us", "250us", "300us"}},
      {Mode::TIME_HMS, 10203456, "TIME (hms), h:m:s",   // 1:02:03.456
       {"0:00:00", "0:15:00", "0:30:00", "0:45:00", "1:00:00", "1:15:00"}},
      {Mode::TIME_HMS, 1750, "TIME (hms), h:m:s", {"0:00:00.0", "0:00:00.5", "0:00:01.0", "0:00:01.5", "0:00:02.0"}},
      {Mode::FREQUENCY, 1000, "FREQUENCY, hertz", {"0", "200Hz", "400Hz", "600Hz", "800Hz", "1kHz", "1.2kHz"}},
      {Mode::FREQUENCY, 10000000, "FREQUENCY, hertz", {"0", "2MHz", "4MHz", "6MHz", "8MHz", "10MHz", "12MHz"}},
      {Mode::COUNT, 40, "COUNT, edges", {"0", "10", "20", "30", "40", "50"}},
      {Mode::COUNT, 0, "COUNT, edges", {"0", "1", "2", "3", "4", "5"}},
      {Mode::COUNT, -3, "COUNT, edges", {"-3", "-2", "-1", "0", "1"}},
  };
  for (const Case& c : cases) {
    PlotSvg plot(nullptr, "p.svg", runOf(2 * S, c.mode));
    plot.frame(S / 2, c.mode, 0, 0, "");
    plot.frame(S, c.mode, c.reading, 0, "");
    std::string svg = picture(plot);
    EXPECT_EQ(tickLabels(svg), c.labels) << c.heading << " " << c.reading;
    EXPECT_NE(svg.find(std::string(">") + c.heading + "<"), std::string::npos) << c.heading;
  }
}

// A change of mode starts a stretch with its own scale, marked by a dashed
// line where its first frame is.
TEST(PlotSvg, StretchesOfOneMode) {
  PlotSvg plot(nullptr, "p.svg", runOf(4 * S, Mode::COUNT));
  plot.frame(S, Mode::COUNT, 1000, 0, "");
  plot.frame(2 * S, Mode::TIME_SECS, 500000, 64, "");
  plot.frame(3 * S, Mode::TIME_SECS, 900000, 64, "");
  std::string svg = picture(plot);
  EXPECT_EQ(count(svg, "<g class=\"stretch\">"), 2u);
  EXPECT_EQ(count(svg, "class=\"modechange\" x1=\"516\""), 1u) << svg;   // 96 + 840 * 2 / 4
  EXPECT_NE(svg.find(">COUNT, edges<"), std::string::npos);
  EXPECT_NE(svg.find(">TIME (secs), seconds<"), std::string::npos);
  EXPECT_EQ(count(svg, "class=\"reading\""), 2u);
}

// Met and failed expectations in their colours where they were checked;
// those of one outcome in one pixel column are one mark; the title counts
// them all.
TEST(PlotSvg, ExpectationsByOutcome) {
  PlotSvg plot(nullptr, "p.svg", runOf(4 * S, Mode::COUNT));
  plot.expectation(S, "reading 1000", true);
  plot.expectation(S + 1, "display 00001000", true);
  plot.expectation(2 * S, "expected reading 5 & <6>, got 4", false);
  plot.expectation(2 * S, "mode count", true);
  std::string svg = picture(plot);
  EXPECT_EQ(count(svg, "<g class=\"met\" fill=\"#18a045\""), 2u);
  EXPECT_EQ(count(svg, "<g class=\"failed\" fill=\"#d42a2a\""), 1u);
  EXPECT_NE(svg.find("<title>reading 1000 (met), and 1 more here</title><line x1=\"306\""), std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<title>expected reading 5 &amp; &lt;6&gt;, got 4 (failed)</title><line x1=\"516\""),
            std::string::npos);
  EXPECT_NE(svg.find("expectations 3 met, 1 failed"), std::string::npos);
  EXPECT_NE(svg.find("scenario &lt;a&amp;b&gt;.txt"), std::string::npos);
}

// A lane: a lone edge where it falls, edges closer than a pixel as one band,
// however many there are.
TEST(PlotSvg, LanesMergeEdgesByColumn) {
  PlotSvg plot(nullptr, "p.svg", runOf(S, Mode::COUNT));
  Level levels[PIN_COUNT] = {L, H, L};
  levels[PIN_CE] = L;
  plot.pinsChanged(S / 4, levels);   // CE falls at x 306
  levels[PIN_RST] = Level::UNDEFINED;
  plot.pinsChanged(S / 4, levels);   // RST undefined from x 306 to 516
  levels[PIN_RST] = L;
  plot.pinsChanged(S / 2, levels);
  for (int k = 0; k < 200000; ++k) {
    levels[PIN_CLK] = k % 2 ? L : H;
    plot.pinsChanged(S / 2 + k * 2500000LL, levels);   // 200 kHz from 0.5 s
  }
  std::string svg = picture(plot);
  EXPECT_LT(svg.size(), 12000u);
  std::size_t ce = svg.find("id=\"lane-CE\"");
  std::size_t clk = svg.find("id=\"lane-CLK\"");
  EXPECT_NE(svg.find("H306V382", ce), std::string::npos);   // high at 362, low at 382
  EXPECT_EQ(count(svg.substr(clk, ce - clk), "<rect x=\"516\" y=\"322\" width=\"420\""), 1u) << svg.substr(clk, ce - clk);
  std::size_t rst = svg.find("id=\"lane-RST\"");
  EXPECT_NE(svg.find("<g class=\"undefined\" fill=\"#f9d4a6\">\n<rect x=\"306\" y=\"402\" width=\"210\" height=\"20\"/>", rst),
            std::string::npos) << svg.substr(rst);
  EXPECT_NE(svg.find("H306V412H516V422H936\"", rst), std::string::npos);   // undefined at mid height
}

namespace {

// The texts of the time axis's labels, left to right.
std::vector<std::string> timeLabels(const std::string& svg) { return labelsOf(svg, "xlabel"); }

// The attribute of each element of the first group of the class after
// from.
std::vector<std::string> attributes(const std::string& svg, std::size_t from, const char* cls, const char* element,
                                    const char* attribute) {
  std::vector<std::string> values;
  std::size_t group = svg.find(std::string("<g class=\"") + cls + "\"", from);
  std::size_t end = svg.find("</g>", group);
  std::string open = std::string("<") + element + " ", key = std::string(" ") + attribute + "=\"";
  for (std::size_t at = svg.find(open, group); at < end; at = svg.find(open, at + 1)) {
    std::size_t value = svg.find(key, at) + key.size();
    values.push_back(svg.substr(value, svg.find('"', value) - value));
  }
  return values;
}

}  // namespace

// The time axis in seconds, minutes or hours as the run's length suits;
// seconds take no SI prefix above 1.
TEST(PlotSvg, TimeAxisInTheRunsUnit) {
  struct Case {
    int64_t until;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {S / 100, {"0", "1ms", "2ms", "3ms", "4ms", "5ms", "6ms", "7ms", "8ms", "9ms", "10ms"}},
      {300 * S, {"0", "50s", "100s", "150s", "200s", "250s", "300s"}},
      {2700 * S, {"0", "5min", "10min", "15min", "20min", "25min", "30min", "35min", "40min", "45min"}},
      {600 * S, {"0", "1min", "2min", "3min", "4min", "5min", "6min", "7min", "8min", "9min", "10min"}},
      {10 * 3600 * S, {"0", "1h", "2h", "3h", "4h", "5h", "6h", "7h", "8h", "9h", "10h"}},
  };
  for (const Case& c : cases) {
    PlotSvg plot(nullptr, "p.svg", runOf(c.until, Mode::TIME_SECS));
    plot.frame(c.until, Mode::TIME_SECS, 2000000000, 64, "");
    std::string svg = picture(plot);
    EXPECT_EQ(timeLabels(svg), c.labels) << c.until;
    // 2000 s of reading in seconds: "2000s", not "2ks".
    EXPECT_EQ(tickLabels(svg).back(), "2500s") << c.until;
  }
}

// Every stretch's tick labels stand on its own grid lines: the first's in
// the margin, a later one's inside it.
TEST(PlotSvg, TickLabelsOnTheirGridLines) {
  PlotSvg plot(nullptr, "p.svg", runOf(4 * S, Mode::COUNT));
  plot.frame(S, Mode::COUNT, 1000, 0, "");
  plot.frame(2 * S, Mode::TIME_SECS, 500000, 64, "");
  plot.frame(3 * S, Mode::TIME_SECS, 900000, 64, "");
  std::string svg = picture(plot);
  for (std::size_t stretch = svg.find("<g class=\"stretch\">"); stretch != std::string::npos;
       stretch = svg.find("<g class=\"stretch\">", stretch + 1)) {
    std::vector<std::string> lines = attributes(svg, stretch, "ytick", "line", "y1");
    std::vector<std::string> labels = attributes(svg, stretch, "ylabel", "text", "y");
    ASSERT_EQ(lines.size(), labels.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_DOUBLE_EQ(std::stod(labels[i]), std::stod(lines[i]) + 4) << i;
  }
}

// Each lane is named by what drives it, cut to its end when long; the title
// gives the reference's figures of the modes shown and counts the warnings.
TEST(PlotSvg, LanesNamedByTheirSignalsAndTheTitlesExactFigures) {
  RunStart start = runOf(2 * S, Mode::COUNT);
  start.drivers[PIN_CLK] = "tb.tx";
  start.drivers[PIN_CE] = "tb.board.meter.enable";
  start.drivers[PIN_RST] = "low";
  PlotSvg plot(nullptr, "p.svg", start);
  plot.frame(S, Mode::COUNT, 1000, 0, "");
  plot.frame(2 * S, Mode::TIME_SECS, 500000, 64, "");
  RunFigures figures;
  figures.referenced = true;
  figures.reference.count.edges = 1001;
  figures.reference.time.periods = 2;
  figures.reference.time.openPs = 9 * S / 10000;
  figures.warnings.note(WarningKind::TRUNCATION, S);
  figures.warnings.note(WarningKind::SHORT_GATE, S);
  std::string svg = plot.picture(figures);
  EXPECT_NE(svg.find("<title>CLK &lt;- tb.tx</title><text x=\"88\" y=\"331\" font-weight=\"bold\">CLK</text>"
                     "<text x=\"88\" y=\"342\" font-size=\"9\" fill=\"#555\">&lt;- tb.tx</text>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<title>CE &lt;- tb.board.meter.enable</title>"), std::string::npos);
  EXPECT_NE(svg.find(">&lt;- ...enable</text>"), std::string::npos);
  EXPECT_NE(svg.find(">&lt;- low</text>"), std::string::npos);
  EXPECT_NE(svg.find("<title>warnings: short-gate, truncation</title>0s simulated, 0 frames, 0 events (pin 0, "
                     "call-back 0); exact: 0.0009s gate time in 2 periods, 1001 edges counted; 2 warnings</text>"),
            std::string::npos)
      << svg;
  // Unnamed, the lane has its pin's name alone.
  PlotSvg bare(nullptr, "p.svg", runOf(2 * S, Mode::COUNT));
  EXPECT_NE(picture(bare).find("font-weight=\"bold\" fill=\"#333\">CLK</text>"), std::string::npos);
}
