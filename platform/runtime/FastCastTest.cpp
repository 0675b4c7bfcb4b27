#include "platform/runtime/FastCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct Base {
  virtual ~Base() = default;
  int base = 0;
};
struct Wanted {
  virtual ~Wanted() = default;
  int wanted = 0;
};
// Many dynamic types, every third one also a Wanted (at an offset after Base).
template <int N>
struct Leaf : Base {
  int own = N;
};
template <int N>
struct WantedLeaf : Base, Wanted {
  int own = N;
};

template <int N>
std::unique_ptr<Base> Make() {
  if constexpr (N % 3 == 0) return std::unique_ptr<Base>(new WantedLeaf<N>);
  return std::unique_ptr<Base>(new Leaf<N>);
}

// One small maker per type: a single function making all of them is costly to compile.
template <int... N>
void MakeAll(std::vector<std::unique_ptr<Base>>& out, std::integer_sequence<int, N...>) {
  static constexpr std::unique_ptr<Base> (*kMakers[])() = {&Make<N>...};
  for (auto* make : kMakers) out.push_back(make());
}

TEST(FastCastTest, AgreesWithDynamicCastOverManyTypesInAnyOrder) {
  std::vector<std::unique_ptr<Base>> objects;
  // More types than the table has entries, so that slots are shared and entries replaced.
  MakeAll(objects, std::make_integer_sequence<int, 300>());
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, objects.size() - 1);
  for (int round = 0; round < 20000; ++round) {
    // Runs of a few types taking turns, then jumps anywhere.
    std::size_t a = pick(random), b = pick(random), c = pick(random);
    for (std::size_t i : {a, b, a, c, b, a, pick(random)}) {
      Base* object = objects[i].get();
      EXPECT_EQ(FastCast<Wanted>(object), dynamic_cast<Wanted*>(object)) << i;
      const Base* constant = object;
      EXPECT_EQ(FastCast<const Wanted>(constant), dynamic_cast<const Wanted*>(constant)) << i;
    }
  }
  EXPECT_EQ(FastCast<Wanted>(static_cast<Base*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace Engine
