// The instrument as the tests make it natively: the engine behind a digital
// face that plays CTIMER's, forwarding each slot as the DLL's object does,
// and the properties applied to it as the panel applies them when it is
// built (texttoint, with the properties' fallbacks).
#ifndef ENGINEMODEL_H
#define ENGINEMODEL_H

#include "engine.h"
#include "properties.h"
#include "valuetext.h"

class EngineFace : public IDSIMMODEL {
public:
  Engine engine{this};

  int pinIsDigital(const char*) override { return 1; }
  void attachCircuit(ISIMINSTANCE* instance, ISIMCIRCUIT* circuit) override {
    engine.attachCircuit(instance, circuit);
  }
  void runControl(int) override {}
  void actuatorChange(int, int, int) override {}
  int reportData(double seconds, TYPEDVALUE* value) override { return engine.reportData(seconds, value); }
  void evaluate(int64_t time, int) override { engine.evaluate(time); }
  void timerEvent(int64_t time, int) override { engine.timerEvent(time); }
  int auxQuery(int) override { return 0; }
};

class ModelUnderTest {
public:
  IDSIMMODEL* model = nullptr;

  // The component's properties, which the simulated instance shares.
  Properties& properties() { return properties_; }

  // Bound: with the properties applied; else with the engine's defaults.
  void make(bool bound) {
    model = &face_;
    if (bound) bind();
  }
  // The properties applied again, in the panel's order.
  void bind() {
    Engine& engine = face_.engine;
    engine.gatePolarity = property(PROPERTY_GATEPOL);
    engine.resetEdge = property(PROPERTY_RSTEDGE);
    engine.mode = property(PROPERTY_MODE);
  }
  void destroy() { model = nullptr; }

private:
  int property(const IntProperty& p) { return texttoint(properties_.find(p.name), p.fallback); }

  Properties properties_;
  EngineFace face_;
};

#endif
