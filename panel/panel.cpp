// The instrument panel: binding the component opens the popup, whose
// messages arrive here. At WM_CREATE the panel makes its twenty controls and
// applies the three properties; its buttons change the polarities and the
// mode and restart the measurement; its context menu offers the window size;
// at WM_DESTROY it writes the properties back and deletes the controls.
#include "panel.h"

#include "controlclass.h"
#include "controls.h"
#include "ctimer.h"
#include "resource.h"
#include "valuetext.h"
#include "windowsize.h"

#include <windowsx.h>

#include <cstdlib>

namespace {

// The words the panel gives the host and the engine, which the panel passes
// as they stand: evaluate's mode word (the engine does not examine it), the
// flags of writeProperty and of currentTime (the host's own).
const int PANEL_MODE_WORD = 4;
const int PROPERTY_WRITE_FLAGS = 3;
const int CURRENT_TIME_FLAGS = -1;

int scaled(int v) { return MulDiv(v, scalePercent, 100); }

}  // namespace

int CTIMER::bindPart(ISCHEMPART* newPart) {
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
  return popup->setMessageHandler(this);
}

LRESULT CTIMER::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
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
void CTIMER::buildPanel(HWND window) {
  if (panelWindow) deleteControls();
  panelWindow = window;
  BUTTON** buttons[4] = {&resetEdgeButton, &gatePolarityButton, &resetButton, &modeButton};
  LED** leds[8] = {&resetEdgeLeds[0],    &resetEdgeLeds[1], &gatePolarityLeds[0],
                   &gatePolarityLeds[1], &modeLeds[0],      &modeLeds[1],
                   &modeLeds[2],         &modeLeds[3]};
  int digitCount = 0, buttonCount = 0, ledCount = 0;
  for (const PanelPlace& place : panelLayout) {
    int x = scaled(place.x);
    int y = scaled(place.y);
    const char* bitmap = smallArtwork() ? place.bitmap1 : place.bitmap2;
    switch (place.kind) {
    case PanelPlace::DIGIT_CONTROL:
      digits[digitCount++] = new (std::nothrow) DIGIT(window, place.id, x, y);
      break;
    case PanelPlace::BUTTON_CONTROL:
      *buttons[buttonCount++] = new (std::nothrow) BUTTON(window, place.id, x, y, bitmap);
      break;
    case PanelPlace::LED_CONTROL:
      *leds[ledCount++] = new (std::nothrow) LED(window, place.id, x, y, bitmap);
      break;
    }
  }
  setGatePolarity(readIntProperty(PROPERTY_GATEPOL.name, PROPERTY_GATEPOL.fallback));
  setResetEdge(readIntProperty(PROPERTY_RSTEDGE.name, PROPERTY_RSTEDGE.fallback));
  setMode(readIntProperty(PROPERTY_MODE.name, PROPERTY_MODE.fallback));
}

template <class T>
static void deleteControl(T*& control) {
  delete control;
  control = nullptr;
}

// The window handle goes too: a destroyed window's handle may later name
// another window.
void CTIMER::destroyPanel() {
  writeIntProperty(PROPERTY_GATEPOL.name, gatePolarity);
  writeIntProperty(PROPERTY_RSTEDGE.name, resetEdge);
  writeIntProperty(PROPERTY_MODE.name, mode);
  deleteControls();
}

void CTIMER::deleteControls() {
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

void CTIMER::paintBackground(HWND window) {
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
void CTIMER::openSizeMenu(HWND window, LPARAM position) {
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

LRESULT CTIMER::command(WPARAM wParam) {
  switch (LOWORD(wParam)) {
  case ControlId::RESET_EDGE_BUTTON:
    setResetEdge(nextSetting(resetEdge, ResetEdge::KINDS));
    return 0;
  case ControlId::GATE_POLARITY_BUTTON:
    setGatePolarity(nextSetting(gatePolarity, GatePolarity::KINDS));
    if (circuit) evaluate(now(), PANEL_MODE_WORD);
    return 0;
  case ControlId::RESET_BUTTON:
    manualReset();
    return 0;
  case ControlId::MODE_BUTTON:
    setMode(nextMode(mode));
    if (circuit) evaluate(now(), PANEL_MODE_WORD);
    manualReset();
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

// Before the digital model is attached there is no kernel to ask: time 0.
int64_t CTIMER::now() {
  int64_t time = 0;
  if (circuit) circuit->currentTime(&time, CURRENT_TIME_FLAGS);
  return time;
}

void CTIMER::manualReset() {
  shown = 0;
  count = 0;
  setDigits(0);
  gateOpenedAt = now();
}

void CTIMER::setResetEdge(int value) {
  resetEdge = value;
  for (int i = 0; i < ResetEdge::KINDS; ++i)
    if (resetEdgeLeds[i]) resetEdgeLeds[i]->setLit(value == i);
}

void CTIMER::setGatePolarity(int value) {
  gatePolarity = value;
  for (int i = 0; i < GatePolarity::KINDS; ++i)
    if (gatePolarityLeds[i]) gatePolarityLeds[i]->setLit(value == i);
}

void CTIMER::setMode(int value) {
  mode = value;
  for (int i = 0; i < Mode::KINDS; ++i)
    if (modeLeds[i]) modeLeds[i]->setLit(value == i);
  if (value >= 0 && value < Mode::KINDS) setPointMask(pointMaskForMode[value]);
}

int CTIMER::readIntProperty(const char* name, int fallback) {
  const char* text = nullptr;
  if (part)
    text = part->readProperty(name);
  else if (instance)
    text = instance->lookupProperty(name, nullptr);
  return texttoint(text, fallback);
}

void CTIMER::writeIntProperty(const char* name, int value) {
  char text[12];
  _itoa(value, text, 10);
  if (part) part->writeProperty(name, text, PROPERTY_WRITE_FLAGS);
}
