#include "vcdrecords.h"

#include "vcdreader.h"

#include <cstdint>
#include <cstdio>

namespace {

const std::size_t SMALL_BLOCKS[] = {1, 3, 7, 64};

// The outcome of one reading, without the file's name: what it played, or
// the fault and whether the check found it or only the play.
std::string outcome(const std::string& text, const std::string signals[PIN_COUNT], std::size_t blockSize) {
  VcdReader reader(blockSize);
  InputError error;
  if (!reader.openText(text, "d.vcd", signals, error))
    return std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message;
  const VcdDump dump = reader.dump();
  uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](uint64_t value) {
    for (int i = 0; i < 8; ++i, value >>= 8) hash = (hash ^ (value & 0xff)) * 1099511628211ull;
  };
  std::size_t changes = 0;
  PinChange c;
  int got;
  while ((got = reader.next(c, error)) == 1) {
    mix(static_cast<uint64_t>(c.time));
    mix(static_cast<uint64_t>(c.pin) << 8 | static_cast<uint64_t>(c.level));
    changes++;
  }
  if (got < 0)
    return "played: " + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message;
  std::string record = "ok end " + std::to_string(dump.end) + " initial";
  for (int pin = 0; pin < PIN_COUNT; ++pin)
    record += " " + std::to_string(static_cast<int>(dump.initial[pin])) + (dump.mapped[pin] ? "m" : "-");
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return record + " changes " + std::to_string(changes) + " " + hex;
}

// A record on one line: control bytes of a message escaped already
// (shownBytes), the line break of the record's own text left out.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\t') c = ' ';
  return text;
}

// Whole dumps in the forms the reader meets, and the signals each is read
// with: every kind of section, codes of one and of several bytes, scopes,
// vectors, a real, a dump switched off and on, CR LF and tabs, in 10 ps
// units; one in femtoseconds with the longest time stamps; and one whose
// pins take bits of a vector.
struct DamagedBase {
  const char* text;
  std::string signals[PIN_COUNT];
};
const DamagedBase DAMAGED_BASES[] = {
    {"$date x $end\n$timescale 10 ps $end\n$scope module tb $end\n$var wire 1 ! clk $end\n"
     "$var reg 1 \"# en $end\n$var wire 4 % bus [3:0] $end\n$var real 1 & r $end\n"
     "$scope module dut $end\n$var wire 1 ' rst $end\n$upscope $end\n$upscope $end\n"
     "$enddefinitions $end\n#0\n$dumpvars\n0!\n1\"#\nbx %\n0'\n$end\n$comment c $end\n"
     "#15\n1!\nb1010 %\nr0.5 &\n#20\n$dumpoff\nx!\n$end\n#25\n$dumpon\n0!\n1'\n$end\n"
     "#30\r\n1!\r\n\tZ\"#\n#99999\n0!\n",
     {"clk", "en", "rst"}},
    {"$timescale 1fs $end $scope module top $end $var reg 1 n1 clk $end $var reg 1 n2 en $end\n"
     "$var reg 1 n3 rst $end $upscope $end $enddefinitions $end\n#0\nUn1\nHn2\n#1499\nLn2\n"
     "#2000000\n1n1\nZn2\nWn3\n#18446744073709551614\n-n1\nhn3\n#18446744073709551615\n0n1\n",
     {"clk", "en", "rst"}},
    {"$timescale 1ns $end $scope module tb $end $var reg 4 \" bus [3:0] $end\n"
     "$var wire 8 # asc[0:7] $end $var wire 1 $ rst $end $upscope $end $enddefinitions $end\n"
     "#0\n$dumpvars b0100 \" b01000000 # 0$ $end\n#1\nb1 \"\n#2\nbx \"\n#3\nb1z \"\nb10 #\n"
     "#4\n$dumpoff bx \" $end\n#5\n$dumpon b0110 \" $end\n1$\n#6\nb1011 \"\n",
     {"bus[2]", "bus[0]", "asc[1]"}},
};
// The bytes put in place of each byte: a line break, the start of a time
// stamp, of a keyword and of a value, and a NUL.
const char REPLACEMENTS[] = {'\n', '#', '$', 'x', '\0'};

}  // namespace

std::string vcdRecord(const std::string& text, const std::string signals[PIN_COUNT]) {
  const std::string record = outcome(text, signals, VcdReader::BLOCK_SIZE);
  for (std::size_t blockSize : SMALL_BLOCKS)
    if (outcome(text, signals, blockSize) != record) return "blocks differ";
  return oneLine(record);
}

std::string vcdFuzzRecord(const std::string& input) {
  // As fuzz/host/vcd.cpp chooses them.
  static const char* const names[8] = {"", "tb.en", "tb.clk", "en", "clk", "rst", "x", "top.dut.rst"};
  std::string text = input;
  unsigned choice = 0;
  if (!text.empty()) {
    choice = static_cast<unsigned char>(text.back());
    text.pop_back();
  }
  const std::string signals[PIN_COUNT] = {names[choice & 7], names[(choice >> 3) & 7],
                                          names[(choice >> 6) ? 5 + (choice >> 6) % 3 : 0]};
  return vcdRecord(text, signals);
}

std::vector<VcdCase> damagedVcds() {
  std::vector<VcdCase> cases;
  for (std::size_t b = 0; b < sizeof DAMAGED_BASES / sizeof DAMAGED_BASES[0]; ++b) {
    const std::string base = DAMAGED_BASES[b].text;
    const std::string* signals = DAMAGED_BASES[b].signals;
    const std::string tag = "base" + std::to_string(b) + " at ";
    cases.push_back(VcdCase{tag.substr(0, tag.size() - 4) + " whole", base, signals});
    for (std::size_t at = 0; at < base.size(); ++at) {
      const std::string where = tag + std::to_string(at);
      cases.push_back(VcdCase{where + " cut", base.substr(0, at), signals});
      cases.push_back(VcdCase{where + " out", base.substr(0, at) + base.substr(at + 1), signals});
      for (char c : REPLACEMENTS) {
        if (base[at] == c) continue;
        std::string text = base;
        text[at] = c;
        char shown[8];
        std::snprintf(shown, sizeof shown, "%02x", static_cast<unsigned char>(c));
        cases.push_back(VcdCase{where + " " + shown, text, signals});
      }
    }
  }
  return cases;
}
