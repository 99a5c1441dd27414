// The real ctimer.dll beside the test program, loaded as the host loads it,
// by its full path, with its four exports found by name: the host's own loader.
#ifndef MODELDLL_H
#define MODELDLL_H

#include "modellibrary.h"

struct ModelDll : ModelLibrary {
  // Loads ctimer.dll from the program's directory; false when the DLL or one
  // of its exports is missing.
  bool load() {
    std::string error;
    return ModelLibrary::load(defaultModelPath(), error);
  }
  // Unloads it and loads it afresh, so that it reads what it reads at a load.
  bool reload() {
    unload();
    return load();
  }
};

// One load for the whole test program.
ModelDll& modelDll();

#endif
