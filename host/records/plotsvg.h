// The run as a picture (SVG): the reading over simulated time above three
// lanes with CLK, CE and RST as digital waveforms, for a browser or a
// review diff.
//
// Layout, top to bottom: a title line (the run's source and its figures;
// no wall time, so two runs of one scenario give the same file); the
// reading as a step line, each frame's reading held until the next frame,
// as the display holds it; the three lanes; the time axis; a legend.
//
// The reading's scale: the run falls into stretches, each a run of frames in
// one mode, and each stretch has its own vertical scale in its mode's unit,
// from its own readings: its tick labels at its left edge (the first one's
// in the margin) and its mode and unit above it ("FREQUENCY, hertz").
// TIME (secs) is drawn in seconds (the reading is microseconds), TIME (hms)
// in h:m:s (the reading packs H MM SS sss), FREQUENCY in hertz, COUNT in
// edges. A dashed line marks each change of mode.
//
// Lanes: high at the top of a lane, low at its foot, undefined as a tinted
// band with a line at mid height. A pixel column in which a pin changes more
// than once is drawn as a band from low to high (tinted when it was
// undefined there): a 10 MHz clock over a second is one band, not twenty
// million edges. Frames and expectations are merged by pixel column too, so
// the file stays within a few tens of kilobytes however long the run.
//
// Expectations are marked where they were checked: green when met, red when
// failed, the text as the mark's tooltip.
#ifndef PLOTSVG_H
#define PLOTSVG_H

#include "runobserver.h"

#include <cstdio>
#include <string>
#include <vector>

class PlotSvg : public RunObserver {
public:
  // file: open for writing, not owned: finished flushes it and leaves it to
  // its owner to close (an output written whole commits it then); path names
  // it in failures. The picture is drawn at the end, from what was gathered.
  PlotSvg(std::FILE* file, const std::string& path, const RunStart& start);
  PlotSvg(const PlotSvg&) = delete;
  PlotSvg& operator=(const PlotSvg&) = delete;

  void pinsChanged(int64_t time, const Level levels[PIN_COUNT]) override;
  void frame(int64_t time, int mode, int reading, unsigned pointMask, const char* display) override;
  void expectation(int64_t time, const std::string& text, bool met) override;
  bool finished(const RunFigures& figures, std::string& failure) override;

  // The SVG text of the run so far, its title with these figures.
  std::string picture(const RunFigures& figures) const;

  // The pixel columns across the time axis.
  static const int COLUMNS = 840;

  // What one pixel column of a lane saw.
  struct LaneColumn {
    uint32_t changes = 0;
    float firstX = 0;            // x of the first change
    Level end = Level::LOW;      // the level after the last change
    bool undefined = false;      // undefined at some change in it
  };
  // Frames of one mode that fall in one pixel column.
  struct FrameGroup {
    int64_t time;   // of the first
    int column;
    int mode;
    int first, least, most, last;
    uint32_t count;
  };
  // Expectations of one outcome in one pixel column.
  struct Marks {
    int64_t time;   // of the first
    int column;
    bool met;
    uint32_t count;
    std::string text;   // of the first
  };

private:
  int columnOf(int64_t time) const;
  double xOf(int64_t time) const;

  std::FILE* file_;
  std::string path_;
  RunStart start_;
  Level levels_[PIN_COUNT];
  std::vector<LaneColumn> lanes_[PIN_COUNT];
  std::vector<FrameGroup> frames_;
  std::vector<Marks> marks_;
  uint64_t met_, failed_;
  double columnsPerPs_;
};

#endif
