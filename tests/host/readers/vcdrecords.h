// What the VCD reader makes of a dump, as one line of text, for comparing
// two builds of the reader: the records of vcdrecords.txt were written by
// the reader that went byte by byte (scripts/vcddiff.sh writes them again
// from any commit and compares two commits over any files), and the test
// vcdrecords_test.cpp expects today's reader to give the same.
//
// A record is the outcome of reading the text with the default block and
// with blocks of 1, 3, 7 and 64 bytes: "ok" with the last time, the initial
// levels, the mapped pins, the number of changes and a hash of them; the
// fault that the check found, "LINE:COLUMN: MESSAGE", or "played: " and the
// one that only the play found; "blocks differ" when the block sizes do not
// all give the same.
#ifndef VCDRECORDS_H
#define VCDRECORDS_H

#include "pinchange.h"

#include <string>
#include <vector>

// The record of text read with signals[pin] mapped to each pin.
std::string vcdRecord(const std::string& text, const std::string signals[PIN_COUNT]);

// The record of a fuzz input as the VCD fuzz target reads it: its last byte
// chooses the signals, the bytes before it are the dump.
std::string vcdFuzzRecord(const std::string& input);

struct VcdCase {
  std::string name;   // no tab or line break
  std::string text;
  const std::string* signals;   // PIN_COUNT of them
};

// Dumps damaged at every byte of a few whole ones: cut there, the byte
// taken out, or put in its place each of a few bytes that change a token's
// meaning; each with the signals of its whole one.
std::vector<VcdCase> damagedVcds();

#endif
