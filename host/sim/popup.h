// The panel popup the host makes for the model: a real top-level window of
// style WS_POPUP | WS_CAPTION (with a close box, WS_SYSMENU, which takes no
// room) and extended style WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME, of the
// outer size the model asks for, so that its client area is the model's
// background. It is created when the model
// installs its message handler, and from WM_CREATE on (WM_NCDESTROY
// included) every message of the window goes to that handler. It stays
// hidden until the model shows it (userAction) or the host does (--live).
//
// A popup that will never be seen (no panel shown, no picture taken) can be
// made without the windows of the model's digits: the host's window manager
// refuses to create them (a CBT hook while the popup is made). The model's
// digits then keep their figures without a window, so its setters repaint
// nothing and the glyphs it draws on the component are the same; the
// buttons and LEDs keep their windows, so that presses still work.
#ifndef POPUP_H
#define POPUP_H

#include "modelapi.h"
#include "unusedslot.h"

#include <string>

// What the host learns from the popup while the model handles it.
class PopupWatcher {
public:
  virtual ~PopupWatcher() {}
  // A WM_COMMAND reached the popup (a panel button's click), after the model
  // handled it; id is the low word of wParam.
  virtual void command(int id) = 0;
  // The window was asked to close (WM_CLOSE: its close box, Alt+F4) or Esc
  // was pressed on it; it is hidden instead. how says which, for a person:
  // "the panel was closed", "Esc was pressed on the panel".
  virtual void closeRequested(const char* how) = 0;
};

class PanelPopup : public IPANELPOPUP {
public:
  PanelPopup() : window_(nullptr), handler_(nullptr), watcher_(nullptr), info_{}, digitWindows_(true),
                 depth_(0) {}
  ~PanelPopup();
  PanelPopup(const PanelPopup&) = delete;
  PanelPopup& operator=(const PanelPopup&) = delete;

  // The request of openPopup: caption and outer size.
  void request(const POPUPINFO& info);
  void setWatcher(PopupWatcher* watcher) { watcher_ = watcher; }
  // Whether the window, when it is made, gets the digits' windows (the
  // default) or refuses them.
  void allowDigitWindows(bool allow) { digitWindows_ = allow; }
  HWND window() const { return window_; }
  // Whether the model is handling one of the window's messages now: a
  // message loop that runs meanwhile (the context menu's, a message box's)
  // runs inside the model's handleMessage.
  bool handling() const { return depth_ > 0; }
  int unusedSlot = -1;

  // Destroys the window, if any, before returning; its WM_DESTROY and
  // WM_NCDESTROY reach the handler.
  void destroy();
  // Destroys the window without telling the handler (whose object is gone).
  void abandon();

  HOST_UNUSED(0) HOST_UNUSED(1)
  // Creates the window (once) and sends its messages to handler from
  // WM_CREATE on. Gives 1 when the window exists, 0 when it could not be
  // made.
  int setMessageHandler(IMSGHLR* handler) override;
  // DefWindowProcA, except that WM_CLOSE, and WM_KEYDOWN of Esc, hide the
  // window and tell the watcher instead of destroying the window under the
  // model.
  LRESULT defaultMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK refuseDigits(int code, WPARAM wParam, LPARAM lParam);

  HWND window_;
  IMSGHLR* handler_;
  PopupWatcher* watcher_;
  POPUPINFO info_;
  std::string caption_;
  bool digitWindows_;
  int depth_;   // handleMessage calls under way
};

#endif
