#include "core/collections/CircularBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Utils::Collections {
namespace {

using ::Engine::ArgumentException;
using ::Engine::ArgumentOutOfRangeException;
using ::Engine::InvalidOperationException;

std::vector<int> Drain(CircularBuffer<int>& buffer) {
  std::vector<int> out;
  while (buffer.Count() > 0) out.push_back(buffer.Get());
  return out;
}

// Expects `action` to throw E naming `param`.
template <typename E, typename F>
void ExpectParam(F action, const std::string& param) {
  try {
    action();
    ADD_FAILURE() << "no error for " << param;
  } catch (const E& e) {
    EXPECT_EQ(e.ParamName(), param);
  }
}

TEST(CircularBufferTest, GrowsFromZeroByFourThenDoubles) {
  CircularBuffer<int> buffer;
  EXPECT_EQ(buffer.Capacity(), 0);
  std::vector<int> capacities;
  for (int i = 0; i < 9; ++i) {
    buffer.Put(i);
    capacities.push_back(buffer.Capacity());
  }
  EXPECT_EQ(capacities, (std::vector<int>{4, 4, 4, 4, 8, 8, 8, 8, 16}));
  EXPECT_EQ(Drain(buffer), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(CircularBufferTest, WrapsAroundAndStaysInOrder) {
  CircularBuffer<int> buffer(4);
  for (int v : {1, 2, 3}) buffer.Put(v);
  EXPECT_EQ(buffer.Get(), 1);
  EXPECT_EQ(buffer.Get(), 2);
  for (int v : {4, 5, 6}) buffer.Put(v);
  EXPECT_EQ(buffer.Capacity(), 4);
  EXPECT_EQ(buffer.ToArray(), (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(buffer[0], 3);
  EXPECT_EQ(buffer[3], 6);
  // Growing a wrapped, full buffer keeps the order.
  buffer.Put(7);
  EXPECT_EQ(buffer.Capacity(), 8);
  EXPECT_EQ(buffer.ToArray(), (std::vector<int>{3, 4, 5, 6, 7}));
}

TEST(CircularBufferTest, BulkPutGrowsToWhatIsNeeded) {
  struct Case {
    int capacity, held, put, expected;
  };
  for (auto c : {Case{4, 0, 10, 10}, Case{4, 2, 3, 8}, Case{0, 0, 1, 4}, Case{10, 5, 5, 10}}) {
    CircularBuffer<int> buffer(c.capacity);
    for (int i = 0; i < c.held; ++i) buffer.Put(i);
    std::vector<int> src(static_cast<size_t>(c.put));
    for (int i = 0; i < c.put; ++i) src[static_cast<size_t>(i)] = c.held + i;
    buffer.Put(std::span<const int>(src));
    EXPECT_EQ(buffer.Capacity(), c.expected) << c.capacity << "/" << c.held << "/" << c.put;
    EXPECT_EQ(buffer.Count(), c.held + c.put);
    for (int i = 0; i < buffer.Count(); ++i) EXPECT_EQ(buffer[i], i);
  }
}

TEST(CircularBufferTest, RunsAcrossTheWrapCopyInTwoPieces) {
  CircularBuffer<int> buffer(6);
  for (int i = 0; i < 4; ++i) buffer.Put(i);
  buffer.Remove(3);  // head at slot 3, one element held
  std::vector<int> src{10, 11, 12, 13, 14};
  buffer.Put(std::span<const int>(src), 1, 4);  // wraps past the end of the storage
  EXPECT_EQ(buffer.Capacity(), 6);
  std::vector<int> peeked(7, -1);
  buffer.Peek(std::span<int>(peeked), 2, 5);
  EXPECT_EQ(peeked, (std::vector<int>{-1, -1, 3, 11, 12, 13, 14}));
  EXPECT_EQ(buffer.Count(), 5);
  EXPECT_EQ(buffer.Get(2), (std::vector<int>{3, 11}));
  std::vector<int> got(3);
  buffer.Get(std::span<int>(got), 0, 3);
  EXPECT_EQ(got, (std::vector<int>{12, 13, 14}));
  EXPECT_EQ(buffer.Count(), 0);
}

TEST(CircularBufferTest, TrimExcessBelowNinetyPercent) {
  struct Case {
    int held, capacityAfter;
  };
  for (auto c : {Case{9, 10}, Case{8, 8}, Case{0, 0}, Case{10, 10}}) {
    CircularBuffer<int> buffer(10);
    for (int i = 0; i < c.held; ++i) buffer.Put(i);
    buffer.TrimExcess();
    EXPECT_EQ(buffer.Capacity(), c.capacityAfter) << c.held;
    for (int i = 0; i < c.held; ++i) EXPECT_EQ(buffer[i], i);
  }
}

TEST(CircularBufferTest, CapacityCanBeSetButNotBelowCount) {
  CircularBuffer<int> buffer(2);
  buffer.Put(1);
  buffer.Put(2);
  buffer.Get();
  buffer.Put(3);  // wrapped
  buffer.SetCapacity(5);
  EXPECT_EQ(buffer.Capacity(), 5);
  EXPECT_EQ(buffer.ToArray(), (std::vector<int>{2, 3}));
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.SetCapacity(-1); }, "value");
  EXPECT_THROW(buffer.SetCapacity(1), ArgumentException);
  EXPECT_EQ(buffer.Capacity(), 5);
  EXPECT_EQ(buffer.ToArray(), (std::vector<int>{2, 3}));
}

TEST(CircularBufferTest, ErrorsNameTheirArgumentAndChangeNothing) {
  CircularBuffer<int> buffer(4);
  buffer.Put(1);
  buffer.Put(2);
  std::vector<int> three(3), empty;
  std::vector<int> src{7, 8};
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer[2]; }, "index");
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer[-1]; }, "index");
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.Peek(-1); }, "count");
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.Get(3); }, "count");
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.Peek(std::span<int>(three), -1, 1); }, "offset");
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.Peek(std::span<int>(three), 2, 2); }, "count");
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.Get(std::span<int>(three), 0, 3); }, "count");
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.Get(std::span<int>(three), 0, -1); }, "count");
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.Put(std::span<const int>(empty)); }, "offset");
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.Put(std::span<const int>(src), 2, 0); }, "offset");
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.Put(std::span<const int>(src), -1, 1); }, "offset");
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.Put(std::span<const int>(src), 1, 2); }, "count");
  EXPECT_THROW(buffer.Put(std::span<const int>(src), 0, -1), ArgumentOutOfRangeException);
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.Remove(3); }, "count");
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.Remove(-1); }, "count");
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.CopyTo(std::span<int>(three), 4); }, "arrayIndex");
  ExpectParam<ArgumentOutOfRangeException>([&] { buffer.CopyTo(std::span<int>(three), -1); }, "arrayIndex");
  try {
    buffer.CopyTo(std::span<int>(three), 2);
    ADD_FAILURE();
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "array");
    EXPECT_EQ(e.Message(), "The array doesn't hold enough length to fit the content of this queue.");
  }
  EXPECT_EQ(buffer.ToArray(), (std::vector<int>{1, 2}));
  EXPECT_EQ(buffer.Capacity(), 4);
  // A count of 0 at the very end of the destination is fine.
  buffer.Peek(std::span<int>(three), 3, 0);
  buffer.CopyTo(std::span<int>(three), 1);
  EXPECT_EQ(three, (std::vector<int>{0, 1, 2}));
}

