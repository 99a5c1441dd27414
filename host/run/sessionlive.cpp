// The live run of a session (session.h): simulated time follows the wall
// clock, ticked by a timer that the model's own message loops dispatch too;
// the run stops at Ctrl-C from the console, or when the panel is closed,
// and a context menu or message box still open is closed then.
#include "session.h"

#include "modelfacts.h"

#include <cmath>
#include <cstdio>

namespace {

// The live tick's period and the most work it does at once (seconds), and
// the most events it runs between looks at the wall clock.
const UINT TICK_MS = 10;
const double TICK_WORK = 0.02;
const uint64_t TICK_EVENTS = 1u << 14;
const UINT_PTR TICK_TIMER_ID = 1;

// The live session whose timer ticks; one at a time.
Session* liveSession = nullptr;

void CALLBACK liveTick(HWND, UINT, UINT_PTR, DWORD) {
  if (liveSession) liveSession->tick();
}

// Ctrl-C and Ctrl-Break from the console set this event; a second one is
// left to the default handler, which ends the process.
HANDLE consoleStop = nullptr;
volatile LONG consoleStops = 0;

BOOL WINAPI onConsoleControl(DWORD type) {
  if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT) return FALSE;
  if (InterlockedIncrement(&consoleStops) > 1) return FALSE;
  SetEvent(consoleStop);
  return TRUE;
}

bool consoleAskedToStop() { return consoleStop && WaitForSingleObject(consoleStop, 0) == WAIT_OBJECT_0; }

// Whether windows of this process can be seen: the environment does not
// say that nobody sees the display (UNSEEN_DISPLAY), and its window station
// has visible display surfaces (not so for a service's, or one made to be
// unseen).
bool hasDisplay() {
  wchar_t unseen[4];
  if (GetEnvironmentVariableW(UNSEEN_DISPLAY, unseen, 4) == 1 && unseen[0] == L'1') return false;
  USEROBJECTFLAGS flags{};
  HWINSTA station = GetProcessWindowStation();
  return station && GetUserObjectInformationA(station, UOI_FLAGS, &flags, sizeof flags, nullptr) &&
         (flags.dwFlags & WSF_VISIBLE);
}

BOOL CALLBACK closeMessageBox(HWND window, LPARAM) {
  char name[16];
  if (IsWindowVisible(window) && GetClassNameA(window, name, sizeof name) && lstrcmpA(name, "#32770") == 0)
    PostMessageA(window, WM_COMMAND, IDOK, 0);
  return TRUE;
}

}  // namespace

const wchar_t* const UNSEEN_DISPLAY = L"CTHOST_UNSEEN_DISPLAY";

void Session::closeRequested(const char* how) { stop(how); }

void Session::tick() {
  if (kernelBusy_) return;
  if (stopCause_.empty() && consoleAskedToStop()) {
    interrupted_ = true;
    stop("Ctrl-C from the console");
  }
  if (!stopCause_.empty()) {
    if (part_.popup.handling()) endModalLoops();
    return;
  }
  kernelBusy_ = true;
  holdPresses_ = part_.popup.handling();
  if (!holdPresses_) {
    std::vector<const PanelAction*> held;
    held.swap(heldPresses_);
    for (const PanelAction* action : held) press(*action);
  }
  double target = std::floor((wallClock() - startWall_) * static_cast<double>(PS_PER_SECOND));
  int64_t end = target < static_cast<double>(until_) ? static_cast<int64_t>(target) : until_;
  double workEnd = wallClock() + TICK_WORK;
  while (!kernel.run(end, TICK_EVENTS))
    if (wallClock() > workEnd) break;
  holdPresses_ = false;
  kernelBusy_ = false;
  flushTable();
}

void Session::endModalLoops() {
  EndMenu();
  EnumThreadWindows(GetCurrentThreadId(), closeMessageBox, 0);
}

void Session::playLive() {
  HWND panel = part_.popup.window();
  bool shown = false;
  if (!hasDisplay()) {
    std::fprintf(err_, "cthost: there is no display to show the panel on: it stays hidden (Ctrl-C stops "
                         "the run)\n");
  } else if (panel) {
    active_->userAction(0, 0, 0, USER_ACTION_SHOW_PANEL);
    if (!IsWindowVisible(panel)) ShowWindow(panel, SW_SHOW);
    SetForegroundWindow(panel);
    shown = IsWindowVisible(panel) != 0;
  }
  consoleStop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  consoleStops = 0;
  SetConsoleCtrlHandler(onConsoleControl, TRUE);
  liveSession = this;
  UINT_PTR timer = SetTimer(panel, TICK_TIMER_ID, TICK_MS, liveTick);

  bool ended = false;
  while (stopCause_.empty()) {
    tick();
    if (!ended && reachedEnd()) {
      ended = true;
      // Nobody could close a panel that is not shown: the run ends here.
      if (!shown) break;
      char end[SECONDS_TEXT_SIZE];
      flushTable();
      std::fprintf(err_, "cthost: the run has reached its end at %ss; the panel keeps its last reading "
                           "until it is closed (Esc on the panel, its close box or Ctrl-C)\n",
                   formatSeconds(until_, 0, end));
      std::fflush(err_);
    }
    if (!stopCause_.empty()) break;
    MsgWaitForMultipleObjects(1, &consoleStop, FALSE, TICK_MS, QS_ALLINPUT);
    pumpMessages();
  }

  KillTimer(panel, timer);
  liveSession = nullptr;
  SetConsoleCtrlHandler(onConsoleControl, FALSE);
  CloseHandle(consoleStop);
  consoleStop = nullptr;
}
