#pragma once
// Helpers over read-only lists.
#include <stack>

namespace VazDashboard {

class IReadOnlyListExtensions {
 public:
  // The index of the first item the predicate holds for, or -1.
  template <class List, class P>
  static int FindIndex(const List& items, P predicate) {
    int index = 0;
    for (const auto& item : items) {
      if (predicate(item)) return index;
      ++index;
    }
    return -1;
  }
};

}  // namespace VazDashboard
