#include "fakepart.h"

#include <algorithm>

namespace {

// Every message from WM_CREATE on goes to the handler; the few that come
// before it get the default processing.
LRESULT CALLBACK popupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* popup = reinterpret_cast<FakePopup*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (popup && message == WM_CREATE) {
    popup->window = window;
    popup->windows.push_back(window);
  }
  bool created = popup && std::find(popup->windows.begin(), popup->windows.end(), window) !=
                              popup->windows.end();
  if (created && popup->handler) return popup->handler->handleMessage(window, message, wParam, lParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

const char* popupClass() {
  static ATOM atom = 0;
  if (!atom) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = popupProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "FAKEPOPUP";
    atom = RegisterClassA(&windowClass);
  }
  return "FAKEPOPUP";
}

}  // namespace

int FakePopup::setMessageHandler(IMSGHLR* newHandler) {
  handler = newHandler;
  CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME, popupClass(), info.caption,
                  WS_POPUP | WS_CAPTION, 0, 0, info.width, info.height, nullptr, nullptr,
                  GetModuleHandleA(nullptr), this);
  return 1;
}
