// A fake component and popup: properties in a map, recorded drawing, and a
// real popup window whose messages, from WM_CREATE on, go to the model's
// message handler.
#ifndef FAKEPART_H
#define FAKEPART_H

#include "modelapi.h"
#include "fakehost.h"

#include <map>
#include <string>
#include <vector>

struct Glyph { int x, y, zero1, zero2, glyph; };
struct PropertyWrite { std::string name, text; int flags; };

class FakePopup : public IPANELPOPUP {
public:
  IMSGHLR* handler = nullptr;
  HWND window = nullptr;
  POPUPINFO info{};
  int unusedCalled = -1;

  FAKE_UNUSED(0) FAKE_UNUSED(1)
  int setMessageHandler(IMSGHLR* newHandler) override;
  LRESULT defaultMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    return DefWindowProcA(window, message, wParam, lParam);
  }
  std::vector<HWND> windows;   // every window made, the last one current
  void destroy() {
    for (HWND w : windows)
      if (IsWindow(w)) DestroyWindow(w);
    windows.clear();
    window = nullptr;
  }
  ~FakePopup() { destroy(); }
};

class FakePart : public ISCHEMPART {
public:
  std::map<std::string, std::string> properties;
  std::vector<std::string> reads;
  std::vector<PropertyWrite> writes;
  std::vector<Glyph> glyphs;
  std::vector<int> bodies;
  std::vector<POPUPINFO> popupRequests;
  int closeCalls = 0;
  bool refusePopup = false;
  FakePopup popup;
  int unusedCalled = -1;

  char* readProperty(const char* name) override {
    reads.push_back(name);
    auto it = properties.find(name);
    return it == properties.end() ? nullptr : &it->second[0];
  }
  FAKE_UNUSED(1)
  void writeProperty(const char* name, const char* text, int flags) override {
    writes.push_back({name, text, flags});
  }
  FAKE_UNUSED(3) FAKE_UNUSED(4) FAKE_UNUSED(5) FAKE_UNUSED(6) FAKE_UNUSED(7)
  FAKE_UNUSED(8) FAKE_UNUSED(9) FAKE_UNUSED(10) FAKE_UNUSED(11) FAKE_UNUSED(12)
  FAKE_UNUSED(13) FAKE_UNUSED(14) FAKE_UNUSED(15) FAKE_UNUSED(16) FAKE_UNUSED(17)
  FAKE_UNUSED(18) FAKE_UNUSED(19) FAKE_UNUSED(20) FAKE_UNUSED(21) FAKE_UNUSED(22)
  void drawGlyph(int x, int y, int zero1, int zero2, int glyph) override {
    glyphs.push_back({x, y, zero1, zero2, glyph});
  }
  FAKE_UNUSED(24)
  void drawBody(int state) override { bodies.push_back(state); }
  FAKE_UNUSED(26) FAKE_UNUSED(27) FAKE_UNUSED(28) FAKE_UNUSED(29) FAKE_UNUSED(30)
  FAKE_UNUSED(31) FAKE_UNUSED(32) FAKE_UNUSED(33) FAKE_UNUSED(34) FAKE_UNUSED(35)
  FAKE_UNUSED(36)
  IPANELPOPUP* openPopup(POPUPINFO* info) override {
    popupRequests.push_back(*info);
    popup.info = *info;
    return refusePopup ? nullptr : &popup;
  }
  void closePopup(int) override {
    ++closeCalls;
    popup.destroy();
  }
};

#endif
