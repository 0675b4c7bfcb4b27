/*
 * Checks when, on which thread and with what outcome the task continuations end, and how
 * WhenAllSafe reports mixed outcomes. The test thread plays the main thread: work is pushed to the
 * pool with Run, and whatever gets posted back waits until the test pumps the queue with Step or
 * StepUntilDone. Several tests therefore assert first that something has not happened yet, and
 * pump only after that.
 */
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/TaskUtil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "dashboard/core/DashboardTest.h"
#include "platform/runtime/Log.h"

namespace VazDashboard {
namespace {

class TaskExtensionsTest : public DashboardTest {};

using Engine::Task;
using Engine::TaskCompletionSource;

TEST_F(TaskExtensionsTest, ThenOnAnEndedTaskRunsTheStepAtOnceOnTheCallingThread) {
  std::thread::id ranOn;
  // Capturing locals by reference works here because the first task has already ended, so
  // WhenEnded calls the step before Then returns.
  auto chained = Then(Task<>::FromResult(20), [&](const int& v) {
    ranOn = std::this_thread::get_id();
    return v + 1;
  });
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  ASSERT_TRUE(chained.IsCompleted());
  EXPECT_EQ(chained.Result(), 21);

  // An action keeps first's value; a step returning a task is followed.
  int seen = 0;
  // The step returns nothing, so the chain ends with the first task's 5 and not with the 500 the
  // step stored.
  EXPECT_EQ(Then(Task<>::FromResult(5), [&](const int& v) { seen = v * 100; }).Result(), 5);
  EXPECT_EQ(seen, 500);
  EXPECT_EQ(Then(Task<>::FromResult(5), [] {}).Result(), 5);
  // CompletedTask carries no value, so the step takes none. The task it returns is unwrapped:
  // Result is the string itself.
  EXPECT_EQ(Then(Task<>::CompletedTask(), [] { return Task<>::FromResult(std::string("x")); }).Result(), "x");
  EXPECT_EQ(Then(Task<>::FromResult(2), [](const int& v) { return Task<>::FromResult(v * 3); }).Result(), 6);
}

TEST_F(TaskExtensionsTest, AFailedOrCanceledFirstSkipsEveryStep) {
  auto failed = Task<>::FromException<int>(std::make_exception_ptr(std::logic_error("first broke")));
  auto canceled = Task<>::FromCanceled<int>();
  int called = 0;
  // Counts its calls, so that the final check for 0 covers every continuation below.
  auto step = [&](const int&) { ++called; };
  std::vector<Task<int>> fromFailed{Then(failed, step), ThenOnMainThread(failed, step)};
  // The result type comes from the step's return type even though the step never runs: int times
  // 1.5 makes this a Task<double>.
  Task<double> mapped = Then(failed, [&](const int& v) { return ++called, v * 1.5; });
  Task<std::string> followed =
      ThenOnMainThread(failed, [&](const int&) { return ++called, Task<>::FromResult(std::string()); });
  for (auto& t : fromFailed) EXPECT_THROW(t.Wait(), std::logic_error);
  EXPECT_THROW(mapped.Wait(), std::logic_error);
  EXPECT_THROW(followed.Wait(), std::logic_error);
  EXPECT_TRUE(Then(canceled, step).IsCanceled());
  EXPECT_TRUE(ThenOnMainThread(canceled, [&] { return ++called; }).IsCanceled());
  EXPECT_EQ(called, 0);

  // An error of the step fails the continuation; a cancellation raised by it cancels it.
  EXPECT_THROW(Then(Task<>::CompletedTask(), [] { throw std::runtime_error("step"); }).Wait(),
               std::runtime_error);
  // FailWithCurrent catches OperationCanceledException ahead of everything else, which is why this
  // chain ends canceled and not faulted.
  EXPECT_TRUE(
      Then(Task<>::CompletedTask(), [] { throw Engine::OperationCanceledException("stop"); }).IsCanceled());
}

TEST_F(TaskExtensionsTest, ThenOnMainThreadFromTheMainThreadRunsTheStepThereAfterAPoolThreadEnds) {
  std::thread::id mainId = std::this_thread::get_id();
  // Still open when the chain is built, so WhenEnded has to capture the caller's queue instead of
  // running the step at once.
  TaskCompletionSource<int> source;
  std::thread::id ranOn;
  auto chained = ThenOnMainThread(source.Task(), [&](const int&) { ranOn = std::this_thread::get_id(); });
  // Completes the source on a pool thread. The wait ensures that this has happened before the
  // queue is looked at.
  Task<>::Run([source] { source.SetResult(1); }).Wait();
  EXPECT_FALSE(chained.IsCompleted());  // resumes through the main thread's queue
  ASSERT_TRUE(StepUntilDone([&] { return chained.IsCompleted(); }));
  EXPECT_EQ(ranOn, mainId);
  EXPECT_EQ(chained.Result(), 1);
}

// A value step that returns a plain task: the continuation ends back on the main thread's queue,
// while a step returning a task of a value ends where that task ends.
TEST_F(TaskExtensionsTest, AValueStepReturningAPlainTaskEndsOnTheCallersQueue) {
  TaskCompletionSource<> plain;
  TaskCompletionSource<int> valued;
  // The first task has ended and the call is on the main thread, so the step runs now. For a
  // returned Task<> the outcome is relayed through this thread's queue.
  auto onQueue = ThenOnMainThread(Task<>::FromResult(3), [&](const int&) { return plain.Task(); });
  // Task<int> is not a plain task, so its outcome is forwarded directly by the thread that
  // completes it.
  auto anywhere = ThenOnMainThread(Task<>::FromResult(3), [&](const int&) { return valued.Task(); });
  Task<>::Run([plain, valued] {
    plain.SetResult();
    valued.SetResult(7);
  }).Wait();
  EXPECT_TRUE(anywhere.IsCompleted());
  // The relayed outcome has only been posted; nothing has pumped the queue since.
  EXPECT_FALSE(onQueue.IsCompleted());
  ASSERT_TRUE(StepUntilDone([&] { return onQueue.IsCompleted(); }));
  EXPECT_FALSE(onQueue.IsFaulted());
  EXPECT_EQ(anywhere.Result(), 7);
}

TEST_F(TaskExtensionsTest, ThenOnMainThreadFromAPoolThreadMayEndBeforeTheActionRuns) {
  std::atomic<bool> ran{false};
  // The action captures locals by reference, so Step must run it before this test returns.
  auto chained = Task<>::Run([&] { return ThenOnMainThread(Task<>::CompletedTask(), [&] { ran = true; }); });
  // The main thread is blocked here and cannot run the action. The wait succeeds because the
  // continuation ends once the action is queued.
  ASSERT_TRUE(chained.Wait(std::chrono::seconds(10)));
  EXPECT_FALSE(ran);  // queued, not run yet
  Step();
  EXPECT_TRUE(ran);

  // A value step waits for the main thread; a task step's cancellation arrives as a failure.
  auto value =
      Task<>::Run([] { return ThenOnMainThread(Task<>::FromResult(4), [](const int& v) { return v * 2; }); });
  // The step's cancelled task comes back through ScheduleAsync as a failure that carries
  // OperationCanceledException, and ForwardOutcome keeps it a failure.
  auto canceled = Task<>::Run(
      [] { return ThenOnMainThread(Task<>::CompletedTask(), [] { return Task<>::FromCanceled<int>(); }); });
  // Both steps need the main thread, so the test pumps its queue here; a plain Wait would block
  // the thread they are waiting for.
  ASSERT_TRUE(StepUntilDone([&] { return value.IsCompleted() && canceled.IsCompleted(); }));
  EXPECT_EQ(value.Result(), 8);
  EXPECT_TRUE(canceled.IsFaulted());
  EXPECT_THROW(canceled.Wait(), Engine::OperationCanceledException);
}

TEST_F(TaskExtensionsTest, ExecuteAsyncLogsEveryErrorOnceAndRaisesNone) {
  Engine::LogCapture log;
  bool called = false;
  // The action takes no value, so ExecuteAsync calls Wait on the task first. That raises the error
  // and the action is skipped.
  ExecuteAsync(Task<>::FromException<void>(std::make_exception_ptr(std::runtime_error("load failed"))),
               [&] { called = true; });
  EXPECT_FALSE(called);
  // Either log type is accepted, but the sum must be 1, so a second entry of the other type would
  // fail the test.
  EXPECT_EQ(
      log.Count(Engine::LogType::Exception, "load failed") + log.Count(Engine::LogType::Error, "load failed"),
      1);

  // The action runs inside the same try block as the wait, so its own error is logged too.
  ExecuteAsync(Task<>::CompletedTask(), [] { throw std::runtime_error("action failed"); });
  EXPECT_TRUE(log.Contains("action failed"));
  // The value form logs through the utility library's logger, none here: nothing escapes.
  ExecuteAsync(Task<>::FromResult(3), [](const int&) { throw std::runtime_error("value action failed"); });
  // Without an action there is still a Wait, which turns the cancellation into a logged error.
  ExecuteAsync(Task<>::FromCanceled<void>());
  EXPECT_TRUE(log.Contains("OperationCanceledException") || log.Contains("canceled"));

  int got = 0;
  TaskCompletionSource<int> later;
  ExecuteAsync(later.Task(), [&](const int& v) { got = v; });
  Task<>::Run([later] { later.SetResult(9); }).Wait();
  EXPECT_EQ(got, 0);  // the action runs on the main thread
  ASSERT_TRUE(StepUntilDone([&] { return got == 9; }));
}

TEST_F(TaskExtensionsTest, WhenAllSafeReportsEachOutcomeInInputOrder) {
  // Mixes an ended, a failed and a pool task, so completion order may differ from input order.
  auto records = TaskUtil::WhenAllSafe<int>(
      {Task<>::FromResult(1), Task<>::FromException<int>(std::make_exception_ptr(std::logic_error("second"))),
       Task<>::Run([] { return 3; })});
  ASSERT_TRUE(records.Wait(std::chrono::seconds(10)));
  const auto& all = records.Result();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_TRUE(all[0].IsSuccess);
  EXPECT_EQ(all[0].Result, 1);
  EXPECT_FALSE(all[1].IsSuccess);
  // A failed record keeps the value-initialized Result, 0 for int, so IsSuccess has to be read
  // first.
  EXPECT_EQ(all[1].Result, 0);
  EXPECT_THROW(std::rethrow_exception(all[1].Exception), std::logic_error);
  EXPECT_TRUE(all[2].IsSuccess);
  EXPECT_EQ(all[2].Result, 3);

  // Reading the cancelled input's value throws inside its record's continuation, and that fails
  // the whole. The check below leaves open whether it ends faulted or cancelled.
  auto withCanceled = TaskUtil::WhenAllSafe<int>({Task<>::FromResult(1), Task<>::FromCanceled<int>()});
  ASSERT_TRUE(StepUntilDone([&] { return withCanceled.IsCompleted(); }));
  EXPECT_FALSE(withCanceled.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace VazDashboard
