#pragma once
// Components: what gives a game object its behaviour. Include platform/scene/GameObject.h, which
// brings this header and the template members (GetComponent and the others) defined with GameObject.
//
// Lifecycle, in order: Awake (once, when the object is first active; in a scene load or an
// Instantiate, after every object of it exists), OnEnable (each time the component becomes
// enabled and its object active in the hierarchy), Start (once, before its first FixedUpdate or
// Update), FixedUpdate / Update / LateUpdate (each frame while enabled), OnDisable, OnDestroy
// (once, if Awake ran). An exception thrown from any of them is logged with the object's name and
// the frame goes on.
//
// Components are copied by their copy constructor when their object is instantiated; a component
// that cannot be copied declares its copy constructor deleted. Every Ref the copy holds (in a
// field, a list, a struct, a captured callback) that points at an object or component of the
// copied hierarchy points at its counterpart in the copy; one pointing outside is kept. OnCloned
// is for what is not a Ref (a raw pointer into the hierarchy, a cache, a state to start afresh).
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class CloneMap;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  // The object's name.
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Named message handlers for SendMessage; registered in Awake (they are not copied with the
  // component). `handler` takes the argument (const std::any&) or nothing.
  template <class F>
  void OnMessage(std::string name, F handler) {
    if constexpr (std::is_invocable_v<F, const std::any&>)
      AddMessageHandler(std::move(name), std::function<void(const std::any&)>(std::move(handler)));
    else
      AddMessageHandler(std::move(name), [h = std::move(handler)](const std::any&) mutable { h(); });
  }
  // Calls the handlers named `method` on every component of this object; false when none.
  bool SendMessage(std::string_view method, const std::any& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

  // Enabled (always, unless a Behaviour switched off), and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

 protected:
  Component();
  Component(const Component& other);
  // A component is an object of the scene, not a value: it is copied only into a new object (by its
  // copy constructor, when its object is instantiated), never assigned over another one, so reflection
  // cannot copy it either.
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
  // The width or height of the object's rectangle changed (its own setters, its anchors, a parent
  // that resized it, a layout); not called for a pure move.
  virtual void OnRectTransformDimensionsChange() {}
  // After Instantiate, once the copy's Refs point into it: what else a copy must change.
  virtual void OnCloned(const CloneMap& /*map*/) {}

 private:
  friend struct detail::World;
  friend class RectTransform;
  friend class GameObject;
  friend class Behaviour;
  friend class Transform;
  friend class MonoBehaviour;

  // False for a Behaviour that is switched off.
  virtual bool EnabledFlag() const { return true; }
  void AddMessageHandler(std::string name, std::function<void(const std::any&)> handler);
  bool Deliver(std::string_view method, const std::any& arg);

  using Cloner = Component* (*)(const Component& source, GameObject& target);

  GameObject* gameObject_ = nullptr;
  Cloner cloner_ = nullptr;
  struct MessageHandler {
    std::string name;
    std::function<void(const std::any&)> handler;
  };
  std::unique_ptr<std::vector<MessageHandler>> messages_;

  // Runtime bookkeeping.
  int updateIndex_ = -1, lateIndex_ = -1, fixedIndex_ = -1;
  bool awoken_ = false;
  bool enabledInHierarchy_ = false;  // OnEnable called, OnDisable not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool awakeQueued_ = false;
  bool destroyQueued_ = false;
  // Set by the base Update/LateUpdate/FixedUpdate: the type does not override it.
  bool noUpdate_ = false, noLateUpdate_ = false, noFixedUpdate_ = false;
};

// A component that can be switched on and off.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

 private:
  bool EnabledFlag() const final { return enabled_; }
  bool enabled_ = true;
};

// A behaviour that hosts routines (app components derive from it).
class MonoBehaviour : public Behaviour {
 public:
  ~MonoBehaviour() override;

  // Runs `routine` at once up to its first wait, then once per frame or when its wait ends, until
  // it returns, is stopped, throws, or this object is destroyed or deactivated. On an inactive
  // object nothing starts: an error is logged and the handle is empty.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  // Number of routines running on this host.
  int routineCount() const { return static_cast<int>(routines_.size()); }

 protected:
  MonoBehaviour() = default;
  MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) {}

 private:
  friend struct detail::World;
  friend struct detail::RoutineState;
  std::vector<detail::RoutineState*> routines_;
};

}  // namespace Engine

