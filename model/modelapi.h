// The model as its host sees it: the three faces of a counter-timer object
// and the four exports that make and destroy one.
//
// Each face is an abstract class of pure virtual operations in a fixed slot
// order, with no destructor and no data; on the 32-bit Windows target the
// operations use the compiler's default member calling convention (thiscall),
// which is what the host expects. One object carries all three faces, so the
// host reaches the object's one state only through them and the exports.
#ifndef MODELAPI_H
#define MODELAPI_H

#include "hostapi.h"

#include <cstdint>

// The component model: binding, schematic drawing, animation, user actions.
class IACTIVEMODEL {
public:
  virtual int bindPart(ISCHEMPART* part) = 0;                        // slot 0
  virtual void* analogModel(const char* device) = 0;                 // slot 1, gives null
  virtual IDSIMMODEL* digitalModel(const char* device) = 0;          // slot 2
  virtual void drawPart(int state) = 0;                              // slot 3
  virtual void showData(int unused, TYPEDVALUE* value) = 0;          // slot 4
  virtual int userAction(int a, int b, int c, int flags) = 0;        // slot 5
};

// The message handler of the panel popup.
class IMSGHLR {
public:
  virtual LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0; // slot 0
};

// The digital simulation model, IDSIMMODEL, is declared with the host's
// simulation objects in simapi.h, which hostapi.h includes.

// The types of the four exports, which are extern "C", cdecl and found by
// these names: createactivemodel, createdsimmodel, deleteactivemodel,
// deletedsimmodel. A create gives null when it cannot make its object; a
// delete given null does nothing.
extern "C" {
typedef IACTIVEMODEL* CreateActiveModel(const char* device, void* host);
typedef IDSIMMODEL* CreateDsimModel(const char* device, void* host);
typedef void DeleteActiveModel(IACTIVEMODEL* model);
typedef void DeleteDsimModel(IDSIMMODEL* model);
}

#endif
