// A value change dump as a pin source: the changes of a checked dump
// (VcdReader) played as the kernel reaches their times, a batch of them at a
// time.
#ifndef VCDSOURCE_H
#define VCDSOURCE_H

#include "inputerror.h"
#include "kernel.h"
#include "vcdreader.h"

class VcdSource : public PinSource {
public:
  // reader: opened, not yet played; not owned.
  explicit VcdSource(VcdReader& reader);
  int64_t first() override { return at_ < end_ ? at_->time : TIME_NEVER; }
  int64_t apply(int64_t time, Kernel& kernel) override;

  // The fault that stopped the dump before its end (the file changed after
  // it was checked, or could not be read), null when there is none. The
  // source then gives no more changes.
  const InputError* fault() const { return failed_ ? &fault_ : nullptr; }

private:
  bool take();

  VcdReader& reader_;
  // The batch being played: its next change and its end.
  const PinChange* at_;
  const PinChange* end_;
  bool failed_;
  InputError fault_;
};

#endif
