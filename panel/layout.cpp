/*
 * Supplies the caption that Panel::bind gives the popup and the table from which Panel::buildPanel
 * makes the controls, row after row. makeControl picks the class by a row's kind and the Panel
 * field by its id, so a row's position sets only the order of creation, while a changed id moves
 * the control to another field. A table with fewer rows than PANEL_CONTROLS would still compile,
 * its missing entries zeroed and so of kind DIGIT_CONTROL with id 0.
 */
#include "panellayout.h"

// A const at namespace scope is private to its file unless first declared extern, so this
// definition and the table below rely on the header's declarations to be linkable.
const char PANEL_CAPTION[] = "Orvel Counter Timer";

// The digits start at x 240 and step 33 to the left, so the eight cells abut
// and cover x 9 to 272; each LED sits beside its legend or mark.
const PanelPlace panelLayout[PANEL_CONTROLS] = {
    {PanelPlace::DIGIT_CONTROL, ControlId::FIRST_DIGIT + 0, 240, 10, nullptr, nullptr},
    {PanelPlace::DIGIT_CONTROL, ControlId::FIRST_DIGIT + 1, 207, 10, nullptr, nullptr},
    {PanelPlace::DIGIT_CONTROL, ControlId::FIRST_DIGIT + 2, 174, 10, nullptr, nullptr},
    {PanelPlace::DIGIT_CONTROL, ControlId::FIRST_DIGIT + 3, 141, 10, nullptr, nullptr},
    {PanelPlace::DIGIT_CONTROL, ControlId::FIRST_DIGIT + 4, 108, 10, nullptr, nullptr},
    {PanelPlace::DIGIT_CONTROL, ControlId::FIRST_DIGIT + 5, 75, 10, nullptr, nullptr},
    {PanelPlace::DIGIT_CONTROL, ControlId::FIRST_DIGIT + 6, 42, 10, nullptr, nullptr},
    {PanelPlace::DIGIT_CONTROL, ControlId::FIRST_DIGIT + 7, 9, 10, nullptr, nullptr},
    {PanelPlace::BUTTON_CONTROL, ControlId::RESET_EDGE_BUTTON, 42, 80, "resetedgebtn", "resetedgebtn2"},
    {PanelPlace::BUTTON_CONTROL, ControlId::GATE_POLARITY_BUTTON, 42, 128, "gatepolbtn", "gatepolbtn2"},
    {PanelPlace::BUTTON_CONTROL, ControlId::RESET_BUTTON, 140, 80, "resetbtn", "resetbtn2"},
    {PanelPlace::BUTTON_CONTROL, ControlId::MODE_BUTTON, 140, 128, "modebtn", "modebtn2"},
    {PanelPlace::LED_CONTROL, ControlId::LED_RISING, 10, 78, "grnled", "grnled2"},
    {PanelPlace::LED_CONTROL, ControlId::LED_FALLING, 10, 90, "grnled", "grnled2"},
    {PanelPlace::LED_CONTROL, ControlId::LED_POSITIVE, 10, 126, "grnled", "grnled2"},
    {PanelPlace::LED_CONTROL, ControlId::LED_NEGATIVE, 10, 138, "grnled", "grnled2"},
    {PanelPlace::LED_CONTROL, ControlId::LED_TIME_SECS, 206, 98, "grnled", "grnled2"},
    {PanelPlace::LED_CONTROL, ControlId::LED_TIME_HMS, 206, 110, "grnled", "grnled2"},
    {PanelPlace::LED_CONTROL, ControlId::LED_FREQUENCY, 206, 122, "grnled", "grnled2"},
    {PanelPlace::LED_CONTROL, ControlId::LED_COUNT, 206, 134, "grnled", "grnled2"},
};
