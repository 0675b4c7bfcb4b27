/*
 * Runs function calls made from code, and whole scripts in the background, using pooled call
 * objects. Get binds a ScriptInvocation to a function; it can then be pushed to the executor or
 * driven through Update, and its results are read once the function stops executing. Pushed
 * scripts and calls wait in locked lists until UpdateScripts adopts them, updates them and drops
 * them when they end. While the executor holds a call, heldByExecutor_ makes PreRelease leave the
 * release to it.
 */
#include "script/exec/ScriptInvocation.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "engine/debug/Debug.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "script/exec/ScriptException.h"
#include "script/exec/ScriptFunction.h"

namespace VeskScript {

namespace {

// `owned` keeps the objects Get makes alive, while `pool` holds bare pointers to released ones, so
// a caller must not delete what Get returns. `made` counts creations and does not drop when
// Release deletes an object.
struct InvocationPool {
  std::mutex lock;
  std::deque<ScriptInvocation*> pool;
  std::vector<std::unique_ptr<ScriptInvocation>> owned;
  std::size_t made = 0;
};
Engine::PerWorld<InvocationPool> invocations;

// Pushes go to the new lists under their locks. UpdateScripts walks the other two with no lock
// held, so a script or call may push more work while it is being updated.
struct ExecutorState {
  ScriptBackgroundExecutor* instance = nullptr;
  std::mutex newScriptLock;
  std::vector<std::shared_ptr<Script>> newScriptList;
  std::vector<std::shared_ptr<Script>> scriptList;
  std::mutex newInvocationLock;
  std::vector<ScriptInvocation*> newInvocationList;
  std::vector<ScriptInvocation*> invocationList;
};
Engine::PerWorld<ExecutorState> executor;

// A script that threw in Update can still be active, so it is deactivated before it is disposed.
void EndScript(Script& script) {
  if (script.IsActive()) script.Deactivate();
  script.Dispose();
}

}  // namespace

// ---- invocations ----

ScriptInvocation* ScriptInvocation::Get(std::shared_ptr<ScriptFunction> function) {
  InvocationPool& state = *invocations;
  {
    std::lock_guard guard(state.lock);
    if (!state.pool.empty()) {
      ScriptInvocation* reused = state.pool.front();
      state.pool.pop_front();
      // This also clears pooled_; left set, it would turn the next Release of the reused object
      // into a no-op.
      reused->SetFunction(std::move(function));
      return reused;
    }
  }
  auto made = std::make_unique<ScriptInvocation>(std::move(function));
  ScriptInvocation* result = made.get();
  std::lock_guard guard(state.lock);
  state.owned.push_back(std::move(made));
  ++state.made;
  return result;
}

std::size_t ScriptInvocation::PooledCount() {
  std::lock_guard guard(invocations->lock);
  return invocations->pool.size();
}

std::size_t ScriptInvocation::MadeCount() {
  std::lock_guard guard(invocations->lock);
  return invocations->made;
}

ScriptInvocation::ScriptInvocation(std::shared_ptr<ScriptFunction> function) {
  SetFunction(std::move(function));
}

ScriptInvocation::~ScriptInvocation() {
  if (function_) function_->Dispose();
}

void ScriptInvocation::SetFunction(std::shared_ptr<ScriptFunction> function) {
  function_ = std::move(function);
  results_.reset();
  releaseWhenFinished_ = false;
  pooled_ = false;
  heldByExecutor_ = false;
  triggerQueue_.Clear();
}

// No function counts as finished, which covers a call whose function was dropped by
// OnInvokationDone or Release.
bool ScriptInvocation::Finished() const { return !function_ || !function_->IsExecuting(); }

// Copies the values once, on the first request after the function stops, and later requests reuse
// that copy. A function without return ports gives an empty list, while one still running leaves
// results_ unset, so Results returns null only in the second case.
void ScriptInvocation::FillResults() {
  if (results_ || !function_ || function_->IsExecuting()) return;
  results_.emplace();
  results_->reserve(function_->ReturnPorts().size());
  // The values the return nodes wrote, not the ports (reset when the run ended).
  for (const auto& ret : function_->ReturnPorts()) results_->push_back(ret.lastValue);
}

int ScriptInvocation::ResultCount() {
  FillResults();
  return results_ ? static_cast<int>(results_->size()) : 0;
}

// The pointer leads into this object: Release and SetFunction reset the list, so read it before
// either runs.
const std::vector<Engine::Value>* ScriptInvocation::Results() {
  FillResults();
  return results_ ? &*results_ : nullptr;
}

// Gives the integer 0 when there is no result yet or none at all, unlike GetResult, which gives a
// default-constructed Value.
Engine::Value ScriptInvocation::Result() {
  FillResults();
  if (!results_ || results_->empty()) return Engine::Value::From(int32_t{0});
  return (*results_)[0];
}

Engine::Value ScriptInvocation::GetResult(int index) {
  FillResults();
  // With two results, indexes 0 and 1 return values, while -1 and 2 return the default Value.
  if (!results_ || index < 0 || index >= static_cast<int>(results_->size())) return {};
  return (*results_)[static_cast<std::size_t>(index)];
}

void ScriptInvocation::Update(float dt) {
  if (function_) function_->Update(dt);
  ExecuteTriggers();
}

void ScriptInvocation::ExecuteTriggers() {
  triggerQueue_.Run(
      [this](TriggerPort& port) {
        try {
          port.ProcessTriggers(*this);
        } catch (const OverthrowException& e) {
          // Passes on the wrapped exception, so the handler in UpdateScripts logs the underlying
          // error. Without an inner one the wrapper itself goes on.
          if (e.innerException) std::rethrow_exception(e.innerException);
          throw;
        }
      },
      [] {
        return std::string(
            "[VeskScript] A function call ran more trigger ports in one update than the script limit "
            "(MaxPortsPerRun); the rest wait for the next update.");
      });
}

// A call that is still running is just marked here, and OnInvokationDone releases it when told
// that the run has ended.
void ScriptInvocation::PreRelease() {
  releaseWhenFinished_ = true;
  // While the executor holds it, the executor releases it when it sees it finished.
  if (Finished() && !heldByExecutor_) Release();
}

void ScriptInvocation::Release() {
  // A second Release must not put the same pointer into the pool twice, or Get would hand one
  // object to two callers.
  if (pooled_) return;
  pooled_ = true;
  releaseWhenFinished_ = true;
  // The function is moved out first, so function_ is already null while Dispose runs.
  std::shared_ptr<ScriptFunction> function = std::move(function_);
  function_.reset();
  if (function) function->Dispose();
  results_.reset();
  triggerQueue_.Clear();
  InvocationPool& state = *invocations;
  // Declared outside the locked block so that a surplus object is destroyed after the guard
  // unlocks. When the pool already holds MaxPooled objects, this one is taken out of `owned` and
  // deleted on return, so no member may be touched after the block.
  std::unique_ptr<ScriptInvocation> freed;
  {
    std::lock_guard guard(state.lock);
    if (state.pool.size() < MaxPooled) {
      state.pool.push_back(this);
      return;
    }
    auto it = std::find_if(state.owned.begin(), state.owned.end(),
                           [this](const auto& held) { return held.get() == this; });
    if (it != state.owned.end()) {
      freed = std::move(*it);
      state.owned.erase(it);
    }
  }
  // `freed` (this) goes here, after the lock.
}

void ScriptInvocation::OnInvokationDone() {
  if (releaseWhenFinished_) {
    Release();
    return;
  }
  // The results must be copied before the function is disposed and dropped; afterwards FillResults
  // has no ports to read, and the caller can still fetch the copy.
  FillResults();
  if (function_) function_->Dispose();
  function_.reset();
  triggerQueue_.Clear();
}

// ---- the executor ----

void ScriptBackgroundExecutor::CreateInstance() {
  ExecutorState& state = *executor;
  if (state.instance) return;
  auto* object = Engine::GameObject::Create(ObjectName);
  object->SetHideFlags(Engine::HideFlags::HideAndDontSave | Engine::HideFlags::HideInInspector);
  state.instance = object->AddComponent<ScriptBackgroundExecutor>();
  Engine::DontDestroyOnLoad(object);
}

ScriptBackgroundExecutor* ScriptBackgroundExecutor::Instance() { return executor->instance; }

// Takes over an active script: its owner is cleared and it waits for the next UpdateScripts. The
// duplicate check here covers the waiting list, and UpdateScripts checks against the scripts
// already adopted.
void ScriptBackgroundExecutor::PushScript(std::shared_ptr<Script> script) {
  if (!script || !script->IsActive()) return;
  ExecutorState& state = *executor;
  std::lock_guard guard(state.newScriptLock);
  if (std::find(state.newScriptList.begin(), state.newScriptList.end(), script) != state.newScriptList.end())
    return;
  script->SetOwner(nullptr);
  script->DeactivateAfterStageExit();
  state.newScriptList.push_back(std::move(script));
}

void ScriptBackgroundExecutor::PushInvocation(ScriptInvocation* invocation) {
  if (!invocation || invocation->Finished() || invocation->IsPooled()) return;
  ExecutorState& state = *executor;
  std::lock_guard guard(state.newInvocationLock);
  // Flag and list change under one lock, so pushing the same call twice adds it once.
  if (invocation->heldByExecutor_) return;
  invocation->heldByExecutor_ = true;
  state.newInvocationList.push_back(invocation);
}

void ScriptBackgroundExecutor::UpdateScripts(float dt) {
  ExecutorState& state = *executor;
  {
    std::lock_guard guard(state.newScriptLock);
    for (auto& script : state.newScriptList)
      if (std::find(state.scriptList.begin(), state.scriptList.end(), script) == state.scriptList.end())
        state.scriptList.push_back(std::move(script));
    // Also drops the duplicates that the loop above did not move.
    state.newScriptList.clear();
  }
  {
    std::lock_guard guard(state.newInvocationLock);
    for (ScriptInvocation* invocation : state.newInvocationList)
      if (std::find(state.invocationList.begin(), state.invocationList.end(), invocation) ==
          state.invocationList.end())
        state.invocationList.push_back(invocation);
    state.newInvocationList.clear();
  }
  for (std::size_t i = 0; i < state.scriptList.size();) {
    // This copy keeps the script alive after its list entry is erased, as EndScript still needs
    // it.
    std::shared_ptr<Script> script = state.scriptList[i];
    bool keep = script->IsActive();
    if (keep) {
      try {
        script->Update(dt);
      } catch (const std::exception& e) {
        // One failing script ends; the others run on.
        Debug::LogError("[VeskScript] The background script [" + script->InstanceName() +
                        "] failed and is stopped.");
        Debug::LogException(e);
        keep = false;
      }
    }
    if (keep) {
      ++i;
      continue;
    }
    // The index stays put after an erase: with A, B, C and B ending at index 1, C moves to index 1
    // and is visited next.
    state.scriptList.erase(state.scriptList.begin() + static_cast<std::ptrdiff_t>(i));
    EndScript(*script);
  }
  for (std::size_t i = 0; i < state.invocationList.size();) {
    ScriptInvocation* invocation = state.invocationList[i];
    if (invocation->IsPooled()) {
      state.invocationList.erase(state.invocationList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // A call that finishes during Update below stays listed until the next pass, which ends it
    // here. The held flag is cleared first, as the executor no longer lists the call.
    if (invocation->Finished()) {
      state.invocationList.erase(state.invocationList.begin() + static_cast<std::ptrdiff_t>(i));
      invocation->heldByExecutor_ = false;
      invocation->OnInvokationDone();
      continue;
    }
    try {
      invocation->Update(dt);
      ++i;
    } catch (const std::exception& e) {
      Debug::LogError("[VeskScript] A function call from code failed and is released.");
      Debug::LogException(e);
      state.invocationList.erase(state.invocationList.begin() + static_cast<std::ptrdiff_t>(i));
      invocation->heldByExecutor_ = false;
      // A failed call goes straight back to the pool without filling its results, even if its
      // caller never asked for a release.
      invocation->Release();
    }
  }
}

// Ends everything, waiting or adopted, including calls still running. The lists are emptied before
// their entries are disposed or released, and the locks are let go first, so code run by Dispose
// can push without blocking on them.
void ScriptBackgroundExecutor::CleanUp() {
  ExecutorState& state = *executor;
  std::vector<std::shared_ptr<Script>> pending;
  {
    std::lock_guard guard(state.newScriptLock);
    pending.swap(state.newScriptList);
  }
  for (auto& script : pending) script->Dispose();
  std::vector<std::shared_ptr<Script>> adopted;
  adopted.swap(state.scriptList);
  for (auto& script : adopted) script->Dispose();
  std::vector<ScriptInvocation*> calls;
  {
    std::lock_guard guard(state.newInvocationLock);
    calls.swap(state.newInvocationList);
  }
  calls.insert(calls.end(), state.invocationList.begin(), state.invocationList.end());
  state.invocationList.clear();
  for (ScriptInvocation* invocation : calls) {
    invocation->heldByExecutor_ = false;
    invocation->Release();
  }
}

std::size_t ScriptBackgroundExecutor::ScriptCount() {
  ExecutorState& state = *executor;
  std::lock_guard guard(state.newScriptLock);
  return state.scriptList.size() + state.newScriptList.size();
}

// Counts waiting calls too, so a push shows up before the next update.
std::size_t ScriptBackgroundExecutor::InvocationCount() {
  ExecutorState& state = *executor;
  std::lock_guard guard(state.newInvocationLock);
  return state.invocationList.size() + state.newInvocationList.size();
}

void ScriptBackgroundExecutor::Update() { UpdateScripts(Engine::Time::deltaTime()); }

void ScriptBackgroundExecutor::OnApplicationQuit() { CleanUp(); }

void ScriptBackgroundExecutor::OnDestroy() {
  // Clears the pointer only if it still names this component, after which CreateInstance can build
  // a new one.
  if (executor.Exists() && executor->instance == this) executor->instance = nullptr;
}

}  // namespace VeskScript
