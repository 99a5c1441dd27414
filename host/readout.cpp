/*
 * Turns glyphs drawn at x positions into eight stored places and reads them back as text, place 7
 * first.
 */
#include "readout.h"

void Readout::glyph(int x, int glyph) {
  // x 1350 is place 0, the last in the text; x 300 is place 7.
  int offset = 1350 - x;
  if (offset < 0 || offset % 150 != 0 || offset / 150 > 7) return;
  int digit = offset / 150;
  if (glyph == 10 || glyph == 11) {
    points_[digit] = glyph == 11;
  } else if (glyph < 10) {
    // Figures are stored one up, as 0 means blank: 9 becomes 10, a negative glyph 11, read back as
    // '?'.
    figures_[digit] = glyph >= 0 ? 1 + glyph : 11;
    drawn_ = true;
  }
}

char* Readout::text(char* buffer) const {
  char* out = buffer;
  if (drawn_) {
    for (int digit = 7; digit >= 0; --digit) {
      int figure = figures_[digit];
      *out++ = figure == 0 ? ' ' : figure <= 10 ? static_cast<char>('0' + figure - 1) : '?';
      if (points_[digit]) *out++ = '.';
    }
  }
  *out = '\0';
  return buffer;
}
