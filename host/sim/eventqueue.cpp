/*
 * Keeps the earliest event in slot 0 of an implicit binary heap, where the children of slot i are
 * 2i+1 and 2i+2; push sifts a new event up from the end, pop sifts the last one down from the
 * root.
 */
#include "eventqueue.h"

#include <cassert>

void EventQueue::push(int64_t time, EventKind kind, int tag, IDSIMMODEL* model) {
  Event added{time, next_++, kind, tag, model};
  std::size_t at = heap_.size();
  heap_.push_back(added);
  while (at > 0) {
    std::size_t parent = (at - 1) / 2;
    if (!before(added, heap_[parent])) break;
    heap_[at] = heap_[parent];
    at = parent;
  }
  heap_[at] = added;
}

void EventQueue::pop() {
  assert(!heap_.empty());
  // With one event left this copies slot 0 onto itself and pop_back empties the heap, hence the
  // test before sifting.
  heap_[0] = heap_.back();
  heap_.pop_back();
  if (!heap_.empty()) siftDown(0);
}

void EventQueue::siftDown(std::size_t at) {
  Event moving = heap_[at];
  std::size_t count = heap_.size();
  for (;;) {
    std::size_t child = 2 * at + 1;
    if (child >= count) break;
    if (child + 1 < count && before(heap_[child + 1], heap_[child])) child++;
    if (!before(heap_[child], moving)) break;
    heap_[at] = heap_[child];
    at = child;
  }
  heap_[at] = moving;
}
