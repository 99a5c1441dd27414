// The library's four exports, through which the host makes and destroys
// counter-timer objects. No error crosses this boundary: a create that cannot
// make its object gives null, and a delete given null does nothing.
#include "ctimer.h"

#include <new>

extern "C" __declspec(dllexport) IACTIVEMODEL* createactivemodel(const char*, void*) {
  CTIMER* timer = new (std::nothrow) CTIMER;
  return timer ? static_cast<IACTIVEMODEL*>(timer) : nullptr;
}

extern "C" __declspec(dllexport) IDSIMMODEL* createdsimmodel(const char* device, void*) {
  CTIMER* timer = new (std::nothrow) CTIMER;
  return timer ? timer->digitalModel(device) : nullptr;
}

extern "C" __declspec(dllexport) void deleteactivemodel(IACTIVEMODEL* model) {
  delete static_cast<CTIMER*>(model);
}

extern "C" __declspec(dllexport) void deletedsimmodel(IDSIMMODEL* model) {
  delete static_cast<CTIMER*>(model);
}
