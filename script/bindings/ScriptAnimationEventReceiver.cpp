/*
 * Hands animation events on to scripts. Awake registers a message handler that unwraps the event
 * for SendAnimEvent, which tries the actor link and then the component route. SendToComponent ends
 * that second route by raising the event on the script's actor named "this".
 */
#include "script/bindings/ScriptAnimationEventReceiver.h"

#include <any>

#include "engine/debug/Debug.h"
#include "platform/anim/AnimTypes.h"
#include "platform/runtime/Format.h"
#include "script/exec/Script.h"

namespace VeskScript {

void ScriptAnimationEventReceiver::Awake() {
  OnMessage(MessageName, [this](const std::any& argument) {
    // The pointer form of any_cast gives null for another payload type, so such a message is
    // dropped without an exception.
    if (const auto* animationEvent = std::any_cast<Engine::AnimationEvent>(&argument)) SendAnimEvent(*animationEvent);
  });
}

void ScriptAnimationEventReceiver::Start() {
  if (!actorLink && !scriptComponent && !sendToAllComponents)
    Debug::LogWarning("[VESKSCRIPT] Animation Event Receiver without an actor link or component set.", this);
}

void ScriptAnimationEventReceiver::SendAnimEvent(const Engine::AnimationEvent& animationEvent) {
  const std::string& eventName = animationEvent.stringParameter;
  Engine::Value raw = Engine::Value::Box(animationEvent);
  ScriptActorLink* link = actorLink.Get();
  if (link) link->SendEvent(eventName, animationEvent.intParameter, animationEvent.floatParameter, raw);
  // A set link does not stop this route: with both set, the event goes out through each. The
  // send-to-all flag takes precedence over the single component.
  if (sendToAllComponents) {
    for (IActorEventScriptHost* component : GetComponents<IActorEventScriptHost>())
      SendToComponent(*component, eventName, animationEvent, raw);
  } else if (auto* host = dynamic_cast<IActorEventScriptHost*>(scriptComponent.Get())) {
    SendToComponent(*host, eventName, animationEvent, raw);
  } else if (!link) {
    // Reached only without a link; when a link exists, a missing or unsuitable component is passed
    // over silently.
    Debug::LogError("[VESKSCRIPT] Unable to handle animation event without an actor link or a component set.", this);
  }
}

void ScriptAnimationEventReceiver::SendToComponent(IActorEventScriptHost& component, const std::string& eventName,
                                                   const Engine::AnimationEvent& animationEvent,
                                                   const Engine::Value& raw) {
  // This test comes first, so a disabled component without a script logs no error.
  if (!component.HostEnabled()) return;
  Script* script = component.HostScript();
  if (!script) {
    Debug::LogError("[VESKSCRIPT] Unable to handle animation event because a component does not contain a script.",
                    this);
    return;
  }
  auto thisActor = script->FindActor("this");
  if (!thisActor) {
    Debug::LogError(Engine::Format("[VESKSCRIPT] Unable to handle animation event because no actor by the name of "
                                   "'{0}' could be found in one of the components.",
                                   "this"),
                    this);
    return;
  }
  script->SendActorEvent(*thisActor, std::string_view(eventName), animationEvent.intParameter,
                         animationEvent.floatParameter, raw);
}

}  // namespace VeskScript
