// The reading on the digits and on the schematic: figures, the points of
// each mode, the blinking point of FREQUENCY, the glyphs and userAction.
#include "panelrig.h"

#include <gtest/gtest.h>

TEST(Display, ReadingsInEachMode) {
  struct Case { int mode; int reading; const char* shown; };
  const Case cases[] = {
      {Mode::TIME_SECS, 1500000, "01.500000"},
      {Mode::TIME_HMS, 10203456, "1.02.03.456"},
      {Mode::COUNT, 7, "00000007"},
      {Mode::COUNT, 12345678, "12345678"},
      {Mode::COUNT, 123456789, "23456789"},   // figures beyond the eighth are dropped
      {7, 42, "00000042"},                    // an unknown mode lights no point
  };
  for (const Case& c : cases) {
    PanelRig rig(modeProperties(c.mode));
    TYPEDVALUE value{TYPE_INTEGER, c.reading};
    rig.active->showData(0, &value);
    EXPECT_EQ(rig.panelText(), c.shown) << "mode " << c.mode << " reading " << c.reading;
    EXPECT_EQ(rig.glyphText(), c.shown) << "mode " << c.mode << " reading " << c.reading;
  }
}

// Digit i is drawn at x = 1350 - 150 i, y = -50: its figure, then its point.
TEST(Display, GlyphPositionsAndOrder) {
  PanelRig rig(modeProperties(Mode::TIME_SECS));
  rig.part.glyphs.clear();
  TYPEDVALUE value{TYPE_INTEGER, 87654321};
  rig.active->showData(0, &value);
  ASSERT_EQ(rig.part.glyphs.size(), 16u);
  for (int i = 0; i < 8; ++i) {
    const Glyph& figure = rig.part.glyphs[2 * i];
    const Glyph& point = rig.part.glyphs[2 * i + 1];
    EXPECT_EQ(figure.x, 1350 - 150 * i);
    EXPECT_EQ(figure.y, -50);
    EXPECT_EQ(figure.zero1, 0);
    EXPECT_EQ(figure.zero2, 0);
    EXPECT_EQ(figure.glyph, i + 1);
    EXPECT_EQ(point.x, figure.x);
    EXPECT_EQ(point.y, -50);
    EXPECT_EQ(point.glyph, i == 6 ? 11 : 10);
  }
}

TEST(Display, DrawPartDrawsTheBodyThenTheDigits) {
  PanelRig rig(modeProperties(Mode::COUNT));
  rig.part.glyphs.clear();
  rig.active->drawPart(5);
  ASSERT_EQ(rig.part.bodies.size(), 1u);
  EXPECT_EQ(rig.part.bodies[0], 5);
  EXPECT_EQ(rig.part.glyphsAtBody[0], 0u);   // the body first, under the digits
  EXPECT_EQ(rig.part.glyphs.size(), 16u);
  EXPECT_EQ(rig.glyphText(), "00000000");
}

TEST(Display, OtherTypeCodesChangeAndDrawNothing) {
  PanelRig rig(modeProperties(Mode::COUNT));
  rig.part.glyphs.clear();
  for (int typeCode : {0, 1, 3, -1}) {
    TYPEDVALUE value{typeCode, 55};
    rig.active->showData(0, &value);
  }
  EXPECT_TRUE(rig.part.glyphs.empty());
  EXPECT_EQ(rig.panelText(), "00000000");
}

// In FREQUENCY the rightmost point is lit during even seconds and dark during
// odd ones, as each showData finds the blink; no other point lights.
TEST(Display, FrequencyPointBlinks) {
  PanelRig rig(modeProperties(Mode::FREQUENCY));
  rig.attach();
  struct Case { double seconds; const char* shown; };
  const Case cases[] = {{0.5, "00000000."}, {1.5, "00000000"}, {2.0, "00000000."}, {3.25, "00000000"}};
  for (const Case& c : cases) {
    TYPEDVALUE value = rig.report(c.seconds);
    rig.active->showData(0, &value);
    EXPECT_EQ(rig.panelText(), c.shown) << c.seconds;
    EXPECT_EQ(rig.glyphText(), c.shown) << c.seconds;
  }
}

TEST(Display, UserActionShowsThePanel) {
  struct Case { unsigned flags; bool shows; unsigned result; };
  const Case cases[] = {
      {0x80000001u, true, 0x80000000u}, {0x00000002u, false, 0}, {0x00000001u, true, 0},
      {0xFFFFFFFFu, true, 0x80000000u}, {0x80000000u, false, 0x80000000u},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::string> none;
    Rig rig(&none);
    ASSERT_FALSE(IsWindowVisible(rig.part.window()));
    int result = rig.active->userAction(0, 0, 0, static_cast<int>(c.flags));
    EXPECT_EQ(static_cast<unsigned>(result), c.result) << std::hex << c.flags;
    EXPECT_EQ(IsWindowVisible(rig.part.window()) != 0, c.shows) << std::hex << c.flags;
  }
}

// Without the panel's digits (no popup, or after the panel was destroyed)
// nothing holds a figure: the body is drawn, no digit symbol.
TEST(Display, WithoutDigitsNothingIsDrawn) {
  std::map<std::string, std::string> none;
  IACTIVEMODEL* active = modelDll().createactivemodel("CTIMER", nullptr);
  FakePart part;
  part.refusePopup = true;
  EXPECT_EQ(active->bindPart(&part), 0);
  active->drawPart(3);
  TYPEDVALUE value{TYPE_INTEGER, 1234};
  active->showData(0, &value);
  EXPECT_EQ(part.bodies.size(), 1u);
  EXPECT_TRUE(part.glyphs.empty());
  EXPECT_EQ(active->userAction(0, 0, 0, 1), 0);
  modelDll().deleteactivemodel(active);

  PanelRig bound(none);
  bound.part.destroyPopups();   // the panel goes; the object stays
  bound.part.glyphs.clear();
  bound.active->showData(0, &value);
  bound.active->drawPart(1);
  EXPECT_TRUE(bound.part.glyphs.empty());
  EXPECT_EQ(bound.part.bodies.back(), 1);
}
