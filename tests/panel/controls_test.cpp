// The bitmap controls on a real panel: the buttons' capture and click rules
// as message sequences, the repaints of the setters, and what the cells show.
#include "panelrig.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

class Buttons : public testing::Test {
protected:
  PanelRig rig;
  MessageLog log{WM_PAINT, WM_COMMAND, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_MOUSEMOVE};
  HWND button = nullptr;

  void SetUp() override {
    // The manual reset button: its action changes nothing on a panel that
    // already shows 0, so only the button itself repaints.
    button = rig.control(RESET_BUTTON);
    ASSERT_NE(button, nullptr);
    log.watch(button);
    log.watch(rig.panel());
    log.clear();
  }
  Msg at(UINT message) const { return {button, message, 0}; }
  // From the button's own window.
  Msg command() const { return {rig.panel(), WM_COMMAND, RESET_BUTTON, reinterpret_cast<LPARAM>(button)}; }
};

}  // namespace

TEST_F(Buttons, ClickInsideSendsOneCommandBeforeTheReleasedLook) {
  rig.press(RESET_BUTTON, 5, 5);
  EXPECT_TRUE(rig.buttonPressed(RESET_BUTTON));
  EXPECT_EQ(GetCapture(), button);
  rig.release(RESET_BUTTON, 5, 5);
  EXPECT_EQ(log.differences({at(WM_LBUTTONDOWN), at(WM_PAINT), at(WM_LBUTTONUP), command(),
                             at(WM_PAINT)}), "");
  EXPECT_FALSE(rig.buttonPressed(RESET_BUTTON));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Buttons, DragOutAndReleaseSendsNothing) {
  rig.press(RESET_BUTTON, 5, 5);
  rig.move(RESET_BUTTON, 30, 5);
  EXPECT_FALSE(rig.buttonPressed(RESET_BUTTON));
  rig.release(RESET_BUTTON, 30, 5);
  EXPECT_EQ(log.differences({at(WM_LBUTTONDOWN), at(WM_PAINT), at(WM_MOUSEMOVE), at(WM_PAINT),
                             at(WM_LBUTTONUP)}), "");
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Buttons, DragOutAndBackInSendsOne) {
  rig.press(RESET_BUTTON, 5, 5);
  rig.move(RESET_BUTTON, 5, -1);
  rig.move(RESET_BUTTON, 6, 6);
  EXPECT_TRUE(rig.buttonPressed(RESET_BUTTON));
  rig.release(RESET_BUTTON, 6, 6);
  EXPECT_EQ(log.differences({at(WM_LBUTTONDOWN), at(WM_PAINT), at(WM_MOUSEMOVE), at(WM_PAINT),
                             at(WM_MOUSEMOVE), at(WM_PAINT), at(WM_LBUTTONUP), command(),
                             at(WM_PAINT)}), "");
}

TEST_F(Buttons, DoubleClickSendsTwo) {
  rig.doubleClick(RESET_BUTTON);
  EXPECT_EQ(log.count(rig.panel(), WM_COMMAND), 2);
  EXPECT_EQ(log.count(button, WM_PAINT), 4);
}

// The pointer is inside for 0 <= x < cellWidth and 0 <= y < cellHeight, both
// coordinates sign-extended.
TEST_F(Buttons, EdgesOfTheCell) {
  RECT client;
  GetClientRect(button, &client);
  struct Case { int x, y; bool inside; };
  const Case cases[] = {
      {0, 0, true}, {client.right - 1, client.bottom - 1, true},
      {client.right, 5, false}, {5, client.bottom, false}, {-1, 5, false}, {5, -1, false},
      {-32768, 5, false}, {32767, 5, false},
  };
  for (const Case& c : cases) {
    log.clear();
    rig.press(RESET_BUTTON, c.x, c.y);
    EXPECT_EQ(rig.buttonPressed(RESET_BUTTON), c.inside) << c.x << "," << c.y;
    rig.release(RESET_BUTTON, c.x, c.y);
    EXPECT_EQ(log.count(rig.panel(), WM_COMMAND), c.inside ? 1 : 0) << c.x << "," << c.y;
  }
}

// Without the capture a move changes nothing; the loss of the capture is not
// watched, so a later release still counts.
TEST_F(Buttons, CaptureRules) {
  rig.move(RESET_BUTTON, 5, 5);
  EXPECT_EQ(SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)), 0);
  EXPECT_EQ(log.count(button, WM_PAINT), 0);
  EXPECT_FALSE(rig.buttonPressed(RESET_BUTTON));

  rig.press(RESET_BUTTON);
  SetCapture(rig.panel());
  EXPECT_TRUE(rig.buttonPressed(RESET_BUTTON));
  rig.release(RESET_BUTTON);
  EXPECT_EQ(log.count(rig.panel(), WM_COMMAND), 1);
  EXPECT_FALSE(rig.buttonPressed(RESET_BUTTON));
}

