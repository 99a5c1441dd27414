// The panel's bitmap controls: push buttons, LEDs and seven-segment digits.
//
// Each control is a child window of the library's class "CONTROL", drawn
// entirely from the cells of its bitmaps and sized by one cell. The object
// behind a window is found through the window's user data: while a control is
// attached, GWLP_USERDATA holds its address and its window procedure is
// routeMessage. The controls know nothing of the instrument: ids, positions
// and bitmap names come from their owner.
//
// Only BUTTON takes input; a click reaches the parent as WM_COMMAND with the
// button's id in the low word of wParam, BN_CLICKED (0) in the high word and
// the button's window in lParam, sent so that the owner's action has run when
// the button shows its released look again. LED and DIGIT change only through
// their setters, which repaint synchronously and only on a change.
#ifndef CONTROLS_H
#define CONTROLS_H

#include <windows.h>

#include <cstddef>
#include <new>

class CONTROL {
public:
  virtual ~CONTROL();
  // Handles one message; everything a control does not handle ends in the
  // previous procedure (DefWindowProcA, the class's own).
  virtual LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // The window procedure of every attached control window: the object's
  // windowProc.
  static LRESULT CALLBACK routeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // Redraws the whole control before returning; nothing without a window.
  void repaint();

  // Controls come from the C heap, like the instrument object: new
  // (std::nothrow) gives null when memory runs out, without exceptions.
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* object) noexcept;

  HWND window;           // null before creation and after destruction
  WNDPROC previousProc;  // null while not attached

protected:
  CONTROL();
  // Creates the visible child window (style 0x50000080: WS_CHILD, WS_VISIBLE
  // and a class-specific bit) at (x, y), width x height, and attaches it.
  void createWindow(HWND parent, int id, int x, int y, int width, int height);
  // Loads a bitmap resource of the library and gives the size of one of its
  // cells, laid side by side.
  static HBITMAP loadCells(const char* name, int cells, int* cellWidth, int* cellHeight);
  // Paints cell `cell` of bitmap at (0, 0) with SRCCOPY, then, when overlay is
  // given, ORs the overlay's first cell onto it (SRCPAINT). One memory DC per
  // paint; the whole cell is drawn whatever the update region. A negative cell
  // paints a blank cell in the colours of the bitmap's first border and field
  // pixels.
  void paintCell(HBITMAP bitmap, int cell, int cellWidth, int cellHeight, HBITMAP overlay);

private:
  // Once, by createWindow, when the window exists.
  void attach();
};

class BUTTON : public CONTROL {
public:
  // Loads the two-cell bitmap (released, pressed), creates and attaches the
  // child window at (x, y), already scaled by the caller.
  BUTTON(HWND parent, int id, int x, int y, const char* bitmapName);
  ~BUTTON() override;
  LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  HBITMAP bitmap;
  int cellWidth;
  int cellHeight;
  int pressed;   // which cell shows: 0 released, 1 pressed

private:
  void track(LPARAM position);
  void release();
};

class LED : public CONTROL {
public:
  // Loads the two-cell bitmap (dark, lit), creates and attaches the window.
  LED(HWND parent, int id, int x, int y, const char* bitmapName);
  ~LED() override;
  LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  // Stores a changed state and repaints; an unchanged one does nothing.
  void setLit(int state);

  HBITMAP bitmap;
  int cellWidth;
  int cellHeight;
  int lit;
};

class DIGIT : public CONTROL {
public:
  // Loads "digits" and "dpoint" at scale 100, else "digits2" and "dpoint2",
  // creates and attaches the window; shows 0 without a point.
  DIGIT(HWND parent, int id, int x, int y);
  ~DIGIT() override;
  LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  // Stores a changed figure and repaints; an unchanged one does nothing.
  void setValue(int figure);
  // Any non-zero flag means on; repaints only when the point changes.
  void setPoint(int flag);
  // The figure on show: the value for 0 to 9 and its magnitude for -9 to -1
  // (a negative reading's remainders); -1 for a value that is no figure,
  // which shows as a blank, unlit cell.
  int figure() const;

  HBITMAP strip;        // ten cells, the figures 0 to 9
  HBITMAP pointBitmap;  // the decimal-point overlay, drawn at the strip's cell size
  int cellWidth;
  int cellHeight;
  int value;
  int point;

};

#endif
