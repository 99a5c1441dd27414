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
#ifndef REPORT_H
#define REPORT_H

#include "wholeoutput.h"

#include <cstdint>
#include <cstdio>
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
  Report(std::FILE* table, bool quiet, int rows = Rows::FRAMES)
      : table_(table), quiet_(quiet), rows_(rows), csv_(nullptr), decimals_(3) {}
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // Starts the CSV file, an output written whole (wholeoutput.h), and
  // writes its first line, time_s,mode,reading,display (and ",row" when
  // events are reported). On failure stores the fault ("PATH: cannot create
  // the CSV file: CAUSE") and returns false.
  bool openCsv(const std::string& path, FileFault& fault);
  // Puts the CSV file in place, if one was started: false, with the fault,
  // when it could not be written whole (the file is then as it was). Without
  // it the CSV is given up when the report goes.
  bool commitCsv(FileFault& fault);

  // Whether a write of the table failed (its reader has gone: a closed
  // standard output).
  bool tableFailed() const { return std::ferror(table_) != 0; }

  // Whether the rows of resets and gate closes are reported.
  bool reportsEvents() const { return (rows_ & Rows::EVENTS) != 0; }

  // The table's heading; times are shown with decimals fraction digits.
  void heading(int decimals);
  // One row, when its kind is reported: the time, the mode (its value and
  // its legend, "?" for a value that is no mode), the reading (intValue) and
  // the digits as shown ("01.500000"; empty before the model has drawn
  // them); a window's edges. The CSV has the exact time in seconds.
  void row(RowKind kind, int64_t time, int mode, int reading, const char* display, uint64_t edges = 0);

private:
  std::FILE* table_;
  bool quiet_;
  int rows_;
  WholeOutput csvOutput_;
  std::FILE* csv_;   // csvOutput_'s stream while it is started
  int decimals_;
};

#endif
