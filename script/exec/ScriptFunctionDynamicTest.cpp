/*
 * Checks how function parameter, return and event nodes of one name link to the first such node
 * read, and how type, description and value then pass between the two. The helpers build script
 * text and a test parses it. It then takes nodes by id from the first library function and
 * inspects their ports or runs the function with Invoke. Node order in the text matters, as the
 * earlier node of a name is the defining one. The second fixture adds a live world, needed for a
 * parameter that carries a game object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/WorldTest.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNodes.h"
#include "script/exec/ScriptInvocation.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScript {
namespace {

// Writes one node block. The position line always follows `rest`, so `rest` is either empty or
// whole lines that each end in a comma and a newline. Ids are chosen by the caller and are what
// links and At refer to.
std::string Node(int id, const std::string& type, const std::string& rest) {
  return "{\n\t\"id\":" + std::to_string(id) + ",\n\t\"type\":\"" + type + "\",\n" + rest +
         "\t\"position\":[X:0 Y:0]\n}\n";
}
// Wraps node blocks as the only function of the script's library, which is why the tests can take
// functions[0] right after reading.
std::string ScriptText(const std::string& name, const std::string& body) {
  return "<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n<library>\n<function name=\"" + name + "\">\n" +
         body + "</function>\n</library>\n</script>\n";
}
// Gives the line that stores a type in a dynamic node's inputType port: "System.Single" makes the
// port hold the descriptor of float.
std::string TypeLine(const std::string& type) {
  return "\t\"inputType\":[TYPE:System.Type DATA:" + type + "],\n";
}
// Tests pass an empty string in its place to leave a dynamic node with no type line of its own.
const std::string kIntType = TypeLine("System.Int32");

// Entry -> return "out" of the second "v" parameter -> exit at once; both parameters dynamic. A
// linked node's block holds its defining node's type (written so), which links to it need when read.
std::string EchoBody(const std::string& firstType, const std::string& secondType) {
  // Node 2 comes before node 4, so it defines "v" and 4 links to it. The first argument may hold
  // further port lines after the type, such as a default value.
  return Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"onEvent\":\"3\",\n") +
         Node(2, "VeskScript.FuncDynamicParamScriptNode", "\t\"name\":\"v\",\n" + firstType) +
         Node(4, "VeskScript.FuncDynamicParamScriptNode", "\t\"name\":\"v\",\n" + secondType) +
         Node(3, "VeskScript.FuncDynamicReturnScriptAction",
              "\t\"name\":\"out\",\n" + kIntType +
                  "\t\"input\":[OUT:4;output],\n"
                  "\t\"onFinished\":\"5\",\n") +
         Node(5, "VeskScript.FunctionExitScriptAction", "\t\"waitOneFrame\":false,\n");
}

// Read and At are static, and Read is also called by the object fixture below, which does not
// derive from this class; hence they are public.
class ScriptFunctionDynamicTest : public ::testing::Test {
 public:
  void SetUp() override { VeskScriptTest::RegisterScriptTestNodes(); }
  void TearDown() override { ScriptBackgroundExecutor::CleanUp(); }
  // Uses EXPECT rather than ASSERT because ASSERT needs a function returning void. A failed parse
  // is therefore reported, and the script is still returned to the test.
  static std::unique_ptr<Script> Read(const std::string& text) {
    auto script = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Test", "Test");
    EXPECT_TRUE(script->Parse(text));
    return script;
  }
  template <class N>
  static N* At(ScriptFunction& function, uint64_t id) {
    // Null both when no node has the id and when the node is of another type, so a wrong id or
    // type in a test shows up as a null pointer.
    return dynamic_cast<N*>(function.Stage().FindNode(id));
  }
};

// Follows one argument from Invoke to the result: 7 goes in as parameter 0, comes out of linked
// node 4, is taken by return node 3 and is read back as result 0.
TEST_F(ScriptFunctionDynamicTest, ALinkedDynamicParameterTakesItsDefiningTypeAndTheCallersValue) {
  auto script = Read(ScriptText("Echo", EchoBody(kIntType, kIntType)));
  ScriptFunction& function = *script->Library().functions[0];
  auto* defining = At<FuncDynamicParamScriptNode>(function, 2);
  auto* linked = At<FuncDynamicParamScriptNode>(function, 4);
  ASSERT_NE(nullptr, linked);
  ASSERT_EQ(1u, function.InputParameters().size());
  EXPECT_FALSE(linked->IsOriginal());
  // Despite its name, OriginalPort gives the defining node, not one of its ports. The link is
  // checked from both ends, here and through LinkedNodes.
  EXPECT_EQ(defining, linked->OriginalPort());
  ASSERT_NE(nullptr, defining->LinkedNodes());
  EXPECT_EQ(std::vector<FuncDynamicParamScriptNode*>{linked}, *defining->LinkedNodes());
  // The linked node follows the defining type and stores it in its own type port.
  EXPECT_EQ(&Engine::TypeOf<int32_t>(), &linked->ValueType());
  EXPECT_EQ(&Engine::TypeOf<int32_t>(), &linked->output.OutputType());
  EXPECT_EQ(&Engine::TypeOf<int32_t>(), linked->inputType.DefaultValue().AsTypeDescriptor());

  // The return node must be bound to the linked node's output, not the defining one's; otherwise
  // the 7 below would not show that the value reaches linked nodes.
  EXPECT_EQ(&linked->output, At<FuncDynamicReturnScriptAction>(function, 3)->input.GetBoundPort());
  std::vector<Engine::Value> args{Engine::Value::From(int32_t{7})};
  ScriptInvocation* invocation = function.Invoke(true, &args);
  // Finished can be expected straight after Invoke because the exit node has waitOneFrame false,
  // so no frame update is needed.
  ASSERT_TRUE(invocation->Finished());
  // A missing or unconvertible result reads as -1, which cannot be mistaken for the 7 passed in.
  EXPECT_EQ(7, invocation->GetResult<int32_t>(0).value_or(-1));
  // The argument belongs to the run only: afterwards the defining node's input is back to null or
  // 0 and does not keep the 7.
  EXPECT_TRUE(defining->input.DefaultValue().IsNull() ||
              defining->input.DefaultValue() == Engine::Value::From(int32_t{0}));
  // A text is refused for an integer parameter.
  std::vector<Engine::Value> text{Engine::Value::From(std::string("x"))};
  EXPECT_THROW(function.Invoke(true, &text), std::invalid_argument);
  invocation->PreRelease();
}

// Node 4 is read without a type line, so the types seen on it come from node 2. The type goes int,
// then string, then none, and the linked node is checked after both changes.
TEST_F(ScriptFunctionDynamicTest, ChangingTheDefiningTypeReachesEveryLinkedNode) {
  auto script = Read(ScriptText("Echo", EchoBody(kIntType, "")));
  ScriptFunction& function = *script->Library().functions[0];
  auto* defining = At<FuncDynamicParamScriptNode>(function, 2);
  auto* linked = At<FuncDynamicParamScriptNode>(function, 4);
  // The port's value is itself a type descriptor, not a string. The linked node is checked after
  // OnModified, which follows the port change here and again below.
  defining->inputType.SetDefaultValue(Engine::Value::OfType(Engine::TypeOf<std::string>()));
  defining->OnModified();
  EXPECT_EQ(&Engine::TypeOf<std::string>(), &linked->ValueType());
  EXPECT_EQ(&Engine::TypeOf<std::string>(), &linked->defaultValue.InputType());
  EXPECT_EQ(&Engine::TypeOf<std::string>(), linked->inputType.DefaultValue().AsTypeDescriptor());
  // Cleared: everything is object-typed again.
  defining->inputType.SetDefaultValue(Engine::Value());
  defining->OnModified();
  // With no type set, ValueType is the type of Engine::Value itself, not a null pointer, so taking
  // its address stays valid.
  EXPECT_EQ(&Engine::TypeOf<Engine::Value>(), &defining->ValueType());
  EXPECT_EQ(&Engine::TypeOf<Engine::Value>(), &linked->ValueType());
}

// Reads two parameters of one name per case; the first defines the name and the second either
// links to it or is refused with a logged message.
TEST_F(ScriptFunctionDynamicTest, DynamicNodesBindOnlyToDynamicDefiningPorts) {
  struct Case {
    std::string first;
    std::string second;
    bool binds;
  };
  const std::vector<Case> cases = {
      // A dynamic node never links to a raw-object one; the reverse works.
      {"VeskScript.FuncRawObjParamScriptNode", "VeskScript.FuncDynamicParamScriptNode", false},
      {"VeskScript.FuncDynamicParamScriptNode", "VeskScript.FuncRawObjParamScriptNode", true},
      // Nor to an object-typed one; a raw-object node neither.
      {"VeskScript.FuncGameObjaramScriptNode", "VeskScript.FuncDynamicParamScriptNode", false},
      {"VeskScript.FuncGameObjaramScriptNode", "VeskScript.FuncRawObjParamScriptNode", false},
      {"VeskScript.FuncGameObjaramScriptNode", "VeskScript.FuncGameObjaramScriptNode", true},
      {"VeskScript.FuncGameObjaramScriptNode", "VeskScript.FuncTransformParamScriptNode", false},
      {"VeskScript.FuncActorParamScriptNode", "VeskScript.FuncActorParamScriptNode", true},
      {"VeskScript.FuncEngineObjParamScriptNode", "VeskScript.FuncEngineObjParamScriptNode", true},
  };
  for (const auto& c : cases) {
    // Made before the read, since the message is logged while parsing, and anew for each case, so
    // one case's message cannot satisfy the next.
    Engine::LogCapture log;
    auto script = Read(ScriptText("F", Node(1, "VeskScript.FunctionEntryScriptEvent", "") +
                                           Node(2, c.first, "\t\"name\":\"p\",\n") +
                                           Node(3, c.second, "\t\"name\":\"p\",\n")));
    ScriptFunction& function = *script->Library().functions[0];
    // One parameter is expected even when the link is refused: the second node then counts as
    // original but adds no second "p" to the signature.
    EXPECT_EQ(1u, function.InputParameters().size()) << c.first << " " << c.second;
    EXPECT_EQ(c.binds, !At<FuncParamScriptNode>(function, 3)->IsOriginal()) << c.first << " " << c.second;
    // The message must appear exactly when the link is refused, so a case that binds also proves
    // that nothing was logged.
    EXPECT_EQ(!c.binds, log.Contains("different return type was found. Port name: p"))
        << c.first << " " << c.second;
  }
}

// Six nodes give two return ports: "r" is defined by node 2 as float and joined by 3 and 4, while
// "g" is defined by node 5 and node 6 is refused.
TEST_F(ScriptFunctionDynamicTest, DynamicReturnsLinkAndFollowTheirDefiningType) {
  auto script =
      Read(ScriptText("R", Node(1, "VeskScript.FunctionEntryScriptEvent", "") +
                               Node(2, "VeskScript.FuncDynamicReturnScriptAction",
                                    "\t\"name\":\"r\",\n" + TypeLine("System.Single")) +
                               Node(3, "VeskScript.FuncDynamicReturnScriptAction", "\t\"name\":\"r\",\n") +
                               Node(4, "VeskScript.FuncRawObjReturnScriptAction", "\t\"name\":\"r\",\n") +
                               Node(5, "VeskScript.FuncGameObjReturnScriptAction", "\t\"name\":\"g\",\n") +
                               Node(6, "VeskScript.FuncDynamicReturnScriptAction", "\t\"name\":\"g\",\n")));
  ScriptFunction& function = *script->Library().functions[0];
  ASSERT_EQ(2u, function.ReturnPorts().size());
  auto* defining = At<FuncDynamicReturnScriptAction>(function, 2);
  auto* linked = At<FuncDynamicReturnScriptAction>(function, 3);
  EXPECT_EQ(defining, linked->OriginalPort());
  EXPECT_EQ(&Engine::TypeOf<float>(), &linked->input.InputType());
  EXPECT_EQ(&Engine::TypeOf<float>(), linked->inputType.DefaultValue().AsTypeDescriptor());
  EXPECT_FALSE(At<FuncReturnScriptAction>(function, 4)->IsOriginal());  // raw takes the dynamic port
  EXPECT_TRUE(At<FuncReturnScriptAction>(function, 6)->IsOriginal());   // dynamic refuses a fixed one
  // The refused dynamic node must not change the type of the port it failed to join.
  EXPECT_EQ(&Engine::TypeOf<Engine::GameObject>(),
            &At<FuncGameObjReturnScriptAction>(function, 5)->output.OutputType());
}

// Sends types and a default of 5 through text twice and then through a copy, so a loss in the
// writer, the reader or MakeACopy shows up at its own check.
TEST_F(ScriptFunctionDynamicTest, TypesAndDefaultsSurviveAWriteAndARead) {
  auto script = Read(
      ScriptText("Echo", EchoBody(kIntType + "\t\"defaultValue\":[TYPE:System.Int32 DATA:5],\n", kIntType)));
  ScriptFunction& function = *script->Library().functions[0];
  EXPECT_TRUE(At<FuncDynamicParamScriptNode>(function, 2)->defaultValue.DefaultValue() ==
              Engine::Value::From(int32_t{5}));
  const std::string written = script->SerializeToString();
  auto again = Read(written);
  ScriptFunction& read = *again->Library().functions[0];
  auto* defining = At<FuncDynamicParamScriptNode>(read, 2);
  EXPECT_EQ(&Engine::TypeOf<int32_t>(), &defining->ValueType());
  EXPECT_EQ(Engine::Value::From(int32_t{5}), defining->defaultValue.DefaultValue());
  EXPECT_EQ(&Engine::TypeOf<int32_t>(), &At<FuncDynamicParamScriptNode>(read, 4)->ValueType());
  EXPECT_EQ(&Engine::TypeOf<int32_t>(), &At<FuncDynamicReturnScriptAction>(read, 3)->ValueType());
  // Compares from the library block on, leaving out the script's head. If a text had no such
  // block, find would give npos and substr would throw, failing the test.
  auto body = [](const std::string& text) { return text.substr(text.find("<library>")); };
  EXPECT_EQ(body(written), body(again->SerializeToString()));
  // A copy keeps them too.
  auto copy = again->MakeACopy("Run");
  ScriptFunction& copied = *copy->Library().functions[0];
  EXPECT_EQ(Engine::Value::From(int32_t{5}),
            At<FuncDynamicParamScriptNode>(copied, 2)->defaultValue.DefaultValue());
  EXPECT_EQ(&Engine::TypeOf<int32_t>(), &At<FuncDynamicParamScriptNode>(copied, 4)->ValueType());
}

// Covers the typed and dynamic forms of parameters and returns, and events, each as a defining
// node followed by a linked one of the same name.
TEST_F(ScriptFunctionDynamicTest, LinkedNodesShowTheirOwnNameAndTheDefiningNodesSharedPorts) {
  auto script = Read(ScriptText(
      "D",
      Node(1, "VeskScript.FunctionEntryScriptEvent", "") +
          Node(2, "VeskScript.FuncIntParamScriptNode", "\t\"name\":\"n\",\n\t\"desc\":\"count\",\n") +
          Node(3, "VeskScript.FuncIntParamScriptNode", "\t\"name\":\"n\",\n") +
          Node(4, "VeskScript.FuncDynamicParamScriptNode",
               "\t\"name\":\"v\",\n\t\"desc\":\"value\",\n" + kIntType) +
          Node(5, "VeskScript.FuncDynamicParamScriptNode", "\t\"name\":\"v\",\n") +
          Node(6, "VeskScript.FuncIntReturnScriptAction", "\t\"name\":\"r\",\n\t\"desc\":\"result\",\n") +
          Node(7, "VeskScript.FuncIntReturnScriptAction", "\t\"name\":\"r\",\n") +
          Node(8, "VeskScript.FuncDynamicReturnScriptAction",
               "\t\"name\":\"d\",\n\t\"desc\":\"dyn\",\n" + kIntType) +
          Node(9, "VeskScript.FuncDynamicReturnScriptAction", "\t\"name\":\"d\",\n") +
          Node(10, "VeskScript.FuncEventScriptAction", "\t\"name\":\"e\",\n\t\"desc\":\"ping\",\n") +
          Node(11, "VeskScript.FuncEventScriptAction", "\t\"name\":\"e\",\n")));
  ScriptFunction& function = *script->Library().functions[0];
  struct Case {
    uint64_t linked;
    uint64_t defining;
    // Index 0 is the name, which stays the node's own, and index 1 the description, which is
    // shared. For nodes 5 and 4, {false, true, true, true} means that all ports but the name come
    // from node 4.
    std::vector<bool> fromDefining;  // per shown port: a proxy of the defining node's port
  };
  const std::vector<Case> cases = {
      {3, 2, {false, true, false}},       {5, 4, {false, true, true, true}}, {7, 6, {false, true, false}},
      {9, 8, {false, true, true, false}}, {11, 10, {false, true}},
  };
  for (const auto& c : cases) {
    ScriptNode* linked = function.Stage().FindNode(c.linked);
    ScriptNode* defining = function.Stage().FindNode(c.defining);
    const auto& shown = linked->VisibleInputPorts();
    // Must stop the test on a mismatch, because the loop indexes fromDefining by the shown ports'
    // positions.
    ASSERT_EQ(c.fromDefining.size(), shown.size()) << c.linked;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (c.fromDefining[i]) {
        // A proxy reports the linked node as its parent while giving the defining node's value,
        // and it is an object distinct from the defining port.
        EXPECT_EQ(linked, shown[i]->ParentNode()) << c.linked << " " << i;
        EXPECT_EQ(defining->VisibleInputPorts()[i]->GetDefaultValue(), shown[i]->GetDefaultValue())
            << c.linked << " " << i;
        EXPECT_NE(defining->VisibleInputPorts()[i], shown[i]);
      } else {
        EXPECT_EQ(linked->InputPorts()[i], shown[i]) << c.linked << " " << i;
      }
    }
    // Defining nodes show their own ports.
    EXPECT_EQ(defining->VisibleInputPorts()[1]->ParentNode(), defining);
  }
  // The description shown on a linked node is the defining node's, and edited there.
  EXPECT_EQ(Engine::Value::From(std::string("count")),
            function.Stage().FindNode(3)->VisibleInputPorts()[1]->GetDefaultValue());
  auto* event = At<FuncEventScriptAction>(function, 11);
  // A write through the proxy lands on node 10. Node 11's own desc port stays empty, as the two
  // checks below show.
  event->VisibleInputPorts()[1]->SetDefaultValue(Engine::Value::From(std::string("pong")));
  EXPECT_EQ("pong", At<FuncEventScriptAction>(function, 10)->desc.DefaultValue());
  EXPECT_EQ("", event->desc.DefaultValue());
  // Renamed, the node defines an event of its own and shows its own ports again.
  event->name.SetDefaultValue(Engine::Value::From(std::string("f")));
  // Links are worked out again from the names here; "e" and "f" then give two event ports where
  // there was one.
  function.CollectStageInfo();
  ASSERT_TRUE(event->IsOriginal());
  EXPECT_EQ(&event->desc, event->VisibleInputPorts()[1]);
  EXPECT_EQ(2u, function.EventPorts().size());
}

// Disposes the defining node in one round and the linked node in the other, then destroys the
// script with the remaining nodes. Only the surviving node of the pair is read after the disposal.
TEST_F(ScriptFunctionDynamicTest, DisposingEitherSideOfALinkIsSafe) {
  for (uint64_t first : {2u, 4u}) {
    auto script = Read(ScriptText("Echo", EchoBody(kIntType, "")));
    ScriptFunction& function = *script->Library().functions[0];
    auto* defining = At<FuncDynamicParamScriptNode>(function, 2);
    auto* linked = At<FuncDynamicParamScriptNode>(function, 4);
    At<ScriptNode>(function, first)->Dispose();
    if (first == 2) {
      // Having lost its defining node, the linked node becomes original.
      EXPECT_TRUE(linked->IsOriginal());
    } else {
      // With its last linked node gone, the list is null, not empty, so callers must test the
      // pointer before using it.
      EXPECT_EQ(nullptr, defining->LinkedNodes());
    }
    script.reset();  // the rest goes under the sanitizers without touching freed ports
  }
}

class ScriptFunctionObjectTest : public Engine::TestWorld {
 protected:
  // The world is set up before the nodes are registered and torn down last, after the background
  // executor has been cleaned up.
  void SetUp() override {
    Engine::TestWorld::SetUp();
    VeskScriptTest::RegisterScriptTestNodes();
  }
  void TearDown() override {
    ScriptBackgroundExecutor::CleanUp();
    Engine::TestWorld::TearDown();
  }
};

// The object goes in as an argument and straight out through the return node, so the stored result
// refers to the same door until the door is destroyed.
TEST_F(ScriptFunctionObjectTest, AGameObjectParameterPassesTheObjectAndReadsNullOnceItIsGone) {
  auto script = ScriptFunctionDynamicTest::Read(ScriptText(
      "G", Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"onEvent\":\"3\",\n") +
               Node(2, "VeskScript.FuncGameObjaramScriptNode", "\t\"name\":\"who\",\n") +
               Node(3, "VeskScript.FuncGameObjReturnScriptAction",
                    "\t\"name\":\"same\",\n\t\"input\":[OUT:2;output],\n\t\"onFinished\":\"4\",\n") +
               Node(4, "VeskScript.FunctionExitScriptAction", "\t\"waitOneFrame\":false,\n")));
  ScriptFunction& function = *script->Library().functions[0];
  ASSERT_EQ(1u, function.ReturnPorts().size());
  auto* door = Engine::GameObject::Create("Door");
  std::vector<Engine::Value> args{Engine::ObjectValue(door)};
  ScriptInvocation* invocation = function.Invoke(true, &args);
  ASSERT_TRUE(invocation->Finished());
  // Compared while the door still exists; the raw pointer must not be used after DestroyImmediate
  // below.
  EXPECT_EQ(door, Engine::ObjectOf<Engine::GameObject>(invocation->GetResult(0)));
  std::vector<Engine::Value> wrong{Engine::Value::From(int32_t{3})};
  EXPECT_THROW(function.Invoke(true, &wrong), std::invalid_argument);
  Engine::DestroyImmediate(door);
  // The finished invocation still answers for result 0, but the reference it kept now reads as
  // null instead of giving a dangling object.
  EXPECT_TRUE(invocation->GetResult(0).IsNull());
  invocation->PreRelease();
}

}  // namespace
}  // namespace VeskScript
