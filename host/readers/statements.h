// The scenario's statements, one row each in the table of statements.cpp:
// its keyword, its grammar (one line a form: "clock FREQ|period TIME [duty
// PCT] [start TIME] [stop TIME]"), whether it comes once, and its reader.
// readStatement (scenarioreader.h) dispatches through the table, the fault
// of an unknown statement names its keywords, and cthost --help lists its
// forms (the README's grammar is that list). The grammar is written there
// and nowhere else.
#ifndef STATEMENTS_H
#define STATEMENTS_H

#include <string>
#include <vector>

// One form of a statement: its grammar, and what it does.
struct StatementForm {
  std::string grammar;   // "mode N|secs|hms|frequency|count"
  std::string note;      // "property MODE"
};

// Every form of every statement, in the table's order.
std::vector<StatementForm> statementForms();

// The statements that come once in a file, as a sentence names them:
// "mode, gatepol, ... and vcd" ("initial PIN": once for each pin).
std::string onceOnlyStatements();

#endif
