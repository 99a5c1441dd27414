// What the panel tells and asks of the instrument that holds it: the panel
// shows the settings and lets the user change them, but the settings, the
// measurement and what a button does to them are its owner's.
#ifndef PANELOWNER_H
#define PANELOWNER_H

// The three settings as the owner holds them (the properties GATEPOL,
// RSTEDGE and MODE).
struct PanelSettings {
  int gatePolarity;
  int resetEdge;
  int mode;
};

class PanelOwner {
public:
  // The settings read from the properties when the panel is built, given in
  // the order GATEPOL, RSTEDGE, MODE; the owner takes each and has the panel
  // show it (Panel::showGatePolarity, showResetEdge, showMode).
  virtual void setGatePolarity(int value) = 0;
  virtual void setResetEdge(int value) = 0;
  virtual void setMode(int value) = 0;
  // The settings to write back when the panel goes.
  virtual PanelSettings settings() = 0;
  // A click of one of the four buttons, by its child id
  // (ControlId::RESET_EDGE_BUTTON, GATE_POLARITY_BUTTON, RESET_BUTTON,
  // MODE_BUTTON); its action has run when this returns.
  virtual void buttonPressed(int id) = 0;
  // The text of a property as the simulated instance has it, for a panel
  // built without a component; null when there is no instance or no text.
  virtual const char* instanceProperty(const char* name) = 0;

protected:
  ~PanelOwner() = default;
};

#endif
