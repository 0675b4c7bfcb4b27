#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/TestWorld.h"
#include "script/document/ScriptExpression.h"
#include "script/document/ScriptReferences.h"
#include "script/document/ScriptUtility.h"
#include "script/document/UnknownScriptVariable.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDynamicPorts.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNodes.h"
#include "script/exec/ScriptManager.h"
#include "script/exec/ScriptTestNodes.h"
#include "script/exec/ScriptUnknownNodes.h"

namespace ValidationTest {

VESK_ENUM(Weather, int32_t, Sun = 0, Rain = 1, Snow = 2)
VESK_ENUM(Sides, int32_t, NoSide = 0, Left = 1, Right = 2)
VESK_FLAGS(Sides)

using namespace VeskScript;

// One port per kind of check; every port holds a good value until a case changes it.
class CheckedAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(CheckedAction)
  CheckedAction() { place.ChangeType(&Engine::TypeOf<Engine::GameObject>()); }
  InPort<std::string> title{std::string("Title")};
  InPort<std::string> note{std::string("Note")};
  InPort<int32_t> count;
  InPort<int32_t> zeroOk;
  InPort<int32_t> atLeastOne{1};
  InPort<float> level;
  InPort<Weather> weather;
  InPort<Weather> maskWeather;
  InPort<Sides> sides;
  InPort<std::string> optional;
  InPort<Engine::Value> formula;
  InPort<int32_t> legacy;
  InPort<int32_t> retired;
  DynamicInputPort place;
  OutPort<float> out;
  VESK_FIELDS(CheckedAction, ScriptAction, (title, ScriptPortAttribute("Title", "")),
              (note, ScriptPortAttribute("Note", "")), (count, ScriptPortAttribute("Count", "")),
              (zeroOk, ScriptPortAttribute("Zero Ok", ""), AllowOnlyPositiveAttribute(true)),
              (atLeastOne, ScriptPortAttribute("At Least One", ""), AllowOnlyPositiveAttribute(false)),
              (level, ScriptPortAttribute("Level", ""), Engine::RangeAttribute(0, 10)),
              (weather, ScriptPortAttribute("Weather", "")),
              (maskWeather, ScriptPortAttribute("Mask Weather", ""), EnumMaskAttribute()),
              (sides, ScriptPortAttribute("Sides", "")),
              (optional, ScriptPortAttribute("Optional", ""), AllowNullAttribute()),
              (formula, ScriptPortAttribute("Formula", ""), AllowNullAttribute()),
              (legacy, ScriptPortAttribute("Legacy", ""), Engine::ObsoleteAttribute()),
              (retired, ScriptPortAttribute("Retired", ""), Engine::ObsoleteAttribute("Use Count instead.")),
              (place, ScriptPortAttribute("Place", ""), AllowNullAttribute()), (out, ScriptPortAttribute("Out", "")))
};

// A scene-object port that must be set.
class PlaceAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(PlaceAction)
  PlaceAction() { place.ChangeType(&Engine::TypeOf<Engine::GameObject>()); }
  DynamicInputPort place;
  VESK_FIELDS(PlaceAction, ScriptAction, (place, ScriptPortAttribute("Place", "")))
};

std::shared_ptr<ScriptExpression> Expression(const std::string& text) {
  auto expression = std::make_shared<ScriptExpression>();
  expression->Parse(text);
  return expression;
}

class ScriptNodeValidationTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    Engine::TestWorld::SetUp();
    Engine::Application::SetIsEditor(true);  // port attributes reach ports inside the editor only
    VeskScriptTest::RegisterScriptTestNodes();
    ScriptNodeFactory::Register<CheckedAction>();
  }
  void TearDown() override {
    Engine::Application::SetIsEditor(false);
    ScriptReferences::Clear();
    Engine::TestWorld::TearDown();
  }
  static std::unique_ptr<Script> Build() {
    auto script = std::make_unique<Script>(false, true, Engine::Guid::NewGuid(), "Checked", "Checked");
    script->CreateNewStage();
    return script;
  }
  struct Finding {
    bool found = false;
    int level = -1;
    std::optional<std::string> parameter;
    std::optional<std::string> text;
  };
  static Finding Evaluate(ScriptNode& node) {
    Finding f;
    f.found = node.EvaluateErrorsAndWarnings(f.level, f.parameter, f.text);
    return f;
  }
};

