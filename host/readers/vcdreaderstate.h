// The state of a VcdReader (vcdreader.h), shared by the reading of its
// header (vcdheader.cpp) and of its body (vcdbody.cpp).
#ifndef VCDREADERSTATE_H
#define VCDREADERSTATE_H

#include "simtime.h"
#include "vcdcodetable.h"
#include "vcdreader.h"
#include "vcdscanner.h"

#include <new>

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
  explicit State(std::size_t blockSize) : scanner(input, blockSize), blockSize(blockSize) {}

  bool open(const std::string signals[PIN_COUNT]);
  int next(PinChange& change);
  // A lack of memory while reading is a fault of the dump at the place
  // reached.
  template <typename Step>
  bool withinMemory(Step step) {
    try {
      return step();
    } catch (const std::bad_alloc&) {
      return fail(scanner.line(), scanner.column(), "out of memory reading the dump");
    }
  }

  bool fail(int line, int column, const std::string& message);
  bool fail(const Vcd::Token& at, const std::string& message) { return fail(at.line, at.column, message); }
  bool failAtEnd(const std::string& message) { return fail(scanner.line(), scanner.column(), message); }
  bool header();
  bool skipSection(const Vcd::Token& keyword);
  bool timescale(const Vcd::Token& keyword);
  bool var(const Vcd::Token& keyword);
  std::string pathOf(const Vcd::Var& v) const;
  bool isNamed(const Vcd::Var& v, const std::string& name) const;
  bool resolve(const std::string signals[PIN_COUNT]);
  bool choose(int pin, const std::string& name, const Vcd::Var*& chosen, int& bit, std::string& full);
  std::string signalsHint() const;
  int body();
  void keepDigits(const Vcd::Token& t);
  bool stamp(const Vcd::Token& t);

  Vcd::Input input;
  Vcd::Scanner scanner;
  std::size_t blockSize;
  std::string file;
  InputError fault;
  bool failed = false;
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

  // What the check found, so that the play can tell a file that changed.
  Vcd::Mark bodyStart{0, 1, 0};
  uint64_t size = 0;
  uint64_t changesChecked = 0, changesPlayed = 0;

  // The bit of its signal's value that each pin takes: 0 for the rightmost
  // digit (a 1-bit signal's own), more for a bit of a vector.
  int bitOf[PIN_COUNT] = {0, 0, 0};
  // The most digits from the right of a value that a pin needs (bitOf + 1),
  // and those of the value being read, rightmost last.
  std::size_t tappedDigits = 1;
  std::string digits;
  std::size_t digitCount = 0;
  // The longest value token of a vector a pin takes a bit of ("b" and its
  // digits, and one more): such values are kept whole.
  std::size_t tappedWidth = 0;

  // The change that body found: its pins not yet given out, and the level
  // of each.
  unsigned pendingPins = 0;
  Level pendingLevels[PIN_COUNT] = {Level::UNDEFINED, Level::UNDEFINED, Level::UNDEFINED};
};

#endif
