// The three pins the host drives and the levels a pin can have: plain values
// shared by the readers, the kernel and the reports (no Windows types).
#ifndef PINLEVEL_H
#define PINLEVEL_H

enum class Level : unsigned char { LOW, HIGH, UNDEFINED };

// The pins the kernel drives, by index.
enum { PIN_CLK = 0, PIN_CE = 1, PIN_RST = 2, PIN_COUNT = 3 };

// "CLK", "CE", "RST" for the indices above; null for others.
const char* pinName(int pin);

#endif
