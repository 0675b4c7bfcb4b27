/*
 * Runs scripts end to end in memory: text or code builds a Script, Activate enters a stage,
 * TestEvent fires a trigger port, and Update works through the queued ports. The tests then look
 * at node state, the captured log, or RecordAction's log, whose entries read id:in:number. That
 * record log and the editor flag are shared by the whole process, so the fixture clears the one
 * before a test and resets the other after it. A stage made by Build already holds its entry point
 * as node 1, so the first node a test adds gets id 2.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "platform/assets/TextAsset.h"
#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"
#include "script/document/ScriptLimits.h"
#include "script/document/ScriptWriter.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptFixedTypePorts.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptModifications.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScript {
namespace {

using VeskScriptTest::AddAction;
using VeskScriptTest::PingAction;
using VeskScriptTest::RecordAction;
using VeskScriptTest::ShadowAction;
using VeskScriptTest::TestEvent;
using VeskScriptTest::ThrowAction;
using VeskScriptTest::WaitAction;

const char* const kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Wraps a body in the brace lines that mark a node block. The body must end with its own newline,
// or the closing brace would land on its last line.
std::string Block(const std::string& body) { return "{\n" + body + "}\n"; }

// Two stages, an actor, a link to a node later in the stage, triggers, a comment block and a node comment.
const std::string kScript =
    "<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n"
    "<actor name=\"Props/Chair\">\n"
    "<actor name=\"hero\">\n"
    "<library>\n"
    "</library>\n"
    "<stage index=0 name=\"Intro\">\n"
    "<description>\n"
    "First stage\n"
    "</description>\n"
    "<comment type=1 x=0 y=0>\n"
    "a note for authors\n"
    "</comment>\n" +
    Block(
        "\t\"id\":1,\n\t\"type\":\"VeskScriptTest.TestEvent\",\n\t\"onEvent\":\"3\",\n\t\"position\":[X:0 "
        "Y:0]\n") +
    Block(
        "\t\"id\":2,\n\t\"type\":\"VeskScriptTest.RecordAction\",\n\t\"in\":[OUT:3;sum],\n\t\"number\":9,\n"
        "\t\"onFinished\":\"\",\n\t\"comment\":\"reads the sum, later\",\n\t\"position\":[X:2.5 Y:3.5]\n") +
    Block(
        "\t\"id\":3,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"a\":4,\n\t\"b\":1,\n\t\"onFinished\":"
        "\"2\",\n"
        "\t\"position\":[X:200 Y:0]\n") +
    "</stage>\n"
    "<stage index=1 name=\"Outro\">\n" +
    Block(
        "\t\"id\":1,\n\t\"type\":\"VeskScript.StageEntrypointScriptEvent\",\n\t\"onEvent\":\"\",\n"
        "\t\"position\":[X:0 Y:0]\n") +
    "</stage>\n"
    "</script>\n";

// Holds a function as its input's value.
class FunctionHoldAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(FunctionHoldAction)
  void OnExecuted() override { SetAsDone(); }
  FixedTypeInputPort function{Engine::TypeOf<ScriptFunction>()};
  VESK_FIELDS(FunctionHoldAction, ScriptAction, (function, ScriptPortAttribute("function", "")))
};

// A dynamic node with one extra trigger port given a key and one given none.
class ExtraTriggerAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(ExtraTriggerAction)
  ExtraTriggerAction() { MarkDynamic(); }
  void OnExecuted() override { SetAsDone(); }
  // The last field of an entry is the key its links are written under: "keyed" for the first port
  // and none for the second, which is the difference ATriggerPortWithoutAKeyWritesNoLine looks
  // for.
  std::vector<ExtraTriggerPort> GatherExtraTriggerPorts() override {
    return {{&keyed, "Keyed", std::nullopt, "keyed"}, {&keyless, "Keyless", std::nullopt, std::nullopt}};
  }
  // The ports are members, so the pointers handed out above stay good as long as the node lives.
  TriggerPort keyed, keyless;
  // The two ports are not listed as fields; GatherExtraTriggerPorts is what makes them known to
  // the node.
  VESK_FIELDS(ExtraTriggerAction, ScriptAction)
};

class ScriptRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Types have to be registered before any text is parsed, because a type name that is not found
    // ends up as a placeholder node.
    VeskScriptTest::RegisterScriptTestNodes();
    ScriptNodeFactory::Register<FunctionHoldAction>();
    ScriptNodeFactory::Register<ExtraTriggerAction>();
    // The log outlives a single test, and several tests compare it as a whole, so entries left
    // from an earlier test would make them fail.
    RecordAction::Log().clear();
  }
  void TearDown() override {
    // The breakpoint tests turn the editor flag on and leave it on. Resetting it here also covers
    // a test that a failed ASSERT ends early, since TearDown still runs then.
    Engine::Application::SetIsEditor(false);
    ScriptDebugger::OnStop();
  }
  // Parses the text into a new script and expects that to succeed. A test of refused text has to
  // call Parse itself, as DocumentsPastALimitAreRefusedWhole does.
  static std::unique_ptr<Script> Read(const std::string& text, bool readOnly = false) {
    auto script = std::make_unique<Script>(
        readOnly, false, readOnly ? Engine::Guid::Empty() : Engine::Guid::Parse(kGuid), "Test", "Test");
    EXPECT_TRUE(script->Parse(text));
    return script;
  }
  // One stage built in code: the nodes are appended in order with ids from 1.
  static std::unique_ptr<Script> Build() {
    auto script = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Built", "Built");
    script->CreateNewStage();
    return script;
  }
  // The stage owns the new node. The reference is good until the node is removed or the script is
  // destroyed.
  template <class T>
  static T& Add(ScriptStage& stage) {
    return *stage.CreateNode<T>();
  }
  // A port starts its targets in the order they were added, so the order of Link calls in a test
  // decides the order of the log.
  static void Link(TriggerPort& from, ScriptAction& to) { from.AddAction(&to); }
};

TEST_F(ScriptRuntimeTest, TextRoundTripKeepsStagesActorsLinksTriggersAndComments) {
  // The capture spans the whole test, so the error count at the end covers the first parse, the
  // writing and the second parse.
  Engine::LogCapture log;
  auto script = Read(kScript);
  // ASSERT is used where the lines that follow index into the counted list, as they would read
  // past its end if the count were wrong.
  ASSERT_EQ(2, script->StageCount());
  ASSERT_EQ(2u, script->Actors().size());
  // The actor's text "Props/Chair" is split at the slash into the folder Props and the name Chair.
  EXPECT_EQ("Chair", script->Actors()[0]->Name());
  EXPECT_EQ("Props", script->Actors()[0]->Path().value_or(""));
  ScriptStage& intro = *script->GetStage(0);
  EXPECT_EQ("Intro", intro.StageName());
  EXPECT_EQ("First stage", intro.StageDescription().value_or(""));
  EXPECT_EQ(0, intro.CommentCount());  // outside the authoring editor the comment is not kept
  ASSERT_EQ(3, intro.NodeCount());
  // Nodes are looked up by the id from the text, not by position. The cast to a reference throws
  // when the node has another type, which also fails the test.
  auto& record = dynamic_cast<RecordAction&>(*intro.FindNode(2));
  auto& add = dynamic_cast<AddAction&>(*intro.FindNode(3));
  // The forward link is made at the end of the stage.
  EXPECT_FALSE(record.HasUnresolvedBinds());
  EXPECT_FALSE(intro.HasUnresolvedBinds());
  // The text [OUT:3;sum] names port sum of node 3, whose block comes after the one that uses it.
  // The link ends at the port object itself.
  EXPECT_EQ(&add.sum, record.in.GetBoundPort());
  EXPECT_EQ(9, record.number.GetValue());
  // The comma inside the quoted text does not end the value.
  EXPECT_EQ("reads the sum, later", record.Comment().value_or(""));
  // Positions are rounded to whole numbers, halves to the even neighbour: 2.5 becomes 2 and 3.5
  // becomes 4.
  EXPECT_EQ(2.0f, record.Position().x);
  EXPECT_EQ(4.0f, record.Position().y);
  // Both ends know about a trigger link: the port lists its target, and the target counts the
  // ports that start it.
  ASSERT_EQ(1, add.onFinished.TriggerCount());
  EXPECT_EQ(&record, add.onFinished.TriggerActions()[0]);
  EXPECT_EQ(1, record.TriggerLinkCount());

  std::string written = script->SerializeToString();
  EXPECT_NE(std::string::npos, written.find("<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n"));
  // The library element is written even though it is empty.
  EXPECT_NE(std::string::npos,
            written.find("<actor name=\"Props/Chair\">\n<actor name=\"hero\">\n<library>\n"));
  EXPECT_NE(std::string::npos, written.find("\t\"in\":[OUT:3;sum],\n"));
  EXPECT_NE(std::string::npos, written.find("\t\"onEvent\":\"3\",\n"));
  // The rounded position is written, and as the last line of its block it has no comma.
  EXPECT_NE(std::string::npos, written.find("\t\"position\":[X:2 Y:4]\n}"));
  EXPECT_EQ(std::string::npos, written.find("a note for authors"));
  // The first writing already differs from kScript, with rounded positions and no comment block.
  // Stability is therefore checked between the first and the second writing, not against the
  // source text.
  auto again = Read(written);
  EXPECT_EQ(written, again->SerializeToString());
  EXPECT_EQ(0, log.Count(Engine::LogType::Error));
}

TEST_F(ScriptRuntimeTest, StageHeadsOutOfOrderAndBadBlocksAreSkipped) {
  Engine::LogCapture log;
  // When the head with index 2 arrives only one stage has been read, so it is skipped, and the
  // head with index 1 after it is taken. Two stages remain.
  std::string text =
      "<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n"
      "<stage index=0 name=\"A \"quoted\" name\">\n</stage>\n"
      "<stage index=2 name=\"Two\">\n</stage>\n"
      "<stage index=1 name=\"One\">\n" +
      Block("\t\"id\":4,\n\t\"type\":\"Nowhere.Node\",\n\t\"position\":[X:0 Y:0]\n") +
      Block("\t\"id\":0,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"position\":[X:0 Y:0]\n") +
      Block("\t\"id\":4,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"position\":[X:0 Y:0]\n") +
      Block("\t\"id\":4,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"position\":[X:0 Y:0]\n") +
      "</stage>\n</script>\n";
  auto script = Read(text);
  ASSERT_EQ(2, script->StageCount());
  // The name keeps its inner quotes instead of ending at the first of them.
  EXPECT_EQ("A \"quoted\" name", script->GetStage(0)->StageName());
  ScriptStage& one = *script->GetStage(1);
  EXPECT_EQ("One", one.StageName());
  // All four blocks give a node, including the one whose type is unknown.
  ASSERT_EQ(4, one.NodeCount());
  // The unregistered type gives an error and a placeholder with its id; the id-0 node and the later
  // ids 4 get fresh ids.
  EXPECT_EQ(
      1, log.Count(Engine::LogType::Error, "Failed to find script node type from type name: Nowhere.Node"));
  EXPECT_EQ("UNK[Nowhere.Node]", one.GetNode(0)->NodeName());
  // The last two blocks repeat id 4, which the placeholder already holds, so each logs this error.
  // The block with id 0 gets its new id without it.
  EXPECT_EQ(2, log.Count(Engine::LogType::Error, "Two nodes were parsed with the same ID"));
  // Fresh ids go on from the highest one in use: the placeholder keeps 4, the id-0 node gets 5,
  // and the two repeats get 6 and 7.
  EXPECT_EQ(4u, one.GetNode(0)->ID());
  EXPECT_EQ(5u, one.GetNode(1)->ID());
  EXPECT_EQ(6u, one.GetNode(2)->ID());
  EXPECT_EQ(7u, one.GetNode(3)->ID());
  EXPECT_EQ(one.GetNode(3), one.FindNode(7));
}

TEST_F(ScriptRuntimeTest, DocumentsPastALimitAreRefusedWhole) {
  struct Case {
    std::string name;
    std::string text;
    std::string limit;
  };
  std::string manyStages = "<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n";
  // The loop includes the limit itself, so the text holds exactly one stage too many.
  for (std::size_t i = 0; i <= ScriptLimits::MaxStages; ++i)
    manyStages += "<stage index=" + std::to_string(i) + " name=\"S\">\n</stage>\n";
  // The name alone is as long as a line may be, so the markup around it takes the line past the
  // limit.
  std::string longLine = "<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n<stage index=0 name=\"" +
                         std::string(ScriptLimits::MaxLineLength, 'x') + "\">\n</stage>\n";
  const Case cases[] = {{"stages", manyStages, "MaxStages"}, {"line", longLine, "MaxLineLength"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogCapture log;
    Script script(false, false, Engine::Guid::Empty(), "Big", "Big");
    // Parse is called directly because Read would report the refusal as a failure.
    EXPECT_FALSE(script.Parse(c.text));
    // Nothing is left behind, not even the stages that would have fitted within the limit.
    EXPECT_EQ(0, script.StageCount());
    EXPECT_EQ(1, log.Count(Engine::LogType::Error, c.limit));
  }
}

TEST_F(ScriptRuntimeTest, ABlockPastALimitIsSkipped) {
  // Builds one target more than a port may have. The ids start at 10 to stay clear of the ids 1 to
  // 3 used by the blocks below.
  std::string targets;
  for (std::size_t i = 0; i <= ScriptLimits::MaxPortTargets; ++i)
    targets += (i ? "," : "") + std::to_string(i + 10);
  // Every key is different, so no repeated-key error mixes with the one about the number of lines.
  std::string lines;
  for (std::size_t i = 0; i <= ScriptLimits::MaxBlockLines; ++i)
    lines += "\t\"x" + std::to_string(i) + "\":1,\n";
  std::string text =
      "<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n<stage index=0 name=\"S\">\n" +
      Block("\t\"id\":1,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"onFinished\":\"" + targets +
            "\",\n\t\"position\":[X:0 Y:0]\n") +
      Block("\t\"id\":2,\n\t\"type\":\"VeskScriptTest.AddAction\",\n" + lines +
            "\t\"position\":[X:0 Y:0]\n") +
      Block("\t\"id\":3,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"position\":[X:0 Y:0]\n") +
      "</stage>\n</script>\n";
  Engine::LogCapture log;
  auto script = Read(text);
  // Only the third block is kept. Reading goes on after a block is skipped, and the node keeps the
  // id from its text rather than moving up to 1.
  ASSERT_EQ(1, script->GetStage(0)->NodeCount());
  EXPECT_EQ(3u, script->GetStage(0)->GetNode(0)->ID());
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "MaxPortTargets"));
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "MaxBlockLines"));
}

TEST_F(ScriptRuntimeTest, FlowRunsFrameByFrameInQueueOrderAndOutputsLiveUntilTheFlowEnds) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& event = Add<TestEvent>(stage);
  auto& wait = Add<WaitAction>(stage);
  auto& add = Add<AddAction>(stage);
  auto& first = Add<RecordAction>(stage);
  auto& second = Add<RecordAction>(stage);
  wait.frames = 3;  // the stage update of the starting frame counts as the first
  // Input b keeps its default of 1, so the sum is 2 + 1 = 3.
  add.a.SetDefault(2);
  Link(event.onEvent, wait);
  Link(event.onEvent, add);
  Link(add.onFinished, first);
  Link(add.onFinished, second);
  // One reader takes the output of an action that finishes at once, the other that of an action
  // still waiting. Together they show that an output can be read before its action is done.
  first.in.SetBoundPort(&add.sum);
  second.number.SetBoundPort(&wait.result);
  script->Activate(0);
  ASSERT_TRUE(script->IsActive());

  // Fire queues the port for the coming Update. While that flow is unfinished, further calls
  // return false.
  EXPECT_TRUE(event.Fire());
  EXPECT_FALSE(event.Fire());  // busy: the occurrence is dropped
  script->Update(0.016f);
  // Targets start in list order; the flow after the add runs in the same update.
  EXPECT_EQ((std::vector<std::string>{std::to_string(first.ID()) + ":3.000000:0",
                                      std::to_string(second.ID()) + ":0.000000:7"}),
            RecordAction::Log());
  EXPECT_EQ(0.0f, add.sum.Value());   // the add's flow has ended: its output is reset
  EXPECT_EQ(7, wait.result.Value());  // still waiting: its output lives
  EXPECT_TRUE(event.IsBusy());
  EXPECT_FALSE(event.Fire());
  script->Update(0.016f);
  EXPECT_TRUE(event.IsBusy());
  // This is the third of the wait's three frames, so the action finishes here, the flow ends with
  // it, and the result falls back to 0.
  script->Update(0.016f);
  EXPECT_FALSE(event.IsBusy());
  EXPECT_EQ(0, wait.result.Value());
  // Fire was called three times up to here but accepted once, so one flow has finished.
  EXPECT_EQ(1, event.finishedFlows);
  EXPECT_TRUE(event.Fire());
  script->Update(0.016f);
  EXPECT_EQ(2, wait.starts);
}

TEST_F(ScriptRuntimeTest, JoinWaitsForEveryPortAndEachPortCompletesWithIt) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& a = Add<TestEvent>(stage);
  auto& b = Add<TestEvent>(stage);
  auto& join = Add<WaitAction>(stage);
  join.frames = 2;
  // In this mode the action starts once every port linked to it has triggered, not at the first
  // one.
  join.SetExecuteMode(ExecuteModes::ExecuteOnAll);
  Link(a.onEvent, join);
  Link(b.onEvent, join);
  script->Activate(0);
  a.Fire();
  // A time step of zero is enough, as WaitAction counts updates and not seconds.
  script->Update(0);
  EXPECT_FALSE(join.IsExecuting());
  // The port that has fired is ticked off, and the join still waits for the other one.
  EXPECT_TRUE(join.IsWaitingForTrigger(b.onEvent));
  EXPECT_FALSE(join.IsWaitingForTrigger(a.onEvent));
  b.Fire();
  script->Update(0);
  EXPECT_EQ(1, join.starts);
  // The flow of a began an update earlier, yet it stays open for as long as the join runs. Both
  // events become free together when the join finishes its second frame.
  EXPECT_TRUE(a.IsBusy());
  EXPECT_TRUE(b.IsBusy());
  script->Update(0);
  EXPECT_FALSE(a.IsBusy());
  EXPECT_FALSE(b.IsBusy());
}

TEST_F(ScriptRuntimeTest, DisabledActionPassesTheFlowOnWithoutItsWork) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& event = Add<TestEvent>(stage);
  auto& skipped = Add<WaitAction>(stage);
  auto& after = Add<RecordAction>(stage);
  skipped.SetExecuteMode(ExecuteModes::Disabled);
  // If the action did its work, five frames would keep the event busy well past the single update
  // below.
  skipped.frames = 5;
  Link(event.onEvent, skipped);
  Link(skipped.onFinished, after);
  script->Activate(0);
  event.Fire();
  script->Update(0);
  EXPECT_EQ(0, skipped.starts);
  // A disabled action still counts as executed although its start hook was not called, and the
  // action after it runs in the same update.
  EXPECT_TRUE(skipped.HasExecutedOnce());
  EXPECT_EQ(1u, RecordAction::Log().size());
  EXPECT_FALSE(event.IsBusy());
}

TEST_F(ScriptRuntimeTest, OverflowStartsGoToTheOverflowHookAndTheActionFinishesOnce) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& a = Add<TestEvent>(stage);
  auto& b = Add<TestEvent>(stage);
  auto& wait = Add<WaitAction>(stage);
  auto& after = Add<RecordAction>(stage);
  wait.frames = 2;
  Link(a.onEvent, wait);
  Link(b.onEvent, wait);
  Link(wait.onFinished, after);
  script->Activate(0);
  a.Fire();
  script->Update(0);
  // The wait is still running when the second event reaches it, so this start goes to the overflow
  // count and does not restart the action.
  b.Fire();
  script->Update(0);
  EXPECT_EQ(1, wait.starts);
  EXPECT_EQ(1, wait.overflows);
  script->Update(0);
  // One entry shows that the surplus start did not make onFinished fire a second time.
  EXPECT_EQ(1u, RecordAction::Log().size());
  EXPECT_FALSE(a.IsBusy());
  // b's port counted the action as well, so its flow completed together with a's.
  EXPECT_FALSE(b.IsBusy());
}

TEST_F(ScriptRuntimeTest, AThrowingActionStillFinishesOnTheDevice) {
  Engine::LogCapture log;
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& event = Add<TestEvent>(stage);
  auto& failing = Add<ThrowAction>(stage);
  auto& after = Add<RecordAction>(stage);
  Link(event.onEvent, failing);
  Link(failing.onFinished, after);
  script->Activate(0);
  event.Fire();
  script->Update(0);
  // The exception does not break the flow: the next action runs, the error is logged once, and the
  // event becomes free again.
  EXPECT_EQ(1u, RecordAction::Log().size());
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "Exception executing a ScriptAction [ThrowAction]!"));
  EXPECT_FALSE(event.IsBusy());
}

TEST_F(ScriptRuntimeTest, BreakpointInTheEditorPausesTheQueueUntilALaterFrame) {
  Engine::Application::SetIsEditor(true);
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& event = Add<TestEvent>(stage);
  auto& first = Add<RecordAction>(stage);
  auto& paused = Add<RecordAction>(stage);
  auto& third = Add<RecordAction>(stage);
  Link(event.onEvent, first);
  Link(event.onEvent, paused);
  Link(event.onEvent, third);
  // The breakpoint is on the middle one of three targets, so there is one action before it that
  // must run and one after it that must wait.
  paused.SetHasBreakpoint(true);
  script->Activate(0);
  event.Fire();
  script->Update(0);
  EXPECT_TRUE(ScriptDebugger::IsBreakpointPause());
  EXPECT_EQ(1u, RecordAction::Log().size());
  // Only the first action has logged so far. The port remembers index 2, the place of the third
  // target, and the update after the pause brings the entries of both the paused and the third
  // action.
  EXPECT_EQ(2, event.onEvent.AbortedAtIndex());
  script->Update(0);  // the frame in which the pause began: nothing runs
  EXPECT_EQ(1u, RecordAction::Log().size());
  // Step moves the runtime on to a new frame. Without it, another Update would still belong to the
  // frame of the pause and run nothing.
  Engine::Runtime::Step(0.02f);
  script->Update(0);
  EXPECT_FALSE(ScriptDebugger::IsBreakpointPause());
  EXPECT_EQ(3u, RecordAction::Log().size());
}

TEST_F(ScriptRuntimeTest, EventsFiringEachOtherForeverMeetTheStepBudget) {
  Engine::LogCapture log;
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& one = Add<TestEvent>(stage);
  auto& two = Add<TestEvent>(stage);
  auto& pingTwo = Add<PingAction>(stage);
  auto& pingOne = Add<PingAction>(stage);
  // Each ping names the other event by node id. One flow therefore fires the event of the other,
  // and the chain has no end of its own.
  pingTwo.target = static_cast<int32_t>(two.ID());
  pingOne.target = static_cast<int32_t>(one.ID());
  Link(one.onEvent, pingTwo);
  Link(two.onEvent, pingOne);
  script->Activate(0);
  one.Fire();
  script->Update(0);
  // Work over the budget stays in the queue for the next update instead of being dropped.
  EXPECT_GT(script->QueuedTriggers(), 0u);
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "MaxPortsPerRun"));
  script->Update(0);
  EXPECT_GT(script->QueuedTriggers(), 0u);
  // No Step lies between the two updates, so both fall in the same frame and the count stays at 1
  // although the budget is met again.
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "MaxPortsPerRun"));  // one error a frame
}

TEST_F(ScriptRuntimeTest, StageNavigationEndsTheScriptPastTheLastStage) {
  auto script = Read(kScript);
  script->Activate(1);
  ASSERT_TRUE(script->IsActive());
  EXPECT_EQ(1, script->CurrentStageIndex());
  script->NavigateToStage(0);
  EXPECT_EQ(0, script->CurrentStageIndex());
  EXPECT_TRUE(script->GetStage(0)->StageActive());
  EXPECT_FALSE(script->GetStage(1)->StageActive());
  // The script has stages 0 and 1, so index 2 lies past the last one. Going there ends the script
  // and sets the current index to -1.
  script->NavigateToStage(2);
  EXPECT_FALSE(script->IsActive());
  EXPECT_EQ(-1, script->CurrentStageIndex());
  // Activating past the last stage leaves the script inactive, while a negative index, as below,
  // starts it at stage 0.
  script->Activate(5);
  EXPECT_FALSE(script->IsActive());
  script->Activate(-3);
  EXPECT_EQ(0, script->CurrentStageIndex());
  // After this call, leaving the stage ends the script, even though the target stage exists.
  script->DeactivateAfterStageExit();
  script->NavigateToStage(0);
  EXPECT_FALSE(script->IsActive());
}

TEST_F(ScriptRuntimeTest, CopiesShareNothing) {
  auto source = Read(kScript, true);
  auto copy = source->MakeACopy();
  auto other = source->MakeACopy("Other");
  EXPECT_EQ("Test (copy)", copy->InstanceName());
  ScriptStage& stage = *copy->GetStage(0);
  // Copied nodes keep their ids, so the same numbers find the matching nodes in the source and in
  // the copy.
  auto& add = dynamic_cast<AddAction&>(*stage.FindNode(3));
  auto& record = dynamic_cast<RecordAction&>(*stage.FindNode(2));
  auto& sourceAdd = dynamic_cast<AddAction&>(*source->GetStage(0)->FindNode(3));
  EXPECT_NE(&add, &sourceAdd);
  // Links and triggers of the copy lead to the copy's own nodes. If they pointed into the source,
  // running the copy would change the source.
  EXPECT_EQ(&add.sum, record.in.GetBoundPort());
  EXPECT_EQ(&record, add.onFinished.TriggerActions()[0]);
  EXPECT_EQ(4.0f, add.a.GetValue());
  EXPECT_NE(source->Actors()[0].get(), copy->Actors()[0].get());
  EXPECT_EQ(copy.get(), copy->Actors()[0]->GetScript());
  // The new default reaches only the copy; the source still reads the 4 from its text.
  add.a.SetDefault(10);
  EXPECT_EQ(4.0f, sourceAdd.a.GetValue());
  copy->Activate(0);
  dynamic_cast<TestEvent&>(*stage.FindNode(1)).Fire();
  copy->Update(0);
  // Traced through the copy: the new default 10 plus 1 gives 11, which node 2 reads through its
  // link and logs beside its own number 9.
  EXPECT_EQ((std::vector<std::string>{"2:11.000000:9"}), RecordAction::Log());
  // Running one copy neither activates the source nor queues anything in the other copy.
  EXPECT_FALSE(source->IsActive());
  EXPECT_FALSE(other->GetStage(0)->StageActive());
  EXPECT_EQ(0u, other->QueuedTriggers());
}

TEST_F(ScriptRuntimeTest, DisposingAnActiveScriptDeactivatesItFirst) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& wait = Add<WaitAction>(stage);
  // This extra owner keeps the node object in memory after the script has let go of it, so
  // wait.deinits can still be read below.
  std::shared_ptr<ScriptNode> kept = stage.Nodes().back();
  script->Activate(0);
  // Taken after Activate, so that the difference counts only the calls made by the disposal.
  int before = wait.deinits;
  script->Dispose();
  EXPECT_FALSE(script->IsActive());
  EXPECT_EQ(before + 2, wait.deinits);  // stage level, then script level, before the nodes go
  EXPECT_EQ(nullptr, Script::FindScriptByName("Built", false));
}

TEST_F(ScriptRuntimeTest, NamesThatCannotBeWrittenAreRefused) {
  auto script = Build();
  // Names and folders are written between quotes, so a quote inside either one is refused and no
  // actor is made.
  EXPECT_EQ(nullptr, script->CreateActor("", "say \"hi\""));
  EXPECT_EQ(nullptr, script->CreateActor("a\"b", "ok"));
  auto actor = script->CreateActor("/a//b/", "hero");
  ASSERT_NE(nullptr, actor);
  // Empty path segments are dropped on creation: "/a//b/" becomes "a/b".
  EXPECT_EQ("a/b", actor->Path().value_or(""));
  EXPECT_FALSE(script->RenameActor(*actor, "he\"ro"));
  // A refused rename leaves the old name in place.
  EXPECT_EQ("hero", actor->Name());
  script->CreateActor("", "hero_2");
  // Both hero and hero_2 are taken, so the next free number is 3.
  EXPECT_EQ("hero_3", script->GetAvailableActorName("hero"));
  EXPECT_EQ(2, script->ActorCount());
  EXPECT_EQ((std::vector<std::string>{"hero", "hero_2"}), script->ActorNames());
  EXPECT_FALSE(script->IsReferenced());
  script->AddRef();
  EXPECT_TRUE(script->IsReferenced());
  // ReleaseRef returns the count that is left, here 0, and the script counts as unreferenced
  // again.
  EXPECT_EQ(0, script->ReleaseRef());
  EXPECT_FALSE(script->IsReferenced());
  // A stage name stands on the single line of the stage head, so a line break in it is refused.
  EXPECT_FALSE(script->GetStage(0)->Rename("two\nlines"));
  EXPECT_EQ("Stage 0", script->GetStage(0)->StageName());
  EXPECT_TRUE(script->GetStage(0)->Rename("Intro"));
}

TEST_F(ScriptRuntimeTest, RemovingAndMovingStagesRenumbersDefaultNames) {
  auto script = Build();
  script->CreateNewStage();
  script->CreateNewStage();
  // Stages 0, 1 and 2 exist. With the middle one gone, the former Stage 2 takes index 1 and its
  // default name follows to "Stage 1".
  script->RemoveStage(1);
  ASSERT_EQ(2, script->StageCount());
  EXPECT_EQ("Stage 1", script->GetStage(1)->StageName());
  EXPECT_EQ(1, script->GetStage(1)->StageIndex());
  script->GetStage(0)->Rename("Intro");
  // The stage with a name of its own keeps it when it moves to index 1; the one with a default
  // name is renamed to match its new index 0.
  EXPECT_TRUE(script->MoveStage(0, 1));
  EXPECT_EQ("Stage 0", script->GetStage(0)->StageName());
  EXPECT_EQ("Intro", script->GetStage(1)->StageName());
  // A move to the place the stage already has reports false.
  EXPECT_FALSE(script->MoveStage(0, 0));
}

TEST_F(ScriptRuntimeTest, AnUpdateIsCountedUnlessItsFirstRunPausedAndCanBeMeasured) {
  Engine::Application::SetIsEditor(true);
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& event = Add<TestEvent>(stage);
  // The wait keeps its default frame count, which lets it finish in the same update that starts
  // it.
  auto& wait = Add<WaitAction>(stage);
  auto& paused = Add<RecordAction>(stage);
  Link(event.onEvent, wait);
  Link(wait.onFinished, paused);
  paused.SetHasBreakpoint(true);
  script->SetEvaluatePerformance(true);
  script->Activate(0);
  event.Fire();
  // The wait finishes in the stage update; the port it fires pauses in the second run.
  script->Update(0);
  EXPECT_TRUE(ScriptDebugger::IsBreakpointPause());
  // The first run of this update went through and only the second met the breakpoint, so the
  // update counts.
  EXPECT_EQ(1u, script->PerfUpdateCount());
  EXPECT_GT(script->PerfLastUpdateTicks(), 0);
  script->Update(0);  // still the frame of the pause
  // Here the pause holds up the first run already, so the count stays at 1.
  EXPECT_EQ(1u, script->PerfUpdateCount());
  Engine::Runtime::Step(0.02f);
  script->Update(0);  // the paused port runs in the first run and the update counts
  EXPECT_EQ(2u, script->PerfUpdateCount());
  EXPECT_EQ(1u, RecordAction::Log().size());
}

TEST_F(ScriptRuntimeTest, LifecycleCallbacksComeInOrderAndParsingSetsTheLoadDate) {
  std::vector<std::string> calls;
  // The two class-wide callbacks hear about every script, so the script called source below shows
  // up in the list as well.
  int created =
      Script::ScriptCreated().Add([&](Script& s) { calls.push_back("created " + s.InstanceName()); });
  int gone =
      Script::ScriptDisposed().Add([&](Script& s) { calls.push_back("class disposed " + s.InstanceName()); });
  auto script = std::make_unique<Script>(false, false, Engine::Guid::Parse(kGuid), "Test", "One");
  // Until a parse has succeeded, the load date is the smallest date there is.
  EXPECT_EQ(Engine::DateTime::MinValue(), script->LoadDate());
  script->BeforeParsing().Add(
      [&](Script& s) { calls.push_back("before " + std::to_string(s.StageCount())); });
  script->AfterParsing().Add([&](Script& s) { calls.push_back("after " + std::to_string(s.StageCount())); });
  script->Disposing().Add(
      [&](Script& s) { calls.push_back(std::string("disposing ") + (s.IsDisposed() ? "1" : "0")); });
  script->AddDisposed([&](Script& s) { calls.push_back("disposed " + std::to_string(s.StageCount())); });
  ASSERT_TRUE(script->Parse(kScript));
  EXPECT_GT(script->LoadDate(), Engine::DateTime::MinValue());
  auto source = Read(kScript);
  // CopyFrom raises the same before and after callbacks as Parse. The old stages are still there
  // at the first of them, hence "before 2".
  script->CopyFrom(*source);
  script->Dispose();
  // Destroying a script that was not disposed of disposes of it, which gives the last entry,
  // "class disposed Test".
  source.reset();
  // The callbacks hold a reference to the local list, so they have to go before this function
  // returns, or later scripts would write to a dead object.
  Script::ScriptCreated().Remove(created);
  Script::ScriptDisposed().Remove(gone);
  // On disposal the flag is already set when the Disposing callback runs, the stages are gone by
  // the time of the script's own disposed callback, and the class-wide one comes last.
  EXPECT_EQ(
      (std::vector<std::string>{"created One", "before 0", "after 2", "created Test", "before 2", "after 2",
                                "disposing 1", "disposed 0", "class disposed One", "class disposed Test"}),
      calls);
}

TEST_F(ScriptRuntimeTest, ActorChoiceListStartsWithNoneAndFollowsEdits) {
  auto script = Build();
  auto hero = script->CreateActor("", "hero");
  std::vector<std::string> names;
  std::vector<std::shared_ptr<ScriptActor>> actors;
  script->GetActorInputArrays(names, actors);
  EXPECT_EQ((std::vector<std::string>{"[None]", "hero"}), names);
  ASSERT_EQ(2u, actors.size());
  // The two lists run side by side, so "[None]" at index 0 goes with a null actor and a chosen
  // index can be used in either list.
  EXPECT_EQ(nullptr, actors[0]);
  EXPECT_EQ(hero, actors[1]);
  script->CreateActor("", "dog");
  script->RenameActor(*hero, "cat");
  // The same lists are passed in again and hold only the present actors afterwards; nothing is
  // left from the earlier call.
  script->GetActorInputArrays(names, actors);
  EXPECT_EQ((std::vector<std::string>{"[None]", "cat", "dog"}), names);
  script->RemoveActor("dog");
  script->GetActorInputArrays(names, actors);
  EXPECT_EQ((std::vector<std::string>{"[None]", "cat"}), names);
  // Moving keeps empty segments; only an empty path clears it.
  script->MoveActor(*hero, "/a//b");
  // This differs from CreateActor, which would have stored "a/b" for the same kind of path.
  EXPECT_EQ("/a//b", hero->Path().value_or("none"));
  script->MoveActor(*hero, "");
  EXPECT_FALSE(hero->Path().has_value());
  // The folder tree follows creating, moving and removing.
  auto chair = script->CreateActor("Props", "chair");
  // The folder was created as "Props" and is found as "props", so upper and lower case do not
  // matter in the search.
  ASSERT_NE(nullptr, script->ActorRoot().FindFolder("props"));
  EXPECT_EQ(1u, script->ActorRoot().FindFolder("props")->ItemCount());
  script->MoveActor(*chair, "Room/Props");
  // The new folder Room/Props is a different one. The old top-level folder still exists but is
  // empty.
  EXPECT_EQ(0u, script->ActorRoot().FindFolder("props")->ItemCount());
  // The chair stands one level below Room, so finding it from there takes the search through
  // subfolders.
  EXPECT_EQ(std::vector<std::shared_ptr<ScriptActor>>{chair},
            script->ActorRoot().GetAllItemsInFolder("room", true));
  script->RemoveActor("chair");
  // With no folder given, the search starts at the root and covers the whole tree.
  EXPECT_TRUE(script->ActorRoot().GetAllItemsInFolder(std::nullopt, true).size() == 1u);  // the cat
}

TEST_F(ScriptRuntimeTest, ATextAssetNamesTheScriptAndOnlyAScriptWithOneIsSaved) {
  auto script = std::make_unique<Script>(false, false, Engine::Guid::Parse(kGuid), "Test", "One");
  ASSERT_TRUE(script->Parse(kScript));
  EXPECT_TRUE(script->IsModified());  // nothing to save it to yet
  // Without an asset, the name is the one given to the constructor.
  EXPECT_EQ("Test", script->Name());
  auto asset = std::make_shared<Engine::TextAsset>("Quest", std::string_view(kScript));
  ASSERT_TRUE(script->ParseTextAsset(asset));
  EXPECT_FALSE(script->IsModified());
  EXPECT_EQ("Quest", script->Name());
  EXPECT_EQ(2, script->StageCount());
  // The copy takes over the link to the asset, and with it the asset's name and the unmodified
  // state.
  auto copy = script->MakeACopy();
  EXPECT_EQ("Quest", copy->Name());
  EXPECT_FALSE(copy->IsModified());
  EXPECT_THROW(script->ParseTextAsset(nullptr), Engine::ArgumentNullException);
  // This drops the test's own pointer, and the copy loses the asset with it, so the scripts do not
  // keep it alive. The copy falls back to the constructor's name and counts as modified again.
  asset.reset();
  EXPECT_EQ("Test", copy->Name());
  EXPECT_TRUE(copy->IsModified());
}

TEST_F(ScriptRuntimeTest, ATriggerRoutineWaitsForTheWholeFlowAndEndsAtOnceOnABusyPort) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& event = Add<TestEvent>(stage);
  auto& wait = Add<WaitAction>(stage);
  wait.frames = 2;
  Link(event.onEvent, wait);
  script->Activate(0);
  // The lambda captures nothing and takes all it needs as parameters. They are references kept in
  // the coroutine's frame, so the port, the script and the flag must outlive the routine.
  auto run = [](TriggerPort& port, IScriptExecutor& executor, bool& ended) -> Engine::Routine {
    co_await port.TriggerRoutine(executor);
    ended = true;
  };
  bool ended = false;
  Engine::Runtime::StartRoutine(run(event.onEvent, *script, ended));
  Engine::Runtime::Step(0.02f);
  ASSERT_TRUE(event.onEvent.IsProcessing());
  // Starting the routine has only queued the port. No work happens until the script is updated.
  EXPECT_EQ(1u, script->QueuedTriggers());
  bool busyEnded = false;
  Engine::Runtime::StartRoutine(run(event.onEvent, *script, busyEnded));
  Engine::Runtime::Step(0.02f);
  // The port is still busy with the first routine's flow, so the second one ends without waiting
  // for it.
  EXPECT_TRUE(busyEnded);
  EXPECT_EQ(1u, script->QueuedTriggers());  // the busy port was not queued again
  // The wait takes the frame it starts in and one more.
  for (int frame = 0; frame < 2; ++frame) {
    // The flag is checked before each round, so the routine must still be waiting after the first
    // of the wait's two frames.
    EXPECT_FALSE(ended) << frame;
    // Update moves the script's flow on, and Step then lets the waiting routine notice that it has
    // ended.
    script->Update(0);
    Engine::Runtime::Step(0.02f);
  }
  EXPECT_FALSE(event.onEvent.IsProcessing());
  EXPECT_TRUE(ended);
  EXPECT_EQ(1, wait.starts);
}

TEST_F(ScriptRuntimeTest, ACopiedFunctionValueNamesTheCopysOwnFunction) {
  auto script = Build();
  ScriptFunction* sum = ScriptLibraryEdits::CreateFunction(script->Library(), "", "Sum", true);
  ASSERT_NE(nullptr, sum);
  auto& holder = Add<FunctionHoldAction>(*script->GetStage(0));
  // The library owns the function, so the value gets a pointer with no owner behind it. An
  // ordinary shared pointer would try to delete the function a second time.
  holder.function.SetDefault(BoxReference(std::shared_ptr<ScriptFunction>(std::shared_ptr<void>(), sum)));
  auto copy = script->MakeACopy();
  auto& copied = dynamic_cast<FunctionHoldAction&>(*copy->GetStage(0)->FindNode(holder.ID()));
  auto function = UnboxReference<ScriptFunction>(copied.function.GetValue());
  ASSERT_NE(nullptr, function);
  // The copied value leads to the function of the same name in the copy's library. Had the pointer
  // been copied as it was, it would still lead into the source script.
  EXPECT_NE(sum, function.get());
  EXPECT_EQ(ScriptLibraryText::FindFunction(copy->Library(), "Sum"), function.get());
}

TEST_F(ScriptRuntimeTest, NodeBaseGathersBasePortsFirstAndNamesAndSizesNodes) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& shadow = Add<ShadowAction>(stage);
  // ShadowAction adds an input under a key its base class already uses. Both stay in the list,
  // base ports first, and a search by key returns the first match, which is the base's.
  EXPECT_EQ((std::vector<std::string>{"a", "b", "a"}), shadow.InputPortKeys());
  EXPECT_EQ(&shadow.AddAction::a, shadow.FindInputPort("a"));
  EXPECT_EQ((std::vector<std::string>{"onFinished", "next"}), shadow.TriggerPortKeys());
  // The node has two trigger ports but shows only its own; the inherited onFinished is hidden.
  ASSERT_EQ(1u, shadow.VisibleTriggerPorts().size());
  EXPECT_EQ(&shadow.next, shadow.VisibleTriggerPorts()[0]);
  EXPECT_EQ("Shadow", shadow.NodeName());
  auto& add = Add<AddAction>(stage);
  EXPECT_EQ("Add Action", add.NodeName());
  // The index is the port's place in the list, counted from 0, so b as the second input has 1.
  EXPECT_EQ(1, add.InputPorts()[1]->PortIndex());
  add.SetPosition(Engine::Vector2{10.5f, -3.5f});
  // Halves go to the even neighbour below zero too: 10.5 becomes 10 and -3.5 becomes -4.
  EXPECT_EQ(10.0f, add.Position().x);
  EXPECT_EQ(-4.0f, add.Position().y);
  // Two visible inputs and one output beside one trigger: 2 rows.
  EXPECT_EQ(200.0f, add.Size().x);
  EXPECT_EQ(58.0f, add.Size().y);
  // The new stage's entry point took id 1.
  EXPECT_EQ(2u, shadow.ID());
  EXPECT_EQ(3u, add.ID());
  // The counter holds the last id given out, not the next one.
  EXPECT_EQ(3u, stage.NodeIdCounter());
}

TEST_F(ScriptRuntimeTest, TriggerTextsDropEmptyAndForeignEntries) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& event = Add<TestEvent>(stage);
  // The entry point has id 1 and the event id 2, so these six nodes get the ids 3 to 8.
  for (int i = 0; i < 6; ++i) Add<RecordAction>(stage);
  event.onEvent.Parse(stage, "3,,x,5,7", false);
  // The empty entry and the "x" are dropped, and the three numbers keep their order.
  EXPECT_EQ("3,5,7", event.onEvent.ToString());
  // A target not made yet keeps its place: the ones after it wait too, and the order stays.
  event.onEvent.Parse(stage, "9,3,5", false);
  Add<RecordAction>(stage);
  Add<RecordAction>(stage);
  // Node 9 exists now, so the waiting entries can be linked in the order of the text.
  event.onEvent.LateBindings(nullptr);
  EXPECT_EQ("9,3,5", event.onEvent.ToString());
  TriggerPort empty;
  // A port without targets has nothing to wait for: triggering it succeeds and leaves the queue
  // empty.
  EXPECT_TRUE(empty.Trigger(*script));
  EXPECT_EQ(0u, script->QueuedTriggers());
  int completed = 0;
  event.onEvent.AddCompleted([&](TriggerPort&) { ++completed; });
  // Parsing an empty text removes the targets but not the callback, which is then called once,
  // straight from Trigger.
  event.onEvent.Parse(stage, "", false);
  EXPECT_TRUE(event.onEvent.Trigger(*script));
  EXPECT_EQ(1, completed);
}

// A port that goes away, or gets new targets, leaves no link in its old targets: a target that
// finishes later reports only to the ports that still start it (freed memory under the sanitizers).
TEST_F(ScriptRuntimeTest, APortGoneOrReparsedIsUnlinkedFromItsTargets) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& event = Add<TestEvent>(stage);
  auto& wait = Add<WaitAction>(stage);
  auto& other = Add<RecordAction>(stage);
  wait.frames = 2;
  Link(event.onEvent, wait);
  const std::string targets = std::to_string(wait.ID()) + "," + std::to_string(other.ID());
  {
    // This port belongs to no node. Its life ends with the block, which is the moment the test is
    // about.
    TriggerPort gone;
    gone.Parse(stage, targets, false);
    // The wait is started by the event's port and by this one, the other action by this one alone.
    EXPECT_EQ(2, wait.TriggerLinkCount());
    EXPECT_EQ(1, other.TriggerLinkCount());
  }
  EXPECT_EQ((std::vector<TriggerPort*>{&event.onEvent}), wait.TriggerLinks());
  EXPECT_EQ(0, other.TriggerLinkCount());

  TriggerPort reparsed;
  reparsed.Parse(stage, targets, false);
  // The second parse replaces the targets of the first. The wait must lose this port's link, while
  // the other action keeps a single one.
  reparsed.Parse(stage, std::to_string(other.ID()), false);
  EXPECT_EQ((std::vector<TriggerPort*>{&event.onEvent}), wait.TriggerLinks());
  EXPECT_EQ((std::vector<TriggerPort*>{&reparsed}), other.TriggerLinks());
  reparsed.Parse(stage, "", false);
  EXPECT_EQ(0, other.TriggerLinkCount());

  script->Activate(0);
  ASSERT_TRUE(event.Fire());
  // Four updates are more than the wait's two frames need, so a second completion caused by a
  // stale link would show in the counts below.
  for (int frame = 0; frame < 4; ++frame) script->Update(0.016f);
  EXPECT_EQ(1, wait.starts);
  EXPECT_FALSE(event.IsBusy());
  EXPECT_EQ(1, event.finishedFlows);
}

// A target removed before the port that starts it: the port forgets it, and goes away cleanly.
TEST_F(ScriptRuntimeTest, ATargetGoneFirstIsForgottenByItsPort) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& wait = Add<WaitAction>(stage);
  // The port is held outside the stage so that it can outlive both its target and the whole
  // script.
  auto kept = std::make_unique<TriggerPort>();
  kept->Parse(stage, std::to_string(wait.ID()), false);
  ASSERT_EQ(1, kept->TriggerCount());
  stage.RemoveNode(wait);
  script.reset();
  EXPECT_EQ(0, kept->TriggerCount());
  // Destroying the port unlinks it from its targets, so it must no longer hold the removed node by
  // now.
  kept.reset();
}

TEST_F(ScriptRuntimeTest, OutputResetUnlinksEveryInputKeepingItsDefault) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& add = Add<AddAction>(stage);
  auto& one = Add<RecordAction>(stage);
  auto& two = Add<AddAction>(stage);
  one.in.SetBoundPort(&add.sum);
  two.b.SetBoundPort(&add.sum);
  EXPECT_EQ(2, add.sum.LinkCount());
  add.sum = 7;
  // The input reads the output through the link, so the new value is seen at once.
  EXPECT_EQ(7.0f, one.in.GetValue());
  add.sum.Reset(true);
  EXPECT_EQ(0, add.sum.LinkCount());
  EXPECT_FALSE(one.in.HasPortBound());
  // The input returns to its own default of 1 and does not keep the 7 it last read.
  EXPECT_EQ(1.0f, two.b.GetValue());
  // A text variable cannot hold any object; an object variable takes a text output.
  auto text = std::make_shared<ScriptVariable<std::string>>("t", std::nullopt, false);
  auto any = std::make_shared<ScriptVariable<Engine::Value>>("o", std::nullopt, false);
  OutPort<Engine::Value> objectOut;
  OutPort<std::string> textOut;
  EXPECT_FALSE(objectOut.SetBoundVariable(text));
  EXPECT_TRUE(textOut.SetBoundVariable(any));
}

TEST_F(ScriptRuntimeTest, LibraryFunctionsKeepNameFolderFlagAndBody) {
  std::string text =
      "<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n<library>\n"
      "<function name=\"Tools/Sum\" public=\"0\">\n" +
      Block("\t\"id\":1,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"position\":[X:0 Y:0]\n") +
      "</function>\n<function name=\"Open\">\n</function>\n</library>\n</script>\n";
  auto script = Read(text);
  auto& functions = script->Library().functions;
  ASSERT_EQ(2u, functions.size());
  EXPECT_EQ("Sum", functions[0]->Name());
  // As with actors, the text before the last slash is the folder and the rest is the name.
  EXPECT_EQ("Tools", functions[0]->Path().value_or(""));
  EXPECT_FALSE(functions[0]->IsPublic());
  EXPECT_EQ(1, functions[0]->Stage().NodeCount());
  // Without a public attribute a function is public, so only the value "0" in the first one makes
  // it private.
  EXPECT_TRUE(functions[1]->IsPublic());
  std::string written = script->SerializeToString();
  EXPECT_NE(std::string::npos, written.find("<function name=\"Tools/Sum\" public=\"0\">\n{\n"));
  auto copy = script->MakeACopy();
  ASSERT_EQ(2u, copy->Library().functions.size());
  EXPECT_NE(&functions[0]->Stage(), &copy->Library().functions[0]->Stage());
  // The copy has stages of its own and still writes exactly the same text.
  EXPECT_EQ(written, copy->SerializeToString());
}

TEST_F(ScriptRuntimeTest, FlowChecksReportTheFirstProblem) {
  struct Case {
    const char* name;
    std::function<void(ScriptStage&)> build;
    // No level means that the stage is expected to pass without a finding.
    std::optional<ScriptErrorLevel> level;
    std::string text;
  };
  const Case cases[] = {
      {"fine",
       [](ScriptStage& s) {
         s.FindNodeOfType<StageEntrypointScriptEvent>()->onEvent.AddAction(s.CreateNode<AddAction>());
       },
       std::nullopt, ""},
      {"no entry", [](ScriptStage& s) { s.RemoveNode(*s.FindNodeOfType<StageEntrypointScriptEvent>()); },
       ScriptErrorLevel::Error, "Stage needs entrypoint event node."},
      {"two flows",
       [](ScriptStage& s) {
         // One action hangs on both the entry point and a second event, so two flows would run
         // through it.
         auto* shared = s.CreateNode<AddAction>();
         s.FindNodeOfType<StageEntrypointScriptEvent>()->onEvent.AddAction(shared);
         s.CreateNode<TestEvent>()->onEvent.AddAction(shared);
       },
       ScriptErrorLevel::Error, "This node is being used in more than one flow."},
      {"loop",
       [](ScriptStage& s) {
         // The flow goes from the entry point to a, on to b, and back to a.
         auto* a = s.CreateNode<AddAction>();
         auto* b = s.CreateNode<AddAction>();
         s.FindNodeOfType<StageEntrypointScriptEvent>()->onEvent.AddAction(a);
         a->onFinished.AddAction(b);
         b->onFinished.AddAction(a);
       },
       ScriptErrorLevel::Error, "This node is causing a loop in the flow."},
      {"join on nothing",
       [](ScriptStage& s) {
         // Nothing starts this action, so a join that waits for all its ports would wait forever.
         // It is the first node added after the entry point and so has the id 2 named in the
         // expected text.
         auto* lost = s.CreateNode<AddAction>();
         auto* join = s.CreateNode<AddAction>();
         join->SetExecuteMode(ExecuteModes::ExecuteOnAll);
         s.FindNodeOfType<StageEntrypointScriptEvent>()->onEvent.AddAction(join);
         lost->onFinished.AddAction(join);
       },
       ScriptErrorLevel::Error,
       "This action is waiting for at least one action that will never execute. Problem node: Add Action "
       "(ID: 2)"},
      {"two entries", [](ScriptStage& s) { s.CreateNode<StageEntrypointScriptEvent>(); },
       ScriptErrorLevel::Warning, "Stage only allows for one 'Stage Entrypoint' event at once."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new script, so ids start over and nodes from one case do not disturb the
    // next.
    auto script = Build();
    ScriptStage& stage = *script->GetStage(0);
    c.build(stage);
    ScriptErrorLevel level{};
    std::optional<std::string> text;
    ScriptNode* node = nullptr;
    bool found = stage.EvaluateErrors(level, text, node);
    EXPECT_EQ(c.level.has_value(), found);
    // With no problem expected, there is no level or text to compare.
    if (!c.level) continue;
    EXPECT_EQ(*c.level, level);
    EXPECT_NE(std::string::npos, text.value_or("").find(c.text)) << text.value_or("");
  }
}

TEST_F(ScriptRuntimeTest, RemovingANodeClearsLinksAndTriggersAndDisposalDropsDelayedLinks) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& source = Add<AddAction>(stage);
  auto& reader = Add<AddAction>(stage);
  auto& event = Add<TestEvent>(stage);
  reader.a.SetBoundPort(&source.sum);
  Link(event.onEvent, source);
  Link(event.onEvent, reader);
  stage.RemoveNode(source);
  // Removing the node undoes both kinds of connection: the reader's input goes back to its default
  // of 0, and the event's port keeps only the reader as a target.
  EXPECT_FALSE(reader.a.HasPortBound());
  EXPECT_EQ(0.0f, reader.a.GetValue());
  EXPECT_EQ(1, event.onEvent.TriggerCount());
  // No node has the id 99, so this link has to stay on the waiting list.
  reader.AddLateBinding(&reader.b, "99;sum");
  reader.LateBindings(nullptr, true);
  EXPECT_TRUE(reader.HasUnresolvedBinds());
  // The map pairs old ids with new ones, and 99 is not among them.
  std::vector<std::pair<uint64_t, uint64_t>> idMap{{5, 6}};
  reader.LateBindings(&idMap, true);  // an id the map lacks: the link stays
  EXPECT_TRUE(reader.HasUnresolvedBinds());
  reader.Dispose();
  EXPECT_FALSE(reader.HasUnresolvedBinds());
  EXPECT_FALSE(reader.PortsGathered());
  // The counter holds the last id used, so the next node gets 42.
  stage.SetNodeIdCounter(41);
  auto& fresh = Add<AddAction>(stage);
  EXPECT_EQ(42u, fresh.ID());
  // An index below zero or past the end gives null.
  EXPECT_EQ(nullptr, stage.GetNode(-1));
  EXPECT_EQ(nullptr, stage.GetNode(stage.NodeCount()));
}

TEST_F(ScriptRuntimeTest, LocalVariablesBindPortsAndReturnToTheirLoadedValueOnEachEntry) {
  auto built = Build();
  ScriptStage& stage = *built->GetStage(0);
  auto variable = stage.CreateVariable(Engine::TypeOf<float>(), "/a//b/", "x");
  ASSERT_NE(nullptr, variable);
  EXPECT_EQ("a/b", variable->Path().value_or(""));
  // The name is already taken in this stage, and the different folder does not make it free.
  EXPECT_EQ(nullptr, stage.CreateVariable(Engine::TypeOf<float>(), "", "x"));
  variable->SetValue(Engine::Value(3.0f));
  auto& event = Add<TestEvent>(stage);
  auto& record = Add<RecordAction>(stage);
  auto& add = Add<AddAction>(stage);
  EXPECT_TRUE(record.in.SetBoundVariable(variable));
  EXPECT_TRUE(add.a.SetBoundVariable(variable));
  // The same variable feeds the sum's input and receives its output, so each run of the action
  // adds 1 to it.
  EXPECT_TRUE(add.sum.SetBoundVariable(variable));
  Link(event.onEvent, add);
  Link(add.onFinished, record);
  std::string text = built->SerializeToString();
  // A link to a local variable is written by the variable's name alone, without its folder.
  EXPECT_NE(std::string::npos, text.find("[LVAR:x]")) << text;

  auto script = Read(text);
  ScriptStage& read = *script->GetStage(0);
  auto x = read.FindVariable("x");
  auto value = [&] {
    // Starts at a value the test does not expect anywhere, so a conversion that sets nothing would
    // be noticed.
    float f = -1;
    x->GetValue().ConvertTo(f);
    return f;
  };
  ASSERT_NE(nullptr, x);
  auto& readRecord = dynamic_cast<RecordAction&>(*read.FindNode(record.ID()));
  EXPECT_EQ(x, readRecord.in.GetBoundVariable());
  // Changes the variable before the stage is entered. Activate must bring back the 3 from the
  // text, or the sum below would be 10 instead of 4.
  x->SetValue(Engine::Value(9.0f));
  script->Activate(0);
  EXPECT_EQ(3.0f, value());
  dynamic_cast<TestEvent&>(*read.FindNode(event.ID())).Fire();
  script->Update(0);
  // The add wrote 3 + 1 through its output into the variable, which the record read.
  EXPECT_EQ(4.0f, value());
  EXPECT_EQ((std::vector<std::string>{std::to_string(record.ID()) + ":4.000000:0"}), RecordAction::Log());
  // Going to the stage that is already active enters it anew, so the variable returns from 4 to 3.
  script->NavigateToStage(0);
  EXPECT_EQ(3.0f, value());
}

TEST_F(ScriptRuntimeTest, NodeBlocksReadAndWriteTheirEdgeCases) {
  struct Case {
    const char* name;
    std::string block;
    std::vector<std::string> written;  // lines the block is written back with
    std::vector<std::string> absent;   // texts it is not written back with
    int errors;
  };
  // A former type name is written back as the present one. A repeated key keeps its first value
  // and logs an error, while an unknown key is dropped silently. A missing position is written as
  // zeros, and the execute mode is left out when it is the default.
  const Case cases[] = {
      {"join mode",
       "\t\"id\":7,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"executeMode\":1,\n\t\"position\":[X:1 "
       "Y:1]\n",
       {"\t\"executeMode\":1,"},
       {},
       0},
      {"default mode",
       "\t\"id\":7,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"position\":[X:1 Y:1]\n",
       {"\t\"a\":0,"},
       {"executeMode"},
       0},
      {"former name",
       "\t\"id\":7,\n\t\"type\":\"VeskScript.NavigateStageScriptActipn\",\n\t\"stageIndex\":0,"
       "\n\t\"position\":[X:1 Y:1]\n",
       {"\t\"type\":\"VeskScript.NavigateStageScriptAction\",", "\t\"stageIndex\":0,",
        "\t\"onFinished\":\"\","},
       {},
       0},
      {"twice a key",
       "\t\"id\":7,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"comment\":\"first\",\n\t\"comment\":"
       "\"second\",\n"
       "\t\"position\":[X:1 Y:1]\n",
       {"\t\"comment\":\"first\","},
       {"second"},
       1},
      {"unknown key",
       "\t\"id\":7,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"nothing\":5,\n\t\"position\":[X:1 Y:1]\n",
       {"\t\"position\":[X:1 Y:1]"},
       {"nothing"},
       0},
      {"no position",
       "\t\"id\":7,\n\t\"type\":\"VeskScriptTest.AddAction\"\n",
       {"\t\"position\":[X:0 Y:0]"},
       {},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto script = Build();
    ScriptStage& stage = *script->GetStage(0);
    // The capture starts after the script is built, so it counts only what reading the block logs.
    Engine::LogCapture log;
    auto node = ScriptNode::Parse(stage, "{\n" + c.block + "}\n", false);
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(7u, node->ID());
    // Reading a block does not count as a change, not even when a former type name was replaced.
    EXPECT_FALSE(node->IsModified());
    EXPECT_EQ(c.errors, log.Count(Engine::LogType::Error));
    std::ostringstream out;
    ScriptWriter writer(out);
    node->Serialize(writer, true);
    // The added line break makes the match reach the end of the line, so a missing or surplus
    // comma would be found as well.
    for (const std::string& line : c.written)
      EXPECT_NE(std::string::npos, out.str().find(line + "\n")) << out.str();
    for (const std::string& text : c.absent) EXPECT_EQ(std::string::npos, out.str().find(text)) << out.str();
    node->Dispose();
  }
}

TEST_F(ScriptRuntimeTest, ATriggerPortWithoutAKeyWritesNoLine) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto& node = Add<ExtraTriggerAction>(stage);
  auto& target = Add<AddAction>(stage);
  // Both ports get a target, so the missing line can only come from the missing key and not from
  // an empty list of targets.
  Link(node.keyless, target);
  Link(node.keyed, target);
  // The third port is the onFinished that the node inherits.
  ASSERT_EQ(3u, node.TriggerPorts().size());
  std::ostringstream out;
  ScriptWriter writer(out);
  node.Serialize(writer, true);
  EXPECT_NE(std::string::npos, out.str().find("\t\"keyed\":\"" + std::to_string(target.ID()) + "\",\n"))
      << out.str();
  // A port written with an empty key would leave this pair of quotes in the text.
  EXPECT_EQ(std::string::npos, out.str().find("\"\":")) << out.str();
}

}  // namespace
}  // namespace VeskScript
