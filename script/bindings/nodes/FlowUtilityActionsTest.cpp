#include "script/bindings/nodes/FlowUtilityActions.h"

#include <gtest/gtest.h>

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptFunctionNodes.h"
#include "script/exec/ScriptTestNodes.h"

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
namespace {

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
  void SetUp() override {
    VeskScriptTest::RegisterScriptTestNodes();
    ScriptNodeFactory::Register<DecideAction>();
    ScriptNodeFactory::Register<ReadFlagAction>();
    ScriptNodeFactory::Register<SpreadAction>();
    ScriptNodeFactory::Register<TypedSpreadAction>();
    ScriptNodeFactory::Register<WaitOperationAction>();
    ScriptNodeFactory::Register<ParseIntAction>();
    RecordAction::Log().clear();
    ReadFlagAction::Log().clear();
    script_ = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Flow", "Flow");
    script_->CreateNewStage();
    stage_ = script_->GetStage(0);
    event_ = stage_->CreateNode<TestEvent>();
  }
  void TearDown() override {
    script_.reset();
    Engine::Application::SetIsEditor(false);
    ScriptDebugger::OnStop();
  }
  template <class T>
  T& Add() {
    return *stage_->CreateNode<T>();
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

TEST_F(FlowUtilityActionsTest, BranchTakesOnePathAndFinishesOnceItsFlowHasEnded) {
  struct Case {
    bool decision;
    bool twice;
    std::vector<std::string> reads;
  };
  // A second decision in the same execution is ignored: result and path stay the first's.
  const Case cases[] = {
      {true, false, {"true:true", "finished:true"}},
      {false, false, {"false:false", "finished:false"}},
      {true, true, {"true:true", "finished:true"}},
      {false, true, {"false:false", "finished:false"}},
  };
  for (const Case& c : cases) {
    SetUp();
    auto& branch = Add<DecideAction>();
    branch.decision.SetDefault(c.decision);
    branch.twice = c.twice;
    event_->onEvent.AddAction(&branch);
    branch.onTrue.AddAction(&Reader("true", branch));
    branch.onFalse.AddAction(&Reader("false", branch));
    // The result lives until onFinished's flow has ended too.
    branch.onFinished.AddAction(&Reader("finished", branch));
    Run();
    EXPECT_EQ(c.reads, ReadFlagAction::Log()) << c.decision << c.twice;
    EXPECT_FALSE(branch.IsExecuting());
    EXPECT_FALSE(event_->IsBusy());
    TearDown();
  }
}

TEST_F(FlowUtilityActionsTest, BranchWithoutTargetsFinishesInItsOwnStep) {
  auto& branch = Add<DecideAction>();
  auto& after = Add<RecordAction>();
  event_->onEvent.AddAction(&branch);
  branch.onFinished.AddAction(&after);
  script_->Activate(0);
  event_->Fire();
  script_->Update(0);
  EXPECT_EQ(1u, RecordAction::Log().size());
  EXPECT_FALSE(branch.IsExecuting());
  EXPECT_FALSE(branch.IsBranchExecuting());
  EXPECT_FALSE(event_->IsBusy());
}

TEST_F(FlowUtilityActionsTest, BranchWaitsForALongFlowWhoseNodesStillReadItsResult) {
  auto& branch = Add<DecideAction>();
  auto& wait = Add<WaitAction>();
  auto& finished = Add<RecordAction>();
  wait.frames = 3;
  branch.decision.SetDefault(true);
  event_->onEvent.AddAction(&branch);
  branch.onTrue.AddAction(&wait);
  wait.onFinished.AddAction(&Reader("late", branch));
  branch.onFinished.AddAction(&finished);
  Run();
  EXPECT_TRUE(branch.IsExecuting());
  EXPECT_TRUE(branch.IsBranchExecuting());
  EXPECT_TRUE(branch.result.Value());
  script_->Update(0.016f);
  EXPECT_TRUE(branch.IsBranchExecuting());
  EXPECT_TRUE(RecordAction::Log().empty());
  script_->Update(0.016f);
  EXPECT_EQ(std::vector<std::string>{"late:true"}, ReadFlagAction::Log());
  EXPECT_EQ(1u, RecordAction::Log().size());
  EXPECT_FALSE(branch.IsExecuting());
  EXPECT_FALSE(branch.result.Value());
  EXPECT_FALSE(event_->IsBusy());
}

TEST_F(FlowUtilityActionsTest, AThrowingBranchEndsInOnFinishedOnly) {
  Engine::LogCapture log;
  auto& branch = Add<DecideAction>();
  auto& after = Add<RecordAction>();
  branch.fail = true;
  event_->onEvent.AddAction(&branch);
  branch.onTrue.AddAction(&Reader("true", branch));
  branch.onFalse.AddAction(&Reader("false", branch));
  branch.onFinished.AddAction(&after);
  Run();
  EXPECT_TRUE(ReadFlagAction::Log().empty());
  EXPECT_EQ(1u, RecordAction::Log().size());
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "Exception executing a ScriptAction [DecideAction]!"));
  EXPECT_FALSE(event_->IsBusy());
}

