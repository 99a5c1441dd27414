// The reading on show: the component model's drawing, animation and user
// action, on the panel's digits and the schematic's digit symbols.
#include "ctimer.h"

void CTIMER::drawPart(int state) { panel_.drawPart(state); }

// A mode that latches its reading each second shows the latch's blink on
// its point; the others keep the points their mode set.
void CTIMER::showData(int, TYPEDVALUE* value) {
  if (!value || value->typeCode != TYPE_INTEGER) return;
  panel_.setDigits(value->intValue);
  if (modeMeasures(engine_.mode, MeasureKind::WINDOW_COUNT)) panel_.setPointMask(engine_.blink);
  panel_.drawDigitGlyphs();
}

// The flags come back with every bit but bit 31 cleared.
int CTIMER::userAction(int, int, int, int flags) {
  if (flags & USER_ACTION_SHOW_PANEL) panel_.show();
  return flags & static_cast<int>(0x80000000u);
}
