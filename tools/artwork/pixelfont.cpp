/*
 * Turns short strings into pixels from a built-in table of hand-drawn glyphs. One layout walk
 * serves both measuring and drawing: it looks up each character, places it after the gap its left
 * neighbour calls for, and hands glyph and column to a callback. Measuring passes a callback that
 * does nothing, drawing one that sets the inked pixels. A character outside the table ends the
 * walk with -1, so drawing measures first.
 */
#include "pixelfont.h"

#include <cstring>

namespace {

// '#' ink, '.' none. Eight rows, all of one width.
struct Glyph {
  char code;
  const char* rows[8];
};

const Glyph GLYPHS[] = {
    {' ', {".", ".", ".", ".", ".", ".", ".", "."}},
    {'(', {".#", "#.", "#.", "#.", "#.", "#.", "#.", ".#"}},
    {')', {"#.", ".#", ".#", ".#", ".#", ".#", ".#", "#."}},
    {'A', {"...", ".#.", "#.#", "#.#", "###", "#.#", "#.#", "..."}},
    {'C', {"...", ".##", "#..", "#..", "#..", "#..", ".##", "..."}},
    {'D', {"....", "###.", "#..#", "#..#", "#..#", "#..#", "###.", "...."}},
    {'E', {"...", "###", "#..", "##.", "#..", "#..", "###", "..."}},
    {'F', {"...", "###", "#..", "##.", "#..", "#..", "#..", "..."}},
    {'G', {"....", ".###", "#...", "#...", "#.##", "#..#", ".###", "...."}},
    {'I', {".", "#", "#", "#", "#", "#", "#", "."}},
    {'L', {"...", "#..", "#..", "#..", "#..", "#..", "###", "..."}},
    {'M', {".....", "#...#", "##.##", "#.#.#", "#...#", "#...#", "#...#", "....."}},
    {'N', {"....", "#..#", "##.#", "##.#", "#.##", "#.##", "#..#", "...."}},
    {'O', {"....", ".##.", "#..#", "#..#", "#..#", "#..#", ".##.", "...."}},
    {'P', {"...", "##.", "#.#", "#.#", "##.", "#..", "#..", "..."}},
    {'Q', {"....", ".##.", "#..#", "#..#", "#..#", "#.#.", ".#.#", "...."}},
    {'R', {"...", "##.", "#.#", "#.#", "##.", "#.#", "#.#", "..."}},
    {'S', {"...", ".##", "#..", ".#.", "..#", "..#", "##.", "..."}},
    {'T', {"...", "###", ".#.", ".#.", ".#.", ".#.", ".#.", "..."}},
    {'U', {"....", "#..#", "#..#", "#..#", "#..#", "#..#", ".##.", "...."}},
    {'Y', {"...", "#.#", "#.#", ".#.", ".#.", ".#.", ".#.", "..."}},
    {'c', {"...", "...", ".##", "#..", "#..", "#..", ".##", "..."}},
    {'e', {"...", "...", ".#.", "#.#", "###", "#..", ".##", "..."}},
    {'h', {"...", "#..", "##.", "#.#", "#.#", "#.#", "#.#", "..."}},
    {'m', {".....", ".....", "####.", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "....."}},
    {'s', {"...", "...", ".##", "#..", ".#.", "..#", "##.", "..."}},
};

// Matches the exact character, so case counts: 'C' and 'c' are separate glyphs, and a letter
// present in one case only is not found in the other.
const Glyph* findGlyph(char code) {
  for (const Glyph& g : GLYPHS)
    if (g.code == code) return &g;
  return nullptr;
}

// Row 0 stands for the whole glyph, which is why blank rows are written out at full width in the
// table.
int glyphWidth(const Glyph& g) { return static_cast<int>(std::strlen(g.rows[0])); }

// Blank columns between two neighbours: none between a parenthesis and a
// small letter without an ascender, whose ink starts below the parenthesis's
// inner tip.
bool isShortSmall(char c) { return c == 'c' || c == 'e' || c == 'm' || c == 's'; }

// "(s)" takes 2 + 3 + 2 = 7 columns with no gaps, while "(A" has one blank column after the
// parenthesis.
int gapBetween(char left, char right) {
  return (left == '(' && isShortSmall(right)) || (right == ')' && isShortSmall(left)) ? 0 : 1;
}

// The italic form moves the upper half of each glyph's inked rows one pixel
// to the right: rows 1 to 3 of a capital, 2 and 3 of a small letter.
int italicSplit(const Glyph& g) {
  int top = -1, bottom = -1;
  for (int row = 0; row < 8; row++) {
    for (const char* p = g.rows[row]; *p; p++) {
      if (*p == '.') continue;
      if (top < 0) top = row;
      bottom = row;
    }
  }
  // A capital inked in rows 1 to 6 gives 1 + 6 / 2 = 4, a small letter in rows 2 to 6 gives 2 + 5
  // / 2 = 4, so the slant breaks at the same row across a word. A space has no ink and gives 0:
  // nothing to shift.
  return top < 0 ? 0 : top + (bottom - top + 1) / 2;
}

// Walks text, calling draw(glyph, column) for each glyph; returns the width.
template <typename Draw>
int layOut(const char* text, bool italic, Draw draw) {
  int column = 0, width = 0;
  for (const char* p = text; *p; p++) {
    const Glyph* g = findGlyph(*p);
    if (!g) return -1;
    if (p != text) column += gapBetween(p[-1], *p);
    draw(*g, column);
    column += glyphWidth(*g);
    width = column;
  }
  // The shifted upper half of the last glyph may reach one column further; empty text stays 0
  // wide.
  return width > 0 && italic ? width + 1 : width;
}

}  // namespace

int pixelTextWidth(const char* text, bool italic) {
  return layOut(text, italic, [](const Glyph&, int) {});
}

int drawPixelText(Image& image, int x, int y, const char* text, bool italic, unsigned colour) {
  auto draw = [&](const Glyph& g, int column) {
    int split = italic ? italicSplit(g) : 0;
    for (int row = 0; row < 8; row++) {
      int shift = row < split ? 1 : 0;
      for (int i = 0; g.rows[row][i]; i++) {
        if (g.rows[row][i] == '#') image.set(x + column + i + shift, y + row, colour);
      }
    }
  };
  // The walk draws as it goes and would stop at an unknown character with the earlier glyphs
  // already in the image, so the whole text is checked before the first pixel is set.
  if (pixelTextWidth(text, italic) < 0) return -1;
  return layOut(text, italic, draw);
}
