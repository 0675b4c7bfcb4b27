/*
 * Drives the world one frame at a time and keeps its clocks. Step advances time, then takes the
 * world through its phases in a fixed order, running components, hooks and routines, and ends by
 * destroying queued objects. Run repeats Step, paced by the wall clock or at a constant dt, until
 * a stop condition holds, while Reset tears the world down. The state behind hooks, routines and
 * Time lives in the World returned by W(), whose inStep flag keeps Step and Reset from being
 * entered inside a frame.
 */
#include "platform/scene/Runtime.h"

#include "platform/scene/FrameDeadline.h"

#include <algorithm>
#include <thread>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Camera.h"
#include "platform/scene/World.h"

namespace Engine {

using detail::Phase;
using detail::W;
using detail::World;

namespace {

// Clears the flag when an exception leaves Step as well; otherwise each later Step or Reset would
// throw.
struct StepGuard {
  World& w;
  ~StepGuard() { w.inStep = false; }
};

}  // namespace

void Runtime::Step(float dt) {
  World& w = W();
  // Checked before the guard exists, so a refused nested call does not clear the outer frame's
  // flag.
  if (w.inStep) throw InvalidOperationException("Runtime::Step called inside a frame.");
  // A negative dt becomes a frame of zero length: the clocks stand still, but the frame is counted
  // and its phases run.
  if (dt < 0) dt = 0;
  w.inStep = true;
  StepGuard guard{w};

  ++w.frameCount;
  w.unscaledDeltaTime = dt;
  w.deltaTime = dt * w.timeScale;
  w.time += w.deltaTime;
  w.unscaledTime += dt;
  if (w.realClock)
    w.realtime = std::chrono::duration<double>(std::chrono::steady_clock::now() - w.clockStart).count();
  else
    w.realtime += dt;

  w.phase = Phase::Scenes;
  w.ProcessSceneRequests();

  w.phase = Phase::PreUpdate;
  w.RunHooks(FramePhase::PreUpdate);
  w.RunPendingStarts();

  w.phase = Phase::Fixed;
  w.fixedAccumulator += w.deltaTime;
  // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over; a further 0.01 then
  // runs one more. The 1e-7 admits a sum that rounding left a hair short, and the test for a
  // positive step keeps the loop from running forever.
  while (w.fixedDeltaTime > 0 && w.fixedAccumulator >= w.fixedDeltaTime - 1e-7) {
    w.fixedAccumulator -= w.fixedDeltaTime;
    w.fixedTime += w.fixedDeltaTime;
    ++w.fixedStepCount;
    // While this is set, Time::deltaTime returns the fixed step instead of the frame's delta.
    w.inFixed = true;
    w.DispatchFixedUpdate();
    w.RunHooks(FramePhase::FixedUpdate);
    w.ResumeFixed();
    w.inFixed = false;
  }
  // Second pass, so that components made during the fixed steps get their Start before the first
  // Update.
  w.RunPendingStarts();

  w.phase = Phase::Update;
  w.DispatchUpdate();
  w.RunHooks(FramePhase::Update);

  w.phase = Phase::Routines;
  w.ResumeRoutines();

  w.phase = Phase::Late;
  w.RunHooks(FramePhase::PreLateUpdate);
  w.DispatchLateUpdate();
  w.RunHooks(FramePhase::LateUpdate);

  w.phase = Phase::Render;
  if (Camera::renderTargets) {
    // A failure while rendering is logged, and the frame still goes on to its end-of-frame and
    // destroy phases.
    try {
      Camera::renderTargets();
    } catch (const std::exception& e) {
      Log::Exception(e, "Camera", true);
    }
  }
  w.RunHooks(FramePhase::Render);

  w.phase = Phase::EndOfFrame;
  w.ResumeEndOfFrame();
  w.RunHooks(FramePhase::EndOfFrame);

  w.phase = Phase::Destroy;
  if (!w.delayed.empty()) {
    // Due times are compared with scaled game time, so a time scale of 0 holds them back. Emptying
    // the entry's reference marks it for the erase below, which also drops entries whose object is
    // already gone.
    for (auto& d : w.delayed)
      if (d.object && w.time >= d.at - 1e-6) {
        w.destroyQueue.push_back(d.object);
        d.object.Reset();
      }
    std::erase_if(w.delayed, [](const World::Delayed& d) { return !d.object; });
  }
  // OnDestroy handlers may destroy more: the queue grows while it is read.
  for (std::size_t i = 0; i < w.destroyQueue.size(); ++i) {
    // Copied, not referenced: a push_back from an OnDestroy handler may reallocate the queue. Get
    // yields null for an object already destroyed, so one queued twice is destroyed once.
    Ref<Object> r = w.destroyQueue[i];
    if (Object* o = r.Get()) w.DestroyNow(o);
  }
  w.destroyQueue.clear();
  w.CompactLists();
  w.FlushGraveyard();
}

void Runtime::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void Runtime::StepSeconds(float seconds, float dt) {
  // Step turns a negative dt into 0, so without this check unscaled time would never reach the
  // end.
  if (dt <= 0) throw ArgumentOutOfRangeException("dt", std::to_string(dt));
  // The 1e-6 spares an extra frame when the summed dt falls just short. Whole frames are run: 0.25
  // s at 0.1 takes three.
  double end = W().unscaledTime + seconds - 1e-6;
  while (W().unscaledTime < end) Step(dt);
}

void Runtime::Reset() {
  World& w = W();
  if (w.inStep) throw InvalidOperationException("Runtime::Reset called inside a frame.");
  w.Teardown();
  // The old world's objects are freed before its per-world state goes: their destructors
  // unregister from that state, not from the next world's.
  w.CompactLists();
  w.FlushGraveyard();
  PerWorldSlot::ResetAll();
  // Objects that per-world values made as they went.
  w.Teardown();
  w.CompactLists();
  w.FlushGraveyard();
}

// Counts from the last deadline, not from now, so late wake-ups do not add up. Once now has passed
// the next deadline, the integer division skips the whole periods missed: last 0, period 16667,
// now 40000 gives 16667 + 1 * 16667 = 33334. The result may lie in the past, by less than one
// period; sleeping until then returns at once.
std::chrono::steady_clock::time_point NextFrameDeadline(std::chrono::steady_clock::time_point last,
                                                        std::chrono::steady_clock::duration period,
                                                        std::chrono::steady_clock::time_point now) {
  // Also keeps a zero period out of the division below.
  if (period <= period.zero()) return now;
  auto next = last + period;
  if (now > next) next += (now - next) / period * period;
  return next;
}

int Runtime::Run(const RunOptions& options) {
  World& w = W();
  using Clock = std::chrono::steady_clock;
  w.realClock = options.realtime;
  if (options.realtime) w.clockStart = Clock::now();
  auto deadline = Clock::now();
  int frames = 0;
  while (!w.quitRequested) {
    // Tested before the step, so a limit of 0 runs no frame.
    if (options.maxFrames >= 0 && frames >= options.maxFrames) break;
    int fps = w.targetFrameRate > 0 ? w.targetFrameRate : 60;
    std::chrono::duration<double> frame(1.0 / fps);
    float dt = static_cast<float>(frame.count());
    if (options.realtime) {
      auto next =
          NextFrameDeadline(deadline, std::chrono::duration_cast<Clock::duration>(frame), Clock::now());
      std::this_thread::sleep_until(next);
      // The frame's game time runs from deadline to deadline, skipped periods included; a stall (a
      // debugger, a slow disk) counts as at most a third of a second.
      dt = std::min(static_cast<float>(std::chrono::duration<double>(next - deadline).count()), 1.0f / 3);
      deadline = next;
    }
    Step(dt);
    ++frames;
    // Asked after the step, so the frame that loaded the scene has run to its end.
    if (!options.untilScene.empty() && SceneManager::IsSceneLoaded(options.untilScene)) break;
    if (options.stopWhen && options.stopWhen()) break;
  }
  // Reached from each way out of the loop, so a frame limit delivers the quit just as a request
  // does.
  AppLifecycle::DeliverQuit();
  return 0;
}

namespace {
int AddTo(std::vector<std::unique_ptr<detail::HookEntry>>& list, std::function<void()> fn) {
  auto& w = W();
  int id = w.nextHookId++;
  // Each entry has its own allocation, so it stays where it is when the list grows, even if a
  // running hook adds another.
  list.push_back(std::make_unique<detail::HookEntry>(detail::HookEntry{id, std::move(fn)}));
  return id;
}

// Id 0 marks an entry as removed. With deferred set it stays in the list, because a hook may be
// removing itself while the list is walked and its own function is running.
void RemoveFrom(std::vector<std::unique_ptr<detail::HookEntry>>& list, int id, bool deferred) {
  for (auto& h : list)
    if (h->id == id) h->id = 0;
  if (!deferred) std::erase_if(list, [](const std::unique_ptr<detail::HookEntry>& h) { return h->id == 0; });
}
}  // namespace

int Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
  return AddTo(W().hooks[static_cast<int>(phase)], std::move(hook));
}

