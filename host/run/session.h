// One run of the model: the DLL loaded from the file named, the model made
// through its exports and bound to the host's component, its panel popup,
// the instance and the kernel; the stimulus played, the frames reported, the
// model destroyed.
//
// The model is made with createactivemodel and its digital model taken from
// digitalModel, so that panel, schematic and engine share one reading. At
// each frame the host calls reportData with the time in seconds and then
// showData with the same record, as the simulator animates; the displayed
// digits are read back from the glyphs showData draws. Rows of events
// (report.h) are read the same way, at the event's time: for a pin event
// before its evaluate, for a press before the click.
//
// Expectations (scenario.h) are read as a frame is, at their time after
// everything else (kernel.h). A read-out does not disturb the model: in the
// TIME modes reportData recomputes the reading from the time while the gate
// is open, so reading twice at one time (a frame and an expectation) gives
// the same, and nothing later depends on how often it was read. An
// expectation is reported as it is checked, one line on the messages'
// stream when it fails (expectation.h); those that the run does not reach
// (it ends first, or a live run is stopped) fail as never reached when it
// ends.
//
// An expectation over an interval (from TIME to TIME) is checked at its
// start, as one at that time is, then after every frame, pin event,
// call-back and press (once its click has returned) up to its end, and at
// its end; its first miss fails it there and then.
//
// The reference measurer (referencemeasurer.h) follows the run beside the
// model: every pin event (as the kernel tells its PinObserver, after the
// evaluate), every call-back, the panel's presses by their rules, the
// frames it shows and the expectations it stands by, and the reading the
// run ends with. From it come the reference figures and the warnings at the
// instrument's limits (RunFigures), and the steps that the statistics
// (runstatistics.h) follow: each window that a call-back latched in
// FREQUENCY, whole or not, with its edges; each gate period that closed,
// with what the instrument added for it; besides, at each reset that the
// event rows' detector (eventrows.h) finds, the reading just before it, and
// the mode button's changes. With --rows events, each whole window is a row
// (kind window) with the reading after its call-back and its exact edges.
// These read-outs call reportData alone, but for the rows, which show the
// display too.
//
// Live (--live), simulated time follows the wall clock: a tick, every 10 ms
// and whenever the host's own message loop wakes, runs the kernel up to the
// wall clock's time (at most 20 ms of work a tick, so that the panel stays
// responsive; a run that cannot keep up falls behind). The tick is a timer
// with a TIMERPROC, so the message loops of the model's context menu and of
// its message box, which dispatch WM_TIMER, keep time running too. Those
// loops run inside the model's handleMessage, parked in TrackPopupMenuEx or
// MessageBoxA with its engine at rest: in them the tick lets the kernel call
// evaluate, timerEvent, reportData and showData (as Windows itself calls the
// panel's window procedure there to paint it), but a panel press due in that
// time, which would enter handleMessage again, is held until the loop ends.
// A tick never runs while a kernel step is under way (a picture, which pumps
// messages inside one, ticks nothing), so the kernel never runs inside
// itself nor inside a call of the model that it made.
//
// A live run stops when the panel is closed, Esc is pressed on it, or Ctrl-C
// (or Ctrl-Break) comes from the console (a second one ends the process at
// once); a context menu or message box that is open then is closed. When the
// run reaches its end (--until, or an until statement), the panel stays open
// with its last reading until one of these; a run whose length is not given
// goes on until stopped. Without a display (a window station that cannot be
// seen, or a display that the environment says nobody sees: UNSEEN_DISPLAY)
// the panel stays hidden, which the run says, and a run with a length ends
// there.
//
// Sessions may run side by side on threads of their own: sessionlocks.h
// says what they take in turn.
//
// Any run stops as soon as the table cannot be written (its standard output
// was closed: tableLost), saying so. The table's rows go out in blocks
// (report.h): at each look at the progress of a run at full speed (so that
// a closed standard output stops it within PROGRESS_EVENTS events), before
// each message on the standard error, so that a terminal shows it in its
// place among the rows, and at the end; a live run's rows go out as they
// are reported.
//
// The run's records are outputs written whole (wholeoutput.h): the plot and
// the VCD out are made at start and written as the run goes; the pictures
// are kept in memory as they are taken. None is in place until
// commitOutputs puts them there, after a run that is not to be thrown away;
// a session that goes without it leaves every file as it was.
//
// The model and its lifetime, the frames and the run at full speed are in
// session.cpp; the live run in sessionlive.cpp; the run's other events
// (statistics, expectations, event rows, presses, pictures, the unused-slot
// audit) in sessionevents.cpp.
#ifndef SESSION_H
#define SESSION_H

