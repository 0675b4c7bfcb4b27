#include "platform/scene/SceneManager.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/World.h"

namespace Engine {

using detail::SceneData;
using detail::SceneRequest;
using detail::W;
using detail::World;

// ---- AsyncOperation ----

struct AsyncOperation::State {
  bool valid = true;
  float progress = 0;
  bool done = false;
  bool allowSceneActivation = true;
  int priority = 0;
  std::vector<std::function<void(AsyncOperation)>> completed;
};

AsyncOperation AsyncOperation::Create() {
  AsyncOperation op;
  op.state_ = std::make_shared<State>();
  return op;
}

AsyncOperation AsyncOperation::Invalid() {
  AsyncOperation op = Create();
  op.state_->valid = false;
  op.state_->done = true;
  return op;
}

bool AsyncOperation::valid() const { return state_ && state_->valid; }
float AsyncOperation::progress() const { return state_ ? state_->progress : 0.0f; }
bool AsyncOperation::isDone() const { return !state_ || state_->done; }
bool AsyncOperation::allowSceneActivation() const { return state_ && state_->allowSceneActivation; }
void AsyncOperation::SetAllowSceneActivation(bool allow) {
  if (state_) state_->allowSceneActivation = allow;
}
int AsyncOperation::priority() const { return state_ ? state_->priority : 0; }
void AsyncOperation::SetPriority(int priority) {
  if (state_) state_->priority = priority;
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation)> callback) {
  if (!callback) return;
  if (isDone()) {
    callback(*this);
    return;
  }
  state_->completed.push_back(std::move(callback));
}

void AsyncOperation::SetProgress(float progress) {
  if (state_ && !state_->done) state_->progress = progress;
}

void AsyncOperation::Complete() {
  if (!state_ || state_->done) return;
  state_->done = true;
  state_->progress = 1.0f;
  auto callbacks = std::move(state_->completed);
  state_->completed.clear();
  for (auto& cb : callbacks) {
    try {
      cb(*this);
    } catch (const std::exception& e) {
      Log::Exception(e, "AsyncOperation completed", true);
    }
  }
}

// ---- Scene ----

bool Scene::IsValid() const { return handle_ != 0 && W().FindScene(handle_) != nullptr; }

std::string Scene::name() const {
  auto& w = W();
  auto it = w.sceneNames.find(handle_);
  return it == w.sceneNames.end() ? std::string() : it->second.first;
}

int Scene::buildIndex() const {
  auto& w = W();
  auto it = w.sceneNames.find(handle_);
  return it == w.sceneNames.end() ? -1 : it->second.second;
}

