// The counter-timer instrument: one object with three faces.
//
// CTIMER is the component model (IACTIVEMODEL: binding, schematic drawing,
// animation, user actions), the panel's message handler (IMSGHLR) and the
// digital simulation model (IDSIMMODEL: set-up, pin events, call-backs,
// read-outs). The host reaches the object only through these faces, so the
// engine, the panel and the schematic animation share one state.
//
// The object is thin: it owns the engine (engine.h), which holds the
// settings and the measurement, and the panel (panel.h), which holds the
// popup, its controls and what they show, and forwards each face's calls to
// them. It is also the panel's owner (PanelOwner, through the member that
// answers for it): it takes the settings the panel reads, and runs the
// buttons' actions on the engine with their display on the panel.
//   model/ctimer.cpp        lifetime, the fixed results, the component face
//   model/digitalmodel.cpp  the digital face
//   model/display.cpp       the reading on show
//   model/settings.cpp      the settings and the buttons' actions
#ifndef CTIMER_H
#define CTIMER_H

#include "engine.h"
#include "modelapi.h"
#include "modelfacts.h"
#include "panel.h"
#include "panelowner.h"

#include <cstddef>
#include <cstdint>
#include <new>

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

  // The property setters: the engine takes the value, the panel shows it.
  void setResetEdge(int value);
  void setGatePolarity(int value);
  void setMode(int value);

private:
  // The panel's owner: what the panel gives and asks, answered by the
  // object that holds it.
  class PanelSide final : public PanelOwner {
  public:
    explicit PanelSide(CTIMER* timer) : timer_(timer) {}
    void setGatePolarity(int value) override { timer_->setGatePolarity(value); }
    void setResetEdge(int value) override { timer_->setResetEdge(value); }
    void setMode(int value) override { timer_->setMode(value); }
    PanelSettings settings() override;
    void buttonPressed(int id) override { timer_->buttonPressed(id); }
    const char* instanceProperty(const char* name) override;

  private:
    CTIMER* timer_;
  };

  // A button's action (settings.cpp), and the manual reset that the reset
  // and mode buttons make.
  void buttonPressed(int id);
  void manualReset();

  Engine engine_;
  PanelSide panelSide_;
  Panel panel_;
};

#endif
