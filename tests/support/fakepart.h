// The host's component object with a thin recording layer on top: what the
// model reads, writes and draws is kept for the assertions, and each binding
// gets a popup of its own (the host's PanelPopup, a real window whose
// messages go to the model's handler from WM_CREATE on), as a host that
// opens a new popup for every openPopup does.
#ifndef FAKEPART_H
#define FAKEPART_H

#include "modelapi.h"
#include "schempart.h"

#include <memory>
#include <string>
#include <vector>

struct Glyph { int x, y, zero1, zero2, glyph; };
struct PropertyWrite { std::string name, text; int flags; };

// Comes first among FakePart's bases, so that the component is given its
// properties already made.
struct PartProperties {
  Properties properties;
};

class FakePart : public PartProperties, public SchemPart {
public:
  FakePart() : SchemPart(&properties) {}

  std::vector<std::string> reads;
  std::vector<PropertyWrite> writes;
  std::vector<Glyph> glyphs;
  std::vector<int> bodies;
  std::vector<POPUPINFO> popupRequests;
  int closeCalls = 0;
  bool refusePopup = false;   // openPopup gives no popup

  // The window of the popup opened last; null when there is none.
  HWND window() const;
  // Destroys every popup's window, earliest first; the model's handler sees
  // their WM_DESTROY.
  void destroyPopups();

  char* readProperty(const char* name) override {
    reads.push_back(name);
    return SchemPart::readProperty(name);
  }
  void writeProperty(const char* name, const char* text, int flags) override {
    writes.push_back({name, text, flags});
    SchemPart::writeProperty(name, text, flags);
  }
  void drawGlyph(int x, int y, int zero1, int zero2, int glyph) override {
    glyphs.push_back({x, y, zero1, zero2, glyph});
    SchemPart::drawGlyph(x, y, zero1, zero2, glyph);
  }
  void drawBody(int state) override { bodies.push_back(state); }
  IPANELPOPUP* openPopup(POPUPINFO* info) override;
  void closePopup(int) override {
    ++closeCalls;
    destroyPopups();
  }

private:
  std::vector<std::unique_ptr<PanelPopup>> more_;   // popups after the first, in order
};

#endif
