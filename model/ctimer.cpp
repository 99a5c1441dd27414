// The object's lifetime, the component model's binding and the panel's
// message handler, each forwarded to the panel.
#include "ctimer.h"

#include <cstdlib>

void* CTIMER::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size);
}

void CTIMER::operator delete(void* object) noexcept { std::free(object); }

CTIMER::CTIMER() : engine_(this), panelSide_(this), panel_(&panelSide_) {}

// The host destroys the popup window inside closePopup; its WM_DESTROY writes
// the properties back and deletes the controls while the object is whole.
CTIMER::~CTIMER() { panel_.close(); }

int CTIMER::bindPart(ISCHEMPART* part) { return panel_.bind(part, this); }

void* CTIMER::analogModel(const char*) { return nullptr; }

IDSIMMODEL* CTIMER::digitalModel(const char*) { return this; }

LRESULT CTIMER::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return panel_.handleMessage(window, message, wParam, lParam);
}
