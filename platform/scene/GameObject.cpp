/*
 * Makes, activates, searches, copies and destroys the nodes of the scene tree, using the World
 * behind W() for the shared lists of scenes, roots and pending work. A new object gets its
 * transform in the constructor, is linked into the tree and only then activated. Searches and
 * messages go through the Visit functions, which walk parents before children and stop when a
 * visitor returns false. Copying clones the tree while it is inactive, redirects the Refs written
 * meanwhile, runs OnCloned and activates last. Destroy only queues its work, while
 * DestroyImmediate acts at once.
 */
#include "platform/scene/GameObject.h"

#include <unordered_set>

#include "platform/runtime/Log.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Engine {

using detail::W;

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  // From here on slot 0 of components_ is the transform, which the destructor, AttachComponent and
  // CloneTree rely on.
  AttachComponent(std::make_unique<Transform>(), &CloneComponentAs<Transform>, true, true);
}

GameObject::~GameObject() {
  // Components go first, the transform last.
  while (components_.size() > 1) components_.pop_back();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto& w = W();
  if (parent && (parent->gameObject()->destroying_ || !parent->IsAlive())) {
    Log::Write(LogType::Warning, "GameObject '" + name + "' made as a root: its parent is being destroyed.",
               true);
    parent = nullptr;
  }
  auto* go = new GameObject(std::move(name));
  if (!parent) go->sceneHandle_ = w.TargetScene()->handle;
  w.Link(go->transform_, parent);
  w.NotifyChildrenChanged(parent);
  // Comes after Link, since the state depends on the place in the tree: a root counts as having an
  // active parent, and a child of an inactive parent stays inactive although its activeSelf_ is
  // true.
  w.RefreshActive(go, parent ? parent->gameObject()->activeInHierarchy_ : true);
  return go;
}

// RefreshActive isn't called, so activeInHierarchy_ keeps its initial false while activeSelf_ is
// true. Children made under the template take that false from their parent.
GameObject* GameObject::CreateTemplate(std::string name) {
  auto& w = W();
  auto* go = new GameObject(std::move(name));
  go->sceneHandle_ = w.templateScene.handle;
  w.Link(go->transform_, nullptr);
  return go;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner,
                                       bool isTransform, bool keepLocalValues) {
  auto& w = W();
  // AddComponent returns its raw pointer even when the attach is refused, so the component goes to
  // RetireComponent; freeing it here would leave the caller with a dangling pointer.
  if (destroying_ || destroyed_) {
    Log::Write(LogType::Error, "A component can't be added to '" + name_ + "': it is being destroyed.", true);
    w.RetireComponent(std::move(component));
    return nullptr;
  }
  Component* c = component.get();
  c->gameObject_ = this;
  c->cloner_ = cloner;
  Transform::MarkTreeChanged();
  if (isTransform) {
    auto* t = static_cast<Transform*>(c);
    // The new transform takes over from the old one, then its slot and transform_. The old owner
    // is moved out first, since assigning over slot 0 would delete it before RetireComponent gets
    // it.
    if (transform_) {
      Transform* old = transform_;
      t->TakeOver(*old, keepLocalValues);
      std::unique_ptr<Component> oldOwner = std::move(components_[0]);
      components_[0] = std::move(component);
      transform_ = t;
      w.RetireComponent(std::move(oldOwner));
    } else {
      components_.insert(components_.begin(), std::move(component));
      transform_ = t;
    }
  } else {
    components_.push_back(std::move(component));
  }
  // Last, because callbacks may use the owner, the cloner and the component's slot. During a batch
  // the component is queued instead of waking at once.
  if (activeInHierarchy_) {
    if (w.batchDepth > 0)
      w.QueueAwake(c);
    else
      w.ActivateComponent(c);
  }
  return c;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_ || destroying_) return;
  // Set before the refresh, which needs the new flag. Under an inactive parent, SetActive(true)
  // only records the flag.
  activeSelf_ = active;
  Transform* p = transform_->parent();
  W().RefreshActive(this, p ? p->gameObject()->activeInHierarchy_ : true);
}

Scene GameObject::scene() const { return Scene(destroyed_ ? 0 : sceneHandle_); }

bool GameObject::SendMessage(std::string_view method, const std::any& arg, SendMessageOptions options) {
  bool found = false;
  if (activeInHierarchy_ && !destroyed_) {
    // Goes by index and rereads the size, because a handler may add a component and make the
    // vector reallocate. With |= there is no short circuit, so the message goes on to later
    // components after one has answered.
    for (std::size_t i = 0; i < components_.size(); ++i) found |= components_[i]->Deliver(method, arg);
  }
  if (!found && options == SendMessageOptions::RequireReceiver)
    Log::Write(LogType::Error, "SendMessage " + std::string(method) + " has no receiver!", true);
  return found;
}

