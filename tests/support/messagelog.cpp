/*
 * Subclasses windows so that their messages are noted before their own procedures see them. watch
 * puts watchProc in place and stores the former procedure and the log in a map shared by all logs;
 * watchProc looks the window up there, passes the message to add and calls the former procedure.
 * The map entry ends with the window or with the log, whichever goes first. Tests then query the
 * recorded list through count and differences.
 */
#include "messagelog.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

struct Watch {
  WNDPROC previous;
  MessageLog* log;
};

std::map<HWND, Watch>& watches() {
  static std::map<HWND, Watch> all;
  return all;
}

LRESULT CALLBACK watchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto it = watches().find(window);
  if (it == watches().end()) return DefWindowProcA(window, message, wParam, lParam);
  // A copy, because the erase below would leave the iterator dangling before the former procedure
  // is called.
  Watch watch = it->second;
  watch.log->add(window, message, wParam, lParam);
  // WM_NCDESTROY is the last message a window gets, and its handle value may later name another
  // window.
  if (message == WM_NCDESTROY) watches().erase(window);
  return CallWindowProcA(watch.previous, window, message, wParam, lParam);
}

}  // namespace

MessageLog::~MessageLog() {
  for (HWND window : watched_) {
    auto it = watches().find(window);
    // No entry means that the window has been destroyed; an entry of another log is left for that
    // log to remove.
    if (it == watches().end() || it->second.log != this) continue;
    // The former procedure goes back only while watchProc is still the current one, since a
    // procedure installed later would otherwise be cut out.
    if (IsWindow(window) &&
        GetWindowLongPtrA(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(watchProc))
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.previous));
    watches().erase(it);
  }
}

void MessageLog::watch(HWND window) {
  WNDPROC previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watchProc)));
  watches()[window] = {previous, this};
  watched_.push_back(window);
}

void MessageLog::add(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!kept_.empty() && std::find(kept_.begin(), kept_.end(), message) == kept_.end()) return;
  recorded.push_back({window, message, wParam, lParam});
}

int MessageLog::count(HWND window, UINT message) const {
  int n = 0;
  for (const Msg& m : recorded)
    if (m.window == window && m.message == message) ++n;
  return n;
}

std::string messageName(UINT message) {
  switch (message) {
  case WM_PAINT: return "WM_PAINT";
  case WM_COMMAND: return "WM_COMMAND";
  case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
  case WM_LBUTTONUP: return "WM_LBUTTONUP";
  case WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
  case WM_MOUSEMOVE: return "WM_MOUSEMOVE";
  case WM_ERASEBKGND: return "WM_ERASEBKGND";
  case WM_CAPTURECHANGED: return "WM_CAPTURECHANGED";
  default: {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04x", message);
    return text;
  }
  }
}

static std::string describe(const Msg& m) {
  char text[64];
  std::snprintf(text, sizeof text, "%p %s", static_cast<void*>(m.window), messageName(m.message).c_str());
  std::string s = text;
  if (m.message == WM_COMMAND) {
    std::snprintf(text, sizeof text, " id %u from %p", LOWORD(m.wParam),
                  reinterpret_cast<void*>(m.lParam));
    s += text;
  }
  return s;
}

std::string MessageLog::differences(const std::vector<Msg>& expected) const {
  // Runs to the longer length, so a shortfall shows too: with 3 expected and 2 recorded that
  // agree, index 2 gives "message 2: missing".
  size_t n = std::max(expected.size(), recorded.size());
  for (size_t i = 0; i < n; ++i) {
    if (i >= recorded.size()) return "message " + std::to_string(i) + ": missing " + describe(expected[i]);
    if (i >= expected.size()) return "message " + std::to_string(i) + ": extra " + describe(recorded[i]);
    const Msg& e = expected[i];
    const Msg& r = recorded[i];
    bool command = e.message == WM_COMMAND;
    if (e.window != r.window || e.message != r.message ||
        (command && (e.wParam != r.wParam || e.lParam != r.lParam)))
      return "message " + std::to_string(i) + ": expected " + describe(e) + ", got " + describe(r);
  }
  return "";
}
