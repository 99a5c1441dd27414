// The context menu: "PopupMenu" opens at the pointer with the check mark on
// the current window-size choice; the test reads the open menu, then closes it.
#include "panelrig.h"

#include <gtest/gtest.h>

#include <string>

namespace {

#ifndef MN_GETHMENU
#define MN_GETHMENU 0x01E1
#endif

struct OpenMenu {
  bool seen = false;
  std::string items;    // the open menu's entries
  std::string checks;   // the check marks of the "Window size" entries
  RECT place{};
};
OpenMenu openMenu;

std::string itemText(HMENU menu, int position) {
  char text[64] = {};
  GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
  return text;
}

// Runs inside the menu's modal loop: reads the menu that is open, then ends it.
void CALLBACK readOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND window = FindWindowA("#32768", nullptr);
  if (!window || !IsWindowVisible(window)) return;
  KillTimer(nullptr, timer);
  HMENU menu = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
  openMenu.seen = true;
  GetWindowRect(window, &openMenu.place);
  for (int i = 0; i < GetMenuItemCount(menu); ++i) openMenu.items += itemText(menu, i) + ";";
  HMENU sizes = GetSubMenu(menu, 0);
  for (UINT id : {40062u, 40063u, 40064u})
    openMenu.checks += (GetMenuState(sizes, id, MF_BYCOMMAND) & MF_CHECKED) ? "X" : "-";
  EndMenu();
}

// Runs inside the message box's modal loop: answers it with OK.
void CALLBACK closeMessageBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = FindWindowA("#32770", nullptr);
  if (!box) return;
  KillTimer(nullptr, timer);
  SendMessageA(box, WM_COMMAND, IDOK, 0);
}

}  // namespace

TEST(ContextMenu, OpensWithTheCurrentChoiceChecked) {
  struct Case { WPARAM choose; const char* checks; };
  const Case cases[] = {{0, "X--"}, {40063, "-X-"}};   // none chosen yet: Auto (no stored value)
  RegDeleteKeyA(HKEY_CURRENT_USER, SETTINGS_KEY);
  modelDll().unload();
  ASSERT_TRUE(modelDll().load());
  PanelRig rig;
  for (const Case& c : cases) {
    if (c.choose) {
      // Dismiss the message box that a changed choice shows.
      SetTimer(nullptr, 0, 20, closeMessageBox);
      SendMessageA(rig.panel(), WM_COMMAND, c.choose, 0);
    }
    openMenu = OpenMenu();
    SetTimer(nullptr, 0, 20, readOpenMenu);
    EXPECT_EQ(SendMessageA(rig.panel(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(rig.panel()),
                           MAKELPARAM(100, 60)), 1);
    ASSERT_TRUE(openMenu.seen) << c.checks;
    EXPECT_EQ(openMenu.items, "Window size;");
    EXPECT_EQ(openMenu.checks, c.checks);
    EXPECT_EQ(openMenu.place.left, 100);
    EXPECT_EQ(openMenu.place.top, 60);
  }
  RegDeleteKeyA(HKEY_CURRENT_USER, SETTINGS_KEY);
}
