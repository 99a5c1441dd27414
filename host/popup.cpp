/*
 * Keeps one native popup window whose messages go to a handler supplied from outside. request
 * stores the size and caption, which setMessageHandler then uses to create the window, still
 * hidden. windowProc finds the object through the window's user data, so window_ is valid from
 * WM_CREATE until the window is destroyed.
 */
#include "popup.h"

namespace {

const char* const popupClassName = "CTHOSTPOPUP";

bool registerPopupClass(WNDPROC procedure) {
  static ATOM atom = 0;
  if (!atom) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = popupClassName;
    atom = RegisterClassA(&windowClass);
  }
  return atom != 0;
}

}  // namespace

PanelPopup::~PanelPopup() { abandon(); }

void PanelPopup::request(const POPUPINFO& info) {
  info_ = info;
  caption_ = info.caption ? info.caption : "";
  // The stored info must not keep the caller's pointer, so it points at the copy in caption_; a
  // null caption becomes an empty one.
  info_.caption = caption_.c_str();
}

int PanelPopup::setMessageHandler(IMSGHLR* handler) {
  handler_ = handler;
  // With a window already there, a further call only changes the handler.
  if (window_) return 1;
  if (!registerPopupClass(windowProc)) return 0;
  // Centred on the primary monitor's work area, for when it is shown.
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  int x = work.left + (work.right - work.left - info_.width) / 2;
  int y = work.top + (work.bottom - work.top - info_.height) / 2;
  // The window procedure learns window_ at WM_CREATE, so WM_CREATE itself
  // already goes to the handler.
  CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME, popupClassName, caption_.c_str(),
                  WS_POPUP | WS_CAPTION, x, y, info_.width, info_.height, nullptr, nullptr,
                  GetModuleHandleA(nullptr), this);
  return window_ ? 1 : 0;
}

LRESULT PanelPopup::defaultMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!window_) return 0;
  if (message == WM_CLOSE) {
    // Closing only hides the window, so that it can be shown again; DefWindowProcA would destroy
    // it.
    ShowWindow(window_, SW_HIDE);
    if (watcher_) watcher_->closeRequested();
    return 0;
  }
  return DefWindowProcA(window_, message, wParam, lParam);
}

void PanelPopup::destroy() {
  if (window_) DestroyWindow(window_);
  // Needed after abandon: without a handler, windowProc returns before it reaches its own clearing
  // of window_.
  window_ = nullptr;
}

void PanelPopup::abandon() {
  // The handler goes first, so that the messages sent by DestroyWindow no longer reach it.
  handler_ = nullptr;
  destroy();
}

LRESULT CALLBACK PanelPopup::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* popup = reinterpret_cast<PanelPopup*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (popup && message == WM_CREATE) popup->window_ = window;
  if (!popup || popup->window_ != window || !popup->handler_)
    return DefWindowProcA(window, message, wParam, lParam);

  LRESULT result = popup->handler_->handleMessage(window, message, wParam, lParam);
  if (message == WM_COMMAND && popup->watcher_) popup->watcher_->command(LOWORD(wParam));
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    popup->window_ = nullptr;
  }
  return result;
}
