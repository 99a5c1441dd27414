/*
 * Drives the panel with synthetic messages and turns what it draws back into values that a test
 * can compare. Input goes straight to a control's window and is handled before the call returns,
 * so a capture taken next shows its effect. The readers compare captured pixels with the bitmaps
 * in the model library, choosing the small or large set by the panel's width, so the library must
 * stay loaded. The context menu runs its own modal loop, so a timer callback reads it from inside
 * and ends it.
 */
#include "panelrig.h"

#include "readingtext.h"
#include "panelmenu.h"

namespace {

// The casts to short and then WORD keep the low 16 bits, so x = -1 travels as 0xFFFF and reads as
// -1 again once sign-extended.
void sendMouse(HWND window, UINT message, int x, int y) {
  SendMessageA(window, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON,
               MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y))));
}

// The top byte of each 32-bit pixel is not colour and is cleared; the readers clear it in their
// captures too before comparing.
std::vector<uint32_t> bitmapPixels(HBITMAP bitmap, int width, int height) {
  BITMAPINFO info = topDownInfo(width, height);
  std::vector<uint32_t> rgb(static_cast<size_t>(width) * height);
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, bitmap, 0, height, rgb.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  for (uint32_t& p : rgb) p &= 0xFFFFFF;
  return rgb;
}

#ifndef MN_GETHMENU
#define MN_GETHMENU 0x01E1
#endif

// A timer callback has no parameter for user data, so the result is passed through this pointer,
// valid only while contextMenu runs.
OpenMenu* openMenu = nullptr;   // what contextMenu is reading

std::string itemText(HMENU menu, int position) {
  char text[64] = {};
  GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
  return text;
}

// Runs inside the menu's modal loop: reads the menu that is open, then ends it.
void CALLBACK readOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND window = FindWindowA("#32768", nullptr);
  // A tick that comes before the menu is visible leaves the timer running, so the next one tries
  // again.
  if (!window || !IsWindowVisible(window)) return;
  KillTimer(nullptr, timer);
  HMENU menu = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
  openMenu->seen = true;
  GetWindowRect(window, &openMenu->place);
  for (int i = 0; i < GetMenuItemCount(menu); ++i) openMenu->items += itemText(menu, i) + ";";
  // The three choices are in the submenu of the first item; checks gets one character each, so X1
  // marked gives "-X-".
  HMENU sizes = GetSubMenu(menu, 0);
  for (UINT id : {MENU_AUTO, MENU_X1, MENU_X2})
    openMenu->checks += (GetMenuState(sizes, id, MF_BYCOMMAND) & MF_CHECKED) ? "X" : "-";
  // Ends the modal loop, which lets the SendMessageA in contextMenu return.
  EndMenu();
}

}  // namespace

