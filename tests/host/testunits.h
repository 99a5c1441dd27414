// Time units in picoseconds for the host's tests, written here as literals
// of their own rather than taken from the code under test, so that a wrong
// unit there shows as a wrong value.
#ifndef TESTUNITS_H
#define TESTUNITS_H

#include <cstdint>

const int64_t US = 1000000;
const int64_t MS = 1000000000;
const int64_t SEC = 1000000000000;

#endif
