// The kernel's time-ordered event queue: a binary heap keyed by time, then
// by kind (the same-time order), then by the order of posting.
#ifndef EVENTQUEUE_H
#define EVENTQUEUE_H

#include "eventkind.h"

#include <cassert>
#include <cstdint>
#include <vector>

class IDSIMMODEL;

struct Event {
  int64_t time;        // picoseconds
  uint64_t sequence;   // order of posting; ties of time and kind go first-in first-out
  EventKind kind;      // smaller kinds go first at one time
  int tag;             // the call-back's id, a host event's tag; 0 for the settling evaluate
  IDSIMMODEL* model;   // the call-back's model; null for other kinds
};

class EventQueue {
public:
  EventQueue() : next_(0) {}

  bool empty() const { return heap_.empty(); }
  // The earliest event; the queue must not be empty.
  const Event& top() const {
    assert(!heap_.empty());
    return heap_[0];
  }

  // Adds an event; its sequence number is given here.
  void push(int64_t time, EventKind kind, int tag, IDSIMMODEL* model);
  // Removes the earliest event; the queue must not be empty.
  void pop();

private:
  static bool before(const Event& a, const Event& b) {
    if (a.time != b.time) return a.time < b.time;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.sequence < b.sequence;
  }
  void siftDown(std::size_t at);

  std::vector<Event> heap_;
  uint64_t next_;
};

#endif
