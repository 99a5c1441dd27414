// Pictures of the whole panel as it will look on the screen: the background
// with the twenty controls painted on it as the panel paints them (a cell
// copied, the point overlay ORed onto its figure).
#pragma once

#include <string>

#include "image.h"
#include "layout.h"

struct PanelState {
  int figures[8];        // digit 0 (rightmost) to 7
  unsigned pointMask;    // bit i: the point after digit i
  bool pressed[BUTTON_KINDS];
  unsigned litLeds;      // bit id: LED with that child id lit
};

// The panel of the given set in the given state.
Image composePanel(ArtSet set, const PanelState& state);

// Writes the previews into directory (which must exist): preview-x1.png and
// preview-x2.png (a reading of 1.5 s after a default start), preview-pressed-x1.png
// and preview-pressed-x2.png (the mode button held, every figure 8 with its
// point), preview-x1-zoom.png (the x1 panel enlarged four times) and
// strips.png (every bitmap on one sheet). Returns false if a file cannot be
// written; throws as drawBackground.
bool writePreviews(const std::string& directory);
