// Opening a file the run reads (the scenario, the VCD) by its name as the
// user wrote it, in UTF-8. On Windows through the wide calls (windowspath.h:
// any characters, any length); elsewhere, where the readers are tested and
// fuzzed, with fopen.
#ifndef OPENINPUT_H
#define OPENINPUT_H

#include <cstdint>
#include <cstdio>
#include <string>

// Opens the file name for reading bytes ("rb"); others may read and write it
// meanwhile. A folder is refused ("is a folder, not a file"), and on Windows
// so is a character device ("is a device, not a file": NUL, a console, a
// serial port), which would read as empty or wait. On success returns the
// stream, which the caller closes with fclose. On failure stores the cause
// in why (the system's words, "No such file or directory" or "The system
// cannot find the file specified") and returns null.
std::FILE* openInput(const std::string& name, std::string& why);

// The length in bytes of an input that openInput opened, when it is a file
// (a pipe has none): true with the length, else false.
bool inputLength(std::FILE* file, uint64_t& length);

// Reads up to count bytes at offset of a file that openInput opened, past
// the stream's buffer, so that several threads may read one file at once
// (on Windows one read after another). The stream's position is left
// undefined (Windows moves it): a file read so is read so only. Returns the
// bytes read: fewer than count only at the end of the file, or on a read
// error, which sets failed.
std::size_t readInputAt(std::FILE* file, uint64_t offset, char* to, std::size_t count, bool& failed);

#endif
