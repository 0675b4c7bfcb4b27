#include "platform/runtime/BlockingCollection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <numeric>
#include <shared_mutex>
#include <thread>
#include <vector>

#include "platform/runtime/ConcurrentQueue.h"
#include "platform/runtime/ReaderWriterLock.h"

using namespace std::chrono_literals;

TEST(BlockingCollectionTest, ProducersAndConsumers) {
  Engine::BlockingCollection<int> items;
  constexpr int kProducers = 4, kPerProducer = 1000;
  std::vector<std::thread> producers, consumers;
  std::atomic<long> sum{0};
  std::atomic<int> taken{0};
  for (int c = 0; c < 3; ++c)
    consumers.emplace_back([&] {
      try {
        while (true) {
          sum += items.Take();
          ++taken;
        }
      } catch (const Engine::InvalidOperationException&) {
        // completed and empty
      }
    });
  for (int p = 0; p < kProducers; ++p)
    producers.emplace_back([&, p] {
      for (int i = 0; i < kPerProducer; ++i) items.Add(p * kPerProducer + i);
    });
  for (auto& t : producers) t.join();
  items.CompleteAdding();
  for (auto& t : consumers) t.join();
  const long n = kProducers * kPerProducer;
  EXPECT_EQ(taken.load(), n);
  EXPECT_EQ(sum.load(), n * (n - 1) / 2);
  EXPECT_TRUE(items.IsCompleted());
  EXPECT_THROW(items.Add(1), Engine::InvalidOperationException);
  EXPECT_FALSE(items.TryAdd(1));
}

TEST(BlockingCollectionTest, FifoTimeoutAndCancel) {
  Engine::BlockingCollection<std::string> items;
  items.Add("a");
  items.Add("b");
  EXPECT_EQ(items.Count(), 2u);
  EXPECT_EQ(items.Take(), "a");
  EXPECT_EQ(items.TryTake(), "b");
  EXPECT_EQ(items.TryTake(1ms), std::nullopt);

  Engine::CancellationTokenSource cts;
  std::thread canceller([&] {
    std::this_thread::sleep_for(5ms);
    cts.Cancel();
  });
  EXPECT_THROW(items.Take(cts.Token()), Engine::OperationCanceledException);
  canceller.join();
  items.Add("c");
  EXPECT_THROW(items.Take(cts.Token()), Engine::OperationCanceledException);  // already canceled
  EXPECT_EQ(items.Take(), "c");

  // A taker blocked on an empty collection wakes when adding completes.
  std::thread completer([&] {
    std::this_thread::sleep_for(5ms);
    items.CompleteAdding();
  });
  EXPECT_THROW(items.Take(), Engine::InvalidOperationException);
  completer.join();
  EXPECT_TRUE(items.IsAddingCompleted());
}

TEST(ConcurrentQueueTest, FifoAcrossThreads) {
  Engine::ConcurrentQueue<int> queue;
  int out = 0;
  EXPECT_FALSE(queue.TryDequeue(out));
  EXPECT_TRUE(queue.IsEmpty());
  queue.Enqueue(1);
  queue.Enqueue(2);
  EXPECT_TRUE(queue.TryPeek(out));
  EXPECT_EQ(out, 1);
  EXPECT_EQ(queue.TryDequeue(), 1);
  EXPECT_TRUE(queue.TryDequeue(out));
  EXPECT_EQ(out, 2);

  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w)
    writers.emplace_back([&, w] {
      for (int i = 0; i < 500; ++i) queue.Enqueue(w * 1000 + i);
    });
  for (auto& t : writers) t.join();
  EXPECT_EQ(queue.Count(), 2000u);
  // Each writer's items come out in the order written.
  std::vector<int> last(4, -1);
  while (auto v = queue.TryDequeue()) {
    int w = *v / 1000, i = *v % 1000;
    EXPECT_GT(i, last[w]);
    last[w] = i;
  }
  queue.Enqueue(5);
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0u);
}

TEST(ReaderWriterLockTest, ReadersShareWritersExclude) {
  Engine::ReaderWriterLock lock;
  {
    std::shared_lock a(lock.Native());
    EXPECT_TRUE(lock.TryEnterReadLock());
    lock.ExitReadLock();
    EXPECT_FALSE(lock.TryEnterWriteLock());
  }
  {
    std::unique_lock w(lock.Native());
    EXPECT_FALSE(lock.TryEnterReadLock());
  }
  int counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) {
        std::unique_lock w(lock.Native());
        ++counter;
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(counter, 4000);
}
