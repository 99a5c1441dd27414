// The simulation kernel: an event-driven digital simulator in picoseconds
// that drives the model's three pins, delivers the call-backs the model asks
// for, and hands the host its own timed events (frames, panel actions).
//
// Order of events at one time, fixed so that every run is reproducible:
//   1. call-backs (timerEvent), in the order they were asked for;
//   2. pin changes: every change from every source at that time is applied
//      together, then evaluate runs once, if any pin's level changed;
//   3. host events, by kind: panel button presses, then frames (reportData
//      and showData), then panel pictures, then expectations (what the
//      instrument shows, checked); each kind in the order posted.
// So an edge at a whole second belongs to the frequency window that starts
// there, a frame shows the state after everything else at its time, and an
// expectation is checked after everything else, a frame of its time
// included.
// A call-back asked for at the current time, during an event of that time,
// is delivered next, at that time. Time never goes back: a call-back asked
// for a time before the current one, or at or past TIME_NEVER (beyond the
// end of the time range, as a time that wrapped past it), is never delivered;
// it is dropped and counted (droppedCallbacks).
//
// Start: once the model is attached, the host settles it: one evaluate at
// time 0 with the pins' initial levels and no edge flags, as a simulator
// settles its initial state, so that a gate shut from the start is shut from
// the start. It comes after the call-backs of time 0 and before the pin
// changes of time 0, which make an evaluate of their own.
//
// Pin changes: when a pin is driven several times at one time, the last
// level stands, and its edge is judged from the level before that time to
// the level after it (a change to high from low or undefined rises; a change
// to low from high or undefined falls). A pin driven to the level it has
// makes no event. The edge flags are set only while evaluate runs.
#ifndef KERNEL_H
#define KERNEL_H

#include "eventkind.h"
#include "eventqueue.h"
#include "pinobserver.h"
#include "simapi.h"
#include "simpin.h"
#include "simtime.h"

#include <cassert>
#include <vector>

class Kernel;

// A source of pin changes in time order.
class PinSource {
public:
  virtual ~PinSource() {}
  // The time of the first change; TIME_NEVER when there is none.
  virtual int64_t first() = 0;
  // Drives every change due at time (the time of the next change) and
  // gives the time of the change after them, later than time, or TIME_NEVER.
  virtual int64_t apply(int64_t time, Kernel& kernel) = 0;
  // Plays the changes from time (the time of the next change) on while no
  // other event comes between them: the kernel has made time the current
  // time, and lets the source go on to a later time while mayPlay says so
  // and budget lasts. The changes of each time are one pin event, ended by
  // endPinEvent (or made by pinEventOf, for one pin driven alone); each
  // takes one from budget. Gives the time of the next change, as apply
  // does. This one plays through apply, one time after another; a source
  // that makes its changes itself may do it in a loop of its own.
  virtual int64_t play(int64_t time, Kernel& kernel, uint64_t& budget);
};

// The host's part in a run: its own timed events, and word of each
// call-back delivered.
class HostEvents {
public:
  virtual ~HostEvents() {}
  virtual void hostEvent(int64_t time, EventKind kind, int tag) = 0;
  // A call-back's timerEvent has returned.
  virtual void calledBack(int64_t time) { (void)time; }
};

// Told of every pin event that drives CE or RST (the events that can reset
// the instrument or close its gate) before the model evaluates it and after;
// the kernel's pins show the event meanwhile (levels, edges, the level
// before of each pin driven).
class EvaluateListener {
public:
  virtual ~EvaluateListener() {}
  virtual void beforeEvaluate(int64_t time) = 0;
  virtual void afterEvaluate(int64_t time) = 0;
};

class Kernel : public ISIMCIRCUIT {
public:
  Kernel();

  SimPin pins[PIN_COUNT];   // CLK, CE, RST

