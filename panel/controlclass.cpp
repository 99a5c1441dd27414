/*
 * Keeps the module handle and class atom in globals that CONTROL::createWindow reads, so
 * registration must come before the first control.
 */
#include "controlclass.h"

HINSTANCE moduleInstance = nullptr;
ATOM controlClassAtom = 0;

void registerControlClass(HINSTANCE module) {
  moduleInstance = module;
  WNDCLASSA windowClass;
  // CS_DBLCLKS turns a quick second press into WM_LBUTTONDBLCLK, which BUTTON handles as a press.
  windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.cbClsExtra = 0;
  windowClass.cbWndExtra = 0;
  windowClass.hInstance = module;
  windowClass.hIcon = nullptr;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = nullptr;
  windowClass.lpszMenuName = nullptr;
  windowClass.lpszClassName = "CONTROL";
  controlClassAtom = RegisterClassA(&windowClass);
}

void unregisterControlClass() {
  // An atom passes as a class name in the pointer's low word.
  UnregisterClassA(reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(controlClassAtom)),
                   moduleInstance);
}
