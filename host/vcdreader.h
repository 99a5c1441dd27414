// Value change dumps (IEEE 1364 VCD, as Icarus Verilog, GHDL and Verilator
// write them) as stimulus for the three pins.
//
// The header's $scope/$upscope nesting names each $var by its scopes and
// reference, joined with '.' ("tb.dut.clk"); a signal is asked for by that
// full name or by any tail of it that ends in the reference ("dut.clk",
// "clk"), which must name one signal only. A pin takes a 1-bit signal.
// $timescale is honoured (1, 10 or 100 s, ms, us, ns, ps or fs; 1 ns when
// absent); times are rounded to the nearest picosecond.
//
// Values: 0 and 1 (and the weak L and H) are low and high; x, z, U, W and
// '-' are undefined. Values at time 0 are the pins' levels from the start (a
// pin without one starts undefined); later values are pin events. Vector
// (b), real (r) and string (s) changes of other signals are skipped.
// $comment, $date and $version, and any other header section, are skipped up
// to their $end; $dumpvars, $dumpon, $dumpoff, $dumpall and $end around
// value changes are accepted. Time stamps may repeat but never go back, and
// must fall in the simulation's range (below TIME_NEVER, about 9223372 s).
#ifndef VCDREADER_H
#define VCDREADER_H

#include "inputerror.h"
#include "pinchange.h"

#include <string>
#include <vector>

struct VcdStimulus {
  Level initial[PIN_COUNT] = {Level::UNDEFINED, Level::UNDEFINED, Level::UNDEFINED};
  bool mapped[PIN_COUNT] = {false, false, false};
  std::vector<PinChange> changes;   // in time order
  int64_t end = 0;                  // the last time stamp, ps
};

// Reads VCD text; signals[pin] names the signal for each pin, empty for a
// pin the VCD does not drive. file names the text in messages. On failure:
// stores the fault, with line and column where there is one, in error and
// returns false.
bool readVcdText(const std::string& text, const std::string& file,
                 const std::string signals[PIN_COUNT], VcdStimulus& stimulus, InputError& error);

bool readVcdFile(const std::string& path, const std::string signals[PIN_COUNT],
                 VcdStimulus& stimulus, InputError& error);

#endif
