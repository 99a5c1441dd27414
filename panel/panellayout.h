// The panel's layout and caption: where each of its twenty controls sits,
// with its id and its bitmaps. Plain C++ without Windows types, so that the
// artwork generator draws from the same table.
#ifndef PANELLAYOUT_H
#define PANELLAYOUT_H

#include "modelfacts.h"

// The popup's caption.
extern const char PANEL_CAPTION[];

// The eight digits, four buttons and eight LEDs.
constexpr int PANEL_CONTROLS = 20;

// Where each control sits, in the order they are made. x and y are client
// coordinates at scale 100, placed at MulDiv(v, scalePercent, 100); the ids
// are those of ControlId (modelfacts.h); the bitmap names are those of the
// x1 and x2 artwork (none for digits, which choose their own).
struct PanelPlace {
  enum Kind { DIGIT_CONTROL, BUTTON_CONTROL, LED_CONTROL } kind;
  int id;
  int x, y;
  const char* bitmap1;
  const char* bitmap2;
};
extern const PanelPlace panelLayout[PANEL_CONTROLS];

#endif
