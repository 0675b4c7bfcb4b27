// The stage as a document (variable order, comments, lookups), the node base's geometry, logging
// context and reactions, the port checks, and the typed variables.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TextAsset.h"
#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "script/document/GlobalVariables.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptUtility.h"
#include "script/document/ScriptVariable.h"
#include "script/document/ScriptWriter.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptFixedTypePorts.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptModifications.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScriptTest {

// Holds a function and a variable as its inputs' values.
class HeldValuesAction : public ScriptAction {
 public:
  // Registered by the fixture's SetUp, since this type is declared here and not among the shared
  // test nodes.
  VESK_SCRIPT_NODE(HeldValuesAction)
  void OnExecuted() override { SetAsDone(); }
  // Both ports take their type at run time, so values go in as boxed shared pointers through
  // SetDefaultValue and come back out through UnboxReference.
  VeskScript::FixedTypeInputPort function{Engine::TypeOf<VeskScript::ScriptFunction>()};
  VeskScript::FixedTypeInputPort variable{Engine::TypeOf<VeskScript::IScriptVariable>()};
  VESK_FIELDS(HeldValuesAction, ScriptAction, (function, ScriptPortAttribute("function", "")),
              (variable, ScriptPortAttribute("variable", "")))
};

}  // namespace VeskScriptTest

