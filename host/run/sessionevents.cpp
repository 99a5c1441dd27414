// What a session does at the run's events besides its frames (session.h):
// the statistics at call-backs, the expectations checked, the event rows of
// pin events and of presses, the presses and pictures themselves, and at
// the end the audit of the slots the model must not call.
#include "session.h"

#include "modelfacts.h"
#include "panelpicture.h"
#include "sessionlocks.h"

#include <cstdio>

void Session::calledBack(int64_t time) {
  // The window that the call-back latched: the statistics' if whole, a row
  // of its own.
  WindowLatch latch = reference_->callBack(time);
  if (latch.latched) {
    statistics_.windowLatched(latch.whole, static_cast<int64_t>(latch.edges));
    if (latch.whole && report_.reportsEvents()) {
      char display[DISPLAY_TEXT_SIZE];
      int reading = showReading(time, display);
      report_.row(RowKind::WINDOW, time, mode_, reading, display, latch.edges);
    }
  }
  checkIntervals(time);
}

Shown Session::shownNow(int64_t time, bool display) {
  Shown shown{0, std::string(), mode_};
  if (display) {
    char digits[DISPLAY_TEXT_SIZE];
    shown.reading = showReading(time, digits);
    shown.display = digits;
  } else {
    shown.reading = readReading(time);
  }
  return shown;
}

bool Session::checkShown(std::size_t index, int64_t time, const Shown& shown) {
  const Expectation& expectation = plan_.expectations[index];
  if (acceptsAMeasurement(expectation)) reference_->read(time, shown.reading);
  else reference_->show(time, shown.reading);
  bool met = isMet(expectation, shown);
  ExpectationOutcome& outcome = outcomes_[index];
  if (expectation.until >= 0 && met) return true;
  outcome.got = shownText(expectation, shown);
  if (expectation.until >= 0) outcome.at = time;
  outcome.state = met ? ExpectationOutcome::State::MET : ExpectationOutcome::State::FAILED;
  expectationChecked(time, expectation, outcome);
  return met;
}

// One at a time is checked at its event; one over an interval begins at
// its first and ends at its second, met when nothing missed between.
void Session::check(std::size_t index, int64_t time) {
  const Expectation& expectation = plan_.expectations[index];
  bool display = expectation.kind == Expectation::Kind::DISPLAY || expectation.kind == Expectation::Kind::DIGITS;
  if (expectation.until < 0) {
    checkShown(index, time, shownNow(time, display));
    return;
  }
  ExpectationOutcome& outcome = outcomes_[index];
  if (outcome.state != ExpectationOutcome::State::NOT_REACHED) return;   // it missed already
  bool ending = begun_[index];
  if (!ending) {
    begun_[index] = true;
    intervals_.push_back(index);
  }
  bool met = checkShown(index, time, shownNow(time, display));
  if (!met || ending || time == expectation.until) {
    for (std::size_t i = 0; i < intervals_.size(); ++i)
      if (intervals_[i] == index) intervals_.erase(intervals_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (met && (ending || time == expectation.until)) {
    outcome.state = ExpectationOutcome::State::MET;
    expectationChecked(time, expectation, outcome);
  }
}

void Session::checkIntervals(int64_t time, const Shown* given) {
  if (intervals_.empty()) return;
  Shown readOnly{0, std::string(), mode_}, withDisplay{0, std::string(), mode_};
  bool read = false, shown = false;
  for (std::size_t i = 0; i < intervals_.size();) {
    std::size_t index = intervals_[i];
    const Expectation& expectation = plan_.expectations[index];
    bool display = expectation.kind == Expectation::Kind::DISPLAY || expectation.kind == Expectation::Kind::DIGITS;
    const Shown* now = given;
    if (!now && display) {
      if (!shown) withDisplay = shownNow(time, true);
      shown = true;
      now = &withDisplay;
    } else if (!now) {
      if (!read) readOnly = shownNow(time, false);
      read = true;
      now = &readOnly;
    }
    if (checkShown(index, time, *now)) {
      ++i;
    } else {
      intervals_.erase(intervals_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void Session::expectationChecked(int64_t time, const Expectation& expectation, const ExpectationOutcome& outcome) {
  bool met = outcome.state == ExpectationOutcome::State::MET;
  if (observer_) observer_->expectation(time, expectationNote(expectation, outcome, kernel.now()), met);
  if (met) return;
  // After the table's rows so far, so that a terminal shows it in its place.
  flushTable();
  std::fprintf(err_, "%s\n", failureLine(expectation, outcome, kernel.now()).c_str());
  std::fflush(err_);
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
}

// The instrument has evaluated the event; a close that it made (at a CE
// change, or at the evaluate after a reset that came with the gate's
// shutting, whichever pin's event that is) is a gate period.
void Session::pinsChanged(int64_t time, const Level levels[PIN_COUNT]) {
  MeasureStep step = reference_->pinEvent(time, levels);
  if (step.closes) gatePeriodClosed(time, step);
  if (observer_) observer_->pinsChanged(time, levels);
  if (!intervals_.empty()) checkIntervals(time);
}

void Session::clockTallied(const ClockTally& tally) {
  MeasureStep step = reference_->clockTallied(tally);
  if (step.closes) gatePeriodClosed(tally.first, step);
}

void Session::gatePeriodClosed(int64_t time, const MeasureStep& step) {
  reference_->closeRead(readReading(time));
  statistics_.gateClosed(step.addedUnits);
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
  bool taken;
  {
    std::lock_guard<std::mutex> screen(screenPicture());
    taken = panelPicture(part_.popup.window(), png, error);
  }
  if (!taken) {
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
  const int64_t now = kernel.now();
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
  if (id == ControlId::MODE_BUTTON) {
    mode_ = nextMode(mode_);
    statistics_.modeChanged(mode_);
    reference_->modeChanged(now, mode_);
  }
  if (id == ControlId::RESET_BUTTON) reference_->manualReset(now);
  if (id == ControlId::GATE_POLARITY_BUTTON) {
    gatePolarity_ = nextPolarity;
    // Closed when timing ran and CE shuts the gate under the new polarity.
    MeasureStep step = reference_->gatePolarityChanged(now, gatePolarity_);
    if (step.closes) gatePeriodClosed(now, step);
  }
  if (id == ControlId::RESET_EDGE_BUTTON) {
    resetEdge_ = nextSetting(resetEdge_, ResetEdge::KINDS);
    reference_->resetEdgeChanged(now, resetEdge_);
  }
  checkIntervals(now);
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
