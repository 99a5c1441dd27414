/*
 * Hosts the model's panel in a popup window. request stores the description, setMessageHandler
 * creates the window from it, and windowProc then passes each message to the handler, which can
 * hand it back to defaultMessage. window_ ties these together: it is set at WM_CREATE and cleared
 * at destruction, and messages go to the handler only while it matches the window.
 */
#include "popup.h"

#include "modelfacts.h"

namespace {

const char* const POPUP_CLASS_NAME = "CTHOSTPOPUP";

// The popup being made while its digits' windows are refused; the window
// exists from its WM_CREATE on, when the model makes its controls.
const PanelPopup* refusingPopup = nullptr;

bool isDigitId(INT_PTR id) { return id >= ControlId::FIRST_DIGIT && id < ControlId::FIRST_DIGIT + DIGITS; }

// The class is registered once and the atom kept; a failed registration leaves it 0, so the next
// call tries again.
bool registerPopupClass(WNDPROC procedure) {
  static ATOM atom = 0;
  if (!atom) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = POPUP_CLASS_NAME;
    atom = RegisterClassA(&windowClass);
  }
  return atom != 0;
}

}  // namespace

PanelPopup::~PanelPopup() { abandon(); }

void PanelPopup::request(const POPUPINFO& info) {
  info_ = info;
  caption_ = info.caption ? info.caption : "";
  // info_ points at the popup's own copy of the caption, so it doesn't depend on how long the
  // caller's string lives.
  info_.caption = caption_.c_str();
}

int PanelPopup::setMessageHandler(IMSGHLR* handler) {
  handler_ = handler;
  // With a window already there, a call just replaces the handler.
  if (window_) return 1;
  if (!registerPopupClass(windowProc)) return 0;
  // Centred on the primary monitor's work area, for when it is shown.
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // If this call fails, work keeps the whole screen set above.
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  // A work area from 0 to 1920 and a width of 400 give x = 760.
  int x = work.left + (work.right - work.left - info_.width) / 2;
  int y = work.top + (work.bottom - work.top - info_.height) / 2;
  HHOOK hook = nullptr;
  if (!digitWindows_) {
    refusingPopup = this;
    // The hook covers this thread alone and is removed as soon as creation returns, so controls
    // made later are not refused.
    hook = SetWindowsHookExA(WH_CBT, refuseDigits, nullptr, GetCurrentThreadId());
  }
  // The window procedure learns window_ at WM_CREATE, so WM_CREATE itself
  // already goes to the handler.
  CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME, POPUP_CLASS_NAME, caption_.c_str(),
                  WS_POPUP | WS_CAPTION | WS_SYSMENU, x, y, info_.width, info_.height, nullptr, nullptr,
                  GetModuleHandleA(nullptr), this);
  if (hook) UnhookWindowsHookEx(hook);
  refusingPopup = nullptr;
  // Judged by window_, which windowProc sets during creation, not by the call's return value.
  return window_ ? 1 : 0;
}

// A child of the popup with a digit's id is refused: CreateWindowExA gives
// the model null for it.
LRESULT CALLBACK PanelPopup::refuseDigits(int code, WPARAM wParam, LPARAM lParam) {
  // window_ is still null while the popup itself is being created, so the popup passes and just
  // its children are tested.
  if (code == HCBT_CREATEWND && refusingPopup && refusingPopup->window_) {
    const CREATESTRUCTA* create = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
    if ((create->style & WS_CHILD) && create->hwndParent == refusingPopup->window_ &&
        isDigitId(reinterpret_cast<INT_PTR>(create->hMenu)))
      return 1;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT PanelPopup::defaultMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!window_) return 0;
  bool close = message == WM_CLOSE;
  if (close || (message == WM_KEYDOWN && wParam == VK_ESCAPE)) {
    // Closing hides the window and tells the watcher; the window lives on until destroy.
    ShowWindow(window_, SW_HIDE);
    if (watcher_) watcher_->closeRequested(close ? "the panel was closed" : "Esc was pressed on the panel");
    return 0;
  }
  return DefWindowProcA(window_, message, wParam, lParam);
}

void PanelPopup::destroy() {
  if (window_) DestroyWindow(window_);
  window_ = nullptr;
}

void PanelPopup::abandon() {
  // Cleared before destroy, so the messages sent during destruction go to DefWindowProcA and not
  // to the handler.
  handler_ = nullptr;
  destroy();
}

LRESULT CALLBACK PanelPopup::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    // WM_NCCREATE carries the pointer given to CreateWindowExA; messages before it find no popup
    // and take the default path.
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* popup = reinterpret_cast<PanelPopup*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (popup && message == WM_CREATE) popup->window_ = window;
  if (!popup || popup->window_ != window || !popup->handler_)
    return DefWindowProcA(window, message, wParam, lParam);

  // Handling one message can send another to this window, so depth_ counts the handler calls now
  // nested.
  ++popup->depth_;
  LRESULT result = popup->handler_->handleMessage(window, message, wParam, lParam);
  --popup->depth_;
  // The watcher hears of a command after the handler has dealt with it; the low word is the
  // control's id.
  if (message == WM_COMMAND && popup->watcher_) popup->watcher_->command(LOWORD(wParam));
  // The last message a window gets: both links are cut, so that nothing uses the dead handle.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    popup->window_ = nullptr;
  }
  return result;
}
