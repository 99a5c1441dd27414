// The events that a run reports as rows of their own when asked (--rows
// events): each reset and each close of the gate, judged by the host from the
// pins and the panel's presses by the instrument's own rules, so that the
// reading held just before can be read off.
//
//   reset edge:  RSTEDGE 0 (rising): RST rises; 1 (falling): RST falls;
//                any other value: never.
//   gate shut:   GATEPOL 0 (positive): CE is low; 1 (negative): CE is high;
//                any other value: never.
//   gate open:   GATEPOL 0: CE is not low; 1: CE is not high; other: never.
//   gate close:  the gate was open by CE's level before the event (under the
//                polarity before it) and is shut by its level after it.
//
// Each is judged at the event where the pins show it. In the TIME modes the
// instrument takes up a gate change that comes with a reset only at its next
// evaluate; the row of that close is still the event's where CE shut.
#ifndef EVENTROWS_H
#define EVENTROWS_H

#include "kernel.h"

bool isResetEdge(int resetEdge, bool rising, bool falling);
bool isGateShut(int gatePolarity, Level ce);
bool isGateOpen(int gatePolarity, Level ce);

// Whether the gate closes when CE goes from before to after and the polarity
// from polarityBefore to polarityAfter.
inline bool gateCloses(int polarityBefore, Level before, int polarityAfter, Level after) {
  return isGateOpen(polarityBefore, before) && isGateShut(polarityAfter, after);
}

// What the pin event being evaluated does (the kernel's pins while evaluate
// runs: levels, edges, and the level before the event of each pin driven).
struct PinVerdict {
  bool reset;
  bool gateCloses;
};
PinVerdict judgePins(const SimPin pins[PIN_COUNT], int gatePolarity, int resetEdge);

// Told of every pin event before the model evaluates it and after.
class EvaluateListener {
public:
  virtual ~EvaluateListener() {}
  virtual void beforeEvaluate(int64_t time) = 0;
  virtual void afterEvaluate(int64_t time) = 0;
};

// A digital model that hands every call to another (not owned), telling a
// listener before and after a pin event is evaluated. The kernel calls it in
// the model's place.
class WatchedModel : public IDSIMMODEL {
public:
  WatchedModel() : model_(nullptr), listener_(nullptr) {}
  void watch(IDSIMMODEL* model, EvaluateListener* listener) {
    model_ = model;
    listener_ = listener;
  }

  int pinIsDigital(const char* name) override { return model_->pinIsDigital(name); }
  void attachCircuit(ISIMINSTANCE* instance, ISIMCIRCUIT* circuit) override {
    model_->attachCircuit(instance, circuit);
  }
  void runControl(int mode) override { model_->runControl(mode); }
  void actuatorChange(int a, int b, int c) override { model_->actuatorChange(a, b, c); }
  int reportData(double seconds, TYPEDVALUE* value) override { return model_->reportData(seconds, value); }
  void evaluate(int64_t time, int word) override {
    listener_->beforeEvaluate(time);
    model_->evaluate(time, word);
    listener_->afterEvaluate(time);
  }
  void timerEvent(int64_t time, int id) override { model_->timerEvent(time, id); }
  int auxQuery(int query) override { return model_->auxQuery(query); }

private:
  IDSIMMODEL* model_;
  EvaluateListener* listener_;
};

#endif
