// The counter-timer instrument: one object with three faces.
//
// CTIMER is the component model (IACTIVEMODEL: binding, schematic drawing,
// animation, user actions), the panel's message handler (IMSGHLR) and the
// digital simulation model (IDSIMMODEL: set-up, pin events, call-backs,
// read-outs). The host reaches the object only through these faces, so the
// engine, the panel and the schematic animation share one state.
//
// Its operations are spread over model/ and panel/ by subsystem, so look in
// both: model/ctimer.cpp, engine.cpp, display.cpp, panel/panel.cpp.
#ifndef CTIMER_H
#define CTIMER_H

#include "modelapi.h"
#include "modelfacts.h"

#include <cstddef>
#include <cstdint>
#include <new>

class BUTTON;
class DIGIT;
class LED;

// gateClosedAt while timing runs.
const int64_t GATE_NOT_CLOSED = -1;

class CTIMER final : public IACTIVEMODEL, public IMSGHLR, public IDSIMMODEL {
public:
  CTIMER();
  ~CTIMER();
  CTIMER(const CTIMER&) = delete;
  CTIMER& operator=(const CTIMER&) = delete;

  // The object comes straight from the C heap: no exception machinery runs
  // when memory is short, and a failed allocation is simply null.
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* object) noexcept;

  // IACTIVEMODEL
  int bindPart(ISCHEMPART* part) override;
  void* analogModel(const char* device) override;
  IDSIMMODEL* digitalModel(const char* device) override;
  void drawPart(int state) override;
  void showData(int unused, TYPEDVALUE* value) override;
  int userAction(int a, int b, int c, int flags) override;

  // IMSGHLR
  LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  // IDSIMMODEL
  int pinIsDigital(const char* pin) override;
  void attachCircuit(ISIMINSTANCE* instance, ISIMCIRCUIT* circuit) override;
  void runControl(int control) override;
  void actuatorChange(int a, int b, int c) override;
  int reportData(double seconds, TYPEDVALUE* value) override;
  void evaluate(int64_t time, int modeWord) override;
  void timerEvent(int64_t time, int id) override;
  int auxQuery(int query) override;

  // Display: puts a reading and a decimal-point mask on the eight digits, and
  // draws the digits as glyphs on the schematic component.
  void setDigits(int reading);
  void setPointMask(int mask);
  void drawDigitGlyphs();

  // Panel: the property setters with their LEDs, and the property texts.
  void setResetEdge(int value);
  void setGatePolarity(int value);
  void setMode(int value);
  int readIntProperty(const char* name, int fallback);
  void writeIntProperty(const char* name, int value);

private:
  // Engine: the pin tests, the close of a gate period, a read-out of the
  // running time, and the restart that the panel's buttons make.
  bool resetEdgeSeen();
  bool gateShut();
  bool gateOpen();
  void closeGate(int64_t time);
  int runningTime(double seconds, double unit);
  int64_t now();
  void manualReset();

  // Panel message handling.
  void buildPanel(HWND window);
  void destroyPanel();
  void deleteControls();
  void paintBackground(HWND window);
  void openSizeMenu(HWND window, LPARAM position);
  LRESULT command(WPARAM wParam);

public:
  // Component side.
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

  // Properties RSTEDGE, GATEPOL and MODE (modelfacts.h: ResetEdge,
  // GatePolarity, Mode); any other value is kept and used as it is.
  int resetEdge;
  int gatePolarity;
  int mode;

  // Simulation side.
  ISIMINSTANCE* instance;
  ISIMCIRCUIT* circuit;
  ISIMPIN* clkPin;
  ISIMPIN* cePin;
  ISIMPIN* rstPin;
  int64_t gateOpenedAt;        // ps; start of the running measurement
  int64_t gateClosedAt;        // ps; GATE_NOT_CLOSED while timing runs
  int count;
  int shown;
  int blink;
};

#endif
