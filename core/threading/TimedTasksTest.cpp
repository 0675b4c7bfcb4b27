/*
 * Checks when timed tasks run, how they count frame time and when they leave the list, by stepping
 * frames by hand with chosen lengths. A typical test schedules work that bumps a local counter or
 * appends to a local list, steps some frames, then compares what ran with TaskCount. That work
 * captures the locals by reference, so it may only run while the test body is alive. The last two
 * tests bring in other threads, which schedule while the main thread is inside a pass or stepping
 * through many of them.
 */
#include "core/threading/TimedTasks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/threading/MainThreadScheduler.h"
#include "core/threading/ThreadingWorldTest.h"
#include "platform/runtime/Log.h"

namespace Utils::Engine {
namespace {

using ::testing::ElementsAre;

class TimedTasksTest : public ThreadingTestWorld {
 protected:
  void SetUp() override {
    ThreadingTestWorld::SetUp();
    Step();  // the worker exists from here on
  }
  // Steps `passes` frames of `dt`, noting the pass numbers (from 1) in which `counter` grew.
  std::vector<int> PassesThatRan(int passes, float dt, const int& counter) {
    std::vector<int> out;
    for (int pass = 1; pass <= passes; ++pass) {
      // The counter is a reference to the live value that the work changes during Step, so it has
      // to be copied first. A pass is noted once however much the counter grew; tests that care
      // about the number of runs check the counter itself.
      int before = counter;
      Step(dt);
      if (counter != before) out.push_back(pass);
    }
    return out;
  }
};

TEST_F(TimedTasksTest, OneShotRunsWhenTheTimerReachesTheInterval) {
  int runs = 0;
  auto task = TimedTasks::Schedule([&] { ++runs; }, false, 2.0f);
  EXPECT_EQ(TimedTasks::TaskCount(), 1);
  // No pass has advanced the task yet, so the whole interval is left.
  EXPECT_FLOAT_EQ(task->TimeLeft(), 2.0f);
  // The timer reads 0.5, 1.0, 1.5 and 2.0 after passes 1 to 4. Reaching the interval exactly is
  // enough to run, and passes 5 and 6 add nothing because a one-shot leaves the list.
  EXPECT_THAT(PassesThatRan(6, 0.5f, runs), ElementsAre(4));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(TimedTasks::TaskCount(), 0);
  // The handle outlives the listing: a finished task can still be asked and reports zero, not a
  // negative rest.
  EXPECT_FLOAT_EQ(task->TimeLeft(), 0.0f);
}

TEST_F(TimedTasksTest, TaskCountDuringAPassCountsTheListedTasks) {
  std::vector<int> counts;
  TimedTasks::Schedule([&] { counts.push_back(TimedTasks::TaskCount()); }, false, 0.0f);
  auto stopped = TimedTasks::Schedule([] {}, true, 5.0f);
  // Stopping only marks the task. It stays in the list, and in the count, until a pass comes to
  // it.
  stopped->Stop();
  TimedTasks::Schedule(
      [&] {
        TimedTasks::Schedule([] {}, false, 1.0f);
        counts.push_back(TimedTasks::TaskCount());
      },
      true, 0.0f);
  // The first task sees itself, the stopped one and the third, which makes 3. By the third's turn
  // the other two are gone, and it has just added one, which makes 2.
  Step(0.1f);
  // The first is still listed while it runs; the stopped one is dropped before the third runs,
  // which counts itself and the task it added.
  EXPECT_THAT(counts, ElementsAre(3, 2));
  // The recurring task and the one-second task it added are left; 0.1 is too short for the latter.
  EXPECT_EQ(TimedTasks::TaskCount(), 2);
}

TEST_F(TimedTasksTest, RecurringCarriesTheOvershoot) {
  int runs = 0;
  TimedTasks::Schedule([&] { ++runs; }, true, 1.0f);
  // The timer reaches 1.2 in pass 3 and keeps 0.2, reaches 1.0 in pass 5 and keeps nothing, then
  // reaches 1.2 again in pass 8. Setting it to zero after each run would move the second run to
  // pass 6.
  EXPECT_THAT(PassesThatRan(8, 0.4f, runs), ElementsAre(3, 5, 8));
  EXPECT_EQ(TimedTasks::TaskCount(), 1);
}

TEST_F(TimedTasksTest, ALongFrameIsCaughtUpOneRunPerPass) {
  int runs = 0;
  TimedTasks::Schedule([&] { ++runs; }, true, 0.25f);
  Step(1.0f);
  EXPECT_EQ(runs, 1);  // timer 0.75 left over
  // With no time added, the leftover pays for the runs: 0.75, 0.5 and 0.25 each cover one
  // interval, and pass 4 finds 0 and does nothing.
  EXPECT_THAT(PassesThatRan(4, 0.0f, runs), ElementsAre(1, 2, 3));
}

TEST_F(TimedTasksTest, FrozenGameTimeStopsAllButZeroIntervals) {
  int timed = 0, everyFrame = 0, negative = 0;
  TimedTasks::Schedule([&] { ++timed; }, true, 0.1f);
  TimedTasks::Schedule([&] { ++everyFrame; }, true, 0.0f);
  auto raised = TimedTasks::Schedule([&] { ++negative; }, true, -3.0f);
  // A negative interval is raised to zero when scheduled, so the task behaves like one that runs
  // in each pass.
  EXPECT_EQ(raised->Interval(), 0.0f);
  ::Engine::Time::SetTimeScale(0);
  StepFrames(5);
  ::Engine::Time::SetTimeScale(1);
  // At time scale 0 the frames add nothing, so a timer never gets to 0.1, while an interval of
  // zero is met without any time passing.
  EXPECT_EQ(timed, 0);
  EXPECT_EQ(everyFrame, 5);
  EXPECT_EQ(negative, 5);
}

TEST_F(TimedTasksTest, StoppedTasksAreDroppedAtTheNextPassUnlessScheduledAgain) {
  std::vector<std::string> ran;
  auto a = TimedTasks::Schedule([&] { ran.push_back("a"); }, false, 1.0f);
  auto b = TimedTasks::Schedule([&] { ran.push_back("b"); }, false, 1.0f);
  auto c = TimedTasks::Schedule([&] { ran.push_back("c"); }, false, 1.0f);
  // Brings the three timers to 0.5, half of their interval, so the next half second shows which of
  // them kept their count.
  Step(0.5f);
  a->Stop();
  TimedTasks::Schedule(a);  // keeps its place and its timer
  TimedTasks::Unschedule(c);
  EXPECT_TRUE(c->Stopped());
  // The unscheduled task still counts here, because only the next pass takes it out.
  EXPECT_EQ(TimedTasks::TaskCount(), 3);
  Step(0.5f);
  // Had rescheduling restarted the timer of "a", it would stand at 0.5 now and not have run; had
  // it moved the task to the end, "b" would come first.
  EXPECT_THAT(ran, ElementsAre("a", "b"));
  EXPECT_EQ(TimedTasks::TaskCount(), 0);
  // A stopped task keeps what it counted; a finished one-shot runs in the first pass after.
  TimedTasks::Schedule(c);
  TimedTasks::Schedule(b);
  Step(0.5f);
  // The order is that of rescheduling. "c" had counted 0.5 before it was stopped and needs just
  // this half second more.
  EXPECT_THAT(ran, ElementsAre("a", "b", "c", "b"));
}

TEST_F(TimedTasksTest, FailingWorkEndsItsTask) {
  ::Engine::LogCapture capture;
  int failing = 0, aborting = 0, after = 0;
  TimedTasks::Schedule(
      [&] {
        ++failing;
        throw ::Engine::InvalidOperationException("task failed");
      },
      true, 0.0f);
  TimedTasks::Schedule(
      [&] {
        ++aborting;
        throw AbortTimedTaskException();
      },
      true, 0.0f);
  TimedTasks::Schedule([&] { ++after; }, true, 0.0f);
  StepFrames(3);
  EXPECT_EQ(failing, 1);
  EXPECT_EQ(aborting, 1);
  // A throwing task must not cut the pass short: the task listed after the two failing ones still
  // runs in all three frames.
  EXPECT_EQ(after, 3);
  // Only the ordinary exception is logged. The abort exception ends its task silently, so the
  // total stays at 1.
  EXPECT_EQ(capture.Count(::Engine::LogType::Exception), 1);
  EXPECT_EQ(capture.Count(::Engine::LogType::Exception, "task failed"), 1);
  EXPECT_EQ(TimedTasks::TaskCount(), 1);
  EXPECT_STREQ(AbortTimedTaskException().what(),
               "This exception should only be used for aborting timed tasks.");
}

TEST_F(TimedTasksTest, ATaskScheduledByWorkIsFirstAdvancedInTheNextPass) {
  std::vector<int> frames;
  TimedTasks::Schedule(
      [&] { TimedTasks::Schedule([&] { frames.push_back(::Engine::Time::frameCount()); }, false, 0.0f); },
      false, 0.0f);
  // The number of the first frame stepped below. The outer task runs in it, and the inner one,
  // though its interval is zero, waits for the frame after.
  int first = ::Engine::Time::frameCount() + 1;
  StepFrames(3);
  EXPECT_THAT(frames, ElementsAre(first + 1));
}

TEST_F(TimedTasksTest, AOneShotThatSchedulesItselfRunsAgain) {
  int runs = 0;
  // Declared ahead of the assignment so that the work can name its own handle. It is captured by
  // reference and is filled by the time a pass runs the work.
  std::shared_ptr<TimedTasks::Task> task;
  task = TimedTasks::Schedule(
      [&] {
        if (++runs < 3) TimedTasks::Schedule(task);
      },
      false, 0.3f);
  // The timer passes 0.3 in pass 2, at 0.4, and is not reset by rescheduling, so passes 3 and 4
  // run the work at once. The third run does not reschedule, which ends it.
  EXPECT_THAT(PassesThatRan(6, 0.2f, runs), ElementsAre(2, 3, 4));
  EXPECT_EQ(TimedTasks::TaskCount(), 0);
  task.reset();
}

TEST_F(TimedTasksTest, WrappedTasksKeepTheirFirstInterval) {
  struct Counting : TimedTasks::ITask {
    bool Recurring() const override { return recurring; }
    float Interval() const override { return interval; }
    void DoWork() override { ++runs; }
    bool recurring = true;
    float interval = 1.0f;
    int runs = 0;
  };
  auto counting = std::make_shared<Counting>();
  auto handle = TimedTasks::Schedule(counting);
  // Interval and recurrence are read once, on scheduling. If they were read again, the task would
  // not run at 1.0 and 2.0 seconds, in passes 2 and 4.
  counting->interval = 100.0f;
  counting->recurring = false;
  EXPECT_TRUE(handle->Recurring());
  EXPECT_THAT(PassesThatRan(4, 0.5f, counting->runs), ElementsAre(2, 4));
}

TEST_F(TimedTasksTest, ArgumentsAndMissingValues) {
  std::vector<std::string> got;
  TimedTasks::Schedule([&](int a) { got.push_back(std::to_string(a)); }, 1, false, 0.0f);
  TimedTasks::Schedule([&](std::string a, int b) { got.push_back(a + std::to_string(b)); }, std::string("x"),
                       2, false, 0.0f);
  TimedTasks::Schedule([&](char a, char b, char c) { got.push_back({a, b, c}); }, 'a', 'b', 'c', false, 0.0f);
  Step();
  EXPECT_THAT(got, ElementsAre("1", "x2", "abc"));

  // A missing task or action is refused at the call, with the parameter's name, instead of failing
  // later inside a pass.
  ExpectArgumentNull([] { TimedTasks::Schedule(std::shared_ptr<TimedTasks::Task>{}); }, "task");
  ExpectArgumentNull([] { TimedTasks::Schedule(std::shared_ptr<TimedTasks::ITask>{}); }, "task");
  ExpectArgumentNull([] { TimedTasks::Unschedule(nullptr); }, "task");
  ExpectArgumentNull([] { TimedTasks::Schedule(std::function<void()>{}, false, 1.0f); }, "action");
  ExpectArgumentNull([] { TimedTasks::Schedule(std::function<void(int)>{}, 1, false, 1.0f); }, "action");
  ExpectArgumentNull([] { TimedTasks::DelegateTask<int>(false, 1.0f, nullptr, 1); }, "action");
  // The three one-shots have run and the refused calls left nothing in the list.
  EXPECT_EQ(TimedTasks::TaskCount(), 0);
}

// Work may wait for a thread that schedules: the pass does not hold the list's lock.
TEST_F(TimedTasksTest, WorkMayWaitForAThreadThatSchedules) {
  std::atomic<int> laterRuns = 0;
  TimedTasks::Schedule(
      [&] {
        std::thread([&] {
          TimedTasks::Schedule([&] { ++laterRuns; }, false, 0.0f);
          // The main thread's queue has to accept work from here as well; if this call waited for
          // the running frame to end, the join would never return.
          MainThreadScheduler::Schedule([] {});
        }).join();
      },
      false, 0.0f);
  // The first frame runs the waiting work, the second the task that the thread added meanwhile.
  StepFrames(2);
  EXPECT_EQ(laterRuns, 1);
}

TEST_F(TimedTasksTest, ProducersOnOtherThreadsWhileThePassRuns) {
  constexpr int kThreads = 4, kTasks = 1000;
  std::atomic<int> runs = 0, stopped = 0, done = 0;
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t)
    producers.emplace_back([&] {
      for (int i = 0; i < kTasks; ++i) {
        auto task = TimedTasks::Schedule([&] { ++runs; }, false, 0.0f);
        // The main thread may run the task between this check and Stop, so a task counted as
        // stopped may have run too. That is why the checks at the end are bounds and not an exact
        // sum.
        if (i % 3 == 0 && !task->Stopped()) {
          task->Stop();
          ++stopped;
        }
        if (i % 64 == 0) std::this_thread::yield();
      }
      ++done;
    });
  while (done < kThreads) Step();
  for (auto& p : producers) p.join();
  // Tasks added after the last pass of the loop are still listed; these frames run or drop them.
  StepFrames(2);
  EXPECT_EQ(TimedTasks::TaskCount(), 0);
  // Each task ran once, or was stopped before its pass came.
  EXPECT_GE(runs, kThreads * kTasks - stopped);
  // With 334 of the 1000 tasks per thread eligible for stopping, at most 1336 are stopped, so runs
  // lies between 2664 and 4000. More than 4000 would mean that a one-shot ran twice.
  EXPECT_LE(runs, kThreads * kTasks);
}

}  // namespace
}  // namespace Utils::Engine
