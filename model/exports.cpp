// The library's four exports, through which the host makes and destroys
// counter-timer objects. No error crosses this boundary: a create that cannot
// make its object gives null, and a delete given null does nothing.
#include "ctimer.h"

#include <new>

// Declared with the types the host calls them by, so that the definitions
// below cannot drift from them.
extern "C" {
__declspec(dllexport) CreateActiveModel createactivemodel;
__declspec(dllexport) CreateDsimModel createdsimmodel;
__declspec(dllexport) DeleteActiveModel deleteactivemodel;
__declspec(dllexport) DeleteDsimModel deletedsimmodel;
}

IACTIVEMODEL* createactivemodel(const char*, void*) {
  CTIMER* timer = new (std::nothrow) CTIMER;
  return timer ? static_cast<IACTIVEMODEL*>(timer) : nullptr;
}

IDSIMMODEL* createdsimmodel(const char* device, void*) {
  CTIMER* timer = new (std::nothrow) CTIMER;
  return timer ? timer->digitalModel(device) : nullptr;
}

void deleteactivemodel(IACTIVEMODEL* model) { delete static_cast<CTIMER*>(model); }

void deletedsimmodel(IDSIMMODEL* model) { delete static_cast<CTIMER*>(model); }
