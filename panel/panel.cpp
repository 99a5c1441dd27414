// The panel's popup and its messages: binding the component opens the
// popup, whose messages arrive here. At WM_CREATE the panel makes its twenty
// controls and applies the three properties; its buttons' clicks go to its
// owner; its context menu offers the window size; at WM_DESTROY it writes
// the properties back and deletes the controls.
#include "panel.h"

#include "controlclass.h"
#include "controls.h"
#include "panellayout.h"
#include "resource.h"
#include "valuetext.h"
#include "windowsize.h"

#include <windowsx.h>

#include <cassert>
#include <cstdlib>

namespace {

// The flags of writeProperty, which the panel passes as they stand.
const int PROPERTY_WRITE_FLAGS = 3;

// Room for a 32-bit value as decimal text: a sign, ten digits and the NUL.
const int INT_TEXT_SIZE = 12;

int scaled(int v) { return MulDiv(v, scalePercent, 100); }

template <class T>
void deleteControl(T*& control) {
  delete control;
  control = nullptr;
}

}  // namespace

Panel::Panel(PanelOwner* owner)
    : part(nullptr), popup(nullptr), background(nullptr), panelWindow(nullptr), digits{},
      resetEdgeButton(nullptr), gatePolarityButton(nullptr), resetButton(nullptr), modeButton(nullptr),
      resetEdgeLeds{}, gatePolarityLeds{}, modeLeds{}, owner_(owner) {
  assert(owner != nullptr);
}

Panel::~Panel() { assert(background == nullptr); }

int Panel::bind(ISCHEMPART* newPart, IMSGHLR* handler) {
  part = newPart;
  loadWindowSize(SETTINGS_KEY);
  // A second binding of the same object loads the background afresh; the
  // earlier one is released rather than leaked.
  if (background) DeleteObject(background);
  background = LoadBitmapA(moduleInstance, smallArtwork() ? "BKGROUND" : "BKGROUND2");

  BITMAP size{};
  if (background) GetObjectA(background, sizeof size, &size);
  RECT outer = {0, 0, size.bmWidth, size.bmHeight};
  AdjustWindowRectEx(&outer, WS_POPUP | WS_CAPTION, FALSE, WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW);

  POPUPINFO info = {0, 0, PANEL_CAPTION, outer.right - outer.left, outer.bottom - outer.top, 0};
  popup = part ? part->openPopup(&info) : nullptr;
  if (!popup) return 0;
  return popup->setMessageHandler(handler);
}

// The host destroys the popup window inside closePopup; its WM_DESTROY
// writes the properties back and deletes the controls while the owner is
// whole.
void Panel::close() {
  if (part) part->closePopup(0);
  if (background) DeleteObject(background);
  background = nullptr;
}

LRESULT Panel::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_CREATE:
    buildPanel(window);
    return 1;
  case WM_DESTROY:
    // Only the panel's own window takes its controls with it.
    if (window == panelWindow) destroyPanel();
    return 0;
  case WM_PAINT:
    paintBackground(window);
    return 0;
  case WM_ERASEBKGND:
    return 1;
  case WM_CONTEXTMENU:
    openSizeMenu(window, lParam);
    return 1;
  case WM_COMMAND:
    return command(wParam);
  default:
    if (popup) return popup->defaultMessage(message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
  }
}

// A panel built again (the object bound a second time) replaces the
// controls of the first: they are deleted, never left behind with their
// windows.
void Panel::buildPanel(HWND window) {
  if (panelWindow) deleteControls();
  panelWindow = window;
  for (int i = 0; i < PANEL_CONTROLS; ++i) makeControl(window, i);
  owner_->setGatePolarity(readIntProperty(PROPERTY_GATEPOL.name, PROPERTY_GATEPOL.fallback));
  owner_->setResetEdge(readIntProperty(PROPERTY_RSTEDGE.name, PROPERTY_RSTEDGE.fallback));
  owner_->setMode(readIntProperty(PROPERTY_MODE.name, PROPERTY_MODE.fallback));
}