namespace VeskScript {
namespace {

using VeskScriptTest::AddAction;
using VeskScriptTest::HeldValuesAction;
using VeskScriptTest::RecordAction;
using VeskScriptTest::ShadowAction;
using VeskScriptTest::TestEvent;

// Used both in the document text from Stage and for the Script object that Read makes, so the two
// carry the same guid.
const char* const kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

// The body has to end with its own newline; without it the closing brace would land on the body's
// last line instead of a line of its own.
std::string Block(const std::string& body) { return "{\n" + body + "}\n"; }

class ScriptStageDocumentTest : public ::testing::Test {
 protected:
  // Blocks in the documents name their node types as text, so the types are registered before a
  // test body parses anything.
  void SetUp() override {
    VeskScriptTest::RegisterScriptTestNodes();
    ScriptNodeFactory::Register<HeldValuesAction>();
  }
  // The editor flag is static and would outlive the test that sets it. Resetting it here also
  // covers a test that stops early at a failed ASSERT.
  void TearDown() override { Engine::Application::SetIsEditor(false); }
  // Uses EXPECT and not ASSERT because ASSERT returns without a value and would not compile in a
  // function that returns one. After a failed parse the test therefore still receives the script.
  static std::unique_ptr<Script> Read(const std::string& text) {
    auto script = std::make_unique<Script>(false, false, Engine::Guid::Parse(kGuid), "Test", "Test");
    EXPECT_TRUE(script->Parse(text));
    return script;
  }
  // A script made without any text: a fresh guid and one new stage, which the tests reach as stage
  // 0.
  static std::unique_ptr<Script> Build() {
    auto script = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Built", "Built");
    script->CreateNewStage();
    return script;
  }
  // Wraps the body in a one-stage document with an empty library. The closing stage tag follows
  // the body directly, so the body must end in a newline.
  static std::string Stage(const std::string& body) {
    return std::string("<script guid=") + kGuid + ">\n<library>\n</library>\n<stage index=0 name=\"S\">\n" +
           body + "</stage>\n</script>\n";
  }
};

TEST_F(ScriptStageDocumentTest, LocalVariablesKeepTheirOrderThroughReadingWritingAndCopying) {
  // The names are deliberately out of alphabetical order: a container sorted by name would give
  // alpha, mid, zeta and fail the comparisons below.
  auto script =
      Read(Stage("<localvar name=\"zeta\" type=\"System.Int32\" public=\"1\" default=\"1\">\n"
                 "<localvar name=\"alpha\" type=\"System.Int32\" public=\"1\" default=\"2\">\n"
                 "<localvar name=\"mid\" type=\"System.String\" public=\"1\" default=\"x\">\n"));
  ScriptStage& stage = *script->GetStage(0);
  EXPECT_EQ(3, stage.VariableCount());
  EXPECT_EQ((std::vector<std::string>{"zeta", "alpha", "mid"}), stage.VariableNames());
  ASSERT_EQ(3u, stage.Variables().size());
  EXPECT_EQ("mid", stage.Variables()[2]->Name());
  const std::string written = script->SerializeToString();
  const auto zeta = written.find("name=\"zeta\""), alpha = written.find("name=\"alpha\""),
             mid = written.find("name=\"mid\"");
  // Checking mid alone is enough. npos is the largest value of its type, so a missing alpha would
  // fail alpha < mid, and a missing zeta would fail zeta < alpha.
  ASSERT_NE(std::string::npos, mid);
  EXPECT_LT(zeta, alpha);
  EXPECT_LT(alpha, mid);
  // A rename keeps the variable's place; the copy keeps the order.
  stage.RenameVariable(*stage.FindVariable("alpha"), "beta");
  EXPECT_EQ((std::vector<std::string>{"zeta", "beta", "mid"}), stage.VariableNames());
  // Copied after the rename, so the copy has to show both the new name and the place that the old
  // one had.
  auto copy = script->MakeACopy();
  EXPECT_EQ((std::vector<std::string>{"zeta", "beta", "mid"}), copy->GetStage(0)->VariableNames());
}

TEST_F(ScriptStageDocumentTest, CommentCountIsTheCommentsHeldAndCopiesTakeNone) {
  Engine::Application::SetIsEditor(true);
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  EXPECT_EQ(0, stage.CommentCount());
  stage.CreateCommentBox("one", {0, 0});
  stage.CreateCommentBox("two", {10, 0});
  EXPECT_EQ(2, stage.CommentCount());
  auto copy = script->MakeACopy();
  EXPECT_EQ(0, copy->GetStage(0)->CommentCount());
}

TEST_F(ScriptStageDocumentTest, LookupsByActorClassAndEventAndTheActionTriggerPair) {
  // Written out in full because the actor line sits between the script tag and the library, where
  // the Stage helper leaves no room for it.
  auto script =
      Read(std::string("<script guid=") + kGuid + ">\n<actor name=\"hero\">\n<library>\n</library>\n" +
           "<stage index=0 name=\"S\">\n</stage>\n</script>\n");
  ScriptStage& stage = *script->GetStage(0);
  ASSERT_NE(nullptr, stage.FindActor("hero"));
  EXPECT_EQ("hero", stage.FindActor("hero")->Name());
  EXPECT_EQ(nullptr, stage.FindActor("villain"));
  // The creation order matters: the lookups below are compared with vectors that list the nodes in
  // exactly this order.
  auto* add = stage.CreateNode<AddAction>();
  auto* shadow = stage.CreateNode<ShadowAction>();
  auto* event = stage.CreateNode<TestEvent>();
  auto* second = stage.CreateNode<TestEvent>();
  // With false the type must match exactly. ShadowAction derives from AddAction, so shadow is left
  // out here and joins the result when the flag is true.
  EXPECT_EQ((std::vector<ScriptNode*>{add}), stage.FindNodesOfType(Engine::TypeOf<AddAction>(), false));
  EXPECT_EQ((std::vector<ScriptNode*>{add, shadow}),
            stage.FindNodesOfType(Engine::TypeOf<AddAction>(), true));
  EXPECT_TRUE(stage.FindNodesOfType(Engine::TypeOf<RecordAction>(), true).empty());
  // The template form takes no flag and includes derived types, as the call with true does.
  EXPECT_EQ((std::vector<AddAction*>{add, shadow}), stage.FindNodesOfType<AddAction>());
  // Two events of this type exist; the single lookup gives the one created first.
  EXPECT_EQ(event, stage.FindEventOfType<TestEvent>());
  EXPECT_EQ((std::vector<TestEvent*>{event, second}), stage.FindEventsOfType<TestEvent>());
  // A ShadowAction node is on the stage, yet the event lookup gives null for it rather than
  // returning a node that is no event.
  EXPECT_EQ(nullptr, stage.FindEventOfType<ShadowAction>());
  ScriptStage::ActionTrigger pair{&event->onEvent, add};
  EXPECT_EQ(add, pair.action);
  EXPECT_EQ(&event->onEvent, pair.trigger);
}

TEST_F(ScriptStageDocumentTest, NodeCornersAndLogEntriesAboutTheScriptsAsset) {
  // Node 5 supplies the geometry and two direct log calls, node 6 the trigger whose binding fails.
  // The asset's name is what each message should carry as its context.
  auto asset = std::make_shared<Engine::TextAsset>(
      "Door.script",
      Stage(Block("\t\"id\":5,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"position\":[X:100 "
                  "Y:50]\n") +
            Block("\t\"id\":6,\n\t\"type\":\"VeskScriptTest.TestEvent\",\n\t\"onEvent\":\"\",\n"
                  "\t\"position\":[X:0 Y:0]\n")));
  auto script = std::make_unique<Script>(false, false, Engine::Guid::Parse(kGuid), "Door", "Door");
  ASSERT_TRUE(script->ParseTextAsset(asset));
  ScriptStage& read = *script->GetStage(0);
  auto& add = dynamic_cast<AddAction&>(*read.FindNode(5));
  const Engine::Rect bounds = add.Bounds();
  EXPECT_EQ(Engine::Vector2(bounds.x, bounds.y), add.TopLeft());
  EXPECT_EQ(Engine::Vector2(bounds.x + bounds.width, bounds.y), add.TopRight());
  // The position is the horizontal centre of the node, not its left edge: with X:100 and a width
  // of 80, for example, the left corner would be at 60.
  EXPECT_EQ(100.0f - bounds.width / 2, add.TopLeft().x);
  ASSERT_NE(nullptr, add.LoggingObject());
  EXPECT_EQ("Door.script", add.LoggingName());
  // Starts after the parse, so the count of three below covers just the error, the warning and the
  // failed binding.
  Engine::LogCapture log;
  add.LogError("bad sum");
  add.LogWarning("odd sum");
  auto& event = dynamic_cast<TestEvent&>(*read.FindNode(6));
  // Node 9 is not there: the late trigger binding fails about the same asset.
  event.onEvent.Parse(read, "9", true);
  // Parse stored the id as a late binding without reporting anything; the lookup of node 9 fails
  // here and logs the third entry.
  event.onEvent.LateBindings(nullptr);
  std::vector<std::string> contexts;
  for (const auto& entry : log.Entries()) contexts.push_back(entry.context);
  ASSERT_EQ(3u, contexts.size());
  EXPECT_EQ((std::vector<std::string>(3, "Door.script")), contexts);
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "reason: node not found"));
}

