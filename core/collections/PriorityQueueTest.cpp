#include "core/collections/PriorityQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Utils::Collections {
namespace {

std::vector<std::string> Drain(PriorityQueue<std::string>& queue) {
  std::vector<std::string> out;
  while (queue.Count() > 0) out.push_back(queue.Dequeue());
  return out;
}

TEST(PriorityQueueTest, HighestFirstAndEqualPrioritiesInArrivalOrder) {
  struct Case {
    std::vector<std::pair<std::string, int>> enqueued;
    std::vector<std::string> leaves;
  };
  const Case cases[] = {
      {{{"a", 1}, {"b", 5}, {"c", 3}, {"d", 5}}, {"b", "d", "c", "a"}},
      {{{"x", 2}, {"y", 2}, {"z", 2}}, {"x", "y", "z"}},
      {{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}, {"e", "d", "c", "b", "a"}},
      {{{"a", 5}, {"b", 1}, {"c", 3}, {"d", 3}, {"e", 4}, {"f", 1}, {"g", 9}},
       {"g", "a", "e", "c", "d", "b", "f"}},
      {{{"a", -1}, {"b", 0}, {"c", -1}}, {"b", "a", "c"}},
  };
  for (const auto& c : cases) {
    PriorityQueue<std::string> queue(4);
    for (auto& [item, priority] : c.enqueued) queue.Enqueue(item, priority);
    EXPECT_EQ(queue.ToArray(), c.leaves);
    EXPECT_EQ(Drain(queue), c.leaves);
  }
}

TEST(PriorityQueueTest, FirstExampleFitsCapacityFour) {
  PriorityQueue<std::string> queue(4);
  queue.Enqueue("a", 1);
  queue.Enqueue("b", 5);
  queue.Enqueue("c", 3);
  queue.Enqueue("d", 5);
  EXPECT_EQ(queue.Capacity(), 4);
  EXPECT_EQ(queue.Peek(), "b");
  std::vector<std::string> copy(5);
  queue.CopyTo(std::span<std::string>(copy), 1);
  EXPECT_EQ(copy, (std::vector<std::string>{"", "b", "d", "c", "a"}));
}

// Inserting in the middle of a wrapped ring shifts across the end of the storage.
TEST(PriorityQueueTest, MiddleInsertionAcrossTheWrap) {
  PriorityQueue<int> queue(6);
  for (int i = 0; i < 4; ++i) queue.Enqueue(i, 10);
  for (int i = 0; i < 3; ++i) queue.Dequeue();  // head at slot 3
  queue.Enqueue(100, 5);
  queue.Enqueue(101, 5);
  queue.Enqueue(102, 1);  // held: 3(10) 100(5) 101(5) 102(1), tail wrapped to slot 1
  queue.Enqueue(200, 7);
  queue.Enqueue(201, 20);
  EXPECT_EQ(queue.Capacity(), 6);
  EXPECT_EQ(queue.ToArray(), (std::vector<int>{201, 3, 200, 100, 101, 102}));
  queue.Enqueue(300, 6);  // grows, then inserts
  EXPECT_EQ(queue.Capacity(), 12);
  EXPECT_EQ(queue.ToArray(), (std::vector<int>{201, 3, 200, 300, 100, 101, 102}));
}

TEST(PriorityQueueTest, GrowsFromZeroAndTrims) {
  PriorityQueue<int> queue;
  EXPECT_EQ(queue.Capacity(), 0);
  queue.Enqueue(1, 1);
  EXPECT_EQ(queue.Capacity(), 4);
  for (int i = 0; i < 4; ++i) queue.Enqueue(i, 0);
  EXPECT_EQ(queue.Capacity(), 8);
  queue.TrimExcess();
  EXPECT_EQ(queue.Capacity(), 5);
  EXPECT_EQ(queue.ToArray(), (std::vector<int>{1, 0, 1, 2, 3}));
}

TEST(PriorityQueueTest, EmptyQueueAndCopyErrors) {
  PriorityQueue<int> queue;
  for (auto action :
       {+[](PriorityQueue<int>& q) { q.Peek(); }, +[](PriorityQueue<int>& q) { q.Dequeue(); }}) {
    try {
      action(queue);
      ADD_FAILURE();
    } catch (const ::Engine::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "The queue is empty.");
    }
  }
  queue.Enqueue(1, 1);
  queue.Enqueue(2, 1);
  std::vector<int> one(1);
  EXPECT_THROW(queue.CopyTo(std::span<int>(one), 2), ::Engine::ArgumentOutOfRangeException);
  try {
    queue.CopyTo(std::span<int>(one), 0);
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "array");
    EXPECT_EQ(e.Message(), "The array doesn't hold enough length to fit the content of this queue.");
  }
}

TEST(PriorityQueueTest, ContainsClearAndEnumeration) {
  PriorityQueue<std::string> queue;
  queue.Enqueue("", 3);
  queue.Enqueue("x", 4);
  EXPECT_TRUE(queue.Contains(""));
  EXPECT_TRUE(queue.Contains("x"));
  EXPECT_FALSE(queue.Contains("y"));
  std::vector<std::string> seen;
  for (const auto& s : queue) seen.push_back(s);
  EXPECT_EQ(seen, (std::vector<std::string>{"x", ""}));

  auto e = queue.GetEnumerator();
  ASSERT_TRUE(e.MoveNext());
  queue.Enqueue("z", 0);
  try {
    e.MoveNext();
    ADD_FAILURE();
  } catch (const ::Engine::InvalidOperationException& ex) {
    EXPECT_STREQ(ex.what(), "The enumeration has been modified.");
  }
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_FALSE(queue.Contains(""));
  EXPECT_EQ(queue.Capacity(), 4);
}

}  // namespace
}  // namespace Utils::Collections
