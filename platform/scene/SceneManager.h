#pragma once
// Scenes built by code: a registry from name to builder (the build list, in registration order),
// single and additive loads, asynchronous loads with progress, unloads, the loaded-scene list and
// the active scene. Objects marked DontDestroyOnLoad live in their own scene, which is not in the
// list and survives single loads.
//
// Loads take effect at the start of the next frame (never inside a component's callback):
//   LoadScene: at the next Step.
//   LoadSceneAsync: progress 0.45 at the next Step, 0.9 at the one after, where it activates
//   when allowSceneActivation (progress 1, isDone, completed). Asynchronous loads run one at a
//   time in request order.
//   UnloadSceneAsync: at the next Step.
// A single load unloads every loaded scene first (sceneUnloaded for each), then builds the new
// one (its builder runs with the scene as the target of new root objects), runs Awake and
// OnEnable of its objects, makes it active and raises sceneLoaded; Start follows before the
// first Update.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Signal.h"

namespace Engine {

VESK_ENUM(LoadSceneMode, int, Single = 0, Additive = 1)
using LoadMode = LoadSceneMode;

// Progress of a background operation (scene loads here; asset and bundle requests elsewhere).
// Copies share the state. Awaitable in a routine (IsDone is polled).
class AsyncOperation {
 public:
  // A new running operation, for producers.
  static AsyncOperation Create();
  // An operation that did nothing (an unknown scene): done, not valid.
  static AsyncOperation Invalid();

  AsyncOperation() = default;
  explicit operator bool() const { return valid(); }
  bool valid() const;
  float progress() const;
  bool isDone() const;
  bool IsDone() const { return isDone(); }
  // While false, a scene load stops at 0.9.
  bool allowSceneActivation() const;
  void SetAllowSceneActivation(bool allow);
  int priority() const;
  void SetPriority(int priority);
  // Called once when done; at once when already done.
  void OnCompleted(std::function<void(AsyncOperation)> callback);

  // For producers.
  void SetProgress(float progress);
  void Complete();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

using SceneBuilder = std::function<void(Scene scene)>;

// One line of a scene list: a scene's name and the code that builds it.
struct SceneEntry {
  std::string_view name;
  void (*build)(Scene scene);
};

class SceneManager {
 public:
  // Adds a scene to the build list (or replaces the builder of a scene of that name); returns
  // its build index.
  static int RegisterScene(std::string name, SceneBuilder builder);
  // Registers a scene list, one entry after the other; returns the build index of the last.
  static int RegisterScenes(std::span<const SceneEntry> scenes);
  static bool IsRegistered(std::string_view name);
  // The builder registered under the name, or nullptr.
  static const SceneBuilder* BuilderOf(std::string_view name);
  static int sceneCountInBuildSettings();
  // Empty when out of range.
  static std::string GetSceneNameByBuildIndex(int buildIndex);
  static int GetBuildIndexByName(std::string_view name);  // -1 when not registered

  // An unknown name or index logs an error and loads nothing.
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation LoadAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single) {
    return LoadSceneAsync(name, mode);
  }
  // A scene that is not loaded gives an invalid operation; the last loaded scene is not unloaded
  // (a warning, an invalid operation).
  static AsyncOperation UnloadSceneAsync(std::string_view name);
  static AsyncOperation UnloadSceneAsync(Scene scene);
  // Tears down every scene but the kept objects and loads build index 0 (at the next Step).
  static void Restart();

  // Loaded scenes, in load order.
  static int sceneCount();
  static Scene GetSceneAt(int index);                  // throws ArgumentOutOfRangeException
  static Scene GetSceneByName(std::string_view name);  // invalid when not loaded
  static Scene GetSceneByBuildIndex(int buildIndex);
  static bool IsSceneLoaded(std::string_view name);
  static std::vector<std::string> LoadedSceneNames();
  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  // An empty scene made at run time, added to the loaded list.
  static Scene CreateScene(std::string name);
  // Moves a root object to another loaded scene.
  static void MoveGameObjectToScene(GameObject* object, Scene scene);

  static Signal<Scene, LoadSceneMode>& sceneLoaded();
  static Signal<Scene>& sceneUnloaded();
  static Signal<Scene, Scene>& activeSceneChanged();
};

// The scene manager as an object: `Engine::Scenes().LoadAsync(...)`.
inline SceneManager& Scenes() {
  static SceneManager manager;
  return manager;
}

}  // namespace Engine
