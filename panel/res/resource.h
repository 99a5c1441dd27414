// Resource ids of ctimer.rc, shared by the resource script and the panel code.
// Plain #defines only: the resource compiler reads this file too.
#ifndef CTIMER_RESOURCE_H
#define CTIMER_RESOURCE_H

// The panel's context menu: "PopupMenu" > "Window size" > the three sizes.
#define IDR_PANEL_MENU 4

// Window-size commands of the context menu (choices 0, 1 and 2).
#define IDM_SIZE_AUTO 40062
#define IDM_SIZE_X1 40063
#define IDM_SIZE_X2 40064

#endif