int Scene::rootCount() const {
  auto* s = handle_ ? W().FindScene(handle_) : nullptr;
  return s ? static_cast<int>(s->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  auto* s = handle_ ? W().FindScene(handle_) : nullptr;
  return s ? s->roots : std::vector<GameObject*>{};
}

// ---- Requests, carried out at the start of a frame ----

namespace detail {

void World::ProcessSceneRequests() {
  // Requests made while these run (by Awake or sceneLoaded handlers) wait for the next frame.
  if (!requests.empty() || !asyncLoads.empty()) DrawActivity::Note();
  if (!requests.empty()) {
    std::deque<SceneRequest> now;
    now.swap(requests);
    for (auto& r : now) {
      if (r.kind == SceneRequest::Kind::Load)
        ExecuteLoad(r);
      else
        ExecuteUnload(r);
    }
  }
  if (!asyncLoads.empty()) {
    SceneRequest& r = asyncLoads.front();
    float p = r.op.progress();
    if (p < 0.9f) r.op.SetProgress(p + 0.45f >= 0.9f - 1e-6f ? 0.9f : p + 0.45f);
    if (r.op.progress() >= 0.9f - 1e-6f && r.op.allowSceneActivation()) {
      SceneRequest done = std::move(r);
      asyncLoads.pop_front();
      ExecuteLoad(done);
    }
  }
}

void World::UnloadSceneNow(int handle) {
  SceneData* s = FindScene(handle);
  if (!s || s == &keptScene || s == &templateScene) return;
  // OnDestroy handlers may make new roots in the scene being unloaded: those go too.
  for (int pass = 0; pass < 8 && !s->roots.empty(); ++pass) {
    std::vector<GameObject*> roots = s->roots;
    for (GameObject* g : roots) DestroyObjectNow(g);
  }
  for (auto it = scenes.begin(); it != scenes.end(); ++it)
    if ((*it)->handle == handle) {
      scenes.erase(it);
      break;
    }
  if (activeScene == handle) {
    Scene old(handle);
    activeScene = scenes.empty() ? 0 : scenes.front()->handle;
    if (activeScene) activeSceneChanged.Invoke(old, Scene(activeScene));
  }
  sceneUnloaded.Invoke(Scene(handle));
}

void World::ExecuteLoad(SceneRequest& r) {
  if (r.buildIndex < 0 || r.buildIndex >= static_cast<int>(registry.size())) {
    r.op.Complete();
    return;
  }
  std::string name = registry[r.buildIndex].first;
  SceneBuilder builder = registry[r.buildIndex].second;
  if (r.mode == LoadSceneMode::Single) {
    std::vector<int> handles;
    for (auto& s : scenes) handles.push_back(s->handle);
    for (int h : handles) UnloadSceneNow(h);
  }
  auto data = std::make_unique<SceneData>();
  data->handle = nextSceneHandle++;
  data->name = name;
  data->buildIndex = r.buildIndex;
  sceneNames[data->handle] = {name, r.buildIndex};
  int handle = data->handle;
  scenes.push_back(std::move(data));
  bool becomesActive = r.mode == LoadSceneMode::Single || activeScene == 0;
  if (becomesActive) {
    Scene old(activeScene);
    activeScene = handle;
    activeSceneChanged.Invoke(old, Scene(handle));
  }
  bool first = !firstSceneLoaded;
  firstSceneLoaded = true;
  int previousTarget = buildTarget;
  buildTarget = handle;
  if (first) RunLoadHooks(LoadPhase::BeforeFirstScene);
  BeginBatch();
  if (builder) {
    try {
      builder(Scene(handle));
    } catch (const std::exception& e) {
      Log::Exception(e, "Building scene '" + name + "'", true);
    } catch (...) {
      Log::Write(LogType::Exception, "Building scene '" + name + "': unknown exception", true);
    }
  }
  buildTarget = previousTarget;
  EndBatch();
  if (becomesActive) levelLoadTime = time;
  sceneLoaded.Invoke(Scene(handle), r.mode);
  r.op.Complete();
  if (first) RunLoadHooks(LoadPhase::AfterFirstScene);
}

void World::ExecuteUnload(SceneRequest& r) {
  if (FindScene(r.sceneHandle)) UnloadSceneNow(r.sceneHandle);
  r.op.Complete();
}

}  // namespace detail

// ---- SceneManager ----

namespace {

int IndexOf(std::string_view name) {
  auto& reg = W().registry;
  for (std::size_t i = 0; i < reg.size(); ++i)
    if (reg[i].first == name) return static_cast<int>(i);
  return -1;
}

void LogUnknown(std::string_view name) {
  Log::Write(
      LogType::Error,
      "Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the scene list.",
      true);
}

AsyncOperation Request(int buildIndex, LoadSceneMode mode, bool async) {
  SceneRequest r;
  r.kind = SceneRequest::Kind::Load;
  r.buildIndex = buildIndex;
  r.mode = mode;
  r.op = AsyncOperation::Create();
  AsyncOperation op = r.op;
  if (async)
    W().asyncLoads.push_back(std::move(r));
  else
    W().requests.push_back(std::move(r));
  return op;
}

}  // namespace

int SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
  auto& reg = W().registry;
  int index = IndexOf(name);
  if (index >= 0) {
    reg[index].second = std::move(builder);
    return index;
  }
  reg.emplace_back(std::move(name), std::move(builder));
  return static_cast<int>(reg.size()) - 1;
}

int SceneManager::RegisterScenes(std::span<const SceneEntry> scenes) {
  int index = -1;
  for (const SceneEntry& scene : scenes) index = RegisterScene(std::string(scene.name), scene.build);
  return index;
}

