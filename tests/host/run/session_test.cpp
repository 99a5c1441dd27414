// The host's run in this process, through the real ctimer.dll: the panel
// popup that the session makes for the model, by whether anybody sees it.
#include "report.h"
#include "runplan.h"
#include "session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

BOOL CALLBACK findPopup(HWND window, LPARAM result) {
  char name[32];
  if (GetClassNameA(window, name, sizeof name) && lstrcmpA(name, "CTHOSTPOPUP") == 0) {
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
  }
  return TRUE;
}

// The panel popup of this thread; null when there is none.
HWND ourPopup() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), findPopup, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::vector<std::string> fileLines(const char* path) {
  std::ifstream in(path);
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  return rows;
}

}  // namespace

// A panel that is neither shown nor pictured is made without the digits'
// windows, so that a frame repaints nothing; the display is still read back
// from the glyphs the model draws, and the buttons still take presses.
TEST(Session, PanelThatNobodySeesHasNoDigitWindows) {
  struct Case {
    const char* name;
    const char* statement;   // besides the common ones; null for none
    const char* panel;       // --panel; null for none
    bool digitWindows;
  };
  const Case cases[] = {
      {"neither shown nor pictured", nullptr, nullptr, false},
      {"pictured at the end", nullptr, "session-end.png", true},
      {"pictured during the run", "at 0.5s picture session-mid.png", nullptr, true},
  };
  for (const Case& c : cases) {
    Options options;
    options.quiet = true;
    std::vector<std::string> statements = {"clock 1kHz", "mode count", "until 1s", "frame 250ms",
                                           "at 0.3s press mode", "at 0.6s press reset"};
    if (c.statement) statements.push_back(c.statement);
    for (const std::string& s : statements) options.statements.push_back(OptionStatement{s, s, false});
    if (c.panel) options.panel = c.panel;
    RunPlan plan;
    InputError error;
    ASSERT_TRUE(buildPlan(options, plan, error)) << error.text();
    plan.progress = false;

    Report report(stdout, true);
    FileFault fault;
    ASSERT_TRUE(report.openCsv("session-test.csv", fault)) << fault.text();
    Session session(plan, report);
    std::string failure;
    ASSERT_TRUE(session.start(failure)) << failure;
    HWND popup = ourPopup();
    ASSERT_NE(popup, nullptr) << c.name;
    for (int digit = 0; digit < DIGITS; ++digit)
      EXPECT_EQ(GetDlgItem(popup, ControlId::FIRST_DIGIT + digit) != nullptr, c.digitWindows)
          << c.name << ": digit " << digit;
    for (int button : {ControlId::MODE_BUTTON, ControlId::RESET_BUTTON, ControlId::GATE_POLARITY_BUTTON,
                       ControlId::RESET_EDGE_BUTTON})
      EXPECT_NE(GetDlgItem(popup, button), nullptr) << c.name << ": button " << button;
    session.play();
    session.finish();
    EXPECT_TRUE(session.failures().empty()) << c.name << ": " << session.failures()[0];
    std::vector<std::string> failures;
    session.commitOutputs(failures);
    EXPECT_TRUE(failures.empty()) << c.name << ": " << failures[0];
    ASSERT_TRUE(report.commitCsv(fault)) << fault.text();
    EXPECT_EQ(fileLines("session-test.csv"),
              (std::vector<std::string>{"time_s,mode,reading,display", "0.25,3,251,00000251",
                                        "0.5,0,200000,00.200000", "0.75,0,150000,00.150000",
                                        "1,0,400000,00.400000"}))
        << c.name;
  }
  DeleteFileA("session-end.png");
  DeleteFileA("session-mid.png");
  DeleteFileA("session-test.csv");
}
