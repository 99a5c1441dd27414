// The context menu: "PopupMenu" opens at the pointer with the check mark on
// the current window-size choice; the test reads the open menu, then closes it.
#include "panelmenu.h"
#include "panelrig.h"

#include <gtest/gtest.h>

namespace {

// Runs inside the message box's modal loop: answers it with OK.
void CALLBACK closeMessageBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = FindWindowA("#32770", nullptr);
  if (!box) return;
  KillTimer(nullptr, timer);
  SendMessageA(box, WM_COMMAND, IDOK, 0);
}

// A fresh load of the library with this stored choice (none when -1).
void loadWithStored(long stored) {
  storeWindowScale(stored);
  ASSERT_TRUE(modelDll().reload());
}

}  // namespace

// The mark follows the choice read at the load, then the one chosen since.
TEST(ContextMenu, OpensWithTheCurrentChoiceChecked) {
  struct Case { long stored; WPARAM choose; const char* checks; };
  const Case cases[] = {
      {-1, 0, "X--"},       // nothing stored: Auto
      {5, 0, "X--"},        // a number that is no choice: Auto
      {1, 0, "-X-"},
      {2, 0, "--X"},
      {-1, MENU_X2, "--X"},
      {2, MENU_X1, "-X-"},
  };
  for (const Case& c : cases) {
    loadWithStored(c.stored);
    PanelRig rig;
    if (c.choose) {
      // Dismiss the message box that a changed choice shows.
      SetTimer(nullptr, 0, 20, closeMessageBox);
      SendMessageA(rig.panel(), WM_COMMAND, c.choose, 0);
    }
    OpenMenu menu = rig.contextMenu(100, 60);
    ASSERT_TRUE(menu.seen) << c.stored << " " << c.choose;
    EXPECT_EQ(menu.result, 1);
    EXPECT_EQ(menu.items, "Window size;");
    EXPECT_EQ(menu.checks, c.checks) << c.stored << " " << c.choose;
    EXPECT_EQ(menu.place.left, 100);
    EXPECT_EQ(menu.place.top, 60);
  }
  loadWithStored(-1);   // the later tests find a fresh load with nothing stored
}

// Both coordinates are sign-extended: a position left of and above the
// screen stays there (the system moves the menu onto the screen's nearest
// edges), not far to the right and below.
TEST(ContextMenu, NegativePositions) {
  PanelRig rig;
  OpenMenu menu = rig.contextMenu(-40, -30);
  ASSERT_TRUE(menu.seen);
  EXPECT_EQ(menu.place.left, 0);
  EXPECT_EQ(menu.place.top, 0);
}
