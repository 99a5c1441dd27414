#include "modellibrary.h"

std::string systemMessage(DWORD code) {
  char text[512];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                nullptr, code, 0, text, sizeof text, nullptr);
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' ||
                        text[length - 1] == ' ' || text[length - 1] == '.'))
    length--;
  if (length == 0) return "error " + std::to_string(code);
  return std::string(text, length);
}

bool ModelLibrary::load(const std::string& path, std::string& error) {
  unload();
  HMODULE module = LoadLibraryA(path.c_str());
  if (!module) {
    error = "cannot load the model " + path + ": " + systemMessage(GetLastError());
    return false;
  }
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
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return "ctimer.dll";
  std::string directory(path, length);
  std::size_t slash = directory.find_last_of("\\/");
  directory = slash == std::string::npos ? std::string() : directory.substr(0, slash + 1);
  return directory + "ctimer.dll";
}
