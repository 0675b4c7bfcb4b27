// Validation of flows and links: actions never executed, unknown variables and nodes, links broken
// across flows, and linked function nodes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "script/document/UnknownScriptVariable.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNodes.h"
#include "script/exec/ScriptNodeValidationTest.h"
#include "script/testing/ScriptTestNodes.h"
#include "script/exec/ScriptUnknownNodes.h"

namespace ValidationTest {

// The same action is evaluated after each change, so every expectation here rests on the steps
// before it.
TEST_F(ScriptNodeValidationTest, TriggerCheckAndUnknownVariablesAndPlaceholders) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto* lonely = stage.CreateNode<VeskScriptTest::AddAction>();
  Finding f = Evaluate(*lonely);
  EXPECT_TRUE(f.found);
  EXPECT_EQ(1, f.level);
  // This warning is about the action as a whole, so EvaluateTriggers clears the parameter instead
  // of naming a port.
  EXPECT_EQ(std::nullopt, f.parameter);
  EXPECT_EQ("The action is never executed.", f.text.value_or(""));

  // The entry event now triggers the action, so the warning above no longer applies and the
  // findings below come from the bound variables.
  stage.FindNodeOfType<StageEntrypointScriptEvent>()->onEvent.AddAction(lonely);
  auto unknown = std::make_shared<UnknownScriptVariable>("Gone.Type", "lost", std::nullopt, true);
  ASSERT_TRUE(lonely->sum.SetBoundVariable(unknown));
  f = Evaluate(*lonely);
  EXPECT_EQ(0, f.level);
  EXPECT_EQ("sum", f.parameter.value_or(""));
  EXPECT_EQ("The output 'sum' has an unknown variable bound: lost (type: Gone.Type)", f.text.value_or(""));
  // The variable on 'sum' stays bound. Input ports are checked before output ports and the first
  // finding ends the search, so 'b' is now reported instead.
  ASSERT_TRUE(lonely->b.SetBoundVariable(unknown));
  f = Evaluate(*lonely);
  EXPECT_EQ("The input 'b' has an unknown variable bound: lost (type: Gone.Type)", f.text.value_or(""));

  // Nothing triggers this action either, yet level 0 is expected: errors are looked for first, and
  // the never-executed warning is not reached once one is found.
  UnknownScriptAction action("VeskScript.RemovedScriptAction");
  f = Evaluate(action);
  EXPECT_EQ(0, f.level);
  EXPECT_EQ(std::nullopt, f.parameter);
  EXPECT_EQ("Unknown Action [VeskScript.RemovedScriptAction].", f.text.value_or(""));
  UnknownScriptEvent event("Gone.Event");
  f = Evaluate(event);
  EXPECT_EQ("Unknown Event [Gone.Event].", f.text.value_or(""));
}

// Two separate flows are built: entry, first, second, reader in one, and other, elsewhere in the
// other. Each link question below is asked against that layout.
TEST_F(ScriptNodeValidationTest, BrokenLinksFollowTheFlows) {
  using VeskScriptTest::AddAction;
  using VeskScriptTest::RecordAction;
  using VeskScriptTest::TestEvent;
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& entry = *stage.FindNodeOfType<StageEntrypointScriptEvent>();
  auto* other = stage.CreateNode<TestEvent>();
  auto* first = stage.CreateNode<AddAction>();
  auto* second = stage.CreateNode<AddAction>();
  auto* elsewhere = stage.CreateNode<AddAction>();
  auto* reader = stage.CreateNode<RecordAction>();
  entry.onEvent.AddAction(first);
  first->onFinished.AddAction(second);
  second->onFinished.AddAction(reader);
  other->onEvent.AddAction(elsewhere);
  std::optional<std::string> flowText;
  ScriptNode* flowNode = nullptr;
  // Both flows must pass the stage's own check before any link is judged. The link checks below
  // compare the TempFlowIndex of the two actions and then walk the trigger links upwards.
  ASSERT_FALSE(stage.EvaluateFlowErrors(flowText, flowNode)) << flowText.value_or("");

  EXPECT_FALSE(ScriptNode::IsInputLinkBroken(reader, second));    // right before
  // The walk takes two steps here: the reader is triggered by second, which is not the target, and
  // second is triggered by first, which is.
  EXPECT_FALSE(ScriptNode::IsInputLinkBroken(reader, first));     // further up the path
  EXPECT_TRUE(ScriptNode::IsInputLinkBroken(reader, elsewhere));  // another flow
  EXPECT_FALSE(ScriptNode::IsInputLinkBroken(reader, other));     // an event's outputs are always there
  // The walk only goes upwards. From first it meets just the entry event, which is not an action
  // and ends the path, so second is not found.
  EXPECT_TRUE(ScriptNode::IsInputLinkBroken(first, second));      // downstream in the same flow
  EXPECT_FALSE(ScriptNode::IsInputLinkBroken(reader, nullptr));

  // The link is stored although it crosses flows; it is the evaluation that refuses it.
  ASSERT_TRUE(reader->in.SetBoundPort(&elsewhere->sum));
  Finding f = Evaluate(*reader);
  EXPECT_EQ(0, f.level);
  EXPECT_EQ("in", f.parameter.value_or(""));
  // The sentence gives the ID beside the node name, which tells apart the three AddAction nodes of
  // this stage.
  EXPECT_EQ("This input 'in' is getting its input from a broken output link: " + elsewhere->NodeName() +
                " (ID: " + std::to_string(elsewhere->ID()) + ") and port 'sum'",
            f.text.value_or(""));
  // The new binding takes the place of the broken one, so the same input passes once its source
  // runs earlier in the reader's flow.
  ASSERT_TRUE(reader->in.SetBoundPort(&second->sum));
  EXPECT_FALSE(Evaluate(*reader).found);
  ASSERT_TRUE(reader->in.SetBoundPort(&other->value));
  EXPECT_FALSE(Evaluate(*reader).found);
}

