// The table and the CSV of a run's rows: their bytes as the C library's
// formats give them, and when they reach their streams - in blocks, or each
// row at once for a live run.
#include "report.h"

#include "expectation.h"
#include "testunits.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// What a stream holds so far.
std::string contents(std::FILE* stream) {
  std::fflush(stream);
  long end = std::ftell(stream);
  std::string text(static_cast<std::size_t>(end), '\0');
  std::rewind(stream);
  std::size_t got = std::fread(&text[0], 1, text.size(), stream);
  text.resize(got);
  std::fseek(stream, 0, SEEK_END);
  return text;
}

std::string fileText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Row {
  RowKind kind;
  int64_t time;
  int mode;
  int reading;
  const char* display;
  uint64_t edges;   // a window's
};

const Row ROWS[] = {
    {RowKind::FRAME, 0, 3, 0, "", 0},
    {RowKind::FRAME, 1500 * MS, 0, 1500000, "01.500000", 0},
    {RowKind::RESET, 2 * SEC + 1, 1, 10203456, "1.02.03.456", 0},
    {RowKind::GATE_CLOSE, 123456789 * MS, 2, -2147483647 - 1, "-1.2.3.4.5.6.7.8.", 0},
    {RowKind::FRAME, 4 * SEC, 7, 2147483647, "0000000?", 0},   // a mode that is no mode
    {RowKind::WINDOW, 5 * SEC, 2, 1000, "00001000", 1000},
    {RowKind::WINDOW, 6 * SEC, 2, 1, "00000001", 1},
    {RowKind::WINDOW, 7 * SEC, 2, -1, "", 18446744073709551615u},
};

// The row's kind as the table names it, a window's with its edges.
std::string kindOf(const Row& r) {
  switch (r.kind) {
  case RowKind::RESET: return "reset";
  case RowKind::GATE_CLOSE: return "gate-close";
  case RowKind::WINDOW: return "window (" + std::to_string(r.edges) + (r.edges == 1 ? " edge)" : " edges)");
  default: return "frame";
  }
}

// The table and the CSV of ROWS as the formats of the C library write them,
// the CSV's lines ending in CR LF.
std::string libraryHeading(bool kinds) {
  char line[256];
  std::snprintf(line, sizeof line, kinds ? "%16s  %-15s %11s  %-16s  %s\n" : "%16s  %-15s %11s  %s%s\n", "time (s)",
                "mode", "reading", "display", kinds ? "row" : "");
  return line;
}

std::string libraryTable(bool kinds, int decimals) {
  char line[256];
  std::string text = libraryHeading(kinds);
  for (const Row& r : ROWS) {
    if (!kinds && r.kind != RowKind::FRAME) continue;
    char seconds[SECONDS_TEXT_SIZE];
    std::snprintf(line, sizeof line, kinds ? "%16s  %-15s %11d  %-16s  %s\n" : "%16s  %-15s %11d  %s%s\n",
                  formatSeconds(r.time, decimals, seconds), modeText(r.mode).c_str(), r.reading, r.display,
                  kinds ? kindOf(r).c_str() : "");
    text += line;
  }
  return text;
}

std::string libraryCsv(bool kinds) {
  char line[256];
  std::string text = kinds ? "time_s,mode,reading,display,row\r\n" : "time_s,mode,reading,display\r\n";
  for (const Row& r : ROWS) {
    if (!kinds && r.kind != RowKind::FRAME) continue;
    char seconds[SECONDS_TEXT_SIZE];
    std::string kind = kindOf(r);
    if (r.kind == RowKind::WINDOW) kind = "window:" + std::to_string(r.edges);
    std::snprintf(line, sizeof line, "%s,%d,%d,%s%s%s\r\n", formatSeconds(r.time, 0, seconds), r.mode, r.reading,
                  r.display, kinds ? "," : "", kinds ? kind.c_str() : "");
    text += line;
  }
  return text;
}

}  // namespace

TEST(Report, RowsAsTheLibraryFormatsThem) {
  struct Case {
    const char* name;
    int rows;
    int decimals;
  };
  const Case cases[] = {
      {"frames", Rows::FRAMES, 3},
      {"all rows, with their kinds", Rows::ALL, 3},
      {"frames, times to the picosecond", Rows::FRAMES, 12},
  };
  for (const Case& c : cases) {
    std::FILE* table = std::tmpfile();
    ASSERT_NE(table, nullptr);
    const char* csvName = "report-test.csv";
    {
      Report report(table, false, c.rows);
      FileFault fault;
      ASSERT_TRUE(report.openCsv(csvName, fault)) << fault.text();
      report.heading(c.decimals);
      for (const Row& r : ROWS) report.row(r.kind, r.time, r.mode, r.reading, r.display, r.edges);
      EXPECT_TRUE(report.flushTable()) << c.name;
      EXPECT_TRUE(report.commitCsv(fault)) << fault.text();
    }
    bool kinds = (c.rows & Rows::EVENTS) != 0;
    EXPECT_EQ(contents(table), libraryTable(kinds, c.decimals)) << c.name;
    EXPECT_EQ(fileText(csvName), libraryCsv(kinds)) << c.name;
    std::fclose(table);
    std::remove(csvName);
  }
}

// Rows are held back until a block's worth is there or the table is
// flushed; for a live run each goes out as it is reported.
TEST(Report, RowsReachTheTableInBlocksOrAtOnce) {
  const std::string heading = libraryHeading(false);
  const std::string row = "           1.000  3 COUNT                   1  00000001\n";
  for (bool atOnce : {false, true}) {
    std::FILE* table = std::tmpfile();
    ASSERT_NE(table, nullptr);
    Report report(table, false);
    report.rowsAtOnce(atOnce);
    report.heading(3);
    report.row(RowKind::FRAME, SEC, 3, 1, "00000001");
    if (atOnce) {
      EXPECT_EQ(contents(table), heading + row) << "at once";
    } else {
      EXPECT_EQ(contents(table), "") << "held back";
      // Rows until some reach the table: a block's worth, of whole rows.
      std::size_t rows = 1;
      while (contents(table).empty() && rows < 10000) {
        report.row(RowKind::FRAME, SEC, 3, 1, "00000001");
        ++rows;
      }
      std::string written = contents(table);
      EXPECT_GE(written.size(), 64u * 1024);
      EXPECT_EQ((written.size() - heading.size()) % row.size(), 0u);
      EXPECT_TRUE(report.flushTable());
      EXPECT_EQ(contents(table).size(), heading.size() + rows * row.size());
    }
    std::fclose(table);
  }
}