#include "eventrows.h"
#include "expectation.h"
#include "kernel.h"
#include "modellibrary.h"
#include "referencemeasurer.h"
#include "report.h"
#include "runobserver.h"
#include "runplan.h"
#include "runstatistics.h"
#include "schempart.h"
#include "siminstance.h"
#include "stimulus.h"
#include "vcdsource.h"
#include "wholeoutput.h"

#include <memory>
#include <string>
#include <vector>

class Session : public HostEvents, public PopupWatcher, public EvaluateListener, public PinObserver {
public:
  // err: the stream of the run's messages (a failed expectation's line,
  // the progress); the table's rows held back go to the report's stream
  // before each, so that a terminal shows it in its place.
  Session(const RunPlan& plan, Report& report, std::FILE* err = stderr);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Starts the plan's plot and VCD out, loads and makes the model, binds
  // it, attaches it. On failure stores the cause in error and returns false
  // (nothing is left made).
  bool start(std::string& error);
  // Plays the run to its end, at full speed or, live, at wall-clock pace
  // (or until it is stopped); then finishes the reference, the plot and the
  // VCD out.
  void play();
  // Takes the final picture, destroys the model, unloads the DLL.
  void finish();
  // After finish: puts the plot, the VCD out and the pictures in place, each
  // written whole, in that order; appends a message for each that failed
  // (an action's failure, as failures() has them).
  void commitOutputs(std::vector<std::string>& failures);

  const RunFigures& figures() const { return figures_; }
  // How each of the plan's expectations came out; after play, each is met,
  // failed or never reached.
  const std::vector<ExpectationOutcome>& outcomes() const { return outcomes_; }
  const RunStatistics& statistics() const { return statistics_; }
  // Failures of actions during the run (presses, pictures), one a line.
  const std::vector<std::string>& failures() const { return failures_; }
  // The fault of the VCD that stopped it during the run, null for none.
  const InputError* vcdFault() const { return vcd_ ? vcd_->fault() : nullptr; }
  // Whether Ctrl-C from the console stopped the (live) run.
  bool interrupted() const { return interrupted_; }
  // Whether the table could not be written (a closed standard output), which
  // stopped the run.
  bool tableLost() const { return tableLost_; }

  // HostEvents
  void hostEvent(int64_t time, EventKind kind, int tag) override;
  void calledBack(int64_t time) override;
  // PopupWatcher
  void command(int id) override;
  void closeRequested(const char* how) override;
  // EvaluateListener: the rows of a pin event's reset and gate close.
  void beforeEvaluate(int64_t time) override;
  void afterEvaluate(int64_t) override {}
  // PinObserver: each pin event after its evaluate, for the reference and
  // the records; those of CLK alone in tallies when neither the records nor
  // an expectation over an interval look at each event.
  void pinsChanged(int64_t time, const Level levels[PIN_COUNT]) override;
  void clockTallied(const ClockTally& tally) override;
  // Live: runs the kernel up to the wall clock's time (above).
  void tick();

