#pragma once
// The round orders and choice orders activities shuffle, drawn from the engine's shared generator,
// so a test that seeds Engine::Random gets the same order every run.
//
//   std::vector<int> order = {0, 1, 2, 3};
//   Activities::Shuffle(order);
//   auto buttons = Activities::Shuffled(set);
#include <utility>
#include <vector>

#include "core/collections/ShuffledCollection.h"

namespace Activities {

// Shuffles `list` in place.
template <typename T>
void Shuffle(std::vector<T>& list) {
  Utils::Collections::Permute(list, Utils::Collections::SharedRandomDraw());
}

// A shuffled copy of `list`.
template <typename T>
std::vector<T> Shuffled(std::vector<T> list) {
  Shuffle(list);
  return list;
}

}  // namespace Activities
