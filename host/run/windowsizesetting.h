// --window-size: the user's panel size stored as the panel's context menu
// stores it, before the model loads.
#ifndef WINDOWSIZESETTING_H
#define WINDOWSIZESETTING_H

// Stores size (a SizeChoice) where the model reads it when its first panel
// is bound: HKEY_CURRENT_USER\SETTINGS_KEY, WINDOW_SCALE_VALUE, REG_DWORD.
// False when it cannot be stored.
bool storeWindowSize(int size);

#endif
