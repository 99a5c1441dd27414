// The kernel's event queue on its own: whatever the order of pushing, events
// leave by time, then by kind, then in the order they were pushed; checked
// against a stable sort of what went in, with pops and pushes interleaved.
#include "eventqueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Pushed {
  int64_t time;
  EventKind kind;
  int tag;   // the order of pushing
};

bool earlier(const Pushed& a, const Pushed& b) {
  return a.time != b.time ? a.time < b.time : a.kind < b.kind;
}

}  // namespace

TEST(EventQueue, LeavesByTimeThenKindThenPushing) {
  const EventKind kinds[] = {EventKind::EXPECTATION, EventKind::CALL_BACK, EventKind::FRAME, EventKind::PINS,
                             EventKind::PRESS,       EventKind::PICTURE};
  // Times with many ties, in a scrambled order (a small linear congruential
  // sequence), and the queue emptied in parts: a pop after every third push.
  struct Run {
    int count;
    int distinctTimes;
  };
  for (Run run : {Run{200, 17}, Run{64, 64}, Run{50, 1}, Run{7, 3}}) {
    EventQueue queue;
    std::vector<Pushed> waiting, left;
    std::vector<Pushed> expected;
    unsigned seed = 12345;
    for (int i = 0; i < run.count; ++i) {
      seed = seed * 1103515245u + 12345u;
      Pushed p{static_cast<int64_t>((seed >> 8) % static_cast<unsigned>(run.distinctTimes)) * 1000,
               kinds[(seed >> 4) % 6], i};
      queue.push(p.time, p.kind, p.tag, nullptr);
      waiting.push_back(p);
      if (i % 3 == 2) {
        std::stable_sort(waiting.begin(), waiting.end(), earlier);
        expected.push_back(waiting.front());
        waiting.erase(waiting.begin());
        const Event& top = queue.top();
        left.push_back(Pushed{top.time, top.kind, top.tag});
        queue.pop();
      }
    }
    std::stable_sort(waiting.begin(), waiting.end(), earlier);
    expected.insert(expected.end(), waiting.begin(), waiting.end());
    while (!queue.empty()) {
      const Event& top = queue.top();
      left.push_back(Pushed{top.time, top.kind, top.tag});
      queue.pop();
    }
    ASSERT_EQ(left.size(), expected.size()) << run.count;
    for (std::size_t i = 0; i < left.size(); ++i) {
      EXPECT_EQ(left[i].time, expected[i].time) << run.count << " events, at " << i;
      EXPECT_EQ(left[i].kind, expected[i].kind) << run.count << " events, at " << i;
      EXPECT_EQ(left[i].tag, expected[i].tag) << run.count << " events, at " << i;
    }
  }
}
