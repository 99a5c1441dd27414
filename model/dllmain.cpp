// The library's load and unload: the module handle and the controls' class.
#include "controlclass.h"
#include "windowsize.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH)
    registerControlClass(module);
  else if (reason == DLL_PROCESS_DETACH) {
    unregisterControlClass();
    releaseWindowSize();
  }
  return TRUE;
}
