// The object's lifetime and the operations that give fixed results.
#include "ctimer.h"

#include <cstdlib>

void* CTIMER::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size);
}

void CTIMER::operator delete(void* object) noexcept { std::free(object); }

CTIMER::CTIMER()
    : part(nullptr), popup(nullptr), background(nullptr), panelWindow(nullptr),
      digits{}, resetEdgeButton(nullptr), gatePolarityButton(nullptr),
      resetButton(nullptr), modeButton(nullptr), resetEdgeLeds{},
      gatePolarityLeds{}, modeLeds{}, resetEdge(ResetEdge::RISING),
      gatePolarity(GatePolarity::POSITIVE), mode(Mode::COUNT), instance(nullptr), circuit(nullptr), clkPin(nullptr),
      cePin(nullptr), rstPin(nullptr),
      // attachCircuit gives these their starting values; they are set here
      // only so that no field of the object is ever undefined.
      gateOpenedAt(0), gateClosedAt(GATE_NOT_CLOSED), count(0), shown(0), blink(0) {}

// The host destroys the popup window inside closePopup; its WM_DESTROY writes
// the properties back and deletes the controls while the object is whole.
CTIMER::~CTIMER() {
  if (part) part->closePopup(0);
  if (background) DeleteObject(background);
}

void* CTIMER::analogModel(const char*) { return nullptr; }

IDSIMMODEL* CTIMER::digitalModel(const char*) { return this; }

int CTIMER::pinIsDigital(const char*) { return 1; }

void CTIMER::runControl(int) {}

void CTIMER::actuatorChange(int, int, int) {}

int CTIMER::auxQuery(int) { return 0; }
