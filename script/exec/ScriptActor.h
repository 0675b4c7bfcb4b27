#pragma once
// Actors: a script's named placeholders for scene objects, bound at run time by an actor link (a
// scene-side IActorLink). Actors carry actor events (a name with an integer, a float and a raw
// argument) to the actor event nodes of their script's current stage. The five built-in event
// names, and names numbered at run time, may also travel by index.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Value.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "script/document/IScriptVariable.h"

namespace VeskScript {

class Script;
class ScriptActor;
class ScriptStage;

namespace detail {
// The names numbered while running; one list per world.
inline Engine::PerWorld<std::vector<std::string>> extraActorEvents;
}  // namespace detail

// The scene side of an actor's binding.
class IActorLink {
 public:
  virtual ~IActorLink() = default;
  virtual std::string ActorName() const = 0;
  virtual Engine::GameObject* ActorObject() const = 0;
  virtual void ActorConnect(const std::shared_ptr<ScriptActor>& actor) = 0;
  virtual void ActorDisconnect(const std::shared_ptr<ScriptActor>& actor) = 0;
  virtual void SendEvent(std::string_view eventName) = 0;
  virtual bool SendEvent(std::string_view eventName, const Engine::Value& argument) = 0;
  virtual bool SendEvent(std::string_view eventName, int32_t argumentInt, float argumentFloat,
                         const Engine::Value& argumentRaw) = 0;
};

// The numbered actor events: five shared names, then the names added while running (at most 64
// in all, the width of a stage's mask).
class ScriptActorEvents {
 public:
  static constexpr int MaxEvents = 64;
  static constexpr int SharedCount = 5;
  static constexpr const char* ActorCreated = "OnCreated";
  static constexpr const char* ActorDestroy = "OnDestroy";
  static constexpr const char* ActorTriggerEnter = "OnTriggerEnter";
  static constexpr const char* ActorTriggerExit = "OnTriggerExit";
  static constexpr const char* ActorTriggerStay = "OnTriggerStay";
  static constexpr const char* SharedEvents[SharedCount] = {ActorCreated, ActorDestroy, ActorTriggerEnter,
                                                             ActorTriggerExit, ActorTriggerStay};
  static const int ActorCreatedIndex;
  static const int ActorDestroyIndex;
  static const int ActorTriggerEnterIndex;
  static const int ActorTriggerExitIndex;
  static const int ActorTriggerStayIndex;

  static const std::vector<std::string>& ExtraEvents() { return *detail::extraActorEvents; }
  static int SharedExtraCount() { return SharedCount + static_cast<int>(detail::extraActorEvents->size()); }
  // The shared index, else the shared count plus the extra index, else -1 (case-sensitive).
  static int GetIndex(std::string_view name);
  // Null for an index outside 0 .. SharedExtraCount - 1.
  static const std::string* GetName(int index);
  // The new index, or -1 with an error (full, or the name already numbered).
  static int AddExtraEvent(std::string_view name);
};

// What a stage's actor-event dispatch calls on its event nodes. A null name is the numbered route:
// the node was filed under the index, so its name is not compared again.
class IActorEventNode {
 public:
  virtual ~IActorEventNode() = default;
  // True for a node that catches every name.
  virtual bool CatchesAnyEvent() const = 0;
  // The name a single-event node waits for.
  virtual std::string ConfiguredEventName() const = 0;
  virtual bool OnActorEvent(ScriptActor& actor, const std::string* eventName, int32_t argumentInt,
                            float argumentFloat, const Engine::Value& argumentRaw) = 0;
};

class ScriptActor final : public IHierarchyItem, public std::enable_shared_from_this<ScriptActor> {
 public:
  ScriptActor(Script* script, std::string name, std::optional<std::string> path)
      : script_(script), name_(std::move(name)), path_(std::move(path)) {}

  Script* GetScript() const { return script_; }
  const std::string& Name() const { return name_; }
  const std::optional<std::string>& Path() const { return path_; }
  const std::optional<std::string>& TooltipText() const { return tooltip_; }
  void SetTooltipText(std::optional<std::string> text) { tooltip_ = std::move(text); }
  const std::optional<std::vector<std::string>>& EventNames() const { return eventNames_; }
  IActorLink* ActorLink() const { return actorLink_; }
  Engine::GameObject* GameObject() const { return gameObject_.Get(); }
  Engine::Transform* Transform() const { return transform_.Get(); }
  std::string FullPath() const { return path_ && !path_->empty() ? *path_ + "/" + name_ : name_; }
  bool Exists() const { return gameObject_.Get() != nullptr; }
  std::string ToString() const { return name_; }