TEST_F(ScriptNodeValidationTest, InputChecksFindTheFirstOffendingPortWithItsSentence) {
  struct Case {
    const char* name;
    std::function<void(CheckedAction&)> change;
    int level;  // -1: nothing found
    std::optional<std::string> parameter;
    std::optional<std::string> text;
  };
  const std::vector<Case> cases = {
      {"all good, started by a trigger", [](CheckedAction&) {}, -1, std::nullopt, std::nullopt},
      {"empty text", [](CheckedAction& n) { n.title.SetDefaultValue(std::string()); }, 0, "Title",
       "The input 'Title' has not been set."},
      {"two empty texts name the first",
       [](CheckedAction& n) {
         n.note.SetDefaultValue(std::string());
         n.title.SetDefaultValue(std::string());
       },
       0, "Title", "The input 'Title' has not been set."},
      {"empty text allowed", [](CheckedAction& n) { n.optional.SetDefaultValue(std::string()); }, -1, std::nullopt,
       std::nullopt},
      {"integer 0 is set", [](CheckedAction& n) { n.count.SetDefaultValue(int32_t{0}); }, -1, std::nullopt,
       std::nullopt},
      {"zero allowed takes 0", [](CheckedAction& n) { n.zeroOk.SetDefaultValue(int32_t{0}); }, -1, std::nullopt,
       std::nullopt},
      {"zero allowed refuses -1", [](CheckedAction& n) { n.zeroOk.SetDefaultValue(int32_t{-1}); }, 0, "Zero Ok",
       "The input 'Zero Ok' must be set to a zero or positive value."},
      {"non-zero refuses 0", [](CheckedAction& n) { n.atLeastOne.SetDefaultValue(int32_t{0}); }, 0, "At Least One",
       "The input 'At Least One' must be set to a non-zero positive value."},
      {"range takes its low end", [](CheckedAction& n) { n.level.SetDefaultValue(0.0f); }, -1, std::nullopt,
       std::nullopt},
      {"range takes its high end", [](CheckedAction& n) { n.level.SetDefaultValue(10.0f); }, -1, std::nullopt,
       std::nullopt},
      {"range refuses above", [](CheckedAction& n) { n.level.SetDefaultValue(10.5f); }, 0, "Level",
       "The input 'Level' must be set beween 0 and 10."},
      {"range refuses below", [](CheckedAction& n) { n.level.SetDefaultValue(-0.5f); }, 0, "Level",
       "The input 'Level' must be set beween 0 and 10."},
      {"undefined enumeration value", [](CheckedAction& n) { n.weather.SetDefaultValue(Engine::Value::From(static_cast<Weather>(7))); },
       0, "Weather", "The input 'Weather' is using an undefined value in Enum (7)."},
      {"enumeration mask port", [](CheckedAction& n) { n.maskWeather.SetDefaultValue(Engine::Value::From(static_cast<Weather>(7))); },
       -1, std::nullopt, std::nullopt},
      {"bit set enumeration", [](CheckedAction& n) { n.sides.SetDefaultValue(Engine::Value::From(static_cast<Sides>(7))); }, -1,
       std::nullopt, std::nullopt},
      {"expression with a parse error",
       [](CheckedAction& n) { n.formula.SetDefaultValue(BoxReference(Expression("1 +* (2"))); }, 0, "Formula",
       [] {
         std::optional<std::string> text;
         Expression("1 +* (2")->EvaluateErrors(text);
         return text;
       }()},
      {"good expression", [](CheckedAction& n) { n.formula.SetDefaultValue(BoxReference(Expression("1 + 2"))); }, -1,
       std::nullopt, std::nullopt},
      {"obsolete port in use", [](CheckedAction& n) { n.legacy.SetDefaultValue(int32_t{3}); }, 1, "Legacy",
       "The input 'Legacy' is obsolete. It will be deleted in the future."},
      {"obsolete port with its message", [](CheckedAction& n) { n.retired.SetDefaultValue(int32_t{3}); }, 1,
       "Retired", "Use Count instead."},
      {"error wins over warning",
       [](CheckedAction& n) {
         n.legacy.SetDefaultValue(int32_t{3});
         n.note.SetDefaultValue(std::string());
       },
       0, "Note", "The input 'Note' has not been set."},
      {"scene reference missing", [](CheckedAction& n) { n.place.SetSceneReference(Engine::Guid::NewGuid()); }, -1,
       std::nullopt, std::nullopt},
      {"disabled action reports nothing",
       [](CheckedAction& n) {
         n.title.SetDefaultValue(std::string());
         n.SetExecuteMode(ExecuteModes::Disabled);
       },
       -1, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto script = Build();
    ScriptStage& stage = *script->GetStage(0);
    auto* node = stage.CreateNode<CheckedAction>();
    stage.FindNodeOfType<StageEntrypointScriptEvent>()->onEvent.AddAction(node);
    c.change(*node);
    Finding f = Evaluate(*node);
    EXPECT_EQ(c.level >= 0, f.found);
    EXPECT_EQ(std::max(c.level, 0), f.level);
    EXPECT_EQ(c.parameter, f.parameter);
    EXPECT_EQ(c.text, f.text);
  }
}

TEST_F(ScriptNodeValidationTest, SceneReferencePortWithoutObjectIsAWarningWhenNullIsNotAllowed) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto node = std::make_shared<PlaceAction>();
  stage.AddNode(node);
  stage.FindNodeOfType<StageEntrypointScriptEvent>()->onEvent.AddAction(node.get());
  node->place.SetSceneReference(Engine::Guid::NewGuid());
  Finding f = Evaluate(*node);
  EXPECT_TRUE(f.found);
  EXPECT_EQ(1, f.level);
  EXPECT_EQ("Place", f.parameter.value_or(""));
  EXPECT_EQ("The input 'Place' has not been set in any of the loaded scenes.", f.text.value_or(""));
  // Not a scene reference: an unset object is an error.
  node->place.RemoveSceneReference();
  f = Evaluate(*node);
  EXPECT_EQ(0, f.level);
  EXPECT_EQ("The input 'Place' has not been set.", f.text.value_or(""));
}

