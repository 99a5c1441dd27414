// One run of the model: the DLL loaded by name, the model made through its
// exports and bound to the host's component, its panel popup, the instance
// and the kernel; the stimulus played, the frames reported, the model
// destroyed.
//
// The model is made with createactivemodel and its digital model taken from
// digitalModel, so that panel, schematic and engine share one reading. At
// each frame the host calls reportData with the time in seconds and then
// showData with the same record, as the simulator animates; the displayed
// digits are read back from the glyphs showData draws.
#ifndef SESSION_H
#define SESSION_H

#include "kernel.h"
#include "modellibrary.h"
#include "report.h"
#include "runplan.h"
#include "schempart.h"
#include "siminstance.h"
#include "stimulus.h"
#include "vcdsource.h"

#include <memory>
#include <string>
#include <vector>

// Figures of a finished run.
struct RunFigures {
  uint64_t frames = 0;
  uint64_t pinEvents = 0;
  uint64_t callbacks = 0;
  uint64_t droppedCallbacks = 0;   // asked for before now or past the end of time
  int64_t simulated = 0;   // ps
  double wallSeconds = 0;
};

class Session : public HostEvents, public PopupWatcher {
public:
  Session(const RunPlan& plan, Report& report);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Loads and makes the model, binds it, attaches it. On failure stores the
  // cause in error and returns false (nothing is left made).
  bool start(std::string& error);
  // Plays the run to its end, at full speed or, live, at wall-clock pace.
  void play();
  // Takes the final picture, destroys the model, unloads the DLL.
  void finish();

  const RunFigures& figures() const { return figures_; }
  // Failures of actions during the run (presses, pictures), one a line.
  const std::vector<std::string>& failures() const { return failures_; }
  // The fault of the VCD that stopped it during the run, null for none.
  const InputError* vcdFault() const { return vcd_ ? vcd_->fault() : nullptr; }

  // HostEvents
  void hostEvent(int64_t time, EventKind kind, int tag) override;
  // PopupWatcher
  void command(int id) override;
  void closeRequested() override { closeRequested_ = true; }

  Kernel kernel;

private:
  void frame(int64_t time);
  void press(const PanelAction& action);
  void picture(const std::string& file, const std::string& where);
  void progress(double wall);
  void playLive();
  void pumpMessages();

  const RunPlan& plan_;
  Report& report_;
  ModelLibrary library_;
  Properties properties_;
  SchemPart part_;
  SimInstance instance_;
  IACTIVEMODEL* active_;
  IDSIMMODEL* digital_;
  std::unique_ptr<ClockSource> clock_;
  std::unique_ptr<ChangeSource> changes_;
  std::unique_ptr<VcdSource> vcd_;
  int mode_;
  bool closeRequested_;
  RunFigures figures_;
  std::vector<std::string> failures_;
  double startWall_;
  double lastProgress_;
  bool progressShown_;
};

// Seconds of a monotonic wall clock.
double wallClock();

#endif