  Kernel kernel;

private:
  // The reading now: reportData at time, then showData; display is the
  // digits read back (at least DISPLAY_TEXT_SIZE bytes).
  int showReading(int64_t time, char* display);
  // The reading now, by reportData alone (the display is left as it is).
  int readReading(int64_t time);
  void frame(int64_t time);
  void check(std::size_t expectation, int64_t time);
  // What the instrument shows now; the display only when asked (showData
  // then draws it).
  Shown shownNow(int64_t time, bool display);
  // Checks the expectation against shown at time: for one over an interval,
  // a miss fails it; otherwise it is met or failed. Tells the reference of a
  // read it stands by. Returns whether it was met.
  bool checkShown(std::size_t expectation, int64_t time, const Shown& shown);
  // Checks each expectation over an interval that is under way, after an
  // event at time; shown, when given, is what the instrument shows then.
  void checkIntervals(int64_t time, const Shown* shown = nullptr);
  // A gate period closed at time by step: its reading for the reference,
  // what it added for the statistics.
  void gatePeriodClosed(int64_t time, const MeasureStep& step);
  // An expectation has been checked (met or failed): the one place that
  // tells of it.
  void expectationChecked(int64_t time, const Expectation& expectation, const ExpectationOutcome& outcome);
  // Fails each expectation the run did not reach.
  void failUnreached();
  void press(const PanelAction& action);
  // Before a click of a panel button: the reading, for the rows of the
  // command that the click gives (command).
  void readBeforePress();
  // Takes a picture of the panel, kept for commitOutputs.
  void picture(const std::string& file, const std::string& where);
  // Stops the run (the cause as the stop message gives it).
  void stop(const std::string& cause);
  // Stops the run when the table cannot be written; flushTable writes the
  // rows held back first (report.h), as before a message on the standard
  // error.
  void checkTable();
  void flushTable();
  void progress(double wall);
  void playLive();
  // Dispatches the waiting messages; before a release of the mouse button
  // on one of the panel's buttons, reads the reading (readBeforePress).
  void pumpMessages();
  bool reachedEnd() const { return kernel.now() >= until_ && kernel.nextTime() > until_; }
  // Closes a context menu or message box that is open (a stop was asked).
  void endModalLoops();
  // Each slot of the host's objects that the model called and must not
  // (unusedslot.h) is a failure of the run.
  void auditUnusedSlots();

  const RunPlan& plan_;
  Report& report_;
  std::FILE* err_;
  ModelLibrary library_;
  Properties properties_;
  SchemPart part_;
  SimInstance instance_;
  IACTIVEMODEL* active_;
  IDSIMMODEL* digital_;
  std::unique_ptr<ClockSource> clock_;
  std::unique_ptr<ChangeSource> changes_;
  std::unique_ptr<VcdSource> vcd_;
  WholeOutput plotOutput_, vcdOutput_;
  // A picture taken, to be written whole at the end.
  struct Picture {
    std::string file, where, png;
  };
  std::vector<Picture> pictures_;
  RunObservers records_;
  RunObservers* observer_;   // &records_ when it holds any, else null
  int64_t until_;          // the end of the run; near the end of time for a live run of no given length
  // The settings as the panel has them: from the properties, then after
  // each press of their buttons, by the panel's own rules.
  int mode_;
  int gatePolarity_;
  int resetEdge_;
  // The reading before a click, while the click is under way.
  struct ReadingBefore {
    bool taken = false;
    int64_t time = 0;
    int reading = 0;
    char display[DISPLAY_TEXT_SIZE] = {};
  } before_;
  std::string stopCause_;   // why the run was stopped; empty while it goes on
  bool interrupted_;        // by Ctrl-C
  bool tableLost_;          // the table could not be written
  // Live.
  bool kernelBusy_;         // a tick is running the kernel
  bool holdPresses_;        // presses due now wait: the model is in a message loop
  std::vector<const PanelAction*> heldPresses_;
  RunFigures figures_;
  std::vector<std::string> failures_;
  std::vector<ExpectationOutcome> outcomes_;
  // The expectations over an interval whose check is under way, and whether
  // each has begun.
  std::vector<std::size_t> intervals_;
  std::vector<bool> begun_;
  RunStatistics statistics_;
  std::unique_ptr<ReferenceMeasurer> reference_;
  double startWall_;
  double lastProgress_;
  bool progressShown_;
};

// Whether anybody sees the run's panel: it is shown (--live) or pictured.
bool panelSeen(const RunPlan& plan);

// The environment variable that, set to 1, says that nobody sees the display
// the program's windows would be shown on (scripts/run.sh sets it when it
// runs cthost on a display of its own, without the user's).
extern const wchar_t* const UNSEEN_DISPLAY;

// Seconds of a monotonic wall clock.
double wallClock();

#endif
