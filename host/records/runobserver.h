// What a run tells the files that record it (the plot, the VCD out): the
// pins' levels at each pin event (as the kernel tells its PinObserver), each
// frame as the host read it, each expectation as it is checked, and the
// run's figures at its end. Plain values without Windows types, so that the
// recorders build and are tested natively too.
//
// The kernel and the session call an observer only when one is set, so a
// run that records nothing pays one branch per pin event.
#ifndef RUNOBSERVER_H
#define RUNOBSERVER_H

#include "pinobserver.h"
#include "runfigures.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What is known of a run before its first event.
struct RunStart {
  std::string source;                 // what drives the run, as the banner names it
  int64_t until = 0;                  // its planned end, ps (> 0)
  Level levels[PIN_COUNT] = {Level::LOW, Level::HIGH, Level::LOW};   // CLK, CE, RST from the start
  int mode = 0;                       // the mode the panel starts in
  // What drives each pin ("tb.clk", "clock 1kHz"); empty: not said.
  std::string drivers[PIN_COUNT];
};

class RunObserver : public PinObserver {
public:
  // A frame at time: the mode the host follows (the panel's mode button),
  // the reading the model reported, the decimal points read back from the
  // glyphs (bit i: the point after digit i) and the digits as shown
  // ("01.500000"; empty before the model drew any).
  virtual void frame(int64_t time, int mode, int reading, unsigned pointMask, const char* display) = 0;
  // An expectation checked at time: text says what was expected and, when
  // it failed, what came instead; met tells which.
  virtual void expectation(int64_t time, const std::string& text, bool met) = 0;
  // The run has ended, with these figures (figures.simulated: its end).
  // Nothing is called after it. Returns false when the record could not be
  // written completely, with the cause in failure.
  virtual bool finished(const RunFigures& figures, std::string& failure) = 0;
};

// Several observers as one, each called in the order added; owns them. The
// kernel tells it of the pins; the run tells it the rest.
class RunObservers : public PinObserver {
public:
  void add(std::unique_ptr<RunObserver> observer) { observers_.push_back(std::move(observer)); }
  bool empty() const { return observers_.empty(); }

  void pinsChanged(int64_t time, const Level levels[PIN_COUNT]) override {
    for (auto& o : observers_) o->pinsChanged(time, levels);
  }
  void frame(int64_t time, int mode, int reading, unsigned pointMask, const char* display) {
    for (auto& o : observers_) o->frame(time, mode, reading, pointMask, display);
  }
  void expectation(int64_t time, const std::string& text, bool met) {
    for (auto& o : observers_) o->expectation(time, text, met);
  }
  // Finishes every one; appends the failure of each that failed.
  void finishAll(const RunFigures& figures, std::vector<std::string>& failures) {
    for (auto& o : observers_) {
      std::string failure;
      if (!o->finished(figures, failure)) failures.push_back(failure);
    }
  }

private:
  std::vector<std::unique_ptr<RunObserver>> observers_;
};

#endif
