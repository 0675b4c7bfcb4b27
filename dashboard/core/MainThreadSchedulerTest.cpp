/*
 * Checks where scheduled work runs and how its outcome comes back: inside the call on the main
 * thread, or at a later frame step when it is sent from a pool thread. The tests play the frame
 * loop by hand with Step, StepFrames and StepUntilDone, so queued work runs only when they say so.
 * An action without a value can be waited for before stepping, while a function with a value holds
 * its pool thread until a step has run it.
 */
#include "dashboard/core/MainThreadScheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "dashboard/core/DashboardTest.h"

namespace VazDashboard::Threading {
namespace {

class MainThreadSchedulerTest : public DashboardTest {};

TEST_F(MainThreadSchedulerTest, OnTheMainThreadWorkRunsInsideTheCall) {
  bool ran = false;
  MainThreadScheduler::Schedule([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(MainThreadScheduler::IsOnMainThread());
  EXPECT_EQ(MainThreadScheduler::Schedule([] { return 42; }), 42);
  EXPECT_THROW(MainThreadScheduler::Schedule([]() -> void { throw std::runtime_error("x"); }),
               std::runtime_error);

  auto made = Engine::Task<>::FromResult(5);
  EXPECT_EQ(MainThreadScheduler::ScheduleAsync([&] { return made; }), made);  // the very task
}

TEST_F(MainThreadSchedulerTest, FromAPoolThreadActionsAreQueuedInPostingOrder) {
  std::vector<int> order;
  std::atomic<bool> onMain{true};
  // Waiting before any frame is stepped cannot hang, because an action without a value is only
  // posted. The vector needs no lock: its elements are added on the main thread, inside Step.
  Engine::Task<>::Run([&] {
    onMain = MainThreadScheduler::IsOnMainThread();
    for (int i = 0; i < 3; ++i) MainThreadScheduler::Schedule([&order, i] { order.push_back(i); });
  }).Wait();
  EXPECT_FALSE(onMain);
  EXPECT_TRUE(order.empty());  // nothing ran before the frame loop drained its queue
  Step();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(MainThreadSchedulerTest, ASentFunctionGivesItsValueOrItsErrorToThePoolThread) {
  std::thread::id mainId = std::this_thread::get_id();
  auto value = Engine::Task<>::Run([&] {
    return MainThreadScheduler::Schedule([&] { return std::this_thread::get_id() == mainId ? 7 : -1; });
  });
  // Steps frames rather than waiting on the task: the pool thread is blocked until the main thread
  // drains its queue, so a plain wait here would leave both waiting for each other.
  ASSERT_TRUE(StepUntilDone([&] { return value.IsCompleted(); }));
  EXPECT_EQ(value.Result(), 7);

  // The return type must be written out. A lambda that only throws is deduced as void, which would
  // pick the overload that posts and returns at once.
  auto failing = Engine::Task<>::Run(
      [] { return MainThreadScheduler::Schedule([]() -> int { throw std::runtime_error("main failed"); }); });
  ASSERT_TRUE(StepUntilDone([&] { return failing.IsCompleted(); }));
  EXPECT_TRUE(failing.IsFaulted());
  EXPECT_THROW(failing.Wait(), std::runtime_error);
}

TEST_F(MainThreadSchedulerTest, ScheduleAsyncFromAPoolThreadCarriesResultsErrorsAndCancellations) {
  // Run passes on the outcome of the task its function returns, so the checks below read the
  // string or the error directly, not a task inside a task.
  auto post = [](auto function) {
    return Engine::Task<>::Run([function] { return MainThreadScheduler::ScheduleAsync(function); });
  };
  auto value = post([] { return Engine::Task<>::FromResult(std::string("done")); });
  auto failed = post(
      [] { return Engine::Task<>::FromException<int>(std::make_exception_ptr(std::logic_error("bad"))); });
  // Throws before there is a task to follow, so ExecuteTask's outer catch reports it; the failed
  // task above goes through the continuation instead.
  auto thrown = post([]() -> Engine::Task<int> { throw std::logic_error("raised"); });
  auto canceled = post([] { return Engine::Task<>::FromCanceled<void>(); });
  Engine::TaskCompletionSource<int> later;
  auto pending = post([later] { return later.Task(); });

  ASSERT_TRUE(StepUntilDone([&] {
    return value.IsCompleted() && failed.IsCompleted() && thrown.IsCompleted() && canceled.IsCompleted();
  }));
  EXPECT_EQ(value.Result(), "done");
  EXPECT_THROW(failed.Wait(), std::logic_error);
  EXPECT_THROW(thrown.Wait(), std::logic_error);
  EXPECT_TRUE(canceled.IsFaulted());  // a failure carrying the cancellation error, not a cancellation
  EXPECT_THROW(canceled.Wait(), Engine::OperationCanceledException);

  StepFrames(3);
  EXPECT_FALSE(pending.IsCompleted());
  // The function's task ends on a pool thread; the returned task follows it there.
  Engine::Task<>::Run([later] { later.SetResult(9); }).Wait();
  ASSERT_TRUE(pending.Wait(std::chrono::seconds(10)));
  EXPECT_EQ(pending.Result(), 9);
}

TEST_F(MainThreadSchedulerTest, WorkQueuedBeforeAWorldResetIsDropped) {
  std::atomic<int> ran{0};
  // The wait makes sure the action is already in the old world's queue when the reset comes.
  Engine::Task<>::Run([&] { MainThreadScheduler::Schedule([&] { ++ran; }); }).Wait();
  Engine::Runtime::Reset();
  StepFrames(2);
  EXPECT_EQ(ran.load(), 0);
  Engine::Task<>::Run([&] { MainThreadScheduler::Schedule([&] { ++ran; }); }).Wait();
  Step();
  EXPECT_EQ(ran.load(), 1);  // the new world's queue
}

}  // namespace
}  // namespace VazDashboard::Threading
