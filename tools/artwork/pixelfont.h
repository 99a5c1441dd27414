// The hand-drawn legend font of the x1 panel: capitals 6 pixels high with
// 1-pixel strokes, lower case 5 pixels high, parentheses 8 pixels high, drawn
// into an 8-row text line (row 0 above the capitals, rows 1 to 6 the capitals,
// row 7 below the baseline), in solid ink without smoothing, which reads best at
// this size. Glyphs are 1 to 5 pixels wide with 1 pixel between them (none
// between a parenthesis and a small letter without an ascender); a space is 1
// pixel wide. The italic form shifts the upper half of each glyph one pixel to
// the right.
#pragma once

#include "image.h"

// The width in pixels of text drawn with drawPixelText, or -1 if it holds a
// character that the font lacks.
int pixelTextWidth(const char* text, bool italic);

// Draws text in colour with its line's row 0 at y and its first column at x,
// and returns its width (as pixelTextWidth).
// A text with a character that the font lacks is not drawn at all: -1.
int drawPixelText(Image& image, int x, int y, const char* text, bool italic, unsigned colour);
