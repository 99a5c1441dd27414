// Value change dumps (IEEE 1364 VCD, as Icarus Verilog, GHDL and Verilator
// write them) as stimulus for the three pins, read as a stream.
//
// The header's $scope/$upscope nesting names each $var by its scopes and
// reference, joined with '.' ("tb.dut.clk"); a signal is asked for by that
// full name or by any tail of it that ends in the reference ("dut.clk",
// "clk"), which must name one signal only. A pin takes a 1-bit signal that
// carries levels (not a real, realtime, shortreal or string variable), or
// one bit of a vector, asked for with its index ("tb.bus[2]"): the bit of
// that index in the vector's range ("$var wire 8 # bus [7:0] $end", the
// range as a token of its own or written onto the name; [width-1:0]
// without one), of a vector of at most 65536 bits. A 1-bit
// signal declared with that index ("bus [2]", as some simulators dump the
// bits of a vector) comes first. A vector's value gives its bit as the
// digit at the bit's place from the right; a value with fewer digits is
// extended to the left with 0 when its leftmost digit is 1, else with that
// digit ("bz" is all z).
// $timescale is honoured (1, 10 or 100 s, ms, us, ns, ps or fs; 1 ns when
// absent); times are rounded to the nearest picosecond.
//
// Values: 0 and 1 (and the weak L and H) are low and high; x, z, U, W and
// '-' are undefined. Values at time 0 are the pins' levels from the start (a
// pin without one starts undefined); later values are pin events. Vector
// (b), real (r) and string (s) changes of other signals are skipped.
// $comment, $date and $version, and any other header section, are skipped up
// to their $end; $dumpvars, $dumpon, $dumpoff, $dumpall and $end around
// value changes are accepted. A dump that is off ($dumpoff up to $dumpon)
// records nothing: its values (the x that $dumpoff lists) are checked but
// not played, the pins keep the levels they had, and the values of $dumpon
// are changes only where they differ from those levels (a clock high before
// $dumpoff and high at $dumpon makes no edge). Time stamps may repeat but never go back, and
// must fall in the simulation's range (below TIME_NEVER, about 9223372 s).
//
// The dump is read in blocks of a fixed size, twice: open reads the header
// and checks every value change to the end, keeping only the signal table,
// the initial levels and the last time stamp; next then plays the changes
// from the first time stamp on. A long body (of 32 blocks or more) is
// checked in parts side by side, up to 8, each on a thread of its own where
// there are processors for them (vcdcheck.cpp); any fault, and anything
// the parts leave in doubt, has the body checked whole again, which finds
// the fault and its place as a reading from the start does. The play reads
// the changes a batch at a time, a few batches ahead of its caller on a
// thread of the reader's own (VcdPlay). Memory is the signal table, a block
// for each part while the check runs, and one block and the batches (up to
// 4 MB) while the dump plays (more only while a header token is longer than
// a block); a body token longer than the block, or than any signal code, is
// stepped over with its first bytes kept for messages. A fault's line and
// column are found by reading the dump again up to it.
//
// Messages show bytes of the dump as shownBytes does (inputerror.h), tokens
// at most TOKEN_SHOWN bytes of them, and lists of signals within a bounded
// number of characters.
#ifndef VCDREADER_H
#define VCDREADER_H

#include "inputerror.h"
#include "pinchange.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// What the check of a whole dump gives before it is played.
struct VcdDump {
  Level initial[PIN_COUNT] = {Level::UNDEFINED, Level::UNDEFINED, Level::UNDEFINED};
  bool mapped[PIN_COUNT] = {false, false, false};
  std::string signals[PIN_COUNT];   // each mapped pin's signal by its full name ("tb.bus[2]")
  int64_t end = 0;   // the last time stamp, ps
};

// How the changes are read as they are played: by the caller of next, a
// batch when it asks for one (IN_TURN), or by a thread of the reader's own
// a few batches ahead of the caller (AHEAD; in turn on one processor, or
// when no thread can be started).
enum class VcdPlay { IN_TURN, AHEAD };

class VcdReader {
public:
  static constexpr std::size_t BLOCK_SIZE = 1 << 20;

  // blockSize >= 1: the bytes read at a time (small in tests, to put block
  // boundaries everywhere).
  explicit VcdReader(std::size_t blockSize = BLOCK_SIZE, VcdPlay play = VcdPlay::AHEAD);
  ~VcdReader();
  VcdReader(const VcdReader&) = delete;
  VcdReader& operator=(const VcdReader&) = delete;

  // Opens the file, reads the header, maps signals[pin] to each pin (empty:
  // the dump does not drive that pin) and checks the value changes to the
  // end. On failure stores the fault (the file's name; the line and column
  // where there is one; a read error or a lack of memory too) in error and
  // returns false.
  bool openFile(const std::string& path, const std::string signals[PIN_COUNT], InputError& error);
  // The same for a text in memory, named file in messages. The text must
  // outlive the reader.
  bool openText(const std::string& text, const std::string& file, const std::string signals[PIN_COUNT],
                InputError& error);

  // After a successful open.
  const VcdDump& dump() const;
  // After a successful open: the parts that the body was checked in side by
  // side, 1 when it was checked whole.
  std::size_t checkedParts() const;

  // The next changes of mapped pins after time 0, in time order (a signal
  // mapped to several pins gives one change for each, in pin order), a
  // batch at a time. Returns 1 with the batch in *changes and *count (at
  // least one change; valid up to the next call), 0 at the end of the dump,
  // -1 on a fault (the file read differs from the one checked, or cannot be
  // read): the fault is then in error, and every later call returns -1 too.
  int nextChanges(const PinChange** changes, std::size_t* count, InputError& error);

  // The same one change at a time (not mixed with nextChanges): returns 1
  // with the change, else as nextChanges. Inline: it runs for every change.
  int next(PinChange& change, InputError& error) {
    if (taken_ == gathered_) {
      taken_ = 0;
      int got = nextChanges(&gatheredChanges_, &gathered_, error);
      if (got <= 0) return got;
    }
    change = gatheredChanges_[taken_++];
    return 1;
  }

private:
  struct State;

  std::unique_ptr<State> state_;
  const PinChange* gatheredChanges_ = nullptr;
  std::size_t taken_ = 0, gathered_ = 0;
};

// A whole dump with its changes gathered, for tests and fuzzing.
struct VcdStimulus : VcdDump {
  std::vector<PinChange> changes;   // in time order
  bool checked = false;             // the check found no fault (a fault came from the play)
};

// Opens text as openText does and gathers its changes.
bool readVcdText(const std::string& text, const std::string& file, const std::string signals[PIN_COUNT],
                 VcdStimulus& stimulus, InputError& error, std::size_t blockSize = VcdReader::BLOCK_SIZE,
                 VcdPlay play = VcdPlay::AHEAD);

#endif