// The control of the layout's place index, in the field its id names: digit
// i is FIRST_DIGIT + i, the LED of mode m LED_TIME_SECS + m.
void Panel::makeControl(HWND window, int index) {
  const PanelPlace& place = panelLayout[index];
  int x = scaled(place.x);
  int y = scaled(place.y);
  const char* bitmap = smallArtwork() ? place.bitmap1 : place.bitmap2;
  int id = place.id;
  switch (place.kind) {
  case PanelPlace::DIGIT_CONTROL:
    assert(id >= ControlId::FIRST_DIGIT && id < ControlId::FIRST_DIGIT + DIGITS);
    digits[id - ControlId::FIRST_DIGIT] = new (std::nothrow) DIGIT(window, id, x, y);
    return;
  case PanelPlace::BUTTON_CONTROL: {
    BUTTON* button = new (std::nothrow) BUTTON(window, id, x, y, bitmap);
    if (id == ControlId::RESET_EDGE_BUTTON) resetEdgeButton = button;
    else if (id == ControlId::GATE_POLARITY_BUTTON) gatePolarityButton = button;
    else if (id == ControlId::RESET_BUTTON) resetButton = button;
    else {
      assert(id == ControlId::MODE_BUTTON);
      modeButton = button;
    }
    return;
  }
  case PanelPlace::LED_CONTROL: {
    LED* led = new (std::nothrow) LED(window, id, x, y, bitmap);
    if (id == ControlId::LED_RISING || id == ControlId::LED_FALLING)
      resetEdgeLeds[id - ControlId::LED_RISING] = led;
    else if (id == ControlId::LED_POSITIVE || id == ControlId::LED_NEGATIVE)
      gatePolarityLeds[id - ControlId::LED_POSITIVE] = led;
    else {
      assert(id >= ControlId::LED_TIME_SECS && id < ControlId::LED_TIME_SECS + Mode::KINDS);
      modeLeds[id - ControlId::LED_TIME_SECS] = led;
    }
    return;
  }
  }
}

// The window handle goes too: a destroyed window's handle may later name
// another window.
void Panel::destroyPanel() {
  PanelSettings settings = owner_->settings();
  writeIntProperty(PROPERTY_GATEPOL.name, settings.gatePolarity);
  writeIntProperty(PROPERTY_RSTEDGE.name, settings.resetEdge);
  writeIntProperty(PROPERTY_MODE.name, settings.mode);
  deleteControls();
}

void Panel::deleteControls() {
  for (DIGIT*& digit : digits) deleteControl(digit);
  deleteControl(resetEdgeButton);
  deleteControl(gatePolarityButton);
  deleteControl(resetButton);
  deleteControl(modeButton);
  for (LED*& led : resetEdgeLeds) deleteControl(led);
  for (LED*& led : gatePolarityLeds) deleteControl(led);
  for (LED*& led : modeLeds) deleteControl(led);
  panelWindow = nullptr;
}

void Panel::paintBackground(HWND window) {
  PAINTSTRUCT paint;
  HDC target = BeginPaint(window, &paint);
  HDC memory = CreateCompatibleDC(target);
  HGDIOBJ original = SelectObject(memory, background);
  BitBlt(target, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
         paint.rcPaint.bottom - paint.rcPaint.top, memory, paint.rcPaint.left, paint.rcPaint.top,
         SRCCOPY);
  SelectObject(memory, original);
  DeleteDC(memory);
  EndPaint(window, &paint);
}

// "PopupMenu" opens at the pointer; its one entry, "Window size", holds
// "Auto", "x1" and "x2", the current choice checked. The chosen entry comes
// back as WM_COMMAND.
void Panel::openSizeMenu(HWND window, LPARAM position) {
  SetForegroundWindow(window);
  HMENU menu = LoadMenuA(moduleInstance, MAKEINTRESOURCEA(IDR_PANEL_MENU));
  HMENU popupMenu = GetSubMenu(menu, 0);
  int current = currentWindowSize();
  CheckMenuItem(popupMenu, IDM_SIZE_AUTO, current == SizeChoice::AUTO ? MF_CHECKED : MF_UNCHECKED);
  CheckMenuItem(popupMenu, IDM_SIZE_X1, current == SizeChoice::X1 ? MF_CHECKED : MF_UNCHECKED);
  CheckMenuItem(popupMenu, IDM_SIZE_X2, current == SizeChoice::X2 ? MF_CHECKED : MF_UNCHECKED);
  TrackPopupMenuEx(popupMenu, TPM_RIGHTBUTTON, GET_X_LPARAM(position), GET_Y_LPARAM(position),
                   window, nullptr);
  DestroyMenu(menu);
}

LRESULT Panel::command(WPARAM wParam) {
  switch (LOWORD(wParam)) {
  case ControlId::RESET_EDGE_BUTTON:
  case ControlId::GATE_POLARITY_BUTTON:
  case ControlId::RESET_BUTTON:
  case ControlId::MODE_BUTTON:
    owner_->buttonPressed(LOWORD(wParam));
    return 0;
  case IDM_SIZE_AUTO:
    chooseWindowSize(SizeChoice::AUTO);
    return 1;
  case IDM_SIZE_X1:
    chooseWindowSize(SizeChoice::X1);
    return 1;
  case IDM_SIZE_X2:
    chooseWindowSize(SizeChoice::X2);
    return 1;
  default:
    return 0;
  }
}

int Panel::readIntProperty(const char* name, int fallback) {
  const char* text = part ? part->readProperty(name) : owner_->instanceProperty(name);
  return texttoint(text, fallback);
}

void Panel::writeIntProperty(const char* name, int value) {
  char text[INT_TEXT_SIZE];
  _itoa(value, text, 10);
  if (part) part->writeProperty(name, text, PROPERTY_WRITE_FLAGS);
}