TEST_F(ScriptStageDocumentTest, BlockReadingMessagesAreAboutTheScriptsAsset) {
  // Each block is faulty in its own way: the first has no type, the second an unknown one, the
  // third repeats a key and also lacks a position, the fourth has a position that is not a vector.
  // That makes five messages from four blocks.
  auto asset = std::make_shared<Engine::TextAsset>(
      "Gate.script",
      Stage(Block("\t\"id\":1,\n\t\"position\":[X:0 Y:0]\n") +
            Block("\t\"id\":2,\n\t\"type\":\"VeskScriptTest.NoSuchNode\",\n\t\"position\":[X:0 Y:0]\n") +
            Block("\t\"id\":3,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"comment\":\"a\",\n"
                  "\t\"comment\":\"b\",\n\t\"onFinished\":\"\"\n") +
            Block("\t\"id\":4,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"position\":7\n")));
  // Must exist before the parse, because the messages are logged while the blocks are read.
  Engine::LogCapture log;
  auto script = std::make_unique<Script>(false, false, Engine::Guid::Parse(kGuid), "Gate", "Gate");
  // The parse as a whole still succeeds: a faulty block is logged and does not make the script
  // fail.
  ASSERT_TRUE(script->ParseTextAsset(asset));
  const std::vector<std::pair<Engine::LogType, std::string>> expected = {
      {Engine::LogType::Error, "Failed to parse type from script node!"},
      {Engine::LogType::Error, "Failed to find script node type from type name: VeskScriptTest.NoSuchNode"},
      {Engine::LogType::Error, "Two properties in the script node with the same key: comment"},
      {Engine::LogType::Warning, "Unable to find position on script node."},
      {Engine::LogType::Warning, "Position on script node was invalid: 7"},
  };
  for (const auto& [type, text] : expected) {
    SCOPED_TRACE(text);
    // Kept in a local so that begin, end and the iterator found all belong to one container that
    // is still alive when the iterator is read.
    auto entries = log.Entries();
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Engine::LogEntry& e) { return e.type == type && e.message == text; });
    // Stops the test before the next line would dereference the end iterator. The search ignores
    // the order of the messages but wants type and text to match exactly.
    ASSERT_NE(entries.end(), it);
    EXPECT_EQ("Gate.script", it->context);
  }
}

