#include "timetext.h"

#include "asciichar.h"
#include "inputerror.h"
#include "simtime.h"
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

// A unit of its own name that a plain number takes instead of the unit
// word and its SI letter: "min" of 60 s.
struct NamedUnit {
  const char* name;   // written exactly so
  double factor;      // in the quantity's unit
};

const NamedUnit TIME_UNITS[] = {{"min", 60}, {"h", 3600}, {nullptr, 0}};

struct Quantity {
  const char* what;      // "time", in messages
  const char* example;   // how it is written
  const char* unit;      // the unit word
  const char* unitName;  // "hertz", in messages
  bool foldCase;         // the unit word in any case
  bool percentSign;      // an optional '%' ends the token
  const NamedUnit* named;   // units of their own names; null: none
};

// The named unit that the length bytes at text are; null for none.
const NamedUnit* namedUnit(const char* text, std::size_t length, const Quantity& q) {
  for (const NamedUnit* u = q.named; u && u->name; ++u)
    if (sameText(text, length, u->name, false)) return u;
  return nullptr;
}

// Whether the length bytes at text are what may follow a number: nothing,
// the unit, an SI letter alone, or an SI letter and the unit (or, when
// named, a named unit, which follows a plain number only); then a '%' when
// the quantity takes one.
bool isUnit(const char* text, std::size_t length, const Quantity& q, bool named = false) {
  if (q.percentSign && length > 0 && text[length - 1] == '%') length--;
  for (std::size_t i = 0; i < length; ++i)
    if (!asciiletter(static_cast<unsigned char>(text[i]))) return false;
  return length == 0 || sameText(text, length, q.unit, q.foldCase) || (named && namedUnit(text, length, q)) ||
         (siLetter(*text) && (length == 1 || sameText(text + 1, length - 1, q.unit, q.foldCase)));
}

// A token [start, end) that is a plain number (digits, a point, an
// exponent, signs: no SI letter) and a named unit right after it, as
// "1.5h". Returns 1 with the value in the quantity's unit, 0 when the token
// is no such thing, -1 when it is but its number is out of range.
int readNamed(const char* start, const char* end, const Quantity& q, double* value) {
  for (const NamedUnit* u = q.named; u && u->name; ++u) {
    std::size_t length = std::strlen(u->name);
    if (static_cast<std::size_t>(end - start) <= length || !sameText(end - length, length, u->name, false)) continue;
    std::string number(start, end - length);
    if (number.find_first_not_of("0123456789.eE+-") != std::string::npos) return 0;
    const char* p = number.c_str();
    double read = 0;
    int whole = scanreal(&p, &read, '.');
    if (*p) return 0;
    if (!whole) return std::isnan(read) ? 0 : -1;
    *value = read * u->factor;
    return 1;
  }
  return 0;
}

// Skips the white space at *cursor, leaving *cursor at the token; reads the
// number with scanrealunit, which applies its SI letter; checks the letters
// after the number (isUnit) and that the token ends there; refuses a unit in
// any case with a lower-case 'm' before it unless written exactly ("mHz",
// not "mhz", which may be meant as mega), and a unit parted from the number
// by white space ("10 ms": the number alone would be read, and the unit
// taken for the next word). On success stores the end of the token in *end;
// *cursor stays at its start. On failure moves *cursor to the white space
// when that is the fault.
int readQuantity(const char** cursor, const char** end, double* value, const Quantity& q,
                 std::string& why) {
  skipspace(cursor);
  const char* start = *cursor;
  const char* past = start;
  double number = 0;
  switch (readNamed(start, tokenEnd(start), q, &number)) {
  case 1:
    *value = number;
    *end = tokenEnd(start);
    return 1;
  case -1:
    why = std::string(q.what) + " " + quotedToken(start) + " is out of range";
    return 0;
  default:
    break;
  }
  if (!scanrealunit(&past, &number)) {
    if (std::isnan(number) || !*start)
      why = std::string("expected a ") + q.what + ", as " + q.example + (*start ? ", not " + quotedToken(start) : std::string());
    else
      why = std::string(q.what) + " " + quotedToken(start) + " is out of range";
    return 0;
  }
  const char* word = past;
  while (word > start && asciiletter(static_cast<unsigned char>(word[-1]))) word--;
  if (q.percentSign && *past == '%') past++;
  std::size_t length = static_cast<std::size_t>(past - word);
  if (!isUnit(word, length, q) || !atTokenEnd(past)) {
    why = std::string("malformed ") + q.what + " " + quotedToken(start) + " (write it as " + q.example + ")";
    return 0;
  }
  if (q.foldCase && length > 1 && *word == 'm' && !sameText(word + 1, length - 1, q.unit, false)) {
    std::string number(start, word);
    why = quotedToken(start) + " is ambiguous: write " + number + "M" + q.unit + " (mega" + q.unitName + ") or " +
          number + "m" + q.unit + " (milli" + q.unitName + ")";
    return 0;
  }
  const char* next = past;
  skipspace(&next);
  std::string joined = std::string(word, past) + std::string(next, tokenEnd(next));
  if (*next && (!q.percentSign || past[-1] != '%') && isUnit(joined.data(), joined.size(), q, true)) {
    why = "remove the space between the number and its unit (write " + std::string(start, past) +
          std::string(next, tokenEnd(next)) + ")";
    *cursor = past;
    return 0;
  }
  *value = number;
  *end = past;
  return 1;
}

