/*
 * Connects a scene object with the actors of its name. Start enters the link in the scripts'
 * registry and keeps the actors it gets back; OnDestroy takes it out again. In between,
 * ActorConnect and ActorDisconnect keep the list up to date, and each SendEvent passes the event
 * to the actors listed at that moment. An absent list means that the link is not bound and makes
 * every send answer false.
 */
#include "script/bindings/ScriptActorLink.h"

#include <algorithm>

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/ObjectValue.h"
#include "script/exec/Script.h"

namespace VeskScript {

void ScriptActorLink::Start() {
  if (actorName.empty()) {
    actors_.reset();
    return;
  }
  // The result may be absent as well, as when another live link already holds the name.
  actors_ = Script::RegisterActor(actorName, this);
}

void ScriptActorLink::OnDestroy() {
  // UnregisterActor throws on an empty name, hence the check. The name has to be the one that
  // Start registered.
  if (!actorName.empty()) Script::UnregisterActor(actorName, this);
  actors_.reset();
}

void ScriptActorLink::ActorConnect(const std::shared_ptr<ScriptActor>& actor) {
  // Actors may also connect when there is no list yet.
  if (!actors_) actors_.emplace();
  if (std::find(actors_->begin(), actors_->end(), actor) == actors_->end()) actors_->push_back(actor);
}

void ScriptActorLink::ActorDisconnect(const std::shared_ptr<ScriptActor>& actor) {
  // The list stays present when its last actor leaves, so sends then still answer true.
  if (actors_) std::erase(*actors_, actor);
}

std::shared_ptr<ScriptActor> ScriptActorLink::FindActorInScript(const Script* script) const {
  if (!script || !actors_) return nullptr;
  for (const auto& actor : *actors_)
    if (actor->GetScript() == script) return actor;
  return nullptr;
}

// The bound actors are walked from a copy: a flow started by an event may bind or drop actors.
bool ScriptActorLink::SendEvent(std::string_view eventName, const Engine::Value& argument, bool nameCanIncludeArgument) {
  if (!actors_) return false;
  std::vector<std::shared_ptr<ScriptActor>> actors = *actors_;
  for (const auto& actor : actors) actor->SendEvent(eventName, argument, nameCanIncludeArgument);
  // True says that there was a list, not that an actor handled the event: the answers of the
  // actors are dropped.
  return true;
}

bool ScriptActorLink::SendEvent(std::string_view eventName, int32_t argumentInt, float argumentFloat,
                                const Engine::Value& argumentRaw) {
  if (!actors_) return false;
  std::vector<std::shared_ptr<ScriptActor>> actors = *actors_;
  for (const auto& actor : actors) actor->SendEvent(eventName, argumentInt, argumentFloat, argumentRaw);
  return true;
}

bool ScriptActorLink::SendEvent(int eventIndex, const Engine::Value& argument) {
  int32_t argumentInt = 0;
  float argumentFloat = 0;
  // Both numbers start at 0 for arguments that yield none; the argument itself always goes along
  // as the raw one.
  ScriptActor::DeriveArguments(argument, argumentInt, argumentFloat);
  return SendEvent(eventIndex, argumentInt, argumentFloat, argument);
}

bool ScriptActorLink::SendEvent(int eventIndex, int32_t argumentInt, float argumentFloat,
                                const Engine::Value& argumentRaw) {
  // Checked once here, because each actor would otherwise log an error of its own for a bad index.
  if (eventIndex < 0 || !actors_ || eventIndex >= ScriptActorEvents::SharedExtraCount()) return false;
  std::vector<std::shared_ptr<ScriptActor>> actors = *actors_;
  for (const auto& actor : actors) actor->SendEvent(eventIndex, argumentInt, argumentFloat, argumentRaw);
  return true;
}

// A collider yields no numbers, so the receiver sees 0 and 0.0 and finds the collider in the raw
// argument.
void ScriptActorLink::OnTriggerEnter(Engine::Collider* other) {
  SendEvent(ScriptActorEvents::ActorTriggerEnterIndex, Engine::ObjectValue(other));
}

void ScriptActorLink::OnTriggerStay(Engine::Collider* other) {
  SendEvent(ScriptActorEvents::ActorTriggerStayIndex, Engine::ObjectValue(other));
}

void ScriptActorLink::OnTriggerExit(Engine::Collider* other) {
  SendEvent(ScriptActorEvents::ActorTriggerExitIndex, Engine::ObjectValue(other));
}

}  // namespace VeskScript