void Runtime::RemoveHook(int id) {
  if (id == 0) return;
  // The caller has just an id, drawn from one counter for all phases, so each list is searched.
  for (auto& list : W().hooks) RemoveFrom(list, id, W().inStep);
}

int Runtime::AddLoadHook(LoadPhase phase, std::function<void()> hook) {
  return AddTo(W().loadHooks[static_cast<int>(phase)], std::move(hook));
}

void Runtime::RemoveLoadHook(int id) {
  for (auto& list : W().loadHooks) RemoveFrom(list, id, false);
}

RoutineHandle Runtime::StartRoutine(Routine routine) {
  if (!routine.handle_ || routine.handle_.done()) return {};
  auto& w = W();
  detail::RoutineState* s = w.AllocRoutine();
  s->top = routine.handle_;
  s->leaf = routine.handle_;
  routine.handle_.promise().state = s;
  // Ownership has passed to the state; the emptied Routine no longer refers to the coroutine.
  routine.handle_ = {};
  // Made before the first resume, since a routine without a wait can end inside Resume.
  RoutineHandle handle(s, s->id);
  w.Resume(s);
  return handle;
}

void Runtime::StopRoutine(const RoutineHandle& handle) {
  // Acts on routines without a host; one that has a host, or has already ended, is left as it is.
  if (handle.IsRunning() && handle.state_->host == nullptr) W().FinishRoutine(handle.state_);
}

