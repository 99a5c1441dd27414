#include "report.h"

#include "expectation.h"
#include "modelfacts.h"
#include "simtime.h"

#include <cassert>
#include <charconv>
#include <cstring>

namespace {

// The bytes of rows that a stream is given at once, at the least.
const std::size_t BLOCK = 64 * 1024;

// The CSV is written as bytes, each line ending in CR LF as a text file of
// Windows does (a stream in text mode would make them so itself, but under
// Wine at a cost that exceeds the row's).
const char CSV_HEADING[] = "time_s,mode,reading,display\r\n";
const char CSV_HEADING_WITH_ROW[] = "time_s,mode,reading,display,row\r\n";

const char* kindName(RowKind kind) {
  switch (kind) {
  case RowKind::RESET: return "reset";
  case RowKind::GATE_CLOSE: return "gate-close";
  case RowKind::WINDOW: return "window";
  default: return "frame";
  }
}

// One line of the table or of the CSV, made piece by piece at the end of the
// text held for its stream, which has room for it. It holds the longest row:
// the time (SECONDS_TEXT_SIZE), the mode's legend (a 32-bit value and a
// name), the reading, the display (DISPLAY_TEXT_SIZE), the row's kind, each
// padded to at most 16 (a window's kind with its edges), and their
// separators.
class Line {
public:
  static const std::size_t SIZE = 256;

  explicit Line(Report::HeldText& held) : held_(held), end_(held.bytes.get() + held.used), stop_(end_ + SIZE) {}
  // Ends the line: it is held.
  void keep() { held_.used = static_cast<std::size_t>(end_ - held_.bytes.get()); }

  void put(char c) {
    assert(end_ < stop_);
    *end_++ = c;
  }
  // Byte by byte: the pieces are a few bytes each, which a call of the C
  // run time's memcpy costs more than.
  void put(const char* text) {
    while (*text) put(*text++);
  }
  void put(const char* text, std::size_t length) {
    for (const char* end = text + length; text != end;) put(*text++);
  }
  void put(int value) { end_ = std::to_chars(end_, stop_, value).ptr; }
  void put(uint64_t value) { end_ = std::to_chars(end_, stop_, value).ptr; }
  // text padded with spaces to width: on the left (right-aligned) or on the
  // right (left-aligned); a longer text is put whole.
  void padded(const char* text, std::size_t width, bool left) { padded(text, std::strlen(text), width, left); }
  void padded(const char* text, std::size_t length, std::size_t width, bool left) {
    std::size_t pad = length < width ? width - length : 0;
    if (!left) spaces(pad);
    put(text, length);
    if (left) spaces(pad);
  }
  // value right-aligned in width.
  void padded(int value, std::size_t width) {
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    padded(digits, static_cast<std::size_t>(end - digits), width, false);
  }

private:
  void spaces(std::size_t count) {
    while (count--) put(' ');
  }

  Report::HeldText& held_;
  char* end_;
  char* const stop_;
};

// The table's columns: "%16s  %-15s %11s  %s", the display padded to 16 and
// the row's kind after it when kinds are shown.
void tableColumns(Line& line, const char* time, const char* mode, const char* reading, const char* display,
                  const char* kind) {
  line.padded(time, 16, false);
  line.put("  ", 2);
  line.padded(mode, 15, true);
  line.put(' ');
  line.padded(reading, 11, false);
  line.put("  ", 2);
  if (kind) {
    line.padded(display, 16, true);
    line.put("  ", 2);
    line.put(kind);
  } else {
    line.put(display);
  }
  line.put('\n');
}

}  // namespace

Report::HeldText::HeldText() : bytes(new char[BLOCK + Line::SIZE]), used(0) {}

Report::Report(std::FILE* table, bool quiet, int rows)
    : table_(table), quiet_(quiet), rows_(rows), atOnce_(false), csv_(nullptr), decimals_(3) {}

void Report::writeHeld(HeldText& text, std::FILE* stream, bool all) {
  if (text.used == 0 || (!all && text.used < BLOCK)) return;
  std::fwrite(text.bytes.get(), 1, text.used, stream);
  text.used = 0;
}

bool Report::openCsv(const std::string& path, FileFault& fault) {
  if (!csvOutput_.create(path, "CSV file", WholeOutput::BYTES, fault)) return false;
  csv_ = csvOutput_.file();
  Line line(csvText_);
  line.put(reportsEvents() ? CSV_HEADING_WITH_ROW : CSV_HEADING);
  line.keep();
  return true;
}

bool Report::commitCsv(FileFault& fault) {
  if (!csv_) return true;
  writeHeld(csvText_, csv_, true);
  csv_ = nullptr;
  return csvOutput_.commit(fault);
}

bool Report::flushTable() {
  writeHeld(tableText_, table_, true);
  std::fflush(table_);
  return !tableFailed();
}

void Report::heading(int decimals) {
  decimals_ = decimals;
  if (quiet_) return;
  Line line(tableText_);
  tableColumns(line, "time (s)", "mode", "reading", "display", reportsEvents() ? "row" : nullptr);
  line.keep();
  if (atOnce_) flushTable();
}

void Report::row(RowKind kind, int64_t time, int mode, int reading, const char* display, uint64_t edges) {
  assert(std::strlen(display) < static_cast<std::size_t>(DISPLAY_TEXT_SIZE));
  bool kinds = reportsEvents();
  if (kind == RowKind::FRAME ? !(rows_ & Rows::FRAMES) : !kinds) return;
  char seconds[SECONDS_TEXT_SIZE];
  const bool window = kind == RowKind::WINDOW;
  if (!quiet_) {
    char number[12];
    *std::to_chars(number, number + sizeof number - 1, reading).ptr = '\0';
    // A window's kind with its edges: "window (1000 edges)".
    std::string named = kinds ? kindName(kind) : "";
    if (window) named += " (" + std::to_string(edges) + (edges == 1 ? " edge)" : " edges)");
    Line line(tableText_);
    tableColumns(line, formatSeconds(time, decimals_, seconds), modeText(mode).c_str(), number, display,
                 kinds ? named.c_str() : nullptr);
    line.keep();
    if (atOnce_)
      flushTable();
    else
      writeHeld(tableText_, table_, false);
  }
  if (csv_) {
    // "%s,%d,%d,%s", and ",KIND" when kinds are shown (",window:EDGES").
    Line line(csvText_);
    line.put(formatSeconds(time, 0, seconds));
    line.put(',');
    line.put(mode);
    line.put(',');
    line.put(reading);
    line.put(',');
    line.put(display);
    if (kinds) {
      line.put(',');
      line.put(kindName(kind));
    }
    if (window) {
      line.put(':');
      line.put(edges);
    }
    line.put("\r\n", 2);
    line.keep();
    writeHeld(csvText_, csv_, false);
  }
}