TEST_F(ScriptNodeValidationTest, TriggerCheckAndUnknownVariablesAndPlaceholders) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto* lonely = stage.CreateNode<VeskScriptTest::AddAction>();
  Finding f = Evaluate(*lonely);
  EXPECT_TRUE(f.found);
  EXPECT_EQ(1, f.level);
  EXPECT_EQ(std::nullopt, f.parameter);
  EXPECT_EQ("The action is never executed.", f.text.value_or(""));

  stage.FindNodeOfType<StageEntrypointScriptEvent>()->onEvent.AddAction(lonely);
  auto unknown = std::make_shared<UnknownScriptVariable>("Gone.Type", "lost", std::nullopt, true);
  ASSERT_TRUE(lonely->sum.SetBoundVariable(unknown));
  f = Evaluate(*lonely);
  EXPECT_EQ(0, f.level);
  EXPECT_EQ("sum", f.parameter.value_or(""));
  EXPECT_EQ("The output 'sum' has an unknown variable bound: lost (type: Gone.Type)", f.text.value_or(""));
  ASSERT_TRUE(lonely->b.SetBoundVariable(unknown));
  f = Evaluate(*lonely);
  EXPECT_EQ("The input 'b' has an unknown variable bound: lost (type: Gone.Type)", f.text.value_or(""));

  UnknownScriptAction action("VeskScript.RemovedScriptAction");
  f = Evaluate(action);
  EXPECT_EQ(0, f.level);
  EXPECT_EQ(std::nullopt, f.parameter);
  EXPECT_EQ("Unknown Action [VeskScript.RemovedScriptAction].", f.text.value_or(""));
  UnknownScriptEvent event("Gone.Event");
  f = Evaluate(event);
  EXPECT_EQ("Unknown Event [Gone.Event].", f.text.value_or(""));
}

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
  ASSERT_FALSE(stage.EvaluateFlowErrors(flowText, flowNode)) << flowText.value_or("");

  EXPECT_FALSE(ScriptNode::IsInputLinkBroken(reader, second));    // right before
  EXPECT_FALSE(ScriptNode::IsInputLinkBroken(reader, first));     // further up the path
  EXPECT_TRUE(ScriptNode::IsInputLinkBroken(reader, elsewhere));  // another flow
  EXPECT_FALSE(ScriptNode::IsInputLinkBroken(reader, other));     // an event's outputs are always there
  EXPECT_TRUE(ScriptNode::IsInputLinkBroken(first, second));      // downstream in the same flow
  EXPECT_FALSE(ScriptNode::IsInputLinkBroken(reader, nullptr));

  ASSERT_TRUE(reader->in.SetBoundPort(&elsewhere->sum));
  Finding f = Evaluate(*reader);
  EXPECT_EQ(0, f.level);
  EXPECT_EQ("in", f.parameter.value_or(""));
  EXPECT_EQ("This input 'in' is getting its input from a broken output link: " + elsewhere->NodeName() + " (ID: " +
                std::to_string(elsewhere->ID()) + ") and port 'sum'",
            f.text.value_or(""));
  ASSERT_TRUE(reader->in.SetBoundPort(&second->sum));
  EXPECT_FALSE(Evaluate(*reader).found);
  ASSERT_TRUE(reader->in.SetBoundPort(&other->value));
  EXPECT_FALSE(Evaluate(*reader).found);
}