bool Runtime::InFrame() { return W().inStep; }

bool Runtime::IsMainThread() { return detail::OnMainThread(); }

// ---- Time ----

float Time::deltaTime() { return W().inFixed ? W().fixedDeltaTime : W().deltaTime; }
float Time::unscaledDeltaTime() { return W().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(W().time); }
double Time::timeAsDouble() { return W().time; }
float Time::timeSinceLevelLoad() { return static_cast<float>(W().time - W().levelLoadTime); }
float Time::unscaledTime() { return static_cast<float>(W().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(W().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
// With the real clock this moves on within a frame; with the virtual one it holds still until the
// next Step.
double Time::realtimeSinceStartupAsDouble() {
  auto& w = W();
  if (w.realClock)
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - w.clockStart).count();
  return w.realtime;
}
int Time::frameCount() { return W().frameCount; }
float Time::timeScale() { return W().timeScale; }
void Time::SetTimeScale(float scale) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
  if (!(scale >= 0)) throw ArgumentOutOfRangeException("timeScale", std::to_string(scale));
  W().timeScale = scale;
}
float Time::fixedDeltaTime() { return W().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
  if (!(step > 0)) throw ArgumentOutOfRangeException("fixedDeltaTime", std::to_string(step));
  W().fixedDeltaTime = step;
}
bool Time::inFixedTimeStep() { return W().inFixed; }
int Time::targetFrameRate() { return W().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { W().targetFrameRate = fps; }

}  // namespace Engine
