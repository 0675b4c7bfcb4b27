// The dynamic, asynchronous and parse actions: extra ports by count and type, an operation waited
// for, and texts parsed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "script/bindings/nodes/FlowUtilityActions.h"
#include "script/bindings/nodes/FlowUtilityActionsTest.h"
#include "script/exec/ScriptDebugger.h"

namespace VeskScript {

// Builds a fresh one-stage script with its test event. Types are registered first, since Add looks
// them up by name. Some tests call this again for each of their cases, so it has to work when
// repeated within one test.
void FlowUtilityActionsTest::SetUp() {
  VeskScriptTest::RegisterScriptTestNodes();
  ScriptNodeFactory::Register<DecideAction>();
  ScriptNodeFactory::Register<ReadFlagAction>();
  ScriptNodeFactory::Register<SpreadAction>();
  ScriptNodeFactory::Register<TypedSpreadAction>();
  ScriptNodeFactory::Register<WaitOperationAction>();
  ScriptNodeFactory::Register<ParseIntAction>();
  // Both logs are static and outlive the script, so entries of an earlier test or case would show
  // up in this one.
  RecordAction::Log().clear();
  ReadFlagAction::Log().clear();
  script_ = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Flow", "Flow");
  script_->CreateNewStage();
  stage_ = script_->GetStage(0);
  event_ = stage_->CreateNode<TestEvent>();
}

// Drops the script, then puts the process-wide editor flag and debugger back, so that no test
// depends on the one before. After a test that loops over cases it runs once more with script_
// already empty, which reset() allows.
void FlowUtilityActionsTest::TearDown() {
  script_.reset();
  Engine::Application::SetIsEditor(false);
  ScriptDebugger::OnStop();
}

namespace {

std::vector<std::string> Keys(ScriptNode& node) { return node.InputPortKeys(); }

TEST_F(FlowUtilityActionsTest, DynamicPortsFollowTheTypedCountsAndType) {
  auto& node = Add<SpreadAction>();
  EXPECT_TRUE(node.IsDynamic());
  EXPECT_EQ((std::vector<std::string>{"inputs", "outputs", "type"}), Keys(node));
  EXPECT_EQ(0, node.LastInputCount());
  // The count and type ports take no bindings.
  EXPECT_FALSE(node.inputs.AllowBindings());
  EXPECT_FALSE(node.type.AllowBindings());

  // Setting the default is enough to rebuild the ports; no ResetPorts call is needed. The extra
  // keys follow the declared ones.
  node.inputs.SetDefault(2);
  EXPECT_EQ((std::vector<std::string>{"inputs", "outputs", "type", "param-0", "param-1"}), Keys(node));
  ASSERT_EQ(2u, node.DynamicInputs().size());
  // Keys count from 0 but the shown names from 1: param-0 is "input1", described as "Input #1".
  EXPECT_EQ("input1", node.DynamicInputs()[0]->DisplayName());
  EXPECT_EQ("Input #1", node.DynamicInputs()[0]->Description().value_or(""));
  // With no type chosen yet, the extra inputs take the general Value type.
  EXPECT_EQ(&Engine::TypeOf<Engine::Value>(), &node.DynamicInputs()[0]->InputType());

  node.inputs.SetDefault(3);
  EXPECT_EQ((std::vector<std::string>{"inputs", "outputs", "type", "param-0", "param-1", "param-2"}),
            Keys(node));

  // A type change alone keeps the ports and retypes them.
  DynamicInputPort* first = node.DynamicInputs()[0].get();
  // The pointer taken above must stay the same port after this, so whatever refers to the port
  // survives a change of type.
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

  // A negative count is taken as zero: -5 leaves the three declared ports and a last count of 0.
  node.inputs.SetDefault(-5);
  EXPECT_TRUE(node.DynamicInputs().empty());
  EXPECT_EQ(0, node.LastInputCount());
  EXPECT_EQ((std::vector<std::string>{"inputs", "outputs", "type"}), Keys(node));

  // The trigger count is a plain field and not a port, so changing it notifies nobody and the
  // ports have to be reset by hand.
  node.triggers = 2;
  node.ResetPorts();
  EXPECT_EQ((std::vector<std::string>{"onFinished", "trigger-0", "trigger-1"}), node.TriggerPortKeys());
  EXPECT_EQ("onEvent2", node.DynamicTriggers()[1]->DisplayName());
}

// Here the types come from the template arguments, float in and int32_t out, so there is no type
// port and only the counts can change the ports.
TEST_F(FlowUtilityActionsTest, TypedDynamicPortsRebuildOnACountChange) {
  auto& node = Add<TypedSpreadAction>();
  EXPECT_TRUE(node.IsDynamic());
  EXPECT_FALSE(node.outputs.AllowBindings());
  node.inputs.SetDefault(2);
  // Each side is counted on its own: -5 outputs give none, while the two inputs stay.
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
  // Its operation stays empty, the case of an action that has nothing to wait for: it finishes at
  // once and OnOperationDone is not called.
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
  // The node holds a copy of this handle, yet sees the completion, so copies share one state. The
  // node finishes in the update that follows.
  running.Complete();
  script_->Update(0.016f);
  EXPECT_FALSE(later.IsExecuting());
  EXPECT_EQ(1, later.doneCalls);
  // Later updates must not report a finished operation again.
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
  // An empty text never reaches Parse. For "4x" from_chars stores 4 and stops at the x, short of
  // the end, so the parse fails but the result keeps the 4.
  const Case cases[] = {{"", false, 0, 0}, {"42", true, 42, 1}, {"4x", false, 4, 1}};
  for (const Case& c : cases) {
    SetUp();
    auto& parse = Add<ParseIntAction>();
    auto& wait = Add<WaitAction>();  // keeps the outputs alive to be read
    // Run makes one update, so a wait of two frames is still open when the outputs are checked.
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
