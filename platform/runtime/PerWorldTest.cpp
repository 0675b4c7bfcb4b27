#include "platform/runtime/PerWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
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

TEST(PerWorldTest, EachWorldStartsFromTheInitialValue) {
  PerWorld<int> lives{3};
  EXPECT_EQ(*lives, 3);
  *lives = 1;
  PerWorldSlot::ResetAll();
  EXPECT_EQ(*lives, 3);
}

TEST(PerWorldTest, ASharedValueOutlivesItsWorldUntilLetGo) {
  PerWorld<Named> value;
  destroyed.clear();
  value->name = "old";
  std::shared_ptr<Named> held = value.Share();
  PerWorldSlot::ResetAll();
  EXPECT_TRUE(destroyed.empty());
  EXPECT_EQ(held->name, "old");
  EXPECT_NE(&*value, held.get());  // the next world has its own
  held.reset();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"old"}));
}

// A map of unique pointers declares a copy it cannot make: holding one must not ask for it.
TEST(PerWorldTest, HoldsValuesThatCannotBeCopied) {
  struct Cache {
    std::map<int, std::unique_ptr<int>> entries;
  };
  PerWorld<Cache> cache;
  cache->entries.emplace(1, std::make_unique<int>(7));
  EXPECT_EQ(*cache->entries.at(1), 7);
  PerWorldSlot::ResetAll();
  EXPECT_TRUE(cache->entries.empty());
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