TEST(CircularBufferTest, EmptyBufferRefusesSingleElementsButGivesEmptyRuns) {
  CircularBuffer<int> buffer;
  EXPECT_TRUE(buffer.Get(0).empty());
  EXPECT_TRUE(buffer.Peek(0).empty());
  for (auto action : {+[](CircularBuffer<int>& b) { b.Get(); }, +[](CircularBuffer<int>& b) { b.Peek(); }}) {
    try {
      action(buffer);
      ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "The queue is empty.");
    }
  }
}

TEST(CircularBufferTest, ContainsAndIndexOfFindTheOldestMatch) {
  CircularBuffer<std::string> buffer(3);
  for (auto v : {"a", "b", "", "b"}) buffer.Put(v);
  buffer.Get();  // drop "a"; held: b, "", b
  EXPECT_EQ(buffer.IndexOf("b"), 0);
  EXPECT_EQ(buffer.IndexOf(""), 1);
  EXPECT_EQ(buffer.IndexOf("a"), -1);
  EXPECT_TRUE(buffer.Contains(""));
  EXPECT_FALSE(buffer.Contains("a"));

  CircularBuffer<std::shared_ptr<int>> refs;
  refs.Put(std::make_shared<int>(1));
  refs.Put(std::make_shared<int>(2));
  refs.Put(nullptr);
  EXPECT_EQ(refs.IndexOf(nullptr), 2);
}

TEST(CircularBufferTest, RemovedElementsAreReleased) {
  auto element = std::make_shared<int>(5);
  CircularBuffer<std::shared_ptr<int>> buffer;
  for (int i = 0; i < 3; ++i) buffer.Put(element);
  EXPECT_EQ(element.use_count(), 4);
  buffer.Get();
  EXPECT_EQ(element.use_count(), 3);
  buffer.Remove(1);
  EXPECT_EQ(element.use_count(), 2);
  buffer.Clear();
  EXPECT_EQ(element.use_count(), 1);
  EXPECT_EQ(buffer.Capacity(), 4);
}

TEST(CircularBufferTest, EnumerationFailsAfterAStructuralChangeOnly) {
  CircularBuffer<int> buffer;
  for (int v : {1, 2, 3}) buffer.Put(v);
  std::vector<int> seen;
  for (int v : buffer) seen.push_back(v);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

  auto e = buffer.GetEnumerator();
  EXPECT_THROW(e.Current(), InvalidOperationException);
  ASSERT_TRUE(e.MoveNext());
  buffer[1] = 20;  // in place: not a structural change
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current(), 20);
  buffer.Put(4);
  try {
    e.MoveNext();
    ADD_FAILURE();
  } catch (const InvalidOperationException& ex) {
    EXPECT_STREQ(ex.what(), "The enumeration has been modified.");
  }
  EXPECT_THROW(e.Reset(), InvalidOperationException);

  auto done = buffer.GetEnumerator();
  while (done.MoveNext()) {
  }
  EXPECT_FALSE(done.MoveNext());
  try {
    done.Current();
    ADD_FAILURE();
  } catch (const InvalidOperationException& ex) {
    EXPECT_STREQ(ex.what(), "The enumeration has ended.");
  }
  done.Reset();
  ASSERT_TRUE(done.MoveNext());
  EXPECT_EQ(done.Current(), 1);
  done.Dispose();
  EXPECT_FALSE(done.MoveNext());

  EXPECT_THROW(
      {
        for (int v : buffer)
          if (v == 1) buffer.Get();
      },
      InvalidOperationException);
}

TEST(CircularBufferTest, SyncRootIsOneObjectPerBuffer) {
  CircularBuffer<int> a, b;
  EXPECT_FALSE(a.IsSynchronized());
  EXPECT_EQ(&a.SyncRootObject(), &a.SyncRootObject());
  EXPECT_NE(&a.SyncRootObject(), &b.SyncRootObject());
  CircularBuffer<int> copy = a;
  EXPECT_NE(&copy.SyncRootObject(), &a.SyncRootObject());
}

}  // namespace
}  // namespace Utils::Collections
