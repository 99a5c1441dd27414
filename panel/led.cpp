// An LED: a dark or a lit lamp.
#include "controls.h"

LED::LED(HWND parent, int id, int x, int y, const char* bitmapName)
    : bitmap(nullptr), cellWidth(0), cellHeight(0), lit(0) {
  bitmap = loadCells(bitmapName, 2, &cellWidth, &cellHeight);
  createWindow(parent, id, x, y, cellWidth, cellHeight);
}

LED::~LED() { DeleteObject(bitmap); }

void LED::setLit(int state) {
  // The panel calls this for each LED of a group at every change, so only the lamps that really
  // switch are repainted.
  if (state == lit) return;
  lit = state;
  repaint();
}

LRESULT LED::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_PAINT:
    // Cell 0 is the dark lamp and cell 1 the lit one.
    paintCell(bitmap, lit ? 1 : 0, cellWidth, cellHeight, nullptr);
    return 0;
  case WM_ERASEBKGND:
    return 1;
  default:
    return CONTROL::windowProc(hwnd, message, wParam, lParam);
  }
}
