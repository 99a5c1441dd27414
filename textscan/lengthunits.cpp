/*
 * Parallel tables: scanlength finds a unit name's index and takes the factor at the same index.
 */
#include "lengthunits.h"

#include "textscan.h"

const char* const lengthunitnames[] = {"m",  "cm", "mm", "um", "nm", "yd",
                                       "ft", "in", "th", "mil", nullptr};

const double lengthunitfactors[] = {100000000.0, 1000000.0, 100000.0, 100.0,  0.1,
                                    91440000.0,  footfactor, inchfactor, 2540.0, 2540.0};

// The - 1 leaves out the closing null: 11 name slots, 10 factors.
static_assert(sizeof lengthunitfactors / sizeof *lengthunitfactors ==
                  sizeof lengthunitnames / sizeof *lengthunitnames - 1,
              "a factor for every unit name");
