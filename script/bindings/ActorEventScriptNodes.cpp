/*
 * Carries actor events into and out of script flows. An event node first checks the sender, and
 * the single-event node the name as well, then writes the arguments to its output ports and starts
 * its flow, so a refused event changes nothing. A send action reads its input ports, passes the
 * event to the actor's SendEventToAllLinks and finishes whether or not anything was sent.
 */
#include "script/bindings/ActorEventScriptNodes.h"

#include <mutex>

namespace VeskScript {

namespace {
std::shared_ptr<ScriptActor> ActorOf(const FixedTypeInputPort& port) { return UnboxReference<ScriptActor>(port.GetValue()); }

Engine::Value BoxActor(ScriptActor& actor) {
  // The lock yields null when no shared_ptr owns the actor, and the port then gets an empty value
  // instead of a reference.
  auto shared = actor.weak_from_this().lock();
  return shared ? BoxReference(std::move(shared)) : Engine::Value();
}

// A set actor port that names another actor (or holds something else) refuses the event.
bool AcceptsSender(const FixedTypeInputPort& port, const ScriptActor& sender) {
  Engine::Value configured = port.GetValue();
  if (configured.IsNull()) return true;
  // Identity decides, not the name: actors called door in two different scripts do not match each
  // other.
  return UnboxReference<ScriptActor>(configured).get() == &sender;
}

ScriptNodeAttribute EventAttribute(std::string path, std::string description) {
  ScriptNodeAttribute attr(std::move(path), std::move(description));
  attr.AllowInFunctions = false;
  return attr;
}
}  // namespace

// ---- events ----

std::shared_ptr<ScriptActor> ActorEventScriptEvent::ActorValue() const { return ActorOf(actor); }

bool ActorEventScriptEvent::OnActorEvent(ScriptActor& sender, const std::string* name, int32_t argInt, float argFloat,
                                         const Engine::Value& argRaw) {
  if (!AcceptsSender(actor, sender)) return false;
  // A null name skips the comparison, so the caller must already have matched the node by the
  // event's number.
  if (name && *name != eventName.GetValue()) return false;
  triggeredActor = BoxActor(sender);
  argumentInt = argInt;
  argumentFloat = argFloat;
  argumentRaw = argRaw;
  // The outputs have to be set before this call, since the flow it starts reads them.
  OnEventOccured();
  return true;
}

std::shared_ptr<ScriptActor> ActorAnyEventScriptEvent::ActorValue() const { return ActorOf(actor); }

bool ActorAnyEventScriptEvent::OnActorEvent(ScriptActor& sender, const std::string* name, int32_t argInt,
                                            float argFloat, const Engine::Value& argRaw) {
  if (!AcceptsSender(actor, sender)) return false;
  triggeredActor = BoxActor(sender);
  eventName = name ? *name : std::string();
  argumentInt = argInt;
  argumentFloat = argFloat;
  argumentRaw = argRaw;
  OnEventOccured();
  return true;
}

void ActorEventScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(EventAttribute("Events/VeskScript/Actor Event", "Occurs on a specific actor event."));
}

void ActorAnyEventScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(EventAttribute("Events/VeskScript/Actor Any Event", "Occurs on any actor event."));
}

// ---- actions ----

std::shared_ptr<ScriptActor> ActorSendEventScriptAction::ActorValue() const { return ActorOf(actor); }

void ActorSendEventScriptAction::OnExecuted() {
  if (auto target = ActorOf(actor)) {
    std::string name = eventName.GetValue();
    if (!name.empty()) target->SendEventToAllLinks(name, argument.GetValue());
  }
  // Reached on every path: with no actor or an empty name nothing is sent, yet the action still
  // finishes and does not hold up its flow.
  SetAsDone();
}

std::shared_ptr<ScriptActor> ActorSendEventScriptAction2::ActorValue() const { return ActorOf(actor); }

void ActorSendEventScriptAction2::OnExecuted() {
  if (auto target = ActorOf(actor)) {
    std::string name = eventName.GetValue();
    // The three values go out separately, whereas #1 hands over a single value that fills all
    // three outputs of the receiver.
    if (!name.empty())
      target->SendEventToAllLinks(name, argumentInt.GetValue(), argumentFloat.GetValue(), argumentRaw.GetValue());
  }
  SetAsDone();
}

void ActorSendEventScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(ScriptNodeAttribute("Actions/VeskScript/Actors/Actor Send Event #1", "Sends an event on an actor."));
}

void ActorSendEventScriptAction2::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(ScriptNodeAttribute("Actions/VeskScript/Actors/Actor Send Event #2", "Sends an event on an actor."));
}

void RegisterActorEventNodes() {
  // The flag is shared by all callers, so repeated or concurrent calls register each class once.
  static std::once_flag once;
  std::call_once(once, [] {
    ScriptNodeFactory::Register<ActorEventScriptEvent>();
    ScriptNodeFactory::Register<ActorAnyEventScriptEvent>();
    ScriptNodeFactory::Register<ActorSendEventScriptAction>();
    ScriptNodeFactory::Register<ActorSendEventScriptAction2>();
  });
}

}  // namespace VeskScript