namespace {
// Sends to every active object `walk` visits from `from`; the list is taken first, so handlers
// may change the tree.
bool Relay(void (*walk)(const GameObject*, bool, detail::Visitor, void*), GameObject* from, const char* kind,
           std::string_view method, const std::any& arg, SendMessageOptions options) {
  // Refs rather than pointers: a handler may destroy a later target, whose Ref then gives nullptr
  // and is passed over. One that was only deactivated is turned away by SendMessage.
  std::vector<Ref<GameObject>> targets;
  detail::VisitWith(walk, from, false, [&](GameObject* g) {
    targets.emplace_back(g);
    return true;
  });
  bool found = false;
  for (auto& t : targets)
    if (auto* g = t.Get()) found |= g->SendMessage(method, arg, SendMessageOptions::DontRequireReceiver);
  if (!found && options == SendMessageOptions::RequireReceiver)
    Log::Write(LogType::Error, std::string(kind) + " " + std::string(method) + " has no receiver!", true);
  return found;
}
}  // namespace

bool GameObject::BroadcastMessage(std::string_view method, const std::any& arg, SendMessageOptions options) {
  return Relay(&detail::VisitSubtree, this, "BroadcastMessage", method, arg, options);
}

bool GameObject::SendMessageUpwards(std::string_view method, const std::any& arg,
                                    SendMessageOptions options) {
  return Relay(&detail::VisitAncestors, this, "SendMessageUpwards", method, arg, options);
}

