#include "core/threading/MainThreadScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/threading/EngineWorker.h"
#include "core/threading/ThreadingWorldTest.h"
#include "platform/runtime/Log.h"

namespace Utils::Engine {
namespace {

using ::testing::ElementsAre;

class MainThreadSchedulerTest : public ThreadingTestWorld {
 protected:
  std::vector<std::string> ran;
  std::vector<int> frames;
  void Record(std::string name) {
    ran.push_back(std::move(name));
    frames.push_back(::Engine::Time::frameCount());
  }
};

TEST_F(MainThreadSchedulerTest, WorkerIsAHiddenObjectKeptAcrossLoads) {
  Step();
  ASSERT_NE(EngineWorker::Instance(), nullptr);
  auto* object = EngineWorker::Instance()->gameObject();
  EXPECT_EQ(object->name(), "__ENGINE_WORKER__");
  EXPECT_EQ(object->hideFlags(), ::Engine::HideFlags::HideAndDontSave);
  ::Engine::SceneManager::RegisterScene("Other", [](::Engine::Scene) {});
  ::Engine::SceneManager::LoadScene("Other");
  Step();
  EXPECT_EQ(EngineWorker::Instance()->gameObject(), object);
  bool ran = false;
  MainThreadScheduler::Schedule([&] { ran = true; });
  Step();
  EXPECT_TRUE(ran);
}

TEST_F(MainThreadSchedulerTest, JobsFromAnotherThreadRunInOrderInOneFrame) {
  Step();
  std::thread producer([this] {
    for (auto name : {"A", "B", "C"}) MainThreadScheduler::Schedule([this, name] { Record(name); });
  });
  producer.join();
  EXPECT_EQ(MainThreadScheduler::JobCount(), 3);
  Step();
  EXPECT_THAT(ran, ElementsAre("A", "B", "C"));
  EXPECT_EQ(frames.front(), frames.back());
  EXPECT_EQ(MainThreadScheduler::JobCount(), 0);
}

TEST_F(MainThreadSchedulerTest, AThrowingJobIsLoggedOnceAndTheRestRun) {
  Step();
  ::Engine::LogCapture capture;
  MainThreadScheduler::Schedule([this] { Record("first"); });
  MainThreadScheduler::Schedule([] { throw ::Engine::InvalidOperationException("job failed"); });
  MainThreadScheduler::Schedule([] { throw 42; });
  MainThreadScheduler::Schedule([this] { Record("last"); });
  Step();
  EXPECT_THAT(ran, ElementsAre("first", "last"));
  EXPECT_EQ(capture.Count(::Engine::LogType::Exception, "job failed"), 1);
  EXPECT_EQ(capture.Count(::Engine::LogType::Exception), 2);
  Step();
  EXPECT_EQ(capture.Count(::Engine::LogType::Exception), 2);  // the failed job is gone
}

// The job's log entry follows the engine log's switch.
TEST_F(MainThreadSchedulerTest, AJobsErrorIsNotForcedIntoASwitchedOffLog) {
  Step();
  ::Engine::LogCapture capture;
  ::Engine::Log::SetEnabled(false);
  MainThreadScheduler::Schedule([] { throw ::Engine::InvalidOperationException("quiet"); });
  Step();
  ::Engine::Log::SetEnabled(true);
  EXPECT_EQ(capture.Count(::Engine::LogType::Exception), 0);
}

TEST_F(MainThreadSchedulerTest, JobsScheduledByJobsRunLaterInTheSamePass) {
  Step();
  MainThreadScheduler::Schedule([this] {
    Record("outer");
    MainThreadScheduler::Schedule([this] {
      Record("inner");
      MainThreadScheduler::Schedule([this] { Record("innermost"); });
    });
  });
  MainThreadScheduler::Schedule([this] { Record("queued"); });
  Step();
  EXPECT_THAT(ran, ElementsAre("outer", "queued", "inner", "innermost"));
  EXPECT_EQ(frames.front(), frames.back());
}

TEST_F(MainThreadSchedulerTest, ScheduleOnTheMainThreadWaitsForTheNextPass) {
  Step();
  bool ran = false;
  MainThreadScheduler::Schedule([&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(MainThreadScheduler::JobCount(), 1);
  Step();
  EXPECT_TRUE(ran);
}

TEST_F(MainThreadSchedulerTest, JobCountDuringAPassCountsTheJobsStillWaiting) {
  Step();
  std::vector<int> counts;
  for (int i = 0; i < 3; ++i)
    MainThreadScheduler::Schedule([&] { counts.push_back(MainThreadScheduler::JobCount()); });
  MainThreadScheduler::Schedule([&] {
    MainThreadScheduler::Schedule([&] { counts.push_back(MainThreadScheduler::JobCount()); });
    counts.push_back(MainThreadScheduler::JobCount());
  });
  Step();
  EXPECT_THAT(counts, ElementsAre(3, 2, 1, 1, 0));
  EXPECT_EQ(MainThreadScheduler::JobCount(), 0);
}

TEST_F(MainThreadSchedulerTest, MainThreadIsKnownAfterStartUp) {
  Step();
  EXPECT_TRUE(MainThreadScheduler::IsRunningOnMainThread());
  bool onOther = true;
  std::thread([&] { onOther = MainThreadScheduler::IsRunningOnMainThread(); }).join();
  EXPECT_FALSE(onOther);
}

// A job may wait for a thread that schedules: the pass does not hold the queue's lock.
TEST_F(MainThreadSchedulerTest, AJobMayWaitForAThreadThatSchedules) {
  Step();
  std::atomic<bool> followUpRan = false;
  MainThreadScheduler::Schedule(
      [&] { std::thread([&] { MainThreadScheduler::Schedule([&] { followUpRan = true; }); }).join(); });
  Step();
  EXPECT_TRUE(followUpRan);
}

TEST_F(MainThreadSchedulerTest, ArgumentsAreHandedToTheActionInOrder) {
  Step();
  std::vector<std::string> got;
  MainThreadScheduler::Schedule([&](int a) { got.push_back(std::to_string(a)); }, 1);
  MainThreadScheduler::Schedule([&](std::string a, int b) { got.push_back(a + std::to_string(b)); },
                                std::string("x"), 2);
  MainThreadScheduler::Schedule([&](char a, char b, char c) { got.push_back({a, b, c}); }, 'a', 'b', 'c');
  auto job = std::make_shared<MainThreadScheduler::DelegateJob<const char*>>(
      [&](const char* s) { got.push_back(s ? s : "null"); }, nullptr);
  MainThreadScheduler::Schedule(job);
  Step();
  EXPECT_THAT(got, ElementsAre("1", "x2", "abc", "null"));
}

TEST_F(MainThreadSchedulerTest, MissingJobsAndActionsAreRefused) {
  ExpectArgumentNull([] { MainThreadScheduler::Schedule(std::shared_ptr<MainThreadScheduler::IJob>{}); },
                     "job");
  ExpectArgumentNull([] { MainThreadScheduler::Schedule(std::function<void()>{}); }, "action");
  ExpectArgumentNull([] { MainThreadScheduler::Schedule(std::function<void(int)>{}, 1); }, "action");
  ExpectArgumentNull([] { MainThreadScheduler::Schedule(static_cast<void (*)(int, int)>(nullptr), 1, 2); },
                     "action");
  ExpectArgumentNull([] { MainThreadScheduler::DelegateJob<int, int, int>(nullptr, 1, 2, 3); }, "action");
  EXPECT_EQ(MainThreadScheduler::JobCount(), 0);
}

TEST_F(MainThreadSchedulerTest, JobsScheduledBeforeTheWorkerRunInItsFirstFrame) {
  EXPECT_EQ(EngineWorker::Instance(), nullptr);
  bool ran = false;
  MainThreadScheduler::Schedule([&] { ran = true; });
  Step();  // the first scene loads, the worker is made and runs its pass
  EXPECT_NE(EngineWorker::Instance(), nullptr);
  EXPECT_TRUE(ran);
}

TEST_F(MainThreadSchedulerTest, ManyProducersKeepTheirOwnOrder) {
  Step();
  constexpr int kThreads = 8, kJobs = 500;
  std::vector<std::vector<int>> seen(kThreads);
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t)
    producers.emplace_back([&, t] {
      for (int i = 0; i < kJobs; ++i) MainThreadScheduler::Schedule([&, t, i] { seen[t].push_back(i); });
    });
  for (auto& p : producers) p.join();
  Step();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kJobs));
    for (int i = 0; i < kJobs; ++i) ASSERT_EQ(seen[t][i], i);
  }
}

TEST_F(MainThreadSchedulerTest, NothingRunsOnceTheWorkerIsDestroyed) {
  Step();
  ::Engine::Destroy(EngineWorker::Instance()->gameObject());
  Step();
  EXPECT_EQ(EngineWorker::Instance(), nullptr);
  bool ran = false;
  MainThreadScheduler::Schedule([&] { ran = true; });
  StepFrames(3);
  EXPECT_FALSE(ran);
  EXPECT_EQ(MainThreadScheduler::JobCount(), 1);
}

TEST_F(MainThreadSchedulerTest, ExecutorPostsToTheQueue) {
  Step();
  bool ran = false;
  MainThreadScheduler::Executor().Post([&] { ran = true; });
  EXPECT_FALSE(ran);
  Step();
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace Utils::Engine
