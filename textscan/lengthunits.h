// Internal to the text library: the factors of the length units, in units of
// 10 nm (1e8 per metre), in the order of lengthunitnames.
#ifndef LENGTHUNITS_H
#define LENGTHUNITS_H

extern const double lengthunitfactors[];

// The feet mark ' and the inch mark ".
const double footfactor = 30480000.0;
const double inchfactor = 2540000.0;

#endif
