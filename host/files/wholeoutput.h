// An output of a run (the CSV, the JSON summary, the plot, the VCD, a
// picture) written whole or not at all.
//
// It is written to a temporary file beside the file it replaces, in the same
// folder: ".cthost-PID-N.tmp" (this process's id and a count; a name in use
// is skipped), so that no two runs, and no two outputs of one run, share one.
// Only when it is complete, and flushed to the disk without error, is it
// moved onto its file in one step (MoveFileExW, replacing what is there and
// writing through), so that a reader sees the old file or the new one whole,
// and of several runs writing one name, one run's whole file stands. Until
// then the temporary file is marked to be deleted when it is closed, so that
// it goes with a run that fails, gives up (abandon, the destructor) or is
// killed; the name keeps what it had.
//
// The file replaced is the one the name stands for (fileidentity.h): an
// existing file with links followed (a link stays a link, and the file it
// points to gets the output), else the name in its folder; a dangling link
// is refused.
#ifndef WHOLEOUTPUT_H
#define WHOLEOUTPUT_H

#include "filefault.h"

#include <cstdio>
#include <string>

class WholeOutput {
public:
  // BYTES writes what it is given ("wb"); TEXT writes each '\n' as CR LF ("w").
  enum Form { BYTES, TEXT };

  WholeOutput() {}
  ~WholeOutput() { abandon(); }
  WholeOutput(const WholeOutput&) = delete;
  WholeOutput& operator=(const WholeOutput&) = delete;

  // Starts the output for name (UTF-8, as the user wrote it; what: what
  // messages call it, "CSV file"); none may be started already. On success
  // file() is the stream to write, returns true. On failure stores
  // FileFault{name, "cannot create the WHAT: CAUSE", CAUSE} (the cause "no
  // such folder: FOLDER", "is a folder", "is a device, not a file", a
  // dangling link's DANGLING_LINK_REASON, or the system's words) and returns
  // false; nothing is left behind.
  bool create(const std::string& name, const char* what, Form form, FileFault& fault);

  // The stream of a started output, null when none is started. Its writes
  // need not be checked one by one: commit finds any that failed.
  std::FILE* file() const { return file_; }

  // Ends a started output: flushes it, to the disk too, and moves it onto its
  // file. On success returns true. When any write, the flush or the move
  // failed, removes the temporary file, leaves the file as it was, stores
  // FileFault{name, "the WHAT could not be written: CAUSE", CAUSE} and
  // returns false. Either way no output is started after it.
  bool commit(FileFault& fault);

  // Gives up a started output (if any): the temporary file goes, the file
  // stays as it was.
  void abandon();

private:
  bool fail(FileFault& fault, const std::string& cause);

  std::string name_, what_;
  std::wstring target_, temporary_;
  bool marked_ = false;   // the temporary file is deleted when it is closed
  std::FILE* file_ = nullptr;
};

#endif
