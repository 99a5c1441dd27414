// ctimer.dll's resources: the sixteen bitmaps by the names the panel asks for,
// at their sizes, menu 4 with the window-size commands and the version
// information with the project's version, all in English (US).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "panelmenu.h"
#include "resource.h"

namespace {

// The tests share one handle to the DLL, loaded before the first of them and freed after the last.
// SetUp's fatal assertion keeps a test body from running when the load failed, so the bodies use
// the handle without checking it.
class Resources : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { module = LoadLibraryA("ctimer.dll"); }
  static void TearDownTestSuite() {
    if (module) FreeLibrary(module);
    module = nullptr;
  }
  void SetUp() override { ASSERT_NE(module, nullptr) << "ctimer.dll not found beside the test"; }

  static HMODULE module;
};

HMODULE Resources::module = nullptr;

struct BitmapCase {
  const char* name;  // as the panel and the digits ask for it
  int width;
  int height;
};

// Names come in pairs: the one ending in 2 is twice as wide and twice as high, as 33 x 48 becomes
// 66 x 96 for dpoint. The language test walks this table too, so a new row is checked in both.
const BitmapCase BITMAPS[] = {
    {"BKGROUND", 284, 160},    {"BKGROUND2", 568, 320},   {"digits", 330, 48},
    {"digits2", 660, 96},      {"dpoint", 33, 48},        {"dpoint2", 66, 96},
    {"resetedgebtn", 40, 20},  {"resetedgebtn2", 80, 40}, {"gatepolbtn", 40, 20},
    {"gatepolbtn2", 80, 40},   {"resetbtn", 40, 20},      {"resetbtn2", 80, 40},
    {"modebtn", 40, 20},       {"modebtn2", 80, 40},      {"grnled", 20, 10},
    {"grnled2", 40, 20},
};

TEST_F(Resources, EveryBitmapLoadsByItsNameAtItsSize) {
  for (const BitmapCase& c : BITMAPS) {
    HBITMAP bitmap = LoadBitmapA(module, c.name);
    ASSERT_NE(bitmap, nullptr) << c.name;
    BITMAP info = {};
    // GetObjectA returns the number of bytes it filled in, and 0 on failure, when the zeroed info
    // makes the size checks fail as well.
    EXPECT_EQ(GetObjectA(bitmap, sizeof info, &info), static_cast<int>(sizeof info)) << c.name;
    EXPECT_EQ(info.bmWidth, c.width) << c.name;
    EXPECT_EQ(info.bmHeight, c.height) << c.name;
    DeleteObject(bitmap);
  }
}

// Windows calls this once per language of a resource; the last argument carries the address of the
// caller's vector. Returning FALSE would end the enumeration early and hide further languages.
BOOL CALLBACK collectLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR seen) {
  reinterpret_cast<std::vector<WORD>*>(seen)->push_back(language);
  return TRUE;
}

// The enumeration finishes before the call returns, so passing a local's address is sound. A
// resource that is not found leaves the vector empty, which the callers' comparison with one
// language reports.
std::vector<WORD> languagesOf(HMODULE module, LPCSTR type, LPCSTR name) {
  std::vector<WORD> seen;
  EnumResourceLanguagesA(module, type, name, collectLanguage, reinterpret_cast<LONG_PTR>(&seen));
  return seen;
}

TEST_F(Resources, AllInEnglishUnitedStatesOnly) {
  const std::vector<WORD> english = {0x0409};
  for (const BitmapCase& c : BITMAPS) {
    std::string upper = c.name;
    // Lower-case ASCII letters move down by 32, so 'd' (100) becomes 'D' (68); digits and capitals
    // stay, and "digits2" becomes "DIGITS2".
    for (char& ch : upper) ch = static_cast<char>(ch - ('a' <= ch && ch <= 'z' ? 32 : 0));
    EXPECT_EQ(languagesOf(module, RT_BITMAP, upper.c_str()), english) << upper;
  }
  EXPECT_EQ(languagesOf(module, RT_MENU, panelMenuResource()), english);
}

// The position counts from 0 and is not a command id. Text beyond 63 characters is cut, and a
// failed call leaves the empty string.
std::string itemText(HMENU menu, int position) {
  char text[64] = {};
  GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
  return text;
}