const Quantity TIME_QUANTITY{"time", "2.5s or 100ms", "s", "seconds", false, false, TIME_UNITS};
const Quantity FREQUENCY_QUANTITY{"frequency", "1kHz or 2.5MHz", "Hz", "hertz", true, false, nullptr};
const Quantity PERCENT_QUANTITY{"percentage", "25%", "", "", false, true, nullptr};

}  // namespace

int readTime(const char** cursor, int64_t* ps, std::string& why) {
  const Quantity& time = TIME_QUANTITY;
  const char* end;
  double seconds;
  if (!readQuantity(cursor, &end, &seconds, time, why)) return 0;
  double picoseconds = std::floor(seconds * static_cast<double>(PS_PER_SECOND) + 0.5);
  if (seconds < 0) {
    why = "a time cannot be negative (" + quotedToken(*cursor) + ")";
  } else if (!(picoseconds < static_cast<double>(TIME_NEVER))) {
    why = "time " + quotedToken(*cursor) + " is out of range (at most about 9223372s)";
  } else {
    *ps = static_cast<int64_t>(picoseconds);
    *cursor = end;
    return 1;
  }
  return 0;
}

int readFrequency(const char** cursor, double* hertz, std::string& why) {
  const Quantity& frequency = FREQUENCY_QUANTITY;
  const char* end;
  double value;
  if (!readQuantity(cursor, &end, &value, frequency, why)) return 0;
  if (!(value > 0) || static_cast<double>(PS_PER_SECOND) / value < 2) {
    why = "frequency " + quotedToken(*cursor) + " must be above 0 and at most 500GHz";
    return 0;
  }
  if (!(static_cast<double>(PS_PER_SECOND) / value < static_cast<double>(TIME_NEVER))) {
    why = "frequency " + quotedToken(*cursor) + " is too low: its period is out of range (at most about 9223372s)";
    return 0;
  }
  *hertz = value;
  *cursor = end;
  return 1;
}

int readPercent(const char** cursor, double* fraction, std::string& why) {
  const Quantity& percentage = PERCENT_QUANTITY;
  const char* end;
  double value;
  if (!readQuantity(cursor, &end, &value, percentage, why)) return 0;
  // Judged as the fraction, which a tiny percentage (1e-322) leaves at 0.
  double share = value / 100;
  if (!(share > 0 && share < 1)) {
    why = "percentage " + quotedToken(*cursor) + " must lie between 0% and 100%";
    return 0;
  }
  *fraction = share;
  *cursor = end;
  return 1;
}

bool isUnitWord(const char* text) {
  std::size_t length = std::strlen(text);
  if (length == 0) return false;
  return isUnit(text, length, TIME_QUANTITY, true) || isUnit(text, length, FREQUENCY_QUANTITY) ||
         std::strcmp(text, "%") == 0;
}
