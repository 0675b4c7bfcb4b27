#include "platform/runtime/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "platform/runtime/BlockingCollection.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

TEST(ThreadPoolTest, RunsEveryJobAndJoinsOnShutdown) {
  std::atomic<int> done{0};
  std::mutex m;
  std::set<std::thread::id> threads;
  {
    Engine::ThreadPool pool(3);
    EXPECT_EQ(pool.ThreadCount(), 3u);
    EXPECT_FALSE(pool.IsWorkerThread());
    for (int i = 0; i < 500; ++i)
      pool.Post([&] {
        {
          std::lock_guard lock(m);
          threads.insert(std::this_thread::get_id());
        }
        ++done;
      });
    pool.Shutdown();
    EXPECT_EQ(done.load(), 500);  // queued jobs ran before the join
    EXPECT_THROW(pool.Post([] {}), Engine::InvalidOperationException);
    pool.Shutdown();
  }
  EXPECT_LE(threads.size(), 3u);
  EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
}

TEST(ThreadPoolTest, ThrowingJobIsLoggedAndTheWorkerGoesOn) {
  Engine::LogCapture log;
  std::atomic<bool> after{false};
  {
    Engine::ThreadPool pool(1);
    pool.Post([] { throw std::runtime_error("job failed"); });
    pool.Post([&] { after = true; });
  }
  EXPECT_TRUE(after);
  EXPECT_EQ(log.Count(Engine::LogType::Exception, "job failed"), 1);
}

TEST(ThreadPoolTest, ShutdownFromAWorkerDoesNotDeadlock) {
  Engine::ThreadPool pool(2);
  std::atomic<bool> ran{false};
  pool.Post([&] {
    pool.Shutdown();
    ran = true;
  });
  pool.Shutdown();
  EXPECT_TRUE(ran);
}

TEST(ThreadPoolTest, InlineExecutorRunsAtOnce) {
  int x = 0;
  Engine::Executor::Inline().Post([&] { x = 1; });
  EXPECT_EQ(x, 1);
}

TEST(ThreadPoolDeathTest, ABlockedJobOnTheSharedPoolDoesNotHoldUpExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        auto* never = new Engine::BlockingCollection<int>();
        Engine::ThreadPool::Default().Post([never] { never->Take(); });
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}
