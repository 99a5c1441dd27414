// A seven-segment digit with its decimal point.
#include "controls.h"

#include "controlclass.h"
#include "windowsize.h"

DIGIT::DIGIT(HWND parent, int id, int x, int y)
    : strip(nullptr), pointBitmap(nullptr), cellWidth(0), cellHeight(0), value(0), point(0) {
  bool small = smallArtwork();
  strip = loadCells(small ? "digits" : "digits2", 10, &cellWidth, &cellHeight);
  pointBitmap = LoadBitmapA(moduleInstance, small ? "dpoint" : "dpoint2");
  // The window is exactly one cell in size, so loadCells must have filled cellWidth and cellHeight
  // before this call.
  createWindow(parent, id, x, y, cellWidth, cellHeight);
}

DIGIT::~DIGIT() {
  DeleteObject(strip);
  DeleteObject(pointBitmap);
}

void DIGIT::setValue(int figure) {
  if (figure == value) return;
  value = figure;
  repaint();
}

void DIGIT::setPoint(int flag) {
  // Any nonzero flag becomes 1, so 64 followed by 1 is no change and causes no repaint.
  int on = flag != 0;
  if (on == point) return;
  point = on;
  repaint();
}

// Gives the magnitude of a one-figure value: 7 and -7 both give 7, while 12 or -12 gives -1, which
// goes to paintCell as the cell index.
int DIGIT::figure() const {
  if (value >= 0 && value <= 9) return value;
  if (value >= -9 && value < 0) return -value;
  return -1;
}

LRESULT DIGIT::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_PAINT:
    paintCell(strip, figure(), cellWidth, cellHeight, point ? pointBitmap : nullptr);
    return 0;
  case WM_ERASEBKGND:
    return 1;
  default:
    return CONTROL::windowProc(hwnd, message, wParam, lParam);
  }
}
