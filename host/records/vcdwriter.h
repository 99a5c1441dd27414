// The run as a value change dump (IEEE 1364 VCD) for a waveform viewer:
// the instrument as the host saw it, beside the user's own waveform.
//
//   $version cthost $end, $timescale 1ps $end (no $date: two runs of one
//   scenario give the same file), then one scope, module ctimer, with
//     CLK, CE, RST  wire 1   the pins' levels after each pin event, as the
//                            model saw them (x: undefined)
//     mode          reg 2    the mode the host follows, from the start
//     reading       reg 32   the reading of each frame, two's complement
//     points        reg 8    the decimal points read back at each frame
//   The reading and the points are x until the first frame. $dumpvars at
//   #0 holds the values after every event at time 0; each later time stamp
//   holds the values that changed at it, each written once; a last time
//   stamp marks the end of the run. Vectors are written without their
//   leading zeros.
//
// The pins' stimulus is not copied from an input VCD: a viewer loads both
// files side by side.
#ifndef VCDWRITER_H
#define VCDWRITER_H

#include "runobserver.h"

#include <cstdio>
#include <string>

class VcdWriter : public RunObserver {
public:
  // file: open for writing, not owned: finished flushes it and leaves it to
  // its owner to close (an output written whole commits it then); path names
  // it in failures.
  VcdWriter(std::FILE* file, const std::string& path, const RunStart& start);
  VcdWriter(const VcdWriter&) = delete;
  VcdWriter& operator=(const VcdWriter&) = delete;

  void pinsChanged(int64_t time, const Level levels[PIN_COUNT]) override;
  void frame(int64_t time, int mode, int reading, unsigned pointMask, const char* display) override;
  void expectation(int64_t, const std::string&, bool) override {}
  bool finished(const RunFigures& figures, std::string& failure) override;

  // The signals, in the order of their declarations.
  enum Signal { CLK, CE, RST, MODE, READING, POINTS, SIGNALS };

private:
  // A signal's value: its low width bits, or x when not known.
  struct Value {
    bool known;
    uint32_t bits;
    bool operator!=(const Value& other) const { return known != other.known || bits != other.bits; }
  };
  // A pin's value: 0, 1, or x for an undefined level.
  static Value levelValue(Level level);
  // The mode's 2 bits; x for a mode outside them.
  static Value modeValue(int mode);

  void at(int64_t time);
  void flush();
  void writeValue(int signal, const Value& value);
  void put(const char* text, std::size_t length);
  void put(const char* text);
  void putNumber(uint64_t number);
  void drain();

  std::FILE* file_;
  std::string path_;
  Value now_[SIGNALS];       // the values at pending_
  Value written_[SIGNALS];   // as last written
  int64_t pending_;          // the time whose values are not yet written
  int64_t lastStamp_;        // the last time stamp written; -1 before $dumpvars
  char buffer_[1 << 16];
  std::size_t used_;
  bool failed_;              // a write failed
};

#endif