TEST_F(ScriptNodeValidationTest, LinkedFunctionNodesCheckOnlyTheirNamingPorts) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto* defining = stage.CreateNode<FuncIntParamScriptNode>();
  auto* linked = stage.CreateNode<FuncIntParamScriptNode>();
  defining->name.SetDefaultValue(std::string("speed"));
  ASSERT_TRUE(linked->SetOverrideInputInternal(&defining->input));
  // The defining node checks all its ports: the empty description is an error.
  Finding f = Evaluate(*defining);
  EXPECT_EQ("desc", f.parameter.value_or(""));
  // The linked node checks only its name.
  linked->name.SetDefaultValue(std::string("speed"));
  EXPECT_FALSE(Evaluate(*linked).found);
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
  f = Evaluate(*returning);
  EXPECT_EQ(0, f.level);
  EXPECT_EQ("name", f.parameter.value_or(""));

  auto* event = stage.CreateNode<FuncEventScriptAction>();
  auto* linkedEvent = stage.CreateNode<FuncEventScriptAction>();
  linkedEvent->SetOverrideEvent(event);
  linkedEvent->name.SetDefaultValue(std::string("done"));
  f = Evaluate(*linkedEvent);
  EXPECT_EQ("The action is never executed.", f.text.value_or(""));
  f = Evaluate(*event);
  EXPECT_EQ("name", f.parameter.value_or(""));
}

TEST_F(ScriptNodeValidationTest, SceneReferencesAreLookedUpAgainByGuid) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto* node = stage.CreateNode<CheckedAction>();
  const Engine::Guid guid = Engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  node->place.SetSceneReference(guid);
  Engine::Application::SetIsPlaying(true);
  {
    Engine::LogCapture log;
    script->RefreshSceneReferences();
    EXPECT_EQ(1, log.Count(Engine::LogType::Warning,
                           "Unable to find scene object with GUID [0f8fad5b-d9cb-469f-a165-70867728950e] for port "
                           "[Place].\nSource: "));
    EXPECT_TRUE(node->place.GetDefaultValue().IsNull());
  }
  auto* door = Engine::GameObject::Create("Door");
  ScriptReferences::RegisterSceneObject(guid, -1, Engine::ObjectValue(door));
  {
    Engine::LogCapture log;
    ScriptManager::RefreshSceneReferences();  // not registered with the manager: nothing changes
    EXPECT_TRUE(node->place.GetDefaultValue().IsNull());
    script->RefreshSceneReferences();
    EXPECT_EQ(door, Engine::ObjectOf<Engine::GameObject>(node->place.GetDefaultValue()));
    // Present: a second refresh changes nothing and logs nothing.
    script->RefreshSceneReferences();
    EXPECT_EQ(door, Engine::ObjectOf<Engine::GameObject>(node->place.GetDefaultValue()));
    EXPECT_EQ(0, log.Count(Engine::LogType::Warning));
  }
  // A destroyed object is missing again; outside play the warning is not written.
  Engine::DestroyImmediate(door);
  Engine::Application::SetIsPlaying(false);
  Engine::LogCapture log;
  script->RefreshSceneReferences();
  EXPECT_EQ(0, log.Count(Engine::LogType::Warning));
  EXPECT_TRUE(node->place.GetDefaultValue().IsNull());
}

}  // namespace ValidationTest
