/*
 * Takes one model from DLL load to unload, in the order start, play, finish. start wires the model
 * to the host's objects, queues the stimulus and posts the first frame; play advances the kernel,
 * which comes back through hostEvent for frames, presses and pictures. Clicks travel as window
 * messages, and command keeps mode_ in step with the mode button, so that later rows carry the new
 * mode. A failed press or picture is noted in failures_ and the run goes on.
 */
#include "session.h"

#include "modelfacts.h"
#include "panelpicture.h"
#include "valuetext.h"

#include <cmath>
#include <cstdio>
#include <io.h>

double wallClock() {
  static LARGE_INTEGER frequency{};
  // The frequency is fixed while the system runs, so it is asked for once; zero means not yet
  // asked.
  if (!frequency.QuadPart) QueryPerformanceFrequency(&frequency);
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

Session::Session(const RunPlan& plan, Report& report)
    : plan_(plan), report_(report), part_(&properties_), instance_(&properties_, &kernel),
      active_(nullptr), digital_(nullptr), mode_(PROPERTY_MODE.fallback), closeRequested_(false), startWall_(0),
      lastProgress_(0), progressShown_(false) {}

// After an earlier finish active_ is null, so the picture, the slot audit and the deletion are not
// repeated.
Session::~Session() { finish(); }

bool Session::start(std::string& error) {
  std::string path = plan_.dll.empty() ? defaultModelPath() : plan_.dll;
  if (!library_.load(path, error)) return false;
  // Set before the model is made and bound, so that the plan's values are there when it reads its
  // properties.
  for (const auto& property : plan_.properties) properties_.set(property.first, property.second);

  active_ = library_.createactivemodel("CTIMER", nullptr);
  if (!active_) {
    error = "the model " + path + " made no object";
    library_.unload();
    return false;
  }
  // Comes before bindPart, which makes the panel popup.
  part_.popup.setWatcher(this);
  active_->bindPart(&part_);
  digital_ = active_->digitalModel("CTIMER");
  if (!digital_) {
    error = "the model " + path + " gave no digital model";
    // The object goes before the library that holds its code; the null active_ then keeps finish
    // from touching it.
    library_.deleteactivemodel(active_);
    active_ = nullptr;
    library_.unload();
    return false;
  }
  // The mode the panel takes from the property; the host follows the mode
  // button's clicks from here (command).
  mode_ = texttoint(properties_.find(PROPERTY_MODE.name), PROPERTY_MODE.fallback);

  for (int pin = 0; pin < PIN_COUNT; ++pin) kernel.pins[pin].level = plan_.initial[pin];
  kernel.setModel(digital_);
  kernel.setHostEvents(this);
  digital_->attachCircuit(&instance_, &kernel);
  // The initial levels as the model first sees them: a gate shut from the
  // start is shut from time 0, not from the first change of a pin.
  kernel.settle();

  if (plan_.clock.given) {
    int64_t high = static_cast<int64_t>(clockHighPs(plan_.clock));
    clock_.reset(new ClockSource(PIN_CLK, plan_.clock.periodPs, high, plan_.clock.start, plan_.clock.stop));
    // The kernel gets a bare pointer; the session keeps ownership of each source.
    kernel.addSource(clock_.get());
  }
  if (!plan_.changes.empty()) {
    // Points into the plan, which must therefore outlive the session.
    changes_.reset(new ChangeSource(&plan_.changes));
    kernel.addSource(changes_.get());
  }
  if (plan_.vcd) {
    vcd_.reset(new VcdSource(*plan_.vcd));
    kernel.addSource(vcd_.get());
  }
  // A frame interval longer than the run is cut to its end: with frame 250 ms and until 100 ms,
  // the only frame comes at 100 ms.
  kernel.post(plan_.frame < plan_.until ? plan_.frame : plan_.until, EventKind::FRAME, 0);
  // The tag is the action's index, which hostEvent uses to find it again. Actions later than the
  // end are not posted; one exactly at the end is.
  for (std::size_t i = 0; i < plan_.actions.size(); ++i)
    if (plan_.actions[i].time <= plan_.until)
      kernel.post(plan_.actions[i].time, plan_.actions[i].kind, static_cast<int>(i));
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
  }
}

