// The check that no output of a run is one of its inputs or another of its
// outputs, however the names are written (fileidentity.h), made before
// anything is written.
#ifndef FILECLASH_H
#define FILECLASH_H

#include "filefault.h"

#include <string>
#include <vector>

// A file of the run: its name as the user wrote it (UTF-8), and what
// messages call it (an input: "the scenario file"; an output: its option or
// statement as written, "--csv out.csv").
struct NamedFile {
  std::string name;
  std::string what;
};

// Looks for the first clash: a file that cannot be identified, inputs first
// (FileFault{name, why}: "in.txt: is a device, not a file"; a name that
// cannot be resolved, a dangling link among them, is never taken as a
// different file) - but an output whose folder does not exist is left out,
// as nothing can be written there (its creation fails, and says so); then,
// outputs
// in their order, one that is an input (FileFault{what, "would overwrite
// INPUT, NAME; write it to another file"}) or an earlier output
// (FileFault{what, "the same file as EARLIER writes; give each output a file
// of its own"}).
// Returns true and stores the clash in fault when there is one; false, with
// fault left as it was, when every file is its own.
bool findClash(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs, FileFault& fault);

#endif
