// The sixteen committed bitmap files: headers, sizes, bit depths, palettes, and
// the resource script that names them.
#include <gtest/gtest.h>

#include <string>

#include "bmpread.h"

namespace {

struct FileCase {
  const char* file;
  int width;
  int height;
  unsigned bits;
};

const FileCase FILES[] = {
    {"bkground.bmp", 284, 160, 8},      {"bkground2.bmp", 568, 320, 8},
    {"digits.bmp", 330, 48, 24},        {"digits2.bmp", 660, 96, 32},
    {"dpoint.bmp", 33, 48, 24},         {"dpoint2.bmp", 66, 96, 24},
    {"resetedgebtn.bmp", 40, 20, 24},   {"resetedgebtn2.bmp", 80, 40, 24},
    {"gatepolbtn.bmp", 40, 20, 24},     {"gatepolbtn2.bmp", 80, 40, 24},
    {"resetbtn.bmp", 40, 20, 24},       {"resetbtn2.bmp", 80, 40, 24},
    {"modebtn.bmp", 40, 20, 24},        {"modebtn2.bmp", 80, 40, 24},
    {"grnled.bmp", 20, 10, 24},         {"grnled2.bmp", 40, 20, 24},
};

TEST(ArtworkFiles, HeadersSizesAndDepths) {
  for (const FileCase& c : FILES) {
    BmpFile bmp = readBmp(resPath(c.file));
    ASSERT_TRUE(bmp.ok) << bmp.error;
    unsigned paletteBytes = c.bits == 8 ? 1024 : 0;
    unsigned stride = (static_cast<unsigned>(c.width) * c.bits + 31) / 32 * 4;
    EXPECT_EQ(bmp.declaredSize, bmp.fileSize) << c.file;
    EXPECT_EQ(bmp.dataOffset, 54 + paletteBytes) << c.file;
    EXPECT_EQ(bmp.fileSize, 54 + paletteBytes + stride * static_cast<unsigned>(c.height)) << c.file;
    EXPECT_EQ(bmp.headerSize, 40u) << c.file;
    EXPECT_EQ(bmp.width, c.width) << c.file;
    EXPECT_EQ(bmp.height, c.height) << c.file;
    EXPECT_EQ(bmp.planes, 1u) << c.file;
    EXPECT_EQ(bmp.bitsPerPixel, c.bits) << c.file;
    EXPECT_EQ(bmp.compression, 0u) << c.file;  // BI_RGB
    EXPECT_EQ(bmp.palette.size(), c.bits == 8 ? 256u : 0u) << c.file;
  }
}

// Every file is in ctimer.rc as NAME BITMAP "file", NAME the upper-case file name.
TEST(ArtworkFiles, ResourceScriptNamesEachFileInUpperCase) {
  std::vector<unsigned char> bytes = readBytes(resPath("ctimer.rc"));
  std::string script;  // with runs of spaces as one
  for (unsigned char ch : bytes)
    if (!(ch == ' ' && !script.empty() && script.back() == ' ')) script += static_cast<char>(ch);
  ASSERT_FALSE(script.empty());
  EXPECT_NE(script.find("LANGUAGE 0x09, 0x01"), std::string::npos);
  for (const FileCase& c : FILES) {
    std::string name = c.file;
    name.erase(name.size() - 4);
    for (char& ch : name) ch = static_cast<char>(ch - ('a' <= ch && ch <= 'z' ? 32 : 0));
    std::string line = name + " BITMAP \"" + c.file + "\"";
    EXPECT_NE(script.find(line), std::string::npos) << line;
  }
}

// The four keys of a set are one picture, and the x2 key is the x1 key with
// every pixel doubled.
TEST(ArtworkFiles, ButtonsAreOneKeyAndX2DoublesX1) {
  const char* keys[] = {"resetedgebtn", "gatepolbtn", "resetbtn", "modebtn"};
  BmpFile small = readBmp(resPath("resetedgebtn.bmp")), large = readBmp(resPath("resetedgebtn2.bmp"));
  ASSERT_TRUE(small.ok && large.ok);
  for (const char* key : keys) {
    BmpFile other = readBmp(resPath(std::string(key) + ".bmp"));
    BmpFile other2 = readBmp(resPath(std::string(key) + "2.bmp"));
    EXPECT_EQ(other.pixels, small.pixels) << key;
    EXPECT_EQ(other2.pixels, large.pixels) << key;
  }
  for (int y = 0; y < large.height; y++)
    for (int x = 0; x < large.width; x++)
      ASSERT_EQ(large.at(x, y), small.at(x / 2, y / 2)) << "x2 key at " << x << "," << y;
}

}  // namespace
