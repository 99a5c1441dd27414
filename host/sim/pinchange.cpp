/*
 * Sorts on time alone, so a stable sort is needed to keep equal times in order.
 */
#include "pinchange.h"

#include <algorithm>

void sortChanges(std::vector<PinChange>& changes) {
  std::stable_sort(changes.begin(), changes.end(),
                   [](const PinChange& a, const PinChange& b) { return a.time < b.time; });
}
