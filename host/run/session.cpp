// A session's model and its lifetime (session.h): the records' files and
// the model made, bound and attached; the run played at full speed with its
// progress, the frames; the model destroyed at the end, the records put in
// place. The live run is in sessionlive.cpp, the other events of a run in
// sessionevents.cpp.
#include "session.h"

#include "modelfacts.h"
#include "plotsvg.h"
#include "sessionlocks.h"
#include "valuetext.h"
#include "vcdwriter.h"

#include <cassert>
#include <cstdio>
#include <io.h>

double wallClock() {
  // Made once, by whichever thread comes first.
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / frequency;
}

namespace {

// The most events a run at full speed runs between looks at its progress.
const uint64_t PROGRESS_EVENTS = 1u << 16;

}  // namespace

bool panelSeen(const RunPlan& plan) {
  if (plan.live || !plan.panel.empty()) return true;
  for (const PanelAction& action : plan.actions)
    if (action.kind == EventKind::PICTURE) return true;
  return false;
}

Session::Session(const RunPlan& plan, Report& report, std::FILE* err)
    : plan_(plan), report_(report), err_(err), part_(&properties_), instance_(&properties_, &kernel),
      active_(nullptr), digital_(nullptr), observer_(nullptr), until_(plan.until), mode_(PROPERTY_MODE.fallback),
      gatePolarity_(PROPERTY_GATEPOL.fallback), resetEdge_(PROPERTY_RSTEDGE.fallback), interrupted_(false),
      tableLost_(false), kernelBusy_(false), holdPresses_(false), outcomes_(plan.expectations.size()),
      begun_(plan.expectations.size(), false), statistics_(PROPERTY_MODE.fallback), startWall_(0),
      lastProgress_(0), progressShown_(false) {
  // A live run of no given length goes on until it is stopped.
  if (plan.live && !plan.untilGiven) until_ = TIME_NEVER - 1;
}

Session::~Session() { finish(); }

