/*
 * Writes one DWORD into the current user's registry, creating the key when it is absent, and
 * reports whether the write succeeded.
 */
#include "windowsizesetting.h"

#include "modelfacts.h"

#include <windows.h>

bool storeWindowSize(int size) {
  HKEY key;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, SETTINGS_KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  DWORD value = static_cast<DWORD>(size);
  bool stored = RegSetValueExA(key, WINDOW_SCALE_VALUE, 0, REG_DWORD,
                               reinterpret_cast<const BYTE*>(&value), sizeof value) == ERROR_SUCCESS;
  // Closed whether or not the write succeeded.
  RegCloseKey(key);
  return stored;
}
