// The settings and the panel's buttons: each setter gives the engine its
// value and has the panel show it; each button's action runs on the engine,
// the polarity and mode buttons letting it take the new setting at once.
#include "ctimer.h"

namespace {

// evaluate's mode word when the panel runs the engine (not examined).
const int PANEL_MODE_WORD = 4;

}  // namespace

void CTIMER::setResetEdge(int value) {
  engine_.resetEdge = value;
  panel_.showResetEdge(value);
}

void CTIMER::setGatePolarity(int value) {
  engine_.gatePolarity = value;
  panel_.showGatePolarity(value);
}

void CTIMER::setMode(int value) {
  engine_.mode = value;
  panel_.showMode(value);
}

// Before the digital model is attached there is no kernel: the engine is
// not run, and the reset takes time 0.
void CTIMER::buttonPressed(int id) {
  switch (id) {
  case ControlId::RESET_EDGE_BUTTON:
    setResetEdge(nextSetting(engine_.resetEdge, ResetEdge::KINDS));
    break;
  case ControlId::GATE_POLARITY_BUTTON:
    setGatePolarity(nextSetting(engine_.gatePolarity, GatePolarity::KINDS));
    if (engine_.circuit) evaluate(engine_.now(), PANEL_MODE_WORD);
    break;
  case ControlId::RESET_BUTTON:
    manualReset();
    break;
  case ControlId::MODE_BUTTON:
    setMode(nextMode(engine_.mode));
    if (engine_.circuit) evaluate(engine_.now(), PANEL_MODE_WORD);
    manualReset();
    break;
  default:
    break;
  }
}

void CTIMER::manualReset() {
  engine_.manualReset([this] { panel_.setDigits(0); });
}

PanelSettings CTIMER::PanelSide::settings() {
  const Engine& engine = timer_->engine_;
  return PanelSettings{engine.gatePolarity, engine.resetEdge, engine.mode};
}

const char* CTIMER::PanelSide::instanceProperty(const char* name) {
  ISIMINSTANCE* instance = timer_->engine_.instance;
  return instance ? instance->lookupProperty(name, nullptr) : nullptr;
}