struct CommandCase {
  const char* text;
  UINT id;
};

TEST_F(Resources, MenuFourOpensWindowSizeWithThreeCommands) {
  // The two sets of constants are separate names for the same ids, so they are compared here and
  // at the end of the test.
  EXPECT_EQ(IDR_PANEL_MENU, PANEL_MENU);
  HMENU menu = LoadMenuA(module, panelMenuResource());
  ASSERT_NE(menu, nullptr);

  ASSERT_EQ(GetMenuItemCount(menu), 1);
  EXPECT_EQ(itemText(menu, 0), "PopupMenu");
  HMENU popup = GetSubMenu(menu, 0);
  ASSERT_NE(popup, nullptr);

  ASSERT_EQ(GetMenuItemCount(popup), 1);
  EXPECT_EQ(itemText(popup, 0), "Window size");
  EXPECT_EQ(GetMenuItemID(popup, 0), static_cast<UINT>(-1));  // a submenu, no command
  HMENU sizes = GetSubMenu(popup, 0);
  ASSERT_NE(sizes, nullptr);

  const CommandCase commands[] = {{"Auto", MENU_AUTO}, {"x1", MENU_X1}, {"x2", MENU_X2}};
  ASSERT_EQ(GetMenuItemCount(sizes), 3);
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(itemText(sizes, i), commands[i].text) << i;
    EXPECT_EQ(GetMenuItemID(sizes, i), commands[i].id) << commands[i].text;
    EXPECT_EQ(GetSubMenu(sizes, i), nullptr) << commands[i].text;
  }
  EXPECT_EQ(IDM_SIZE_AUTO, MENU_AUTO);
  EXPECT_EQ(IDM_SIZE_X1, MENU_X1);
  EXPECT_EQ(IDM_SIZE_X2, MENU_X2);
  // Destroying the menu also destroys its submenus, so popup and sizes must not be destroyed
  // separately.
  DestroyMenu(menu);
}

struct VersionString {
  const char* name;
  std::string value;
};

// The version a user sees in the DLL's properties and that cthost prints:
// the project's version in the fixed part and in the English strings.
TEST_F(Resources, VersionInfoCarriesTheProjectVersion) {
  const std::string project = CTIMER_VERSION;
  unsigned major = 0, minor = 0, patch = 0;
  ASSERT_EQ(std::sscanf(project.c_str(), "%u.%u.%u", &major, &minor, &patch), 3) << project;
  EXPECT_EQ(languagesOf(module, RT_VERSION, MAKEINTRESOURCEA(VS_VERSION_INFO)),
            std::vector<WORD>{0x0409});

  char path[MAX_PATH];
  // The path comes from the loaded module, so the version is read from the very file the other
  // tests look into.
  ASSERT_GT(GetModuleFileNameA(module, path, MAX_PATH), 0u);
  DWORD unused = 0;
  DWORD size = GetFileVersionInfoSizeA(path, &unused);
  ASSERT_GT(size, 0u);
  std::vector<char> data(size);
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, data.data()));

  // VerQueryValueA hands out pointers into data, so the buffer must outlive them and nothing is
  // freed.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  ASSERT_GE(length, sizeof *fixed);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // MAKELONG takes the low word first: version 1.2.3 gives 0x00010002 here and 0x00030000 below,
  // with the fourth number 0.
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(minor, major));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(0, patch));
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                             &length));
  // Four bytes are exactly one pair of language and code page; a second translation would make the
  // length 8.
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 1200);  // Unicode

  const VersionString strings[] = {
      {"FileVersion", project},        {"ProductVersion", project},
      {"OriginalFilename", "ctimer.dll"}, {"InternalName", "ctimer"},
      {"FileDescription", "Counter timer instrument model"}, {"ProductName", "Counter timer"},
  };
  for (const VersionString& s : strings) {
    // The block's name is that pair in hexadecimal: language 0409, then code page 1200 as 04B0.
    std::string query = std::string("\\StringFileInfo\\040904B0\\") + s.name;
    char* value = nullptr;
    ASSERT_TRUE(VerQueryValueA(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &length)) << s.name;
    EXPECT_EQ(std::string(value), s.value) << s.name;
  }
}

}  // namespace
