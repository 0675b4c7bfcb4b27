#include "platform/runtime/CancellationToken.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using namespace std::chrono_literals;

TEST(CancellationTokenTest, CancelRunsCallbacksOnceNewestFirst) {
  CancellationTokenSource cts;
  CancellationToken token = cts.Token();
  std::vector<int> order;
  auto r1 = token.Register([&] { order.push_back(1); });
  auto r2 = token.Register([&] { order.push_back(2); });
  EXPECT_FALSE(token.IsCancellationRequested());
  EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
  cts.Cancel();
  cts.Cancel();
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(cts.IsCancellationRequested());
  EXPECT_THROW(token.ThrowIfCancellationRequested(), Engine::OperationCanceledException);
  // Registering after cancellation runs at once.
  bool late = false;
  auto r3 = token.Register([&] { late = true; });
  EXPECT_TRUE(late);
}

TEST(CancellationTokenTest, DisposedRegistrationsDoNotRun) {
  CancellationTokenSource cts;
  int calls = 0;
  {
    auto scoped = cts.Token().Register([&] { ++calls; });
  }
  auto disposed = cts.Token().Register([&] { ++calls; });
  disposed.Dispose();
  disposed.Dispose();
  auto moved = cts.Token().Register([&] { calls += 10; });
  Engine::CancellationRegistration target = std::move(moved);
  cts.Cancel();
  EXPECT_EQ(calls, 10);
}

TEST(CancellationTokenTest, NoneAndThrowingCallbacks) {
  CancellationToken none = CancellationToken::None();
  EXPECT_FALSE(none.CanBeCanceled());
  EXPECT_FALSE(none.IsCancellationRequested());
  bool ran = false;
  auto r = none.Register([&] { ran = true; });
  EXPECT_FALSE(ran);

  Engine::LogCapture log;
  CancellationTokenSource cts;
  auto bad = cts.Token().Register([] { throw std::runtime_error("callback failed"); });
  bool after = false;
  auto good = cts.Token().Register([&] { after = true; });
  cts.Cancel();
  EXPECT_TRUE(after);
  EXPECT_EQ(log.Count(Engine::LogType::Exception, "callback failed"), 1);
}

TEST(CancellationTokenTest, CancelAfterAndLinkedSources) {
  CancellationTokenSource timed(1ms);
  std::atomic<bool> fired{false};
  auto r = timed.Token().Register([&] { fired = true; });
  // The flag is set before the callbacks run on the timer's thread.
  while (!fired) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(timed.IsCancellationRequested());

  CancellationTokenSource a, b;
  auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
  EXPECT_FALSE(linked->IsCancellationRequested());
  b.Cancel();
  EXPECT_TRUE(linked->IsCancellationRequested());
  EXPECT_FALSE(a.IsCancellationRequested());

  CancellationTokenSource done;
  done.Cancel();
  EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource({done.Token()})->IsCancellationRequested());
  // A source destroyed with a pending CancelAfter does not fire later.
  { CancellationTokenSource gone(std::chrono::hours(1)); }
}

TEST(CancellationTokenTest, DisposeWaitsForARunningCallback) {
  CancellationTokenSource cts;
  std::atomic<bool> inside{false}, finished{false};
  auto reg = std::make_unique<Engine::CancellationRegistration>(cts.Token().Register([&] {
    inside = true;
    std::this_thread::sleep_for(20ms);
    finished = true;
  }));
  std::thread canceller([&] { cts.Cancel(); });
  while (!inside) std::this_thread::yield();
  reg->Dispose();
  EXPECT_TRUE(finished);
  canceller.join();
}
