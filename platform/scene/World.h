#pragma once
// Internal state of the runtime: objects, scenes, lifecycle queues, routines, hooks and time.
// Only the platform/scene sources include this.
#include <array>
#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/AppLifecycle.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Engine::detail {

struct SceneData {
  int handle = 0;
  std::string name;
  int buildIndex = -1;
  std::vector<GameObject*> roots;
};

struct SceneRequest {
  enum class Kind { Load, Unload } kind = Kind::Load;
  int buildIndex = -1;
  int sceneHandle = 0;  // unload
  LoadSceneMode mode = LoadSceneMode::Single;
  AsyncOperation op;
};

struct HookEntry {
  int id = 0;
  std::function<void()> fn;
};

enum class Phase { Scenes, PreUpdate, Fixed, Update, Routines, Late, Render, EndOfFrame, Destroy };

struct World {
  // Time.
  double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0, fixedAccumulator = 0;
  double levelLoadTime = 0;  // game time when the active scene last finished loading
  float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
  int frameCount = 0;
  int64_t fixedStepCount = 0;
  int targetFrameRate = -1;
  bool inFixed = false;
  bool realClock = false;
  std::chrono::steady_clock::time_point clockStart = std::chrono::steady_clock::now();
  bool inStep = false;
  Phase phase = Phase::Scenes;

  // Scenes.
  std::vector<std::unique_ptr<SceneData>> scenes;  // loaded, in load order
  SceneData keptScene;                             // DontDestroyOnLoad
  SceneData templateScene;                         // templates: never active, never found
  int activeScene = 0;
  int buildTarget = 0;
  int nextSceneHandle = 3;  // 1 is the kept scene, 2 the templates
  std::vector<std::pair<std::string, SceneBuilder>> registry;
  std::unordered_map<int, std::pair<std::string, int>> sceneNames;  // every handle ever: name, build index
  std::deque<SceneRequest> requests;                                // loads and unloads for the next frame
  std::deque<SceneRequest> asyncLoads;                              // one at a time
  bool firstSceneLoaded = false;
  Signal<Scene, LoadSceneMode> sceneLoaded;
  Signal<Scene> sceneUnloaded;
  Signal<Scene, Scene> activeSceneChanged;

  // Lifecycle.
  int batchDepth = 0;
  std::vector<Component*> pendingAwake;
  std::vector<Component*> pendingStart;
  std::vector<Component*> updateList, lateList, fixedList;

  // Destruction.
  std::vector<Ref<Object>> destroyQueue;
  struct Delayed {
    Ref<Object> object;
    double at;
  };
  std::vector<Delayed> delayed;
  std::vector<std::unique_ptr<Component>> deadComponents;
  std::vector<GameObject*> deadObjects;
  std::vector<GameObject*> noSiblings;  // what Siblings gives for an object outside every scene

  // Routines.
  std::vector<std::unique_ptr<RoutineState>> routinePool;
  std::vector<RoutineState*> freeRoutines;
  std::vector<RoutineState*> activeRoutines;
  uint64_t nextRoutineId = 1;
  int endOfFrameWaiters = 0, fixedWaiters = 0;

  // Hooks.
  std::array<std::vector<std::unique_ptr<HookEntry>>, 7> hooks;
  std::array<std::vector<std::unique_ptr<HookEntry>>, 2> loadHooks;
  int nextHookId = 1;

  // Application.
  bool focused = true, paused = false, quitRequested = false, quitDelivered = false;
  Signal<bool> focusChanged, pauseChanged;
  Signal<> quitting;

  World();

  // Objects.
  SceneData* FindScene(int handle);
  SceneData* TargetScene();  // the scene new roots go to
  std::vector<GameObject*>& Siblings(GameObject* go);
  void Link(Transform* child, Transform* parent);  // raw tree link, no callbacks
  void Unlink(Transform* child);
  // Drops the world positions kept by `t` and below it, and the rotations too when `turned` (a
  // turn or a new parent). A transform keeps each only while its parent does, so the walk stops
  // where nothing is kept.
  static void ForgetWorld(Transform* t, bool turned);
  void SetSceneOfSubtree(GameObject* go, int handle);
  void NotifyChildrenChanged(Transform* t);
  void NotifyParentChanged(Transform* t);  // the subtree

  // Lifecycle.
  void RefreshActive(GameObject* go, bool parentActive);
  void ActivateComponent(Component* c);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void QueueAwake(Component* c);
  void BeginBatch() { ++batchDepth; }
  void EndBatch();
  void RunPendingStarts();
  void DestroyComponentNow(Component* c, bool removeFromObject);
  void DestroyObjectNow(GameObject* go);
  void DestroyNow(Object* o);
  void RetireComponent(std::unique_ptr<Component> c);
  void FlushGraveyard();
  void CompactLists();

  // Instantiate.
  GameObject* CloneTree(const GameObject& source, Transform* parent, CloneMap& map,
                        std::vector<Component*>& made);
  GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldSpace, CloneMap& map);
  // Points the Refs written while the copy was made that name an original at its copy.
  static void RemapWrittenRefs(const std::vector<RefCore*>& refs, const CloneMap& map);

  // Routines.
  RoutineState* AllocRoutine();
  void Resume(RoutineState* s);
  void FinishRoutine(RoutineState* s);
  void ResumeRoutines();
  void ResumeEndOfFrame();
  void ResumeFixed();

  // Frame.
  void DispatchFixedUpdate();
  void DispatchUpdate();
  void DispatchLateUpdate();
  void RunHooks(FramePhase phase);
  void ProcessSceneRequests();
  void ExecuteLoad(SceneRequest& r);
  void ExecuteUnload(SceneRequest& r);
  void UnloadSceneNow(int handle);
  void RunLoadHooks(LoadPhase phase);
  void Teardown();

  // Application events.
  void DeliverToComponents(const char* what, const std::function<void(Component*)>& call);
  void CallFocus(Component* c, bool v) { c->OnApplicationFocus(v); }
  void CallPause(Component* c, bool v) { c->OnApplicationPause(v); }
  void CallQuit(Component* c) { c->OnApplicationQuit(); }
};

World& W();
void ReleaseSlot(Object& o, uint32_t slot);

// The names of a path "a/b/c", empty parts dropped.
std::vector<std::string_view> SplitPath(std::string_view path);

// Logs an exception as "<context>: <type>: <message>", forced.
void LogError(const std::string& context, std::exception_ptr error);
// Logs an exception thrown from a callback, with the object's name.
void LogCallbackError(const Component* c, const char* what, std::exception_ptr error);
template <class F>
void CallSafely(const Component* c, const char* what, F&& f) {
  try {
    DrawActivity::Counted(f);
  } catch (...) {
    LogCallbackError(c, what, std::current_exception());
  }
}

}  // namespace Engine::detail
