// A model that does nothing, with the same four exports and faces as
// ctimer.dll: what the host costs on its own.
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
  void attachCircuit(ISIMINSTANCE*, ISIMCIRCUIT*) override {}
  void runControl(int) override {}
  void actuatorChange(int, int, int) override {}
  int reportData(double, TYPEDVALUE* value) override {
    if (value) *value = TYPEDVALUE{2, 0};
    return 1;
  }
  void evaluate(int64_t, int) override {}
  void timerEvent(int64_t, int) override {}
  int auxQuery(int) override { return 0; }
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
