#pragma once
// Small node classes for the runtime's tests, fuzz targets and benchmarks: an event fired by hand
// or every frame, an adding action, an action that waits some frames, one that throws, one that
// makes another event occur, and one that records what it read. Call RegisterScriptTestNodes()
// before reading a text that names them.
#include <stdexcept>
#include <string>
#include <vector>

#include "script/exec/ScriptEvent.h"
#include "script/exec/ScriptStage.h"

namespace VeskScriptTest {

using VeskScript::InPort;
using VeskScript::OutPort;
using VeskScript::ScriptAction;
using VeskScript::ScriptEvent;
using VeskScript::ScriptPortAttribute;
using VeskScript::ScriptPropertyAttribute;

// Occurs when Fire() is called, or in every update while `everyFrame` is set; hands `value` on.
class TestEvent : public ScriptEvent {
 public:
  VESK_SCRIPT_NODE(TestEvent)
  bool Fire() { return OnEventOccured(); }
  void Update(float) override {
    if (everyFrame) Fire();
  }
  void OnEventExecutionFinished() override { ++finishedFlows; }
  bool everyFrame = false;
  int finishedFlows = 0;
  OutPort<float> value;
  VESK_FIELDS(TestEvent, ScriptEvent, (everyFrame, ScriptPropertyAttribute(std::nullopt, false)),
              (value, ScriptPortAttribute("value", "The value handed to the flow.")))
};

// sum = a + b.
class AddAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(AddAction)
  void OnExecuted() override {
    sum = a.GetValue() + b.GetValue();
    SetAsDone();
  }
  InPort<float> a;
  InPort<float> b{1.0f};
  OutPort<float> sum;
  VESK_FIELDS(AddAction, ScriptAction, (a, ScriptPortAttribute("a", "")), (b, ScriptPortAttribute("b", "")),
              (sum, ScriptPortAttribute("sum", "")))
};

// Done after `frames` updates; counts its starts and overflows; `result` is 7 while it runs.
class WaitAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(WaitAction)
  void OnExecuted() override {
    ++starts;
    left = frames;
    result = 7;
    if (left <= 0) SetAsDone();
  }
  void OnOverflowExecute() override { ++overflows; }
  void Update(float) override {
    if (--left <= 0) SetAsDone();
  }
  void OnDeinit(bool stageLevel) override {
    ++deinits;
    ScriptAction::OnDeinit(stageLevel);
  }
  int32_t frames = 1;
  int left = 0;
  int starts = 0;
  int overflows = 0;
  int deinits = 0;
  OutPort<int32_t> result;
  VESK_FIELDS(WaitAction, ScriptAction, (frames, ScriptPropertyAttribute(std::nullopt, int32_t{1})),
              (result, ScriptPortAttribute("result", "")))
};

class ThrowAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(ThrowAction)
  void OnExecuted() override { throw std::runtime_error("node failure"); }
  VESK_FIELDS(ThrowAction, ScriptAction)
};

// Makes the event with id `target` of its stage occur.
class PingAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(PingAction)
  void OnExecuted() override {
    if (auto* event = dynamic_cast<TestEvent*>(Stage()->FindNode(static_cast<uint64_t>(target))))
      event->OnEventOccured(*CurrentExecutor());
    SetAsDone();
  }
  int32_t target = 0;
  VESK_FIELDS(PingAction, ScriptAction, (target, ScriptPropertyAttribute(std::nullopt, int32_t{0})))
};

// Appends what `in` and `number` read to `Log()`.
class RecordAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(RecordAction)
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  void OnExecuted() override {
    Log().push_back(std::to_string(ID()) + ":" + std::to_string(in.GetValue()) + ":" +
                    std::to_string(number.GetValue()));
    SetAsDone();
  }
  InPort<float> in;
  InPort<int32_t> number;
  VESK_FIELDS(RecordAction, ScriptAction, (in, ScriptPortAttribute("in", "")),
              (number, ScriptPortAttribute("number", "")))
};

// Shadows its base's input "a" and adds a trigger port of its own.
class ShadowAction : public AddAction {
 public:
  VESK_SCRIPT_NODE(ShadowAction)
  InPort<float> a{5.0f};
  VeskScript::TriggerPort next;
  VESK_FIELDS(ShadowAction, AddAction, (a, ScriptPortAttribute("a2", "")),
              (next, ScriptPortAttribute("next", "")))
  VESK_TYPE_FACTS(ShadowAction) {
    VeskScript::ScriptNodeAttribute attr("Test/Shadow", "Shadows a port");
    attr.Flags = VeskScript::NodeFlags::HideOnFinishedTrigger;
    facts.attributes.Add(attr);
  }
};

// Registers the core nodes and the test nodes above with the node factory.
void RegisterScriptTestNodes();

}  // namespace VeskScriptTest

// Their reflection is compiled once, in ScriptTestNodes.cpp, not in every test that makes one.
extern template const Engine::TypeInfo& Engine::TypeOf<VeskScriptTest::TestEvent>();
extern template const Engine::TypeInfo& Engine::TypeOf<VeskScriptTest::AddAction>();
extern template const Engine::TypeInfo& Engine::TypeOf<VeskScriptTest::WaitAction>();
extern template const Engine::TypeInfo& Engine::TypeOf<VeskScriptTest::ThrowAction>();
extern template const Engine::TypeInfo& Engine::TypeOf<VeskScriptTest::PingAction>();
extern template const Engine::TypeInfo& Engine::TypeOf<VeskScriptTest::RecordAction>();
extern template const Engine::TypeInfo& Engine::TypeOf<VeskScriptTest::ShadowAction>();
