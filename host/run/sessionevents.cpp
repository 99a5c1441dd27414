// What a session does at the run's events besides its frames (session.h):
// the statistics at call-backs, the expectations checked, the event rows of
// pin events and of presses, the presses and pictures themselves, and at
// the end the audit of the slots the model must not call.
#include "session.h"

#include "modelfacts.h"
#include "panelpicture.h"

#include <cstdio>

void Session::calledBack(int64_t time) {
  // The window that the call-back latched.
  if (statistics_.mode() == Mode::FREQUENCY) statistics_.windowLatched(readReading(time));
}

void Session::check(std::size_t index, int64_t time) {
  const Expectation& expectation = plan_.expectations[index];
  char display[DISPLAY_TEXT_SIZE];
  Shown shown{0, std::string(), mode_};
  shown.reading = showReading(time, display);
  shown.display = display;
  ExpectationOutcome& outcome = outcomes_[index];
  outcome.got = shownText(expectation, shown);
  outcome.state = isMet(expectation, shown) ? ExpectationOutcome::State::MET : ExpectationOutcome::State::FAILED;
  expectationChecked(time, expectation, outcome);
}

void Session::expectationChecked(int64_t time, const Expectation& expectation, const ExpectationOutcome& outcome) {
  bool met = outcome.state == ExpectationOutcome::State::MET;
  if (observer_) observer_->expectation(time, expectationNote(expectation, outcome, kernel.now()), met);
  if (met) return;
  // After the table's rows so far, so that a terminal shows it in its place.
  flushTable();
  std::fprintf(stderr, "%s\n", failureLine(expectation, outcome, kernel.now()).c_str());
  std::fflush(stderr);
}

// Those the run did not reach fail at its end, where it stopped.
void Session::failUnreached() {
  for (std::size_t i = 0; i < outcomes_.size(); ++i)
    if (outcomes_[i].state == ExpectationOutcome::State::NOT_REACHED)
      expectationChecked(kernel.now(), plan_.expectations[i], outcomes_[i]);
}

void Session::beforeEvaluate(int64_t time) {
  PinVerdict verdict = judgePins(kernel.pins, gatePolarity_, resetEdge_);
  if (!verdict.reset && !verdict.gateCloses) return;
  char display[DISPLAY_TEXT_SIZE] = "";
  int reading = report_.reportsEvents() ? showReading(time, display) : readReading(time);
  if (verdict.reset) {
    report_.row(RowKind::RESET, time, mode_, reading, display);
    statistics_.reset(reading);
  }
  if (verdict.gateCloses) report_.row(RowKind::GATE_CLOSE, time, mode_, reading, display);
  // A close at the event of a reset is taken up by the instrument only at
  // its next evaluate, and the reset has cleared what it measured.
  closePending_ = verdict.gateCloses && !verdict.reset;
}

void Session::afterEvaluate(int64_t time) {
  if (!closePending_) return;
  closePending_ = false;
  statistics_.gateClosed(readReading(time));
}

void Session::press(const PanelAction& action) {
  if (holdPresses_) {
    heldPresses_.push_back(&action);
    return;
  }
  HWND panel = part_.popup.window();
  HWND button = panel ? GetDlgItem(panel, action.button) : nullptr;
  if (!button) {
    failures_.push_back(action.where + ": cannot press " + buttonName(action.button) +
                        (panel ? ": the panel has no such button" : ": the model made no panel"));
    return;
  }
  // A click as the mouse gives it, inside the button; the button reports it
  // to the panel before WM_LBUTTONUP returns.
  LPARAM inside = MAKELPARAM(2, 2);
  readBeforePress();
  SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, inside);
  SendMessageA(button, WM_LBUTTONUP, 0, inside);
  before_.taken = false;
}

void Session::readBeforePress() {
  before_.time = kernel.now();
  before_.reading = showReading(before_.time, before_.display);
  before_.taken = true;
}

void Session::picture(const std::string& file, const std::string& where) {
  pumpMessages();
  std::string error, png;
  if (!panelPicture(part_.popup.window(), png, error)) {
    failures_.push_back(where + ": cannot write the panel picture " + file + ": " + error);
    return;
  }
  pictures_.push_back(Picture{file, where, png});
}

// The panel's own rules for its buttons. The reset button resets, and so
// does the mode button, which restarts the measurement in the next mode; the
// gate polarity button closes the gate when CE's level shuts it under the
// next polarity and did not under this one.
//
// The model has handled the click when this is called: the reading before it
// was taken when the mouse button went down (press, pumpMessages, which
// every click of the host and the user comes through), the reading after it
// is the model's now.
void Session::command(int id) {
  int nextPolarity = nextSetting(gatePolarity_, GatePolarity::KINDS);
  Level ce = kernel.pins[PIN_CE].level;
  bool resets = id == ControlId::RESET_BUTTON || id == ControlId::MODE_BUTTON;
  bool closes = id == ControlId::GATE_POLARITY_BUTTON && gateCloses(gatePolarity_, ce, nextPolarity, ce);
  if (before_.taken) {
    before_.taken = false;
    if (resets) {
      report_.row(RowKind::RESET, before_.time, mode_, before_.reading, before_.display);
      statistics_.reset(before_.reading);
    } else if (closes) {
      report_.row(RowKind::GATE_CLOSE, before_.time, mode_, before_.reading, before_.display);
    }
  }
  if (closes) statistics_.gateClosed(readReading(kernel.now()));
  if (id == ControlId::MODE_BUTTON) {
    mode_ = nextMode(mode_);
    statistics_.modeChanged(mode_);
  }
  if (id == ControlId::GATE_POLARITY_BUTTON) gatePolarity_ = nextPolarity;
  if (id == ControlId::RESET_EDGE_BUTTON) resetEdge_ = nextSetting(resetEdge_, ResetEdge::KINDS);
}

void Session::pumpMessages() {
  HWND panel = part_.popup.window();
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    bool release = message.message == WM_LBUTTONUP && panel && IsChild(panel, message.hwnd);
    if (release) readBeforePress();
    TranslateMessage(&message);
    DispatchMessageA(&message);
    if (release) before_.taken = false;
  }
}

void Session::auditUnusedSlots() {
  std::vector<std::pair<int, std::string>> noted = {{part_.unusedSlot, "the component object"},
                                                    {part_.popup.unusedSlot, "the panel popup"},
                                                    {instance_.unusedSlot, "the instance object"}};
  for (int pin = 0; pin < PIN_COUNT; ++pin)
    noted.emplace_back(kernel.pins[pin].unusedSlot, std::string("pin ") + pinName(pin));
  for (const auto& n : noted)
    if (n.first >= 0)
      failures_.push_back("the model called slot " + std::to_string(n.first) + " of " + n.second +
                          ", which it must not use");
}
