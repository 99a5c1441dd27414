// A push button: shows its pressed look while the pointer holds it down
// inside, and reports a click when released inside.
#include "controls.h"

#include <windowsx.h>

BUTTON::BUTTON(HWND parent, int id, int x, int y, const char* bitmapName)
    : bitmap(nullptr), cellWidth(0), cellHeight(0), pressed(0) {
  bitmap = loadCells(bitmapName, 2, &cellWidth, &cellHeight);
  createWindow(parent, id, x, y, cellWidth, cellHeight);
}

BUTTON::~BUTTON() { DeleteObject(bitmap); }

// While the button has the capture its look follows the pointer: pressed
// inside, released outside. Both coordinates are sign-extended, so a pointer
// left of or above the button is outside.
void BUTTON::track(LPARAM position) {
  if (GetCapture() != window) return;
  int x = GET_X_LPARAM(position);
  int y = GET_Y_LPARAM(position);
  int inside = x >= 0 && x < cellWidth && y >= 0 && y < cellHeight;
  if (inside != pressed) {
    pressed = inside;
    repaint();
  }
}

// A release with the pressed look showing is a click: the owner's action
// runs before the button shows its released look.
void BUTTON::release() {
  if (pressed) {
    int id = static_cast<int>(GetWindowLongPtrA(window, GWLP_ID));
    HWND parent = reinterpret_cast<HWND>(GetWindowLongPtrA(window, GWLP_HWNDPARENT));
    SendMessageA(parent, WM_COMMAND, static_cast<WPARAM>(id & 0xFFFF),
                 reinterpret_cast<LPARAM>(window));
    pressed = 0;
    repaint();
  }
  ReleaseCapture();
}

LRESULT BUTTON::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_PAINT:
    paintCell(bitmap, pressed, cellWidth, cellHeight, nullptr);
    return 0;
  case WM_ERASEBKGND:
    return 1;
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK:   // the second press of a double click is a press too
    SetCapture(window);
    track(lParam);
    return 0;
  case WM_MOUSEMOVE:
    track(lParam);
    return 0;
  case WM_LBUTTONUP:
    release();
    return 0;
  default:
    return CONTROL::windowProc(hwnd, message, wParam, lParam);
  }
}
