#include "report.h"

#include "expectation.h"
#include "modelfacts.h"
#include "simtime.h"

namespace {

const char* kindName(RowKind kind) {
  switch (kind) {
  case RowKind::RESET: return "reset";
  case RowKind::GATE_CLOSE: return "gate-close";
  case RowKind::WINDOW: return "window";
  default: return "frame";
  }
}

}  // namespace

bool Report::openCsv(const std::string& path, FileFault& fault) {
  if (!csvOutput_.create(path, "CSV file", WholeOutput::TEXT, fault)) return false;
  csv_ = csvOutput_.file();
  std::fputs(reportsEvents() ? "time_s,mode,reading,display,row\n" : "time_s,mode,reading,display\n", csv_);
  return true;
}

bool Report::commitCsv(FileFault& fault) {
  if (!csv_) return true;
  csv_ = nullptr;
  return csvOutput_.commit(fault);
}

void Report::heading(int decimals) {
  decimals_ = decimals;
  if (quiet_) return;
  bool kinds = reportsEvents();
  std::fprintf(table_, kinds ? "%16s  %-15s %11s  %-16s  %s\n" : "%16s  %-15s %11s  %s%s\n", "time (s)", "mode",
               "reading", "display", kinds ? "row" : "");
}

void Report::row(RowKind kind, int64_t time, int mode, int reading, const char* display, uint64_t edges) {
  bool kinds = reportsEvents();
  if (kind == RowKind::FRAME ? !(rows_ & Rows::FRAMES) : !kinds) return;
  char seconds[SECONDS_TEXT_SIZE];
  std::string count = kind == RowKind::WINDOW ? std::to_string(edges) : std::string();
  if (!quiet_) {
    std::string named = kinds ? kindName(kind) : "";
    if (!count.empty()) named += " (" + count + (edges == 1 ? " edge)" : " edges)");
    std::fprintf(table_, kinds ? "%16s  %-15s %11d  %-16s  %s\n" : "%16s  %-15s %11d  %s%s\n",
                 formatSeconds(time, decimals_, seconds), modeText(mode).c_str(), reading, display, named.c_str());
  }
  if (csv_)
    std::fprintf(csv_, "%s,%d,%d,%s%s%s%s%s\n", formatSeconds(time, 0, seconds), mode, reading, display,
                 kinds ? "," : "", kinds ? kindName(kind) : "", count.empty() ? "" : ":", count.c_str());
}
