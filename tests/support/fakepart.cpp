#include "fakepart.h"

HWND FakePart::window() const { return more_.empty() ? popup.window() : more_.back()->window(); }

void FakePart::destroyPopups() {
  popup.destroy();
  for (auto& later : more_) later->destroy();
}

// The first popup is the component's own; a later binding gets a new one and
// the earlier windows stay until the popups are destroyed.
IPANELPOPUP* FakePart::openPopup(POPUPINFO* info) {
  popupRequests.push_back(*info);
  if (refusePopup) return nullptr;
  if (!popup.window()) return SchemPart::openPopup(info);
  more_.emplace_back(new PanelPopup);
  more_.back()->request(*info);
  return more_.back().get();
}
