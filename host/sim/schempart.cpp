/*
 * Passes the model's calls on to the shared properties, the readout and the popup, ignoring null
 * names.
 */
#include "schempart.h"

void SchemPart::writeProperty(const char* name, const char* text, int) {
  if (name) properties_->set(name, text ? text : "");
}

void SchemPart::drawGlyph(int x, int, int, int, int glyph) {
  readout.glyph(x, glyph);
}

IPANELPOPUP* SchemPart::openPopup(POPUPINFO* info) {
  if (info) popup.request(*info);
  return &popup;
}
