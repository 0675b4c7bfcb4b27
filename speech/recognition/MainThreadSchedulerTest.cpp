/*
 * Checks on which thread, and when, scheduled work runs. Pool threads play the background caller,
 * and Step() plays the frame in which the main thread drains its posted work. Each pool thread is
 * joined before its results are read, so whatever has not run by then was really posted and not
 * merely late.
 */
#include "speech/recognition/MainThreadScheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"

namespace VeskSpeechModule {
namespace {

class MainThreadSchedulerTest : public Engine::TestWorld {};

TEST_F(MainThreadSchedulerTest, OnTheMainThreadWorkRunsBeforeScheduleReturns) {
  MainThreadScheduler::Init();
  bool ran = false;
  MainThreadScheduler::Schedule([&] { ran = true; });
  EXPECT_TRUE(ran);
  // The empty check comes before the choice of thread, so it throws at the caller instead of later
  // inside a frame.
  EXPECT_THROW(MainThreadScheduler::Schedule(nullptr), Engine::ArgumentNullException);
  EXPECT_THROW(MainThreadScheduler::ExecuteOnMainThreadAsync(nullptr), Engine::ArgumentNullException);
}

TEST_F(MainThreadSchedulerTest, FromAPoolThreadWorkWaitsForTheNextFrameInPostingOrder) {
  MainThreadScheduler::Init();
  std::vector<std::pair<int, std::thread::id>> ran;
  std::thread pool([&] {
    // Captures i by value because the actions run only in Step(), after the loop has ended.
    for (int i = 0; i < 3; ++i)
      MainThreadScheduler::Schedule([&, i] { ran.emplace_back(i, std::this_thread::get_id()); });
  });
  pool.join();
  EXPECT_TRUE(ran.empty());
  Step();
  ASSERT_EQ(ran.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ran[i].first, i);
    EXPECT_EQ(ran[i].second, std::this_thread::get_id());
  }
}

TEST_F(MainThreadSchedulerTest, BeforeInitWorkRunsInlineOnTheCallingThread) {
  std::thread::id where;
  std::thread pool([&] { MainThreadScheduler::Schedule([&] { where = std::this_thread::get_id(); }); });
  // Taken before join(), since a joined thread's id no longer names any thread.
  auto poolId = pool.get_id();
  pool.join();
  EXPECT_EQ(where, poolId);
}

// Nothing here calls Init itself; the start-up load hook does, just before the world's first scene
// loads.
TEST_F(MainThreadSchedulerTest, TheFirstSceneLoadCapturesTheMainThreadsContext) {
  EXPECT_EQ(MainThreadScheduler::EngineSynchronizationContext(), nullptr);
  Engine::SceneManager::RegisterScene("Empty", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("Empty");
  Step();
  ASSERT_NE(MainThreadScheduler::EngineSynchronizationContext(), nullptr);
  enum { NotRun, OnMain, Elsewhere };
  std::atomic<int> ran{NotRun};
  std::thread pool([&] {
    MainThreadScheduler::Schedule([&] { ran = Engine::Runtime::IsMainThread() ? OnMain : Elsewhere; });
  });
  pool.join();
  EXPECT_EQ(ran, NotRun) << "a pool thread's work waits for the main thread";
  Step();
  EXPECT_EQ(ran, OnMain);
}

TEST_F(MainThreadSchedulerTest, ExecuteOnMainThreadPassesTheTasksOutcomeOn) {
  MainThreadScheduler::Init();
  std::atomic<bool> onMain{false};
  Engine::TaskCompletionSource<void> refresh;
  Engine::Task<void> ok, failed;
  std::thread pool([&] {
    // The selector returns a task that stays pending until refresh is set, which separates
    // starting the work from finishing it.
    ok = MainThreadScheduler::ExecuteOnMainThreadAsync([&] {
      onMain = Engine::Runtime::IsMainThread();
      return refresh.Task();
    });
    failed = MainThreadScheduler::ExecuteOnMainThreadAsync([]() -> Engine::Task<void> {
      return Engine::Task<>::FromException(
          std::make_exception_ptr(Engine::InvalidOperationException("refused")));
    });
  });
  pool.join();
  EXPECT_FALSE(ok.IsCompleted());
  Step();
  EXPECT_TRUE(onMain);
  // Step() has run the selector, but the returned task must follow the inner task and not the
  // selector's return.
  EXPECT_FALSE(ok.IsCompleted());
  // Completes the inner task outside any frame; the outcome is passed on by a continuation, so no
  // further Step() is needed.
  refresh.SetResult();
  EXPECT_TRUE(ok.IsCompletedSuccessfully());
  ASSERT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.Wait(), Engine::InvalidOperationException);
}

}  // namespace
}  // namespace VeskSpeechModule
