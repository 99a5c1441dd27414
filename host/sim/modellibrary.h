// A model DLL loaded by path, as the simulator loads it: LoadLibraryA and
// its four exports found by name with GetProcAddress.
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

  // Loads the DLL and finds the four exports. On failure: stores a message
  // naming the path and the cause in error, loads nothing, returns false.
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

// ctimer.dll in the directory of the running program.
std::string defaultModelPath();

// The model a run loads: the one given, or defaultModelPath when none is.
inline std::string modelPath(const std::string& given) { return given.empty() ? defaultModelPath() : given; }

// The system's text for an error code, without its line end.
std::string systemMessage(DWORD code);

#endif
