#include "platform/runtime/PerWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

std::vector<std::string> destroyed;

struct Named {
  std::string name;
  ~Named() { destroyed.push_back(name); }
};

TEST(PerWorldTest, ValuesAreMadeOnFirstUseAndFreshAfterAReset) {
  PerWorld<int> count;
  EXPECT_FALSE(count.Exists());
  ++*count;
  ++*count;
  EXPECT_EQ(*count, 2);
  const unsigned generation = PerWorldSlot::Generation();
  PerWorldSlot::ResetAll();
  EXPECT_EQ(PerWorldSlot::Generation(), generation + 1);
  EXPECT_FALSE(count.Exists());
  EXPECT_EQ(*count, 0);
}

TEST(PerWorldTest, ResetDestroysNewestFirst) {
  PerWorld<Named> first, second;
  destroyed.clear();
  second->name = "second";
  first->name = "first";
  PerWorldSlot::ResetAll();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"first", "second"}));
}

TEST(PerWorldTest, ConcurrentFirstUsesMakeOneValue) {
  PerWorld<std::vector<int>> shared;
  std::vector<std::thread> threads;
  std::vector<std::vector<int>*> seen(8);
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &shared.Get(); });
  for (auto& t : threads) t.join();
  for (auto* p : seen) EXPECT_EQ(p, seen[0]);
}

}  // namespace
}  // namespace Engine
