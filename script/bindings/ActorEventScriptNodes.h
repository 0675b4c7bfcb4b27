/*
 * Declares the ports and entry points of the actor event nodes. A stage can group the event nodes
 * by CatchesAnyEvent and ConfiguredEventName and then offer them events through OnActorEvent,
 * whose result tells whether the node accepted. The send actions work the other way: they run as a
 * step of a flow and take actor, name and arguments from their input ports.
 */
#pragma once
// The nodes of actor events: two events that catch them in the current stage of the receiving
// script (one name, or every name) and two actions that send them through an actor (one argument
// of any kind, or the integer, float and raw arguments apart).
//
// An event node that is still running its flow when another matching event arrives takes the new
// arguments into that flow, starts no second one, and still answers that it accepted the event.
#include <cstdint>
#include <memory>
#include <string>

#include "script/exec/ScriptActor.h"
#include "script/exec/ScriptEvent.h"
#include "script/exec/ScriptFixedTypePorts.h"

namespace VeskScript {

// Marks a text port that holds an actor event name.
struct ActorEventNameAttribute final : Engine::Attribute {};

// Fires when the sender passes the actor port and the name equals the eventName port exactly, case
// included: a node set to Open ignores open.
class ActorEventScriptEvent final : public ScriptEvent, public IActorEventNode {
 public:
  VESK_SCRIPT_NODE(ActorEventScriptEvent)
  std::shared_ptr<ScriptActor> ActorValue() const;
  std::string EventNameValue() const { return eventName.GetValue(); }

  bool CatchesAnyEvent() const override { return false; }
  std::string ConfiguredEventName() const override { return eventName.GetValue(); }
  // A null name stands for an event already matched by number and is not compared. False means
  // refused, with the outputs untouched; true means accepted, even if the flow was already
  // running.
  bool OnActorEvent(ScriptActor& sender, const std::string* name, int32_t argInt, float argFloat,
                    const Engine::Value& argRaw) override;

  // Null accepts every sender, which is why the field list allows null.
  FixedTypeInputPort actor{Engine::TypeOf<ScriptActor>()};
  InPort<std::string> eventName;
  // Holds the actual sender, which the actor port cannot tell when it is left empty.
  FixedTypeOutputPort triggeredActor{Engine::TypeOf<ScriptActor>()};
  OutPort<int32_t> argumentInt;
  OutPort<float> argumentFloat;
  // Carries the value as sent. For the integer 7 sent as one argument, argumentInt holds 7,
  // argumentFloat 7.0 and this port the value 7.
  OutPort<Engine::Value> argumentRaw;
  VESK_FIELDS(ActorEventScriptEvent, ScriptEvent,
              (actor, ScriptPortAttribute("actor", "The actor. If not set, it will catch the event on all actors."),
               AllowNullAttribute()),
              (eventName, ScriptPortAttribute("eventName", "The event name."), ActorEventNameAttribute()),
              (triggeredActor, ScriptPortAttribute("triggeredActor", "The triggered actor.")),
              (argumentInt, ScriptPortAttribute("argumentInt", "The argument integer.")),
              (argumentFloat, ScriptPortAttribute("argumentFloat", "The argument floating point.")),
              (argumentRaw, ScriptPortAttribute("argumentRaw", "The argument raw object. Has to be casted.")))
  VESK_TYPE_FACTS(ActorEventScriptEvent);
};

// Filters by sender only. The name is an output here, not an input, so the flow can tell events
// apart after they have arrived.
class ActorAnyEventScriptEvent final : public ScriptEvent, public IActorEventNode {
 public:
  VESK_SCRIPT_NODE(ActorAnyEventScriptEvent)
  std::shared_ptr<ScriptActor> ActorValue() const;

