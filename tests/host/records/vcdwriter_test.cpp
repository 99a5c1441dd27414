// The VCD out of a run: the whole text of a small run, read back by the
// host's own VCD reader, and a write that fails is reported.
#include "inputerror.h"
#include "vcdreader.h"
#include "vcdwriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

const Level L = Level::LOW, H = Level::HIGH, U = Level::UNDEFINED;

// The file's bytes; empty when it cannot be read.
std::string readFile(const std::string& path) {
  std::string text;
  InputError error;
  return readWholeFile(path, std::size_t(1) << 20, "a test", text, error) ? text : std::string();
}

// A stream that closes when it goes; the writer does not own it.
struct Stream {
  explicit Stream(const char* path, const char* mode) : file(std::fopen(path, mode)) {}
  ~Stream() {
    if (file) std::fclose(file);
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  std::FILE* file;
};

// A run of 10 ns in COUNT with RST undefined from the start: events at 0
// (folded into $dumpvars), pins at 2 ns, frames at 5, 6 and 8 ns (6 ns
// changes nothing), a change to TIME (secs) with a negative reading and CE
// undefined at 8 ns.
std::string smallRun(const char* path) {
  RunStart start;
  start.source = "scenario a$end.txt";
  start.until = 10000;
  start.levels[PIN_RST] = U;
  start.mode = 3;
  Stream stream(path, "wb");
  VcdWriter writer(stream.file, path, start);
  const Level atZero[] = {H, H, U}, atTwo[] = {L, H, L}, atEight[] = {L, U, L};
  writer.pinsChanged(0, atZero);
  writer.pinsChanged(2000, atTwo);
  writer.frame(5000, 3, 5, 0, "00000005");
  writer.frame(6000, 3, 5, 0, "00000005");
  writer.expectation(7000, "reading 5", true);
  writer.frame(8000, 0, -2, 64, "0?.00000?");
  writer.pinsChanged(8000, atEight);
  RunFigures figures;
  figures.simulated = 10000;
  std::string failure;
  EXPECT_TRUE(writer.finished(figures, failure)) << failure;
  return readFile(path);
}

}  // namespace

TEST(VcdWriter, WholeTextOfASmallRun) {
  EXPECT_EQ(smallRun("vcdwriter-test.vcd"),
            "$comment cthost run of scenario a_end.txt $end\n"
            "$version cthost $end\n"
            "$timescale 1ps $end\n"
            "$scope module ctimer $end\n"
            "$var wire 1 ! CLK $end\n"
            "$var wire 1 \" CE $end\n"
            "$var wire 1 # RST $end\n"
            "$var reg 2 $ mode [1:0] $end\n"
            "$var reg 32 % reading [31:0] $end\n"
            "$var reg 8 & points [7:0] $end\n"
            "$upscope $end\n"
            "$enddefinitions $end\n"
            "#0\n$dumpvars\n1!\n1\"\nx#\nb11 $\nbx %\nbx &\n$end\n"
            "#2000\n0!\n0#\n"
            "#5000\nb101 %\nb0 &\n"
            "#8000\nx\"\nb0 $\nb11111111111111111111111111111110 %\nb1000000 &\n"
            "#10000\n");
}

// A value that is no mode is x, from the start and at a frame; a run that
// ends at its last time stamp is not stamped again.
TEST(VcdWriter, NoModeIsXAndTheEndIsStampedOnce) {
  RunStart start;
  start.until = 3000;
  start.mode = 7;
  VcdWriter writer(std::fopen("vcdwriter-mode.vcd", "wb"), "vcdwriter-mode.vcd", start);
  writer.frame(2000, 7, 1, 0, "00000001");
  writer.frame(3000, -1, 2, 0, "00000002");
  RunFigures figures;
  figures.simulated = 3000;
  std::string failure;
  EXPECT_TRUE(writer.finished(figures, failure)) << failure;
  std::string text = readFile("vcdwriter-mode.vcd");
  const std::string definitionsEnd = "$enddefinitions $end\n";
  std::string body = text.substr(text.find(definitionsEnd) + definitionsEnd.size());
  EXPECT_EQ(body, "#0\n$dumpvars\n0!\n1\"\n0#\nbx $\nbx %\nbx &\n$end\n#2000\nb1 %\nb0 &\n#3000\nb10 %\n");
  std::remove("vcdwriter-mode.vcd");
}

// The host reads its own dump back: the pins start and change as the run
// had them.
TEST(VcdWriter, ReadBackByTheHostsReader) {
  std::string text = smallRun("vcdwriter-test.vcd");
  const std::string signals[PIN_COUNT] = {"ctimer.CLK", "ctimer.CE", "RST"};
  VcdStimulus stimulus;
  InputError error;
  ASSERT_TRUE(readVcdText(text, "vcdwriter-test.vcd", signals, stimulus, error)) << error.text();
  EXPECT_EQ(stimulus.initial[PIN_CLK], H);
  EXPECT_EQ(stimulus.initial[PIN_CE], H);
  EXPECT_EQ(stimulus.initial[PIN_RST], U);
  EXPECT_EQ(stimulus.end, 10000);
  struct Change { int64_t time; int pin; Level level; };
  const Change expected[] = {{2000, PIN_CLK, L}, {2000, PIN_RST, L}, {8000, PIN_CE, U}};
  ASSERT_EQ(stimulus.changes.size(), sizeof expected / sizeof expected[0]);
  for (std::size_t i = 0; i < stimulus.changes.size(); ++i) {
    EXPECT_EQ(stimulus.changes[i].time, expected[i].time) << i;
    EXPECT_EQ(stimulus.changes[i].pin, expected[i].pin) << i;
    EXPECT_EQ(stimulus.changes[i].level, expected[i].level) << i;
  }
  std::remove("vcdwriter-test.vcd");
}

// Long time stamps are written whole; a stream that takes no bytes makes
// finished report the file.
TEST(VcdWriter, LongTimesAndAFailedWrite) {
  std::ofstream("vcdwriter-test.vcd") << "x";
  RunStart start;
  start.until = 9000000000000000000;
  Stream readOnly("vcdwriter-test.vcd", "rb");
  VcdWriter writer(readOnly.file, "out.vcd", start);
  const Level levels[] = {H, H, L};
  writer.pinsChanged(1234567890123456789, levels);
  RunFigures figures;
  figures.simulated = 9000000000000000000;
  std::string failure;
  EXPECT_FALSE(writer.finished(figures, failure));
  EXPECT_EQ(failure, "out.vcd: the VCD file could not be written completely");

  Stream writable("vcdwriter-test.vcd", "wb");
  VcdWriter good(writable.file, "out.vcd", start);
  good.pinsChanged(1000000000, levels);
  good.pinsChanged(1234567890123456789, start.levels);
  EXPECT_TRUE(good.finished(figures, failure));
  std::string text = readFile("vcdwriter-test.vcd");
  EXPECT_NE(text.find("\n#1000000000\n1!\n#1234567890123456789\n0!\n#9000000000000000000\n"), std::string::npos)
      << text;
  std::remove("vcdwriter-test.vcd");
}
