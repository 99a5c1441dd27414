#include "session.h"

#include "modelfacts.h"
#include "outputfolder.h"
#include "panelpicture.h"
#include "plotsvg.h"
#include "valuetext.h"
#include "vcdwriter.h"

#include <cmath>
#include <cstdio>
#include <io.h>

namespace {

// The live tick's period and the most work it does at once (seconds).
const UINT TICK_MS = 10;
const double TICK_WORK = 0.02;
const UINT_PTR TICK_TIMER_ID = 1;

// The live session whose timer ticks; one at a time.
Session* liveSession = nullptr;

void CALLBACK liveTick(HWND, UINT, UINT_PTR, DWORD) {
  if (liveSession) liveSession->tick();
}

// Ctrl-C and Ctrl-Break from the console set this event; a second one is
// left to the default handler, which ends the process.
HANDLE consoleStop = nullptr;
volatile LONG consoleStops = 0;

BOOL WINAPI onConsoleControl(DWORD type) {
  if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT) return FALSE;
  if (InterlockedIncrement(&consoleStops) > 1) return FALSE;
  SetEvent(consoleStop);
  return TRUE;
}

bool consoleAskedToStop() { return consoleStop && WaitForSingleObject(consoleStop, 0) == WAIT_OBJECT_0; }

// Whether windows of this process can be seen: its window station has
// visible display surfaces (not so for a service's, or one made to be
// unseen).
bool hasDisplay() {
  USEROBJECTFLAGS flags{};
  HWINSTA station = GetProcessWindowStation();
  return station && GetUserObjectInformationA(station, UOI_FLAGS, &flags, sizeof flags, nullptr) &&
         (flags.dwFlags & WSF_VISIBLE);
}

BOOL CALLBACK closeMessageBox(HWND window, LPARAM) {
  char name[16];
  if (IsWindowVisible(window) && GetClassNameA(window, name, sizeof name) && lstrcmpA(name, "#32770") == 0)
    PostMessageA(window, WM_COMMAND, IDOK, 0);
  return TRUE;
}

double seconds(int64_t time) { return static_cast<double>(time) / static_cast<double>(PS_PER_SECOND); }

}  // namespace

