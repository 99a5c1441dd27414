// The instrument panel: the popup that the component opens, its messages,
// its background, its twenty controls (eight DIGITs, four BUTTONs, eight
// LEDs), the properties it reads and writes back, and the window-size menu;
// and what it shows: the reading on the digits and as digit symbols on the
// schematic component, the settings on the LEDs and the mode's points.
//
// The settings and the measurement are its owner's (panelowner.h): the
// panel gives the owner the settings it reads, asks for the settings it
// writes back, and tells it of each button's click; the owner has the panel
// show what changed.
#ifndef PANEL_H
#define PANEL_H

#include "hostapi.h"
#include "modelfacts.h"
#include "panelowner.h"

#include <windows.h>

class BUTTON;
class DIGIT;
class LED;

class Panel {
public:
  // owner: the instrument that holds the panel, not null; nothing is made yet.
  explicit Panel(PanelOwner* owner);
  // The panel must be closed first (close).
  ~Panel();
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  // Binding (bindPart), in this order: stores part; reads the window-size
  // setting on the first binding of the load; loads the background of the
  // scale (releasing one loaded before); asks part for a popup whose client
  // area is the background, captioned PANEL_CAPTION; and installs handler
  // on it. Gives what setMessageHandler gives, 0 without a popup.
  int bind(ISCHEMPART* newPart, IMSGHLR* handler);
  // Asks the component to close the popup (its WM_DESTROY writes the
  // properties back and deletes the controls), then releases the
  // background. For the end of the owner's life.
  void close();

  // A message of the popup (handleMessage): WM_CREATE builds the panel (1),
  // WM_DESTROY writes the properties back and deletes the controls (0),
  // WM_PAINT copies the background (0), WM_ERASEBKGND erases nothing (1),
  // WM_CONTEXTMENU opens the window-size menu (1), WM_COMMAND acts on a
  // button's click (0) or a menu entry (1); the popup's default processing
  // takes every other message.
  LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // The reading on the eight digits: digit i takes the i-th decimal figure
  // from the right, leading zeros included; figures beyond the eighth are
  // dropped. A negative reading gives remainders from -9 to 0.
  void setDigits(int reading);
  // Bit i of mask lights the point of digit i; higher bits do nothing.
  void setPointMask(int mask);
  // Each digit's symbol on the component: its figure, then its point.
  void drawDigitGlyphs();
  // The component's body, then the digit symbols (drawPart).
  void drawPart(int state);
  // Shows the popup's window (userAction); nothing before it exists.
  void show();

  // The settings on the LEDs: the LED of the value lit, the others of its
  // group dark; for a mode also its points (MODES), which a value that is
  // no mode leaves as they were.
  void showResetEdge(int value);
  void showGatePolarity(int value);
  void showMode(int value);

  // A property as decimal text: the component's, or without a component the
  // simulated instance's (the owner's), converted by texttoint; fallback
  // when absent or not a number.
  int readIntProperty(const char* name, int fallback);
  // Writes value as decimal text to the component's property (flags 3);
  // nothing without a component.
  void writeIntProperty(const char* name, int value);

  ISCHEMPART* part;
  IPANELPOPUP* popup;
  HBITMAP background;
  HWND panelWindow;
  DIGIT* digits[DIGITS];       // index 0 is the rightmost, least significant digit
  BUTTON* resetEdgeButton;     // child id 1
  BUTTON* gatePolarityButton;  // child id 2
  BUTTON* resetButton;         // child id 3
  BUTTON* modeButton;          // child id 6
  LED* resetEdgeLeds[ResetEdge::KINDS];         // child ids 4 and 5
  LED* gatePolarityLeds[GatePolarity::KINDS];   // child ids 7 and 8
  LED* modeLeds[Mode::KINDS];                   // child ids 9 to 12

private:
  void buildPanel(HWND window);
  void makeControl(HWND window, int index);
  void destroyPanel();
  void deleteControls();
  void paintBackground(HWND window);
  void openSizeMenu(HWND window, LPARAM position);
  LRESULT command(WPARAM wParam);

  PanelOwner* owner_;
};

#endif
