#pragma once
// Game objects: named, taggable nodes of the scene tree that carry components. Objects are made
// with GameObject::Create (or Instantiate) and owned by the runtime; Destroy removes them at the
// end of the frame. An object made without a parent is a root of the active scene (of the scene
// being built, during a scene load).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/FastCast.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace Engine {

class Transform;

class GameObject final : public Object {
 public:
  // `parent` nullptr: a root of the active scene.
  static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
  // A template (a prefab built by code): kept outside the loaded scenes, across loads, never
  // active in the hierarchy (no callbacks, no routines) and never found by Find or
  // FindObjectsOfType. Children made under it are part of it. Copies made by Instantiate are
  // ordinary objects. Destroy it like any object; Runtime::Reset removes it.
  static GameObject* CreateTemplate(std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable/OnDisable of the subtree's components whose state changes; deactivating stops
  // the routines of its behaviours.
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  Scene scene() const;

  // Makes a T on this object (Awake and OnEnable at once when the object is active, unless a scene
  // load or an Instantiate is in progress). A Transform subclass replaces the object's transform.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const;
  // Self first, then the subtree depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then each parent up to the root.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  int componentCount() const { return static_cast<int>(components_.size()); }
  Component* GetComponentAt(int index) const { return components_.at(index).get(); }

  // Calls the handlers named `method` on this object's components (an inactive object receives
  // nothing). Without a receiver and with RequireReceiver, an error is logged. False when none.
  bool SendMessage(std::string_view method, const std::any& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  // The same on this object and every active descendant.
  bool BroadcastMessage(std::string_view method, const std::any& arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);
  // The same on this object and every ancestor.
  bool SendMessageUpwards(std::string_view method, const std::any& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

  // First active object with that name, or at that path ("a/b/c"; a leading "/" starts at a root),
  // in the loaded scenes in hierarchy order.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend struct detail::World;
  friend class Transform;
  friend class Component;
  template <class T>
  friend Component* CloneComponentAs(const Component& source, GameObject& target);

  explicit GameObject(std::string name);
  Component* AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner, bool isTransform,
                             bool keepLocalValues);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  int sceneHandle_ = 0;
};

// Maps each object of an instantiated original to its copy, for Component::OnCloned (Refs are
// remapped before it runs).
class CloneMap {
 public:
  // The copy of `original`, or `original` itself when it lies outside the copied tree.
  template <class T>
  T* Map(T* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? original : static_cast<T*>(it->second);
  }
  template <class T>
  Ref<T> Map(const Ref<T>& original) const {
    return Ref<T>(Map(original.Get()));
  }
  // The copy, or nullptr.
  Object* Find(const Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }
  void Add(const Object* original, Object* copy) { map_[original] = copy; }

 private:
  friend struct detail::World;
  std::unordered_map<const Object*, Object*> map_;
};

// Destroys the object (a game object with its subtree, or one component) at the end of this
// frame, or after `delay` seconds of game time. The transform cannot be destroyed alone.
void Destroy(Object* object, float delay = 0);
// Destroys at once (OnDisable, OnDestroy, Refs missing); memory is freed at the end of the frame.
void DestroyImmediate(Object* object);
// Keeps a root object (or the root object of a component) across single scene loads.
void DontDestroyOnLoad(Object* object);

// A copy of `original` and its subtree with copies of their components, named "<name>(Clone)".
// With a parent, the copy keeps the original's local placement (its world placement when
// `instantiateInWorldSpace`); without one, it is a root at the original's world placement.
// Awake and OnEnable run after the whole copy exists. Throws ArgumentNullException on nullptr.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool instantiateInWorldSpace = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// The matching component of a copy of the component's object.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr,
                                                        bool instantiateInWorldSpace = false);

template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

namespace detail {

// Visits game objects in hierarchy order until `visit` returns false.
using Visitor = bool (*)(void* context, GameObject* object);
void VisitSubtree(const GameObject* root, bool includeInactive, Visitor visit, void* context);
void VisitAncestors(const GameObject* object, bool includeInactive, Visitor visit, void* context);
void VisitAllObjects(bool includeInactive, Visitor visit, void* context);
GameObject* InstantiateComponentOwner(const Component* original, Transform* parent, bool worldSpace,
                                      CloneMap& map);

template <class F>
void VisitWith(void (*walk)(const GameObject*, bool, Visitor, void*), const GameObject* from, bool inactive,
               F&& f) {
  walk(
      from, inactive,
      [](void* c, GameObject* g) { return (*static_cast<std::remove_reference_t<F>*>(c))(g); }, &f);
}

}  // namespace detail

template <class T>
Component* CloneComponentAs(const Component& source, GameObject& target) {
  if constexpr (std::is_copy_constructible_v<T>) {
    auto copy = std::make_unique<T>(static_cast<const T&>(source));
    return target.AttachComponent(std::move(copy), &CloneComponentAs<T>, std::is_base_of_v<Transform, T>,
                                  false);
  } else {
    return nullptr;
  }
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent makes components");
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* p = c.get();
  AttachComponent(std::move(c), &CloneComponentAs<T>, std::is_base_of_v<Transform, T>, true);
  return p;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = FastCast<T>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = FastCast<T>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  detail::VisitWith(&detail::VisitSubtree, this, includeInactive, [&](GameObject* g) {
    found = g->GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  detail::VisitWith(&detail::VisitSubtree, this, includeInactive, [&](GameObject* g) {
    for (auto& c : g->components_)
      if (auto* t = FastCast<T>(c.get())) out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  T* found = nullptr;
  detail::VisitWith(&detail::VisitAncestors, this, includeInactive, [&](GameObject* g) {
    found = g->GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent,
                                                        bool instantiateInWorldSpace) {
  if (!original) throw ArgumentNullException("original");
  CloneMap map;
  detail::InstantiateComponentOwner(original, parent, instantiateInWorldSpace, map);
  return static_cast<T*>(map.Find(original));
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  auto visit = [&](GameObject* g) {
    found = g->GetComponent<T>();
    return found == nullptr;
  };
  detail::VisitAllObjects(
      includeInactive, [](void* c, GameObject* g) { return (*static_cast<decltype(visit)*>(c))(g); }, &visit);
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  auto visit = [&](GameObject* g) {
    for (int i = 0; i < g->componentCount(); ++i)
      if (auto* t = FastCast<T>(g->GetComponentAt(i))) out.push_back(t);
    return true;
  };
  detail::VisitAllObjects(
      includeInactive, [](void* c, GameObject* g) { return (*static_cast<decltype(visit)*>(c))(g); }, &visit);
  return out;
}

// Behaviour::isActiveAndEnabled without a call, for the walks that run every frame.
inline bool ActiveAndEnabled(const Behaviour& b) {
  const GameObject* g = b.gameObject();
  return b.IsAlive() && b.enabled() && g && g->activeInHierarchy();
}

}  // namespace Engine
