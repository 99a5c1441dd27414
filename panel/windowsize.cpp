/*
 * Turns the user's size choice into the scale percent that the panels place their controls by.
 * Panel::bind calls loadWindowSize, which copies the key path, reads the stored choice and hands
 * it to chooseWindowSize; windowSize is still UNSET then, so that call fixes the scale. Later
 * calls, from the panel's size menu, find it set and only store and record the choice.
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

// The pixel densities of the two scales, x1 and x2, and the narrowest
// monitor on which "Auto" chooses x2.
const int X1_DENSITY = 96;
const int X2_DENSITY = 192;
const int AUTO_X2_WIDTH = 1920;

static_assert(sizeof(MONITORINFO) == 40, "GetMonitorInfoA is asked with the size field 40");

// The width is a difference because monitor rectangles lie in virtual-screen coordinates: a
// monitor left of the primary one may run from -1920 to 0, which gives 1920 and so x2 under
// "Auto", where 1919 would give x1.
int monitorWidth() {
  HMONITOR monitor = MonitorFromWindow(GetActiveWindow(), MONITOR_DEFAULTTONEAREST);
  MONITORINFO info;
  std::memset(&info, 0, sizeof info);
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(monitor, &info)) return info.rcMonitor.right - info.rcMonitor.left;
  HDC screen = GetDC(nullptr);
  int width = GetDeviceCaps(screen, HORZRES);
  ReleaseDC(nullptr, screen);
  return width;
}

bool storeChoice(int choice) {
  HKEY key;
  // Opens the key or creates it, so the first choice can be stored for a user who has no key yet.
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
  // Stays false when the key or value is missing or the value does not fit in four bytes, so that
  // stored is compared only after a successful read.
  bool read = false;
  HKEY key;
  if (RegOpenKeyA(HKEY_CURRENT_USER, settingsKeyPath, &key) == ERROR_SUCCESS) {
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
      setScale(X1_DENSITY);
    else if (choice == SizeChoice::X2)
      setScale(X2_DENSITY);
    else
      setScale(monitorWidth() >= AUTO_X2_WIDTH ? X2_DENSITY : X1_DENSITY);
  } else if (choice != windowSize) {
    // The message depends on the store: without a key path, or when the registry refuses the
    // value, no box appears.
    if (settingsKeyPath && storeChoice(choice))
      MessageBoxA(GetActiveWindow(), "New size will take effect after restarting the simulation",
                  "Window Size", MB_OK);
  }
  // Set last, since the tests above need the previous choice; from here on the menu checks the new
  // entry although the scale is unchanged.
  windowSize = choice;
}

void setScale(int density) { scalePercent = MulDiv(density, 100, X1_DENSITY); }

// Gives true at scale 100 and false at 200, where MulDiv gives 2. Before the first choice the
// scale is 0 and the answer false, so Panel::bind loads the size before it picks a bitmap.
bool smallArtwork() { return MulDiv(1, scalePercent, 100) == 1; }

int currentWindowSize() { return windowSize; }

void releaseWindowSize() {
  std::free(settingsKeyPath);
  settingsKeyPath = nullptr;
}
