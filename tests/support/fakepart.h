// The host's component object with a thin recording layer on top: what the
// model reads, writes and draws is kept for the assertions, and each binding
// gets a popup of its own (the host's PanelPopup, a real window whose
// messages go to the model's handler from WM_CREATE on), as a host that
// opens a new popup for every openPopup does. The popups record what the
// model's handler answers and what it hands to their default processing.
#ifndef FAKEPART_H
#define FAKEPART_H

#include "modelapi.h"
#include "schempart.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Glyph { int x, y, zero1, zero2, glyph; };
struct PropertyWrite { std::string name, text; int flags; };

// What the model does with the popups of one component.
struct PopupLog {
  struct Call { HWND window; UINT message; WPARAM wParam; LPARAM lParam; LRESULT result; };
  std::vector<Call> answers;    // each message the model's handler took, with its result
  std::vector<Call> defaults;   // each call of defaultMessage, with what it gave
  int handlerResult = -1;       // when not -1, what setMessageHandler gives instead of its own
  std::map<UINT, LRESULT> defaultResults;   // what defaultMessage gives for these messages,
                                            // instead of the window's default processing
  // The first answer to message, or null.
  const Call* answer(UINT message) const;
};

// The host's popup, standing between the window and the model's handler to
// keep the log.
class RecordingPopup : public PanelPopup, private IMSGHLR {
public:
  explicit RecordingPopup(PopupLog* log) : log_(log) {}
  int setMessageHandler(IMSGHLR* handler) override;
  LRESULT defaultMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The model's handler, as setMessageHandler was given it; null before.
  IMSGHLR* model() const { return model_; }

private:
  LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  PopupLog* log_;
  IMSGHLR* model_ = nullptr;
};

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
  std::vector<size_t> glyphsAtBody;   // for each body, how many glyphs were drawn before it
  std::vector<POPUPINFO> popupRequests;
  PopupLog popupLog;
  int closeCalls = 0;
  bool refusePopup = false;   // openPopup gives no popup

  // The window of the popup opened last; null when there is none.
  HWND window() const;
  // The model's message handler on the popup opened last; null when none.
  IMSGHLR* handler() const { return last_ ? last_->model() : nullptr; }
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
  void drawBody(int state) override {
    bodies.push_back(state);
    glyphsAtBody.push_back(glyphs.size());
  }
  IPANELPOPUP* openPopup(POPUPINFO* info) override;
  void closePopup(int) override {
    ++closeCalls;
    destroyPopups();
  }

private:
  // Every popup opened, in order; a binding reuses the first while it has
  // no window.
  std::vector<std::unique_ptr<RecordingPopup>> popups_;
  RecordingPopup* last_ = nullptr;   // the popup opened last
};

#endif
