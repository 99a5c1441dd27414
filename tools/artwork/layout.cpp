#include "layout.h"

#include "panellayout.h"

// The controls sit where the panel places them: its table holds the eight
// digits (0 rightmost), then the four buttons in ButtonKind order, then the
// eight LEDs.
Place digitPlace(int digit) { return {panelLayout[digit].x, panelLayout[digit].y}; }

Place buttonPlace(ButtonKind button) {
  return {panelLayout[8 + button].x, panelLayout[8 + button].y};
}

int ledId(int led) { return panelLayout[12 + led].id; }

Place ledPlace(int id) {
  for (const PanelPlace& place : panelLayout)
    if (place.kind == PanelPlace::LED_CONTROL && place.id == id) return {place.x, place.y};
  return {-1, -1};
}

// Boxes are inclusive: left, top, right, bottom.
const Legend LEGENDS[8] = {
    {"RESET POLARITY", false, {9, 67, 65, 72}, {18, 133, 160, 144}},
    {"MANUAL RESET", false, {125, 67, 177, 72}, {249, 133, 380, 144}},
    {"GATE POLARITY", false, {9, 116, 63, 121}, {17, 230, 149, 242}},
    {"MODE", false, {139, 116, 161, 121}, {277, 230, 325, 242}},
    {MODES[Mode::TIME_SECS].name, true, {218, 100, 255, 107}, {437, 200, 519, 214}},
    {MODES[Mode::TIME_HMS].name, true, {218, 112, 254, 119}, {437, 222, 516, 237}},
    {MODES[Mode::FREQUENCY].name, true, {218, 124, 259, 129}, {436, 247, 531, 259}},
    {MODES[Mode::COUNT].name, true, {218, 136, 242, 141}, {436, 271, 490, 282}},
};

const Mark MARKS[MARK_KINDS] = {
    {RISING_EDGE, {23, 79, 33, 86}, {45, 159, 66, 172}},
    {FALLING_EDGE, {23, 92, 33, 98}, {45, 184, 66, 197}},
    {POSITIVE_PULSE, {22, 128, 35, 134}, {44, 257, 70, 269}},
    {NEGATIVE_PULSE, {22, 141, 35, 146}, {44, 282, 70, 294}},
    {BAR, {72, 86, 127, 92}, {143, 173, 255, 185}},
    {MODE_BRACKET, {169, 103, 199, 137}, {338, 207, 400, 276}},
};