OpenMenu PanelRig::contextMenu(int x, int y) {
  OpenMenu seen;
  openMenu = &seen;
  UINT_PTR timer = SetTimer(nullptr, 0, 20, readOpenMenu);
  seen.result = SendMessageA(panel(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(panel()),
                             MAKELPARAM(static_cast<WORD>(static_cast<short>(x)),
                                        static_cast<WORD>(static_cast<short>(y))));
  // If no menu was read the timer is still alive, and a later tick would write through the null
  // openMenu.
  if (!seen.seen) KillTimer(nullptr, timer);
  openMenu = nullptr;
  return seen;
}

Pixels::Pixels(const char* resourceName) {
  HBITMAP bitmap = LoadBitmapA(modelDll().module(), resourceName);
  BITMAP size{};
  if (!bitmap || !GetObjectA(bitmap, sizeof size, &size)) return;
  width = size.bmWidth;
  height = size.bmHeight;
  rgb = bitmapPixels(bitmap, width, height);
  DeleteObject(bitmap);
}

PanelRig::PanelRig(const std::map<std::string, std::string>& properties) : Rig(&properties) {
  if (active) active->userAction(0, 0, 0, USER_ACTION_SHOW_PANEL);
  if (panel()) {
    SetWindowPos(panel(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    UpdateWindow(panel());
  }
}

void PanelRig::press(int id, int x, int y) { sendMouse(control(id), WM_LBUTTONDOWN, x, y); }
void PanelRig::doubleClick(int id, int x, int y) {
  sendMouse(control(id), WM_LBUTTONDOWN, x, y);
  sendMouse(control(id), WM_LBUTTONUP, x, y);
  sendMouse(control(id), WM_LBUTTONDBLCLK, x, y);
  sendMouse(control(id), WM_LBUTTONUP, x, y);
}
void PanelRig::move(int id, int x, int y) { sendMouse(control(id), WM_MOUSEMOVE, x, y); }
void PanelRig::release(int id, int x, int y) { sendMouse(control(id), WM_LBUTTONUP, x, y); }

bool PanelRig::small() const {
  RECT client{};
  GetClientRect(panel(), &client);
  // Between the client widths of the two panel sizes; the larger one uses the bitmaps whose names
  // end in 2.
  return client.right < 400;
}

// Cells lie side by side in the bitmap: with 2 cells in 40 pixels, cell 1 starts at x = 20.
// Returns the first cell that matches in every pixel, or -1 when none does or the sizes differ.
int PanelRig::shownCell(int id, const char* bitmapName, int cells) const {
  Pixels bitmap(bitmapName);
  Capture shot(control(id));
  if (!bitmap.width) return -1;
  int cellWidth = bitmap.width / cells;
  if (shot.width != cellWidth || shot.height != bitmap.height) return -1;
  for (int cell = 0; cell < cells; ++cell) {
    bool same = true;
    for (int y = 0; y < shot.height && same; ++y)
      for (int x = 0; x < shot.width && same; ++x)
        same = (shot.pixels[y * shot.width + x] & 0xFFFFFF) == bitmap.at(cell * cellWidth + x, y);
    if (same) return cell;
  }
  return -1;
}

bool PanelRig::buttonPressed(int id) const {
  // Indexed by control id, so id must be 1, 2, 3 or 6.
  const char* names[] = {nullptr, "resetedgebtn", "gatepolbtn", "resetbtn", nullptr, nullptr, "modebtn"};
  std::string name = names[id];
  if (!small()) name += "2";
  return shownCell(id, name.c_str(), 2) == 1;
}

// Reads the digits from the highest id down, trying each figure without and then with its point. A
// digit 6 that shows 1 with its point adds "1."; a digit that matches nothing adds "?".
std::string PanelRig::panelText() const {
  Pixels strip(small() ? "digits" : "digits2");
  Pixels overlay(small() ? "dpoint" : "dpoint2");
  std::string text;
  int cellWidth = strip.width / 10;
  for (int i = 7; i >= 0; --i) {
    Capture shot(control(FIRST_DIGIT + i));
    char figure = '?';
    bool point = false;
    for (int cell = 0; cell < 10 && figure == '?'; ++cell) {
      for (int withPoint = 0; withPoint < 2 && figure == '?'; ++withPoint) {
        bool same = shot.width == cellWidth && shot.height == strip.height;
        for (int y = 0; y < shot.height && same; ++y)
          for (int x = 0; x < shot.width && same; ++x) {
            uint32_t expected = strip.at(cell * cellWidth + x, y);
            if (withPoint) expected |= overlay.at(x, y);
            same = (shot.pixels[y * shot.width + x] & 0xFFFFFF) == expected;
          }
        if (same) {
          figure = static_cast<char>('0' + cell);
          point = withPoint != 0;
        }
      }
    }
    text += figure;
    if (point) text += '.';
  }
  return text;
}

std::string PanelRig::glyphText() const {
  char text[SHOWN_TEXT_SIZE];
  return part.readout.text(text);
}

// The ids come in the order of ALL_LEDS, which an expected list must follow.
std::vector<int> PanelRig::litLeds() const {
  std::vector<int> lit;
  for (int id : ALL_LEDS)
    if (ledLit(id)) lit.push_back(id);
  return lit;
}

// The area is in client coordinates and must lie within the panel, as it indexes the pixels
// directly.
int PanelRig::offBackground(const RECT& area) const {
  Pixels background(small() ? "BKGROUND" : "BKGROUND2");
  Capture shot(panel());
  if (shot.width != background.width || shot.height != background.height) return -1;
  std::vector<RECT> controls;
  for (HWND child = GetWindow(panel(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r;
    GetWindowRect(child, &r);
    // Converts the rectangle's two corners from screen to client coordinates, so that p can be
    // tested against it.
    MapWindowPoints(HWND_DESKTOP, panel(), reinterpret_cast<POINT*>(&r), 2);
    controls.push_back(r);
  }
  int off = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      POINT p = {x, y};
      bool onControl = false;
      for (const RECT& r : controls) onControl = onControl || PtInRect(&r, p);
      if (!onControl && (shot.pixels[y * shot.width + x] & 0xFFFFFF) != background.at(x, y)) ++off;
    }
  return off;
}

bool storeWindowScale(long stored) {
  // The result is ignored because the key may not exist; a negative choice then simply leaves
  // nothing stored.
  RegDeleteKeyA(HKEY_CURRENT_USER, SETTINGS_KEY);
  if (stored < 0) return true;
  HKEY key;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, SETTINGS_KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return false;
  DWORD value = static_cast<DWORD>(stored);
  bool set = RegSetValueExA(key, WINDOW_SCALE_VALUE, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                            sizeof value) == ERROR_SUCCESS;
  RegCloseKey(key);
  return set;
}
