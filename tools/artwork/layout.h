// Where things sit on the panel: the controls' places (client coordinates at
// x1; the x2 panel doubles them) and the boxes of the background's legends and
// marks at each size.
#pragma once

#include "coverage.h"

// The two artwork sets: x1 (scale 1) and x2 (scale 2).
enum class ArtSet { X1 = 1, X2 = 2 };

inline int scaleOf(ArtSet set) { return static_cast<int>(set); }

const int PANEL_WIDTH = 284;  // client size at x1
const int PANEL_HEIGHT = 160;

struct Place {
  int x;
  int y;
};

// Digit 0 (rightmost) to 7 (leftmost).
Place digitPlace(int digit);

enum ButtonKind { RESET_EDGE_BUTTON, GATE_POLARITY_BUTTON, RESET_BUTTON, MODE_BUTTON, BUTTON_KINDS };
Place buttonPlace(ButtonKind button);

// LEDs by child id, 4 and 5 (reset edge), 7 and 8 (gate polarity), 9 to 12 (mode).
// Any other id gives (-1, -1).
Place ledPlace(int id);
// The child id of LED 0 to 7, in the panel's order.
int ledId(int led);

struct Legend {
  const char* text;
  bool italic;  // the mode legends
  Box x1;
  Box x2;
};

enum MarkKind { RISING_EDGE, FALLING_EDGE, POSITIVE_PULSE, NEGATIVE_PULSE, BAR, MODE_BRACKET, MARK_KINDS };

struct Mark {
  MarkKind kind;
  Box x1;
  Box x2;
};

extern const Legend LEGENDS[8];
extern const Mark MARKS[MARK_KINDS];

inline const Box& boxFor(const Legend& legend, ArtSet set) { return set == ArtSet::X1 ? legend.x1 : legend.x2; }
inline const Box& boxFor(const Mark& mark, ArtSet set) { return set == ArtSet::X1 ? mark.x1 : mark.x2; }