double wallClock() {
  static LARGE_INTEGER frequency{};
  if (!frequency.QuadPart) QueryPerformanceFrequency(&frequency);
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

bool panelSeen(const RunPlan& plan) {
  if (plan.live || !plan.panel.empty()) return true;
  for (const PanelAction& action : plan.actions)
    if (action.kind == EventKind::PICTURE) return true;
  return false;
}

Session::Session(const RunPlan& plan, Report& report)
    : plan_(plan), report_(report), part_(&properties_), instance_(&properties_, &kernel),
      active_(nullptr), digital_(nullptr), observer_(nullptr), until_(plan.until), mode_(PROPERTY_MODE.fallback),
      gatePolarity_(PROPERTY_GATEPOL.fallback), resetEdge_(PROPERTY_RSTEDGE.fallback), kernelBusy_(false),
      holdPresses_(false), outcomes_(plan.expectations.size()), statistics_(PROPERTY_MODE.fallback),
      closePending_(false), startWall_(0), lastProgress_(0), progressShown_(false) {
  // A live run of no given length goes on until it is stopped.
  if (plan.live && !plan.untilGiven) until_ = TIME_NEVER - 1;
}

Session::~Session() { finish(); }

bool Session::start(std::string& error) {
  // The records' files first, so that a run whose outputs cannot be made
  // loads nothing; the records are made when the run's start is known.
  OwnedFile plotFile, vcdFile;
  InputError fault;
  if (!plan_.plot.empty() && !(plotFile = OwnedFile(createOutput(plan_.plot, "wb", "plot", fault)))) {
    error = fault.text();
    return false;
  }
  if (!plan_.vcdOut.empty() && !(vcdFile = OwnedFile(createOutput(plan_.vcdOut, "wb", "VCD file", fault)))) {
    error = fault.text();
    return false;
  }

  std::string path = modelPath(plan_.dll);
  if (!library_.load(path, error)) return false;
  for (const auto& property : plan_.properties) properties_.set(property.first, property.second);

  active_ = library_.createactivemodel("CTIMER", nullptr);
  if (!active_) {
    error = "the model " + path + " made no object";
    library_.unload();
    return false;
  }
  part_.popup.setWatcher(this);
  // A panel that nobody sees needs no digit windows, and without them a
  // frame repaints nothing (popup.h).
  part_.popup.allowDigitWindows(panelSeen(plan_));
  active_->bindPart(&part_);
  digital_ = active_->digitalModel("CTIMER");
  if (!digital_) {
    error = "the model " + path + " gave no digital model";
    library_.deleteactivemodel(active_);
    active_ = nullptr;
    library_.unload();
    return false;
  }
  // The settings the panel takes from the properties; the host follows the
  // clicks of their buttons from here (command).
  mode_ = texttoint(properties_.find(PROPERTY_MODE.name), PROPERTY_MODE.fallback);
  gatePolarity_ = texttoint(properties_.find(PROPERTY_GATEPOL.name), PROPERTY_GATEPOL.fallback);
  resetEdge_ = texttoint(properties_.find(PROPERTY_RSTEDGE.name), PROPERTY_RSTEDGE.fallback);
  statistics_ = RunStatistics(mode_);

  for (int pin = 0; pin < PIN_COUNT; ++pin) kernel.pins[pin].level = plan_.initial[pin];
  RunStart runStart;
  runStart.source = plan_.source;
  runStart.until = plan_.until;
  for (int pin = 0; pin < PIN_COUNT; ++pin) runStart.levels[pin] = plan_.initial[pin];
  runStart.mode = mode_;
  if (plotFile) records_.add(std::unique_ptr<RunObserver>(new PlotSvg(plotFile.release(), plan_.plot, runStart)));
  if (vcdFile) records_.add(std::unique_ptr<RunObserver>(new VcdWriter(vcdFile.release(), plan_.vcdOut, runStart)));
  if (!records_.empty()) observer_ = &records_;
  kernel.setObserver(observer_);
  // The resets and gate closes of pin events are judged for the event rows
  // and the statistics.
  kernel.setModel(digital_);
  kernel.setEvaluateListener(this);
  kernel.setHostEvents(this);
  digital_->attachCircuit(&instance_, &kernel);
  // The initial levels as the model first sees them: a gate shut from the
  // start is shut from time 0, not from the first change of a pin.
  kernel.settle();

  if (plan_.clock.given) {
    int64_t high = static_cast<int64_t>(clockHighPs(plan_.clock));
    clock_.reset(new ClockSource(PIN_CLK, plan_.clock.periodPs, high, plan_.clock.start, plan_.clock.stop));
    kernel.addSource(clock_.get());
  }
  if (!plan_.changes.empty()) {
    changes_.reset(new ChangeSource(&plan_.changes));
    kernel.addSource(changes_.get());
  }
  if (plan_.vcd) {
    vcd_.reset(new VcdSource(*plan_.vcd));
    kernel.addSource(vcd_.get());
  }
  kernel.post(plan_.frame < until_ ? plan_.frame : until_, EventKind::FRAME, 0);
  for (std::size_t i = 0; i < plan_.actions.size(); ++i)
    if (plan_.actions[i].time <= until_)
      kernel.post(plan_.actions[i].time, plan_.actions[i].kind, static_cast<int>(i));
  for (std::size_t i = 0; i < plan_.expectations.size(); ++i)
    if (plan_.expectations[i].time <= until_)
      kernel.post(plan_.expectations[i].time, EventKind::EXPECTATION, static_cast<int>(i));
  return true;
}

void Session::hostEvent(int64_t time, EventKind kind, int tag) {
  if (kind == EventKind::FRAME) {
    frame(time);
  } else if (kind == EventKind::PRESS) {
    press(plan_.actions[static_cast<std::size_t>(tag)]);
  } else if (kind == EventKind::PICTURE) {
    const PanelAction& action = plan_.actions[static_cast<std::size_t>(tag)];
    picture(action.file, action.where);
  } else if (kind == EventKind::EXPECTATION) {
    check(static_cast<std::size_t>(tag), time);
  }
}

void Session::calledBack(int64_t time) {
  // The window that the call-back latched.
  if (statistics_.mode() == Mode::FREQUENCY) statistics_.windowLatched(readReading(time));
}

int Session::showReading(int64_t time, char* display) {
  TYPEDVALUE value{0, 0};
  digital_->reportData(seconds(time), &value);
  active_->showData(0, &value);
  part_.readout.text(display);
  return value.intValue;
}

int Session::readReading(int64_t time) {
  TYPEDVALUE value{0, 0};
  digital_->reportData(seconds(time), &value);
  return value.intValue;
}

void Session::frame(int64_t time) {
  char display[17];
  int reading = showReading(time, display);
  report_.row(RowKind::FRAME, time, mode_, reading, display);
  if (observer_) observer_->frame(time, mode_, reading, part_.readout.pointMask(), display);
  figures_.frames++;
  if (time >= until_) return;
  int64_t next = addTime(time, plan_.frame);
  kernel.post(next < until_ ? next : until_, EventKind::FRAME, 0);
}

void Session::check(std::size_t index, int64_t time) {
  const Expectation& expectation = plan_.expectations[index];
  char display[17];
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
  std::fflush(stdout);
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
  char display[17] = "";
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
  std::string error;
  if (!savePanelPicture(part_.popup.window(), file, error))
    failures_.push_back(where + ": cannot write the panel picture " + file + ": " + error);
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

void Session::closeRequested(const char* how) {
  if (stopCause_.empty()) stopCause_ = how;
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

void Session::progress(double wall) {
  double elapsed = wall - startWall_;
  if (!plan_.progress || elapsed < 1 || wall - lastProgress_ < 1) return;
  lastProgress_ = wall;
  char until[32];
  double now = static_cast<double>(kernel.now()) / 1e12;
  double share = plan_.until > 0 ? 100.0 * static_cast<double>(kernel.now()) / static_cast<double>(plan_.until) : 100;
  bool console = _isatty(_fileno(stderr)) != 0;
  std::fprintf(stderr, "cthost: %3.0f%%, %.3fs of %ss simulated in %.0fs%s", share, now,
               formatSeconds(plan_.until, 0, until), elapsed, console ? "\r" : "\n");
  std::fflush(stderr);
  progressShown_ = console;
}

void Session::play() {
  startWall_ = lastProgress_ = wallClock();
  if (plan_.live) {
    playLive();
  } else {
    while (!kernel.run(until_, 1u << 16)) progress(wallClock());
  }
  if (progressShown_) std::fputs("\n", stderr);
  figures_.wallSeconds = wallClock() - startWall_;
  figures_.simulated = kernel.now();
  figures_.pinEvents = kernel.pinEvents();
  figures_.callbacks = kernel.callbacks();
  figures_.droppedCallbacks = kernel.droppedCallbacks();
  failUnreached();
  if (observer_) records_.finishAll(figures_, failures_);
}

void Session::tick() {
  if (kernelBusy_) return;
  if (stopCause_.empty() && consoleAskedToStop()) stopCause_ = "Ctrl-C from the console";
  if (!stopCause_.empty()) {
    if (part_.popup.handling()) endModalLoops();
    return;
  }
  kernelBusy_ = true;
  holdPresses_ = part_.popup.handling();
  if (!holdPresses_) {
    std::vector<const PanelAction*> held;
    held.swap(heldPresses_);
    for (const PanelAction* action : held) press(*action);
  }
  double target = std::floor((wallClock() - startWall_) * 1e12);
  int64_t end = target < static_cast<double>(until_) ? static_cast<int64_t>(target) : until_;
  double workEnd = wallClock() + TICK_WORK;
  while (!kernel.run(end, 1u << 14))
    if (wallClock() > workEnd) break;
  holdPresses_ = false;
  kernelBusy_ = false;
  std::fflush(stdout);
}

void Session::endModalLoops() {
  EndMenu();
  EnumThreadWindows(GetCurrentThreadId(), closeMessageBox, 0);
}

void Session::playLive() {
  HWND panel = part_.popup.window();
  bool shown = false;
  if (!hasDisplay()) {
    std::fprintf(stderr, "cthost: there is no display to show the panel on: it stays hidden (Ctrl-C stops "
                         "the run)\n");
  } else if (panel) {
    active_->userAction(0, 0, 0, USER_ACTION_SHOW_PANEL);
    if (!IsWindowVisible(panel)) ShowWindow(panel, SW_SHOW);
    SetForegroundWindow(panel);
    shown = IsWindowVisible(panel) != 0;
  }
  consoleStop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  consoleStops = 0;
  SetConsoleCtrlHandler(onConsoleControl, TRUE);
  liveSession = this;
  UINT_PTR timer = SetTimer(panel, TICK_TIMER_ID, TICK_MS, liveTick);

  bool ended = false;
  while (stopCause_.empty()) {
    tick();
    if (!ended && reachedEnd()) {
      ended = true;
      // Nobody could close a panel that is not shown: the run ends here.
      if (!shown) break;
      char end[32];
      std::fprintf(stderr, "cthost: the run has reached its end at %ss; the panel keeps its last reading "
                           "until it is closed (Esc on the panel, its close box or Ctrl-C)\n",
                   formatSeconds(until_, 0, end));
      std::fflush(stderr);
    }
    if (!stopCause_.empty()) break;
    MsgWaitForMultipleObjects(1, &consoleStop, FALSE, TICK_MS, QS_ALLINPUT);
    pumpMessages();
  }

  KillTimer(panel, timer);
  liveSession = nullptr;
  SetConsoleCtrlHandler(onConsoleControl, FALSE);
  CloseHandle(consoleStop);
  consoleStop = nullptr;
  if (!stopCause_.empty() && !ended) {
    std::fprintf(stderr, "cthost: stopped at %.3fs of simulated time: %s\n", seconds(kernel.now()),
                 stopCause_.c_str());
  }
}

void Session::finish() {
  if (active_) {
    if (!plan_.panel.empty()) picture(plan_.panel, "--panel");
    std::vector<std::pair<int, std::string>> noted = {{part_.unusedSlot, "the component object"},
                                                      {part_.popup.unusedSlot, "the panel popup"},
                                                      {instance_.unusedSlot, "the instance object"}};
    for (int pin = 0; pin < PIN_COUNT; ++pin)
      noted.emplace_back(kernel.pins[pin].unusedSlot, std::string("pin ") + pinName(pin));
    for (const auto& n : noted)
      if (n.first >= 0)
        failures_.push_back("the model called slot " + std::to_string(n.first) + " of " + n.second +
                            ", which it must not use");
    library_.deleteactivemodel(active_);
    active_ = nullptr;
    digital_ = nullptr;
  }
  part_.popup.abandon();
  library_.unload();
}
