// The model's tests load the real ctimer.dll once, by name, as the host does.
#include "modeldll.h"
#include "modelfacts.h"

#include <gtest/gtest.h>

#include <cstdio>

ModelDll& modelDll() {
  static ModelDll dll;
  return dll;
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The tests own the Wine prefix's user settings: the panel size starts as
  // never chosen ("Auto").
  RegDeleteKeyA(HKEY_CURRENT_USER, SETTINGS_KEY);
  if (!modelDll().load()) {
    std::fprintf(stderr, "cannot load ctimer.dll and its four exports\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
