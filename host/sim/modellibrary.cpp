/*
 * Binds a model DLL to the program: load turns the path into a full one, loads the module and
 * looks up its exports, and unload releases it. The module handle and the function pointers are
 * set together and cleared together, so the pointers are non-null just while a module is held.
 */
#include "modellibrary.h"

#include "systemerror.h"
#include "widetext.h"
#include "windowspath.h"

#include <vector>

bool ModelLibrary::load(const std::string& path, std::string& error) {
  // The old module goes first, so a failed load leaves nothing loaded rather than the previous
  // model.
  unload();
  std::wstring full;
  std::string why;
  if (!systemPath(path, full, why)) {
    error = "cannot load the model " + path + ": " + why;
    return false;
  }
  // The DLL's own imports are looked for in its folder first.
  HMODULE module = LoadLibraryExW(full.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!module) {
    error = "cannot load the model " + path + ": " + systemErrorText(GetLastError());
    return false;
  }
  // The order here fixes which index of found each cast below takes.
  const char* const names[4] = {"createactivemodel", "createdsimmodel", "deleteactivemodel",
                                "deletedsimmodel"};
  FARPROC found[4];
  for (int i = 0; i < 4; ++i) {
    found[i] = GetProcAddress(module, names[i]);
    if (!found[i]) {
      error = "the model " + path + " has no export " + names[i];
      FreeLibrary(module);
      return false;
    }
  }
  // Members are set once every export is found; until then the module is held locally and freed on
  // failure.
  module_ = module;
  createactivemodel = reinterpret_cast<CreateActiveModel*>(reinterpret_cast<void*>(found[0]));
  createdsimmodel = reinterpret_cast<CreateDsimModel*>(reinterpret_cast<void*>(found[1]));
  deleteactivemodel = reinterpret_cast<DeleteActiveModel*>(reinterpret_cast<void*>(found[2]));
  deletedsimmodel = reinterpret_cast<DeleteDsimModel*>(reinterpret_cast<void*>(found[3]));
  return true;
}

void ModelLibrary::unload() {
  if (module_) FreeLibrary(module_);
  module_ = nullptr;
  createactivemodel = nullptr;
  createdsimmodel = nullptr;
  deleteactivemodel = nullptr;
  deletedsimmodel = nullptr;
}

std::string defaultModelPath() {
  // The program's path, however long: the buffer grows until it holds it.
  std::vector<wchar_t> path(MAX_PATH);
  DWORD length = 0;
  // A truncated path returns the buffer's size, so length >= size means too small; doubling goes
  // 260, 520 and so on, and stops at 33280.
  while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) >= path.size() &&
         path.size() < 32768)
    path.resize(path.size() * 2);
  std::string program, why;
  if (length == 0 || length >= path.size() || !utf16ToUtf8(path.data(), length, program, why)) return "ctimer.dll";
  std::size_t slash = program.find_last_of("\\/");
  return (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) + "ctimer.dll";
}
