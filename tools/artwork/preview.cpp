/*
 * Builds panel pictures by copying cells out of the generated bitmaps onto the background, then
 * writes them as PNG files. A panel state picks the cell for each digit, button and LED; two fixed
 * states, one at rest and one with a button held, are each composed for both sets. A separate
 * sheet stacks the bare bitmaps.
 */
#include "preview.h"

#include <algorithm>

#include "artwork.h"
#include "pngfile.h"
#include "writefile.h"

namespace {

// A reading of 1.5 s in mode 0 after a default start: "01.500000", LEDs 4 and
// 7 (both polarities 0) and 12 (mode 3, the default) lit.
PanelState startState() {
  PanelState s = {{0, 0, 0, 0, 0, 5, 1, 0}, 1u << 6, {false, false, false, false}, 0};
  s.litLeds = 1u << 4 | 1u << 7 | 1u << 12;
  return s;
}

// Starts from the state at rest, so the same LEDs stay lit.
PanelState pressedState() {
  PanelState s = startState();
  for (int& figure : s.figures) figure = 8;
  s.pointMask = 0xFF;
  s.pressed[MODE_BUTTON] = true;
  return s;
}

// Every bitmap of both sets on a light sheet, one under the other.
Image sheet() {
  std::vector<Image> parts;
  for (ArtSet set : {ArtSet::X1, ArtSet::X2}) {
    parts.push_back(drawDigitStrip(set));
    parts.push_back(drawPointOverlay(set));
    parts.push_back(drawButton(set));
    parts.push_back(drawLed(set));
  }
  int width = 0, height = 0;
  for (const Image& p : parts) {
    // Margins of 4 pixels: left and right here, one below each bitmap, and one above the first,
    // added when the sheet is created.
    width = std::max(width, p.width + 8);
    height += p.height + 4;
  }
  Image out(width, height + 4, grey(240));
  int y = 4;
  for (const Image& p : parts) {
    blit(out, 4, y, p, 0, 0, p.width, p.height, false);
    y += p.height + 4;
  }
  return out;
}

}  // namespace

Image composePanel(ArtSet set, const PanelState& state) {
  int scale = scaleOf(set);
  Image panel = drawBackground(set);
  Image strip = drawDigitStrip(set), point = drawPointOverlay(set);
  Image key = drawButton(set), led = drawLed(set);
  // The strip holds the figures 0 to 9 side by side, so figure 5 starts at 5 * cellWidth; a
  // state's figures must stay in 0 to 9.
  int cellWidth = strip.width / 10, cellHeight = strip.height;
  for (int i = 0; i < 8; i++) {
    Place p = digitPlace(i);
    int figure = state.figures[i];
    blit(panel, p.x * scale, p.y * scale, strip, figure * cellWidth, 0, cellWidth, cellHeight, false);
    // The point goes on after its figure, whose plain copy would otherwise wipe it out.
    if (state.pointMask >> i & 1u)
      blit(panel, p.x * scale, p.y * scale, point, 0, 0, cellWidth, cellHeight, true);
  }
  for (int b = 0; b < BUTTON_KINDS; b++) {
    Place p = buttonPlace(static_cast<ButtonKind>(b));
    int cell = key.width / 2;
    // The bitmap holds two cells of equal width, released on the left and pressed on the right.
    blit(panel, p.x * scale, p.y * scale, key, state.pressed[b] ? cell : 0, 0, cell, key.height, false);
  }
  for (int i = 0; i < 8; i++) {
    // The id, not the loop index, selects both the place and the bit in litLeds.
    int id = ledId(i);
    Place p = ledPlace(id);
    int cell = led.width / 2;
    bool lit = state.litLeds >> id & 1u;
    blit(panel, p.x * scale, p.y * scale, led, lit ? cell : 0, 0, cell, led.height, false);
  }
  return panel;
}

bool writePreviews(const std::string& directory) {
  const std::string dir = directory + "/";
  Image x1 = composePanel(ArtSet::X1, startState());
  bool ok = writeFile(dir + "preview-x1.png", encodePng(x1));
  // The write comes before "&& ok", so one failed file does not keep the later ones from being
  // written.
  ok = writeFile(dir + "preview-x2.png", encodePng(composePanel(ArtSet::X2, startState()))) && ok;
  ok = writeFile(dir + "preview-pressed-x1.png", encodePng(composePanel(ArtSet::X1, pressedState()))) && ok;
  ok = writeFile(dir + "preview-pressed-x2.png", encodePng(composePanel(ArtSet::X2, pressedState()))) && ok;
  ok = writeFile(dir + "preview-x1-zoom.png", encodePng(enlarge(x1, 4))) && ok;
  ok = writeFile(dir + "strips.png", encodePng(sheet())) && ok;
  return ok;
}
