/*
 * Tests script functions from reading to disposal: the signature taken from the body nodes, calls
 * from a stage, calls from code, and the background executor that finishes them. Small text
 * builders assemble whole scripts, which are parsed and, for stage calls, copied with MakeACopy so
 * that each call node gets a function copy to run. Results are mostly read from RecordAction's
 * shared log and from invocation counters. The log, the executor and the invocation pool outlive a
 * single test, so the fixtures clear the log and the pool counts are compared with values taken
 * beforehand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/TextAsset.h"
#include "platform/runtime/Log.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/WorldTest.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptException.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNode.h"
#include "script/exec/ScriptFunctionNodes.h"
#include "script/exec/ScriptInvocation.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScriptTest {
// Fails past the action machinery, carrying the failure it stands for.
class OverthrowAction : public VeskScript::ScriptAction {
 public:
  VESK_SCRIPT_NODE(OverthrowAction)
  void OnExecuted() override {
    // The runtime_error travels as an exception_ptr inside the overthrow, so a handler has two
    // messages to choose from; the executor test checks that the inner one is logged.
    throw VeskScript::OverthrowException("overthrow",
                                         std::make_exception_ptr(std::runtime_error("inner failure")));
  }
  VESK_FIELDS(OverthrowAction, VeskScript::ScriptAction)
};

// Runs its executor's queue from inside the queue, then finishes.
class ReenterAction : public VeskScript::ScriptAction {
 public:
  VESK_SCRIPT_NODE(ReenterAction)
  void OnExecuted() override {
    ++starts;
    // This nested call has to return without running anything. If it ran the queue, the flow could
    // advance while this action is still in the middle of executing.
    CurrentExecutor()->ExecuteTriggers();
    SetAsDone();
  }
  // Counts refused starts. Together with starts it shows that the nested call neither ran this
  // action again nor tried to.
  void OnOverflowExecute() override { ++overflows; }
  int starts = 0;
  int overflows = 0;
  VESK_FIELDS(ReenterAction, VeskScript::ScriptAction)
};

// Makes the test event whose id its port names occur (the port travels with copies).
class PingPortAction : public VeskScript::ScriptAction {
 public:
  VESK_SCRIPT_NODE(PingPortAction)
  void OnExecuted() override {
    // Looks the target up by node id in this node's own stage. An id that is missing or belongs to
    // another kind of node makes the cast null, and the action then just finishes.
    if (auto* event = dynamic_cast<TestEvent*>(Stage()->FindNode(static_cast<uint64_t>(target.GetValue()))))
      event->OnEventOccured(*CurrentExecutor());
    // Ends the action whether or not an event was found, so a wrong target cannot leave the flow
    // waiting here.
    SetAsDone();
  }
  VeskScript::InPort<int32_t> target;
  VESK_FIELDS(PingPortAction, VeskScript::ScriptAction,
              (target, VeskScript::ScriptPortAttribute("target", "")))
};
}  // namespace VeskScriptTest

namespace VeskScript {
namespace {

using VeskScriptTest::RecordAction;
using VeskScriptTest::TestEvent;

// Reads an integer without converting from other types: a null, a float or a string gives -1. A
// comparison with 0 therefore checks the type as well as the number; a stored -1 cannot be told
// from a mismatch.
int32_t IntOf(const Engine::Value& value) {
  int32_t out = -1;
  if (value.Type() == &Engine::TypeOf<int32_t>()) value.ConvertTo(out);
  return out;
}

std::string Block(const std::string& body) { return "{\n" + body + "}\n"; }
// Builds the text of one node. The position line follows rest directly, so a non-empty rest has to
// end with a comma and a line break; an empty one is fine.
std::string Node(int id, const std::string& type, const std::string& rest) {
  return Block("\t\"id\":" + std::to_string(id) + ",\n\t\"type\":\"" + type + "\",\n" + rest +
               "\t\"position\":[X:0 Y:0]\n");
}

// Pick(count): returns "result" = count, calls back through the event "tick", returns "result" = 42
// on the second branch, then exits a frame later.
std::string PickBody(bool waitOneFrame) {
  // The flow runs 1, 3, 4, 5, 6. Node 2 is not in it: it is read through node 3's [OUT:2;output]
  // binding. Nodes 3 and 5 share a name and a type and so form one return port, which is why a
  // call with 5 gives 5 at the tick and 42 at the end.
  return Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"onEvent\":\"3\",\n") +
         Node(2, "VeskScript.FuncIntParamScriptNode", "\t\"name\":\"count\",\n\t\"desc\":\"How many\",\n") +
         Node(3, "VeskScript.FuncIntReturnScriptAction",
              "\t\"name\":\"result\",\n\t\"input\":[OUT:2;output],\n\t\"onFinished\":\"4\",\n") +
         Node(4, "VeskScript.FuncEventScriptAction", "\t\"name\":\"tick\",\n\t\"onFinished\":\"5\",\n") +
         Node(5, "VeskScript.FuncIntReturnScriptAction",
              "\t\"name\":\"result\",\n\t\"input\":42,\n\t\"onFinished\":\"6\",\n") +
         Node(6, "VeskScript.FunctionExitScriptAction",
              std::string("\t\"waitOneFrame\":") + (waitOneFrame ? "true" : "false") + ",\n");
}

// A stage whose event calls Pick(5); the tick and the end each record what the call's output holds.
std::string CallerStage() {
  // Port names on the call node are a prefix plus the name in the function: param-count,
  // trigger-tick, return-result. Nodes 3 and 4 read the same output at different moments, so their
  // records show when each return was pushed.
  return Node(1, "VeskScriptTest.TestEvent", "\t\"onEvent\":\"2\",\n") +
         Node(2, "VeskScript.ScriptFunctionNode",
              "\t\"function\":\"Pick\",\n\t\"param-count\":5,\n\t\"trigger-tick\":\"3\",\n\t\"onFinished\":"
              "\"4\",\n") +
         Node(3, "VeskScriptTest.RecordAction",
              "\t\"number\":[OUT:2;return-result],\n\t\"onFinished\":\"\",\n") +
         Node(4, "VeskScriptTest.RecordAction",
              "\t\"number\":[OUT:2;return-result],\n\t\"onFinished\":\"\",\n");
}

// Wraps function texts and one stage into a complete script. Either part may be empty, which gives
// a script without functions or with an empty stage 0.
std::string ScriptText(const std::string& functions, const std::string& stage) {
  return "<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n<library>\n" + functions + "</library>\n" +
         "<stage index=0 name=\"Main\">\n" + stage + "</stage>\n</script>\n";
}
std::string Function(const std::string& name, const std::string& body) {
  return "<function name=\"" + name + "\">\n" + body + "</function>\n";
}

// Fixture for tests that drive scripts and the executor by hand, without a world; frames pass only
// where a test calls Update or UpdateScripts.
class ScriptFunctionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Node types have to be registered before a script text that names them is parsed.
    VeskScriptTest::RegisterScriptTestNodes();
    ScriptNodeFactory::Register<VeskScriptTest::OverthrowAction>();
    ScriptNodeFactory::Register<VeskScriptTest::ReenterAction>();
    ScriptNodeFactory::Register<VeskScriptTest::PingPortAction>();
    // The log is shared by all tests, so records of an earlier one would upset the exact
    // comparisons.
    RecordAction::Log().clear();
  }
  // Ends whatever a test left in the static executor; otherwise its scripts and invocations would
  // be counted in the next test.
  void TearDown() override { ScriptBackgroundExecutor::CleanUp(); }
  static std::unique_ptr<Script> Read(const std::string& text) {
    auto script = std::make_unique<Script>(true, false, Engine::Guid::Empty(), "Test", "Test");
    // A fatal assertion cannot be used in a function that returns a value, so a failed parse is
    // reported here and the script is still returned.
    EXPECT_TRUE(script->Parse(text));
    return script;
  }
};

// A library file's own functions are invoked by bare name from code; a path or an unknown name
// finds nothing.
TEST_F(ScriptFunctionTest, ALibraryFileInvokesItsOwnFunctionsByBareName) {
  std::string body =
      Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"automaticExit\":true,\n\t\"onEvent\":\"2\",\n") +
      Node(2, "VeskScriptTest.RecordAction", "\t\"number\":7,\n\t\"onFinished\":\"\",\n");
  ScriptLibrary library(Engine::Guid::NewGuid(), "Tools", true);
  ASSERT_TRUE(ScriptLibraryText::ParseText(
      library, "<library guid=" + library.guid.ToString() + ">\n" + Function("Run", body) + "</library>\n"));
  // The lookup compares the whole name exactly: "run" differs from "Run" in case alone and finds
  // nothing, and neither does the indexed path form.
  struct Case {
    const char* name;
    bool found;
  } cases[] = {{"Run", true}, {"[0].Run", false}, {"Missing", false}, {"run", false}};
  for (const auto& c : cases) {
    // Emptied for each case, so that the single record expected below comes from this call.
    RecordAction::Log().clear();
    ScriptInvocation* invocation = ScriptLibraryText::InvokeFunction(library, c.name, true, nullptr);
    EXPECT_EQ(invocation != nullptr, c.found) << c.name;
    // A name that finds nothing gives a null invocation, so there is nothing to check or release.
    if (!invocation) continue;
    EXPECT_TRUE(invocation->Finished()) << c.name;
    EXPECT_EQ(1u, RecordAction::Log().size()) << c.name;
    // Hands the invocation back to the pool; it must not be used after this, since a later call
    // may take the same object.
    invocation->PreRelease();
  }
}

// Unnamed ports are numbered by their place in the list, not by how many unnamed ones came before:
// node 4 is the third parameter and becomes param3, although it is only the second without a name.
// The same rule makes node 12 event3.
TEST_F(ScriptFunctionTest, SignatureComesFromTheBodyNodesByNameAndType) {
  Engine::LogCapture log;
  std::string body = Node(1, "VeskScript.FunctionEntryScriptEvent", "") +
                     Node(2, "VeskScript.FuncIntParamScriptNode", "\t\"defaultValue\":3,\n") +
                     Node(3, "VeskScript.FuncIntParamScriptNode", "\t\"name\":\"count\",\n") +
                     Node(4, "VeskScript.FuncIntParamScriptNode", "") +
                     Node(5, "VeskScript.FuncIntParamScriptNode", "\t\"name\":\"count\",\n") +
                     Node(6, "VeskScript.FuncFloatParamScriptNode", "\t\"name\":\"count\",\n") +
                     Node(7, "VeskScript.FuncIntReturnScriptAction", "") +
                     Node(8, "VeskScript.FuncIntReturnScriptAction", "\t\"name\":\"result\",\n") +
                     Node(9, "VeskScript.FuncFloatReturnScriptAction", "\t\"name\":\"result\",\n") +
                     Node(10, "VeskScript.FuncEventScriptAction", "") +
                     Node(11, "VeskScript.FuncEventScriptAction", "\t\"name\":\"done\",\n") +
                     Node(12, "VeskScript.FuncEventScriptAction", "") +
                     Node(13, "VeskScript.FuncEventScriptAction", "\t\"name\":\"done\",\n");
  auto script = Read(ScriptText(Function("Sig", body), ""));
  ScriptFunction& function = *script->Library().functions[0];
  ASSERT_TRUE(function.IsParsed());
  ASSERT_NE(nullptr, function.Entrypoint());
  std::vector<std::string> names;
  for (const auto& p : function.InputParameters()) names.push_back(p.name);
  EXPECT_EQ((std::vector<std::string>{"param1", "count", "param3"}), names);
  EXPECT_EQ(3, IntOf(function.InputParameters()[0].defaultValue));
  // Node 5 repeats node 3's name and type, so it becomes a tunnel to node 3's port and adds no
  // parameter. Node 6 has the same name but is a float, so it is neither a parameter nor a tunnel.
  ASSERT_EQ(1u, function.InputParamTunnels().size());  // the second int "count"; the float one is refused
  EXPECT_EQ(5u, function.InputParamTunnels()[0]->ID());
  EXPECT_FALSE(function.InputParamTunnels()[0]->IsOriginal());
  EXPECT_EQ(3u, function.InputParamTunnels()[0]->OriginalPort()->ID());
  EXPECT_TRUE(log.Contains("different return type was found. Port name: count"));
  names.clear();
  for (const auto& r : function.ReturnPorts()) names.push_back(r.name);
  // Node 9 repeats "result" as a float and is left out; the integer return that came first keeps
  // the name.
  EXPECT_EQ((std::vector<std::string>{"return1", "result"}), names);
  EXPECT_TRUE(
      log.Contains("another return port, but with a different return type was found. Port name: result"));
  names.clear();
  for (const auto& e : function.EventPorts()) names.push_back(e.name);
  EXPECT_EQ((std::vector<std::string>{"event1", "done", "event3"}), names);
  // Events carry no value type, so a repeated name cannot clash: node 13 is simply linked to node
  // 11, the first "done".
  auto* linked = dynamic_cast<FuncEventScriptAction*>(function.Stage().FindNode(13));
  ASSERT_NE(nullptr, linked);
  EXPECT_EQ(function.Stage().FindNode(11), linked->OriginalEvent());
}

// A missing entry is an error, while a missing exit is only a warning. An entry with automaticExit
// needs no exit node, and neither case with a way out gives a message.
TEST_F(ScriptFunctionTest, ABodyNeedsAnEntryAndAWayOut) {
  struct Case {
    std::string body;
    std::optional<std::string> text;
    ScriptErrorLevel level;
  };
  const std::vector<Case> cases = {
      {Node(1, "VeskScript.FuncIntParamScriptNode", ""), "Function needs entrypoint event node.",
       ScriptErrorLevel::Error},
      {Node(1, "VeskScript.FunctionEntryScriptEvent", ""), "Function does not have an exit node.",
       ScriptErrorLevel::Warning},
      {Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"automaticExit\":true,\n"), std::nullopt,
       ScriptErrorLevel::Error},
      {Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"onEvent\":\"2\",\n") +
           Node(2, "VeskScript.FunctionExitScriptAction", ""),
       std::nullopt, ScriptErrorLevel::Error},
  };
  for (const auto& c : cases) {
    auto script = Read(ScriptText(Function("F", c.body), ""));
    ScriptErrorLevel level = ScriptErrorLevel::Error;
    std::optional<std::string> text;
    ScriptNode* node = nullptr;
    // The return value says whether anything was found, so it has to agree with whether the case
    // expects a text.
    EXPECT_EQ(c.text.has_value(), script->Library().functions[0]->Stage().EvaluateErrors(level, text, node))
        << c.body;
    EXPECT_EQ(c.text, text);
    // The level is compared only when there is a finding; without one the variable still holds its
    // starting value.
    if (c.text) {
      EXPECT_EQ(c.level, level);
    }
  }
}

// Follows one call through its two stages. The first pass runs the body up to the exit node and
// fires the tick; the next frame ends the function, and only then does the caller's flow go on
// from onFinished.
TEST_F(ScriptFunctionTest, CallNodePassesParametersPushesReturnsFiresEventsAndEndsAFrameLater) {
  auto parsed = Read(ScriptText(Function("Pick", PickBody(true)), CallerStage()));
  auto script = parsed->MakeACopy("Run");
  auto* call = dynamic_cast<ScriptFunctionNode*>(script->GetStage(0)->FindNode(2));
  ASSERT_NE(nullptr, call);
  // Calls run on a copy made for the copied script, which the script's library lists among its
  // instanced functions.
  ASSERT_TRUE(call->FunctionIsCopy());
  EXPECT_EQ(1u, script->Library().InstancedFunctions().size());
  auto* event = dynamic_cast<TestEvent*>(script->GetStage(0)->FindNode(1));
  // The stage has to be active before its event is fired.
  script->Activate(0);
  ASSERT_TRUE(event->Fire());
  script->ExecuteTriggers();
  // The tick's flow saw the first return's push (the parameter); the body now waits at the exit.
  EXPECT_EQ((std::vector<std::string>{"3:0.000000:5"}), RecordAction::Log());
  EXPECT_TRUE(call->IsExecuting());
  EXPECT_TRUE(call->Function()->IsExecuting());
  script->Update(0.016f);
  // The second record comes from the call's onFinished flow and reads 42, the value the second
  // return node wrote over the 5.
  EXPECT_EQ((std::vector<std::string>{"3:0.000000:5", "4:0.000000:42"}), RecordAction::Log());
  EXPECT_FALSE(call->IsExecuting());
  EXPECT_FALSE(call->Function()->IsExecuting());
  // After the run the hidden parameter input holds no caller's value.
  auto* param = dynamic_cast<FuncIntParamScriptNode*>(call->Function()->Stage().FindNode(2));
  // The 5 passed by the caller is gone and the input is back at 0, so a later call cannot pick up
  // an old argument.
  EXPECT_EQ(0, param->input.DefaultValue());
  // A second call runs the same copy again.
  ASSERT_TRUE(event->Fire());
  // One update both starts this call and brings it to its end, adding two records to the two
  // already there.
  script->Update(0.016f);
  EXPECT_EQ(4u, RecordAction::Log().size());
}

TEST_F(ScriptFunctionTest, EventNodesOfANameWaitForTheCallersOneFlowAndAnUnlinkedEventGoesOnAtOnce) {
  // Both "done" nodes start at once; the caller's flow for "done" waits two frames; "idle" has no
  // flow in the caller. The entry ends the function once its flow is through.
  std::string body =
      Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"automaticExit\":true,\n\t\"onEvent\":\"2,3\",\n") +
      Node(2, "VeskScript.FuncEventScriptAction", "\t\"name\":\"done\",\n\t\"onFinished\":\"\",\n") +
      Node(3, "VeskScript.FuncEventScriptAction", "\t\"name\":\"done\",\n\t\"onFinished\":\"4\",\n") +
      Node(4, "VeskScript.FuncEventScriptAction", "\t\"name\":\"idle\",\n\t\"onFinished\":\"\",\n");
  std::string stage = Node(1, "VeskScriptTest.TestEvent", "\t\"onEvent\":\"2\",\n") +
                      Node(2, "VeskScript.ScriptFunctionNode",
                           "\t\"function\":\"Ping\",\n\t\"trigger-done\":\"3\",\n\t\"onFinished\":\"5\",\n") +
                      Node(3, "VeskScriptTest.WaitAction", "\t\"frames\":2,\n\t\"onFinished\":\"\",\n") +
                      Node(5, "VeskScriptTest.RecordAction", "\t\"onFinished\":\"\",\n");
  // The script that was read is a temporary and is gone after this statement, so the copy has to
  // stand on its own, functions included.
  auto script = Read(ScriptText(Function("Ping", body), stage))->MakeACopy("Run");
  auto* call = dynamic_cast<ScriptFunctionNode*>(script->GetStage(0)->FindNode(2));
  auto* wait = dynamic_cast<VeskScriptTest::WaitAction*>(script->GetStage(0)->FindNode(3));
  ASSERT_NE(nullptr, call->Function());
  ScriptStage& inner = call->Function()->Stage();
  auto* first = dynamic_cast<FuncEventScriptAction*>(inner.FindNode(2));
  auto* second = dynamic_cast<FuncEventScriptAction*>(inner.FindNode(3));
  // Checked first because the test depends on it: the second "done" node is linked to the first,
  // so both stand for one event port of the call.
  ASSERT_EQ(first, second->OriginalEvent());
  int events = 0;
  // Counts finished event nodes of the function, not firings: it reaches 2 once both "done" nodes
  // have started, and "idle" adds the third.
  call->Function()->AddEventExecuted([&](ScriptFunction&) { ++events; });
  script->Activate(0);
  ASSERT_TRUE(dynamic_cast<TestEvent*>(script->GetStage(0)->FindNode(1))->Fire());
  script->ExecuteTriggers();
  // The busy port refused the second firing: one flow in the caller, both nodes wait for it.
  EXPECT_EQ(1, wait->starts);
  EXPECT_TRUE(first->IsExecuting());
  EXPECT_TRUE(second->IsExecuting());
  EXPECT_EQ(2, events);
  // The limit of four frames makes a call that never ends fail the checks below instead of hanging
  // the test.
  for (int frame = 0; frame < 4 && call->IsExecuting(); ++frame) script->Update(0.016f);
  EXPECT_FALSE(first->IsExecuting());
  EXPECT_FALSE(second->IsExecuting());
  EXPECT_EQ(3, events);  // "idle" ran and finished at once, so the entry's flow ended
  EXPECT_FALSE(call->IsExecuting());
  EXPECT_FALSE(call->Function()->IsExecuting());
  // Still 1 at the end: the refused firing was dropped, not kept back and run later.
  EXPECT_EQ(1, wait->starts);
  EXPECT_EQ(1u, RecordAction::Log().size());
}

// The same script as in the waiting test, apart from waitOneFrame. Both records are there after
// ExecuteTriggers alone, with no Update.
TEST_F(ScriptFunctionTest, AnExitThatDoesNotWaitEndsTheCallInTheSamePass) {
  auto script = Read(ScriptText(Function("Pick", PickBody(false)), CallerStage()))->MakeACopy("Run");
  auto* call = dynamic_cast<ScriptFunctionNode*>(script->GetStage(0)->FindNode(2));
  script->Activate(0);
  dynamic_cast<TestEvent*>(script->GetStage(0)->FindNode(1))->Fire();
  script->ExecuteTriggers();
  EXPECT_EQ((std::vector<std::string>{"3:0.000000:5", "4:0.000000:42"}), RecordAction::Log());
  EXPECT_FALSE(call->IsExecuting());
}

// Stops the script while the body waits at its exit. An aborted function is no longer executing,
// but it does not count as executed, and the caller's onFinished flow is not started.
TEST_F(ScriptFunctionTest, LeavingTheStageAbortsTheRunningFunction) {
  auto script = Read(ScriptText(Function("Pick", PickBody(true)), CallerStage()))->MakeACopy("Run");
  auto* call = dynamic_cast<ScriptFunctionNode*>(script->GetStage(0)->FindNode(2));
  script->Activate(0);
  dynamic_cast<TestEvent*>(script->GetStage(0)->FindNode(1))->Fire();
  script->ExecuteTriggers();
  ScriptFunction* copy = call->Function();
  int executed = 0;
  // Added while the function is already running, so it could only be called by the end of this
  // run.
  copy->AddExecuted([&](ScriptFunction&) { ++executed; });
  ASSERT_TRUE(copy->IsExecuting());
  script->Deactivate();
  EXPECT_FALSE(copy->IsExecuting());
  EXPECT_EQ(0, executed);
  // The one record is the tick's, made before the script was stopped.
  EXPECT_EQ(1u, RecordAction::Log().size());  // the end of the call never ran
}

// In a script that was parsed but not copied, a call node points at the library's own function and
// not at a copy. It still shows the name and the ports, but executing it only logs an error and
// ends the call.
TEST_F(ScriptFunctionTest, ANodeOfAParsedScriptHasNoCopyAndRunsNothing) {
  Engine::LogCapture log;
  auto script = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Test", "Test");
  ASSERT_TRUE(script->Parse(
      ScriptText(Function("Pick", PickBody(true)),
                 CallerStage() + Node(5, "VeskScript.ScriptFunctionNode", "\t\"onFinished\":\"\",\n"))));
  auto* call = dynamic_cast<ScriptFunctionNode*>(script->GetStage(0)->FindNode(2));
  ASSERT_NE(nullptr, call->Function());
  EXPECT_FALSE(call->FunctionIsCopy());
  EXPECT_EQ("Pick", call->NodeName());
  auto* unknown = dynamic_cast<ScriptFunctionNode*>(script->GetStage(0)->FindNode(5));
  // Node 5 has no "function" property. It gets the reference "unknown", and the brackets in its
  // node name mark a function that was not found.
  EXPECT_EQ("unknown", unknown->FunctionReference().value_or(""));
  EXPECT_EQ("[unknown]", unknown->NodeName());
  script->Activate(0);
  dynamic_cast<TestEvent*>(script->GetStage(0)->FindNode(1))->Fire();
  script->Update(0.016f);
  EXPECT_TRUE(log.Contains("Attempted to execute a function node without a copy of the function!"));
  // The refused call must not stay in the executing state, or the node would wait for a function
  // that was never started.
  EXPECT_FALSE(call->IsExecuting());
  // Written back with the reference, the parameter binding and the event's targets.
  std::string written = script->SerializeToString();
  EXPECT_NE(std::string::npos, written.find("\t\"function\":\"Pick\",\n"));
  EXPECT_NE(std::string::npos, written.find("\"param-count\":5"));
  EXPECT_NE(std::string::npos, written.find("\"trigger-tick\":\"3\""));
}

// At the time the call node is read, the function it names does not exist yet, so its ports are
// not known either. The binding for param-count has to be kept until the reference can be
// resolved.
TEST_F(ScriptFunctionTest, CallsToFunctionsReadLaterResolveWithTheirBindings) {
  // "Outer" calls "Pick", which the library lists after it.
  std::string outer =
      Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"automaticExit\":true,\n\t\"onEvent\":\"2\",\n") +
      Node(2, "VeskScript.ScriptFunctionNode",
           "\t\"function\":\"Pick\",\n\t\"param-count\":9,\n"
           "\t\"onFinished\":\"3\",\n") +
      Node(3, "VeskScript.FuncIntReturnScriptAction",
           "\t\"name\":\"got\",\n\t\"input\":[OUT:2;return-result],\n");
  auto script = Read(ScriptText(Function("Outer", outer) + Function("Pick", PickBody(false)), ""));
  ScriptFunction& function = *script->Library().functions[0];
  auto* call = dynamic_cast<ScriptFunctionNode*>(function.Stage().FindNode(2));
  ASSERT_NE(nullptr, call->Function());
  // IntOf would give -1 for an unset or wrongly typed value, so 9 shows that the kept text was
  // read with the parameter's type.
  EXPECT_EQ(9, IntOf(call->FindInputPort("param-count")->GetDefaultValue()));
  // From code: Outer runs its own copy of Pick; the result is what its return node wrote last.
  ScriptInvocation* invocation = function.Invoke(true, nullptr);
  // Outer exits automatically and Pick's exit does not wait, so the whole call is through before
  // Invoke returns.
  ASSERT_TRUE(invocation->Finished());
  ASSERT_EQ(1, invocation->ResultCount());
  EXPECT_EQ(42, *invocation->GetResult<int32_t>(0));
  invocation->PreRelease();
}

TEST_F(ScriptFunctionTest, ACallResolvedLateKeepsTheIdItWasGivenWhenRead) {
  // The call shares id 2 with the parameter: reading renumbers it; resolving it later keeps that.
  std::string body =
      Node(1, "VeskScript.FunctionEntryScriptEvent", "") + Node(2, "VeskScript.FuncIntParamScriptNode", "") +
      Node(2, "VeskScript.ScriptFunctionNode", "\t\"function\":\"Loop\",\n\t\"onFinished\":\"\",\n");
  auto script = Read(ScriptText(Function("Loop", body), ""));
  ScriptStage& stage = script->Library().functions[0]->Stage();
  // The repeated id does not cost a node: both nodes with id 2 are kept, and one of them gets
  // another id.
  ASSERT_EQ(3, stage.NodeCount());
  EXPECT_NE(stage.GetNode(1)->ID(), stage.GetNode(2)->ID());
  // The lookup by id has to find this same node, so the id table and the node list still agree
  // after the late resolving.
  EXPECT_EQ(stage.GetNode(2), stage.FindNode(stage.GetNode(2)->ID()));
  // A function that calls itself does resolve in a parsed script; the recursion is cut only when
  // copies are made.
  EXPECT_NE(nullptr, dynamic_cast<ScriptFunctionNode*>(stage.GetNode(2))->Function());
}

TEST_F(ScriptFunctionTest, ALibraryFreesACalledFunctionBeforeItsCallerSafely) {
  // Pick is listed (and disposed) before the function that calls it.
  std::string outer = Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"onEvent\":\"2\",\n") +
                      Node(2, "VeskScript.ScriptFunctionNode",
                           "\t\"function\":\"Pick\",\n\t\"param-count\":9,\n"
                           "\t\"onFinished\":\"3\",\n") +
                      Node(3, "VeskScript.FuncIntReturnScriptAction", "\t\"input\":[OUT:2;return-result],\n");
  auto script = Read(ScriptText(Function("Pick", PickBody(false)) + Function("Outer", outer), ""));
  auto* call = dynamic_cast<ScriptFunctionNode*>(script->Library().functions[1]->Stage().FindNode(2));
  ASSERT_NE(nullptr, call->Function());
  ASSERT_NE(nullptr, call->FindInputPort("param-count"));
  // No expectation follows, because the destruction itself is the test: the caller's node is
  // disposed after the function whose ports it was linked to.
  script.reset();  // no freed port is touched
}

// Takes an invocation through its whole life: arguments refused, running, finished, completed with
// results, released, taken again from the pool, and given up while running.
TEST_F(ScriptFunctionTest, InvokeChecksArgumentsRunsInTheBackgroundAndKeepsResults) {
  auto script = Read(ScriptText(Function("Pick", PickBody(true)), ""));
  ScriptFunction& function = *script->Library().functions[0];
  struct Case {
    bool strict;
    bool withArgs;
    std::vector<Engine::Value> args;
    std::string error;
  };
  // The first two cases show that the count is checked for a strict call without arguments and for
  // a loose call that passes an empty list. The other two pass one argument of the wrong type or
  // null, and the message names the parameter.
  const std::vector<Case> bad = {
      {true, false, {}, "This function requires 1 arguments."},
      {false, true, {}, "This function requires 1 arguments."},
      {true,
       true,
       {Engine::Value::From(std::string("x"))},
       "count: The value for this parameter cannot be assigned. Found [System.String]"},
      {true,
       true,
       {Engine::Value()},
       "count: The value for this parameter cannot be assigned. Found [null] but expected"},
  };
  for (const auto& c : bad) {
    try {
      function.Invoke(c.strict, c.withArgs ? &c.args : nullptr);
      // Reached only if Invoke did not throw, which is itself the failure.
      ADD_FAILURE() << c.error;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string::npos, std::string(e.what()).find(c.error)) << e.what();
    }
  }
  // The arguments are checked before anything is handed over, so refused calls leave no invocation
  // behind.
  EXPECT_EQ(0u, ScriptBackgroundExecutor::InvocationCount());

  std::vector<Engine::Value> args{Engine::Value::From(int32_t{7})};
  ScriptInvocation* invocation = function.Invoke(true, &args);
  // The exit waits a frame: still running, handed to the executor, no results yet.
  EXPECT_FALSE(invocation->Finished());
  EXPECT_EQ(0, invocation->ResultCount());
  // The result already reads as an integer 0 before the function has ended; a null value would
  // make IntOf give -1.
  EXPECT_EQ(0, IntOf(invocation->Result()));
  EXPECT_EQ(nullptr, invocation->Results());
  EXPECT_EQ(1u, ScriptBackgroundExecutor::InvocationCount());
  ScriptBackgroundExecutor::UpdateScripts(0.016f);  // adopted and updated: the function ends
  // Finished does not yet mean completed: the executor still holds the invocation and takes one
  // more update to let it go.
  EXPECT_TRUE(invocation->Finished());
  ScriptBackgroundExecutor::UpdateScripts(0.016f);  // completed: results kept, copy disposed
  EXPECT_EQ(0u, ScriptBackgroundExecutor::InvocationCount());
  EXPECT_EQ(nullptr, invocation->Function());
  ASSERT_EQ(1, invocation->ResultCount());
  EXPECT_EQ(42, *invocation->GetResult<int32_t>(0));
  // Results are read by their exact type; the integer 42 is not converted to a float.
  EXPECT_FALSE(invocation->GetResult<float>(0).has_value());
  // An index outside 0 to ResultCount() - 1 gives a null value and no exception.
  EXPECT_TRUE(invocation->GetResult(-1).IsNull());
  EXPECT_TRUE(invocation->GetResult(1).IsNull());

  // Released once, pooled once, however often released; the next call takes it again.
  const std::size_t made = ScriptInvocation::MadeCount();
  const std::size_t pooled = ScriptInvocation::PooledCount();
  invocation->PreRelease();
  invocation->Release();
  invocation->PreRelease();
  EXPECT_EQ(pooled + 1, ScriptInvocation::PooledCount());
  ScriptInvocation* again = function.Invoke(false, &args);
  // The pooled object is used again and MadeCount stays the same, so no second invocation was
  // made. A pointer kept after release would now refer to this new call.
  EXPECT_EQ(invocation, again);
  EXPECT_EQ(made, ScriptInvocation::MadeCount());
  // Given up while running: released when the function has finished, results discarded.
  again->PreRelease();
  // Taking the object lowered the count from pooled + 1 to pooled, and releasing a running
  // invocation does not raise it yet.
  EXPECT_EQ(pooled, ScriptInvocation::PooledCount());
  // The first update ends the function and the second lets the invocation go; only then does it
  // return to the pool.
  ScriptBackgroundExecutor::UpdateScripts(0.016f);
  ScriptBackgroundExecutor::UpdateScripts(0.016f);
  EXPECT_EQ(pooled + 1, ScriptInvocation::PooledCount());
  EXPECT_EQ(0u, ScriptBackgroundExecutor::InvocationCount());
}

// Covers the update between finished and completed. The caller has released the invocation, but
// the executor still refers to it, so pooling it at once would let a new call take an object still
// in the executor's list.
TEST_F(ScriptFunctionTest, AFinishedInvocationReleasedWhileTheExecutorHoldsItIsPooledOnce) {
  auto script = Read(ScriptText(Function("Pick", PickBody(true)), ""));
  ScriptFunction& function = *script->Library().functions[0];
  std::vector<Engine::Value> args{Engine::Value::From(int32_t{1})};
  ScriptInvocation* invocation = function.Invoke(true, &args);
  ScriptBackgroundExecutor::UpdateScripts(0.016f);  // the function ends; the executor still holds it
  ASSERT_TRUE(invocation->Finished());
  const std::size_t pooled = ScriptInvocation::PooledCount();
  invocation->PreRelease();
  // Unchanged: the release is only noted while the executor holds the invocation.
  EXPECT_EQ(pooled, ScriptInvocation::PooledCount());
  ScriptBackgroundExecutor::UpdateScripts(0.016f);
  EXPECT_EQ(pooled + 1, ScriptInvocation::PooledCount());
  // A further update must not pool it a second time, or two later calls could be given the same
  // object.
  ScriptBackgroundExecutor::UpdateScripts(0.016f);
  EXPECT_EQ(pooled + 1, ScriptInvocation::PooledCount());
}

// Holds ten invocations more than the pool may keep, all at the same time, so that none can be
// used again within the loop. When they are released, the pool fills to MaxPooled and the last ten
// are not kept.
TEST_F(ScriptFunctionTest, ThePoolKeepsAtMostItsBound) {
  auto script = Read(ScriptText(Function("Pick", PickBody(false)), ""));
  ScriptFunction& function = *script->Library().functions[0];
  std::vector<Engine::Value> args{Engine::Value::From(int32_t{1})};
  std::vector<ScriptInvocation*> held;
  for (std::size_t i = 0; i < ScriptInvocation::MaxPooled + 10; ++i)
    held.push_back(function.Invoke(true, &args));
  for (ScriptInvocation* invocation : held) {
    // Pick's exit does not wait here, so each call is finished on return and can be released
    // without any update.
    EXPECT_TRUE(invocation->Finished());
    invocation->PreRelease();
  }
  EXPECT_EQ(ScriptInvocation::MaxPooled, ScriptInvocation::PooledCount());
}

TEST_F(ScriptFunctionTest, ExecutorRunsScriptsAndInvocationsEachInIsolation) {
  Engine::LogCapture log;
  // A body that throws in its first update: the invocation is released, the others go on.
  std::string throwing = Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"onEvent\":\"2\",\n") +
                         Node(2, "VeskScriptTest.WaitAction", "\t\"frames\":5,\n\t\"onFinished\":\"3\",\n") +
                         Node(3, "VeskScriptTest.ThrowAction", "");
  auto library = Read(ScriptText(Function("Pick", PickBody(true)) + Function("Bad", throwing), ""));
  std::vector<Engine::Value> args{Engine::Value::From(int32_t{1})};
  ScriptInvocation* good = library->Library().functions[0]->Invoke(true, &args);
  auto script = std::shared_ptr<Script>(Read(ScriptText("", Node(1, "VeskScriptTest.TestEvent", ""))));
  // The executor takes active scripts only, so this has to come before the push; the inactive
  // script further down is refused.
  script->Activate(0);
  ScriptBackgroundExecutor::PushScript(script);
  // Pushing a script a second time does not list it twice: the count below is 1 after three
  // pushes.
  ScriptBackgroundExecutor::PushScript(script);
  auto inactive = std::shared_ptr<Script>(Read(ScriptText("", "")));
  ScriptBackgroundExecutor::PushScript(inactive);
  EXPECT_EQ(1u, ScriptBackgroundExecutor::ScriptCount());
  ScriptBackgroundExecutor::UpdateScripts(0.016f);
  EXPECT_TRUE(good->Finished());
  script->Deactivate();
  // The executor notices the stop in its next update, then drops and disposes the script. The test
  // still shares ownership, so the object can be asked about it afterwards.
  ScriptBackgroundExecutor::UpdateScripts(0.016f);  // the stopped script is disposed
  EXPECT_EQ(0u, ScriptBackgroundExecutor::ScriptCount());
  EXPECT_TRUE(script->IsDisposed());
  good->PreRelease();

  // At quit, a running script is deactivated and disposed; running invocations go back to the pool.
  auto running = std::shared_ptr<Script>(Read(ScriptText("", Node(1, "VeskScriptTest.TestEvent", ""))));
  running->Activate(0);
  ScriptBackgroundExecutor::PushScript(running);
  // Its exit waits a frame and no update follows, so it is still running when CleanUp is called.
  ScriptInvocation* waiting = library->Library().functions[0]->Invoke(true, &args);
  ScriptBackgroundExecutor::CleanUp();
  EXPECT_FALSE(running->IsActive());
  EXPECT_TRUE(running->IsDisposed());
  // CleanUp returns it to the pool by itself; the test does not release it.
  EXPECT_TRUE(waiting->IsPooled());
  EXPECT_EQ(0u, ScriptBackgroundExecutor::InvocationCount());
}

TEST_F(ScriptFunctionTest, ExecutorCatchesAFailingInvocationAndGoesOn) {
  Engine::LogCapture log;
  // After a frame the body reaches a node whose failure leaves the action machinery.
  std::string failing = Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"onEvent\":\"2\",\n") +
                        Node(2, "VeskScriptTest.WaitAction", "\t\"frames\":1,\n\t\"onFinished\":\"3\",\n") +
                        Node(3, "VeskScriptTest.OverthrowAction", "");
  auto library = Read(ScriptText(Function("Bad", failing) + Function("Pick", PickBody(true)), ""));
  // Invoked before the good one, so the failure comes first and the executor has to carry on past
  // it in the same update.
  ScriptInvocation* bad = library->Library().functions[0]->Invoke(true, nullptr);
  std::vector<Engine::Value> args{Engine::Value::From(int32_t{1})};
  ScriptInvocation* good = library->Library().functions[1]->Invoke(true, &args);
  // The failure must not have happened inside Invoke: the one-frame wait moves it into the
  // executor's update.
  ASSERT_FALSE(bad->Finished());
  ScriptBackgroundExecutor::UpdateScripts(0.016f);
  EXPECT_TRUE(log.Contains("A function call from code failed and is released."));
  EXPECT_TRUE(log.Contains("inner failure"));  // the overthrow's inner exception is what is reported
  // The executor releases a failed invocation itself, so unlike the good one it is not released
  // here.
  EXPECT_TRUE(bad->IsPooled());
  EXPECT_TRUE(good->Finished());  // updated in the same frame
  good->PreRelease();
  ScriptBackgroundExecutor::UpdateScripts(0.016f);
  EXPECT_EQ(0u, ScriptBackgroundExecutor::InvocationCount());
}

TEST_F(ScriptFunctionTest, TheInvocationQueueRefusesReentryAndKeepsTheStepBudget) {
  Engine::LogCapture log;
  std::string reenter =
      Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"automaticExit\":true,\n\t\"onEvent\":\"2\",\n") +
      Node(2, "VeskScriptTest.ReenterAction", "\t\"onFinished\":\"3\",\n") +
      Node(3, "VeskScriptTest.RecordAction", "\t\"number\":4,\n\t\"onFinished\":\"\",\n");
  // Two events pinging each other for ever.
  std::string forever =
      Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"onEvent\":\"4\",\n") +
      Node(2, "VeskScriptTest.TestEvent", "\t\"onEvent\":\"4\",\n") +
      Node(3, "VeskScriptTest.TestEvent", "\t\"onEvent\":\"5\",\n") +
      Node(4, "VeskScriptTest.PingPortAction", "\t\"target\":3,\n\t\"onFinished\":\"\",\n") +
      Node(5, "VeskScriptTest.PingPortAction", "\t\"target\":2,\n\t\"onFinished\":\"\",\n");
  auto library = Read(ScriptText(Function("Reenter", reenter) + Function("Forever", forever), ""));
  ScriptInvocation* once = library->Library().functions[0]->Invoke(true, nullptr);
  EXPECT_TRUE(once->Finished());
  // The record after the reentering action appears once. With a nested run it could have been made
  // early or twice.
  EXPECT_EQ((std::vector<std::string>{"3:0.000000:4"}), RecordAction::Log());
  auto* node = dynamic_cast<VeskScriptTest::ReenterAction*>(once->Function()->Stage().FindNode(2));
  EXPECT_EQ(1, node->starts);
  EXPECT_EQ(0, node->overflows);
  once->PreRelease();

  // The entry starts node 4, which pings event 3; that starts node 5, which pings event 2, and
  // this leads back to node 4. The step limit alone makes Invoke return.
  ScriptInvocation* endless = library->Library().functions[1]->Invoke(true, nullptr);
  EXPECT_FALSE(endless->Finished());
  // The run stops with work still queued and is not treated as finished; the limit is logged a
  // single time.
  EXPECT_GT(endless->QueuedTriggers(), 0u);
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "MaxPortsPerRun"));
  endless->PreRelease();
  // The release above only marks a running invocation, and this function would never end by
  // itself, so CleanUp has to take it back.
  ScriptBackgroundExecutor::CleanUp();
  EXPECT_TRUE(endless->IsPooled());
}

// The 13 functions L0 to L12 form a binary tree of calls. L0 needs 1 copy, L1 2, L2 4 and so on to
// 4096 for L12, together 8191 from a single call node.
TEST_F(ScriptFunctionTest, AScriptsFunctionCopiesAreBounded) {
  Engine::LogCapture log;
  // L0 calls L1 twice, L1 calls L2 twice, ...: copying the stage's call would make 2^13 copies.
  std::string functions;
  for (int level = 0; level < 13; ++level) {
    std::string next = "L" + std::to_string(level + 1);
    std::string body = Node(1, "VeskScript.FunctionEntryScriptEvent", "");
    // L12 calls nothing, so the chain ends there and each name that is used also exists.
    if (level < 12)
      body += Node(2, "VeskScript.ScriptFunctionNode", "\t\"function\":\"" + next + "\",\n") +
              Node(3, "VeskScript.ScriptFunctionNode", "\t\"function\":\"" + next + "\",\n");
    functions += Function("L" + std::to_string(level), body);
  }
  auto parsed =
      Read(ScriptText(functions, Node(1, "VeskScript.ScriptFunctionNode", "\t\"function\":\"L0\",\n")));
  auto script = parsed->MakeACopy("Run");
  // The limit applies to the script as a whole, not to each function or depth; past it, copying
  // stops with a logged message and the script is still returned.
  EXPECT_LE(script->Library().InstancedFunctions().size(), ScriptFunction::MaxFunctionCopies);
  EXPECT_TRUE(log.Contains("Too many function copies (MaxFunctionCopies) for one script"));
  // Disposes the script while its tree of copies is only partly filled.
  script.reset();
}

// Adding a listed copy again changes nothing, so a single removal is enough to take it off the
// list. After that it can be added again.
TEST_F(ScriptFunctionTest, AFunctionCopyIsListedOnceInItsScriptsLibrary) {
  auto parsed = Read(ScriptText(Function("Pick", PickBody(true)), CallerStage()));
  auto script = parsed->MakeACopy("Run");
  ScriptLibrary& library = script->Library();
  ASSERT_EQ(1u, library.InstancedFunctions().size());
  ScriptFunction* copy = library.InstancedFunctions()[0];
  library.AddInstancedFunction(copy);
  EXPECT_EQ(1u, library.InstancedFunctions().size());
  library.RemoveInstancedFunction(copy);
  EXPECT_TRUE(library.InstancedFunctions().empty());
  library.AddInstancedFunction(copy);
  EXPECT_EQ(std::vector<ScriptFunction*>{copy}, library.InstancedFunctions());
}

TEST_F(ScriptFunctionTest, ABodyReadFromTextGivesItsSignatureAndACopyForAScriptIsListedThere) {
  auto parsed = Read(ScriptText(Function("Pick", PickBody(true)), CallerStage()));
  auto script = parsed->MakeACopy("Run");
  ScriptFunction function(&script->Library(), "Loose", std::nullopt, true);
  int afterParsed = 0;
  function.AddAfterParsed([&](ScriptFunction&) { ++afterParsed; });
  // The text is a body as it stands inside a library: it begins with the nodes and runs up to the
  // closing function tag.
  function.ParseFromString(PickBody(false) + "</function>\n");
  EXPECT_TRUE(function.IsParsed());
  // Reading a body does not count as a change to it.
  EXPECT_FALSE(function.IsModified());
  EXPECT_EQ(1, afterParsed);
  EXPECT_EQ("Loose", function.ToString());
  ASSERT_EQ(1u, function.InputParameters().size());
  EXPECT_EQ("count", function.InputParameters()[0].name);
  EXPECT_EQ("How many", function.InputParameters()[0].description);
  // Pick has two return nodes, but they share a name and a type and give one port.
  ASSERT_EQ(1u, function.ReturnPorts().size());
  ASSERT_EQ(1u, function.EventPorts().size());
  // Collecting the ports again replaces the lists; if it added to them, each count would now be 2.
  function.UpdateFunctionPorts();
  EXPECT_EQ(1u, function.InputParameters().size());
  EXPECT_EQ(1u, function.ReturnPorts().size());

  const std::size_t before = script->Library().InstancedFunctions().size();
  // The copy belongs to the script it is made for: it is linked to that script and listed in its
  // library, and it has its signature without being parsed again by the caller.
  std::shared_ptr<ScriptFunction> copy = function.CreateCopy(script.get());
  EXPECT_EQ(&script->Library(), copy->Library());
  EXPECT_EQ(script.get(), copy->LinkedScript());
  EXPECT_TRUE(copy->IsParsed());
  EXPECT_EQ("count", copy->InputParameters()[0].name);
  EXPECT_EQ(before + 1, script->Library().InstancedFunctions().size());
  // Undoes all of that: the copy takes itself off the library's list and drops its library, script
  // and signature. The shared pointer still holds the empty object, so it can be checked.
  copy->Dispose();
  EXPECT_EQ(before, script->Library().InstancedFunctions().size());
  EXPECT_EQ(nullptr, copy->Library());
  EXPECT_EQ(nullptr, copy->LinkedScript());
  EXPECT_TRUE(copy->InputParameters().empty());
  // Empties the function object without disposing it; the signature and the entry are gone.
  function.CleanUp();
  EXPECT_TRUE(function.InputParameters().empty());
  EXPECT_EQ(nullptr, function.Entrypoint());
}

// Copying a call copies the function, whose own calls are copied in turn, so a cycle would never
// end. The copy stops at the first function that is already being copied further up, and that call
// node is left without a function.
TEST_F(ScriptFunctionTest, RecursiveAndMutuallyRecursiveFunctionsLoadAndCopyWithoutOverflow) {
  Engine::LogCapture log;
  auto call = [](int id, const std::string& name) {
    return Node(id, "VeskScript.ScriptFunctionNode",
                "\t\"function\":\"" + name + "\",\n\t\"onFinished\":\"\",\n");
  };
  std::string self =
      Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"automaticExit\":true,\n\t\"onEvent\":\"2\",\n") +
      call(2, "Loop");
  std::string a = Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"onEvent\":\"2\",\n") + call(2, "B");
  std::string b = Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"onEvent\":\"2\",\n") + call(2, "A");
  std::string stage =
      Node(1, "VeskScriptTest.TestEvent", "\t\"onEvent\":\"2\",\n") + call(2, "Loop") + call(3, "A");
  auto parsed = Read(ScriptText(Function("Loop", self) + Function("A", a) + Function("B", b), stage));
  auto script = parsed->MakeACopy("Run");
  EXPECT_TRUE(
      log.Contains("A function calls itself, directly or through other functions; the call is not copied."));
  auto* loop = dynamic_cast<ScriptFunctionNode*>(script->GetStage(0)->FindNode(2));
  ASSERT_TRUE(loop->FunctionIsCopy());
  auto* inner = dynamic_cast<ScriptFunctionNode*>(loop->Function()->Stage().FindNode(2));
  ASSERT_NE(nullptr, inner);
  // The cut node has no function at all, not even the library's uncopied one, but it keeps the
  // name, which the log message at the end relies on.
  EXPECT_EQ(nullptr, inner->Function());
  auto* first = dynamic_cast<ScriptFunctionNode*>(script->GetStage(0)->FindNode(3));
  ASSERT_TRUE(first->FunctionIsCopy());  // A
  auto* second = dynamic_cast<ScriptFunctionNode*>(first->Function()->Stage().FindNode(2));
  ASSERT_TRUE(second->FunctionIsCopy());  // B
  // A is copied, B inside it is copied, and the call from B back to A is the one that is cut.
  EXPECT_EQ(nullptr, dynamic_cast<ScriptFunctionNode*>(second->Function()->Stage().FindNode(2))->Function());
  // Run, the cut call reports the missing function and the recursion ends.
  script->Activate(0);
  // The event leads to node 2 only, so Loop runs while the call to A stays idle.
  dynamic_cast<TestEvent*>(script->GetStage(0)->FindNode(1))->Fire();
  script->Update(0.016f);
  EXPECT_TRUE(log.Contains("Executed Function Node with missing function! Function name: Loop"));
  EXPECT_FALSE(loop->IsExecuting());
}

}  // namespace
}  // namespace VeskScript

namespace VeskScript {
namespace {

// Runs the executor as an object in a test world, where frames pass through Step and not through
// direct calls of UpdateScripts.
class ScriptExecutorWorldTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    // The world has to be set up before a test can create the executor's game object in it.
    Engine::TestWorld::SetUp();
    VeskScriptTest::RegisterScriptTestNodes();
    RecordAction::Log().clear();
  }
};

TEST_F(ScriptExecutorWorldTest, TheExecutorIsAHiddenKeptObjectUpdatedEachFrameAndEndsEverythingAtQuit) {
  ScriptBackgroundExecutor::CreateInstance();
  // A repeated request has to leave a usable instance, whose object is the one found by name
  // below.
  ScriptBackgroundExecutor::CreateInstance();
  ScriptBackgroundExecutor* executor = ScriptBackgroundExecutor::Instance();
  ASSERT_NE(nullptr, executor);
  Engine::GameObject* object = executor->gameObject();
  EXPECT_EQ(ScriptBackgroundExecutor::ObjectName, object->name());
  // HasFlags is asked for both flags together: the object is neither saved with the scene nor
  // shown in the inspector.
  EXPECT_TRUE(Engine::HasFlags(object->hideFlags(),
                               Engine::HideFlags::HideAndDontSave | Engine::HideFlags::HideInInspector));
  EXPECT_EQ(object, Engine::GameObject::Find(ScriptBackgroundExecutor::ObjectName));

  auto library = std::make_unique<Script>(true, false, Engine::Guid::Empty(), "Test", "Test");
  ASSERT_TRUE(library->Parse(ScriptText(Function("Pick", PickBody(true)), "")));
  std::vector<Engine::Value> args{Engine::Value::From(int32_t{3})};
  ScriptInvocation* invocation = library->Library().functions[0]->Invoke(true, &args);
  // Two frames, as in the tests that update by hand: one ends the function, the next completes the
  // invocation and keeps its results.
  Step();
  Step();
  EXPECT_TRUE(invocation->Finished());
  EXPECT_EQ(42, *invocation->GetResult<int32_t>(0));
  invocation->PreRelease();

  auto running = std::make_shared<Script>(true, false, Engine::Guid::Empty(), "Bg", "Bg");
  ASSERT_TRUE(running->Parse(ScriptText("", Node(1, "VeskScriptTest.TestEvent", ""))));
  running->Activate(0);
  ScriptBackgroundExecutor::PushScript(running);
  Step();
  EXPECT_EQ(1u, ScriptBackgroundExecutor::ScriptCount());
  // Quitting has the same effect as CleanUp: the script is first deactivated and then disposed,
  // without another frame.
  Engine::AppLifecycle::DeliverQuit();
  EXPECT_FALSE(running->IsActive());
  EXPECT_TRUE(running->IsDisposed());
  EXPECT_EQ(0u, ScriptBackgroundExecutor::ScriptCount());
}

// FullPath and the stage name follow the function's current name, while SourcePath keeps the text
// it had before the rename.
TEST(ScriptFunctionNamesTest, RenameChangesNamesButNotALogPathAlreadyMade) {
  ScriptLibrary library(Engine::Guid::NewGuid(), "Tools");
  ScriptFunction function(&library, "Count", std::string("Maths/Whole"), true);
  EXPECT_EQ("Maths/Whole/Count", function.FullPath());
  EXPECT_EQ("Tools > Count", function.SourcePath());
  function.SetName("Total");
  EXPECT_EQ("Total", function.Name());
  EXPECT_EQ("Maths/Whole/Total", function.FullPath());
  EXPECT_EQ("Total", function.Stage().StageName());
  EXPECT_EQ("Tools > Count", function.SourcePath());
  // A script's function names the script as it is named now: its text asset's name once read from one.
  auto script = std::make_shared<Script>(false, false, Engine::Guid::NewGuid(), "Made", "Made");
  ScriptFunction before(&script->Library(), "Count", std::string(), true);
  // Made with the constructor's name; once the script has been read from an asset, a new function
  // gets the asset's name instead.
  EXPECT_EQ("Made > Count", before.SourcePath());
  auto asset = std::make_shared<Engine::TextAsset>("FromAsset", std::string_view(ScriptText("", "")));
  ASSERT_TRUE(script->ParseTextAsset(asset));
  ScriptFunction after(&script->Library(), "Count", std::string(), true);
  EXPECT_EQ("FromAsset > Count", after.SourcePath());
  // An empty folder path is no folder.
  ScriptFunction loose(&library, "Loose", std::string(), true);
  // An empty folder adds no separator, so the path is "Loose" and not "/Loose".
  EXPECT_EQ("Loose", loose.FullPath());
}

}  // namespace
}  // namespace VeskScript
