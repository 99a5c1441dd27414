// The reading on the panel's eight digits and on the schematic component.
//
// The digits hold what is on show; the schematic's digit symbols are drawn
// from the same figures and points, so panel and schematic always agree.
// Without the panel's digits (before its WM_CREATE or after its WM_DESTROY)
// nothing holds a figure: the digits' setters have nothing to set and no
// digit symbol is drawn.
#include "controls.h"
#include "ctimer.h"
#include "panel.h"

#include <windows.h>

// Digit i takes the i-th decimal figure from the right, leading zeros
// included; figures beyond the eighth are dropped. A negative reading gives
// remainders from -9 to 0, which the digits show by their magnitude.
void CTIMER::setDigits(int reading) {
  for (DIGIT* digit : digits) {
    if (digit) digit->setValue(reading % 10);
    reading /= 10;
  }
}

void CTIMER::setPointMask(int mask) {
  for (int i = 0; i < DIGITS; ++i)
    if (digits[i]) digits[i]->setPoint((mask >> i) & 1);
}

// Each digit's symbol in its place: its figure, then its point.
void CTIMER::drawDigitGlyphs() {
  if (!part) return;
  for (int i = 0; i < DIGITS; ++i) {
    const DIGIT* digit = digits[i];
    if (!digit) continue;
    int x = digitSymbolX(i);
    if (digit->figure() >= 0) part->drawGlyph(x, DigitSymbol::Y, 0, 0, digit->figure());
    part->drawGlyph(x, DigitSymbol::Y, 0, 0, digit->point ? DigitSymbol::POINT_ON : DigitSymbol::POINT_OFF);
  }
}

void CTIMER::drawPart(int state) {
  if (part) part->drawBody(state);
  drawDigitGlyphs();
}

void CTIMER::showData(int, TYPEDVALUE* value) {
  if (!value || value->typeCode != TYPE_INTEGER) return;
  setDigits(value->intValue);
  if (mode == Mode::FREQUENCY) setPointMask(blink);
  drawDigitGlyphs();
}

// The flags come back with every bit but bit 31 cleared.
int CTIMER::userAction(int, int, int, int flags) {
  if ((flags & USER_ACTION_SHOW_PANEL) && panelWindow) ShowWindow(panelWindow, SW_SHOW);
  return flags & static_cast<int>(0x80000000u);
}
