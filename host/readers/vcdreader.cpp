// The VCD reader's public face (vcdreader.h): the header is read in
// vcdheader.cpp, the body in vcdbody.cpp, the play in vcdplay.cpp.
#include "vcdreaderstate.h"

#include <cassert>

// The state is built before the assert runs, so where NDEBUG removes the assert a block size of 0
// still works as 1.
VcdReader::VcdReader(std::size_t blockSize, VcdPlay play) : state_(new State(blockSize ? blockSize : 1, play)) {
  assert(blockSize >= 1);
}

// Defined here, where State is complete, because the unique_ptr has to delete it.
VcdReader::~VcdReader() {}

const VcdDump& VcdReader::dump() const {
  assert(state_->opened);
  return state_->dump;
}

std::size_t VcdReader::checkedParts() const {
  assert(state_->opened);
  return state_->checkedParts;
}

bool VcdReader::openFile(const std::string& path, const std::string signals[PIN_COUNT], InputError& error) {
  State& s = *state_;
  s.file = path;
  std::string why;
  if (!s.input.openFile(path, why)) {
    error = InputError{path, 0, 0, "cannot read: " + why};
    return false;
  }
  // Running out of memory inside open also comes back as false, through failAt, so one copy of the
  // fault serves both cases.
  bool opened = s.withinMemory([&] { return s.open(signals); });
  if (!opened) error = s.fault;
  return opened;
}

bool VcdReader::openText(const std::string& text, const std::string& file, const std::string signals[PIN_COUNT],
                         InputError& error) {
  State& s = *state_;
  s.file = file;
  s.input.openText(&text);
  bool opened = s.withinMemory([&] { return s.open(signals); });
  if (!opened) error = s.fault;
  return opened;
}

int VcdReader::nextChanges(const PinChange** changes, std::size_t* count, InputError& error) {
  State& s = *state_;
  // The changes gathered before a fault are given out before it.
  const State::Batch* batch = s.play == VcdPlay::AHEAD ? s.nextAhead() : s.nextInTurn();
  if (batch) {
    *changes = batch->changes.get();
    *count = batch->count;
    return 1;
  }
  *count = 0;
  // When playing ahead, a null batch means that finished was seen under the mutex, after the
  // thread had stored its last fault; that is why failed and fault can be read here without the
  // lock.
  if (s.failed) {
    error = s.fault;
    return -1;
  }
  return 0;
}

bool readVcdText(const std::string& text, const std::string& file, const std::string signals[PIN_COUNT],
                 VcdStimulus& stimulus, InputError& error, std::size_t blockSize, VcdPlay play) {
  stimulus = VcdStimulus();
  VcdReader reader(blockSize, play);
  if (!reader.openText(text, file, signals, error)) return false;
  static_cast<VcdDump&>(stimulus) = reader.dump();
  // Set before the play, so that a fault during it returns false with checked true and the changes
  // gathered up to the fault kept.
  stimulus.checked = true;
  PinChange change;
  int got;
  while ((got = reader.next(change, error)) == 1) stimulus.changes.push_back(change);
  return got == 0;
}
