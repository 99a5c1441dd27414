// The names that Windows opens as devices, as the last component of a path,
// and names that only look like them.
#include "devicenames.h"

#include <gtest/gtest.h>

namespace {

struct DeviceCase {
  const char* path;
  const char* device;   // "" for a file's name
};

const DeviceCase deviceCases[] = {
    // Each device, any case.
    {"CON", "CON"},
    {"prn", "PRN"},
    {"Aux", "AUX"},
    {"nUl", "NUL"},
    {"com1", "COM1"},
    {"COM9", "COM9"},
    {"lpt1", "LPT1"},
    {"Lpt9", "LPT9"},
    {"conin$", "CONIN$"},
    {"CONOUT$", "CONOUT$"},
    {"com\xC2\xB9", "COM\xC2\xB9"},           // COM¹
    {"LPT\xC2\xB3.txt", "LPT\xC2\xB3"},       // LPT³
    // With an extension, trailing dots or spaces, a colon.
    {"nul.txt", "NUL"},
    {"Aux.csv", "AUX"},
    {"nul.tar.gz", "NUL"},
    {"com1 .x", "COM1"},
    {"CON..", "CON"},
    {"nul. .", "NUL"},
    {"prn.", "PRN"},
    {"aux  ", "AUX"},
    {"nul:", "NUL"},
    {"CONIN$.txt", "CONIN$"},
    // As the last component of any path.
    {"out\\nul.json", "NUL"},
    {"out/com3.csv", "COM3"},
    {"C:\\Users\\me\\lpt2.svg", "LPT2"},
    {"\\\\.\\NUL", "NUL"},
    {"C:aux.txt", "AUX"},
    {"a\xEF\xBC\x8F" "b\\con.vcd", "CON"},    // a fullwidth slash in a folder's name
    // Not devices.
    {"console.txt", ""},
    {"com10", ""},
    {"com0", ""},
    {"lpt0", ""},
    {"nul_x", ""},
    {"nulx.txt", ""},
    {"cons", ""},
    {" nul", ""},
    {"x nul.txt", ""},
    {"comA", ""},
    {"com", ""},
    {"lpt\xC2\xB9\xC2\xB9", ""},             // LPT¹¹
    {"com\xC2\xB4", ""},                     // COM´: not a superscript digit
    {"clock$", ""},
    {"nul\\x.txt", ""},                      // a folder's name only
    {"nul/", ""},
    {"a\xEF\xBC\x8Fnul", ""},                // a／nul: the fullwidth slash is part of the name
    {"", ""},
    {"C:", ""},
};

TEST(DeviceNames, TheLastComponentNamesADevice) {
  for (const DeviceCase& c : deviceCases) {
    EXPECT_EQ(deviceNamed(c.path), c.device) << "'" << c.path << "'";
    EXPECT_EQ(isDeviceName(c.path), *c.device != '\0') << "'" << c.path << "'";
  }
}

TEST(DeviceNames, TheReasonNamesTheDevice) {
  EXPECT_EQ(deviceNameReason("out/Nul.csv"),
            "names the device NUL, not a file: Windows reads and writes the device whatever the folder or "
            "extension; give the file another name");
  EXPECT_EQ(deviceNameReason("com1 .x").compare(0, 22, "names the device COM1,"), 0);
}

}  // namespace
