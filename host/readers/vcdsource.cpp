#include "vcdsource.h"

VcdSource::VcdSource(VcdReader& reader) : reader_(reader), pending_{0, 0, Level::UNDEFINED}, has_(false), failed_(false) {
  advance();
}

void VcdSource::advance() {
  int got = reader_.next(pending_, fault_);
  has_ = got > 0;
  failed_ = got < 0;
}

int64_t VcdSource::apply(int64_t time, Kernel& kernel) {
  while (has_ && pending_.time <= time) {
    kernel.drive(pending_.pin, pending_.level);
    advance();
  }
  return first();
}
