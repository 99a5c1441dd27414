// The real ctimer.dll, loaded by name as the host loads it, with its four
// exports found by name.
#ifndef MODELDLL_H
#define MODELDLL_H

#include "ctimer.h"

#include <windows.h>

struct ModelDll {
  typedef IACTIVEMODEL* (*CreateActive)(const char*, void*);
  typedef IDSIMMODEL* (*CreateDsim)(const char*, void*);
  typedef void (*DeleteActive)(IACTIVEMODEL*);
  typedef void (*DeleteDsim)(IDSIMMODEL*);

  HMODULE module = nullptr;
  CreateActive createactivemodel = nullptr;
  CreateDsim createdsimmodel = nullptr;
  DeleteActive deleteactivemodel = nullptr;
  DeleteDsim deletedsimmodel = nullptr;

  bool load() {
    module = LoadLibraryA("ctimer.dll");
    if (!module) return false;
    createactivemodel = reinterpret_cast<CreateActive>(GetProcAddress(module, "createactivemodel"));
    createdsimmodel = reinterpret_cast<CreateDsim>(GetProcAddress(module, "createdsimmodel"));
    deleteactivemodel = reinterpret_cast<DeleteActive>(GetProcAddress(module, "deleteactivemodel"));
    deletedsimmodel = reinterpret_cast<DeleteDsim>(GetProcAddress(module, "deletedsimmodel"));
    return createactivemodel && createdsimmodel && deleteactivemodel && deletedsimmodel;
  }
  void unload() {
    if (module) FreeLibrary(module);
    module = nullptr;
  }
};

// One load for the whole test program.
ModelDll& modelDll();

#endif