  // The model whose evaluate the pin events call, and the receiver of host
  // events. Neither is owned.
  void setModel(IDSIMMODEL* model) { model_ = model; }
  void setHostEvents(HostEvents* host) { host_ = host; }
  // The listener to pin events of CE and RST (not owned); null for none. A
  // pin event of CLK alone costs it one test.
  void setEvaluateListener(EvaluateListener* listener) { listener_ = listener; }
  // The observer told of every pin event after its evaluate (not owned);
  // null for none. With clockTallied, the events of CLK alone come to it in
  // tallies (PinObserver::clockTallied), which costs an event of CLK no call;
  // others one by one. A tally not yet told goes to the observer before.
  void setObserver(PinObserver* observer, bool clockTallied = false) {
    tellTally();
    observer_ = observer;
    tallied_ = observer && clockTallied;
  }
  // Adds a pin source (not owned); its changes are taken from the time of
  // its first one (the current time at the earliest). A source added before
  // is taken up again from its first change: one that ran dry and has since
  // learnt of more changes goes on.
  void addSource(PinSource* source);
  // Posts a host event of kind PRESS, FRAME, PICTURE or EXPECTATION.
  void post(int64_t time, EventKind kind, int tag);

  // Drives a pin within the event being gathered (PinSource::apply and
  // play).
  void drive(int pin, Level level) {
    if (pin < 0 || pin >= PIN_COUNT) return;
    SimPin& p = pins[pin];
    if (!p.touched) {
      p.touched = true;
      p.before = p.level;
      touched_[touchedCount_++] = &p;
    }
    p.level = level;
  }

  // For PinSource::play: whether the source may play its changes of time
  // (later than the current time) as the next pin event: no call-back, host
  // event or other source's change comes first, the time is not past the
  // end of the run, and nothing has been posted or asked for since that
  // would come first.
  bool mayPlay(int64_t time) const { return time <= playLimit_; }
  // For PinSource::play: makes time (one that mayPlay allowed, or the time
  // play was given) the current time, for the changes driven next.
  void advanceTo(int64_t time) {
    assert(time >= now_ && (time == now_ || time <= playLimit_));
    now_ = time;
  }
  // For PinSource::play: the pin event of the changes driven at the current
  // time: evaluate, if any pin's level changed (the rules above).
  void endPinEvent();
  // For PinSource::play: a pin event at time (as advanceTo) in which one pin
  // alone, PIN, is driven, to LEVEL (high or low); the same as drive and
  // endPinEvent. For a source that drives one pin: so the pin, the edge and
  // the listener's part are known where it is compiled.
  template <int PIN, Level LEVEL>
  void pinEventOf(int64_t time) {
    static_assert(PIN >= 0 && PIN < PIN_COUNT && LEVEL != Level::UNDEFINED, "a pin of the kernel, a level");
    assert(touchedCount_ == 0);
    advanceTo(time);
    SimPin& p = pins[PIN];
    if (p.level == LEVEL) return;
    p.before = p.level;
    p.level = LEVEL;
    p.touched = true;
    // The level changed: to high rises, to low falls (SimPin::judgeEdges).
    p.rising = LEVEL == Level::HIGH;
    p.falling = LEVEL == Level::LOW;
    if (PIN == PIN_CLK && tallied_) {
      // evaluatePins, for an event of CLK alone that goes in the tally.
      ++pinEvents_;
      if (model_) model_->evaluate(time, PIN_EVENT_WORD);
      tallyClock(time, LEVEL);
    } else {
      evaluatePins(time, PIN != PIN_CLK, PIN == PIN_CLK);
    }
    p.rising = p.falling = false;
    p.touched = false;
  }

  // Asks for one evaluate at the current time with the pins' levels as they
  // are and no edge flags, after the call-backs due then and before the pin
  // changes; run makes it, counted as a pin event. For the start of a run.
  // It waits in the queue as an event of the pins' own kind, which the
  // queue's order puts just there.
  void settle() { push(now_, EventKind::PINS, 0, nullptr); }

  // Runs the events due at or before end, at most budget of them. Returns
  // true when none is left at or before end; the time is then end (never
  // less than it was).
  bool run(int64_t end, uint64_t budget);

  int64_t now() const { return now_; }
  uint64_t pinEvents() const { return pinEvents_; }     // evaluate calls
  uint64_t callbacks() const { return callbacks_; }     // timerEvent calls
  // Call-backs asked for a time before the current one or past the end of
  // time, never delivered.
  uint64_t droppedCallbacks() const { return droppedCallbacks_; }
  // The next event's time, TIME_NEVER when there is none.
  int64_t nextTime() const {
    int64_t queued = queue_.empty() ? TIME_NEVER : queue_.top().time;
    return pinNext_ < queued ? pinNext_ : queued;
  }

