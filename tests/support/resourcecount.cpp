/*
 * Takes the counts by probing and walking: GDI objects and menus by trying handle values, windows
 * by enumeration, heap and committed bytes by stepping through blocks and regions. now runs these
 * one after another, so the result describes a single moment only if no other thread makes or
 * frees anything meanwhile. describe sets two such counts side by side as text.
 */
#include "resourcecount.h"

#include <cstdio>

namespace {

// Slot numbers of the two tables. GDI handles use the whole low word; a USER
// handle's low word is 0x20 + 2 * slot (the odd words name the same slots).
const unsigned TABLE_END = 0x10000;
const unsigned FIRST_USER_WORD = 0x20;

template <class Handle>
Handle slotHandle(unsigned word) {
  return reinterpret_cast<Handle>(static_cast<ULONG_PTR>(word));
}

int countGdiObjects() {
  int n = 0;
  for (unsigned word = 0; word < TABLE_END; ++word)
    if (GetObjectType(slotHandle<HGDIOBJ>(word))) ++n;
  return n;
}

int countMenus() {
  int n = 0;
  // A step of 1 would count each menu twice.
  for (unsigned word = FIRST_USER_WORD; word < TABLE_END; word += 2)
    if (IsMenu(slotHandle<HMENU>(word))) ++n;
  return n;
}

// If the window has vanished, the call leaves process at 0, which is not this process, so the
// answer is false.
bool ours(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId();
}

// EnumChildWindows already descends through all levels, so adding one per call is enough;
// recursion here would count grandchildren again.
BOOL CALLBACK countOne(HWND, LPARAM n) {
  ++*reinterpret_cast<int*>(n);
  return TRUE;
}

// A window of ours and all its descendants.
void countTree(HWND window, int* n) {
  if (!ours(window)) return;
  ++*n;
  EnumChildWindows(window, countOne, reinterpret_cast<LPARAM>(n));
}

BOOL CALLBACK countTopLevel(HWND window, LPARAM n) {
  countTree(window, reinterpret_cast<int*>(n));
  return TRUE;
}

int countWindows() {
  int n = 0;
  EnumWindows(countTopLevel, reinterpret_cast<LPARAM>(&n));
  // EnumWindows leaves out message-only windows, so these are found separately, passing the last
  // one found to get the next.
  for (HWND window = nullptr; (window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr));)
    countTree(window, &n);
  return n;
}

size_t countHeapBytes() {
  HANDLE heaps[256];
  DWORD count = GetProcessHeaps(256, heaps);
  // GetProcessHeaps returns how many heaps exist, which may be more than the array holds.
  if (count > 256) count = 256;
  size_t total = 0;
  for (DWORD i = 0; i < count; ++i) {
    // The lock keeps other threads from changing the heap during the walk; a heap that cannot be
    // locked adds nothing.
    if (!HeapLock(heaps[i])) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heaps[i], &entry))
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
    HeapUnlock(heaps[i]);
  }
  return total;
}

// Every private region of the address space that is committed.
size_t countCommittedBytes() {
  size_t total = 0;
  MEMORY_BASIC_INFORMATION region;
  const char* address = nullptr;
  while (VirtualQuery(address, &region, sizeof region) == sizeof region) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    if (next <= address) break;   // the top of the address space
    address = next;
  }
  return total;
}

}  // namespace

ResourceCount ResourceCount::now() {
  ResourceCount count;
  count.gdiObjects = countGdiObjects();
  count.windows = countWindows();
  count.menus = countMenus();
  count.heapBytes = countHeapBytes();
  count.committedBytes = countCommittedBytes();
  return count;
}

std::string describe(const ResourceCount& before, const ResourceCount& after) {
  char text[256];
  std::snprintf(text, sizeof text,
                "gdi objects %d -> %d, windows %d -> %d, menus %d -> %d, heap bytes %lu -> %lu, "
                "committed bytes %lu -> %lu",
                before.gdiObjects, after.gdiObjects, before.windows, after.windows, before.menus,
                after.menus, static_cast<unsigned long>(before.heapBytes),
                static_cast<unsigned long>(after.heapBytes),
                static_cast<unsigned long>(before.committedBytes),
                static_cast<unsigned long>(after.committedBytes));
  return text;
}
