// A model that does nothing, with the same four exports and faces as
// ctimer.dll: what the host costs on its own (nullmodel.dll).
//
// Built with PIN_CALLS_ONLY (pincallmodel.dll), its evaluate makes the pin
// calls that ctimer.dll's makes in COUNT under RSTEDGE 0 and GATEPOL 0 and
// keeps the count, and nothing else: the most that a model which asks its
// pins at every event can reach in the host.
#include "hostapi.h"
#include "modelapi.h"

#include <new>

namespace {

class NULLMODEL final : public IACTIVEMODEL, public IDSIMMODEL {
public:
  int bindPart(ISCHEMPART*) override { return 0; }
  void* analogModel(const char*) override { return nullptr; }
  IDSIMMODEL* digitalModel(const char*) override { return this; }
  void drawPart(int) override {}
  void showData(int, TYPEDVALUE*) override {}
  int userAction(int, int, int, int) override { return 0; }

  int pinIsDigital(const char*) override { return 1; }
#ifdef PIN_CALLS_ONLY
  void attachCircuit(ISIMINSTANCE* instance, ISIMCIRCUIT*) override {
    clk_ = instance->findPin("CLK", 1);
    ce_ = instance->findPin("CE", 1);
    rst_ = instance->findPin("RST", 1);
  }
#else
  void attachCircuit(ISIMINSTANCE*, ISIMCIRCUIT*) override {}
#endif
  void runControl(int) override {}
  void actuatorChange(int, int, int) override {}
  int reportData(double, TYPEDVALUE* value) override {
    if (value) *value = TYPEDVALUE{2, 0};
    return 1;
  }
#ifdef PIN_CALLS_ONLY
  void evaluate(int64_t, int) override {
    if (rst_->isRisingEdge()) count_ = 0;
    else if (clk_->isRisingEdge() && !ce_->isLowLevel()) ++count_;
  }
#else
  void evaluate(int64_t, int) override {}
#endif
  void timerEvent(int64_t, int) override {}
  int auxQuery(int) override { return 0; }

#ifdef PIN_CALLS_ONLY
private:
  ISIMPIN* clk_ = nullptr;
  ISIMPIN* ce_ = nullptr;
  ISIMPIN* rst_ = nullptr;
  unsigned count_ = 0;
#endif
};

}  // namespace

extern "C" __declspec(dllexport) IACTIVEMODEL* createactivemodel(const char*, void*) {
  return new (std::nothrow) NULLMODEL;
}

extern "C" __declspec(dllexport) IDSIMMODEL* createdsimmodel(const char*, void*) {
  NULLMODEL* model = new (std::nothrow) NULLMODEL;
  return model ? model->digitalModel(nullptr) : nullptr;
}

extern "C" __declspec(dllexport) void deleteactivemodel(IACTIVEMODEL* model) {
  delete static_cast<NULLMODEL*>(model);
}

extern "C" __declspec(dllexport) void deletedsimmodel(IDSIMMODEL* model) {
  delete static_cast<NULLMODEL*>(model);
}
