#pragma once
// Turns the events placed on the object's animation clips into actor events: an animation event
// calling "SendAnimEvent" (its text parameter the event name, then its integer and float
// parameters, and the event itself as raw argument) goes through the set actor link and to the set
// script component, or to every script component on the object.
#include "platform/anim/AnimationClip.h"
#include "platform/scene/GameObject.h"
#include "script/bindings/ScriptActorLink.h"

namespace VeskScript {

class Script;

// What the receiver needs of a component that runs a script.
class IActorEventScriptHost {
 public:
  virtual ~IActorEventScriptHost() = default;
  virtual bool HostEnabled() const = 0;
  virtual Script* HostScript() const = 0;
};

class ScriptAnimationEventReceiver final : public Engine::MonoBehaviour {
 public:
  static constexpr const char* MenuPath = "VeskScript/Animation Event Receiver";
  static constexpr const char* ActorLinkTooltip = "The actor link to send events through.";
  static constexpr const char* ScriptComponentTooltip = "The script component to send events through.";
  static constexpr const char* SendToAllTooltip =
      "If the animation events are sent to all script components on this receiver.";
  static constexpr const char* MessageName = "SendAnimEvent";

  // Stored.
  Engine::Ref<ScriptActorLink> actorLink;
  // A component that implements IActorEventScriptHost.
  Engine::Ref<Engine::Component> scriptComponent;
  bool sendToAllComponents = false;

  void SendAnimEvent(const Engine::AnimationEvent& animationEvent);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SendToComponent(IActorEventScriptHost& component, const std::string& eventName,
                       const Engine::AnimationEvent& animationEvent, const Engine::Value& raw);
};

}  // namespace VeskScript
