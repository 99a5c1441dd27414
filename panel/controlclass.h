// The library's module handle and the private window class of the panel
// controls, set when the library is loaded into a process and cleared when it
// is unloaded.
#ifndef CONTROLCLASS_H
#define CONTROLCLASS_H

#include <windows.h>

// The library's own module: every bitmap, menu and window it makes is its.
extern HINSTANCE moduleInstance;
// The atom of the registered class "CONTROL" (0 when registration failed).
extern ATOM controlClassAtom;

// Stores the module and registers "CONTROL": styles CS_HREDRAW, CS_VREDRAW and
// CS_DBLCLKS, procedure DefWindowProcA (each control replaces it on its own
// window), no extra bytes, no icon, the arrow cursor, no background brush, no
// menu. A failed registration leaves controlClassAtom 0 and is not reported.
void registerControlClass(HINSTANCE module);
// Unregisters the class by its atom and the module.
void unregisterControlClass();

#endif
