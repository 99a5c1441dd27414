// What the panel shows: the reading on its eight digits and, from the same
// figures and points, as digit symbols on the schematic component, so that
// panel and schematic always agree; the settings on its LEDs.
//
// Without the digits (before WM_CREATE or after WM_DESTROY) nothing holds a
// figure: the setters have nothing to set and no digit symbol is drawn.
#include "panel.h"

#include "controls.h"

// A negative reading gives remainders from -9 to 0, which the digits show
// by their magnitude.
void Panel::setDigits(int reading) {
  for (DIGIT* digit : digits) {
    if (digit) digit->setValue(reading % 10);
    reading /= 10;
  }
}

void Panel::setPointMask(int mask) {
  for (int i = 0; i < DIGITS; ++i)
    if (digits[i]) digits[i]->setPoint((mask >> i) & 1);
}

void Panel::drawDigitGlyphs() {
  if (!part) return;
  for (int i = 0; i < DIGITS; ++i) {
    const DIGIT* digit = digits[i];
    if (!digit) continue;
    int x = digitSymbolX(i);
    if (digit->figure() >= 0) part->drawGlyph(x, DigitSymbol::Y, 0, 0, digit->figure());
    part->drawGlyph(x, DigitSymbol::Y, 0, 0, digit->point ? DigitSymbol::POINT_ON : DigitSymbol::POINT_OFF);
  }
}

void Panel::drawPart(int state) {
  if (part) part->drawBody(state);
  drawDigitGlyphs();
}

void Panel::show() {
  if (panelWindow) ShowWindow(panelWindow, SW_SHOW);
}

void Panel::showResetEdge(int value) {
  for (int i = 0; i < ResetEdge::KINDS; ++i)
    if (resetEdgeLeds[i]) resetEdgeLeds[i]->setLit(value == i);
}

void Panel::showGatePolarity(int value) {
  for (int i = 0; i < GatePolarity::KINDS; ++i)
    if (gatePolarityLeds[i]) gatePolarityLeds[i]->setLit(value == i);
}

void Panel::showMode(int value) {
  for (int i = 0; i < Mode::KINDS; ++i)
    if (modeLeds[i]) modeLeds[i]->setLit(value == i);
  if (const ModeFacts* facts = modeFacts(value)) setPointMask(facts->pointMask);
}
