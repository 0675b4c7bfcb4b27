#pragma once
// The round an activity is playing, counted from 0. It reads as an int wherever the round number is
// used (indexing a round list, comparing with a round count), so an activity keeps its own field name
// for it and its own round total.
//
//   RoundCounter RoundIdx;
//   while (!RoundIdx.Finished(RoundCount)) { ...; LogDrop(RoundIdx.LineUp(), ...); ++RoundIdx; }
#include <cstddef>

namespace Activities {

class RoundCounter {
 public:
  constexpr operator int() const { return index_; }

  // Back to the first round, as at the start of a play.
  constexpr void Reset() { index_ = 0; }
  constexpr RoundCounter& operator++() {
    ++index_;
    return *this;
  }

  // Once all `total` rounds are played, back on the last one, for an activity whose end reads the
  // round it ended on.
  constexpr void StayOnLast(int total) {
    if (total > 0 && index_ >= total) index_ = total - 1;
  }

  constexpr bool IsFirst() const { return index_ == 0; }
  // All `total` rounds have been played.
  constexpr bool Finished(int total) const { return index_ >= total; }
  // The round's line number in a record: the first round is line 1.
  constexpr int LineUp() const { return index_ + 1; }

  // The current round's entry of `list`, or null once the rounds run past it.
  template <typename List>
  constexpr auto* In(List& list) const {
    return static_cast<std::size_t>(index_) < list.size() ? &list[static_cast<std::size_t>(index_)] : nullptr;
  }

 private:
  int index_ = 0;
};

}  // namespace Activities