// Three kinds of function node are tried in pairs. One node of each pair defines the parameter,
// return value or event, and the other is linked to it and has fewer ports checked.
TEST_F(ScriptNodeValidationTest, LinkedFunctionNodesCheckOnlyTheirNamingPorts) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto* defining = stage.CreateNode<FuncIntParamScriptNode>();
  auto* linked = stage.CreateNode<FuncIntParamScriptNode>();
  defining->name.SetDefaultValue(std::string("speed"));
  // From here on the linked node no longer counts as original, which switches its checks to the
  // shorter port list.
  ASSERT_TRUE(linked->SetOverrideInputInternal(&defining->input));
  // The defining node checks all its ports: the empty description is an error.
  Finding f = Evaluate(*defining);
  EXPECT_EQ("desc", f.parameter.value_or(""));
  // The linked node checks only its name.
  linked->name.SetDefaultValue(std::string("speed"));
  // The description of the linked node is just as empty as that of the defining one, but it is not
  // among the ports checked here.
  EXPECT_FALSE(Evaluate(*linked).found);
  // An empty string counts as not set, so the name has to hold at least one character.
  linked->name.SetDefaultValue(std::string());
  f = Evaluate(*linked);
  EXPECT_EQ("name", f.parameter.value_or(""));
  EXPECT_EQ("The input 'name' has not been set.", f.text.value_or(""));

  auto* returning = stage.CreateNode<FuncIntReturnScriptAction>();
  auto* linkedReturn = stage.CreateNode<FuncIntReturnScriptAction>();
  ASSERT_TRUE(linkedReturn->SetOverrideOutputInternal(&returning->output));
  linkedReturn->name.SetDefaultValue(std::string("result"));
  f = Evaluate(*linkedReturn);  // name and value are fine; nothing starts it
  EXPECT_EQ(1, f.level);
  EXPECT_EQ("The action is never executed.", f.text.value_or(""));
  // The defining node is not triggered either, but its missing name is an error and is reported
  // ahead of that warning.
  f = Evaluate(*returning);
  EXPECT_EQ(0, f.level);
  EXPECT_EQ("name", f.parameter.value_or(""));

  auto* event = stage.CreateNode<FuncEventScriptAction>();
  auto* linkedEvent = stage.CreateNode<FuncEventScriptAction>();
  // As with the other pairs, the override makes this node a linked one, so only its name port is
  // checked.
  linkedEvent->SetOverrideEvent(event);
  linkedEvent->name.SetDefaultValue(std::string("done"));
  f = Evaluate(*linkedEvent);
  EXPECT_EQ("The action is never executed.", f.text.value_or(""));
  // The event that is linked to stays original and goes through the full port check, where its
  // unset name comes up first.
  f = Evaluate(*event);
  EXPECT_EQ("name", f.parameter.value_or(""));
}

}  // namespace ValidationTest