TEST_F(ScriptStageDocumentTest, ABlockIsReadFromAReaderThroughItsClosingLine) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  struct Case {
    std::string text;
    std::string next;  // the reader's line after the block
  };
  // Both texts start after the block's opening brace. The first has a blank line and a further
  // brace after the id, which must not lose the id already read; the second is ended by the
  // stage's closing tag instead of a brace. In both, the ending line is consumed.
  const Case cases[] = {
      {"\t\"id\":7,\n\n{\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"position\":[X:2.5 Y:3.5]\n}\nafter\n",
       "after"},
      {"\t\"id\":7,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"position\":[X:2.5 "
       "Y:3.5]\n</stage>\nafter\n",
       "after"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScriptLineReader reader(c.text);
    std::shared_ptr<ScriptNode> node = ScriptNode::Parse(stage, reader, false);
    ASSERT_NE(nullptr, node);
    EXPECT_NE(nullptr, dynamic_cast<AddAction*>(node.get()));
    EXPECT_EQ(7u, node->ID());
    // Halves are rounded to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves
    // up would give 3 and 4, cutting off the fraction 2 and 3, so the pair tells the three apart.
    EXPECT_EQ(Engine::Vector2(2, 4), node->Position());
    EXPECT_EQ(&stage, node->Stage());
    std::string_view line;
    // Reads on with the same reader, which shows that the block took its closing line and nothing
    // beyond it.
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(c.next, line);
    node->Dispose();
  }
}

TEST_F(ScriptStageDocumentTest, ResettingOutputValuesGathersThePortsFirst) {
  AddAction add;
  add.sum = 3.0f;
  ASSERT_FALSE(add.PortsGathered());
  // The node stands alone, without a stage, and nothing has gathered its ports yet. The call has
  // to do so itself to reach sum, which then drops from 3 to 0.
  add.ResetOutputPortValues();
  EXPECT_TRUE(add.PortsGathered());
  EXPECT_EQ(0.0f, add.sum.Value());
}

TEST_F(ScriptStageDocumentTest, ARemovedFunctionLeavesEveryNodeThatHeldIt) {
  auto script = Build();
  ScriptFunction* sum = ScriptLibraryEdits::CreateFunction(script->Library(), "", "Sum", true);
  ScriptFunction* keep = ScriptLibraryEdits::CreateFunction(script->Library(), "", "Keep", true);
  ASSERT_TRUE(sum && keep);
  auto* holder = script->GetStage(0)->CreateNode<HeldValuesAction>();
  auto* other = script->GetStage(0)->CreateNode<HeldValuesAction>();
  // The shared pointer is built with an empty owner: it points at the function but neither keeps
  // it alive nor deletes it. CreateFunction gave a raw pointer, so an owning one here would delete
  // an object that the test does not own.
  holder->function.SetDefaultValue(
      BoxReference(std::shared_ptr<ScriptFunction>(std::shared_ptr<void>(), sum)));
  other->function.SetDefaultValue(
      BoxReference(std::shared_ptr<ScriptFunction>(std::shared_ptr<void>(), keep)));
  EXPECT_FALSE(holder->IsDifferentLibrary(*sum));
  // Removal goes by name through the library, and the node is never told directly; the port's
  // value turning null shows that the removal reached the stage's nodes.
  ScriptLibraryEdits::RemoveFunction(script->Library(), "Sum");
  EXPECT_TRUE(holder->function.GetValue().IsNull());
  // The second node holds a different function and must keep it, so clearing every function port
  // would fail here.
  EXPECT_EQ(keep, UnboxReference<ScriptFunction>(other->function.GetValue()).get());
}

