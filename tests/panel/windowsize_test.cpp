// The window size: read from the registry once per load of the library,
// "Auto" from the monitor width, and a new choice stored with one message.
//
// Every case starts a fresh load of the library, since the setting is read
// at the first binding of a load. The monitor is Wine's virtual desktop;
// CTest runs the Auto cases once at 1920 and once at 1919 pixels and says
// which scale to expect in CTIMER_EXPECT_AUTO_SCALE.
#include "importpatch.h"
#include "panelmenu.h"
#include "panelrig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

const char KEY[] = "Software\\Tessavon\\CT";

void clearSetting() { RegDeleteKeyA(HKEY_CURRENT_USER, KEY); }

void storeSetting(DWORD type, const void* data, DWORD size) {
  HKEY key;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, "windowScale", 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(key);
}

void storeChoice(DWORD choice) { storeSetting(REG_DWORD, &choice, sizeof choice); }

// The stored DWORD, or -1 when there is none.
long storedChoice() {
  DWORD value = 0, size = sizeof value, type = 0;
  HKEY key;
  if (RegOpenKeyA(HKEY_CURRENT_USER, KEY, &key) != ERROR_SUCCESS) return -1;
  LONG rc = RegQueryValueExA(key, "windowScale", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS && type == REG_DWORD ? static_cast<long>(value) : -1;
}

void reloadLibrary() { ASSERT_TRUE(modelDll().reload()); }

int clientWidth(PanelRig& rig) {
  RECT client{};
  GetClientRect(rig.panel(), &client);
  return client.right;
}

// Answers every message box of the process's thread with OK, counting them
// and keeping the last one's caption and text.
class MessageBoxes {
public:
  MessageBoxes() : worker_([this] { run(); }) {}
  ~MessageBoxes() {
    stop_ = true;
    worker_.join();
  }
  std::atomic<int> count{0};
  std::string caption, text;

private:
  void run() {
    while (!stop_) {
      HWND box = FindWindowA("#32770", nullptr);
      if (box && IsWindowVisible(box)) {
        char buffer[256] = {};
        GetWindowTextA(box, buffer, sizeof buffer);
        caption = buffer;
        GetDlgItemTextA(box, 0xFFFF, buffer, sizeof buffer);
        text = buffer;
        ++count;
        SendMessageA(box, WM_COMMAND, IDOK, 0);
        while (IsWindow(box)) Sleep(5);
      }
      Sleep(5);
    }
  }
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

int autoScale() {
  const char* expected = std::getenv("CTIMER_EXPECT_AUTO_SCALE");
  return expected ? std::atoi(expected) : 0;
}

}  // namespace

class WindowSize : public testing::Test {
protected:
  void SetUp() override {
    clearSetting();
    reloadLibrary();
  }
  void TearDown() override { clearSetting(); }
};

TEST_F(WindowSize, StoredValues) {
  struct Case { const char* stored; DWORD type; const char* bytes; DWORD size; int scale; };
  const Case cases[] = {
      {"1", REG_DWORD, "\x01\0\0\0", 4, 100},
      {"2", REG_DWORD, "\x02\0\0\0", 4, 200},
      {"5", REG_DWORD, "\x05\0\0\0", 4, 0},              // Auto
      {"8 bytes", REG_BINARY, "\x02\0\0\0\0\0\0\0", 8, 0},  // too long: Auto
      {"1 byte", REG_BINARY, "\x02", 1, 200},            // its own byte and nothing else
      {"text", REG_SZ, "2", 2, 0},                       // the bytes '2', 0
  };
  for (const Case& c : cases) {
    clearSetting();
    storeSetting(c.type, c.bytes, c.size);
    reloadLibrary();
    int scale = c.scale ? c.scale : autoScale();
    if (!scale) continue;   // Auto is checked where the monitor width is known
    PanelRig rig;
    EXPECT_EQ(clientWidth(rig), 284 * scale / 100) << c.stored;
  }
}

TEST_F(WindowSize, AutoFromTheMonitorWidth) {
  int scale = autoScale();
  if (!scale) GTEST_SKIP() << "run with CTIMER_EXPECT_AUTO_SCALE";
  PanelRig rig;
  EXPECT_EQ(clientWidth(rig), 284 * scale / 100);
  EXPECT_EQ(storedChoice(), -1);   // reading writes nothing
}

namespace {
int monitorQueries = 0;
BOOL WINAPI unknownMonitor(HMONITOR, LPMONITORINFO) {
  ++monitorQueries;
  return FALSE;
}
}  // namespace

// Without the monitor's information "Auto" goes by the screen's width.
TEST_F(WindowSize, AutoFallsBackToTheScreenWidth) {
  int scale = autoScale();
  if (!scale) GTEST_SKIP() << "run with CTIMER_EXPECT_AUTO_SCALE";
  ImportPatch patch(modelDll().module(), "user32.dll", "GetMonitorInfoA",
                    reinterpret_cast<void*>(unknownMonitor));
  ASSERT_TRUE(patch.patched());
  monitorQueries = 0;
  PanelRig rig;
  EXPECT_EQ(monitorQueries, 1);
  EXPECT_EQ(clientWidth(rig), 284 * scale / 100);
}

// The scale is fixed at the first binding of a load: a second one, of any
// instrument, neither reads the registry again nor changes the size.
TEST_F(WindowSize, SecondBindingKeepsTheScale) {
  storeChoice(1);
  reloadLibrary();
  PanelRig first;
  storeChoice(2);
  PanelRig second;
  EXPECT_EQ(clientWidth(first), 284);
  EXPECT_EQ(clientWidth(second), 284);
  // The same object bound again: a new popup of the same size, whose panel
  // replaces the first one's controls.
  HWND firstPanel = second.panel();
  second.active->bindPart(&second.part);
  EXPECT_EQ(second.part.popupRequests.back().width, second.part.popupRequests.front().width);
  EXPECT_NE(second.panel(), firstPanel);
  EXPECT_EQ(GetWindow(firstPanel, GW_CHILD), nullptr);
  EXPECT_NE(second.control(FIRST_DIGIT), nullptr);
}

// At scale 200 every control is twice its x1 size and place.
TEST_F(WindowSize, LayoutAtScale200) {
  storeChoice(2);
  reloadLibrary();
  PanelRig rig;
  RECT client{};
  GetClientRect(rig.panel(), &client);
  EXPECT_EQ(client.right, 568);
  EXPECT_EQ(client.bottom, 320);
  // Every control beside its legend or mark: the digits abut from x 18 on,
  // the buttons under their legends, each LED at its mark.
  struct Case { int id; int x, y, width, height; };
  std::vector<Case> cases = {
      {RESET_EDGE_BUTTON, 84, 160, 40, 40}, {GATE_POLARITY_BUTTON, 84, 256, 40, 40},
      {RESET_BUTTON, 280, 160, 40, 40},     {MODE_BUTTON, 280, 256, 40, 40},
      {LED_RISING, 20, 156, 20, 20},        {LED_FALLING, 20, 180, 20, 20},
      {LED_POSITIVE, 20, 252, 20, 20},      {LED_NEGATIVE, 20, 276, 20, 20},
      {LED_TIME_SECS, 412, 196, 20, 20},    {LED_TIME_HMS, 412, 220, 20, 20},
      {LED_FREQUENCY, 412, 244, 20, 20},    {LED_COUNT, 412, 268, 20, 20},
  };
  for (int i = 0; i < DIGITS; ++i) cases.push_back({FIRST_DIGIT + i, 480 - 66 * i, 20, 66, 96});
  for (const Case& c : cases) {
    HWND control = rig.control(c.id);
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, rig.panel(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, c.x) << c.id;
    EXPECT_EQ(r.top, c.y) << c.id;
    EXPECT_EQ(r.right - r.left, c.width) << c.id;
    EXPECT_EQ(r.bottom - r.top, c.height) << c.id;
  }
  TYPEDVALUE value{TYPE_INTEGER, 1500000};
  rig.active->showData(0, &value);
  EXPECT_EQ(rig.panelText(), "01500000");
  EXPECT_EQ(rig.litLeds(), (std::vector<int>{LED_RISING, LED_POSITIVE, LED_COUNT}));
}

// Choosing a new size stores it once and tells the user once; the open panel
// keeps its size; choosing it again does nothing.
TEST_F(WindowSize, ChoosingFromTheMenu) {
  storeChoice(0);
  reloadLibrary();
  MessageBoxes boxes;
  PanelRig rig;
  int width = clientWidth(rig);
  EXPECT_EQ(SendMessageA(rig.panel(), WM_COMMAND, MENU_X2, 0), 1);
  EXPECT_EQ(boxes.count, 1);
  EXPECT_EQ(boxes.caption, "Window Size");
  EXPECT_EQ(boxes.text, "New size will take effect after restarting the simulation");
  EXPECT_EQ(storedChoice(), 2);
  EXPECT_EQ(clientWidth(rig), width);

  storeChoice(7);   // proves that no second write happens
  EXPECT_EQ(SendMessageA(rig.panel(), WM_COMMAND, MENU_X2, 0), 1);
  EXPECT_EQ(boxes.count, 1);
  EXPECT_EQ(storedChoice(), 7);

  EXPECT_EQ(SendMessageA(rig.panel(), WM_COMMAND, MENU_X1, 0), 1);
  EXPECT_EQ(storedChoice(), 1);
  EXPECT_EQ(SendMessageA(rig.panel(), WM_COMMAND, MENU_AUTO, 0), 1);   // writes 0
  EXPECT_EQ(storedChoice(), 0);
  EXPECT_EQ(boxes.count, 3);
}

namespace {
LONG WINAPI refuseWrite(HKEY, LPCSTR, DWORD, DWORD, const BYTE*, DWORD) { return ERROR_ACCESS_DENIED; }
}  // namespace

// A choice that cannot be stored shows no message, yet it is the choice of
// this load: choosing it again, once writes work, writes nothing.
TEST_F(WindowSize, FailedWriteShowsNoMessage) {
  storeChoice(0);
  reloadLibrary();
  MessageBoxes boxes;
  PanelRig rig;
  {
    ImportPatch patch(modelDll().module(), "advapi32.dll", "RegSetValueExA",
                      reinterpret_cast<void*>(refuseWrite));
    ASSERT_TRUE(patch.patched());
    EXPECT_EQ(SendMessageA(rig.panel(), WM_COMMAND, MENU_X2, 0), 1);
  }
  EXPECT_EQ(boxes.count, 0);
  EXPECT_EQ(storedChoice(), 0);
  EXPECT_EQ(SendMessageA(rig.panel(), WM_COMMAND, MENU_X2, 0), 1);
  EXPECT_EQ(boxes.count, 0);
  EXPECT_EQ(storedChoice(), 0);
}
