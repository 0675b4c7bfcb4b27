#pragma once
// A function call started from code (ScriptInvocation): it owns the function's copy, runs the
// copy's flows on its own trigger queue and then holds the results for the caller. Invocations are
// pooled. The background executor, a component on a hidden object kept across scene loads, updates
// every invocation and every script handed to it once a frame until it finishes.
//
//   ScriptInvocation* call = function.Invoke(true, &args);
//   ... once call->Finished(): call->Result() ...
//   call->PreRelease();  // the caller is done with it; do not touch it afterwards
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/Value.h"
#include "platform/scene/GameObject.h"
#include "script/exec/Script.h"

namespace VeskScript {

class ScriptFunction;

class ScriptInvocation final : public IScriptExecutor {
 public:
  static constexpr std::size_t MaxPooled = 64;

  // A pooled or new invocation for the function copy (this world's pool owns every invocation).
  static ScriptInvocation* Get(std::shared_ptr<ScriptFunction> function);
  static std::size_t PooledCount();
  // Invocations constructed in this world.
  static std::size_t MadeCount();

  explicit ScriptInvocation(std::shared_ptr<ScriptFunction> function);
  ~ScriptInvocation() override;
  ScriptInvocation(const ScriptInvocation&) = delete;
  ScriptInvocation& operator=(const ScriptInvocation&) = delete;

  void SetFunction(std::shared_ptr<ScriptFunction> function);
  ScriptFunction* Function() const { return function_.get(); }
  bool Finished() const;
  bool IsPooled() const { return pooled_; }

  // The results, one per return port, once the function has finished.
  int ResultCount();
  const std::vector<Engine::Value>* Results();
  // The first result; the integer 0 when there is none.
  Engine::Value Result();
  // Null for an index outside the results or while there are none.
  Engine::Value GetResult(int index);
  template <class T>
  std::optional<T> GetResult(int index) {
    Engine::Value value = GetResult(index);
    if (value.IsNull() || value.Type() != &Engine::TypeOf<T>()) return std::nullopt;
    T out{};
    value.ConvertTo(out);
    return out;
  }

  void Update(float dt);
  void ExecuteTriggers() override;
  void AddTriggerToQueue(TriggerPort* port) override { triggerQueue_.Push(port); }
  std::size_t QueuedTriggers() const { return triggerQueue_.Count(); }

  // The caller gives the invocation up: it returns to the pool once its function has finished.
  void PreRelease();
  // Back to the pool (or freed when the pool is full); a second call does nothing.
  void Release();
  // Completion by the executor.
  void OnInvokationDone();

 private:
  friend class ScriptBackgroundExecutor;
  void FillResults();

  std::shared_ptr<ScriptFunction> function_;
  std::optional<std::vector<Engine::Value>> results_;
  bool releaseWhenFinished_ = false;
  bool pooled_ = false;
  bool heldByExecutor_ = false;
  TriggerQueue triggerQueue_;
};

class ScriptBackgroundExecutor final : public Engine::MonoBehaviour {
 public:
  static constexpr const char* ObjectName = "__VESKSCRIPT_EXECUTOR__";

  // Makes the executor's object once per world (again when it was destroyed).
  static void CreateInstance();
  static ScriptBackgroundExecutor* Instance();
  // Hands over a script to run until it stops (an inactive one is ignored).
  static void PushScript(std::shared_ptr<Script> script);
  // Hands over a running invocation (a finished or released one is ignored).
  static void PushInvocation(ScriptInvocation* invocation);
  static void UpdateScripts(float dt);
  // Deactivates and disposes every script and releases every invocation.
  static void CleanUp();
  static std::size_t ScriptCount();
  static std::size_t InvocationCount();

  VESK_TYPE_FACTS(ScriptBackgroundExecutor) { facts.isComponent = true; }

 protected:
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
};

}  // namespace VeskScript