TEST_F(FlowUtilityActionsTest, StageChangeReturnsAWaitingBranchToIdle) {
  auto& branch = Add<DecideAction>();
  auto& wait = Add<WaitAction>();
  wait.frames = 10;
  branch.decision.SetDefault(true);
  event_->onEvent.AddAction(&branch);
  branch.onTrue.AddAction(&wait);
  Run();
  ASSERT_TRUE(branch.IsBranchExecuting());
  script_->Deactivate();
  EXPECT_FALSE(branch.IsBranchExecuting());
  script_->Activate(0);
  EXPECT_FALSE(branch.IsBranchExecuting());
  // It decides again from idle.
  ASSERT_TRUE(event_->Fire());
  script_->Update(0);
  EXPECT_TRUE(branch.IsBranchExecuting());
  EXPECT_EQ(2, wait.starts);
}

std::vector<std::string> Keys(ScriptNode& node) { return node.InputPortKeys(); }

TEST_F(FlowUtilityActionsTest, DynamicPortsFollowTheTypedCountsAndType) {
  auto& node = Add<SpreadAction>();
  EXPECT_TRUE(node.IsDynamic());
  EXPECT_EQ((std::vector<std::string>{"inputs", "outputs", "type"}), Keys(node));
  EXPECT_EQ(0, node.LastInputCount());
  // The count and type ports take no bindings.
  EXPECT_FALSE(node.inputs.AllowBindings());
  EXPECT_FALSE(node.type.AllowBindings());

  node.inputs.SetDefault(2);
  EXPECT_EQ((std::vector<std::string>{"inputs", "outputs", "type", "param-0", "param-1"}), Keys(node));
  ASSERT_EQ(2u, node.DynamicInputs().size());
  EXPECT_EQ("input1", node.DynamicInputs()[0]->DisplayName());
  EXPECT_EQ("Input #1", node.DynamicInputs()[0]->Description().value_or(""));
  EXPECT_EQ(&Engine::TypeOf<Engine::Value>(), &node.DynamicInputs()[0]->InputType());

  node.inputs.SetDefault(3);
  EXPECT_EQ((std::vector<std::string>{"inputs", "outputs", "type", "param-0", "param-1", "param-2"}),
            Keys(node));

  // A type change alone keeps the ports and retypes them.
  DynamicInputPort* first = node.DynamicInputs()[0].get();
  node.type.SetDefaultValue(Engine::Value::OfType(Engine::TypeOf<float>()));
  ASSERT_EQ(3u, node.DynamicInputs().size());
  EXPECT_EQ(first, node.DynamicInputs()[0].get());
  EXPECT_EQ(&Engine::TypeOf<float>(), &first->InputType());
  EXPECT_EQ(&Engine::TypeOf<float>(), node.LastInputType());

  node.outputs.SetDefault(1);
  EXPECT_EQ(std::vector<std::string>{"return-0"}, node.OutputPortKeys());
  EXPECT_EQ("output1", node.DynamicOutputs()[0]->DisplayName());
  // A new gathering types the new inputs from the type port.
  EXPECT_EQ(&Engine::TypeOf<float>(), &node.DynamicInputs()[0]->InputType());

  node.inputs.SetDefault(-5);
  EXPECT_TRUE(node.DynamicInputs().empty());
  EXPECT_EQ(0, node.LastInputCount());
  EXPECT_EQ((std::vector<std::string>{"inputs", "outputs", "type"}), Keys(node));

  node.triggers = 2;
  node.ResetPorts();
  EXPECT_EQ((std::vector<std::string>{"onFinished", "trigger-0", "trigger-1"}), node.TriggerPortKeys());
  EXPECT_EQ("onEvent2", node.DynamicTriggers()[1]->DisplayName());
}

