#include "vcdwriter.h"

#include "modelfacts.h"

#include <cstring>

namespace {

struct Declaration {
  const char* kind;
  int width;
  char code;
  const char* name;
};

// By VcdWriter::Signal.
const Declaration declarations[VcdWriter::SIGNALS] = {
    {"wire", 1, '!', "CLK"},   {"wire", 1, '"', "CE"},           {"wire", 1, '#', "RST"},
    {"reg", 2, '$', "mode [1:0]"}, {"reg", 32, '%', "reading [31:0]"}, {"reg", 8, '&', "points [7:0]"},
};

}  // namespace

VcdWriter::Value VcdWriter::levelValue(Level level) {
  return Value{level != Level::UNDEFINED, level == Level::HIGH ? 1u : 0u};
}

// The mode signal is two bits wide: a value that is no mode is x.
static_assert(Mode::KINDS <= 4, "every mode fits the 2-bit mode signal");
VcdWriter::Value VcdWriter::modeValue(int mode) {
  return Value{modeFacts(mode) != nullptr, static_cast<uint32_t>(mode) & 3u};
}

VcdWriter::VcdWriter(std::FILE* file, const std::string& path, const RunStart& start)
    : file_(file), path_(path), pending_(0), lastStamp_(-1), used_(0), failed_(false) {
  for (int pin = 0; pin < PIN_COUNT; ++pin) now_[pin] = levelValue(start.levels[pin]);
  now_[MODE] = modeValue(start.mode);
  now_[READING] = now_[POINTS] = Value{false, 0};

  // A '$' of the source could end the comment early.
  std::string source = start.source;
  for (char& c : source)
    if (c == '$' || c == '\n' || c == '\r') c = '_';
  put("$comment cthost run of ");
  put(source.c_str());
  put(" $end\n$version cthost $end\n$timescale 1ps $end\n$scope module ctimer $end\n");
  for (const Declaration& d : declarations) {
    char line[64];
    int length = std::snprintf(line, sizeof line, "$var %s %d %c %s $end\n", d.kind, d.width, d.code, d.name);
    put(line, static_cast<std::size_t>(length));
  }
  put("$upscope $end\n$enddefinitions $end\n");
}

// The values set from here on are those at time; the ones of the time
// before are written first.
void VcdWriter::at(int64_t time) {
  if (time == pending_) return;
  flush();
  pending_ = time;
}

void VcdWriter::pinsChanged(int64_t time, const Level levels[PIN_COUNT]) {
  at(time);
  for (int pin = 0; pin < PIN_COUNT; ++pin) now_[pin] = levelValue(levels[pin]);
}

void VcdWriter::frame(int64_t time, int mode, int reading, unsigned pointMask, const char*) {
  at(time);
  now_[MODE] = modeValue(mode);
  now_[READING] = Value{true, static_cast<uint32_t>(reading)};
  now_[POINTS] = Value{true, pointMask & 0xFFu};
}

// Writes the values at pending_: all of them as $dumpvars the first time,
// then those that changed under a time stamp of their own.
void VcdWriter::flush() {
  if (lastStamp_ < 0) {
    put("#0\n$dumpvars\n");
    for (int s = 0; s < SIGNALS; ++s) writeValue(s, now_[s]);
    put("$end\n");
    lastStamp_ = 0;
    return;
  }
  bool stamped = false;
  for (int s = 0; s < SIGNALS; ++s) {
    if (!(now_[s] != written_[s])) continue;
    if (!stamped) {
      put("#", 1);
      putNumber(static_cast<uint64_t>(pending_));
      put("\n", 1);
      lastStamp_ = pending_;
      stamped = true;
    }
    writeValue(s, now_[s]);
  }
}

// "1!" for a wire, "b101000 %" for a vector; x when not known.
void VcdWriter::writeValue(int signal, const Value& value) {
  const Declaration& d = declarations[signal];
  char text[48];
  std::size_t n = 0;
  if (d.width == 1) {
    text[n++] = value.known ? static_cast<char>('0' + value.bits) : 'x';
  } else {
    text[n++] = 'b';
    if (!value.known) {
      text[n++] = 'x';
    } else {
      int top = d.width - 1;
      while (top > 0 && !((value.bits >> top) & 1u)) --top;
      for (int bit = top; bit >= 0; --bit) text[n++] = static_cast<char>('0' + ((value.bits >> bit) & 1u));
    }
    text[n++] = ' ';
  }
  text[n++] = d.code;
  text[n++] = '\n';
  put(text, n);
  written_[signal] = value;
}

bool VcdWriter::finished(const RunFigures& figures, std::string& failure) {
  if (!file_) return !failed_;
  flush();
  if (figures.simulated > lastStamp_) {
    put("#", 1);
    putNumber(static_cast<uint64_t>(figures.simulated));
    put("\n", 1);
  }
  drain();
  failed_ = std::fflush(file_) != 0 || failed_;
  failed_ = std::ferror(file_) != 0 || failed_;
  file_ = nullptr;
  if (failed_) failure = path_ + ": the VCD file could not be written completely";
  return !failed_;
}

void VcdWriter::put(const char* text, std::size_t length) {
  if (used_ + length > sizeof buffer_) drain();
  if (length > sizeof buffer_) {
    if (file_ && std::fwrite(text, 1, length, file_) != length) failed_ = true;
    return;
  }
  std::memcpy(buffer_ + used_, text, length);
  used_ += length;
}

void VcdWriter::put(const char* text) { put(text, std::strlen(text)); }

// Decimal, nine digits at a time in 32 bits: a 64-bit division is a call
// on the 32-bit target, and a time stamp is written at every pin event.
void VcdWriter::putNumber(uint64_t number) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* p = end;
  for (;;) {
    uint32_t part = static_cast<uint32_t>(number % 1000000000u);
    number /= 1000000000u;
    int width = 0;
    do {
      *--p = static_cast<char>('0' + part % 10);
      part /= 10;
      ++width;
    } while (part || (number && width < 9));
    if (!number) break;
  }
  put(p, static_cast<std::size_t>(end - p));
}

void VcdWriter::drain() {
  if (used_ && file_ && std::fwrite(buffer_, 1, used_, file_) != used_) failed_ = true;
  used_ = 0;
}