namespace {

using detail::SplitPath;

// Follows `parts` from `from` through active children.
GameObject* FollowActive(GameObject* from, const std::vector<std::string_view>& parts, std::size_t index) {
  if (index == parts.size()) return from;
  // A matching child that lacks the rest of the path doesn't end the search. With two children
  // named a, of which only the second has a b, "a/b" fails in the first and is found in the
  // second.
  for (Transform* c : from->transform()->children()) {
    GameObject* g = c->gameObject();
    if (g->activeInHierarchy() && g->name() == parts[index])
      if (auto* found = FollowActive(g, parts, index + 1)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  auto parts = SplitPath(nameOrPath);
  if (parts.empty()) return nullptr;
  GameObject* found = nullptr;
  // With a leading slash the first part has to name a root. The loaded scenes are tried in order,
  // the kept objects last.
  if (nameOrPath.front() == '/') {
    auto& w = W();
    auto tryRoots = [&](detail::SceneData& s) {
      for (GameObject* r : s.roots)
        if (r->activeInHierarchy() && r->name() == parts[0])
          if ((found = FollowActive(r, parts, 1))) return true;
      return false;
    };
    for (auto& s : w.scenes)
      if (tryRoots(*s)) return found;
    tryRoots(w.keptScene);
    return found;
  }
  // Without the slash the first part may match at any depth, so "Panel/OK" is found inside UI. If
  // the rest doesn't follow, found stays nullptr and the walk continues.
  auto visit = [&](GameObject* g) {
    if (g->name() == parts[0]) found = FollowActive(g, parts, 1);
    return found == nullptr;
  };
  detail::VisitAllObjects(
      false, [](void* c, GameObject* g) { return (*static_cast<decltype(visit)*>(c))(g); }, &visit);
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  auto visit = [&](GameObject* g) {
    if (g->tag() == tag) found = g;
    return found == nullptr;
  };
  detail::VisitAllObjects(
      false, [](void* c, GameObject* g) { return (*static_cast<decltype(visit)*>(c))(g); }, &visit);
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  auto visit = [&](GameObject* g) {
    if (g->tag() == tag) out.push_back(g);
    return true;
  };
  detail::VisitAllObjects(
      false, [](void* c, GameObject* g) { return (*static_cast<decltype(visit)*>(c))(g); }, &visit);
  return out;
}

// ---- Visits ----

namespace detail {

namespace {
// Returns false only when the visitor asked to stop, and each level passes that up. An inactive
// object returns true: its subtree is skipped, but its siblings are still visited.
bool VisitTree(GameObject* g, bool includeInactive, Visitor visit, void* context) {
  if (!includeInactive && !g->activeInHierarchy()) return true;
  if (!visit(context, g)) return false;
  Transform* t = g->transform();
  for (std::size_t i = 0; i < t->children().size(); ++i)
    if (!VisitTree(t->children()[i]->gameObject(), includeInactive, visit, context)) return false;
  return true;
}
}  // namespace

void VisitSubtree(const GameObject* root, bool includeInactive, Visitor visit, void* context) {
  if (root) VisitTree(const_cast<GameObject*>(root), includeInactive, visit, context);
}

void VisitAncestors(const GameObject* object, bool includeInactive, Visitor visit, void* context) {
  for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    GameObject* g = t->gameObject();
    // Goes on rather than stopping, because an inactive object may still have active ancestors.
    if (!includeInactive && !g->activeInHierarchy()) continue;
    if (!visit(context, g)) return;
  }
}

// Templates are roots of templateScene, which isn't walked here, so they stay unseen even when
// inactive objects are asked for.
void VisitAllObjects(bool includeInactive, Visitor visit, void* context) {
  auto& w = W();
  for (std::size_t s = 0; s < w.scenes.size(); ++s) {
    auto& roots = w.scenes[s]->roots;
    for (std::size_t i = 0; i < roots.size(); ++i)
      if (!VisitTree(roots[i], includeInactive, visit, context)) return;
  }
  auto& kept = w.keptScene.roots;
  for (std::size_t i = 0; i < kept.size(); ++i)
    if (!VisitTree(kept[i], includeInactive, visit, context)) return;
}

}  // namespace detail

}  // namespace Engine

// ---- Destruction, instantiation ----

namespace Engine {

void Destroy(Object* object, float delay) {
  if (!object || !object->IsAlive()) return;
  auto& w = W();
  // The Ref lets a delayed entry notice that its object was destroyed earlier. A zero or negative
  // delay goes straight to the queue.
  if (delay > 0)
    w.delayed.push_back({Ref<Object>(object), w.time + delay});
  else
    w.destroyQueue.emplace_back(object);
}

void DestroyImmediate(Object* object) {
  if (!object || !object->IsAlive()) return;
  W().DestroyNow(object);
}

void DontDestroyOnLoad(Object* object) {
  if (!object || !object->IsAlive()) return;
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
  if (!go) return;
  if (go->transform()->parent()) {
    Log::Write(LogType::Warning,
               "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.", true);
    return;
  }
  auto& w = W();
  // A second call must not list the object among the kept roots again, or walks would visit it
  // twice.
  if (go->scene().handle() == w.keptScene.handle) return;
  w.Unlink(go->transform());
  w.SetSceneOfSubtree(go, w.keptScene.handle);
  w.keptScene.roots.push_back(go);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
  if (!original) throw ArgumentNullException("original");
  CloneMap map;
  return W().Instantiate(*original, parent, instantiateInWorldSpace, map);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  GameObject* copy = Instantiate(original, parent, false);
  copy->transform()->SetPositionAndRotation(position, rotation);
  return copy;
}

namespace detail {

GameObject* InstantiateComponentOwner(const Component* original, Transform* parent, bool worldSpace,
                                      CloneMap& map) {
  if (!original->gameObject()) throw ArgumentNullException("original");
  return W().Instantiate(*original->gameObject(), parent, worldSpace, map);
}

// Copies one node, then its children, depth first. The copies aren't active in the hierarchy yet,
// so AttachComponent wakes nothing. `made` collects the copied components other than transforms,
// for OnCloned.
GameObject* World::CloneTree(const GameObject& source, Transform* parent, CloneMap& map,
                             std::vector<Component*>& made) {
  auto* go = new GameObject(source.name_);
  go->tag_ = source.tag_;
  go->layer_ = source.layer_;
  go->activeSelf_ = source.activeSelf_;
  go->SetHideFlags(source.hideFlags());
  map.Add(&source, go);
  const Transform* st = source.transform_;
  // The constructor already made a plain Transform; the cloner replaces it through
  // AttachComponent, so go->transform_ is read afterwards for the map. If the cloner returns
  // nullptr, the plain one stays.
  if (st->cloner_) st->cloner_(*st, *go);
  map.Add(st, go->transform_);
  if (parent) {
    go->sceneHandle_ = parent->gameObject()->sceneHandle_;
    Link(go->transform_, parent);
  }
  for (std::size_t i = 1; i < source.components_.size(); ++i) {
    const Component* sc = source.components_[i].get();
    if (sc->destroyed_) continue;
    Component* cc = sc->cloner_ ? sc->cloner_(*sc, *go) : nullptr;
    if (!cc) {
      Log::Write(LogType::Warning,
                 sc->TypeName() + " on '" + source.name_ + "' can't be copied; the copy has none.", true);
      continue;
    }
    map.Add(sc, cc);
    made.push_back(cc);
  }
  for (std::size_t i = 0; i < st->children_.size(); ++i)
    CloneTree(*st->children_[i]->gameObject(), go->transform_, map, made);
  return go;
}

// Scopes nest through outer_: the constructor puts this one in front, and Close brings the outer
// one back. The destructor does so only if Close never ran, as when copying throws.
class WrittenRefs {
 public:
  // Notes the Refs written on this thread while it lives (one Instantiate's copying).
  WrittenRefs() : outer_(writtenRefs) { writtenRefs = this; }
  ~WrittenRefs() {
    if (writtenRefs == this) writtenRefs = outer_;
  }
  WrittenRefs(const WrittenRefs&) = delete;
  WrittenRefs& operator=(const WrittenRefs&) = delete;

