/*
 * Runs the simulation as a queue of timed events, moving now_ forward from one event to the next.
 * Each pin source keeps at most one entry in the queue, for its next change; model callbacks and
 * host events are queued beside them. Pin changes due together are collected through drive and
 * shown to the model in a single evaluate.
 */
#include "kernel.h"

Kernel::Kernel()
    : model_(nullptr), host_(nullptr), now_(0), touched_{}, touchedCount_(0), pinEvents_(0),
      pinChanges_(0), callbacks_(0) {}

void Kernel::addSource(PinSource* source) {
  int index = static_cast<int>(sources_.size());
  // A source that starts in the past is queued for now_, as time must not run backwards; one with
  // nothing to do gets no entry.
  sources_.push_back(source);
  int64_t first = source->next();
  if (first != TIME_NEVER) queue_.push(first < now_ ? now_ : first, KIND_PINS, index, nullptr);
}

void Kernel::post(int64_t time, int kind, int tag) {
  queue_.push(time < now_ ? now_ : time, kind, tag, nullptr);
}

void Kernel::drive(int pin, Level level) {
  if (pin < 0 || pin >= PIN_COUNT) return;
  SimPin& p = pins[pin];
  if (!p.touched) {
    p.touched = true;
    // Saved on the first touch only, so several drives at one time are compared with the level
    // before all of them.
    p.before = p.level;
    touched_[touchedCount_++] = &p;
  }
  p.level = level;
}

void Kernel::currentTime(int64_t* time, int) {
  if (time) *time = now_;
}

void Kernel::scheduleCallback(int64_t time, IDSIMMODEL* model, int id) {
  if (!model) return;
  queue_.push(time < now_ ? now_ : time, KIND_CALLBACK, id, model);
}

bool Kernel::run(int64_t end, uint64_t budget) {
  for (; budget; --budget) {
    if (queue_.empty() || queue_.top().time > end) {
      if (now_ < end) now_ = end;
      return true;
    }
    const Event& event = queue_.top();
    now_ = event.time;
    if (event.kind == KIND_PINS) {
      pinEvent();
    } else if (event.kind == KIND_CALLBACK) {
      // Copied out before the pop, which ends the life of the event that the reference names;
      // timerEvent may also queue new ones.
      IDSIMMODEL* model = event.model;
      int id = event.tag;
      queue_.pop();
      ++callbacks_;
      model->timerEvent(now_, id);
    } else {
      int kind = event.kind, tag = event.tag;
      queue_.pop();
      if (host_) host_->hostEvent(now_, kind, tag);
    }
  }
  return false;
}

// Gathers the changes of every source due now, then lets the model see them
// in one evaluate.
void Kernel::pinEvent() {
  const int64_t time = now_;
  do {
    int index = queue_.top().tag;
    PinSource* source = sources_[static_cast<std::size_t>(index)];
    source->apply(time, *this);
    int64_t next = source->next();
    // A source must move on; one that does not is dropped rather than
    // allowed to hold time still.
    if (next == TIME_NEVER || next <= time)
      queue_.pop();
    else
      queue_.replaceTop(next, KIND_PINS, index, nullptr);
  } while (!queue_.empty() && queue_.top().time == time && queue_.top().kind == KIND_PINS);

  bool changed = false;
  for (int i = 0; i < touchedCount_; ++i) {
    SimPin* pin = touched_[i];
    // Runs after every source due has been applied, so a pin is judged on its final level.
    pin->judgeEdges();
    // A pin driven high and back to low at one time ends where it began and alone causes no
    // evaluate.
    if (pin->level != pin->before) {
      changed = true;
      ++pinChanges_;
    }
  }
  if (changed) {
    ++pinEvents_;
    if (model_) model_->evaluate(time, 0);
  }
  for (int i = 0; i < touchedCount_; ++i) {
    SimPin* pin = touched_[i];
    // Edge flags last for one evaluate only; left set, they would show the same edge again at the
    // next event.
    pin->rising = pin->falling = false;
    pin->touched = false;
  }
  touchedCount_ = 0;
}
