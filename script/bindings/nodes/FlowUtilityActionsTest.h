#pragma once
// The fixture of the flow utility action tests: branch, dynamic, asynchronous and parse nodes of
// the tests' own, made in one stage of a script whose test event starts the flow.
#include <gtest/gtest.h>

#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "platform/scene/SceneManager.h"
#include "script/bindings/nodes/FlowUtilityActions.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptFixedTypePorts.h"
#include "script/testing/ScriptTestNodes.h"

namespace FlowUtilityTest {

using VeskScript::BranchScriptAction;
using VeskScript::DynamicScriptAction;
using VeskScript::EngineAsyncScriptAction;
using VeskScript::FixedTypeInputPort;
using VeskScript::InPort;
using VeskScript::OutPort;
using VeskScript::ParseScriptAction;
using VeskScript::ScriptAction;
using VeskScript::ScriptPortAttribute;

// Decides by `decision`; `twice` also calls the other decision after the first; `fail` throws.
class DecideAction : public BranchScriptAction {
 public:
  VESK_SCRIPT_NODE(DecideAction)
  void OnExecuted() override {
    if (fail) throw std::runtime_error("branch failure");
    if (decision.GetValue()) {
      ExecuteOnTrue();
      if (twice) ExecuteOnFalse();
    } else {
      ExecuteOnFalse();
      if (twice) ExecuteOnTrue();
    }
  }
  bool twice = false;
  bool fail = false;
  InPort<bool> decision;
  VESK_FIELDS(DecideAction, BranchScriptAction, (decision, ScriptPortAttribute("decision", "")))
};

// Records what `flag` reads, by name.
class ReadFlagAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(ReadFlagAction)
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  void OnExecuted() override {
    Log().push_back(name + (flag.GetValue() ? ":true" : ":false"));
    SetAsDone();
  }
  std::string name;
  InPort<bool> flag;
  VESK_FIELDS(ReadFlagAction, ScriptAction, (flag, ScriptPortAttribute("flag", "")))
};

// Extra ports counted and typed by two of its own inputs.
class SpreadAction : public DynamicScriptAction {
 public:
  VESK_SCRIPT_NODE(SpreadAction)
  InPort<int32_t>* DesiredInputCountPort() override { return &inputs; }
  InPort<int32_t>* DesiredOutputCountPort() override { return &outputs; }
  VeskScript::InputPort* DesiredInputTypePort() override { return &type; }
  int DesiredTriggerCount() override { return triggers; }
  void OnExecuted() override { SetAsDone(); }
  int triggers = 0;
  InPort<int32_t> inputs;
  InPort<int32_t> outputs;
  FixedTypeInputPort type{Engine::Value::TypeDescriptorType()};
  VESK_FIELDS(SpreadAction, DynamicScriptAction, (inputs, ScriptPortAttribute("inputs", "")),
              (outputs, ScriptPortAttribute("outputs", "")), (type, ScriptPortAttribute("type", "")))
};

// Typed extra ports: float inputs and integer outputs, counted by its own inputs.
using FloatToIntAction = VeskScript::DynamicScriptAction2<float, int32_t>;
class TypedSpreadAction : public FloatToIntAction {
 public:
  VESK_SCRIPT_NODE(TypedSpreadAction)
  InPort<int32_t>* DesiredInputCountPort() override { return &inputs; }
  InPort<int32_t>* DesiredOutputCountPort() override { return &outputs; }
  void OnExecuted() override { SetAsDone(); }
  InPort<int32_t> inputs;
  InPort<int32_t> outputs;
  VESK_FIELDS(TypedSpreadAction, FloatToIntAction, (inputs, ScriptPortAttribute("inputs", "")),
              (outputs, ScriptPortAttribute("outputs", "")))
};

// Waits for `operation`; counts the calls of OnOperationDone.
class WaitOperationAction : public EngineAsyncScriptAction<Engine::AsyncOperation> {
 public:
  VESK_SCRIPT_NODE(WaitOperationAction)
  std::optional<Engine::AsyncOperation> ExecuteOperation() override { return operation; }
  void OnOperationDone(Engine::AsyncOperation&) override { ++doneCalls; }
  std::optional<Engine::AsyncOperation> operation;
  int doneCalls = 0;
  VESK_FIELDS(WaitOperationAction, EngineAsyncScriptAction<Engine::AsyncOperation>)
};

class ParseIntAction : public ParseScriptAction<int32_t> {
 public:
  VESK_SCRIPT_NODE(ParseIntAction)
  bool Parse(const std::string& text, int32_t& value) override {
    ++parses;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
  }
  int parses = 0;
  VESK_FIELDS(ParseIntAction, ParseScriptAction<int32_t>)
};

}  // namespace FlowUtilityTest

namespace VeskScript {

using FlowUtilityTest::DecideAction;
using FlowUtilityTest::ParseIntAction;
using FlowUtilityTest::ReadFlagAction;
using FlowUtilityTest::SpreadAction;
using FlowUtilityTest::TypedSpreadAction;
using FlowUtilityTest::WaitOperationAction;
using VeskScriptTest::RecordAction;
using VeskScriptTest::TestEvent;
using VeskScriptTest::WaitAction;

class FlowUtilityActionsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A node of a registered type, found by name: TypeOf<T>() would compile its reflection again in
  // each test file.
  template <class T>
  T& Add() {
    return *dynamic_cast<T*>(
        stage_->CreateNode(*Engine::TypeRegistry::Find(Engine::reflection::QualifiedName<T>())));
  }
  ReadFlagAction& Reader(const std::string& name, BranchScriptAction& branch) {
    auto& reader = Add<ReadFlagAction>();
    reader.name = name;
    reader.flag.SetBoundPort(&branch.result);
    return reader;
  }
  void Run() {
    script_->Activate(0);
    ASSERT_TRUE(event_->Fire());
    script_->Update(0.016f);
  }

  std::unique_ptr<Script> script_;
  ScriptStage* stage_ = nullptr;
  TestEvent* event_ = nullptr;
};

}  // namespace VeskScript
