// The instrument panel: its layout, texts and the decimal points of each
// mode. The popup and its message handling are the instrument's own
// operations (bindPart, handleMessage).
#ifndef PANEL_H
#define PANEL_H

#include "modelfacts.h"

// The popup's caption.
extern const char PANEL_CAPTION[];

// Where each of the twenty controls sits, in the order they are made. x and
// y are client coordinates at scale 100, placed at MulDiv(v, scalePercent,
// 100); the ids are those of ControlId (modelfacts.h); the bitmap names are those of the x1 and x2 artwork (none for digits,
// which choose their own).
struct PanelPlace {
  enum Kind { DIGIT_CONTROL, BUTTON_CONTROL, LED_CONTROL } kind;
  int id;
  int x, y;
  const char* bitmap1;
  const char* bitmap2;
};
extern const PanelPlace panelLayout[20];

// The decimal points lit in each mode (bit i lights the point after digit i):
// TIME (secs) SS.ssssss, TIME (hms) H.MM.SS.sss, FREQUENCY the blinking
// rightmost point, COUNT none.
extern const int pointMaskForMode[Mode::KINDS];

#endif