bool Session::start(std::string& error) {
  // The records' files first, so that a run whose outputs cannot be made
  // loads nothing; the records are made when the run's start is known.
  FileFault fault;
  if ((!plan_.plot.empty() && !plotOutput_.create(plan_.plot, "plot", WholeOutput::BYTES, fault)) ||
      (!plan_.vcdOut.empty() && !vcdOutput_.create(plan_.vcdOut, "VCD file", WholeOutput::BYTES, fault))) {
    error = fault.text();
    return false;
  }

  std::string path = modelPath(plan_.dll);
  // Loaded, made and bound while no other session does (sessionlocks.h).
  std::unique_lock<std::mutex> making(modelMaking());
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
  making.unlock();
  // The settings the panel takes from the properties; the host follows the
  // clicks of their buttons from here (command).
  mode_ = texttoint(properties_.find(PROPERTY_MODE.name), PROPERTY_MODE.fallback);
  gatePolarity_ = texttoint(properties_.find(PROPERTY_GATEPOL.name), PROPERTY_GATEPOL.fallback);
  resetEdge_ = texttoint(properties_.find(PROPERTY_RSTEDGE.name), PROPERTY_RSTEDGE.fallback);
  statistics_ = RunStatistics(mode_);
  reference_.reset(new ReferenceMeasurer(mode_, gatePolarity_, resetEdge_, plan_.initial));

  for (int pin = 0; pin < PIN_COUNT; ++pin) kernel.pins[pin].level = plan_.initial[pin];
  RunStart runStart;
  runStart.source = plan_.source;
  runStart.until = plan_.until;
  for (int pin = 0; pin < PIN_COUNT; ++pin) runStart.levels[pin] = plan_.initial[pin];
  runStart.mode = mode_;
  for (int pin = 0; pin < PIN_COUNT; ++pin) runStart.drivers[pin] = plan_.drivers[pin];
  if (plotOutput_.file())
    records_.add(std::unique_ptr<RunObserver>(new PlotSvg(plotOutput_.file(), plan_.plot, runStart)));
  if (vcdOutput_.file())
    records_.add(std::unique_ptr<RunObserver>(new VcdWriter(vcdOutput_.file(), plan_.vcdOut, runStart)));
  if (!records_.empty()) observer_ = &records_;
  // Every pin event, for the reference and the records; the resets and gate
  // closes of those that drive CE or RST are judged for the event rows. The
  // reference takes those of CLK alone in tallies, which cost such an event
  // no call, unless something looks at each of them.
  bool eachEvent = observer_ != nullptr;
  for (const Expectation& e : plan_.expectations)
    if (e.until >= 0) eachEvent = true;
  kernel.setObserver(this, !eachEvent);
  kernel.setModel(digital_);
  kernel.setEvaluateListener(this);
  kernel.setHostEvents(this);
  digital_->attachCircuit(&instance_, &kernel);
  // The initial levels as the model first sees them: a gate shut from the
  // start is shut from time 0, not from the first change of a pin.
  kernel.settle();
  reference_->settle();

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
  // One over an interval is checked at its start and at its end.
  for (std::size_t i = 0; i < plan_.expectations.size(); ++i) {
    const Expectation& e = plan_.expectations[i];
    if (e.time <= until_) kernel.post(e.time, EventKind::EXPECTATION, static_cast<int>(i));
    if (e.until >= 0 && e.until <= until_) kernel.post(e.until, EventKind::EXPECTATION, static_cast<int>(i));
  }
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

int Session::showReading(int64_t time, char* display) {
  TYPEDVALUE value{0, 0};
  digital_->reportData(secondsOf(time), &value);
  active_->showData(0, &value);
  part_.readout.text(display);
  return value.intValue;
}

int Session::readReading(int64_t time) {
  TYPEDVALUE value{0, 0};
  digital_->reportData(secondsOf(time), &value);
  return value.intValue;
}

void Session::frame(int64_t time) {
  char display[DISPLAY_TEXT_SIZE];
  int reading = showReading(time, display);
  report_.row(RowKind::FRAME, time, mode_, reading, display);
  checkTable();
  if (observer_) observer_->frame(time, mode_, reading, part_.readout.pointMask(), display);
  reference_->show(time, reading);
  if (!intervals_.empty()) {
    Shown shown{reading, display, mode_};
    checkIntervals(time, &shown);
  }
  figures_.frames++;
  if (time >= until_) return;
  int64_t next = addTime(time, plan_.frame);
  kernel.post(next < until_ ? next : until_, EventKind::FRAME, 0);
}

void Session::progress(double wall) {
  double elapsed = wall - startWall_;
  if (!plan_.progress || elapsed < 1 || wall - lastProgress_ < 1) return;
  lastProgress_ = wall;
  char until[SECONDS_TEXT_SIZE];
  double now = secondsOf(kernel.now());
  double share = plan_.until > 0 ? 100.0 * static_cast<double>(kernel.now()) / static_cast<double>(plan_.until) : 100;
  bool console = _isatty(_fileno(err_)) != 0;
  std::fprintf(err_, "cthost: %3.0f%%, %.3fs of %ss simulated in %.0fs%s", share, now,
               formatSeconds(plan_.until, 0, until), elapsed, console ? "\r" : "\n");
  std::fflush(err_);
  progressShown_ = console;
}

void Session::play() {
  startWall_ = lastProgress_ = wallClock();
  // The heading before anything of the run.
  flushTable();
  if (plan_.live) {
    report_.rowsAtOnce(true);
    playLive();
  } else {
    while (!kernel.run(until_, PROGRESS_EVENTS) && stopCause_.empty()) {
      flushTable();
      progress(wallClock());
    }
  }
  flushTable();
  if (progressShown_) std::fputs("\n", err_);
  if (!stopCause_.empty() && !reachedEnd())
    std::fprintf(err_, "cthost: stopped at %.3fs of simulated time: %s\n", secondsOf(kernel.now()),
                 stopCause_.c_str());
  figures_.wallSeconds = wallClock() - startWall_;
  figures_.simulated = kernel.now();
  figures_.pinEvents = kernel.pinEvents();
  figures_.callbacks = kernel.callbacks();
  figures_.droppedCallbacks = kernel.droppedCallbacks();
  failUnreached();
  reference_->finish(kernel.now());
  figures_.referenced = true;
  figures_.reference = reference_->figures();
  figures_.warnings = reference_->warnings();
  // A record that fails as it finishes has failed a write of its stream,
  // which commitOutputs finds, with its cause.
  std::vector<std::string> recordFailures;
  if (observer_) records_.finishAll(figures_, recordFailures);
}

void Session::stop(const std::string& cause) {
  if (stopCause_.empty()) stopCause_ = cause;
}

void Session::checkTable() {
  if (!report_.tableFailed() || tableLost_) return;
  tableLost_ = true;
  stop("the standard output is closed (no output is written)");
}

void Session::flushTable() {
  report_.flushTable();
  checkTable();
}

void Session::finish() {
  if (active_) {
    if (!plan_.panel.empty()) picture(plan_.panel, "--panel");
    auditUnusedSlots();
    library_.deleteactivemodel(active_);
    active_ = nullptr;
    digital_ = nullptr;
  }
  part_.popup.abandon();
  library_.unload();
}

void Session::commitOutputs(std::vector<std::string>& failures) {
  assert(!active_);   // after finish: the final picture is taken
  FileFault fault;
  for (WholeOutput* output : {&plotOutput_, &vcdOutput_})
    if (output->file() && !output->commit(fault)) failures.push_back(fault.text());
  for (const Picture& picture : pictures_) {
    WholeOutput output;
    if (output.create(picture.file, "panel picture", WholeOutput::BYTES, fault)) {
      std::fwrite(picture.png.data(), 1, picture.png.size(), output.file());
      if (output.commit(fault)) continue;
    }
    failures.push_back(picture.where + ": cannot write the panel picture " + picture.file + ": " + fault.cause);
  }
  pictures_.clear();
}
