// The instrument panel: the popup, its controls and its message handling.
#include "ctimer.h"

int CTIMER::bindPart(ISCHEMPART* newPart) {
  part = newPart;
  return 0;
}

LRESULT CTIMER::handleMessage(HWND, UINT, WPARAM, LPARAM) { return 0; }

void CTIMER::setResetEdge(int value) { resetEdge = value; }

void CTIMER::setGatePolarity(int value) { gatePolarity = value; }

void CTIMER::setMode(int value) { mode = value; }

int CTIMER::readIntProperty(const char*, int fallback) { return fallback; }

void CTIMER::writeIntProperty(const char*, int) {}