  std::string HierarchyText() const override { return name_; }
  std::optional<std::string> HierarchyPath() const override { return path_; }
  std::optional<std::string> HierarchyTooltip() const override { return tooltip_; }
  void MoveInHierarchy(const std::optional<std::string>& newPath) override;

  std::shared_ptr<ScriptActor> CreateCopy(Script* script) const {
    return std::make_shared<ScriptActor>(script, name_, path_);
  }

  // Binding: false (with a warning) when already bound; ArgumentNullException for no link.
  bool Register(IActorLink* actorLink);
  // False (with a warning) unless `actorLink` is the actor's link.
  bool Unregister(IActorLink* actorLink);

  // Into the actor's own script. The name-only and name-and-argument forms split a ";" argument
  // off the name while no argument is given.
  bool SendEvent(std::string_view eventName) { return SendEvent(eventName, Engine::Value(), true); }
  bool SendEvent(std::string_view eventName, const Engine::Value& argument) {
    return SendEvent(eventName, argument, true);
  }
  bool SendEvent(std::string_view eventName, int32_t argument) {
    return SendEvent(eventName, Engine::Value(argument), true);
  }
  bool SendEvent(std::string_view eventName, float argument) {
    return SendEvent(eventName, Engine::Value(argument), true);
  }
  bool SendEvent(std::string_view eventName, const Engine::Value& argument, bool nameCanIncludeArgument);
  bool SendEvent(std::string_view eventName, int32_t argumentInt, float argumentFloat,
                 const Engine::Value& argumentRaw);
  bool SendEvent(int eventIndex, const Engine::Value& argument);
  bool SendEvent(int eventIndex, int32_t argumentInt, float argumentFloat, const Engine::Value& argumentRaw);

  // Through the link to every script bound to it; without a link into the own script, unsplit.
  bool SendEventToAllLinks(std::string_view eventName);
  bool SendEventToAllLinks(std::string_view eventName, const Engine::Value& argument);
  bool SendEventToAllLinks(std::string_view eventName, int32_t argumentInt, float argumentFloat,
                           const Engine::Value& argumentRaw);

  // The bound object's component queries; none (or empty) without a bound object.
  template <class T>
  T* GetComponent() const {
    auto* object = GameObject();
    return object ? object->GetComponent<T>() : nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    auto* object = GameObject();
    return object ? object->GetComponents<T>() : std::vector<T*>{};
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto* object = GameObject();
    return object ? object->GetComponentInChildren<T>(includeInactive) : nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    auto* object = GameObject();
    return object ? object->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
  }
  template <class T>
  T* AddComponent() const {
    auto* object = GameObject();
    return object ? object->AddComponent<T>() : nullptr;
  }
  template <class T>
  T* GetOrAddComponent() const {
    auto* object = GameObject();
    if (!object) return nullptr;
    if (T* found = object->GetComponent<T>()) return found;
    return object->AddComponent<T>();
  }

  // The integer and float forms of an argument: an int32 gives itself and its float, a float its
  // nearest integer (halves to even) and itself, anything else 0 and 0.
  static void DeriveArguments(const Engine::Value& argument, int32_t& argumentInt, float& argumentFloat);
  // Splits "name;argument" at the last ';': an int32 when it reads as one, else a float, else text.
  static void SplitArgument(std::string_view& eventName, Engine::Value& argument);

  VESK_TYPE_FACTS(ScriptActor) {}

 private:
  friend class Script;
  void SetName(std::string name) { name_ = std::move(name); }
  void SetPath(std::optional<std::string> path) { path_ = std::move(path); }
  void DetachFromScript() { script_ = nullptr; }
  [[gnu::noinline]] bool DeliverIndexedEvent(ScriptStage& stage, int eventIndex, int32_t argumentInt,
                                             float argumentFloat, const Engine::Value& argumentRaw);

  Script* script_;
  std::string name_;
  std::optional<std::string> path_;
  std::optional<std::string> tooltip_;
  std::optional<std::vector<std::string>> eventNames_;
  IActorLink* actorLink_ = nullptr;
  Engine::Ref<Engine::GameObject> gameObject_;
  Engine::Ref<Engine::Transform> transform_;
};

}  // namespace VeskScript
