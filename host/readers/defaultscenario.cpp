#include "defaultscenario.h"

// A 1 kHz clock with the gate open, through the four modes by the panel's
// mode button, with a reset and a gate period.
const char* const DEFAULT_SCENARIO =
    "# 1 kHz on CLK, gate open (CE high), starting in COUNT\n"
    "clock 1kHz\n"
    "mode count\n"
    "frame 250ms\n"
    "until 8s\n"
    "at 0.5s rst pulse              # COUNT starts again from 0\n"
    "at 1s press mode               # TIME (secs), timing from 1 s\n"
    "at 1.5s ce low                 # the gate shuts: 0.5 s\n"
    "at 2.5s ce high                # and opens again: the time goes on\n"
    "at 3s press mode               # TIME (hms)\n"
    "at 4.9995s press mode          # FREQUENCY: whole windows from 5 s\n"
    "at 7s press mode               # COUNT\n";
