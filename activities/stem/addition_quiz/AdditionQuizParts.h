#pragma once
// Small helpers the quiz's parts share.
#include <numeric>
#include <utility>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/runtime/Random.h"

namespace Addition {

inline void Trigger(Engine::Animator* animator, const char* name) {
  if (animator) animator->SetTrigger(name);
}

// A permutation of 0..n-1 mixed by n random swaps of two positions.
inline std::vector<int> Mixed(int n) {
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  for (int i = 0; i < n; ++i) {
    int a = Engine::Random::Range(0, n), b = Engine::Random::Range(0, n);
    if (a != b) std::swap(order[static_cast<size_t>(a)], order[static_cast<size_t>(b)]);
  }
  return order;
}

}  // namespace Addition
