// A bound instrument with its panel shown, and what the tests read off it:
// the control windows by child id, the cells they show on the screen, and the
// digit symbols drawn on the component.
#ifndef PANELRIG_H
#define PANELRIG_H

#include "capture.h"
#include "messagelog.h"
#include "rig.h"

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The panel's controls by child id, under the names the model and the host
// share (RESET_BUTTON, LED_COUNT, FIRST_DIGIT + i, ...).
using namespace ControlId;

// The eight LEDs, in the order of their ids.
const int ALL_LEDS[] = {LED_RISING,    LED_FALLING,  LED_POSITIVE,  LED_NEGATIVE,
                        LED_TIME_SECS, LED_TIME_HMS, LED_FREQUENCY, LED_COUNT};

// A bitmap resource of the DLL as 0x00RRGGBB pixels, top row first.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
  explicit Pixels(const char* resourceName);
  uint32_t at(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

// What the panel's context menu showed while it was open.
struct OpenMenu {
  bool seen = false;    // the menu opened
  LRESULT result = 0;   // WM_CONTEXTMENU's
  std::string items;    // the open menu's entries, each followed by ';'
  std::string checks;   // the marks of "Auto", "x1" and "x2": 'X' checked, '-' not
  RECT place{};         // the menu's window, in screen coordinates
};

// Stores the panel size choice that a load of the DLL reads (none when -1:
// the settings key is deleted); false when it cannot be stored.
bool storeWindowScale(long stored);

class PanelRig : public Rig {
public:
  explicit PanelRig(const std::map<std::string, std::string>& properties = {});

  HWND panel() const { return part.window(); }
  HWND control(int id) const { return GetDlgItem(panel(), id); }

  // Mouse messages as the system sends them to a button, in its client
  // coordinates (each sign-extended from 16 bits by the receiver).
  void press(int id, int x = 5, int y = 5);
  void doubleClick(int id, int x = 5, int y = 5);
  void move(int id, int x, int y);
  void release(int id, int x = 5, int y = 5);
  void click(int id) { press(id); release(id); }
  // Sends the panel WM_CONTEXTMENU for the screen position (x, y), reads the
  // menu while it is open, then closes it.
  OpenMenu contextMenu(int x, int y);

  // The cell of bitmapName (cut into cells) that the control shows on the
  // screen, or -1 when none matches exactly.
  int shownCell(int id, const char* bitmapName, int cells) const;
  bool ledLit(int id) const { return shownCell(id, small() ? "grnled" : "grnled2", 2) == 1; }
  bool buttonPressed(int id) const;
  // The eight digits as the panel shows them, points included ("01.500000");
  // '?' for a cell that shows no figure of the strip.
  std::string panelText() const;
  // The same, as the host reads it back from the glyphs drawn on the
  // component; empty before a figure is drawn.
  std::string glyphText() const;
  // Which of the twelve LEDs (ids 4 .. 12) are lit, as a set of ids.
  std::vector<int> litLeds() const;
  // The pixels of area on the panel, outside its controls' windows, that are
  // not the background artwork's at the same place; -1 when the panel is not
  // the artwork's size.
  int offBackground(const RECT& area) const;

  bool small() const;
};

#endif
