#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptManager.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScript {
namespace {

using VeskScriptTest::AddAction;

class ScriptInputPortTest : public ::testing::Test {
 protected:
  void SetUp() override { VeskScriptTest::RegisterScriptTestNodes(); }
  void TearDown() override {
    ScriptDebugger::SetIsPlaying(false);
    Engine::Application::SetIsEditor(false);
  }
  // One stage; a read-only script is read from text, since it takes no new stages.
  static std::unique_ptr<Script> Build(bool readOnly) {
    auto script = std::make_unique<Script>(readOnly, false, Engine::Guid::NewGuid(), "Ports", "Ports");
    if (readOnly)
      EXPECT_TRUE(
          script->Parse("<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n<library>\n</library>\n"
                        "<stage index=0 name=\"Only\">\n{\n\t\"id\":1,\n\t\"type\":"
                        "\"VeskScriptTest.AddAction\",\n\t\"a\":0,\n\t\"b\":1,\n\t\"onFinished\":"
                        "\"\",\n\t\"position\":[X:0 Y:0]\n}\n</stage>\n</script>\n"));
    else
      script->CreateNewStage();
    return script;
  }
  // The first adding node of the stage, made when the stage has none.
  static AddAction& Node(Script& script) {
    ScriptStage& stage = *script.GetStage(0);
    if (auto* found = stage.FindNodeOfType<AddAction>()) return *found;
    return *stage.CreateNode<AddAction>();
  }
};

// While scripts are authored, scene-reference GUIDs are taken from and given back to the script
// manager: a GUID another port holds is replaced, a removed reference frees its GUID.
TEST_F(ScriptInputPortTest, SceneReferenceGuidsComeFromTheScriptManagerWhileAuthoring) {
  Engine::Application::SetIsEditor(true);
  Engine::LogCapture log;
  auto script = Build(false);
  ScriptStage& stage = *script->GetStage(0);
  auto* first = stage.CreateNode<AddAction>();
  auto* second = stage.CreateNode<AddAction>();

  first->a.SetSceneReference();
  const Engine::Guid fresh = first->a.SceneRefGuid();
  EXPECT_TRUE(first->a.IsSceneRef());
  EXPECT_NE(Engine::Guid::Empty(), fresh);
  // The manager holds it: another port asking for it gets a new one.
  second->a.SetSceneReference(fresh);
  EXPECT_TRUE(second->a.IsSceneRef());
  EXPECT_NE(fresh, second->a.SceneRefGuid());
  EXPECT_NE(Engine::Guid::Empty(), second->a.SceneRefGuid());

  // Removing the first reference gives its GUID back, so the second port may now take it.
  first->a.RemoveSceneReference();
  EXPECT_FALSE(first->a.IsSceneRef());
  EXPECT_EQ(Engine::Guid::Empty(), first->a.SceneRefGuid());
  second->b.SetSceneReference(fresh);
  EXPECT_EQ(fresh, second->b.SceneRefGuid());
  // Already a reference: nothing changes.
  second->b.SetSceneReference(Engine::Guid::NewGuid());
  EXPECT_EQ(fresh, second->b.SceneRefGuid());
}

TEST_F(ScriptInputPortTest, SceneReferenceGuidsOfReadOnlyOrRunningScripts) {
  const Engine::Guid given = Engine::Guid::NewGuid();
  struct Case {
    const char* what;
    bool editor;
    bool readOnly;
    std::optional<Engine::Guid> asked;  // none: SetSceneReference()
    bool expectGiven;                   // the port holds `given`
    bool expectEmpty;                   // the port holds the empty GUID
  };
  const Case cases[] = {
      {"read-only, own GUID kept without asking", true, true, given, true, false},
      {"read-only, no GUID: none made", true, true, std::nullopt, false, true},
      {"read-only, empty GUID: none made", true, true, Engine::Guid::Empty(), false, true},
      {"running, own GUID kept", false, false, given, true, false},
      {"running, no GUID: the manager hands out none", false, false, std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Application::SetIsEditor(c.editor);
    auto script = Build(c.readOnly);
    ASSERT_NE(nullptr, script->GetStage(0));
    AddAction* node = &Node(*script);
    if (c.asked)
      node->a.SetSceneReference(*c.asked);
    else
      node->a.SetSceneReference();
    EXPECT_TRUE(node->a.IsSceneRef());
    if (c.expectGiven) {
      EXPECT_EQ(given, node->a.SceneRefGuid());
    }
    if (c.expectEmpty) {
      EXPECT_EQ(Engine::Guid::Empty(), node->a.SceneRefGuid());
    }
    node->a.RemoveSceneReference();
    EXPECT_EQ(Engine::Guid::Empty(), node->a.SceneRefGuid());
  }
  // A read-only script took `given` without registering it: an authored one may take it now.
  Engine::Application::SetIsEditor(true);
  EXPECT_TRUE(ScriptManager::RegisterSceneReferenceGUID(given));
  ScriptManager::ReleaseSceneReferenceGUID(given);
}

// Writing the source an unbound port already has (none) changes nothing: the default stays.
TEST_F(ScriptInputPortTest, WritingNoneToAnUnboundPortKeepsItsDefault) {
  auto script = Build(false);
  ScriptStage& stage = *script->GetStage(0);
  auto* node = stage.CreateNode<AddAction>();
  auto* source = stage.CreateNode<AddAction>();
  struct Case {
    const char* what;
    void (*write)(AddAction&);
  };
  const Case cases[] = {
      {"Variable", [](AddAction& n) { n.b.SetVariable(nullptr); }},
      {"VariableGeneral", [](AddAction& n) { n.b.SetVariableGeneral(nullptr); }},
      {"Port", [](AddAction& n) { n.b.SetPort(nullptr); }},
      {"PortGeneral", [](AddAction& n) { n.b.SetPortGeneral(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    node->b.SetDefault(5.0f);
    c.write(*node);
    EXPECT_EQ(5.0f, node->b.DefaultValue());
    EXPECT_FALSE(node->b.HasVariableBound() || node->b.HasPortBound());
  }
  // On a linked port, none unbinds and the default returns to the construction value.
  ASSERT_TRUE(node->b.SetBoundPort(&source->sum));
  node->b.SetPortGeneral(nullptr);
  EXPECT_FALSE(node->b.HasPortBound());
  EXPECT_EQ(0, source->sum.LinkCount());
  EXPECT_EQ(1.0f, node->b.DefaultValue());
}

class AttributedAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(AttributedAction)
  void OnExecuted() override { SetAsDone(); }
  InPort<int32_t> count;
  InPort<int32_t> plain;
  VESK_FIELDS(AttributedAction, ScriptAction,
              (count, ScriptPortAttribute("Count", ""), AllowOnlyPositiveAttribute(true)),
              (plain, ScriptPortAttribute("Plain", "")))
};

TEST_F(ScriptInputPortTest, HasAttributeAsksThePortsFurtherAttributes) {
  ScriptNodeFactory::Register<AttributedAction>();
  Engine::Application::SetIsEditor(true);  // the node base hands attributes over while authoring
  auto script = Build(false);
  auto* node = script->GetStage(0)->CreateNode<AttributedAction>();
  ASSERT_NE(nullptr, node);
  node->GatherPorts();
  EXPECT_TRUE(node->count.HasAttribute<AllowOnlyPositiveAttribute>());
  EXPECT_FALSE(node->count.HasAttribute<AllowNullAttribute>());
  EXPECT_FALSE(node->plain.HasAttribute<AllowOnlyPositiveAttribute>());
  // The port attribute itself is not among them.
  EXPECT_FALSE(node->count.HasAttribute<ScriptPortAttribute>());
}

}  // namespace
}  // namespace VeskScript