  // ISIMCIRCUIT
  void currentTime(int64_t* time, int flags) override;
  void scheduleCallback(int64_t time, IDSIMMODEL* model, int id) override;

private:
  // The mode word of a pin event's evaluate, which the model does not examine.
  static const int PIN_EVENT_WORD = 0;

  // The pin changes due now: the one source due plays on (PinSource::play)
  // up to the next other event; those of several sources due at once are
  // gathered into one event. Takes what it runs from budget (at least one).
  void playPins(int64_t end, uint64_t& budget);
  // The pin event of the pins driven: evaluate, with the listener told when
  // watched (a pin other than CLK was driven) and the observer after it,
  // of an event of CLK alone (clockAlone) in its tally when it takes them
  // so; a tally not yet told goes first.
  void evaluatePins(int64_t time, bool watched, bool clockAlone) {
    bool tallied = clockAlone && tallied_;
    if (!tallied) tellTally();
    ++pinEvents_;
    if (watched && listener_) listener_->beforeEvaluate(time);
    if (model_) model_->evaluate(time, PIN_EVENT_WORD);
    if (tallied)
      tallyClock(time, pins[PIN_CLK].level);
    else if (observer_)
      tellPins(time);
    if (watched && listener_) listener_->afterEvaluate(time);
  }
  void tellPins(int64_t time);
  // Adds the event of CLK alone at time, the last counted in pinEvents_, in
  // which CLK changed to level, to the tally. Its counts are kept as the
  // counts before its first event (tallyFrom_), so that an event adds only
  // to the kernel's own.
  void tallyClock(int64_t time, Level level) {
    if (!tallyOpen_) openTally(time);
    tally_.last = time;
    tally_.level = level;
    if (level == Level::HIGH) {
      if (!tallyRose_) {
        tallyRose_ = true;
        tally_.firstRise = time;
      }
      ++clockRises_;
      tally_.lastRise = time;
    }
  }
  void openTally(int64_t time);
  // Tells the observer of the tally, if one is under way, and starts anew.
  void tellTally() {
    if (tallyOpen_) flushTally();
  }
  void flushTally();
  // Queues an event, and lowers the limit of the changes a source may play
  // at once so that they stop before it (mayPlay).
  void push(int64_t time, EventKind kind, int tag, IDSIMMODEL* model) {
    queue_.push(time, kind, tag, model);
    int64_t before = playedBefore(time, kind);
    if (before < playLimit_) playLimit_ = before;
  }
  // The last time at which pin changes come before an event of kind at
  // time: the same time for host events, the time before for call-backs
  // and the settling evaluate.
  static int64_t playedBefore(int64_t time, EventKind kind) { return kind > EventKind::PINS ? time : time - 1; }

  // Call-backs and host events wait in the queue; the pin sources, few and
  // each in time order, are merged with it by their next times, so that a
  // clock's edge costs no queue operation.
  EventQueue queue_;
  std::vector<PinSource*> sources_;
  std::vector<int64_t> sourceNext_;
  int64_t pinNext_;   // the earliest of sourceNext_
  // While a source plays (playPins): the last time it may play (mayPlay).
  int64_t playLimit_;
  IDSIMMODEL* model_;
  HostEvents* host_;
  EvaluateListener* listener_;
  PinObserver* observer_;
  bool tallied_;        // the observer takes the events of CLK alone in tallies
  // The tally not yet told, while tallyOpen_: its times and level, and the
  // counts before it (of pinEvents_ and clockRises_).
  bool tallyOpen_;
  bool tallyRose_;      // the tally has a rise
  ClockTally tally_;
  ClockTally tallyFrom_;
  uint64_t clockRises_;   // rises of CLK in the events tallied
  int64_t now_;
  SimPin* touched_[PIN_COUNT];
  int touchedCount_;
  uint64_t pinEvents_, callbacks_, droppedCallbacks_;
};

#endif
