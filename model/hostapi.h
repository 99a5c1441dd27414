// The host simulator's objects, as the model sees them: the component and
// its panel popup here, the instance, the kernel and the pins (portable) in
// simapi.h.
//
// Each interface is an abstract class of pure virtual operations in a fixed
// slot order, with no destructor and no data; the host's own objects have
// exactly these vtables. Slots the model never calls are declared as
// unusedN() so that every used slot sits at its index N. On the 32-bit
// Windows target the operations use the compiler's default member calling
// convention (thiscall), which is what the host expects.
#ifndef HOSTAPI_H
#define HOSTAPI_H

#include "simapi.h"

#include <windows.h>

#include <cstdint>

// What the model asks for when it opens its panel popup: the caption and the
// outer size of a window whose client area is the panel background.
struct POPUPINFO { int zero0; int zero1; const char* caption; int width; int height; int zero5; };

class IMSGHLR;  class IDSIMMODEL;  class IPANELPOPUP;  class ISIMPIN;

// The host's component object: properties, drawing on the schematic and the
// panel popup.
class ISCHEMPART {
public:
  // The property text, or null.
  virtual char* readProperty(const char* name) = 0;                          // slot 0
  virtual void unused1() = 0;
  // Stores the text; flags 3.
  virtual void writeProperty(const char* name, const char* text, int flags) = 0;  // slot 2
  virtual void unused3() = 0;
  virtual void unused4() = 0;
  virtual void unused5() = 0;
  virtual void unused6() = 0;
  virtual void unused7() = 0;
  virtual void unused8() = 0;
  virtual void unused9() = 0;
  virtual void unused10() = 0;
  virtual void unused11() = 0;
  virtual void unused12() = 0;
  virtual void unused13() = 0;
  virtual void unused14() = 0;
  virtual void unused15() = 0;
  virtual void unused16() = 0;
  virtual void unused17() = 0;
  virtual void unused18() = 0;
  virtual void unused19() = 0;
  virtual void unused20() = 0;
  virtual void unused21() = 0;
  virtual void unused22() = 0;
  // Draws glyph number glyph of the component's graphics at (x, y).
  virtual void drawGlyph(int x, int y, int zero1, int zero2, int glyph) = 0;  // slot 23
  virtual void unused24() = 0;
  // Draws the component body.
  virtual void drawBody(int state) = 0;                                       // slot 25
  virtual void unused26() = 0;
  virtual void unused27() = 0;
  virtual void unused28() = 0;
  virtual void unused29() = 0;
  virtual void unused30() = 0;
  virtual void unused31() = 0;
  virtual void unused32() = 0;
  virtual void unused33() = 0;
  virtual void unused34() = 0;
  virtual void unused35() = 0;
  virtual void unused36() = 0;
  // Makes the popup and gives its IPANELPOPUP (or null).
  virtual IPANELPOPUP* openPopup(POPUPINFO* info) = 0;                        // slot 37
  // Destroys the popup window (WM_DESTROY reaches the handler) before returning.
  virtual void closePopup(int zero) = 0;                                      // slot 38
};

// The panel popup window that the host made for the model.
class IPANELPOPUP {
public:
  virtual void unused0() = 0;
  virtual void unused1() = 0;
  // Every message of the window from WM_CREATE on goes to handler.
  virtual int setMessageHandler(IMSGHLR* handler) = 0;                       // slot 2
  // The window's default processing; its result.
  virtual LRESULT defaultMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;  // slot 3
};

#endif
