// Writes a value change dump of a given size for the big-dump benchmark
// (scripts/bigvcd.sh): a 10 MHz clock tb.clk, a gate tb.en that is shut for
// 1 ms of every 10 ms, a 100 ns reset pulse tb.rst in the middle of every 100 ms, and an 8-bit
// counter tb.count that changes at every rising edge, so that the reader
// also steps over vector values. 1 ns units. Native; not part of any build.
//
//   bigvcd MEGABYTES FILE
//
// The dump ends at the first clock edge after MEGABYTES * 2^20 bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class Output {
public:
  explicit Output(std::FILE* file) : file_(file), used_(0), written_(0) {}
  ~Output() { flush(); }
  void put(const char* text, std::size_t length) {
    if (used_ + length > sizeof buffer_) flush();
    std::memcpy(buffer_ + used_, text, length);
    used_ += length;
  }
  void put(const char* text) { put(text, std::strlen(text)); }
  // "#T\n" for a time in ns.
  void stamp(unsigned long long ns) {
    char digits[24];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + ns % 10);
      ns /= 10;
    } while (ns);
    char line[26];
    int at = 0;
    line[at++] = '#';
    while (n) line[at++] = digits[--n];
    line[at++] = '\n';
    put(line, static_cast<std::size_t>(at));
  }
  unsigned long long size() const { return written_ + used_; }
  bool flush() {
    if (used_ && std::fwrite(buffer_, 1, used_, file_) != used_) return false;
    written_ += used_;
    used_ = 0;
    return true;
  }

private:
  std::FILE* file_;
  char buffer_[1 << 20];
  std::size_t used_;
  unsigned long long written_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bigvcd MEGABYTES FILE\n");
    return 2;
  }
  unsigned long long limit = std::strtoull(argv[1], nullptr, 10) << 20;
  std::FILE* file = std::fopen(argv[2], "wb");
  if (!file) {
    std::perror(argv[2]);
    return 1;
  }
  static Output out(file);
  out.put("$date generated $end\n$version bigvcd $end\n$timescale 1ns $end\n"
          "$scope module tb $end\n$var wire 1 ! clk $end\n$var wire 1 \" en $end\n"
          "$var wire 1 # rst $end\n$var reg 8 $ count [7:0] $end\n$upscope $end\n"
          "$enddefinitions $end\n#0\n$dumpvars\n0!\n1\"\n0#\nb0 $\n$end\n");
  const unsigned long long gatePeriod = 10000000, gateShut = 1000000;   // ns
  const unsigned long long resetPeriod = 100000000, resetWidth = 100;
  unsigned count = 0;
  for (unsigned long long t = 50; out.size() < limit; t += 50) {
    out.stamp(t);
    bool rising = (t / 50) % 2 == 1;
    out.put(rising ? "1!\n" : "0!\n");
    if (rising) {
      count = (count + 1) & 0xff;
      char value[16] = "b";
      int at = 1;
      for (int bit = 7; bit >= 0; --bit)
        if (count >> bit || bit == 0) value[at++] = static_cast<char>('0' + ((count >> bit) & 1));
      value[at++] = ' ';
      value[at++] = '$';
      value[at++] = '\n';
      out.put(value, static_cast<std::size_t>(at));
    }
    unsigned long long inGate = t % gatePeriod;
    if (inGate == gatePeriod - gateShut) out.put("0\"\n");
    if (inGate == 0) out.put("1\"\n");
    unsigned long long inReset = t % resetPeriod;
    if (inReset == resetPeriod / 2) out.put("1#\n");
    if (inReset == resetPeriod / 2 + resetWidth) out.put("0#\n");
  }
  if (!out.flush() || std::fclose(file) != 0) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