TEST_F(ScriptStageDocumentTest, HeldFunctionsOfOtherLibrariesAreDependencies) {
  auto script = Build();
  ScriptLibrary other(Engine::Guid::NewGuid(), "Other");
  ScriptFunction* theirs = ScriptLibraryEdits::CreateFunction(other, "", "Theirs", true);
  ScriptFunction* mine = ScriptLibraryEdits::CreateFunction(script->Library(), "", "Mine", true);
  ASSERT_TRUE(theirs && mine);
  auto* node = script->GetStage(0)->CreateNode<HeldValuesAction>();
  node->function.SetDefaultValue(
      BoxReference(std::shared_ptr<ScriptFunction>(std::shared_ptr<void>(), mine)));
  std::vector<ScriptLibrary*> libraries;
  node->CollectDependencies(libraries);
  // A function of the script's own library is no dependency, so nothing is added for it.
  EXPECT_TRUE(libraries.empty());
  node->function.SetDefaultValue(
      BoxReference(std::shared_ptr<ScriptFunction>(std::shared_ptr<void>(), theirs)));
  EXPECT_TRUE(node->IsDifferentLibrary(*theirs));
  node->CollectDependencies(libraries);
  // The second call on the same vector must not add the library again; the comparison below
  // expects a single entry.
  node->CollectDependencies(libraries);
  EXPECT_EQ((std::vector<ScriptLibrary*>{&other}), libraries);
}

TEST_F(ScriptStageDocumentTest, AReadAgainLibraryGivesHeldVariablesTheirNewSelves) {
  auto script = Build();
  ScriptLibrary other(Engine::Guid::NewGuid(), "Other");
  auto speed = ScriptLibraryEdits::CreateVariable<float>(other, "", "speed", true);
  auto gone = ScriptLibraryEdits::CreateVariable<float>(other, "", "gone", true);
  auto* node = script->GetStage(0)->CreateNode<HeldValuesAction>();
  auto* lost = script->GetStage(0)->CreateNode<HeldValuesAction>();
  node->variable.SetDefaultValue(BoxReference<IScriptVariable>(speed));
  lost->variable.SetDefaultValue(BoxReference<IScriptVariable>(gone));
  // The library is read again: new variable objects, "gone" no longer among them.
  other.variables.clear();
  auto fresh = ScriptLibraryEdits::CreateVariable<float>(other, "", "speed", true);
  // The old variable is still held by the local pointer, so its address cannot have been reused.
  // Different pointers therefore mean different objects, and the check after the reimport cannot
  // pass by accident.
  ASSERT_NE(fresh, speed);
  // The held variable is exchanged for the one now bearing its name: speed becomes fresh, while
  // gone has no successor and its port turns null.
  script->GetStage(0)->OnLibraryReimport(other);
  EXPECT_EQ(fresh, UnboxReference<IScriptVariable>(node->variable.GetValue()));
  EXPECT_TRUE(lost->variable.GetValue().IsNull());
  // Following a library that was read again does not count as an edit of the node.
  EXPECT_FALSE(node->IsModified());
}

TEST_F(ScriptStageDocumentTest, AFunctionLoadedLateRetriesTheStagesUnresolvedLinks) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto* record = stage.CreateNode<RecordAction>();
  auto* add = stage.CreateNode<AddAction>();
  const std::string link = ScriptUtility::GetConnectionString(add->ID(), "sum");
  // Unresolved when the stage finished reading (the output was not found then).
  record->AddLateBinding(&record->in, link);
  stage.OnDelayedFunctionLoad(*add);
  EXPECT_TRUE(record->HasUnresolvedBinds())
      << "nothing is retried while the stage knows of no unresolved link";
  // The link names node 3, but the document holds just nodes 1 and 2, so it stays unresolved and
  // this time the stage itself knows of it.
  auto reread =
      Read(Stage(Block("\t\"id\":1,\n\t\"type\":\"VeskScriptTest.RecordAction\",\n\t\"in\":[OUT:3;sum],\n"
                       "\t\"position\":[X:0 Y:0]\n") +
                 Block("\t\"id\":2,\n\t\"type\":\"VeskScriptTest.TestEvent\",\n\t\"position\":[X:0 Y:0]\n")));
  ScriptStage& read = *reread->GetStage(0);
  auto& reader = dynamic_cast<RecordAction&>(*read.FindNode(1));
  ASSERT_TRUE(read.HasUnresolvedBinds());
  ASSERT_TRUE(reader.HasUnresolvedBinds());
  // The output's node appears later (as a call node's ports do once its function loads): id 3.
  auto* late = read.CreateNode<AddAction>();
  // The new node takes the id after the two that were read. The link asks for 3, so with any other
  // id the retry below would find nothing.
  ASSERT_EQ(3u, late->ID());
  read.OnDelayedFunctionLoad(*late);
  EXPECT_FALSE(reader.HasUnresolvedBinds());
  // The stage's own mark is cleared along with the node's once its last unresolved link is bound.
  EXPECT_FALSE(read.HasUnresolvedBinds());
  EXPECT_EQ(&late->sum, reader.in.GetBoundPort());
}

