// Making and destroying objects through the exports, the faces they hand
// out, and the library's load and unload.
#include "fakehost.h"
#include "fakepart.h"
#include "importpatch.h"
#include "modeldll.h"
#include "rig.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Lifetime, FacesOfOneObject) {
  IACTIVEMODEL* active = modelDll().createactivemodel("CTIMER", nullptr);
  ASSERT_NE(active, nullptr);
  IDSIMMODEL* digital = active->digitalModel("CTIMER");
  ASSERT_NE(digital, nullptr);
  EXPECT_NE(static_cast<void*>(digital), static_cast<void*>(active));
  EXPECT_EQ(active->digitalModel(nullptr), digital);   // the argument is not examined
  EXPECT_EQ(active->analogModel("CTIMER"), nullptr);
  EXPECT_EQ(digital->pinIsDigital("CLK"), 1);
  EXPECT_EQ(digital->auxQuery(7), 0);
  digital->runControl(3);
  digital->actuatorChange(1, 2, 3);
  modelDll().deleteactivemodel(active);
}

TEST(Lifetime, EachCreateMakesItsOwnObject) {
  IACTIVEMODEL* a = modelDll().createactivemodel(nullptr, nullptr);
  IACTIVEMODEL* b = modelDll().createactivemodel(nullptr, nullptr);
  IDSIMMODEL* c = modelDll().createdsimmodel(nullptr, nullptr);
  IDSIMMODEL* d = modelDll().createdsimmodel(nullptr, nullptr);
  EXPECT_NE(a, b);
  EXPECT_NE(c, d);
  EXPECT_NE(a->digitalModel(nullptr), c);
  modelDll().deleteactivemodel(a);
  modelDll().deleteactivemodel(b);
  modelDll().deletedsimmodel(c);
  modelDll().deletedsimmodel(d);
}

TEST(Lifetime, NullDeletesDoNothing) {
  modelDll().deleteactivemodel(nullptr);
  modelDll().deletedsimmodel(nullptr);
}

// Destroying a bound object closes its popup exactly once, through either
// delete export; an unbound object touches no component.
TEST(Lifetime, DestructionClosesThePopupOnce) {
  for (int viaDigitalFace = 0; viaDigitalFace < 2; ++viaDigitalFace) {
    FakePart part;
    IACTIVEMODEL* active = modelDll().createactivemodel("CTIMER", nullptr);
    active->bindPart(&part);
    if (viaDigitalFace)
      modelDll().deletedsimmodel(active->digitalModel(nullptr));
    else
      modelDll().deleteactivemodel(active);
    EXPECT_EQ(part.closeCalls, 1) << "via digital face " << viaDigitalFace;
    EXPECT_EQ(part.unusedSlot, -1);
  }
}

TEST(Lifetime, FreshObjectCountsInCountMode) {
  Rig rig;
  rig.attach();
  rig.clock(10 * US, 10 * US, 5);
  TYPEDVALUE value = rig.report(0.001);
  EXPECT_EQ(value.typeCode, 2);
  EXPECT_EQ(value.intValue, 5);
}

namespace {
void* __cdecl failingMalloc(size_t) { return nullptr; }
}  // namespace

// Without memory both creates give null, and the library works again once
// memory is back.
TEST(Lifetime, CreateGivesNullWhenMemoryRunsOut) {
  {
    ImportPatch noMemory(modelDll().module(), "msvcrt.dll", "malloc",
                         reinterpret_cast<void*>(failingMalloc));
    ASSERT_TRUE(noMemory.patched());
    EXPECT_EQ(modelDll().createactivemodel("CTIMER", nullptr), nullptr);
    EXPECT_EQ(modelDll().createdsimmodel("CTIMER", nullptr), nullptr);
  }
  IACTIVEMODEL* active = modelDll().createactivemodel("CTIMER", nullptr);
  EXPECT_NE(active, nullptr);
  modelDll().deleteactivemodel(active);
}

// The class record of "CONTROL", and its life with the library's: an unload
// unregisters it, and a later load registers it again.
TEST(Library, ControlClassFollowsTheLoad) {
  WNDCLASSA info{};
  ASSERT_TRUE(GetClassInfoA(modelDll().module(), "CONTROL", &info));
  EXPECT_EQ(info.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS));
  EXPECT_EQ(info.cbClsExtra, 0);
  EXPECT_EQ(info.cbWndExtra, 0);
  EXPECT_EQ(info.hIcon, nullptr);
  EXPECT_EQ(info.hbrBackground, nullptr);
  EXPECT_EQ(info.lpszMenuName, nullptr);
  EXPECT_EQ(info.hCursor, LoadCursorA(nullptr, IDC_ARROW));

  HMODULE module = modelDll().module();
  modelDll().unload();
  EXPECT_EQ(GetModuleHandleA("ctimer.dll"), nullptr);
  EXPECT_FALSE(GetClassInfoA(module, "CONTROL", &info));
  ASSERT_TRUE(modelDll().load());
  EXPECT_TRUE(GetClassInfoA(modelDll().module(), "CONTROL", &info));
}
