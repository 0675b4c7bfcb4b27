/*
 * Holds the runtime's shared state and moves objects, components and routines through their lives,
 * all on the single World that W() returns. Activation runs down the tree: RefreshActive leads to
 * Awake, then OnEnable, then the frame lists and the Start queue that the dispatch passes read.
 * Callbacks can re-enter almost any of this, so removal during a frame only nulls a list entry,
 * and CompactLists closes the gaps between passes. Destruction is split too: callbacks and flags
 * come at once, while memory waits in the graveyard until FlushGraveyard. Routines are pooled
 * states with a wait kind, resumed by the pass that serves that kind.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace Engine::detail {

World& W() {
  // The world's core outlives its resets (Teardown empties it) and is never destroyed: objects
  // may still be reached during static destruction.
  static World* world = new World;
  return *world;
}

// Handles 1 and 2 are taken here for good, which is why nextSceneHandle starts at 3. Build index
// -1 marks a scene that has none.
World::World() {
  keptScene.handle = 1;
  keptScene.name = "DontDestroyOnLoad";
  sceneNames[1] = {keptScene.name, -1};
  templateScene.handle = 2;
  templateScene.name = "Templates";
  sceneNames[2] = {templateScene.name, -1};
}

void LogCallbackError(const Component* c, const char* what, std::exception_ptr error) {
  std::string context = std::string(what) + " of " + (c ? c->TypeName() : std::string("?"));
  if (c && c->gameObject()) context += " on '" + c->gameObject()->name() + "'";
  LogError(context, error);
}

// Rethrows to recover the exception's real type, as an exception_ptr can't be inspected directly.
// The pointer must not be null.
void LogError(const std::string& context, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Exception(e, context, true);
  } catch (...) {
    Log::Write(LogType::Exception, context + ": unknown exception", true);
  }
}

// ---- Objects and the tree ----

SceneData* World::FindScene(int handle) {
  // The two built-in scenes are not in `scenes`, so they are matched first. Handle 0 belongs to no
  // scene and gives null.
  if (handle == keptScene.handle) return &keptScene;
  if (handle == templateScene.handle) return &templateScene;
  for (auto& s : scenes)
    if (s->handle == handle) return s.get();
  return nullptr;
}

SceneData* World::TargetScene() {
  // A build target wins over the active scene. If either handle no longer names a scene, the
  // search falls through to the next choice instead of failing.
  if (buildTarget)
    if (auto* s = FindScene(buildTarget)) return s;
  if (auto* s = FindScene(activeScene)) return s;
  // Objects made before any load live in an untitled scene, unloaded by the first single load.
  auto scene = std::make_unique<SceneData>();
  scene->handle = nextSceneHandle++;
  scene->name = "Untitled";
  sceneNames[scene->handle] = {scene->name, -1};
  activeScene = scene->handle;
  scenes.push_back(std::move(scene));
  return scenes.back().get();
}

std::vector<GameObject*>& World::Siblings(GameObject* go) {
  if (auto* s = FindScene(go->sceneHandle_)) return s->roots;
  // The list is shared and handed out by mutable reference, so it is emptied on each call to drop
  // whatever an earlier caller left in it.
  noSiblings.clear();
  return noSiblings;
}

// Expects a child already detached: it adds to the new list but does not remove from an old one,
// so a child linked twice would be listed twice. With a parent, the whole subtree takes the
// parent's scene. Without one, the child becomes a root of the scene it already carries, or of
// TargetScene if that handle finds nothing.
void World::Link(Transform* child, Transform* parent) {
  Transform::MarkTreeChanged();
  GameObject* go = child->gameObject();
  child->parent_ = parent;
  ForgetWorld(child, true);
  if (parent) {
    parent->children_.push_back(child);
    SetSceneOfSubtree(go, parent->gameObject()->sceneHandle_);
  } else {
    SceneData* s = FindScene(go->sceneHandle_);
    if (!s) {
      s = TargetScene();
      SetSceneOfSubtree(go, s->handle);
    }
    s->roots.push_back(go);
  }
}

void World::ForgetWorld(Transform* t, bool turned) {
  // A memo of 0 means nothing is kept. With `turned` false, a missing position is enough to stop;
  // with it true, the walk goes on while either memo is present, so a kept rotation under a
  // missing position is still dropped.
  if (t->positionMemo_ == 0 && (!turned || t->rotationMemo_ == 0)) return;
  t->positionMemo_ = 0;
  if (turned) t->rotationMemo_ = 0;
  for (Transform* c : t->children_) ForgetWorld(c, turned);
}

// Leaves sceneHandle_ as it was, so a following Link with a null parent returns the object to the
// same scene's roots.
void World::Unlink(Transform* child) {
  Transform::MarkTreeChanged();
  GameObject* go = child->gameObject();
  if (child->parent_) {
    auto& v = child->parent_->children_;
    // Relies on parent_ and children_ agreeing: erase needs a found iterator, so a child that
    // names a parent must be in that parent's list.
    v.erase(std::find(v.begin(), v.end(), child));
    child->parent_ = nullptr;
    ForgetWorld(child, true);
  } else if (auto* s = FindScene(go->sceneHandle_)) {
    auto it = std::find(s->roots.begin(), s->roots.end(), go);
    if (it != s->roots.end()) s->roots.erase(it);
  }
}

void World::SetSceneOfSubtree(GameObject* go, int handle) {
  go->sceneHandle_ = handle;
  for (Transform* c : go->transform()->children_) SetSceneOfSubtree(c->gameObject(), handle);
}

void World::NotifyChildrenChanged(Transform* t) {
  if (!t || t->gameObject()->destroying_) return;
  GameObject* g = t->gameObject();
  // Walked by index with the size read again each turn, because a callback may add components and
  // reallocate the vector, which would break an iterator.
  for (std::size_t i = 0; i < g->components_.size(); ++i) {
    Component* c = g->components_[i].get();
    CallSafely(c, "OnTransformChildrenChanged", [&] { c->OnTransformChildrenChanged(); });
  }
}

void World::NotifyParentChanged(Transform* t) {
  GameObject* g = t->gameObject();
  for (std::size_t i = 0; i < g->components_.size(); ++i) {
    Component* c = g->components_[i].get();
    CallSafely(c, "OnTransformParentChanged", [&] { c->OnTransformParentChanged(); });
  }
  for (std::size_t i = 0; i < t->children_.size(); ++i) NotifyParentChanged(t->children_[i]);
}

// ---- Lifecycle ----

namespace {

// Nulls the entry instead of erasing it, so a Dispatch in progress keeps its positions: dropping B
// from [A, B, C] gives [A, null, C] and C's index stays 2. The index of -1 lets EnableComponent
// append the component again.
void RemoveFrom(std::vector<Component*>& list, int& index) {
  if (index >= 0 && index < static_cast<int>(list.size())) list[index] = nullptr;
  index = -1;
}

// Slides live entries down in order and rewrites their indexes: [A, null, B] becomes [A, B], with
// B's index going from 2 to 1. It must not run inside a pass over the same list, since entries
// would shift under the loop.
void Compact(std::vector<Component*>& list, int Component::*index) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c) continue;
    c->*index = static_cast<int>(out);
    list[out++] = c;
  }
  list.resize(out);
}

}  // namespace

void World::CompactLists() {
  Compact(updateList, &Component::updateIndex_);
  Compact(lateList, &Component::lateIndex_);
  Compact(fixedList, &Component::fixedIndex_);
  std::erase(activeRoutines, nullptr);
  for (std::size_t i = 0; i < activeRoutines.size(); ++i)
    activeRoutines[i]->activeIndex = static_cast<int>(i);
  std::erase_if(pendingStart, [](Component* c) { return c == nullptr || c->destroyed_; });
  for (auto& list : hooks)
    std::erase_if(list, [](const std::unique_ptr<HookEntry>& h) { return h->id == 0; });
}

void World::RefreshActive(GameObject* go, bool parentActive) {
  bool now = go->activeSelf_ && parentActive && !go->destroyed_ && !go->destroying_ &&
             go->sceneHandle_ != templateScene.handle;
  // Descendants derive their state from this flag, so when it doesn't change the walk can stop
  // here.
  if (now == go->activeInHierarchy_) return;
  go->activeInHierarchy_ = now;
  Transform::MarkTreeChanged();
  if (now) {
    // The flag is tested on each turn because an Awake or OnEnable may deactivate the object, and
    // the remaining components must then stay asleep.
    for (std::size_t i = 0; i < go->components_.size() && go->activeInHierarchy_; ++i) {
      Component* c = go->components_[i].get();
      // Inside a batch, Awake waits until EndBatch, so the callbacks don't run while the batch is
      // still being put together.
      if (batchDepth > 0)
        QueueAwake(c);
      else
        ActivateComponent(c);
    }
  } else {
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->enabledInHierarchy_) DisableComponent(c);
      if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) mb->StopAllRoutines();
    }
  }
  Transform* t = go->transform();
  // Passes on the object's current flag, not `now`, since the callbacks above may have changed it.
  for (std::size_t i = 0; i < t->children_.size(); ++i)
    RefreshActive(t->children_[i]->gameObject(), go->activeInHierarchy_);
}

void World::ActivateComponent(Component* c) {
  if (c->destroyed_ || c->gameObject_->destroying_) return;
  if (!c->awoken_) {
    // Set before the call, so an Awake that re-activates its own object doesn't run twice. Awake
    // doesn't depend on the enabled flag; a disabled component gets it too, but not OnEnable.
    c->awoken_ = true;
    CallSafely(c, "Awake", [&] { c->Awake(); });
    if (c->destroyed_) return;
  }
  // Everything is checked again because Awake may have disabled the component, enabled it already
  // or deactivated its object.
  if (c->EnabledFlag() && !c->enabledInHierarchy_ && c->gameObject_->activeInHierarchy_) EnableComponent(c);
}

void World::EnableComponent(Component* c) {
  // Nothing dying goes back on the frame lists: they would outlive it.
  if (c->destroyed_ || c->gameObject_->destroying_) return;
  c->enabledInHierarchy_ = true;
  Transform::MarkTreeChanged();
  // The index doubles as a membership test: below 0 means not listed, which prevents a second
  // entry and a double call per frame. All bookkeeping precedes OnEnable, so an OnEnable that
  // disables the component finds entries to remove.
  if (!c->noUpdate_ && c->updateIndex_ < 0) {
    c->updateIndex_ = static_cast<int>(updateList.size());
    updateList.push_back(c);
  }
  if (!c->noLateUpdate_ && c->lateIndex_ < 0) {
    c->lateIndex_ = static_cast<int>(lateList.size());
    lateList.push_back(c);
  }
  if (!c->noFixedUpdate_ && c->fixedIndex_ < 0) {
    c->fixedIndex_ = static_cast<int>(fixedList.size());
    fixedList.push_back(c);
  }
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    pendingStart.push_back(c);
  }
  CallSafely(c, "OnEnable", [&] { c->OnEnable(); });
}

// Doesn't test whether the component is enabled, so callers check first; otherwise OnDisable would
// run twice. An entry in pendingStart stays and is sorted out by RunPendingStarts.
void World::DisableComponent(Component* c) {
  c->enabledInHierarchy_ = false;
  Transform::MarkTreeChanged();
  RemoveFrom(updateList, c->updateIndex_);
  RemoveFrom(lateList, c->lateIndex_);
  RemoveFrom(fixedList, c->fixedIndex_);
  CallSafely(c, "OnDisable", [&] { c->OnDisable(); });
}

void World::QueueAwake(Component* c) {
  if (c->awakeQueued_ || c->destroyed_) return;
  c->awakeQueued_ = true;
  pendingAwake.push_back(c);
}

void World::EndBatch() {
  // Batches nest and only the outermost one drains the queue: at depth 2 this call leaves 1 and
  // returns. While draining, the depth is 0, so objects activated by these Awakes are handled
  // directly.
  if (--batchDepth > 0) return;
  // Components queued here are alive until the end of the frame at least (destroyed ones are
  // kept in the graveyard), so the flags can be read.
  std::vector<Component*> queue;
  queue.swap(pendingAwake);
  for (Component* c : queue) {
    c->awakeQueued_ = false;
    if (!c->destroyed_ && c->gameObject_->activeInHierarchy_) ActivateComponent(c);
  }
}

void World::RunPendingStarts() {
  // The size is read each turn, so components enabled by a Start are started in this same pass.
  for (std::size_t i = 0; i < pendingStart.size(); ++i) {
    Component* c = pendingStart[i];
    if (!c) continue;
    pendingStart[i] = nullptr;
    c->startQueued_ = false;
    // A component disabled before its Start loses its place here. As started_ is still false and
    // startQueued_ is cleared, the next EnableComponent queues it again.
    if (c->destroyed_ || c->started_ || !c->enabledInHierarchy_) continue;
    c->started_ = true;
    CallSafely(c, "Start", [&] { c->Start(); });
  }
  pendingStart.clear();
}

// Order matters: OnDisable, routines stopped, OnDestroy, and only then the destroyed mark and the
// slot release, so callbacks still see a live component. `removeFromObject` is false when the
// whole object dies; its components then stay in its list and are freed with it.
void World::DestroyComponentNow(Component* c, bool removeFromObject) {
  if (c->destroyed_) return;
  GameObject* go = c->gameObject_;
  if (removeFromObject && go && c == go->transform_) {
    Log::Write(LogType::Error,
               "Destroying the transform component is not allowed; destroy the game object instead.", true);
    return;
  }
  if (c->enabledInHierarchy_) DisableComponent(c);
  if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) mb->StopAllRoutines();
  // A component that was never awoken gets no OnDestroy.
  if (c->awoken_) CallSafely(c, "OnDestroy", [&] { c->OnDestroy(); });
  // OnDestroy may have led to this component's destruction by another path, and the slot must not
  // be released twice.
  if (c->destroyed_) return;
  c->destroyed_ = true;
  Transform::MarkTreeChanged();
  ReleaseSlot(*c, c->slot_);
  if (c->destroyedSignal_) c->destroyedSignal_->Invoke();
  if (removeFromObject && go) {
    auto& v = go->components_;
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it->get() == c) {
        // Ownership moves to the graveyard, so raw pointers held by loops further up the stack
        // stay valid until FlushGraveyard.
        deadComponents.push_back(std::move(*it));
        v.erase(it);
        break;
      }
  }
}

// Takes ownership of a component and retires it with OnDisable at most: no OnDestroy and no
// destroyed signal.
void World::RetireComponent(std::unique_ptr<Component> c) {
  if (!c->destroyed_) {
    if (c->enabledInHierarchy_) DisableComponent(c.get());
    c->destroyed_ = true;
    ReleaseSlot(*c, c->slot_);
  }
  deadComponents.push_back(std::move(c));
}

namespace {
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* c : go->transform()->children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

void World::DestroyObjectNow(GameObject* go) {
  if (go->destroyed_ || go->destroying_) return;
  std::vector<GameObject*> subtree;
  // The list is fixed before any callback runs, parents before children, so later changes to the
  // tree don't alter what is destroyed.
  CollectSubtree(go, subtree);
  // Marks the whole subtree first. The mark turns away nested destroy calls on these objects and
  // keeps their components from being enabled again by callbacks.
  for (GameObject* g : subtree) g->destroying_ = true;
  // As if deactivated: OnDisable and routines stopped.
  if (go->activeInHierarchy_) {
    go->activeSelf_ = false;
    RefreshActive(go, false);
    go->activeSelf_ = true;
  }
  for (GameObject* g : subtree) {
    for (std::size_t i = 0; i < g->components_.size(); ++i)
      DestroyComponentNow(g->components_[i].get(), false);
  }
  // Read before Unlink, which clears parent_. Only the top of the subtree is unlinked; the links
  // inside it remain.
  Transform* parent = go->transform_->parent_;
  Unlink(go->transform_);
  NotifyChildrenChanged(parent);
  for (GameObject* g : subtree) {
    g->destroyed_ = true;
    ReleaseSlot(*g, g->slot_);
    if (g->destroyedSignal_) g->destroyedSignal_->Invoke();
    deadObjects.push_back(g);
  }
}

void World::DestroyNow(Object* o) {
  if (!o || o->destroyed_) return;
  DrawActivity::Note();
  if (auto* go = dynamic_cast<GameObject*>(o))
    DestroyObjectNow(go);
  else if (auto* c = dynamic_cast<Component*>(o))
    DestroyComponentNow(c, true);
}

void World::FlushGraveyard() {
  // Pending entries are raw pointers, so those to destroyed components must go before the memory
  // does.
  std::erase_if(pendingStart, [](Component* c) { return c == nullptr || c->destroyed_; });
  // Deleting may run destructors that retire more; loop until empty.
  while (!deadComponents.empty() || !deadObjects.empty()) {
    // Moved to a local first, as destructors may push onto deadComponents while this batch is
    // being deleted.
    auto comps = std::move(deadComponents);
    deadComponents.clear();
    comps.clear();
    auto objs = std::move(deadObjects);
    deadObjects.clear();
    for (GameObject* g : objs) delete g;
  }
}

// ---- Routines ----

RoutineState* World::AllocRoutine() {
  // States belong to routinePool and are reused through freeRoutines, so a pointer may later stand
  // for another routine. The id tells them apart: it is fresh on each use, and 0 marks a free
  // state.
  RoutineState* s;
  if (freeRoutines.empty()) {
    routinePool.push_back(std::make_unique<RoutineState>());
    s = routinePool.back().get();
  } else {
    s = freeRoutines.back();
    freeRoutines.pop_back();
  }
  *s = RoutineState{};
  s->id = nextRoutineId++;
  s->activeIndex = static_cast<int>(activeRoutines.size());
  activeRoutines.push_back(s);
  return s;
}

namespace {
void LogRoutineError(MonoBehaviour* host, std::exception_ptr error) {
  std::string context = host ? "Routine of " + host->TypeName() : std::string("Routine");
  if (host && host->gameObject()) context += " on '" + host->gameObject()->name() + "'";
  LogError(context, error);
}
}  // namespace

void World::Resume(RoutineState* s) {
  DrawActivity::Note();
  // While this is set, FinishRoutine only records the request, because a coroutine's frame can't
  // be destroyed while it is executing. The stop is carried out below, once control returns.
  s->running = true;
  s->wait = WaitKind::Ready;
  s->leaf.resume();
  s->running = false;
  auto top = Routine::Handle::from_address(s->top.address());
  // The innermost coroutine is resumed, but the outermost decides whether the routine is over. Its
  // error is read before FinishRoutine destroys the frame that holds it.
  if (top.done()) {
    if (top.promise().error) LogRoutineError(s->host, top.promise().error);
    FinishRoutine(s);
  } else if (s->stopRequested) {
    FinishRoutine(s);
  }
}

void World::FinishRoutine(RoutineState* s) {
  if (s->id == 0) return;
  if (s->running) {
    s->stopRequested = true;
    return;
  }
  // Keeps the waiter counts equal to the routines really waiting, since the resume passes skip
  // their scan at zero.
  if (s->wait == WaitKind::EndOfFrame) --endOfFrameWaiters;
  if (s->wait == WaitKind::FixedUpdate) --fixedWaiters;
  // Copied out because the state is reset and back in the free list before the frame is destroyed,
  // and a destructor that starts a routine may reuse it.
  std::coroutine_handle<> top = s->top;
  if (s->activeIndex >= 0 && s->activeIndex < static_cast<int>(activeRoutines.size()) &&
      activeRoutines[s->activeIndex] == s)
    activeRoutines[s->activeIndex] = nullptr;
  if (s->host) std::erase(s->host->routines_, s);
  *s = RoutineState{};
  freeRoutines.push_back(s);
  // Destroying the frame runs the routine's destructors, which may start or stop routines.
  if (top) top.destroy();
}

void World::ResumeRoutines() {
  std::size_t n = activeRoutines.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState* s = activeRoutines[i];
    // A wait begun in frame 5 stores 5 and is looked at again from frame 6, so a routine advances
    // at most once per frame here.
    if (!s || s->running || frameCount <= s->waitCounter) continue;
    bool ready = false;
    switch (s->wait) {
      case WaitKind::NextFrame:
        ready = true;
        break;
      case WaitKind::Seconds:
        // The tolerance absorbs rounding in summed frame times: with waitUntil 1.0, a time of
        // 0.9999995 counts as reached instead of costing another frame.
        ready = time >= s->waitUntil - 1e-6;
        break;
      case WaitKind::SecondsRealtime:
        ready = realtime >= s->waitUntil - 1e-6;
        break;
      case WaitKind::Poll:
        try {
          ready = s->poll(s->pollObject);
        } catch (...) {
          // A condition that throws ends its routine; otherwise it would be polled again and throw
          // each frame.
          LogRoutineError(s->host, std::current_exception());
          FinishRoutine(s);
          continue;
        }
        break;
      default:
        break;
    }
    if (ready) Resume(s);
  }
}

void World::ResumeEndOfFrame() {
  if (endOfFrameWaiters <= 0) return;
  std::size_t n = activeRoutines.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState* s = activeRoutines[i];
    // Compares with <, not <= as in ResumeRoutines, so a wait begun earlier in this frame ends in
    // this frame.
    if (!s || s->running || s->wait != WaitKind::EndOfFrame || frameCount < s->waitCounter) continue;
    // Must come before Resume, which resets the wait kind to Ready; after that FinishRoutine can
    // no longer tell that this routine was counted.
    --endOfFrameWaiters;
    Resume(s);
  }
}

void World::ResumeFixed() {
  if (fixedWaiters <= 0) return;
  std::size_t n = activeRoutines.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState* s = activeRoutines[i];
    // A routine that waits again during step 8 stores 8 and is held until the count reaches 9, so
    // it can't run twice in one step.
    if (!s || s->running || s->wait != WaitKind::FixedUpdate || fixedStepCount <= s->waitCounter) continue;
    --fixedWaiters;
    Resume(s);
  }
}

void SetWait(RoutineState* s, WaitKind kind, double seconds) {
  World& w = W();
  s->wait = kind;
  s->waitCounter = w.frameCount;
  switch (kind) {
    case WaitKind::Seconds:
      // Zero seconds still waits for the next frame, because ResumeRoutines also requires
      // frameCount to pass waitCounter.
      s->waitUntil = w.time + seconds;
      break;
    case WaitKind::SecondsRealtime:
      s->waitUntil = w.realtime + seconds;
      break;
    case WaitKind::EndOfFrame:
      // For example, a wait begun during Update of frame 7 stores 7 and ends with that frame;
      // begun in the EndOfFrame phase, it stores 8.
      ++w.endOfFrameWaiters;
      // From the end-of-frame phase itself (or between frames) it is the next frame's end.
      s->waitCounter = w.inStep && w.phase < Phase::EndOfFrame ? w.frameCount : w.frameCount + 1;
      break;
    case WaitKind::FixedUpdate:
      ++w.fixedWaiters;
      s->waitCounter = w.fixedStepCount;
      break;
    default:
      break;
  }
}

// Keeps the raw `object` pointer and hands it to `poll` on each check, so it must stay valid for
// as long as the routine waits.
void SetPoll(RoutineState* s, bool (*poll)(const void*), const void* object) {
  s->wait = WaitKind::Poll;
  s->waitCounter = W().frameCount;
  s->poll = poll;
  s->pollObject = object;
}

// ---- Frame callbacks ----

namespace {

template <class Call>
void Dispatch(std::vector<Component*>& list, Call call) {
  // Components enabled during the pass are appended and wait for the next frame.
  std::size_t n = list.size();
  // Entries may turn null during the pass and the vector may reallocate, so each one is fetched by
  // index and tested just before its call.
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c) call(c);
  }
}

}  // namespace

void World::DispatchFixedUpdate() {
  Dispatch(fixedList, [this](Component* c) {
    if (!c->started_) return;
    CallSafely(c, "FixedUpdate", [&] { c->FixedUpdate(); });
    // The base implementation marks types that do not override the callback: drop them.
    if (c->noFixedUpdate_) RemoveFrom(fixedList, c->fixedIndex_);
  });
}

void World::DispatchUpdate() {
  Dispatch(updateList, [this](Component* c) {
    // Components whose Start hasn't run are skipped but keep their place in the list.
    if (!c->started_) return;
    CallSafely(c, "Update", [&] { c->Update(); });
    if (c->noUpdate_) RemoveFrom(updateList, c->updateIndex_);
  });
}

void World::DispatchLateUpdate() {
  Dispatch(lateList, [this](Component* c) {
    if (!c->started_) return;
    CallSafely(c, "LateUpdate", [&] { c->LateUpdate(); });
    if (c->noLateUpdate_) RemoveFrom(lateList, c->lateIndex_);
  });
}

// ---- Hooks ----

void World::RunHooks(FramePhase phase) {
  auto& list = hooks[static_cast<int>(phase)];
  std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Entries are held by pointer, so this one stays put if a hook registers another and the
    // vector grows. A removed hook has id 0 and remains until CompactLists erases it.
    HookEntry* h = list[i].get();
    if (h->id == 0) continue;
    try {
      DrawActivity::Counted(h->fn);
    } catch (const std::exception& e) {
      Log::Exception(e, "Frame hook", true);
    } catch (...) {
      Log::Write(LogType::Exception, "Frame hook: unknown exception", true);
    }
  }
}

void World::RunLoadHooks(LoadPhase phase) {
  // Copies: a hook may register others.
  std::vector<std::function<void()>> fns;
  for (auto& h : loadHooks[static_cast<int>(phase)])
    if (h->id) fns.push_back(h->fn);
  for (auto& fn : fns) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Exception(e, "Load hook", true);
    } catch (...) {
      Log::Write(LogType::Exception, "Load hook: unknown exception", true);
    }
  }
}

// ---- Teardown ----

void World::Teardown() {
  // Every object, with its callbacks.
  std::vector<GameObject*> roots;
  // Gathered into a separate list because DestroyObjectNow removes each root from its scene's own
  // list.
  for (auto& s : scenes) roots.insert(roots.end(), s->roots.begin(), s->roots.end());
  roots.insert(roots.end(), keptScene.roots.begin(), keptScene.roots.end());
  roots.insert(roots.end(), templateScene.roots.begin(), templateScene.roots.end());
  for (GameObject* g : roots) DestroyObjectNow(g);
  // Objects made by OnDestroy handlers.
  for (int pass = 0; pass < 4; ++pass) {
    roots.clear();
    for (auto& s : scenes) roots.insert(roots.end(), s->roots.begin(), s->roots.end());
    roots.insert(roots.end(), keptScene.roots.begin(), keptScene.roots.end());
    roots.insert(roots.end(), templateScene.roots.begin(), templateScene.roots.end());
    if (roots.empty()) break;
    for (GameObject* g : roots) DestroyObjectNow(g);
  }
  // Iterates over a copy, since FinishRoutine nulls entries and the destructors it runs may start
  // new routines.
  for (RoutineState* s : std::vector<RoutineState*>(activeRoutines))
    if (s) FinishRoutine(s);

  // From here on only data is reset. nextSceneHandle, nextRoutineId and sceneNames are left alone,
  // so a handle or id from before the reset can't match a new scene or routine.
  scenes.clear();
  keptScene.roots.clear();
  templateScene.roots.clear();
  activeScene = 0;
  buildTarget = 0;
  registry.clear();
  requests.clear();
  asyncLoads.clear();
  firstSceneLoaded = false;
  sceneLoaded.Clear();
  sceneUnloaded.Clear();
  activeSceneChanged.Clear();
  pendingAwake.clear();
  pendingStart.clear();
  updateList.clear();
  lateList.clear();
  fixedList.clear();
  destroyQueue.clear();
  delayed.clear();
  activeRoutines.clear();
  endOfFrameWaiters = fixedWaiters = 0;
  batchDepth = 0;

  time = unscaledTime = realtime = fixedTime = fixedAccumulator = levelLoadTime = 0;
  deltaTime = unscaledDeltaTime = 0;
  timeScale = 1;
  fixedDeltaTime = 0.02f;
  frameCount = 0;
  fixedStepCount = 0;
  targetFrameRate = -1;
  inFixed = false;
  realClock = false;
  clockStart = std::chrono::steady_clock::now();

  focused = true;
  paused = false;
  quitRequested = false;
  quitDelivered = false;
  focusChanged.Clear();
  pauseChanged.Clear();
  quitting.Clear();
}

}  // namespace Engine::detail