  void Note(RefCore* ref) { refs_.insert(ref); }
  // A Ref that dies during the copying, such as a temporary, has to leave the set, or the remap
  // would write through a dangling pointer.
  void Forget(RefCore* ref) { refs_.erase(ref); }
  // Stops noting; the Refs noted and still alive.
  std::vector<RefCore*> Close() {
    writtenRefs = outer_;
    return {refs_.begin(), refs_.end()};
  }

 private:
  WrittenRefs* outer_;
  std::unordered_set<RefCore*> refs_;
};

void NoteWrittenRef(RefCore* ref) { writtenRefs->Note(ref); }
void ForgetWrittenRef(RefCore* ref) { writtenRefs->Forget(ref); }

void World::RemapWrittenRefs(const std::vector<RefCore*>& refs, const CloneMap& map) {
  if (refs.empty()) return;
  struct Counterpart {
    const Object* original;
    uint32_t generation;
    Object* copy;
  };
  std::unordered_map<uint32_t, Counterpart> bySlot;
  bySlot.reserve(map.map_.size());
  // Indexed by slot, so each Ref takes one lookup. As slots are reused, the generation must match
  // too: a Ref to slot 12, generation 3 is left alone if the original in slot 12 has generation 4.
  for (auto& [original, copy] : map.map_) bySlot[original->slot_] = {original, original->generation_, copy};
  for (RefCore* ref : refs) {
    if (!ref->ptr) continue;
    auto it = bySlot.find(ref->slot);
    if (it == bySlot.end() || it->second.generation != ref->generation) continue;
    const Counterpart& c = it->second;
    // The Ref's pointer may be to a base of the object: the copy has the same type and layout.
    std::ptrdiff_t offset = static_cast<const char*>(ref->ptr) - reinterpret_cast<const char*>(c.original);
    // If the Ref's base lies 16 bytes from the original's Object part, the new pointer lies 16
    // bytes from the copy's. Slot and generation have to change along with it, as they identify
    // the target.
    ref->ptr = reinterpret_cast<char*>(c.copy) + offset;
    ref->slot = c.copy->slot_;
    ref->generation = c.copy->generation_;
  }
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent, bool worldSpace,
                               CloneMap& map) {
  if (parent && parent->gameObject()->destroying_) parent = nullptr;
  std::vector<Component*> made;
  const Transform* ot = original.transform_;
  Vector3 worldPos = ot->position();
  Quaternion worldRot = ot->rotation();
  Vector3 worldScale = ot->lossyScale();
  // Noting covers CloneTree alone. It is closed before OnCloned and Awake, so OnCloned sees
  // remapped Refs, and those written by callbacks are left as written.
  WrittenRefs written;
  GameObject* root = CloneTree(original, nullptr, map, made);
  RemapWrittenRefs(written.Close(), map);
  root->name_ += "(Clone)";
  Transform* t = root->transform_;
  if (parent) {
    root->sceneHandle_ = parent->gameObject()->sceneHandle_;
    Link(t, parent);
    // The world scale is divided by the parent's on each axis: 6 under a parent scaled 2 gives a
    // local 3. Where the parent's scale is 0, the local one becomes 0 instead of dividing by zero.
    if (worldSpace) {
      t->SetPosition(worldPos);
      t->SetRotation(worldRot);
      Vector3 ps = parent->lossyScale();
      t->localScale_ = {ps.x ? worldScale.x / ps.x : 0, ps.y ? worldScale.y / ps.y : 0,
                        ps.z ? worldScale.z / ps.z : 0};
    }
  } else {
    root->sceneHandle_ = TargetScene()->handle;
    Link(t, nullptr);
    t->localPosition_ = worldPos;
    t->localRotation_ = worldRot;
    t->localScale_ = worldScale;
  }
  t->MarkTurned();
  for (Component* c : made) CallSafely(c, "OnCloned", [&] { c->OnCloned(map); });
  BeginBatch();
  // Since activeSelf_ was copied, a copy of a switched-off object stays inactive, and its
  // components wake only once it is turned on.
  RefreshActive(root, parent ? parent->gameObject()->activeInHierarchy_ : true);
  EndBatch();
  NotifyChildrenChanged(parent);
  return root;
}

}  // namespace detail

}  // namespace Engine