bool SceneManager::IsRegistered(std::string_view name) { return IndexOf(name) >= 0; }
const SceneBuilder* SceneManager::BuilderOf(std::string_view name) {
  int index = IndexOf(name);
  return index >= 0 ? &W().registry[index].second : nullptr;
}
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(W().registry.size()); }
std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
  auto& reg = W().registry;
  return buildIndex >= 0 && buildIndex < static_cast<int>(reg.size()) ? reg[buildIndex].first : std::string();
}
int SceneManager::GetBuildIndexByName(std::string_view name) { return IndexOf(name); }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  int index = IndexOf(name);
  if (index < 0) return LogUnknown(name);
  Request(index, mode, false);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings())
    return LogUnknown(std::to_string(buildIndex));
  Request(buildIndex, mode, false);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  int index = IndexOf(name);
  if (index < 0) {
    LogUnknown(name);
    return AsyncOperation::Invalid();
  }
  return Request(index, mode, true);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    LogUnknown(std::to_string(buildIndex));
    return AsyncOperation::Invalid();
  }
  return Request(buildIndex, mode, true);
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene scene) {
  auto& w = W();
  if (!scene.IsValid() || scene.handle() == w.keptScene.handle || scene.handle() == w.templateScene.handle)
    return AsyncOperation::Invalid();
  if (w.scenes.size() <= 1) {
    Log::Write(LogType::Warning, "Unloading the last loaded scene '" + scene.name() + "' is not supported.",
               true);
    return AsyncOperation::Invalid();
  }
  SceneRequest r;
  r.kind = SceneRequest::Kind::Unload;
  r.sceneHandle = scene.handle();
  r.op = AsyncOperation::Create();
  AsyncOperation op = r.op;
  w.requests.push_back(std::move(r));
  return op;
}

void SceneManager::Restart() { LoadScene(0, LoadSceneMode::Single); }

int SceneManager::sceneCount() { return static_cast<int>(W().scenes.size()); }

Scene SceneManager::GetSceneAt(int index) {
  auto& scenes = W().scenes;
  if (index < 0 || index >= static_cast<int>(scenes.size()))
    throw ArgumentOutOfRangeException("index", std::to_string(index));
  return Scene(scenes[index]->handle);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  for (auto& s : W().scenes)
    if (s->name == name) return Scene(s->handle);
  return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
  for (auto& s : W().scenes)
    if (s->buildIndex == buildIndex) return Scene(s->handle);
  return Scene();
}

bool SceneManager::IsSceneLoaded(std::string_view name) { return GetSceneByName(name).IsValid(); }

std::vector<std::string> SceneManager::LoadedSceneNames() {
  std::vector<std::string> names;
  for (auto& s : W().scenes) names.push_back(s->name);
  return names;
}

Scene SceneManager::GetActiveScene() { return Scene(W().activeScene); }

bool SceneManager::SetActiveScene(Scene scene) {
  auto& w = W();
  if (!scene.IsValid() || scene.handle() == w.keptScene.handle || scene.handle() == w.templateScene.handle)
    return false;
  if (w.activeScene != scene.handle()) {
    Scene old(w.activeScene);
    w.activeScene = scene.handle();
    w.activeSceneChanged.Invoke(old, scene);
  }
  return true;
}

Scene SceneManager::CreateScene(std::string name) {
  auto& w = W();
  auto data = std::make_unique<SceneData>();
  data->handle = w.nextSceneHandle++;
  data->name = std::move(name);
  w.sceneNames[data->handle] = {data->name, -1};
  int handle = data->handle;
  w.scenes.push_back(std::move(data));
  if (w.activeScene == 0) w.activeScene = handle;
  return Scene(handle);
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
  auto& w = W();
  if (!IsAlive(object) || !scene.IsValid() || object->transform()->parent()) return;
  if (object->scene() == scene) return;
  w.Unlink(object->transform());
  w.SetSceneOfSubtree(object, scene.handle());
  w.FindScene(scene.handle())->roots.push_back(object);
}

Signal<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return W().sceneLoaded; }
Signal<Scene>& SceneManager::sceneUnloaded() { return W().sceneUnloaded; }
Signal<Scene, Scene>& SceneManager::activeSceneChanged() { return W().activeSceneChanged; }

}  // namespace Engine
