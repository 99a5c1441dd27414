// A model DLL loaded from the file named, as the simulator loads it: by its
// full path (LoadLibraryExW), so that the loader's search order never puts
// another DLL of the same name in its place (the one beside the program, one
// loaded already), and its four exports found by name with GetProcAddress.
#ifndef MODELLIBRARY_H
#define MODELLIBRARY_H

#include "modelapi.h"

#include <string>

class ModelLibrary {
public:
  ModelLibrary() {}
  ~ModelLibrary() { unload(); }
  ModelLibrary(const ModelLibrary&) = delete;
  ModelLibrary& operator=(const ModelLibrary&) = delete;

  // Loads the DLL that path (UTF-8, as the user wrote it) names, by its full
  // path (systemPath, windowspath.h), and finds the four exports. On
  // failure: stores "cannot load the model PATH: CAUSE" or "the model PATH
  // has no export NAME" in error, loads nothing, returns false.
  bool load(const std::string& path, std::string& error);
  void unload();
  // The loaded module; null when nothing is loaded.
  HMODULE module() const { return module_; }

  CreateActiveModel* createactivemodel = nullptr;
  CreateDsimModel* createdsimmodel = nullptr;
  DeleteActiveModel* deleteactivemodel = nullptr;
  DeleteDsimModel* deletedsimmodel = nullptr;

private:
  HMODULE module_ = nullptr;
};

// ctimer.dll in the folder of the running program, a full path in UTF-8.
std::string defaultModelPath();

// The model a run loads: the one given, or defaultModelPath when none is.
inline std::string modelPath(const std::string& given) { return given.empty() ? defaultModelPath() : given; }

#endif
