/*
 * Checks the frame loop: phase order, fixed steps, clocks, reset, the ways Run ends, and the
 * deadline arithmetic that paces it. Hooks and components record what happens during a step, and
 * the test compares the record afterwards. Since frame hooks survive Runtime::Reset, each test has
 * to remove its own, through ScopedHook or by id, or they would run in later tests.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FrameDeadline.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class RuntimeTest : public TestWorld {};

// At namespace scope so that the component and the hooks without captures can write to one list; a
// test clears it before use.
std::vector<std::string> trace;

struct Traced : MonoBehaviour {
  void FixedUpdate() override { trace.push_back("FixedUpdate"); }
  void Update() override { trace.push_back("Update"); }
  void LateUpdate() override { trace.push_back("LateUpdate"); }
};

TEST_F(RuntimeTest, FramePhasesRunInOrder) {
  trace.clear();
  ScopedHook pre(FramePhase::PreUpdate, [] { trace.push_back("PreUpdate"); });
  ScopedHook fixed(FramePhase::FixedUpdate, [] { trace.push_back("physics"); });
  ScopedHook update(FramePhase::Update, [] { trace.push_back("update hook"); });
  ScopedHook preLate(FramePhase::PreLateUpdate, [] { trace.push_back("animation"); });
  ScopedHook late(FramePhase::LateUpdate, [] { trace.push_back("late hook"); });
  ScopedHook render(FramePhase::Render, [] { trace.push_back("render"); });
  ScopedHook end(FramePhase::EndOfFrame, [] { trace.push_back("end"); });
  auto* host = GameObject::Create("T")->AddComponent<Traced>();
  // Passes through two phases in a single frame: resumed by NextFrame after Update, it then waits
  // for the end of that same frame. The next lap waits for frame 2, which is not run, so each
  // string appears once.
  auto routine = []() -> Routine {
    for (;;) {
      co_await NextFrame();
      trace.push_back("routine");
      co_await EndOfFrame();
      trace.push_back("end of frame");
    }
  };
  host->StartRoutine(routine());
  // At the default fixed step, a frame of 0.02 s holds exactly one, so "FixedUpdate" and "physics"
  // appear once.
  Step(0.02f);
  EXPECT_EQ(trace, (std::vector<std::string>{"PreUpdate", "FixedUpdate", "physics", "Update", "update hook",
                                             "routine", "animation", "LateUpdate", "late hook", "render",
                                             "end of frame", "end"}));
}

// The remainder of one frame carries over into the next, and inside a step deltaTime reads as the
// fixed step.
TEST_F(RuntimeTest, FixedStepsAccumulateFromScaledTime) {
  int steps = 0;
  ScopedHook fixed(FramePhase::FixedUpdate, [&] {
    ++steps;
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
    EXPECT_TRUE(Time::inFixedTimeStep());
  });
  Step(0.05f);  // 2 steps, 0.01 left
  EXPECT_EQ(steps, 2);
  Step(0.01f);  // 0.02: one more
  EXPECT_EQ(steps, 3);
  Time::SetTimeScale(0);
  // At scale 0 a full second adds no game time, so no fixed step runs.
  Step(1.0f);
  EXPECT_EQ(steps, 3);
  Time::SetTimeScale(1);
  Time::SetFixedDeltaTime(0.5f);
  // One second at a step of 0.5 gives two more steps, 3 + 2 = 5.
  Step(1.0f);
  EXPECT_EQ(steps, 5);
  EXPECT_THROW(Time::SetFixedDeltaTime(0), ArgumentOutOfRangeException);
  EXPECT_THROW(Time::SetTimeScale(-1), ArgumentOutOfRangeException);
}

// Three frames of 0.1 at scale 2 give 0.6 of game time, but 0.3 of unscaled time and, under the
// virtual clock, 0.3 of real time.
TEST_F(RuntimeTest, TimeValuesUnderTheVirtualClock) {
  Time::SetTimeScale(2);
  StepFrames(3, 0.1f);
  EXPECT_EQ(Time::frameCount(), 3);
  EXPECT_NEAR(Time::time(), 0.6f, 1e-5f);
  EXPECT_NEAR(Time::unscaledTime(), 0.3f, 1e-5f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 0.3f, 1e-5f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
  EXPECT_FALSE(Time::inFixedTimeStep());
  Runtime::Reset();
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::time(), 0.0f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(RuntimeTest, StepIsNotReentrantAndHooksMayRemoveThemselves) {
  LogCapture log;
  int calls = 0;
  int id = 0;
  // The lambda captures id by reference because AddHook returns it after the lambda is made; by
  // the time the hook runs, it is set.
  id = Runtime::AddHook(FramePhase::Update, [&] {
    ++calls;
    // Inside a frame the entry is merely marked, so the function can go on running after its own
    // removal. It is not called in frames 2 and 3.
    Runtime::RemoveHook(id);
    Runtime::Step(0.1f);  // refused, logged
  });
  StepFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.Count(LogType::Exception, "inside a frame"), 1);
  EXPECT_FALSE(Runtime::InFrame());
}

TEST_F(RuntimeTest, ResetTearsDownObjectsThenMakesPerWorldValuesFresh) {
  // Static because the local struct below uses it: a local class cannot use automatic variables of
  // its enclosing function.
  static PerWorld<std::vector<std::string>> journal;
  // Registered with the world's value on enable; gone with the world.
  struct Probe : MonoBehaviour {
    std::vector<std::string>* registeredIn = nullptr;
    void OnEnable() override { (registeredIn = &*journal)->push_back("enabled"); }
    void OnDestroy() override {
      // The teardown runs before the values go: the destroyed object still sees its own world.
      EXPECT_EQ(&*journal, registeredIn);
      journal->push_back("destroyed");
    }
    // Runs when the memory is freed, which Reset does before it destroys the per-world values.
    ~Probe() override { EXPECT_TRUE(journal.Exists()); }
  };
  auto* go = GameObject::Create("Kept");
  go->AddComponent<Probe>();
  // Surviving scene loads does not protect an object from Reset.
  DontDestroyOnLoad(go);
  Ref<GameObject> ref = go;
  EXPECT_EQ(*journal, (std::vector<std::string>{"enabled"}));
  const unsigned generation = PerWorldSlot::Generation();
  Runtime::Reset();
  EXPECT_FALSE(ref);
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 0);
  EXPECT_EQ(PerWorldSlot::Generation(), generation + 1);
  // Asked before the next line, whose access creates a fresh, empty value.
  EXPECT_FALSE(journal.Exists());
  EXPECT_TRUE(journal->empty());
}

// The three ways out are tried in turn, with a Reset between them so that frame counts start from
// 0 again.
TEST_F(RuntimeTest, RunStopsAtFrameLimitSceneOrQuit) {
  SceneManager::RegisterScene("Intro", [](Scene) {});
  SceneManager::RegisterScene("Main", [](Scene) {});
  SceneManager::LoadScene("Intro");
  RunOptions frames;
  frames.maxFrames = 5;
  EXPECT_EQ(Runtime::Run(frames), 0);
  EXPECT_EQ(Time::frameCount(), 5);
  // Holds although no quit was asked for: Run delivers one however its loop ends.
  EXPECT_TRUE(AppLifecycle::isQuitting());

  Runtime::Reset();
  // Registered again because Reset empties the scene registry.
  SceneManager::RegisterScene("Intro", [](Scene) {});
  SceneManager::RegisterScene("Main", [](Scene) {});
  SceneManager::LoadScene("Intro");
  int hook = Runtime::AddHook(FramePhase::Update, [] {
    // Asked for during Update of frame 3, the load is carried out at the start of frame 4, and Run
    // stops after that frame.
    if (Time::frameCount() == 3) SceneManager::LoadScene("Main");
  });
  RunOptions until;
  until.untilScene = "Main";
  Runtime::Run(until);
  EXPECT_EQ(Time::frameCount(), 4);
  Runtime::RemoveHook(hook);

  Runtime::Reset();
  hook = Runtime::AddHook(FramePhase::Update, [] {
    // The request does not cut the frame short: frame 7 completes, and the loop ends before an
    // eighth.
    if (Time::frameCount() == 7) AppLifecycle::RequestQuit();
  });
  Runtime::Run(RunOptions{});
  EXPECT_EQ(Time::frameCount(), 7);
  Runtime::RemoveHook(hook);
}

TEST(FrameDeadlineTest, TheNextDeadlineIsOnePeriodOnAndLateFramesSkipWholePeriods) {
  using Clock = std::chrono::steady_clock;
  using std::chrono::microseconds;
  const Clock::time_point start{};
  const Clock::duration period = microseconds(16667);
  struct Case {
    const char* name;
    microseconds now, next;
  };
  const Case cases[] = {
      {"early: one period after the last deadline", microseconds(5000), microseconds(16667)},
      {"a long sleep does not move the one after", microseconds(16000), microseconds(16667)},
      {"just on time", microseconds(16667), microseconds(16667)},
      {"late within the period: the missed deadline, at once", microseconds(20000), microseconds(16667)},
      {"two periods late: one skipped", microseconds(40000), microseconds(33334)},
      {"far behind", microseconds(1000000), microseconds(16667 * 59)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NextFrameDeadline(start, period, start + c.now), start + c.next);
  }
  // Frames that take less than their period hold to the grid however long each wake-up is late.
  Clock::time_point deadline = start;
  for (int frame = 1; frame <= 600; ++frame) {
    // Wake-ups come 0 to 1800 µs late and the work takes 9000, at most 10800 of the 16667 in a
    // period. No period is skipped, so 600 frames end exactly 600 periods on.
    Clock::time_point woke = deadline + microseconds(frame % 7 * 300);
    deadline = NextFrameDeadline(deadline, period, woke + microseconds(9000));
  }
  EXPECT_EQ(deadline, start + 600 * period);
}

TEST_F(RuntimeTest, TimeSinceLevelLoadCountsScaledTimeFromTheLastActiveLoad) {
  SceneManager::RegisterScene("A", [](Scene) {});
  SceneManager::RegisterScene("B", [](Scene) {});
  StepFrames(5);
  // Before any load the count runs from time 0, so both values agree.
  EXPECT_NEAR(Time::timeSinceLevelLoad(), Time::time(), 1e-5f);
  SceneManager::LoadScene("A");
  Step();
  float atLoad = Time::timeSinceLevelLoad();
  EXPECT_LE(atLoad, kFrame + 1e-5f);
  Time::SetTimeScale(2);
  StepFrames(3);
  // Three frames of 0.1 at scale 2 add 0.6; the additive load's frame below adds another 0.2.
  EXPECT_NEAR(Time::timeSinceLevelLoad(), atLoad + 0.6f, 1e-5f);
  // An additive load leaves the active scene, and its clock, alone.
  SceneManager::LoadScene("B", LoadSceneMode::Additive);
  Step();
  EXPECT_NEAR(Time::timeSinceLevelLoad(), atLoad + 0.8f, 1e-5f);
  SceneManager::LoadScene("B");
  Step();
  // A single load starts the count again; at most one frame of game time, 0.1 * 2, can have passed
  // since.
  EXPECT_LE(Time::timeSinceLevelLoad(), 0.2f + 1e-5f);
}

}  // namespace
}  // namespace Engine
