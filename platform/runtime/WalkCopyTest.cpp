#include "platform/runtime/WalkCopy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::WalkCopy;

std::vector<int*> Walked(const WalkCopy<int>& copy) { return {copy.begin(), copy.end()}; }

TEST(WalkCopyTest, AWalkKeepsItsCopyWhileTheListAndInnerWalksChange) {
  int a = 1, b = 2, c = 3;
  std::vector<int*> list{&a, &b};
  WalkCopy<int> outer(list);
  list.push_back(&c);
  {
    // Started inside the outer walk: a copy of its own, of the list as it is now.
    WalkCopy<int> inner(list);
    list.clear();
    EXPECT_EQ(Walked(inner), (std::vector<int*>{&a, &b, &c}));
    EXPECT_EQ(Walked(outer), (std::vector<int*>{&a, &b}));
  }
  EXPECT_EQ(Walked(outer), (std::vector<int*>{&a, &b}));
}

TEST(WalkCopyTest, TheNextWalkReusesTheKeptStorage) {
  int a = 1, b = 2;
  std::vector<int*> list{&a, &b};
  int* const* storage;
  {
    WalkCopy<int> walk(list);
    storage = &*walk.begin();
    EXPECT_EQ(Walked(walk), list);
  }
  std::vector<int*> shorter{&b};
  WalkCopy<int> again(shorter);
  EXPECT_EQ(Walked(again), shorter);
  // The kept storage again: a walk each frame allocates nothing once the list stops growing.
  EXPECT_EQ(&*again.begin(), storage);
}

}  // namespace
