// What the process holds at one moment: its GDI objects, its USER objects,
// the bytes in use on its heaps and its committed memory. Leak checks take
// two counts and compare them.
//
// GetGuiResources gives 0 under Wine, so the objects are counted from the
// handle tables themselves. Under Wine a handle whose upper word is 0 names
// whatever object holds that slot of its table now (the upper word only
// tells one generation of a slot from the next), so:
//   - GDI objects: every slot of the process's GDI table whose type
//     GetObjectType can tell (bitmaps, device contexts, brushes, pens,
//     regions, fonts, palettes, stock objects included);
//   - USER objects: the windows of the process (each top-level and
//     message-only window with all its descendants) and its menus, every slot
//     of the USER table that IsMenu accepts (a menu of another process is
//     not accepted). These are the only USER objects the instrument makes.
// ResourceCount's own test plants a leak of each kind and expects the count
// to see it, so a platform on which this reading fails does not pass quietly.
#ifndef RESOURCECOUNT_H
#define RESOURCECOUNT_H

#include <windows.h>

#include <cstddef>
#include <string>

struct ResourceCount {
  int gdiObjects = 0;
  int windows = 0;
  int menus = 0;
  size_t heapBytes = 0;        // the blocks in use on every heap of the process
  size_t committedBytes = 0;   // private memory committed in the address space

  int userObjects() const { return windows + menus; }

  static ResourceCount now();
};

// "gdi 57 -> 58, windows 40 -> 40, ..." for a failure message.
std::string describe(const ResourceCount& before, const ResourceCount& after);

#endif
