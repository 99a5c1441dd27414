#include "panel.h"

const char PANEL_SETTINGS_KEY[] = "Software\\Tessavon\\CT";
const char PANEL_CAPTION[] = "Orvel Counter Timer";

// The digits start at x 240 and step 33 to the left, so the eight cells abut
// and cover x 9 to 272; each LED sits beside its legend or mark.
const PanelPlace panelLayout[20] = {
    {PanelPlace::DIGIT_CONTROL, 100, 240, 10, nullptr, nullptr},
    {PanelPlace::DIGIT_CONTROL, 101, 207, 10, nullptr, nullptr},
    {PanelPlace::DIGIT_CONTROL, 102, 174, 10, nullptr, nullptr},
    {PanelPlace::DIGIT_CONTROL, 103, 141, 10, nullptr, nullptr},
    {PanelPlace::DIGIT_CONTROL, 104, 108, 10, nullptr, nullptr},
    {PanelPlace::DIGIT_CONTROL, 105, 75, 10, nullptr, nullptr},
    {PanelPlace::DIGIT_CONTROL, 106, 42, 10, nullptr, nullptr},
    {PanelPlace::DIGIT_CONTROL, 107, 9, 10, nullptr, nullptr},
    {PanelPlace::BUTTON_CONTROL, 1, 42, 80, "resetedgebtn", "resetedgebtn2"},
    {PanelPlace::BUTTON_CONTROL, 2, 42, 128, "gatepolbtn", "gatepolbtn2"},
    {PanelPlace::BUTTON_CONTROL, 3, 140, 80, "resetbtn", "resetbtn2"},
    {PanelPlace::BUTTON_CONTROL, 6, 140, 128, "modebtn", "modebtn2"},
    {PanelPlace::LED_CONTROL, 4, 10, 78, "grnled", "grnled2"},
    {PanelPlace::LED_CONTROL, 5, 10, 90, "grnled", "grnled2"},
    {PanelPlace::LED_CONTROL, 7, 10, 126, "grnled", "grnled2"},
    {PanelPlace::LED_CONTROL, 8, 10, 138, "grnled", "grnled2"},
    {PanelPlace::LED_CONTROL, 9, 206, 98, "grnled", "grnled2"},
    {PanelPlace::LED_CONTROL, 10, 206, 110, "grnled", "grnled2"},
    {PanelPlace::LED_CONTROL, 11, 206, 122, "grnled", "grnled2"},
    {PanelPlace::LED_CONTROL, 12, 206, 134, "grnled", "grnled2"},
};

const int pointMaskForMode[4] = {64, 168, 1, 0};
