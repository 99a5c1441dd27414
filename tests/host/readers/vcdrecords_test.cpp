// The VCD reader gives, fault for fault and change for change, what the
// reader that went byte by byte gave: its records (vcdrecords.h) of every
// damaged dump and of the fuzz seeds are in vcdrecords.txt, written by
// scripts/vcddiff.sh --write. That reader (commit 1aa4b69) gave them all
// but 13 of the dumps whose pins take bits of a vector (base2), where a NUL
// in place of a digit is a malformed value as it is for a 1-bit signal, and
// not, as that reader had it, a value with more digits than the vector has
// bits; scripts/vcddiff.sh 1aa4b69 shows those 13 and no other.
#include "vcdrecords.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

bool readFile(const std::string& path, std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  char block[65536];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  std::fclose(file);
  return true;
}

// NAME -> RECORD, from the lines "NAME<TAB>RECORD" of vcdrecords.txt.
std::map<std::string, std::string> expectedRecords() {
  std::string text;
  EXPECT_TRUE(readFile(CTIMER_SOURCE_DIR "tests/host/readers/vcdrecords.txt", text));
  std::map<std::string, std::string> records;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::size_t tab = text.find('\t', at);
    if (tab < end) records[text.substr(at, tab - at)] = text.substr(tab + 1, end - tab - 1);
    at = end + 1;
  }
  return records;
}

bool startsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

// The damaged dumps of one whole one ("base0 "), those damaged in the first
// or the second half of its bytes (the cases come in the order of the place
// damaged), each read as its record says; at most 20 differences are told.
void expectDamagedRecords(const std::string& base, bool secondHalf) {
  const std::map<std::string, std::string> expected = expectedRecords();
  std::vector<VcdCase> cases;
  for (VcdCase& c : damagedVcds())
    if (startsWith(c.name, base)) cases.push_back(std::move(c));
  ASSERT_FALSE(cases.empty()) << base;
  const std::size_t half = cases.size() / 2;
  int differ = 0;
  for (std::size_t i = secondHalf ? half : 0; i < (secondHalf ? cases.size() : half); ++i) {
    const VcdCase& c = cases[i];
    auto found = expected.find(c.name);
    ASSERT_NE(found, expected.end()) << c.name;
    std::string record = vcdRecord(c.text, c.signals);
    EXPECT_EQ(record, found->second) << c.name;
    if (record != found->second && ++differ >= 20) FAIL() << "more records differ";
  }
}

}  // namespace

// Each whole dump's damaged ones, in halves, so that they run side by side.
TEST(VcdRecords, TheFirstDumpDamagedInItsFirstHalf) { expectDamagedRecords("base0 ", false); }
TEST(VcdRecords, TheFirstDumpDamagedInItsSecondHalf) { expectDamagedRecords("base0 ", true); }
TEST(VcdRecords, TheFemtosecondDumpDamagedInItsFirstHalf) { expectDamagedRecords("base1 ", false); }
TEST(VcdRecords, TheFemtosecondDumpDamagedInItsSecondHalf) { expectDamagedRecords("base1 ", true); }
TEST(VcdRecords, TheVectorBitDumpDamagedInItsFirstHalf) { expectDamagedRecords("base2 ", false); }
TEST(VcdRecords, TheVectorBitDumpDamagedInItsSecondHalf) { expectDamagedRecords("base2 ", true); }

TEST(VcdRecords, TheFuzzSeedsAsTheByteByByteReaderHadThem) {
  int files = 0;
  for (const auto& entry : expectedRecords()) {
    if (!startsWith(entry.first, "file ")) continue;
    files++;
    std::string input;
    ASSERT_TRUE(readFile(CTIMER_SOURCE_DIR + entry.first.substr(5), input)) << entry.first;
    EXPECT_EQ(vcdFuzzRecord(input), entry.second) << entry.first;
  }
  EXPECT_GE(files, 4);
}

// Every record is of a damaged dump of the three or of a fuzz seed, and
// every damaged dump has its record.
TEST(VcdRecords, EveryRecordHasItsDump) {
  const std::map<std::string, std::string> expected = expectedRecords();
  std::size_t damaged = 0, files = 0;
  for (const VcdCase& c : damagedVcds()) {
    EXPECT_TRUE(startsWith(c.name, "base0 ") || startsWith(c.name, "base1 ") || startsWith(c.name, "base2 "))
        << c.name;
    EXPECT_EQ(expected.count(c.name), 1u) << c.name;
    damaged++;
  }
  for (const auto& entry : expected)
    if (startsWith(entry.first, "file ")) files++;
  EXPECT_EQ(damaged + files, expected.size());
}
