// The count of what the process holds sees every kind of leak that the leak
// checks look for: each object below is planted as a leak, the count must
// grow by exactly that object, and freeing it must bring the count back.
#include "modeldll.h"
#include "panelmenu.h"
#include "resourcecount.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

struct Plant {
  const char* name;
  std::function<void*()> make;
  std::function<void(void*)> free;
  int gdiObjects, windows, menus;   // exactly these many more while it lives
  size_t heapBytes;                 // at least these many more bytes in use
  size_t committedBytes;            // at least these many more committed
};

HWND topLevel() {
  return CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

TEST(ResourceCount, SeesEachPlantedLeak) {
  HWND parent = topLevel();
  ASSERT_NE(parent, nullptr);
  const size_t BIG = 4u << 20;
  const Plant plants[] = {
      {"bitmap", [] { return static_cast<void*>(CreateBitmap(8, 8, 1, 32, nullptr)); },
       [](void* h) { DeleteObject(static_cast<HGDIOBJ>(h)); }, 1, 0, 0, 0, 0},
      {"bitmap resource of the DLL",
       [] { return static_cast<void*>(LoadBitmapA(modelDll().module(), "digits")); },
       [](void* h) { DeleteObject(static_cast<HGDIOBJ>(h)); }, 1, 0, 0, 0, 0},
      {"memory DC", [] { return static_cast<void*>(CreateCompatibleDC(nullptr)); },
       [](void* h) { DeleteDC(static_cast<HDC>(h)); }, 1, 0, 0, 0, 0},
      {"brush", [] { return static_cast<void*>(CreateSolidBrush(RGB(1, 2, 3))); },
       [](void* h) { DeleteObject(static_cast<HGDIOBJ>(h)); }, 1, 0, 0, 0, 0},
      {"top-level window", [] { return static_cast<void*>(topLevel()); },
       [](void* h) { DestroyWindow(static_cast<HWND>(h)); }, 0, 1, 0, 0, 0},
      {"child window",
       [parent] {
         return static_cast<void*>(CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, parent,
                                                   nullptr, nullptr, nullptr));
       },
       [](void* h) { DestroyWindow(static_cast<HWND>(h)); }, 0, 1, 0, 0, 0},
      {"message-only window",
       [] {
         return static_cast<void*>(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 5, 5, HWND_MESSAGE,
                                                   nullptr, nullptr, nullptr));
       },
       [](void* h) { DestroyWindow(static_cast<HWND>(h)); }, 0, 1, 0, 0, 0},
      {"popup menu", [] { return static_cast<void*>(CreatePopupMenu()); },
       [](void* h) { DestroyMenu(static_cast<HMENU>(h)); }, 0, 0, 1, 0, 0},
      // The panel's menu: the menu, "PopupMenu" and "Window size".
      {"menu resource of the DLL",
       [] { return static_cast<void*>(LoadMenuA(modelDll().module(), panelMenuResource())); },
       [](void* h) { DestroyMenu(static_cast<HMENU>(h)); }, 0, 0, 3, 0, 0},
      {"heap block", [] { return std::malloc(24); }, [](void* p) { std::free(p); }, 0, 0, 0, 24, 0},
      {"large heap block", [BIG] { return std::malloc(BIG); }, [](void* p) { std::free(p); }, 0, 0, 0,
       BIG, BIG},
  };
  for (const Plant& plant : plants) {
    plant.free(plant.make());   // the first of its kind may make lasting system caches
    ResourceCount before = ResourceCount::now();
    void* leak = plant.make();
    ASSERT_NE(leak, nullptr) << plant.name;
    ResourceCount during = ResourceCount::now();
    plant.free(leak);
    ResourceCount after = ResourceCount::now();

    EXPECT_EQ(during.gdiObjects - before.gdiObjects, plant.gdiObjects) << plant.name;
    EXPECT_EQ(during.windows - before.windows, plant.windows) << plant.name;
    EXPECT_EQ(during.menus - before.menus, plant.menus) << plant.name;
    EXPECT_GE(during.heapBytes, before.heapBytes + plant.heapBytes) << plant.name;
    EXPECT_GE(during.committedBytes, before.committedBytes + plant.committedBytes) << plant.name;
    EXPECT_EQ(after.gdiObjects, before.gdiObjects) << plant.name << ": " << describe(before, after);
    EXPECT_EQ(after.userObjects(), before.userObjects()) << plant.name << ": " << describe(before, after);
    EXPECT_EQ(after.heapBytes, before.heapBytes) << plant.name << ": " << describe(before, after);
  }
  DestroyWindow(parent);
}
