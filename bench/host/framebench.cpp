// What a frame costs when no panel is shown and no picture is asked for,
// with a reading that changes at every frame: a 1 kHz clock counted in
// COUNT with the gate open, a frame every 1 ms, 20 s of simulated time
// (20000 frames, 40000 pin events), through the real ctimer.dll.
//
// A frame's cost is the run's time less that of the same run with a frame a
// second (the pin events and call-backs alone), over the extra frames; each
// run is made three times and the fastest kept. Beside it, to show where the
// time goes:
//   - the host alone: the same through nullmodel.dll, which draws nothing;
//   - the model's repaints: its calls of InvalidateRect and UpdateWindow a
//     frame, counted and timed through its import table;
//   - the same run with the panel's windows drawn, as when a picture of the
//     panel is asked for (--panel), where every changed digit is repainted.
// Then the row of the goal in the format of bench/benchrow.h, the goal being
// a time rather than a ratio: the time a frame in microseconds stands as the
// ratio, with no peer.
#include "benchrow.h"
#include "benchsession.h"
#include "importpatch.h"
#include "report.h"

#include <cstdio>

namespace {

const double GOAL_US = 5;
const char* const PICTURE_FILE = "framebench-panel.png";

// The model's repaint calls, counted and timed while a patch is in place.
struct RepaintCalls {
  uint64_t invalidates = 0;
  uint64_t updates = 0;
  double invalidateSeconds = 0;
  double updateSeconds = 0;
};
RepaintCalls calls;
decltype(&InvalidateRect) realInvalidate = InvalidateRect;
decltype(&UpdateWindow) realUpdate = UpdateWindow;

BOOL WINAPI countedInvalidate(HWND window, const RECT* rect, BOOL erase) {
  double start = wallClock();
  BOOL result = realInvalidate(window, rect, erase);
  calls.invalidateSeconds += wallClock() - start;
  ++calls.invalidates;
  return result;
}

BOOL WINAPI countedUpdate(HWND window) {
  double start = wallClock();
  BOOL result = realUpdate(window);
  calls.updateSeconds += wallClock() - start;
  ++calls.updates;
  return result;
}

struct Measure {
  double seconds = 0;
  uint64_t frames = 0;
  RepaintCalls calls;
};

bool runOnce(const char* dll, const char* frame, bool picture, Measure& best) {
  Options options;
  options.dll = besideProgram(dll);
  options.quiet = true;
  if (picture) options.panel = PICTURE_FILE;
  for (const char* statement : {"clock 1kHz", "mode count", "until 20s"})
    options.statements.push_back(OptionStatement{statement, statement, false});
  options.statements.push_back(OptionStatement{std::string("frame ") + frame, "frame", false});
  RunPlan plan;
  if (!planBenchRun("frame_bench", options, plan)) return false;
  Report report(stdout, true);
  Session session(plan, report);
  if (!startBenchRun("frame_bench", session)) return false;
  calls = RepaintCalls{};
  {
    HMODULE model = GetModuleHandleA(dll);
    ImportPatch invalidate(model, "user32.dll", "InvalidateRect", reinterpret_cast<void*>(countedInvalidate));
    ImportPatch update(model, "user32.dll", "UpdateWindow", reinterpret_cast<void*>(countedUpdate));
    session.play();
  }
  const RunFigures& f = session.figures();
  if (best.seconds == 0 || f.wallSeconds < best.seconds) {
    best.seconds = f.wallSeconds;
    best.frames = f.frames;
    best.calls = calls;
  }
  session.finish();
  if (picture) DeleteFileA(PICTURE_FILE);
  return true;
}

// The cost of a frame in microseconds, from runs with a frame each 1 ms and
// each 1 s; the fastest run with a frame each 1 ms is kept in frequent.
bool frameCost(const char* dll, bool picture, double& us, Measure& frequent) {
  Measure rare;
  for (int i = 0; i < 3; ++i)
    if (!runOnce(dll, "1ms", picture, frequent) || !runOnce(dll, "1s", picture, rare)) return false;
  double extra = static_cast<double>(frequent.frames - rare.frames);
  us = (frequent.seconds - rare.seconds) / extra * 1e6;
  if (us < 0) us = 0;
  return true;
}

void printRepaints(const char* what, double us, const Measure& m) {
  double frames = static_cast<double>(m.frames);
  std::printf("  %-34s %8.2f us a frame\n"
              "  %-34s InvalidateRect %.2f a frame (%.2f us), UpdateWindow %.2f (%.2f us)\n",
              what, us, "", static_cast<double>(m.calls.invalidates) / frames,
              m.calls.invalidateSeconds / frames * 1e6, static_cast<double>(m.calls.updates) / frames,
              m.calls.updateSeconds / frames * 1e6);
}

}  // namespace

int main() {
  double headless = 0, hostAlone = 0, drawn = 0;
  Measure headlessRun, nullRun, drawnRun;
  if (!frameCost("ctimer.dll", false, headless, headlessRun) ||
      !frameCost("nullmodel.dll", false, hostAlone, nullRun) ||
      !frameCost("ctimer.dll", true, drawn, drawnRun))
    return 1;
  std::printf("frame benchmark: 1 kHz clock counted in COUNT, a frame each 1 ms, %llu frames\n",
              static_cast<unsigned long long>(headlessRun.frames));
  printRepaints("ctimer.dll, no panel shown:", headless, headlessRun);
  std::printf("  %-34s %8.2f us a frame\n", "nullmodel.dll (the host alone):", hostAlone);
  printRepaints("ctimer.dll, panel drawn (--panel):", drawn, drawnRun);
  char ours[32], goal[16];
  std::snprintf(ours, sizeof ours, "%.2f us", headless);
  std::snprintf(goal, sizeof goal, "<= %g", GOAL_US);
  printBenchRow("headless frame, changing reading, microseconds a frame (win32 under Wine)", ours, "-",
                headless, goal);
  return 0;
}
