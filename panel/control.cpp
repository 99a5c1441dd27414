// What every control shares: the window, its routing to the object, and
// painting from bitmap cells.
#include "controls.h"

#include "controlclass.h"

#include <cassert>
#include <cstdlib>

namespace {

// Every control window: a visible child with the class-specific style bit
// 0x80 (BS_BITMAP for a button), 0x50000080 in all.
const DWORD CONTROL_STYLE = WS_CHILD | WS_VISIBLE | 0x80;

}  // namespace

void* CONTROL::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size);
}

void CONTROL::operator delete(void* object) noexcept { std::free(object); }

CONTROL::CONTROL() : window(nullptr), previousProc(nullptr) {}

// The previous procedure goes back before the window is destroyed, so the
// messages that DestroyWindow sends never reach an object being destroyed.
CONTROL::~CONTROL() {
  if (previousProc) {
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
    previousProc = nullptr;
  }
  if (window) {
    DestroyWindow(window);
    window = nullptr;
  }
}

LRESULT CONTROL::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (previousProc) return CallWindowProcA(previousProc, hwnd, message, wParam, lParam);
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK CONTROL::routeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* control = reinterpret_cast<CONTROL*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!control) return DefWindowProcA(hwnd, message, wParam, lParam);
  return control->windowProc(hwnd, message, wParam, lParam);
}

void CONTROL::repaint() {
  if (!window) return;
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
}

void CONTROL::createWindow(HWND parent, int id, int x, int y, int width, int height) {
  window = CreateWindowExA(0, reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(controlClassAtom)),
                           "", CONTROL_STYLE, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), moduleInstance,
                           nullptr);
  if (window) attach();
}

// The user data is stored before routeMessage is installed, so routeMessage
// never runs for a window without its object.
void CONTROL::attach() {
  assert(window != nullptr && previousProc == nullptr);
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  previousProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(routeMessage)));
}

HBITMAP CONTROL::loadCells(const char* name, int cells, int* cellWidth, int* cellHeight) {
  HBITMAP bitmap = LoadBitmapA(moduleInstance, name);
  BITMAP info{};
  if (bitmap) GetObjectA(bitmap, sizeof info, &info);
  *cellWidth = info.bmWidth / cells;
  *cellHeight = info.bmHeight;
  return bitmap;
}

void CONTROL::paintCell(HBITMAP bitmap, int cell, int cellWidth, int cellHeight, HBITMAP overlay) {
  PAINTSTRUCT paint;
  HDC target = BeginPaint(window, &paint);
  HDC memory = CreateCompatibleDC(target);
  HGDIOBJ original = SelectObject(memory, bitmap);
  if (cell >= 0) {
    BitBlt(target, 0, 0, cellWidth, cellHeight, memory, cell * cellWidth, 0, SRCCOPY);
  } else {
    // No such cell: a blank one, the first cell's border and field colours
    // without its picture.
    RECT whole = {0, 0, cellWidth, cellHeight};
    RECT inner = {1, 1, cellWidth - 1, cellHeight - 1};
    HBRUSH border = CreateSolidBrush(GetPixel(memory, 0, 0));
    HBRUSH field = CreateSolidBrush(GetPixel(memory, 2, 2));
    FillRect(target, &whole, border);
    FillRect(target, &inner, field);
    DeleteObject(border);
    DeleteObject(field);
  }
  if (overlay) {
    SelectObject(memory, overlay);
    BitBlt(target, 0, 0, cellWidth, cellHeight, memory, 0, 0, SRCPAINT);
  }
  SelectObject(memory, original);
  DeleteDC(memory);
  EndPaint(window, &paint);
}
