// Names that Windows takes for a device, not a file: CON, PRN, AUX, NUL,
// COM1 to COM9, LPT1 to LPT9 (also with the superscript digits ¹ ² ³), and the
// console's CONIN$ and CONOUT$, in any case, as the last component of a path
// ("out\nul.txt", "C:aux") - with any extension ("nul.txt", "nul.tar.gz"),
// trailing dots or spaces ("CON..", "com1 .x") or a colon ("nul:"). Opening
// such a name reaches the device wherever the path points: a read of "nul.txt"
// gives nothing, of "aux.txt" waits on a serial port, a write goes to it.
#ifndef DEVICENAMES_H
#define DEVICENAMES_H

#include <string>

// The device that the last component of path (UTF-8; after the last '/' or
// '\\', or after "X:") names, as it is spelt in upper case ("NUL", "COM1",
// "CONIN$"); empty when it names none ("console.txt", "com10", "lpt0",
// "nul_x", " nul"). A fullwidth slash is a character of the name.
std::string deviceNamed(const std::string& path);

// Whether path's last component names a device (deviceNamed is not empty).
inline bool isDeviceName(const std::string& path) { return !deviceNamed(path).empty(); }

// Why a path that names a device (isDeviceName) is no file for a run:
// "names the device NUL, not a file: Windows reads and writes the device
// whatever the folder or extension; give the file another name".
std::string deviceNameReason(const std::string& path);

#endif
