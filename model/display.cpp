// The reading on the panel's digits and on the schematic component.
#include "ctimer.h"

void CTIMER::setDigits(int) {}

void CTIMER::setPointMask(int) {}

void CTIMER::drawDigitGlyphs() {}

void CTIMER::drawPart(int) {}

void CTIMER::showData(int, TYPEDVALUE*) {}

int CTIMER::userAction(int, int, int, int) { return 0; }
