#include "kernel.h"

#include <cassert>

int64_t PinSource::play(int64_t time, Kernel& kernel, uint64_t& budget) {
  for (;;) {
    int64_t next = apply(time, kernel);
    kernel.endPinEvent();
    --budget;
    if (next <= time || !budget || !kernel.mayPlay(next)) return next;
    time = next;
    kernel.advanceTo(time);
  }
}

Kernel::Kernel()
    : pinNext_(TIME_NEVER), playLimit_(TIME_NEVER), model_(nullptr), host_(nullptr), listener_(nullptr),
      observer_(nullptr), tallied_(false), tallyOpen_(false), tallyRose_(false), clockRises_(0), now_(0), touched_{}, touchedCount_(0), pinEvents_(0), callbacks_(0),
      droppedCallbacks_(0) {}

void Kernel::addSource(PinSource* source) {
  int64_t first = source->first();
  if (first < now_) first = now_;
  std::size_t i = 0;
  while (i < sources_.size() && sources_[i] != source) ++i;
  if (i == sources_.size()) {
    sources_.push_back(source);
    sourceNext_.push_back(first);
  } else {
    sourceNext_[i] = first;
  }
  if (first < pinNext_) pinNext_ = first;
  // A source playing stops before this one's first change.
  if (first - 1 < playLimit_) playLimit_ = first - 1;
}

void Kernel::post(int64_t time, EventKind kind, int tag) {
  assert(kind > EventKind::PINS);
  push(time < now_ ? now_ : time, kind, tag, nullptr);
}

void Kernel::currentTime(int64_t* time, int) {
  if (time) *time = now_;
}

void Kernel::scheduleCallback(int64_t time, IDSIMMODEL* model, int id) {
  if (!model) return;
  if (time < now_ || time == TIME_NEVER) {
    ++droppedCallbacks_;
    return;
  }
  push(time, EventKind::CALL_BACK, id, model);
}

bool Kernel::run(int64_t end, uint64_t budget) {
  while (budget) {
    int64_t queued = TIME_NEVER;
    bool pinsFirst = true;
    if (!queue_.empty()) {
      const Event& top = queue_.top();
      queued = top.time;
      // At one time the pin changes come after call-backs, before the rest.
      pinsFirst = pinNext_ < queued || (pinNext_ == queued && top.kind > EventKind::PINS);
    }
    int64_t time = pinsFirst ? pinNext_ : queued;
    if (time == TIME_NEVER || time > end) {
      tellTally();
      if (now_ < end) now_ = end;
      return true;
    }
    now_ = time;
    if (pinsFirst) {
      playPins(end, budget);
      continue;
    }
    --budget;
    tellTally();
    const Event& event = queue_.top();
    EventKind kind = event.kind;
    int tag = event.tag;
    IDSIMMODEL* model = event.model;
    queue_.pop();
    if (kind == EventKind::CALL_BACK) {
      ++callbacks_;
      model->timerEvent(now_, tag);
      if (host_) host_->calledBack(now_);
    } else if (kind == EventKind::PINS) {
      // The settling evaluate.
      ++pinEvents_;
      if (model_) model_->evaluate(now_, PIN_EVENT_WORD);
    } else if (host_) {
      host_->hostEvent(now_, kind, tag);
    }
  }
  tellTally();
  return false;
}

void Kernel::playPins(int64_t end, uint64_t& budget) {
  const int64_t time = now_;
  // The source due now, the number due, and the earliest change of the
  // others.
  std::size_t due = sources_.size();
  int dueCount = 0;
  int64_t others = TIME_NEVER;
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    if (sourceNext_[i] == time) {
      due = i;
      ++dueCount;
    } else if (sourceNext_[i] < others) {
      others = sourceNext_[i];
    }
  }
  assert(dueCount > 0);
  if (dueCount > 1) {
    // Several at once: their changes gathered into one event.
    int64_t earliest = TIME_NEVER;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
      if (sourceNext_[i] == time) {
        int64_t next = sources_[i]->apply(time, *this);
        // A source must move on; one that does not is dropped rather than
        // allowed to hold time still.
        sourceNext_[i] = next > time ? next : TIME_NEVER;
      }
      if (sourceNext_[i] < earliest) earliest = sourceNext_[i];
    }
    pinNext_ = earliest;
    endPinEvent();
    --budget;
    return;
  }
  // One alone: it plays on until the next event of another kind or source,
  // the end of the run, or the end of budget.
  int64_t limit = end < TIME_NEVER - 1 ? end : TIME_NEVER - 1;
  if (others - 1 < limit) limit = others - 1;
  if (!queue_.empty()) {
    int64_t before = playedBefore(queue_.top().time, queue_.top().kind);
    if (before < limit) limit = before;
  }
  playLimit_ = limit;
  int64_t next = sources_[due]->play(time, *this, budget);
  playLimit_ = TIME_NEVER;
  // A source must move on (as above).
  sourceNext_[due] = next > now_ ? next : TIME_NEVER;
  pinNext_ = TIME_NEVER;
  for (int64_t t : sourceNext_)
    if (t < pinNext_) pinNext_ = t;
}

// Lets the model see the changes gathered in one evaluate.
void Kernel::endPinEvent() {
  bool changed = false;
  for (int i = 0; i < touchedCount_; ++i) {
    SimPin* pin = touched_[i];
    pin->judgeEdges();
    if (pin->level != pin->before) changed = true;
  }
  if (changed) {
    bool watched = pins[PIN_CE].touched || pins[PIN_RST].touched;
    evaluatePins(now_, watched, !watched);
  }
  for (int i = 0; i < touchedCount_; ++i) {
    SimPin* pin = touched_[i];
    pin->rising = pin->falling = false;
    pin->touched = false;
  }
  touchedCount_ = 0;
}

void Kernel::tellPins(int64_t time) {
  Level levels[PIN_COUNT];
  for (int pin = 0; pin < PIN_COUNT; ++pin) levels[pin] = pins[pin].level;
  observer_->pinsChanged(time, levels);
}

void Kernel::openTally(int64_t time) {
  tallyOpen_ = true;
  tallyRose_ = false;
  tallyFrom_.events = pinEvents_ - 1;
  tallyFrom_.rises = clockRises_;
  tally_.first = time;
}

void Kernel::flushTally() {
  ClockTally told = tally_;
  told.events = pinEvents_ - tallyFrom_.events;
  told.rises = clockRises_ - tallyFrom_.rises;
  tallyOpen_ = false;
  if (observer_) observer_->clockTallied(told);
}
