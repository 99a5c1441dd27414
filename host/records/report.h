// What a person reads of a run: a table with one row per frame on standard
// output, the same rows as CSV when asked, and a summary line at the end.
//
// Asked for (--rows), the run also reports a row for each reset and each
// close of the gate, with the reading held just before it (eventrows.h), and
// for each whole window of FREQUENCY, with the reading its call-back latched
// and the edges it counted, exact; the table and the CSV then end each row
// with its kind: frame, reset, gate-close or window. A window's edges follow
// its kind: "window (1000 edges)" in the table, "window:1000" in the CSV's
// row column.
//
// Rows are written in blocks: each is formatted into a buffer of the table's
// or of the CSV's, which goes to its stream when it holds a block, so that a
// write is made for many rows (under Wine each write of the C run time is a
// call of the system). The table's rows held back go out with flushTable,
// which its caller makes before anything else reaches the terminal, and
// whenever it looks at the run's progress; for a live run (rowsAtOnce) each
// row goes out as it is reported.
#ifndef REPORT_H
#define REPORT_H

#include "wholeoutput.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// The rows a run reports, as bits: its frames, its events, or both.
namespace Rows {
constexpr int FRAMES = 1;
constexpr int EVENTS = 2;
constexpr int ALL = FRAMES | EVENTS;
}  // namespace Rows

enum class RowKind { FRAME, RESET, GATE_CLOSE, WINDOW };

class Report {
public:
  // rows: the Rows bits of the rows to report.
  Report(std::FILE* table, bool quiet, int rows = Rows::FRAMES);
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // Starts the CSV file, an output written whole (wholeoutput.h), and
  // writes its first line, time_s,mode,reading,display (and ",row" when
  // events are reported); its lines end in CR LF. On failure stores the fault ("PATH: cannot create
  // the CSV file: CAUSE") and returns false.
  bool openCsv(const std::string& path, FileFault& fault);
  // Puts the CSV file in place, if one was started: false, with the fault,
  // when it could not be written whole (the file is then as it was). Without
  // it the CSV is given up when the report goes.
  bool commitCsv(FileFault& fault);

  // Whether a write of the table failed (its reader has gone: a closed
  // standard output), as far as its rows have been written.
  bool tableFailed() const { return std::ferror(table_) != 0; }
  // Writes the table's rows held back, and flushes the table. Returns false
  // when a write of the table has failed (tableFailed).
  bool flushTable();
  // Whether each row of the table goes out as it is reported, flushed (a
  // live run, whose rows a terminal shows as they happen); not so at first.
  void rowsAtOnce(bool atOnce) { atOnce_ = atOnce; }

  // Whether the rows of resets and gate closes are reported.
  bool reportsEvents() const { return (rows_ & Rows::EVENTS) != 0; }

  // The table's heading; times are shown with decimals fraction digits.
  void heading(int decimals);
  // One row, when its kind is reported: the time, the mode (its value and
  // its legend, "?" for a value that is no mode), the reading (intValue) and
  // the digits as shown ("01.500000"; empty before the model has drawn
  // them); a window's edges. The CSV has the exact time in seconds.
  void row(RowKind kind, int64_t time, int mode, int reading, const char* display, uint64_t edges = 0);

  // The rows formatted and not yet written to a stream: room for a block
  // and a row, and how much of it is used (less than a block between rows).
  struct HeldText {
    HeldText();
    std::unique_ptr<char[]> bytes;
    std::size_t used;
  };

private:
  // Writes the text held for stream to it once it holds a block (or at
  // once, when all), and empties it.
  static void writeHeld(HeldText& text, std::FILE* stream, bool all);

  std::FILE* table_;
  bool quiet_;
  int rows_;
  bool atOnce_;
  WholeOutput csvOutput_;
  std::FILE* csv_;   // csvOutput_'s stream while it is started
  int decimals_;
  HeldText tableText_, csvText_;
};

#endif
