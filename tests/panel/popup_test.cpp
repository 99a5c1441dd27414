// The panel's popup: what bindPart gives, the model's answer to each message
// of the popup's window, the popup's default processing for the rest, and
// the background that WM_PAINT copies.
#include "importpatch.h"
#include "panelrig.h"

#include <gtest/gtest.h>

#include <vector>

// bindPart gives whatever the popup's setMessageHandler gave.
TEST(Popup, BindingGivesWhatInstallingTheHandlerGave) {
  struct Case { int given; int result; };
  const Case cases[] = {{-1, 1}, {0, 0}, {7, 7}};   // -1: the host's own answer, 1
  for (const Case& c : cases) {
    FakePart part;
    part.popupLog.handlerResult = c.given;
    IACTIVEMODEL* active = modelDll().createactivemodel("CTIMER", nullptr);
    EXPECT_EQ(active->bindPart(&part), c.result) << c.given;
    modelDll().deleteactivemodel(active);
  }
}

// WM_CREATE is the first message the model takes, answered with 1; the
// messages of its table have their own answers; every other message goes to
// the popup's default processing, with its arguments, and its result comes
// back.
TEST(Popup, Answers) {
  PanelRig rig;
  PopupLog& log = rig.part.popupLog;
  ASSERT_FALSE(log.answers.empty());
  EXPECT_EQ(log.answers[0].message, static_cast<UINT>(WM_CREATE));
  EXPECT_EQ(log.answers[0].window, rig.panel());
  EXPECT_EQ(log.answers[0].result, 1);
  char caption[64] = {};
  GetWindowTextA(rig.panel(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Orvel Counter Timer");

  const UINT PRIVATE = WM_APP + 7;
  log.defaultResults[PRIVATE] = 0x1234;
  static const char text[] = "x";
  struct Case { const char* what; UINT message; WPARAM wParam; LPARAM lParam; LRESULT result; bool byDefault; };
  const Case cases[] = {
      {"erase", WM_ERASEBKGND, 0, 0, 1, false},
      {"paint", WM_PAINT, 0, 0, 0, false},
      {"reset button", WM_COMMAND, RESET_BUTTON, 0, 0, false},
      {"an LED's id", WM_COMMAND, LED_COUNT, 0, 0, false},
      {"private", PRIVATE, 11, 22, 0x1234, true},
      {"set text", WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), TRUE, true},
  };
  for (const Case& c : cases) {
    size_t before = log.defaults.size();
    EXPECT_EQ(SendMessageA(rig.panel(), c.message, c.wParam, c.lParam), c.result) << c.what;
    bool passedOn = false;
    for (size_t i = before; i < log.defaults.size(); ++i) {
      const PopupLog::Call& call = log.defaults[i];
      if (call.message == c.message && call.wParam == c.wParam && call.lParam == c.lParam &&
          call.result == c.result)
        passedOn = true;
    }
    EXPECT_EQ(passedOn, c.byDefault) << c.what;
  }
  GetWindowTextA(rig.panel(), caption, sizeof caption);
  EXPECT_STREQ(caption, "x");

  rig.part.destroyPopups();
  ASSERT_NE(log.answer(WM_DESTROY), nullptr);
  EXPECT_EQ(log.answer(WM_DESTROY)->result, 0);
}

// WM_PAINT copies the background into the update rectangle from the same
// place of the background, over whatever the window held there.
TEST(Popup, PaintCopiesTheBackground) {
  PanelRig rig;
  RECT client;
  GetClientRect(rig.panel(), &client);
  EXPECT_EQ(rig.offBackground(client), 0);

  HDC dc = GetDC(rig.panel());
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ReleaseDC(rig.panel(), dc);
  RECT part = {client.right / 4, client.bottom / 3, client.right, client.bottom};
  InvalidateRect(rig.panel(), &part, FALSE);
  UpdateWindow(rig.panel());
  EXPECT_EQ(rig.offBackground(part), 0);
}

namespace {

// The copies the DLL makes with BitBlt, as it asks for them.
struct Copy { int x, y, width, height, sourceX, sourceY; DWORD rop; };
std::vector<Copy> copies;
BOOL WINAPI recordCopy(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                       DWORD rop) {
  copies.push_back({x, y, width, height, sourceX, sourceY, rop});
  return BitBlt(target, x, y, width, height, source, sourceX, sourceY, rop);
}

}  // namespace

// A small update rectangle clear of the controls: the background is copied
// into exactly that rectangle, from the same place, once. (The paint context
// clips any wider copy, so only the copy itself shows it.)
TEST(Popup, PaintCopiesOnlyTheUpdateRectangle) {
  PanelRig rig;
  ASSERT_TRUE(rig.small());
  ImportPatch patch(modelDll().module(), "gdi32.dll", "BitBlt", reinterpret_cast<void*>(recordCopy));
  ASSERT_TRUE(patch.patched());
  RECT small = {100, 110, 110, 116};
  copies.clear();
  InvalidateRect(rig.panel(), &small, FALSE);
  UpdateWindow(rig.panel());
  ASSERT_EQ(copies.size(), 1u);
  const Copy& c = copies[0];
  EXPECT_EQ(c.x, 100);
  EXPECT_EQ(c.y, 110);
  EXPECT_EQ(c.width, 10);
  EXPECT_EQ(c.height, 6);
  EXPECT_EQ(c.sourceX, 100);
  EXPECT_EQ(c.sourceY, 110);
  EXPECT_EQ(c.rop, static_cast<DWORD>(SRCCOPY));
}

// An object bound again has a new popup; when the earlier popup's window
// goes, the live panel keeps its controls and nothing is written back.
TEST(Popup, AnEarlierPopupGoesWithoutTheLivePanel) {
  PanelRig rig(modeProperties(Mode::COUNT));
  HWND first = rig.panel();
  rig.active->bindPart(&rig.part);
  ASSERT_NE(rig.panel(), first);
  rig.part.writes.clear();
  DestroyWindow(first);
  EXPECT_TRUE(rig.part.writes.empty());
  TYPEDVALUE value{TYPE_INTEGER, 42};
  rig.active->showData(0, &value);
  EXPECT_NE(rig.control(FIRST_DIGIT), nullptr);
  EXPECT_EQ(rig.glyphText(), "00000042");
}
