/*
 * Checks in which frame routines start, resume and end, by stepping a world under a virtual clock.
 * Coroutines started on a host component or on the runtime itself write frame numbers, strings or
 * counts, which are compared with exact values after a few steps. A body runs inside StartRoutine
 * up to its first wait, so what stands before that wait is recorded before any frame. The
 * coroutines write to test locals through references, so those locals, and lambdas with captures,
 * have to outlive the last step that resumes them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class RoutineTest : public TestWorld {
 protected:
  // With log left null the callbacks record nothing, so a test that needs a host merely to own
  // routines can ignore it.
  struct Host : MonoBehaviour {
    std::vector<std::string>* log = nullptr;
    void Update() override {
      if (log) log->push_back("Update");
    }
    void LateUpdate() override {
      if (log) log->push_back("LateUpdate");
    }
  };
  Host* MakeHost(const char* name = "Host") { return GameObject::Create(name)->AddComponent<Host>(); }
};

// Resumes after each wait are written with the frame number they happen in.
template <class Wait>
Routine Waiter(std::vector<int>& frames, std::function<Wait()> wait, int times = 1) {
  for (int i = 0; i < times; ++i) {
    // The wait is built anew on each lap. The factory is a by-value parameter and so lives in the
    // coroutine frame; held by reference it would dangle once the call that made the routine had
    // returned.
    co_await wait();
    frames.push_back(Time::frameCount());
  }
}

TEST_F(RoutineTest, WaitsResumeInExactFramesUnderTheVirtualClock) {
  // dt 0.1 s; started between frames 0 and 1.
  struct Case {
    const char* name;
    std::function<Routine(std::vector<int>&)> make;
    std::vector<int> frames;
  };
  bool flag = false;
  std::vector<Case> cases{
      {"NextFrame x3",
       [](auto& f) {
         return Waiter<NextFrame>(
             f, [] { return NextFrame(); }, 3);
       },
       {1, 2, 3}},
      {"Seconds 0.3",
       [](auto& f) { return Waiter<WaitForSeconds>(f, [] { return WaitForSeconds(0.3f); }); },
       {3}},
      {"Seconds 0 waits a frame",
       [](auto& f) { return Waiter<WaitForSeconds>(f, [] { return WaitForSeconds(0); }); },
       {1}},
      {"Realtime 0.25",
       [](auto& f) {
         // Real time reads 0.1, 0.2, 0.3 in the first three frames; 0.3 is the first value past
         // 0.25, hence frame 3.
         return Waiter<WaitForSecondsRealtime>(f, [] { return WaitForSecondsRealtime(0.25f); });
       },
       {3}},
      {"Until flag",
       [&](auto& f) { return Waiter<WaitUntil>(f, [&] { return WaitUntil([&] { return flag; }); }); },
       {4}},
      {"While !flag",
       [&](auto& f) { return Waiter<WaitWhile>(f, [&] { return WaitWhile([&] { return !flag; }); }); },
       {4}},
      {"EndOfFrame x2",
       [](auto& f) {
         // The first wait ends at the close of frame 1. The second starts there, too late for that
         // same frame, and ends in frame 2.
         return Waiter<EndOfFrame>(
             f, [] { return EndOfFrame(); }, 2);
       },
       {1, 2}},
      {"FixedUpdate",
       [](auto& f) { return Waiter<WaitForFixedUpdate>(f, [] { return WaitForFixedUpdate(); }); },
       {1}},
  };
  for (auto& c : cases) {
    // Sets the frame count back to 0 and removes the previous case's host, so the expected numbers
    // count from 1 in each row.
    Runtime::Reset();
    flag = false;
    std::vector<int> frames;
    MakeHost()->StartRoutine(c.make(frames));
    // Six frames go past the latest expected resume, in frame 4, so a surplus resume would show up
    // as an extra entry.
    for (int i = 1; i <= 6; ++i) {
      if (i == 4) flag = true;  // set before frame 4
      Step();
    }
    EXPECT_EQ(frames, c.frames) << c.name;
  }
}

// At scale 0.5 a 0.1 s frame adds 0.05 s of game time, so 0.2 scaled seconds take 4 frames, while
// 0.2 real seconds take 2.
TEST_F(RoutineTest, ScaledSecondsFollowTimeScaleAndRealtimeDoesNot) {
  std::vector<int> scaled, real;
  auto* host = MakeHost();
  Time::SetTimeScale(0.5f);
  host->StartRoutine(Waiter<WaitForSeconds>(scaled, [] { return WaitForSeconds(0.2f); }));
  host->StartRoutine(Waiter<WaitForSecondsRealtime>(real, [] { return WaitForSecondsRealtime(0.2f); }));
  StepFrames(5);
  EXPECT_EQ(scaled, std::vector<int>{4});
  EXPECT_EQ(real, std::vector<int>{2});
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
}

TEST_F(RoutineTest, RoutineRunsAtOnceUntilItsFirstWaitAndAfterUpdates) {
  std::vector<std::string> log;
  auto* host = MakeHost();
  host->log = &log;
  auto body = [](std::vector<std::string>& l) -> Routine {
    l.push_back("start");
    co_await NextFrame();
    l.push_back("resumed");
  };
  host->StartRoutine(body(log));
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  Step();
  // "start" was written inside StartRoutine. The resume falls between Update and LateUpdate
  // because Step resumes routines in a phase of its own between those two.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "Update", "resumed", "LateUpdate"}));
}

// Awaiting a routine runs it at once as part of the outer one, and the outer body goes on in the
// same frame in which the inner one ends.
TEST_F(RoutineTest, NestedRoutinesAndPolledObjects) {
  struct Request {
    bool done = false;
    bool IsDone() const { return done; }
  };
  Request request;
  std::vector<std::string> log;
  auto inner = [](std::vector<std::string>& l) -> Routine {
    l.push_back("inner start");
    co_await NextFrame();
    l.push_back("inner end");
  };
  auto outer = [&](std::vector<std::string>& l) -> Routine {
    co_await inner(l);
    l.push_back("outer after inner " + std::to_string(Time::frameCount()));
    // The wait reads the caller's own object: done is set after this wait has begun, between
    // frames 2 and 3, and the routine resumes in frame 3.
    co_await request;
    l.push_back("polled " + std::to_string(Time::frameCount()));
    Request* p = &request;
    co_await p;  // already done: no wait
    l.push_back("pointer " + std::to_string(Time::frameCount()));
  };
  MakeHost()->StartRoutine(outer(log));
  EXPECT_EQ(log, std::vector<std::string>{"inner start"});
  StepFrames(2);
  request.done = true;
  StepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer after inner 1", "polled 3",
                                           "pointer 3"}));
}

// A wait on a handle works across hosts, and the waiter resumes in the frame in which the worker
// ends: 0.2 s at 0.1 s a frame gives frame 2 for both.
TEST_F(RoutineTest, WaitingForAnotherStartedRoutine) {
  std::vector<std::string> log;
  auto* host = MakeHost();
  auto worker = [](std::vector<std::string>& l) -> Routine {
    co_await WaitForSeconds(0.2f);
    l.push_back("worker done " + std::to_string(Time::frameCount()));
  };
  auto waiter = [](std::vector<std::string>& l, RoutineHandle h) -> Routine {
    co_await h;
    l.push_back("waiter resumed " + std::to_string(Time::frameCount()));
  };
  RoutineHandle w = host->StartRoutine(worker(log));
  MakeHost("Other")->StartRoutine(waiter(log, w));
  StepFrames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"worker done 2", "waiter resumed 2"}));
}

TEST_F(RoutineTest, ARoutineAlreadyRunToItsEndDoesNotStartAgain) {
  int runs = 0;
  auto once = [](int& n) -> Routine {
    ++n;
    co_return;
  };
  auto host = MakeHost();
  Routine r = once(runs);
  // Takes the routine by reference, so r still holds the finished coroutine afterwards and can be
  // offered to StartRoutine a second time.
  auto outer = [](Routine& inner) -> Routine { co_await inner; };
  host->StartRoutine(outer(r));
  EXPECT_EQ(runs, 1);
  // A finished routine yields a handle that is not running, and its body is not entered again, so
  // runs stays at 1.
  EXPECT_FALSE(host->StartRoutine(std::move(r)).IsRunning());
  EXPECT_EQ(runs, 1);
}

// With no host there is no object whose destruction could end the routine; it runs until
// StopRoutine or Reset.
TEST_F(RoutineTest, RoutinesWithoutAHostRunUntilStoppedOrReset) {
  int n = 0;
  auto ticker = [](int& count) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++count;
    }
  };
  RoutineHandle a = Runtime::StartRoutine(ticker(n));
  StepFrames(2);
  EXPECT_EQ(n, 2);
  // The handle ends the ticker between frames, so the next Step leaves n at 2.
  Runtime::StopRoutine(a);
  Step();
  EXPECT_EQ(n, 2);
  RoutineHandle b = Runtime::StartRoutine(ticker(n));
  SceneManager::RegisterScene("A", [](Scene) {});
  SceneManager::LoadScene("A");
  Step();
  EXPECT_TRUE(b.IsRunning());  // scene loads do not end it
  Runtime::Reset();
  EXPECT_FALSE(b.IsRunning());
}

TEST_F(RoutineTest, StopOneStopAllAndEndWithHost) {
  // One counter per routine: [0] is stopped by handle after one frame, [1] by StopAllRoutines
  // after two, [2] ends with its host.
  int ticks[3] = {0, 0, 0};
  auto ticker = [](int& n) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++n;
    }
  };
  auto* host = MakeHost();
  RoutineHandle a = host->StartRoutine(ticker(ticks[0]));
  host->StartRoutine(ticker(ticks[1]));
  auto* other = MakeHost("Other");
  RoutineHandle c = other->StartRoutine(ticker(ticks[2]));
  Step();
  host->StopRoutine(a);
  EXPECT_FALSE(a.IsRunning());
  Step();
  EXPECT_EQ(ticks[0], 1);
  EXPECT_EQ(ticks[1], 2);
  host->StopAllRoutines();
  EXPECT_EQ(host->routineCount(), 0);
  // Takes effect in the destroy phase at the end of the next Step, after routines have been
  // resumed, which gives ticks[2] its third count.
  Destroy(other->gameObject());
  Step();
  EXPECT_FALSE(c.IsRunning());
  StepFrames(2);
  EXPECT_EQ(ticks[1], 2);
  EXPECT_EQ(ticks[2], 3);  // resumed in the frame of its host's destruction, then never again
}

// Deactivation ends routines for good: after SetActive(true) the old one does not pick up again,
// so n is still 0 two frames later. Starting on an inactive host logs one error and returns a
// handle that is not running.
TEST_F(RoutineTest, DeactivatingTheHostStopsItsRoutinesAndInactiveHostsStartNone) {
  LogCapture log;
  int n = 0;
  auto ticker = [](int& count) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++count;
    }
  };
  auto* host = MakeHost();
  RoutineHandle h = host->StartRoutine(ticker(n));
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  RoutineHandle none = host->StartRoutine(ticker(n));
  EXPECT_FALSE(none.IsRunning());
  EXPECT_EQ(log.Count(LogType::Error, "inactive"), 1);
  host->gameObject()->SetActive(true);
  StepFrames(2);
  EXPECT_EQ(n, 0);
}

// An exception that leaves the outermost body ends that routine and is logged with the host's
// name; its siblings on the same host go on. One thrown by an awaited inner routine surfaces at
// the co_await, where the outer body can catch it, and then nothing is logged. Hence a single log
// entry for two throws.
TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutineAndIsLoggedOnce) {
  LogCapture log;
  int good = 0;
  bool caught = false;
  auto bad = []() -> Routine {
    co_await NextFrame();
    throw InvalidOperationException("routine failed");
  };
  auto failingInner = []() -> Routine {
    co_await NextFrame();
    throw FormatException("inner failed");
  };
  auto catcher = [&](bool& c) -> Routine {
    try {
      co_await failingInner();
    } catch (const FormatException&) {
      c = true;
    }
  };
  auto ticker = [](int& count) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++count;
    }
  };
  auto* host = MakeHost("Thrower");
  RoutineHandle h = host->StartRoutine(bad());
  host->StartRoutine(ticker(good));
  host->StartRoutine(catcher(caught));
  StepFrames(3);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(good, 3);
  EXPECT_TRUE(caught);
  EXPECT_EQ(log.Count(LogType::Exception), 1);
  EXPECT_EQ(log.Count(LogType::Exception, "'Thrower'"), 1);
  EXPECT_EQ(log.Count(LogType::Exception, "routine failed"), 1);
}

TEST_F(RoutineTest, RoutineThatStopsItselfFinishesItsStepSafely) {
  struct SelfStopper : MonoBehaviour {
    int after = 0;
    Routine Body() {
      co_await NextFrame();
      // The coroutine is running when it is stopped, so its frame has to stay alive until the next
      // wait. That wait never returns, which leaves after at 1.
      StopAllRoutines();
      ++after;  // the rest of this step still runs
      co_await NextFrame();
      ++after;
    }
  };
  auto* s = GameObject::Create("S")->AddComponent<SelfStopper>();
  s->StartRoutine(s->Body());
  StepFrames(3);
  EXPECT_EQ(s->after, 1);
  EXPECT_EQ(s->routineCount(), 0);
}

}  // namespace
}  // namespace Engine
