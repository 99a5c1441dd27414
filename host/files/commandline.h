// The program's arguments as UTF-8, read from the wide command line.
//
// The narrow argv that main receives is the command line in the ANSI code
// page: characters that it lacks arrive as '?' (CJK, emoji), and some turn
// into others ("a／b.csv", with a fullwidth slash, into "a/b.csv"). The wide
// command line (GetCommandLineW) has them all; it is split by
// CommandLineToArgvW, the system's own rules for it, which are the C run
// time's for argv: white space separates arguments, double quotes group
// them, 2N backslashes before a quote are N backslashes and the quote groups,
// 2N+1 are N and a literal quote; the program's name, first, is taken up to
// its closing quote or white space.
#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <string>
#include <vector>

// Splits a whole command line (the program's name first) into its
// arguments, each in UTF-8. On success stores them, the program's name as
// arguments[0], and returns true. On failure (an argument that has no UTF-8
// form: an unpaired surrogate) stores why, naming the argument by its
// number, and returns false.
bool splitCommandLine(const wchar_t* line, std::vector<std::string>& arguments, std::string& why);

// The arguments of this process: splitCommandLine(GetCommandLineW()).
bool commandLineArguments(std::vector<std::string>& arguments, std::string& why);

#endif