TEST_F(FlowUtilityActionsTest, TypedDynamicPortsRebuildOnACountChange) {
  auto& node = Add<TypedSpreadAction>();
  EXPECT_TRUE(node.IsDynamic());
  EXPECT_FALSE(node.outputs.AllowBindings());
  node.inputs.SetDefault(2);
  node.outputs.SetDefault(-5);
  EXPECT_EQ((std::vector<std::string>{"inputs", "outputs", "param-0", "param-1"}), Keys(node));
  EXPECT_TRUE(node.OutputPortKeys().empty());
  ASSERT_EQ(2u, node.DynamicInputs().size());
  EXPECT_EQ(&Engine::TypeOf<float>(), &node.DynamicInputs()[1]->InputType());
  EXPECT_EQ("input2", node.DynamicInputs()[1]->DisplayName());
  node.outputs.SetDefault(1);
  ASSERT_EQ(1u, node.DynamicOutputs().size());
  EXPECT_EQ(&Engine::TypeOf<int32_t>(), &node.DynamicOutputs()[0]->OutputType());
  EXPECT_EQ(std::vector<std::string>{"return-0"}, node.OutputPortKeys());
  EXPECT_EQ("Output #1", node.DynamicOutputs()[0]->Description().value_or(""));
}

TEST_F(FlowUtilityActionsTest, AsyncActionFinishesWhenItsOperationIsDone) {
  auto& ready = Add<WaitOperationAction>();
  auto& later = Add<WaitOperationAction>();
  auto& none = Add<WaitOperationAction>();
  ready.operation = Engine::AsyncOperation::Invalid();  // done from the start
  Engine::AsyncOperation running = Engine::AsyncOperation::Create();
  later.operation = running;
  event_->onEvent.AddAction(&ready);
  event_->onEvent.AddAction(&later);
  event_->onEvent.AddAction(&none);
  Run();
  EXPECT_FALSE(ready.IsExecuting());
  EXPECT_EQ(1, ready.doneCalls);
  EXPECT_FALSE(none.IsExecuting());
  EXPECT_EQ(0, none.doneCalls);
  EXPECT_TRUE(later.IsExecuting());
  script_->Update(0.016f);
  EXPECT_TRUE(later.IsExecuting());
  EXPECT_EQ(0, later.doneCalls);
  running.Complete();
  script_->Update(0.016f);
  EXPECT_FALSE(later.IsExecuting());
  EXPECT_EQ(1, later.doneCalls);
  EXPECT_EQ(1, ready.doneCalls);
  // The operation is kept after the finish, until the stage is set up again.
  EXPECT_TRUE(later.Operation().has_value());
  script_->Deactivate();
  EXPECT_FALSE(later.Operation().has_value());
}

TEST_F(FlowUtilityActionsTest, ParseActionReportsSuccessAndSkipsEmptyTexts) {
  struct Case {
    std::string text;
    bool successful;
    int32_t result;
    int parses;
  };
  const Case cases[] = {{"", false, 0, 0}, {"42", true, 42, 1}, {"4x", false, 4, 1}};
  for (const Case& c : cases) {
    SetUp();
    auto& parse = Add<ParseIntAction>();
    auto& wait = Add<WaitAction>();  // keeps the outputs alive to be read
    wait.frames = 2;
    parse.str.SetDefault(c.text);
    event_->onEvent.AddAction(&parse);
    parse.onFinished.AddAction(&wait);
    Run();
    EXPECT_EQ(c.successful, parse.successful.Value()) << c.text;
    EXPECT_EQ(c.result, parse.result.Value()) << c.text;
    EXPECT_EQ(c.parses, parse.parses) << c.text;
    TearDown();
  }
}

}  // namespace
}  // namespace VeskScript
