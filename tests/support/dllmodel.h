// The instrument as the tests make it on Windows: an object of the real
// ctimer.dll, loaded by name as the host loads it.
#ifndef DLLMODEL_H
#define DLLMODEL_H

#include "fakepart.h"
#include "modeldll.h"

class ModelUnderTest {
public:
  FakePart part;
  IACTIVEMODEL* active = nullptr;
  IDSIMMODEL* model = nullptr;

  // The component's properties, which the simulated instance shares.
  Properties& properties() { return part.properties; }

  // Bound: made with createactivemodel and bound to the part, so that its
  // panel reads the properties at WM_CREATE; its digital face is model.
  // Else a plain createdsimmodel object.
  void make(bool bound) {
    if (bound) {
      active = modelDll().createactivemodel("CTIMER", nullptr);
      bind();
      model = active->digitalModel("CTIMER");
    } else {
      model = modelDll().createdsimmodel("CTIMER", nullptr);
    }
  }
  // Binds the object again: a new popup, whose panel reads the properties.
  void bind() { active->bindPart(&part); }

  // Deletes the object now; then there is nothing left to delete.
  void destroy() {
    if (active) modelDll().deleteactivemodel(active);
    else if (model) modelDll().deletedsimmodel(model);
    active = nullptr;
    model = nullptr;
  }
};

#endif
