#include "vcdsource.h"

VcdSource::VcdSource(VcdReader& reader) : reader_(reader), at_(nullptr), end_(nullptr), failed_(false) { take(); }

// The next batch; false at the end of the dump or on a fault.
bool VcdSource::take() {
  const PinChange* changes = nullptr;
  std::size_t count = 0;
  int got = reader_.nextChanges(&changes, &count, fault_);
  failed_ = got < 0;
  at_ = changes;
  end_ = changes + count;
  return got > 0;
}

int64_t VcdSource::apply(int64_t time, Kernel& kernel) {
  for (;;) {
    const PinChange* at = at_;
    const PinChange* end = end_;
    while (at < end && at->time <= time) {
      kernel.drive(at->pin, at->level);
      ++at;
    }
    at_ = at;
    if (at < end || !take()) return first();
  }
}
