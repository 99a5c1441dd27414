// What the panel takes from the system it gives back: every bitmap it loads
// is deleted once (the background when its object goes, or when a second
// binding loads another), every menu it loads is destroyed, and every memory
// context it makes to paint is deleted. Seen through the DLL's own imports,
// which the test patches.
#include "importpatch.h"
#include "panelrig.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Handles of one kind that the DLL holds now: each from the time it is made
// until it is released (a handle may be given out again once released).
template <class Handle>
struct Held {
  std::set<Handle> live;
  int made = 0;
  Handle take(Handle handle) {
    if (handle) {
      live.insert(handle);
      ++made;
    }
    return handle;
  }
  void give(Handle handle) { live.erase(handle); }
};

struct Taken {
  std::map<HGDIOBJ, std::string> bitmaps;   // held, by resource name
  std::vector<std::string> releasedBitmaps;
  int bitmapsLoaded = 0;
  Held<HMENU> menus;
  Held<HDC> contexts;
};
Taken taken;

HBITMAP WINAPI loadBitmap(HINSTANCE module, LPCSTR name) {
  HBITMAP bitmap = LoadBitmapA(module, name);
  if (bitmap) {
    taken.bitmaps[bitmap] = IS_INTRESOURCE(name) ? "#" : name;
    ++taken.bitmapsLoaded;
  }
  return bitmap;
}
BOOL WINAPI deleteObject(HGDIOBJ object) {
  auto it = taken.bitmaps.find(object);
  if (it != taken.bitmaps.end()) {
    taken.releasedBitmaps.push_back(it->second);
    taken.bitmaps.erase(it);
  }
  return DeleteObject(object);
}
HMENU WINAPI loadMenu(HINSTANCE module, LPCSTR name) { return taken.menus.take(LoadMenuA(module, name)); }
BOOL WINAPI destroyMenu(HMENU menu) {
  taken.menus.give(menu);
  return DestroyMenu(menu);
}
HDC WINAPI createCompatibleDC(HDC dc) { return taken.contexts.take(CreateCompatibleDC(dc)); }
BOOL WINAPI deleteDC(HDC dc) {
  taken.contexts.give(dc);
  return DeleteDC(dc);
}

// How many of the bitmaps held are a background.
int backgroundsHeld() {
  int n = 0;
  for (const auto& bitmap : taken.bitmaps) n += bitmap.second.compare(0, 8, "BKGROUND") == 0;
  return n;
}

}  // namespace

TEST(Release, EverythingThePanelTakesIsGivenBack) {
  taken = Taken();
  HMODULE dll = modelDll().module();
  struct Patch { const char* dll; const char* function; void* replacement; };
  const Patch patches[] = {
      {"user32.dll", "LoadBitmapA", reinterpret_cast<void*>(loadBitmap)},
      {"gdi32.dll", "DeleteObject", reinterpret_cast<void*>(deleteObject)},
      {"user32.dll", "LoadMenuA", reinterpret_cast<void*>(loadMenu)},
      {"user32.dll", "DestroyMenu", reinterpret_cast<void*>(destroyMenu)},
      {"gdi32.dll", "CreateCompatibleDC", reinterpret_cast<void*>(createCompatibleDC)},
      {"gdi32.dll", "DeleteDC", reinterpret_cast<void*>(deleteDC)},
  };
  std::vector<std::unique_ptr<ImportPatch>> patched;
  for (const Patch& p : patches) {
    patched.emplace_back(new ImportPatch(dll, p.dll, p.function, p.replacement));
    ASSERT_TRUE(patched.back()->patched()) << p.function;
  }

  {
    PanelRig rig(modeProperties(Mode::FREQUENCY));
    rig.attach();
    for (int id : {RESET_EDGE_BUTTON, GATE_POLARITY_BUTTON, RESET_BUTTON, MODE_BUTTON}) rig.click(id);
    TYPEDVALUE value = rig.report(1.5);
    rig.active->showData(0, &value);
    EXPECT_TRUE(rig.contextMenu(50, 50).seen);

    // A second binding loads its own background and lets the first go; the
    // first panel's controls go with their bitmaps.
    EXPECT_EQ(backgroundsHeld(), 1);
    rig.active->bindPart(&rig.part);
    EXPECT_EQ(backgroundsHeld(), 1);
    ASSERT_FALSE(taken.releasedBitmaps.empty());
    EXPECT_EQ(taken.releasedBitmaps.front().compare(0, 8, "BKGROUND"), 0);

    // The background goes with the object, after its panel.
    rig.destroy();
    ASSERT_FALSE(taken.releasedBitmaps.empty());
    EXPECT_EQ(taken.releasedBitmaps.back().compare(0, 8, "BKGROUND"), 0);
  }

  EXPECT_EQ(taken.bitmapsLoaded, 2 * (1 + 2 * DIGITS + 12));   // two panels' worth
  for (const auto& bitmap : taken.bitmaps) ADD_FAILURE() << bitmap.second << " never released";
  EXPECT_EQ(taken.menus.made, 1);
  EXPECT_TRUE(taken.menus.live.empty());
  EXPECT_GT(taken.contexts.made, 0);
  EXPECT_TRUE(taken.contexts.live.empty());
}
