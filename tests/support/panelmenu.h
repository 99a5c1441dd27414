// The panel's context menu as the tests know it, in values of their own (so
// that a wrong value in the DLL shows): menu resource 4 and the commands of
// its "Auto", "x1" and "x2".
#ifndef PANELMENU_H
#define PANELMENU_H

#include <windows.h>

const WORD PANEL_MENU = 4;
const UINT MENU_AUTO = 40062;
const UINT MENU_X1 = 40063;
const UINT MENU_X2 = 40064;

inline LPCSTR panelMenuResource() { return MAKEINTRESOURCEA(PANEL_MENU); }

#endif
