/*
 * Holds the word lists of the scenario format and the cursor that moves through one statement. The
 * reading methods take what they expect at p and move it on, or call fail, which fills the
 * caller's error and returns false for the reader to pass up. keyword and find report nothing, so
 * that callers can try one word after another. The loops over a list stop at its null word, so a
 * list must end with one.
 */
#include "scenariosyntax.h"

#include "asciichar.h"
#include "textscan.h"
#include "timetext.h"

#include <algorithm>
#include <cstring>

namespace ScenarioSyntax {

namespace {

// What ends a bare word.
const char* const BLANKS = " \t\r\n\v\f";

}  // namespace

const Named GATE_NAMES[] = {{"positive", GatePolarity::POSITIVE},
                            {"negative", GatePolarity::NEGATIVE},
                            {nullptr, 0}};
const Named EDGE_NAMES[] = {{"rising", ResetEdge::RISING}, {"falling", ResetEdge::FALLING}, {nullptr, 0}};
const Named PIN_NAMES[] = {{"clk", PIN_CLK}, {"ce", PIN_CE}, {"rst", PIN_RST}, {nullptr, 0}};
const Named BUTTON_NAMES[] = {{"mode", ControlId::MODE_BUTTON},
                              {"reset", ControlId::RESET_BUTTON},
                              {"gatepol", ControlId::GATE_POLARITY_BUTTON},
                              {"rstedge", ControlId::RESET_EDGE_BUTTON},
                              {nullptr, 0}};
const Named LEVEL_NAMES[] = {{"high", static_cast<int>(Level::HIGH)},
                             {"low", static_cast<int>(Level::LOW)},
                             {"undefined", static_cast<int>(Level::UNDEFINED)},
                             {"x", static_cast<int>(Level::UNDEFINED)},
                             {"z", static_cast<int>(Level::UNDEFINED)},
                             {nullptr, 0}};

std::string listOf(const Named* names, const char* separator) {
  std::string list;
  for (const Named* n = names; n->word; ++n) list += std::string(list.empty() ? "" : separator) + n->word;
  return list;
}

std::string valuesOf(const Named* names) {
  std::string list;
  int count = 0;
  for (const Named* n = names; n->word; ++n, ++count)
    list += std::string(list.empty() ? "" : ", ") + std::to_string(n->value) + " " + n->word;
  // The values run from 0 without gaps, so the highest is count - 1: four names give "0 to 3", two
  // give "0 or 1".
  return "0 " + std::string(count > 2 ? "to " : "or ") + std::to_string(count - 1) + " (" + list + ")";
}

// Where words share a value the first in the list wins: Level::UNDEFINED gives "undefined", not
// "x" or "z".
const char* nameOf(const Named* names, int value) {
  for (const Named* n = names; n->word; ++n)
    if (n->value == value) return n->word;
  return nullptr;
}

int64_t wholeValue(const char* text, std::size_t length) {
  std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  int64_t magnitude = 0;
  // The cap of 2^40 keeps a long run of digits from overflowing, yet lies outside the 32-bit
  // range. 4294967296 comes back unchanged, so a caller comparing it with a 32-bit result sees
  // that they differ.
  for (; i < length; ++i) magnitude = std::min<int64_t>(magnitude * 10 + (text[i] - '0'), INT64_C(1) << 40);
  return text[0] == '-' ? -magnitude : magnitude;
}

bool Statement::fail(const char* at, const std::string& message) {
  error_ = InputError{file_, line_, static_cast<int>(at - start_) + 1, message};
  return false;
}

std::string Statement::token() const {
  const char* start = p;
  skipspace(&start);
  return *start ? quotedToken(start) : std::string("end of line");
}

bool Statement::once(const std::string& name, Scenario& scenario) {
  auto first = scenario.onceOnly.find(name);
  if (first != scenario.onceOnly.end() && first->second.fromCommandLine == fromCommandLine_)
    return fail(keywordAt, "a second " + name + "; the first is at " + first->second.where);
  // When the command line overrides the file, its place replaces the file's, so a further one from
  // the command line is caught and the message names the command line's first.
  scenario.onceOnly[name] = Scenario::Place{where(), fromCommandLine_};
  return true;
}

bool Statement::keyword(const char* word) { return scankeyword(&p, word) != 0; }

bool Statement::find(const Named* names, int* value) {
  skipspace(&p);
  for (const Named* n = names; n->word; ++n)
    if (keyword(n->word)) {
      *value = n->value;
      return true;
    }
  return false;
}

bool Statement::oneOf(const Named* names, const char* what, int* value) {
  // find has already passed the white space, so the fault's column is that of the unexpected
  // token.
  return find(names, value) || fail(p, std::string("expected ") + what + " (" + listOf(names) + "), not " + token());
}

bool Statement::time(int64_t* ps, std::string* written) {
  std::string why;
  skipspace(&p);
  const char* start = p;
  if (!readTime(&p, ps, why)) return fail(p, why);
  if (written) written->assign(start, p);
  return true;
}

std::string Statement::text() const {
  const char* first = start_;
  skipspace(&first);
  // Trimming stops at first, so a blank statement gives an empty text.
  const char* end = first + std::strlen(first);
  while (end > first && asciispace(static_cast<unsigned char>(end[-1]))) --end;
  return std::string(first, end);
}

bool Statement::level(Level* level) {
  skipspace(&p);
  // A digit is a level only when it stands alone: "1" is taken, while "10" goes on to the names
  // and fails there.
  if ((*p == '0' || *p == '1') && (!p[1] || asciispace(static_cast<unsigned char>(p[1])))) {
    *level = *p == '1' ? Level::HIGH : Level::LOW;
    p++;
    return true;
  }
  int value;
  // The words are written out here because 1 and 0 are not in LEVEL_NAMES.
  if (!find(LEVEL_NAMES, &value)) return fail(p, "expected a level (high, low, undefined, 1, 0, x, z), not " + token());
  *level = static_cast<Level>(value);
  return true;
}

bool Statement::word(std::string& text, const char* what) {
  skipspace(&p);
  if (!*p) return fail(p, std::string("expected ") + what);
  // As long as the rest of the statement and its NUL, so the longest possible word fits.
  std::string buffer(std::strlen(p) + 1, '\0');
  scanword(&p, &buffer[0], BLANKS);
  // Copied as a C string, which drops the unused tail of the buffer.
  text = buffer.c_str();
  // An empty word is refused just as a missing one is.
  if (text.empty()) return fail(p, std::string("expected ") + what);
  return true;
}

bool Statement::end() {
  skipspace(&p);
  return *p ? fail(p, "unexpected " + token()) : true;
}

}  // namespace ScenarioSyntax
