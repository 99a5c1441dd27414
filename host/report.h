// What a person reads of a run: a table with one row per frame on standard
// output, the same rows as CSV when asked, and a summary line at the end.
#ifndef REPORT_H
#define REPORT_H

#include "inputerror.h"

#include <cstdint>
#include <cstdio>
#include <string>

class Report {
public:
  Report(std::FILE* table, bool quiet) : table_(table), quiet_(quiet), csv_(nullptr), decimals_(3) {}
  ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // Creates the CSV file and writes its first line, time_s,mode,reading,display.
  // On failure stores the fault in error and returns false.
  bool openCsv(const std::string& path, InputError& error);
  // Closes the CSV file; false when it could not be written completely.
  bool closeCsv();

  // The table's heading; times are shown with decimals fraction digits.
  void heading(int decimals);
  // One frame: the time, the mode (its value and its legend, "?" for a
  // value that is no mode), the reading (intValue) and the digits as
  // shown ("01.500000"; empty before the model has drawn them). The CSV has
  // the exact time in seconds.
  void row(int64_t time, int mode, int reading, const char* display);

private:
  std::FILE* table_;
  bool quiet_;
  std::FILE* csv_;
  int decimals_;
};

#endif
