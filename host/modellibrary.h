// A model DLL loaded by path, as the simulator loads it: LoadLibraryA and
// its four exports found by name with GetProcAddress.
#ifndef MODELLIBRARY_H
#define MODELLIBRARY_H

#include "ctimer.h"

#include <string>

class ModelLibrary {
public:
  typedef IACTIVEMODEL* (*CreateActive)(const char* device, void* host);
  typedef IDSIMMODEL* (*CreateDsim)(const char* device, void* host);
  typedef void (*DeleteActive)(IACTIVEMODEL* model);
  typedef void (*DeleteDsim)(IDSIMMODEL* model);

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

  CreateActive createactivemodel = nullptr;
  CreateDsim createdsimmodel = nullptr;
  DeleteActive deleteactivemodel = nullptr;
  DeleteDsim deletedsimmodel = nullptr;

private:
  HMODULE module_ = nullptr;
};

// ctimer.dll in the directory of the running program.
std::string defaultModelPath();

// The system's text for an error code, without its line end.
std::string systemMessage(DWORD code);

#endif
