// The model loader on its own: a DLL with the four exports loads and gives
// them; one that cannot be loaded, or lacks an export, loads nothing and
// says why in one line, naming the path and the cause; the default model is
// ctimer.dll beside the running program.
#include "modellibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TEST(ModelLibrary, LoadsTheFourExports) {
  ModelLibrary library;
  std::string error;
  // The do-nothing model, which the case's folder holds.
  ASSERT_TRUE(library.load("nullmodel.dll", error)) << error;
  EXPECT_NE(library.module(), nullptr);
  EXPECT_EQ(reinterpret_cast<void*>(library.createactivemodel),
            reinterpret_cast<void*>(GetProcAddress(library.module(), "createactivemodel")));
  EXPECT_EQ(reinterpret_cast<void*>(library.createdsimmodel),
            reinterpret_cast<void*>(GetProcAddress(library.module(), "createdsimmodel")));
  EXPECT_EQ(reinterpret_cast<void*>(library.deleteactivemodel),
            reinterpret_cast<void*>(GetProcAddress(library.module(), "deleteactivemodel")));
  EXPECT_EQ(reinterpret_cast<void*>(library.deletedsimmodel),
            reinterpret_cast<void*>(GetProcAddress(library.module(), "deletedsimmodel")));
  library.unload();
  EXPECT_EQ(library.module(), nullptr);
  EXPECT_EQ(library.createactivemodel, nullptr);
  EXPECT_EQ(library.deletedsimmodel, nullptr);
  EXPECT_EQ(GetModuleHandleA("nullmodel.dll"), nullptr) << "unloaded";
}

TEST(ModelLibrary, FailuresSayWhyInOneLine) {
  struct Case {
    const char* path;
    const char* start;   // the message begins so
    const char* end;     // and ends so; empty: with the system's words, whatever they are
  };
  // A model is the file named, not one the system's search finds: a DLL
  // without the exports is named by its full path.
  char system[MAX_PATH];
  UINT length = GetSystemDirectoryA(system, MAX_PATH);
  ASSERT_GT(length, 0u);
  const std::string kernel = std::string(system, length) + "\\kernel32.dll";
  const std::string noExport = "the model " + kernel + " has no export createactivemodel";
  const Case cases[] = {
      {"no-such-model.dll", "cannot load the model no-such-model.dll: ", ""},
      {"kernel32.dll", "cannot load the model kernel32.dll: ", ""},
      {kernel.c_str(), noExport.c_str(), noExport.c_str()},
  };
  for (const Case& c : cases) {
    ModelLibrary library;
    std::string error;
    EXPECT_FALSE(library.load(c.path, error)) << c.path;
    EXPECT_EQ(library.module(), nullptr) << c.path;
    EXPECT_EQ(library.createactivemodel, nullptr) << c.path;
    EXPECT_EQ(error.compare(0, std::string(c.start).size(), c.start), 0) << error;
    if (*c.end)
      EXPECT_TRUE(endsWith(error, c.end)) << error;
    else
      EXPECT_GT(error.size(), std::string(c.start).size()) << "the cause: " << error;
    EXPECT_EQ(error.find_first_of("\r\n"), std::string::npos) << error;
    EXPECT_FALSE(endsWith(error, ".") || endsWith(error, " ")) << error;
  }
}

TEST(ModelLibrary, TheDefaultModelIsBesideTheProgram) {
  char program[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
  ASSERT_GT(length, 0u);
  std::string folder(program, length);
  folder.erase(folder.find_last_of("\\/") + 1);
  EXPECT_EQ(defaultModelPath(), folder + "ctimer.dll");
  EXPECT_EQ(modelPath(""), folder + "ctimer.dll");
  EXPECT_EQ(modelPath("other.dll"), "other.dll");
}
