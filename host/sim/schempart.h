// The host's component object: the properties, the digit glyphs the model
// draws on the schematic (read back as the display), and the panel popup.
#ifndef SCHEMPART_H
#define SCHEMPART_H

#include "popup.h"
#include "properties.h"
#include "readout.h"
#include "unusedslot.h"

class SchemPart : public ISCHEMPART {
public:
  explicit SchemPart(Properties* properties) : properties_(properties) {}

  PanelPopup popup;
  Readout readout;
  int unusedSlot = -1;   // the last unused slot the model called, or -1

  char* readProperty(const char* name) override { return properties_->find(name); }
  HOST_UNUSED(1)
  void writeProperty(const char* name, const char* text, int flags) override;
  HOST_UNUSED(3) HOST_UNUSED(4) HOST_UNUSED(5) HOST_UNUSED(6) HOST_UNUSED(7)
  HOST_UNUSED(8) HOST_UNUSED(9) HOST_UNUSED(10) HOST_UNUSED(11) HOST_UNUSED(12)
  HOST_UNUSED(13) HOST_UNUSED(14) HOST_UNUSED(15) HOST_UNUSED(16) HOST_UNUSED(17)
  HOST_UNUSED(18) HOST_UNUSED(19) HOST_UNUSED(20) HOST_UNUSED(21) HOST_UNUSED(22)
  void drawGlyph(int x, int y, int zero1, int zero2, int glyph) override;
  HOST_UNUSED(24)
  void drawBody(int) override {}
  HOST_UNUSED(26) HOST_UNUSED(27) HOST_UNUSED(28) HOST_UNUSED(29) HOST_UNUSED(30)
  HOST_UNUSED(31) HOST_UNUSED(32) HOST_UNUSED(33) HOST_UNUSED(34) HOST_UNUSED(35)
  HOST_UNUSED(36)
  // Notes the caption and size; the window comes with setMessageHandler.
  IPANELPOPUP* openPopup(POPUPINFO* info) override;
  void closePopup(int) override { popup.destroy(); }

private:
  Properties* properties_;
};

#endif
