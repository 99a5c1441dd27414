// The words of the scenario format and the statement being read: the
// keywords that name values (modes, polarities, edges, pins, buttons,
// levels), and a cursor in one statement that knows where it is for the
// fault it reports. The statements themselves are in statements.h.
#ifndef SCENARIOSYNTAX_H
#define SCENARIOSYNTAX_H

#include "inputerror.h"
#include "modelfacts.h"
#include "pinlevel.h"
#include "scenario.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ScenarioSyntax {

// A keyword and the value it stands for; a list of them ends with a null
// word.
struct Named {
  const char* word;
  int value;
};

// The modes by their keywords (MODES), in the order of their values.
struct ModeNames {
  Named names[Mode::KINDS + 1];
};
constexpr ModeNames modeNames() {
  ModeNames list{};
  for (int mode = 0; mode < Mode::KINDS; ++mode) list.names[mode] = Named{MODES[mode].keyword, mode};
  return list;
}
inline constexpr ModeNames MODE_NAMES = modeNames();

extern const Named GATE_NAMES[];
extern const Named EDGE_NAMES[];
extern const Named PIN_NAMES[];
extern const Named BUTTON_NAMES[];
extern const Named LEVEL_NAMES[];

// The words of names with separator between them: "secs, hms, frequency,
// count" with ", ".
std::string listOf(const Named* names, const char* separator = ", ");

// The values of names, which run from 0 up: "0 or 1 (0 positive, 1
// negative)", "0 to 3 (0 secs, ...)".
std::string valuesOf(const Named* names);

// The name of a value among names; null for none.
const char* nameOf(const Named* names, int value);

// The value of a decimal run with an optional sign, as scansigned takes it
// from the length bytes at text, without its wrap: any value beyond the
// 32-bit range stays beyond it.
int64_t wholeValue(const char* text, std::size_t length);

// One statement being read: the cursor in it and where faults go.
class Statement {
public:
  Statement(const char* text, const std::string& file, int line, bool fromCommandLine, InputError& error)
      : p(text), keywordAt(text), start_(text), file_(file), line_(line), fromCommandLine_(fromCommandLine),
        error_(error) {}

  const char* p;           // the cursor
  const char* keywordAt;   // where the statement's keyword starts

  // "FILE:LINE"; the option alone for a statement of the command line.
  std::string where() const { return fromCommandLine_ ? file_ : file_ + ":" + std::to_string(line_); }
  const std::string& file() const { return file_; }
  // Where the statement comes from: its file, or the name of the option
  // that gave it on the command line ("--do"), which is where()'s first word.
  std::string source() const { return fromCommandLine_ ? file_.substr(0, file_.find(' ')) : file_; }
  // The statement's text, without white space around it.
  std::string text() const;
  // The statement's line in its file; 0 for one of the command line.
  int line() const { return fromCommandLine_ ? 0 : line_; }

  // Stores the fault with its column at at; returns false.
  bool fail(const char* at, const std::string& message);

  // The token after white space at the cursor, for messages ("end of
  // line" when none). The cursor stays where it is: callers pass it to fail
  // in the same call, and a call's arguments are evaluated in no fixed order.
  std::string token() const;

  // Notes the once-only statement name (the fault is at its keyword); a
  // second one from the same source (the file or the command line) is a
  // fault.
  bool once(const std::string& name, Scenario& scenario);

  bool keyword(const char* word);

  // One of names after white space, reporting nothing when there is none;
  // the cursor is then after the white space.
  bool find(const Named* names, int* value);

  // One of names; on failure the message says what was expected, at the
  // token after white space.
  bool oneOf(const Named* names, const char* what, int* value);

  // A time (timetext.h); written, when given, gets its token as written.
  bool time(int64_t* ps, std::string* written = nullptr);
  bool level(Level* level);

  // A file name or signal: a bare word up to white space, or in quotes.
  bool word(std::string& text, const char* what);

  // Nothing but white space is left.
  bool end();

private:
  const char* start_;
  const std::string& file_;
  int line_;
  bool fromCommandLine_;
  InputError& error_;
};

}  // namespace ScenarioSyntax

#endif
