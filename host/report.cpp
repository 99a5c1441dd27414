/*
 * Writes each frame to the table and, while a CSV file is open, to that file too. Quiet silences
 * only the table, so the CSV still gets its rows. Call heading before the first row, as it sets
 * the fraction digits the table's times use.
 */
#include "report.h"

#include "modelfacts.h"
#include "outputfolder.h"
#include "simtime.h"

Report::~Report() { closeCsv(); }

bool Report::openCsv(const std::string& path, InputError& error) {
  csv_ = createOutput(path, "w", "CSV file", error);
  if (!csv_) return false;
  std::fputs("time_s,mode,reading,display\n", csv_);
  return true;
}

bool Report::closeCsv() {
  if (!csv_) return true;
  // Read before fclose, after which the stream is gone; fclose can itself fail while flushing
  // buffered rows, so both results count.
  bool good = !std::ferror(csv_);
  good = std::fclose(csv_) == 0 && good;
  csv_ = nullptr;
  return good;
}

void Report::heading(int decimals) {
  decimals_ = decimals;
  if (quiet_) return;
  std::fprintf(table_, "%16s  %-15s %11s  %s\n", "time (s)", "mode", "reading", "display");
}

void Report::row(int64_t time, int mode, int reading, const char* display) {
  char seconds[32];
  if (!quiet_) {
    char modeText[32];
    const char* name = modeName(mode);
    std::snprintf(modeText, sizeof modeText, "%d %s", mode, name ? name : "?");
    std::fprintf(table_, "%16s  %-15s %11d  %s\n", formatSeconds(time, decimals_, seconds), modeText,
                 reading, display);
  }
  if (csv_) std::fprintf(csv_, "%s,%d,%d,%s\n", formatSeconds(time, 0, seconds), mode, reading, display);
}