TEST_F(ScriptStageDocumentTest, PortChecksPassBoundPortsAndCompareDefaultsWithTheLimits) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto* record = stage.CreateNode<RecordAction>();
  auto* add = stage.CreateNode<AddAction>();
  struct Case {
    int32_t value;
    bool above, below, between;
  };
  // Both limits are inclusive: 2 passes as above 2 and 10 passes as below 10, while 1 and 12 each
  // fail on one side and so also fail the range.
  for (const auto& c : {Case{5, true, true, true}, Case{1, false, true, false}, Case{12, true, false, false},
                        Case{2, true, true, true}, Case{10, true, true, true}}) {
    SCOPED_TRACE(c.value);
    record->number.SetDefault(c.value);
    // The limit is a double while the port's default is an int32_t, so the comparison has to work
    // across number types.
    EXPECT_EQ(c.above, ScriptUtility::IsInputAbove(record->number, Engine::Value(2.0)));
    EXPECT_EQ(c.below, ScriptUtility::IsInputBelow(record->number, Engine::Value(10)));
    EXPECT_EQ(c.between, ScriptUtility::IsInputBetween(record->number, int32_t{2}, int32_t{10}));
  }
  // Linked: passes whatever the limits.
  record->in.SetBoundPort(&add->sum);
  EXPECT_TRUE(ScriptUtility::IsInputBetween(record->in, 100.0f, 200.0f));
  // Setting a default ends the free pass that the link gave: 150.5 is now compared, passing 100 to
  // 200 and failing 151.
  record->in.SetDefault(150.5f);
  EXPECT_TRUE(ScriptUtility::IsInputBetween(record->in, 100.0f, 200.0f));
  EXPECT_FALSE(ScriptUtility::IsInputAbove(record->in, 151.0f));

  InPort<std::string> text;
  // A string port that was never given a default counts as not set.
  EXPECT_FALSE(ScriptUtility::IsInputStringSet(text));
  text.SetDefault(std::string("hello"));
  EXPECT_TRUE(ScriptUtility::IsInputStringSet(text));
  // A text that does not compare with the port's own type passes.
  EXPECT_TRUE(ScriptUtility::IsInputAbove(record->number, Engine::Value(std::string("many"))));
}

TEST_F(ScriptStageDocumentTest, TypedVariablesHoldTheirValueAsTheTypeItself) {
  auto script =
      Read(Stage("<localvar name=\"count\" type=\"System.Int32\" public=\"1\" default=\"7\">\n"
                 "<localvar name=\"speed\" type=\"System.Single\" public=\"1\" default=\"1.5\">\n"));
  // The cast gives null unless the variable was made for exactly this type, so it also checks that
  // System.Int32 was mapped to int32_t.
  auto count = std::dynamic_pointer_cast<ScriptVariable<int32_t>>(script->GetStage(0)->FindVariable("count"));
  ASSERT_NE(nullptr, count);
  EXPECT_EQ(7, count->Value());
  count->SetValue(int32_t{9});
  EXPECT_EQ(Engine::Value(int32_t{9}), count->GetValue());
  // A 64-bit value is of another type: the zero value.
  count->SetValue(Engine::Value(int64_t{5}));
  // The value was 9 before, so the 0 shows that a mismatch neither converts the 5 nor leaves the
  // old value in place.
  EXPECT_EQ(0, count->Value());
  auto speed = std::dynamic_pointer_cast<ScriptVariable<float>>(script->GetStage(0)->FindVariable("speed"));
  ASSERT_NE(nullptr, speed);
  EXPECT_EQ(1.5f, speed->Value());
  auto copy = std::dynamic_pointer_cast<ScriptVariable<float>>(speed->CreateCopy(nullptr));
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(1.5f, copy->Value());
  // A global of a held type still reads the engine.
  auto pi = std::dynamic_pointer_cast<ScriptVariable<float>>(GlobalVariables::Find("Math.PI"));
  ASSERT_NE(nullptr, pi);
  EXPECT_FLOAT_EQ(3.14159265f, pi->Value());
  // Writing to the global has no lasting effect: the next read still gives pi and not 1.
  pi->SetValue(1.0f);
  EXPECT_FLOAT_EQ(3.14159265f, pi->Value());
}

}  // namespace
}  // namespace VeskScript
