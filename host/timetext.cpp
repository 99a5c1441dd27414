#include "timetext.h"

#include "asciichar.h"
#include "textscan.h"

#include <cmath>
#include <cstring>

namespace {

bool siLetter(char c) { return c && std::strchr("TGMKkmUuNnPp", c); }

bool sameText(const char* a, std::size_t length, const char* b, bool foldCase) {
  if (std::strlen(b) != length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (foldCase ? asciiupper(x) != asciiupper(y) : x != y) return false;
  }
  return true;
}

bool atTokenEnd(const char* p) { return !*p || asciispace(static_cast<unsigned char>(*p)); }

std::string tokenAt(const char* start) {
  const char* end = start;
  while (!atTokenEnd(end)) end++;
  return std::string(start, end);
}

struct Quantity {
  const char* what;      // "time", in messages
  const char* example;   // how it is written
  const char* unit;      // the unit word
  bool foldCase;         // the unit word in any case
  bool percentSign;      // an optional '%' ends the token
};

// Skips the white space at *cursor, leaving *cursor at the token; reads the
// number with scanrealunit, which applies its SI letter; checks the letters
// after the number (nothing, the unit, an SI letter alone, or an SI letter
// and the unit) and that the token ends there. On success stores the end of
// the token in *end; *cursor stays at its start.
int readQuantity(const char** cursor, const char** end, double* value, const Quantity& q,
                 std::string& why) {
  skipspace(cursor);
  const char* start = *cursor;
  const char* past = start;
  double number = 0;
  if (!scanrealunit(&past, &number)) {
    if (std::isnan(number) || !*start)
      why = std::string("expected a ") + q.what + ", as " + q.example +
            (*start ? ", not '" + tokenAt(start) + "'" : std::string());
    else
      why = std::string(q.what) + " '" + tokenAt(start) + "' is out of range";
    return 0;
  }
  const char* word = past;
  while (word > start && asciiletter(static_cast<unsigned char>(word[-1]))) word--;
  std::size_t length = static_cast<std::size_t>(past - word);
  bool unitOk = length == 0 || sameText(word, length, q.unit, q.foldCase) ||
                (siLetter(*word) && (length == 1 || sameText(word + 1, length - 1, q.unit, q.foldCase)));
  if (q.percentSign && *past == '%') past++;
  if (!unitOk || !atTokenEnd(past)) {
    why = std::string("malformed ") + q.what + " '" + tokenAt(start) + "' (write it as " + q.example + ")";
    return 0;
  }
  *value = number;
  *end = past;
  return 1;
}

}  // namespace

int readTime(const char** cursor, int64_t* ps, std::string& why) {
  static const Quantity time{"time", "2.5s or 100ms", "s", false, false};
  const char* end;
  double seconds;
  if (!readQuantity(cursor, &end, &seconds, time, why)) return 0;
  double picoseconds = std::floor(seconds * 1e12 + 0.5);
  if (seconds < 0) {
    why = "a time cannot be negative ('" + tokenAt(*cursor) + "')";
  } else if (!(picoseconds < 9223372036854775807.0)) {
    why = "time '" + tokenAt(*cursor) + "' is out of range (at most about 9223372s)";
  } else {
    *ps = static_cast<int64_t>(picoseconds);
    *cursor = end;
    return 1;
  }
  return 0;
}

int readFrequency(const char** cursor, double* hertz, std::string& why) {
  static const Quantity frequency{"frequency", "1kHz or 2.5MHz", "Hz", true, false};
  const char* end;
  double value;
  if (!readQuantity(cursor, &end, &value, frequency, why)) return 0;
  if (!(value > 0) || 1e12 / value < 2) {
    why = "frequency '" + tokenAt(*cursor) + "' must be above 0 and at most 500GHz";
    return 0;
  }
  if (!(1e12 / value < 9223372036854775807.0)) {
    why = "frequency '" + tokenAt(*cursor) + "' is too low: its period is out of range (at most about 9223372s)";
    return 0;
  }
  *hertz = value;
  *cursor = end;
  return 1;
}

int readPercent(const char** cursor, double* fraction, std::string& why) {
  static const Quantity percentage{"percentage", "25%", "", false, true};
  const char* end;
  double value;
  if (!readQuantity(cursor, &end, &value, percentage, why)) return 0;
  // Judged as the fraction, which a tiny percentage (1e-322) leaves at 0.
  double share = value / 100;
  if (!(share > 0 && share < 1)) {
    why = "percentage '" + tokenAt(*cursor) + "' must lie between 0% and 100%";
    return 0;
  }
  *fraction = share;
  *cursor = end;
  return 1;
}
