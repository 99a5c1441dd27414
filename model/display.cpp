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
  for (int i = 0; i < 8; ++i)
    if (digits[i]) digits[i]->setPoint((mask >> i) & 1);
}

// Digit i at x = 1350 - 150 i, y = -50: its figure (glyph 0 to 9), then its
// point (glyph 10 off, 11 on).
void CTIMER::drawDigitGlyphs() {
  if (!part) return;
  for (int i = 0; i < 8; ++i) {
    const DIGIT* digit = digits[i];
    if (!digit) continue;
    int x = 1350 - 150 * i;
    if (digit->figure() >= 0) part->drawGlyph(x, -50, 0, 0, digit->figure());
    part->drawGlyph(x, -50, 0, 0, 10 + digit->point);
  }
}

void CTIMER::drawPart(int state) {
  if (part) part->drawBody(state);
  drawDigitGlyphs();
}

void CTIMER::showData(int, TYPEDVALUE* value) {
  if (!value || value->typeCode != 2) return;
  setDigits(value->intValue);
  if (mode == MODE_FREQUENCY) setPointMask(blink);
  drawDigitGlyphs();
}

int CTIMER::userAction(int, int, int, int flags) {
  if ((flags & 1) && panelWindow) ShowWindow(panelWindow, SW_SHOW);
  return flags & static_cast<int>(0x80000000u);
}
