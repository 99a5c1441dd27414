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

// The texts of the first stretch's tick labels, bottom up.
std::vector<std::string> tickLabels(const std::string& svg) {
  std::vector<std::string> labels;
  std::size_t group = svg.find("<g class=\"ylabel\"");
  std::size_t end = svg.find("</g>", group);
  for (std::size_t at = svg.find("<text", group); at < end; at = svg.find("<text", at + 1)) {
    std::size_t from = svg.find('>', at) + 1;
    labels.push_back(svg.substr(from, svg.find('<', from) - from));
  }
  return labels;
}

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
