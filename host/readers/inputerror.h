// A fault in what the user gave the host: a scenario, a VCD, an option.
#ifndef INPUTERROR_H
#define INPUTERROR_H

#include <cstddef>
#include <string>

struct InputError {
  std::string file;   // the file or option the fault is in
  int line = 0;       // 1-based; 0 when the fault is about the whole file or option
  int column = 0;     // 1-based byte position in the line
  std::string message;

  // "FILE:LINE:COLUMN: MESSAGE", or "FILE: MESSAGE" without a line.
  std::string text() const;
};

// Bytes of an input as a message shows them: each byte below 0x20 and DEL
// written \xHH (a NUL as \x00, so that no message ends early), every other
// byte as it is; as many bytes as limit characters hold, then "..." when
// bytes are left out.
std::string shownBytes(const char* bytes, std::size_t length, std::size_t limit);

// The characters that shownBytes writes for c: 4 or 1.
inline std::size_t shownWidth(unsigned char c) { return c < 0x20 || c == 0x7f ? 4 : 1; }

// The most characters of a token that a message shows.
const std::size_t TOKEN_SHOWN = 64;

// The token at text (its bytes up to white space or the end of the text) as
// a message shows it: by shownBytes, at most TOKEN_SHOWN characters.
std::string shownToken(const char* text);

// The end of the token at text: its first white space or the end of the text.
const char* tokenEnd(const char* text);

// The token at text as messages name it: shownToken in single quotes.
std::string quotedToken(const char* text);

// Reads a whole file (opened by openInput: a folder or a device is no file
// to read) into text, if it holds at most limit bytes. On failure stores the
// fault with the file's name and returns false: "cannot read: CAUSE", or for
// a longer file "too big for WHAT: SIZE bytes, at most LIMIT (N MiB)" (what:
// "a scenario file"), found before anything is read when the system tells
// the file's length, else once the limit is passed ("more than LIMIT (N MiB)
// bytes").
bool readWholeFile(const std::string& path, std::size_t limit, const char* what, std::string& text,
                   InputError& error);

#endif
