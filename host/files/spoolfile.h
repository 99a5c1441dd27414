// Text kept aside in a file of its own while it is written, to be copied out
// whole later: a run of a batch writes its table and its messages into two,
// so that runs side by side do not interleave on the terminal.
//
// The file is made in the user's temporary folder (GetTempPathW),
// ".cthost-spool-PID-N.tmp", marked temporary (the system keeps it in memory
// where it can) and deleted when it is closed: with the spool, or with the
// process, killed or not.
#ifndef SPOOLFILE_H
#define SPOOLFILE_H

#include <cstdio>
#include <string>

class SpoolFile {
public:
  SpoolFile() {}
  ~SpoolFile() { close(); }
  SpoolFile(const SpoolFile&) = delete;
  SpoolFile& operator=(const SpoolFile&) = delete;

  // Makes the file; none may be made already. On success file() is the
  // stream to write (bytes as they are), returns true; on failure stores why
  // and returns false.
  bool create(std::string& why);
  // The stream while the file is made, else null.
  std::FILE* file() const { return file_; }
  // Copies everything written to out, from the start, once the writes are
  // done. Returns false when a read or the copy failed (out's error state
  // tells which).
  bool copyTo(std::FILE* out);
  // Deletes the file.
  void close();

private:
  std::FILE* file_ = nullptr;
};

#endif
