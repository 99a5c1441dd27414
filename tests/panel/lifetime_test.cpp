// The panel's life with its object: destroying the object closes the popup,
// writes the properties back and deletes the twenty controls with their
// windows and bitmaps, and the process holds what it held before.
#include "panelrig.h"
#include "resourcecount.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
BOOL CALLBACK collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}
}  // namespace

TEST(PanelLifetime, ControlsAreMadeAndDeletedWithThePanel) {
  // The first panel of the process may leave lasting system caches behind
  // (the cache of window DCs, the thread's input window).
  { PanelRig warmUp(modeProperties(Mode::TIME_HMS)); }
  std::vector<HWND> children;
  children.reserve(32);
  HWND panel = nullptr;
  ResourceCount before = ResourceCount::now();
  {
    PanelRig rig(modeProperties(Mode::TIME_HMS));
    panel = rig.panel();
    EnumChildWindows(panel, collect, reinterpret_cast<LPARAM>(&children));
    ASSERT_EQ(children.size(), 20u);
    // The controls are made in the order of the layout: digits 100 to 107,
    // buttons 1, 2, 3, 6, LEDs 4, 5, 7 to 12.
    const int ids[20] = {100, 101, 102, 103, 104, 105, 106, 107, 1, 2, 3, 6, 4, 5, 7, 8, 9, 10, 11, 12};
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(GetDlgCtrlID(children[i]), ids[i]) << i;
      char name[32] = {};
      GetClassNameA(children[i], name, sizeof name);
      EXPECT_STREQ(name, "CONTROL");
      EXPECT_EQ(GetWindowLongA(children[i], GWL_STYLE) & 0x50000080, 0x50000080);
    }
    rig.part.writes.clear();
    rig.destroy();
    EXPECT_EQ(rig.part.closeCalls, 1);
    EXPECT_EQ(rig.part.writes.size(), 3u);
  }
  ResourceCount after = ResourceCount::now();
  EXPECT_FALSE(IsWindow(panel));
  for (HWND child : children) EXPECT_FALSE(IsWindow(child));
  EXPECT_EQ(after.gdiObjects, before.gdiObjects) << describe(before, after);
  EXPECT_EQ(after.userObjects(), before.userObjects()) << describe(before, after);
  EXPECT_EQ(after.heapBytes, before.heapBytes) << describe(before, after);
}

// Deleting one control removes its window and leaves the others; here the
// panel's destruction runs while a button holds the capture.
TEST(PanelLifetime, DestroyedWhilePressed) {
  PanelRig rig;
  rig.press(MODE_BUTTON);
  EXPECT_EQ(GetCapture(), rig.control(MODE_BUTTON));
  rig.part.destroyPopups();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(rig.part.writes.size(), 3u);
}
