// The state of a VcdReader (vcdreader.h), shared by the reading of its
// header (vcdheader.cpp) and of its body (vcdbody.cpp).
#ifndef VCDREADERSTATE_H
#define VCDREADERSTATE_H

#include "simtime.h"
#include "vcdcodetable.h"
#include "vcdreader.h"
#include "vcdscanner.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <thread>

namespace Vcd {

// How much of a signal's path, and of a list of signals, a message shows.
const std::size_t PATH_SHOWN = 120;
const std::size_t LIST_SHOWN = 200;

// The picoseconds of a nanosecond, the unit of a dump without $timescale.
const uint64_t PS_PER_NS = 1000;

// The scopes of the header form a tree, kept as a list of every scope
// opened with the index of its parent (-1 at the top); a $var names its
// scope, so that deep nesting costs no more than the text that makes it.
struct Scope {
  std::string name;
  int parent;
};

// The most bits of a vector of which a pin may take one: its values are
// kept whole to read the bit.
const int MAX_TAPPED_WIDTH = 1 << 16;

struct Var {
  int scope;               // the innermost open scope, -1 for none
  std::string reference;   // the name in the $var, without a bit range
  int width;
  bool levels;             // its values are levels (not a real or a string)
  std::string code;
  // The bit range, the index of the value's leftmost digit and of its
  // rightmost ("[7:0]": 7 and 0; "[3]": 3 and 3); without one, width - 1
  // and 0.
  bool ranged = false;
  int64_t left = 0, right = 0;
};

}  // namespace Vcd

struct VcdReader::State {
  // The batches that the play gathers ahead while the ones before are
  // played; a batch holds about as many changes as a block holds
  // statements.
  static const int BATCHES = 4;
  static const std::size_t LEAST_BATCH = 16, MOST_BATCH = 65536;
  struct Batch {
    std::unique_ptr<PinChange[]> changes;
    std::size_t count = 0;
  };

  State(std::size_t blockSize, VcdPlay play) : scanner(input, blockSize), blockSize(blockSize), play(play) {}
  // A part of main's body, [from, to), to be checked on its own: main's
  // input, codes and timescale, no places for faults.
  State(State& main, uint64_t from, uint64_t to);
  ~State();

  bool open(const std::string signals[PIN_COUNT]);
  std::size_t bodyCap() const;
  bool checkBody();
  bool checkInParts();
  bool checkPart();
  uint64_t partStart(uint64_t from, uint64_t before);
  int gather(Batch& batch);
  const Batch* nextInTurn();
  const Batch* nextAhead();
  bool startAhead();
  void makeBatches(int count);
  void playAhead();
  // A lack of memory while reading is a fault of the dump at the place
  // reached.
  template <typename Step>
  bool withinMemory(Step step) {
    try {
      return step();
    } catch (const std::bad_alloc&) {
      return failAt(scanner.offset(), "out of memory reading the dump");
    }
  }

  bool fail(int line, int column, const std::string& message);
  bool failAt(uint64_t offset, const std::string& message);
  bool fail(const Vcd::Token& at, const std::string& message) { return failAt(at.offset, message); }
  bool failAtEnd(const std::string& message) { return failAt(scanner.offset(), message); }
  bool header();
  bool skipSection(const Vcd::Token& keyword);
  bool timescale(const Vcd::Token& keyword);
  bool var(const Vcd::Token& keyword);
  std::string pathOf(const Vcd::Var& v) const;
  bool isNamed(const Vcd::Var& v, const std::string& name) const;
  bool resolve(const std::string signals[PIN_COUNT]);
  bool choose(int pin, const std::string& name, const Vcd::Var*& chosen, int& bit, std::string& full);
  std::string signalsHint() const;
  template <bool PLAY>
  int body();
  const char* commonStatement(const char* p, int* pins, Level levels[PIN_COUNT]);
  int statement(int* pins, Level levels[PIN_COUNT]);
  bool stamp(const Vcd::Token& t);
  unsigned changeOf(unsigned pins, const Level values[PIN_COUNT]);

  Vcd::Input input;
  Vcd::Scanner scanner;
  std::size_t blockSize;
  std::string file;
  InputError fault;
  bool failed = false;
  bool placeFaults = true;   // a fault gets its line and column
  bool opened = false;   // open has checked the whole dump
  VcdDump dump;

  std::vector<Vcd::Scope> scopes;
  int openScope = -1;   // the innermost open scope, -1 for none
  std::vector<Vcd::Var> vars;
  Vcd::CodeTable codes;
  uint64_t scaleNumerator = Vcd::PS_PER_NS, scaleDenominator = 1;   // picoseconds per tick
  uint64_t maxWhole = (TIME_NEVER - 1) / Vcd::PS_PER_NS, maxRounded = (TIME_NEVER - 1) % Vcd::PS_PER_NS;
  uint64_t ticks = 0;
  int64_t now = 0;
  bool dumpOff = false;   // between $dumpoff and $dumpon
  bool dumpOn = false;    // between $dumpon and its $end
  // The pins' levels as the dump has set them so far.
  Level levels[PIN_COUNT] = {Level::UNDEFINED, Level::UNDEFINED, Level::UNDEFINED};

  // What the check found, so that the play can tell a file that changed:
  // where the body starts and the dump ends, and the values of pins after
  // time 0 (each value once, whether the dump was on and whatever pins it
  // changes).
  uint64_t bodyStart = 0;
  uint64_t size = 0;
  uint64_t valuesChecked = 0, valuesPlayed = 0;
  uint64_t firstTicks = 0;   // of a part after the first: its first time stamp
  std::size_t checkedParts = 1;

  // The bit of its signal's value that each pin takes: 0 for the rightmost
  // digit (a 1-bit signal's own), more for a bit of a vector, and the width
  // of that vector.
  int bitOf[PIN_COUNT] = {0, 0, 0};
  std::size_t widthOf[PIN_COUNT] = {1, 1, 1};
  unsigned tappedPins = 0;   // the pins with a bit other than the rightmost
  // The most digits from the right of a value that a pin needs (bitOf + 1).
  std::size_t tappedDigits = 1;
  // The longest value token of a vector a pin takes a bit of ("b" and its
  // digits, and one more): such values are kept whole.
  std::size_t tappedWidth = 0;

  // The batches of the play (one in turn, BATCHES ahead; made as the play
  // starts), and the batch being gathered.
  std::unique_ptr<Batch[]> batches;
  std::size_t batchSize = 0;
  Batch* filling = nullptr;
  bool finished = false;   // the last batch is gathered: the play ended or failed

  // The play ahead: its thread gathers batch k into batches[k % BATCHES]
  // (gatheredBatches counts them) while the reader gives out the batches
  // before (givenBack counts those it has played; it holds the next one
  // while it gives out its changes). The counts, finished and stopping are
  // shared under mutex; moved tells of a change to them.
  VcdPlay play;
  std::thread ahead;
  bool started = false;
  std::mutex mutex;
  std::condition_variable moved;
  uint64_t gatheredBatches = 0, givenBack = 0;
  bool holding = false;
  bool stopping = false;   // the reader goes: the thread stops
};

#endif