// The setters repaint once per change and never for an unchanged value: of
// the LEDs and digits that an action sets, only those that change repaint,
// in the order they are set.
TEST(Repaints, OnlyOnAChange) {
  PanelRig rig;
  rig.attach();
  MessageLog log{WM_PAINT};
  for (int id : ALL_LEDS) log.watch(rig.control(id));
  for (int i = 0; i < DIGITS; ++i) log.watch(rig.control(FIRST_DIGIT + i));
  auto paint = [&](int id) { return Msg{rig.control(id), WM_PAINT}; };
  auto show = [&](int reading) {
    TYPEDVALUE value{TYPE_INTEGER, reading};
    rig.active->showData(0, &value);
  };

  struct Step { const char* what; std::function<void()> act; std::vector<Msg> paints; };
  const Step steps[] = {
      {"reset polarity", [&] { rig.click(RESET_EDGE_BUTTON); }, {paint(LED_RISING), paint(LED_FALLING)}},
      {"reading 120", [&] { show(120); }, {paint(FIRST_DIGIT + 1), paint(FIRST_DIGIT + 2)}},
      {"reading 120 again", [&] { show(120); }, {}},
      {"manual reset", [&] { rig.click(RESET_BUTTON); }, {paint(FIRST_DIGIT + 1), paint(FIRST_DIGIT + 2)}},
      // COUNT -> TIME (secs): two of the four mode LEDs and one point of eight
      // change; the cleared reading is already 0.
      {"mode to TIME (secs)", [&] { rig.click(MODE_BUTTON); },
       {paint(LED_TIME_SECS), paint(LED_COUNT), paint(FIRST_DIGIT + 6)}},
      // Points 6 -> 3, 5 and 7.
      {"mode to TIME (hms)", [&] { rig.click(MODE_BUTTON); },
       {paint(LED_TIME_SECS), paint(LED_TIME_HMS), paint(FIRST_DIGIT + 3), paint(FIRST_DIGIT + 5),
        paint(FIRST_DIGIT + 6), paint(FIRST_DIGIT + 7)}},
  };
  for (const Step& step : steps) {
    log.clear();
    step.act();
    EXPECT_EQ(log.differences(step.paints), "") << step.what;
  }
}

// A setter's repaint asks for the control's erase, as it invalidates the
// whole control: each repaint is the control's WM_PAINT with, inside its
// BeginPaint, one WM_ERASEBKGND (which the control answers with 1 below, so
// nothing is erased); a repaint that did not ask shows as a WM_PAINT alone.
TEST(Repaints, EachAsksForTheErase) {
  PanelRig rig;
  MessageLog log{WM_PAINT, WM_ERASEBKGND};
  HWND rising = rig.control(LED_RISING), falling = rig.control(LED_FALLING);
  HWND digit = rig.control(FIRST_DIGIT);
  for (HWND control : {rising, falling, digit}) log.watch(control);
  rig.click(RESET_EDGE_BUTTON);
  TYPEDVALUE value{TYPE_INTEGER, 5};
  rig.active->showData(0, &value);
  EXPECT_EQ(log.differences({{rising, WM_PAINT}, {rising, WM_ERASEBKGND}, {falling, WM_PAINT},
                             {falling, WM_ERASEBKGND}, {digit, WM_PAINT}, {digit, WM_ERASEBKGND}}),
            "");
}

// No control erases: each answers WM_ERASEBKGND with 1 and paints whole cells.
TEST(Controls, AnswerEraseWithOne) {
  PanelRig rig;
  HDC dc = GetDC(rig.panel());
  for (int id : {RESET_EDGE_BUTTON, MODE_BUTTON, LED_RISING, LED_COUNT, FIRST_DIGIT, FIRST_DIGIT + 7})
    EXPECT_EQ(SendMessageA(rig.control(id), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1) << id;
  ReleaseDC(rig.panel(), dc);
}

namespace {

// The procedure each control window has when its WM_DESTROY arrives.
std::map<HWND, LONG_PTR> procedureAtDestroy;

LRESULT CALLBACK noteProcedureAtDestroy(int code, WPARAM wParam, LPARAM lParam) {
  auto* message = reinterpret_cast<CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->message == WM_DESTROY)
    procedureAtDestroy[message->hwnd] = GetWindowLongPtrA(message->hwnd, GWLP_WNDPROC);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

// A control puts the class's procedure back before it destroys its window,
// so the messages of DestroyWindow never reach the object being deleted.
TEST(Controls, ProcedureRestoredBeforeTheWindowGoes) {
  PanelRig rig;
  std::map<HWND, LONG_PTR> attached;
  for (HWND child = GetWindow(rig.panel(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    attached[child] = GetWindowLongPtrA(child, GWLP_WNDPROC);
  ASSERT_EQ(attached.size(), 20u);
  LONG_PTR classProcedure = GetClassLongPtrA(attached.begin()->first, GCLP_WNDPROC);
  procedureAtDestroy.clear();
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, noteProcedureAtDestroy, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  rig.part.destroyPopups();
  UnhookWindowsHookEx(hook);
  for (const auto& control : attached) {
    ASSERT_EQ(procedureAtDestroy.count(control.first), 1u) << control.first;
    EXPECT_NE(procedureAtDestroy[control.first], control.second);
    EXPECT_EQ(procedureAtDestroy[control.first], classProcedure);
  }
}

// Each cell is copied whole; a digit's point is ORed onto its figure.
TEST(Cells, DigitsShowTheirFiguresAndPoints) {
  PanelRig rig(modeProperties(Mode::TIME_HMS));
  TYPEDVALUE reading{TYPE_INTEGER, 8};
  rig.active->showData(0, &reading);
  EXPECT_EQ(rig.panelText(), "0.00.00.008");
  reading.intValue = 98765432;
  rig.active->showData(0, &reading);
  EXPECT_EQ(rig.panelText(), "9.87.65.432");
}

// A negative reading's figures are remainders from -9 to 0: panel and
// schematic show their magnitudes alike.
TEST(Cells, NegativeReadingShowsMagnitudes) {
  PanelRig rig;
  TYPEDVALUE reading{TYPE_INTEGER, -1234};
  rig.active->showData(0, &reading);
  EXPECT_EQ(rig.panelText(), "00001234");
  EXPECT_EQ(rig.glyphText(), "00001234");
}
