#pragma once
// The frame loop. Each Step(dt) runs, in order:
//   1. time advances; scene loads and unloads that were asked for are carried out
//   2. PreUpdate hooks (input events, web polling)
//   3. Start of components that have not started
//   4. fixed steps (as many as the accumulated game time holds): FixedUpdate of components,
//      FixedUpdate hooks (physics), routines waiting for the fixed update
//   5. Update of each live, enabled component; Update hooks
//   6. routines resumed (next frame, seconds, predicates, polled objects)
//   7. PreLateUpdate hooks (animation); LateUpdate of components; LateUpdate hooks
//   8. Render hooks; routines waiting for the end of the frame; EndOfFrame hooks
//   9. delayed and deferred destruction; memory of destroyed objects freed
// Everything runs on the main thread. Under test the clock is virtual: time moves only by the
// dt given to Step. Run() drives the loop with real time for the binary.
#include <functional>
#include <string>
#include <utility>

#include "platform/scene/Routine.h"

namespace Engine {

enum class FramePhase { PreUpdate, FixedUpdate, Update, PreLateUpdate, LateUpdate, Render, EndOfFrame };

// When a load hook runs: once per world, around the first scene's load.
enum class LoadPhase {
  BeforeFirstScene,  // before the first scene's objects are made
  AfterFirstScene,   // after they are awake and the scene-loaded event has run
};

struct RunOptions {
  bool realtime = false;           // sleep to the target frame rate and measure real time
  int maxFrames = -1;              // stop after this many frames; -1: no limit
  std::string untilScene;          // stop once a scene of this name is loaded
  std::function<bool()> stopWhen;  // asked after each frame
};

class Runtime {
 public:
  // One frame of `dt` unscaled seconds. Not re-entrant (throws InvalidOperationException).
  static void Step(float dt);
  // Steps `frames` frames of `dt` each.
  static void StepFrames(int frames, float dt);
  // Steps frames of `dt` until `seconds` of unscaled time have passed.
  static void StepSeconds(float seconds, float dt);

  // Tears the whole world down (every object, with OnDisable and OnDestroy; routines; scenes and
  // the scene registry; time; pending loads; the subscribers of the scene and application
  // events), frees the objects, then destroys every per-world value (PerWorld), so that each is
  // made fresh at its next use, and re-arms the load hooks. Frame and load hooks stay registered;
  // per-world state that runs each frame holds a ScopedHook.
  static void Reset();

  // Runs frames until a quit is asked (AppLifecycle), the frame limit, or the scene is reached;
  // then delivers the quit to the components. Returns 0.
  static int Run(const RunOptions& options);

  // Frame hooks run in registration order within their phase; ids are never 0.
  static int AddHook(FramePhase phase, std::function<void()> hook);
  static void RemoveHook(int id);
  static int AddLoadHook(LoadPhase phase, std::function<void()> hook);
  static void RemoveLoadHook(int id);

  // A routine without a host object: it ends when it returns, throws, is stopped or at Reset.
  static RoutineHandle StartRoutine(Routine routine);
  static void StopRoutine(const RoutineHandle& handle);

  static bool InFrame();
  static bool IsMainThread();
};

// A frame hook removed when it goes out of scope; per-world state holds one to run each frame
// of its world.
class ScopedHook {
 public:
  ScopedHook(FramePhase phase, std::function<void()> hook) : id_(Runtime::AddHook(phase, std::move(hook))) {}
  ~ScopedHook() { Runtime::RemoveHook(id_); }
  ScopedHook(ScopedHook&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  ScopedHook& operator=(ScopedHook&& other) noexcept {
    if (this != &other) {
      Runtime::RemoveHook(id_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }

 private:
  int id_;
};

// Frame time. Game time is scaled by timeScale; unscaled and real time are not.
class Time {
 public:
  // During a fixed step, the fixed step.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  // Game time since the active scene finished loading (a single load, or the first scene).
  static float timeSinceLevelLoad();
  static float unscaledTime();
  static float fixedTime();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  // 1 in the first Step.
  static int frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are refused (ArgumentOutOfRangeException)
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);  // must be positive
  static bool inFixedTimeStep();
  // -1: the platform default (60 frames per second in Run).
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace Engine
