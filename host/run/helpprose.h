// The prose of cthost --help, between the tables that options.cpp lays out
// from the option table and the statement table, in this order: BEFORE, the
// options, TIMES, GRAMMAR_HEADING, the statements, WORDS, the statements
// that come once followed by ONCE (wrapped), AFTER.
#pragma once

// The usage lines, what cthost does, and the options' heading.
extern const char HELP_BEFORE[];
// How times and frequencies are written.
extern const char HELP_TIMES[];
// The heading of the scenario statements' grammar; the grammar follows it,
// one form a line, each line indented.
extern const char HELP_GRAMMAR_HEADING[];
// The words of the grammar: pins, levels, the order of statements.
extern const char HELP_WORDS[];
// After the statements that come once (wrapped).
extern const char HELP_ONCE[];
// Files, names, outputs, batches, the exit status.
extern const char HELP_AFTER[];
