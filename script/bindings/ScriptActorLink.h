#pragma once
// A scene object offering itself as the actor of its name to every loaded script: from its start
// to its destruction it is in the scripts' registry of links, and the actor of that name in each
// script is bound to it. Events sent through it reach that actor in every bound script; contacts
// with its trigger volume go out as the numbered trigger events, the other collider as argument.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "script/exec/ScriptActor.h"

namespace VeskScript {

class ScriptActorLink final : public Engine::MonoBehaviour, public IActorLink, public Engine::ContactHandler {
 public:
  static constexpr const char* MenuPath = "VeskScript/Actor Link";
  static constexpr const char* ActorNameTooltip =
      "The name of the actor. Make sure you have the exact same name defined in the script.";

  ScriptActorLink() = default;
  // A copy takes the name only; it binds its own actors when it starts.
  ScriptActorLink(const ScriptActorLink& other)
      : MonoBehaviour(other), IActorLink(other), ContactHandler(other), actorName(other.actorName) {}

  // Stored.
  std::string actorName;

  std::string ActorName() const override { return actorName; }
  Engine::GameObject* ActorObject() const override { return gameObject(); }
  int RegisteredActorCount() const { return actors_ ? static_cast<int>(actors_->size()) : 0; }
  const std::optional<std::vector<std::shared_ptr<ScriptActor>>>& RegisteredActors() const { return actors_; }
  void ActorConnect(const std::shared_ptr<ScriptActor>& actor) override;
  void ActorDisconnect(const std::shared_ptr<ScriptActor>& actor) override;
  void SetActorName(std::string name) { actorName = std::move(name); }
  // The bound actor of `script`, first in list order.
  std::shared_ptr<ScriptActor> FindActorInScript(const Script* script) const;

  void SendEvent(std::string_view eventName) override { SendEvent(eventName, Engine::Value(), true); }
  bool SendEvent(std::string_view eventName, const Engine::Value& argument) override {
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
                 const Engine::Value& argumentRaw) override;
  bool SendEvent(int eventIndex, const Engine::Value& argument);
  bool SendEvent(int eventIndex, int32_t argumentInt, float argumentFloat, const Engine::Value& argumentRaw);

  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerStay(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::optional<std::vector<std::shared_ptr<ScriptActor>>> actors_;
};

}  // namespace VeskScript
