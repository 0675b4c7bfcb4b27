#pragma once
// Shared by the actor tests: scripts built in code with actors and actor event nodes, and a probe
// action that records what the flow of an event node reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/WorldTest.h"
#include "script/bindings/ActorEventScriptNodes.h"
#include "script/exec/Script.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScriptActorTest {

using namespace VeskScript;

struct Seen {
  std::string actor;
  std::string name;
  int32_t argInt = 0;
  float argFloat = 0;
  Engine::Value raw;
};

// Reads the outputs of the event node its ports are linked to when its flow reaches it.
class ProbeAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(ProbeAction)
  static std::vector<Seen>& Log() {
    static std::vector<Seen> log;
    return log;
  }
  void OnExecuted() override {
    auto who = UnboxReference<ScriptActor>(actor.GetValue());
    Log().push_back({who ? who->Name() : "", name.GetValue(), argInt.GetValue(), argFloat.GetValue(), raw.GetValue()});
    SetAsDone();
  }
  FixedTypeInputPort actor{Engine::TypeOf<ScriptActor>()};
  InPort<std::string> name;
  InPort<int32_t> argInt;
  InPort<float> argFloat;
  InPort<Engine::Value> raw;
  VESK_FIELDS(ProbeAction, ScriptAction, (actor, ScriptPortAttribute("actor", "")),
              (name, ScriptPortAttribute("name", "")), (argInt, ScriptPortAttribute("argInt", "")),
              (argFloat, ScriptPortAttribute("argFloat", "")), (raw, ScriptPortAttribute("raw", "")))
};

class ActorWorld : public Engine::TestWorld {
 protected:
  ActorWorld() {
    VeskScriptTest::RegisterScriptTestNodes();
    RegisterActorEventNodes();
    ScriptNodeFactory::Register<ProbeAction>();
    ProbeAction::Log().clear();
  }
  ~ActorWorld() override { ProbeAction::Log().clear(); }

  // A script with one stage and the given actors.
  static std::unique_ptr<Script> MakeScript(const std::string& name, const std::vector<std::string>& actors) {
    auto script = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), name, name);
    script->CreateNewStage();
    for (const auto& actor : actors) script->CreateActor("", actor);
    return script;
  }
  static ScriptStage& Stage(Script& script, int index = 0) { return *script.GetStage(index); }

  // An event node with a probe on its flow (a wait of `waitFrames` before it when above 0).
  static ActorEventScriptEvent& AddEvent(ScriptStage& stage, const std::string& eventName,
                                         const std::shared_ptr<ScriptActor>& actor = nullptr, int waitFrames = 0) {
    auto& node = *stage.CreateNode<ActorEventScriptEvent>();
    node.eventName.SetDefault(eventName);
    if (actor) node.actor.SetDefault(BoxReference(actor));
    Probe(stage, node.onEvent, waitFrames, node.triggeredActor, nullptr, node.argumentInt, node.argumentFloat,
          node.argumentRaw);
    return node;
  }
  static ActorAnyEventScriptEvent& AddAnyEvent(ScriptStage& stage) {
    auto& node = *stage.CreateNode<ActorAnyEventScriptEvent>();
    Probe(stage, node.onEvent, 0, node.triggeredActor, &node.eventName, node.argumentInt, node.argumentFloat,
          node.argumentRaw);
    return node;
  }
  static void Probe(ScriptStage& stage, TriggerPort& from, int waitFrames, FixedTypeOutputPort& actor,
                    OutPort<std::string>* name, OutPort<int32_t>& argInt, OutPort<float>& argFloat,
                    OutPort<Engine::Value>& raw) {
    auto& probe = *stage.CreateNode<ProbeAction>();
    if (waitFrames > 0) {
      auto& wait = *stage.CreateNode<VeskScriptTest::WaitAction>();
      wait.frames = waitFrames;
      from.AddAction(&wait);
      wait.onFinished.AddAction(&probe);
    } else {
      from.AddAction(&probe);
    }
    probe.actor.SetPortGeneral(&actor);
    if (name) probe.name.SetPort(name);
    probe.argInt.SetPort(&argInt);
    probe.argFloat.SetPort(&argFloat);
    probe.raw.SetPort(&raw);
  }
  static std::vector<Seen>& Probed() { return ProbeAction::Log(); }
};

}  // namespace VeskScriptActorTest
