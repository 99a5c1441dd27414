// The slots of the host's objects that the model must never call. Each
// object that the host gives the model declares them with HOST_UNUSED and
// keeps `int unusedSlot = -1`; a call notes the slot's number there, for the
// host to report when the run ends.
#ifndef UNUSEDSLOT_H
#define UNUSEDSLOT_H

#define HOST_UNUSED(n) \
  void unused##n() override { unusedSlot = n; }

#endif
