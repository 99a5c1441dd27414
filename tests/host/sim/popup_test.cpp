// The host's panel popup on its own, as message sequences: a handler that
// hands every message to the popup's default processing, as the model's
// does, and a watcher. Asked to close (WM_CLOSE) or given Esc, the window
// hides and tells the watcher how, and stays for the model; other keys are
// the window's; a WM_COMMAND tells the watcher its id; destroy ends the
// window with its WM_DESTROY and WM_NCDESTROY at the handler.
#include "popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DefaultHandler : public IMSGHLR {
public:
  PanelPopup* popup = nullptr;
  std::vector<UINT> messages;
  LRESULT handleMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam) override {
    messages.push_back(message);
    return popup->defaultMessage(message, wParam, lParam);
  }
  bool saw(UINT message) const {
    for (UINT m : messages)
      if (m == message) return true;
    return false;
  }
};

class Watcher : public PopupWatcher {
public:
  std::vector<std::string> told;
  void command(int id) override { told.push_back("command " + std::to_string(id)); }
  void closeRequested(const char* how) override { told.push_back(how); }
};

}  // namespace

TEST(PanelPopup, CloseAndEscHideAndTellTheWatcher) {
  PanelPopup popup;
  DefaultHandler handler;
  handler.popup = &popup;
  Watcher watcher;
  popup.setWatcher(&watcher);
  POPUPINFO info{0, 0, "Panel", 300, 200, 0};
  popup.request(info);
  ASSERT_EQ(popup.setMessageHandler(&handler), 1);
  HWND window = popup.window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(handler.saw(WM_CREATE));
  EXPECT_FALSE(IsWindowVisible(window)) << "hidden until shown";

  struct Step {
    const char* what;
    UINT message;
    WPARAM wParam;
    bool visibleAfter;
    std::vector<std::string> told;
  };
  const Step steps[] = {
      {"the close box", WM_CLOSE, 0, false, {"the panel was closed"}},
      {"Esc", WM_KEYDOWN, VK_ESCAPE, false, {"Esc was pressed on the panel"}},
      {"Enter", WM_KEYDOWN, VK_RETURN, true, {}},
      {"a button's click", WM_COMMAND, MAKEWPARAM(3, BN_CLICKED), true, {"command 3"}},
  };
  for (const Step& s : steps) {
    ShowWindow(window, SW_SHOWNOACTIVATE);
    watcher.told.clear();
    SendMessageA(window, s.message, s.wParam, 0);
    EXPECT_TRUE(IsWindow(window)) << s.what;
    EXPECT_EQ(popup.window(), window) << s.what;
    EXPECT_EQ(IsWindowVisible(window) != FALSE, s.visibleAfter) << s.what;
    EXPECT_EQ(watcher.told, s.told) << s.what;
  }

  handler.messages.clear();
  popup.destroy();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(popup.window(), nullptr);
  EXPECT_TRUE(handler.saw(WM_DESTROY));
  EXPECT_TRUE(handler.saw(WM_NCDESTROY));
}
