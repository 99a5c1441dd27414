/*
 * Settles one scale for all panels and keeps the user's choice in the registry. loadWindowSize
 * copies the key path, reads the stored number and passes it on to chooseWindowSize. That function
 * sets scalePercent while windowSize is still UNSET, and afterwards only stores a changed choice
 * through storeChoice, which needs the copied path.
 */
#include "windowsize.h"

#include "modelfacts.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

int windowSize = SizeChoice::UNSET;
int scalePercent = 0;
char* settingsKeyPath = nullptr;

namespace {

static_assert(sizeof(MONITORINFO) == 40, "GetMonitorInfoA is asked with the size field 40");

int monitorWidth() {
  HMONITOR monitor = MonitorFromWindow(GetActiveWindow(), MONITOR_DEFAULTTONEAREST);
  MONITORINFO info;
  std::memset(&info, 0, sizeof info);
  // GetMonitorInfoA fails unless the size field is set before the call.
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(monitor, &info)) return info.rcMonitor.right - info.rcMonitor.left;
  HDC screen = GetDC(nullptr);
  int width = GetDeviceCaps(screen, HORZRES);
  ReleaseDC(nullptr, screen);
  return width;
}

bool storeChoice(int choice) {
  HKEY key;
  // Opens the key if it exists and creates it otherwise, so the first stored choice needs no
  // earlier set-up.
  if (RegCreateKeyExA(HKEY_CURRENT_USER, settingsKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &key, nullptr) != ERROR_SUCCESS)
    return false;
  DWORD data = static_cast<DWORD>(choice);
  LONG written = RegSetValueExA(key, WINDOW_SCALE_VALUE, 0, REG_DWORD,
                                reinterpret_cast<const BYTE*>(&data), sizeof data);
  RegCloseKey(key);
  return written == ERROR_SUCCESS;
}

}  // namespace

void loadWindowSize(const char* keyPath) {
  if (settingsKeyPath) return;
  std::size_t length = std::strlen(keyPath) + 1;
  settingsKeyPath = static_cast<char*>(std::malloc(length));
  if (!settingsKeyPath) {
    // Without the copy nothing can be stored later; the size is still chosen.
    chooseWindowSize(SizeChoice::AUTO);
    return;
  }
  std::memcpy(settingsKeyPath, keyPath, length);

  // Zeroed first, so that a value shorter than four bytes is its own bytes.
  DWORD stored = 0;
  bool read = false;
  HKEY key;
  if (RegOpenKeyA(HKEY_CURRENT_USER, settingsKeyPath, &key) == ERROR_SUCCESS) {
    // The size goes in as the room available, so a longer value makes the query fail and read
    // stays false.
    DWORD size = sizeof stored;
    read = RegQueryValueExA(key, WINDOW_SCALE_VALUE, nullptr, nullptr,
                            reinterpret_cast<BYTE*>(&stored), &size) == ERROR_SUCCESS;
    RegCloseKey(key);
  }
  if (read && stored == SizeChoice::X1)
    chooseWindowSize(SizeChoice::X1);
  else if (read && stored == SizeChoice::X2)
    chooseWindowSize(SizeChoice::X2);
  else
    chooseWindowSize(SizeChoice::AUTO);
}

void chooseWindowSize(int choice) {
  if (windowSize == SizeChoice::UNSET) {
    if (choice == SizeChoice::X1)
      setScale(96);
    else if (choice == SizeChoice::X2)
      setScale(192);
    else
      setScale(monitorWidth() >= 1920 ? 192 : 96);
  } else if (choice != windowSize) {
    if (settingsKeyPath && storeChoice(choice))
      MessageBoxA(GetActiveWindow(), "New size will take effect after restarting the simulation",
                  "Window Size", MB_OK);
  }
  // Assigned last, because the tests above need the previous choice.
  windowSize = choice;
}

void setScale(int density) { scalePercent = MulDiv(density, 100, 96); }

// A scale of 100 gives 1 and 200 gives 2. Before the first read the scale is 0 and the result
// false, so loadWindowSize has to run first, as in bindPart.
bool smallArtwork() { return MulDiv(1, scalePercent, 100) == 1; }

int currentWindowSize() { return windowSize; }

void releaseWindowSize() {
  std::free(settingsKeyPath);
  settingsKeyPath = nullptr;
}
