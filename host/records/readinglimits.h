// What the instrument's reading can hold and what its eight digits can show,
// judged on the value the instrument would hold with unbounded arithmetic:
// microseconds in TIME (secs), milliseconds in TIME (hms) (before packing),
// edges in FREQUENCY and COUNT; never negative.
//
//   the reading   a signed 32-bit integer: a value past READING_MAX wraps
//                 modulo 2^32 (TIME (secs) after 2147.483647 s, TIME (hms)
//                 after about 24.86 days, 2^31 edges).
//   the display   eight decimal digits: a reading past DISPLAY_MAX loses its
//                 leading figures (TIME (secs) past 99.999999 s, COUNT and
//                 FREQUENCY past 99999999).
//   TIME (hms)    packed as H MM SS sss: from 10 h (past 9.59.59.999) the
//                 packed reading has nine figures; from 215 h the packing
//                 itself passes READING_MAX and the reading is negative.
// Plain C++ without Windows types.
#ifndef READINGLIMITS_H
#define READINGLIMITS_H

#include "instrumentrules.h"
#include "modelfacts.h"

#include <cstdint>

constexpr int64_t READING_MAX = 2147483647;   // the largest signed 32-bit reading
constexpr int64_t DISPLAY_MAX = 99999999;     // the largest that eight digits show

// TIME (hms): the first milliseconds whose packed reading the display cannot
// show (10 h), and the first that the packing takes past READING_MAX (215 h).
constexpr int64_t HMS_DISPLAY_END_MS = 10 * 3600000LL;
constexpr int64_t HMS_PACKED_END_MS = 215 * 3600000LL;

// Milliseconds packed as H MM SS sss with unbounded arithmetic: packHms
// (instrumentrules.h) without its 32-bit wrap. ms >= 0.
inline int64_t packHmsWide(int64_t ms) {
  return ms % 60000 + (ms / 60000) % 60 * 100000 + ms / 3600000 * 10000000;
}

// Whether value passes the 32-bit reading.
inline bool readingWraps(int64_t value) { return value > READING_MAX; }

// Whether the display cannot show value in mode: its reading (packed in TIME
// (hms)) needs more than eight digits. False for a value that is no mode.
inline bool displayOverflows(int mode, int64_t value) {
  if (mode == Mode::TIME_HMS) return packHmsWide(value) > DISPLAY_MAX;
  return modeFacts(mode) != nullptr && value > DISPLAY_MAX;
}

// Whether TIME (hms) milliseconds pass the packed reading's range.
inline bool hmsPackingOverflows(int64_t ms) { return packHmsWide(ms) > READING_MAX; }

// The reading the instrument gives for value in mode: value modulo 2^32 as a
// signed 32-bit integer, packed in TIME (hms).
inline int instrumentReading(int mode, int64_t value) {
  int wrapped = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
  return mode == Mode::TIME_HMS ? packHms(wrapped) : wrapped;
}

#endif