  bool CatchesAnyEvent() const override { return true; }
  // Empty because there is no name to file the node under; callers have to ask CatchesAnyEvent and
  // not take this for an event with an empty name.
  std::string ConfiguredEventName() const override { return {}; }
  bool OnActorEvent(ScriptActor& sender, const std::string* name, int32_t argInt, float argFloat,
                    const Engine::Value& argRaw) override;

  FixedTypeInputPort actor{Engine::TypeOf<ScriptActor>()};
  FixedTypeOutputPort triggeredActor{Engine::TypeOf<ScriptActor>()};
  OutPort<std::string> eventName;
  OutPort<int32_t> argumentInt;
  OutPort<float> argumentFloat;
  OutPort<Engine::Value> argumentRaw;
  VESK_FIELDS(ActorAnyEventScriptEvent, ScriptEvent,
              (actor, ScriptPortAttribute("actor", "The actor. If not set, it will catch events on all actors."),
               AllowNullAttribute()),
              (triggeredActor, ScriptPortAttribute("triggeredActor", "The triggered actor.")),
              (eventName, ScriptPortAttribute("eventName", "The triggered event name.")),
              (argumentInt, ScriptPortAttribute("argumentInt", "The argument integer.")),
              (argumentFloat, ScriptPortAttribute("argumentFloat", "The argument floating point.")),
              (argumentRaw, ScriptPortAttribute("argumentRaw", "The argument raw object. Has to be casted.")))
  VESK_TYPE_FACTS(ActorAnyEventScriptEvent);
};

// Sends one value of any kind, which the receiving nodes see as integer, float and raw at once.
// The value 4 arrives as 4, 4.0 and 4, while 0.5 arrives as 0, 0.5 and 0.5.
class ActorSendEventScriptAction final : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(ActorSendEventScriptAction)
  std::shared_ptr<ScriptActor> ActorValue() const;
  std::string EventNameValue() const { return eventName.GetValue(); }
  void OnExecuted() override;

  // Unlike on the event nodes, null does not mean all actors: the action then sends nothing and
  // finishes.
  FixedTypeInputPort actor{Engine::TypeOf<ScriptActor>()};
  InPort<std::string> eventName;
  InPort<Engine::Value> argument;
  VESK_FIELDS(ActorSendEventScriptAction, ScriptAction,
              (actor, ScriptPortAttribute("actor", "The actor to send an event with.")),
              (eventName, ScriptPortAttribute("eventName", "The name of the event to send."), ActorEventNameAttribute()),
              (argument, ScriptPortAttribute("argument", "The event argument."), AllowNullAttribute()))
  VESK_TYPE_FACTS(ActorSendEventScriptAction);
};

// Sends integer, float and raw independently, so 4, 0.5 and a null raw value reach the receiver
// unchanged, with none derived from another.
class ActorSendEventScriptAction2 final : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(ActorSendEventScriptAction2)
  std::shared_ptr<ScriptActor> ActorValue() const;
  std::string EventNameValue() const { return eventName.GetValue(); }
  void OnExecuted() override;

  FixedTypeInputPort actor{Engine::TypeOf<ScriptActor>()};
  InPort<std::string> eventName;
  InPort<int32_t> argumentInt;
  InPort<float> argumentFloat;
  InPort<Engine::Value> argumentRaw;
  VESK_FIELDS(ActorSendEventScriptAction2, ScriptAction,
              (actor, ScriptPortAttribute("actor", "The actor to send an event with.")),
              (eventName, ScriptPortAttribute("eventName", "The name of the event to send."), ActorEventNameAttribute()),
              (argumentInt, ScriptPortAttribute("argumentInt", "The event integer argument.")),
              (argumentFloat, ScriptPortAttribute("argumentFloat", "The event float argument.")),
              (argumentRaw, ScriptPortAttribute("argumentRaw", "The event raw argument."), AllowNullAttribute()))
  VESK_TYPE_FACTS(ActorSendEventScriptAction2);
};

// Makes the four node classes known to the node factory (once).
void RegisterActorEventNodes();

}  // namespace VeskScript