void Session::frame(int64_t time) {
  TYPEDVALUE value{0, 0};
  // The order matters: reportData fills the record, showData draws it, and only then can the
  // readout give the digits for the row.
  digital_->reportData(static_cast<double>(time) / static_cast<double>(PS_PER_SECOND), &value);
  active_->showData(0, &value);
  char display[17];
  report_.row(time, mode_, value.intValue, part_.readout.text(display));
  figures_.frames++;
  if (time >= plan_.until) return;
  // The last step is shortened so that a frame falls on the end: with frame 400 ms and until 1 s,
  // frames come at 400, 800 and 1000 ms.
  int64_t next = addTime(time, plan_.frame);
  kernel.post(next < plan_.until ? next : plan_.until, EventKind::FRAME, 0);
}

void Session::press(const PanelAction& action) {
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
  // SendMessage returns only once the button has handled the message, so the click takes effect
  // within this event.
  SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, inside);
  SendMessageA(button, WM_LBUTTONUP, 0, inside);
}

void Session::picture(const std::string& file, const std::string& where) {
  // Messages still waiting are handled first, so that the picture shows their effect.
  pumpMessages();
  std::string error;
  if (!savePanelPicture(part_.popup.window(), file, error))
    failures_.push_back(where + ": cannot write the panel picture " + file + ": " + error);
}

void Session::command(int id) {
  // The panel's own rule for its mode button.
  if (id == ControlId::MODE_BUTTON) mode_ = nextMode(mode_);
}

void Session::pumpMessages() {
  MSG message;
  // Returns as soon as the queue is empty; the null window takes in messages for all windows of
  // this thread.
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void Session::progress(double wall) {
  double elapsed = wall - startWall_;
  // Silent during the first second, then at most one report a second.
  if (!plan_.progress || elapsed < 1 || wall - lastProgress_ < 1) return;
  lastProgress_ = wall;
  char until[32];
  double now = static_cast<double>(kernel.now()) / 1e12;
  // A run of zero length counts as complete, which avoids a division by zero.
  double share = plan_.until > 0 ? 100.0 * static_cast<double>(kernel.now()) / static_cast<double>(plan_.until) : 100;
  // On a console each report overwrites the last through a carriage return; redirected output gets
  // separate lines.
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
    while (!kernel.run(plan_.until, 1u << 16)) progress(wallClock());
  }
  // Ends the overwritten progress line, so that later output starts on a fresh one.
  if (progressShown_) std::fputs("\n", stderr);
  figures_.wallSeconds = wallClock() - startWall_;
  figures_.simulated = kernel.now();
  figures_.pinEvents = kernel.pinEvents();
  figures_.callbacks = kernel.callbacks();
  figures_.droppedCallbacks = kernel.droppedCallbacks();
}

// Simulation time follows the wall clock; between slices the panel's
// messages are handled, so its buttons act at the time they are clicked.
void Session::playLive() {
  HWND panel = part_.popup.window();
  active_->userAction(0, 0, 0, USER_ACTION_SHOW_PANEL);
  if (panel && !IsWindowVisible(panel)) ShowWindow(panel, SW_SHOW);
  if (panel) SetForegroundWindow(panel);
  while (!closeRequested_) {
    double wall = wallClock() - startWall_;
    // Wall seconds become picoseconds: 1.5 s gives 1.5e12. The comparison below is made in
    // floating point, so only a target short of the end is converted.
    double target = std::floor(wall * 1e12);
    int64_t end = target < static_cast<double>(plan_.until) ? static_cast<int64_t>(target) : plan_.until;
    // Bounds the work to about 20 ms before messages are handled again; a model slower than real
    // time lags, but its panel still responds.
    double sliceEnd = wallClock() + 0.02;
    while (!kernel.run(end, 1u << 14))
      if (wallClock() > sliceEnd) break;
    std::fflush(stdout);
    pumpMessages();
    // Time may have reached the end with events still due at that moment, so the next event must
    // also lie beyond it.
    if (kernel.now() >= plan_.until && kernel.nextTime() > plan_.until) break;
    // Sleeps until a message arrives or 10 ms pass, rather than spinning.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

void Session::finish() {
  if (active_) {
    // Taken while the panel still exists; a failure here joins failures_, so read that list after
    // finish.
    if (!plan_.panel.empty()) picture(plan_.panel, "--panel");
    std::vector<std::pair<int, std::string>> noted = {{part_.unusedSlot, "the component object"},
                                                      {part_.popup.unusedSlot, "the panel popup"},
                                                      {instance_.unusedSlot, "the instance object"}};
    for (int pin = 0; pin < PIN_COUNT; ++pin)
      noted.emplace_back(kernel.pins[pin].unusedSlot, std::string("pin ") + pinName(pin));
    // A negative slot number means that none was noted.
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
