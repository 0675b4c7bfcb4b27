/*
 * Checks which finding validation gives for each kind of port fault, and how scene references are
 * looked up again by GUID. SetUp switches on editor mode and registers the node types before a
 * test builds its script, and TearDown takes back the shared state so that one test does not
 * colour the next. Most port rules run from a table in which each row changes one fresh, already
 * triggered action and states the level, port and sentence expected. The scene reference tests
 * instead take one node through several states, so their steps only hold in the order written.
 */
#include "script/exec/ScriptNodeValidationTest.h"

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
#include "script/document/ScriptReferences.h"
#include "script/document/ScriptUtility.h"
#include "script/exec/ScriptManager.h"
#include "script/testing/ScriptTestNodes.h"

namespace ValidationTest {

// The outcome of Parse is not looked at, so a text that does not parse still gives an expression.
// That expression then reports its fault through EvaluateErrors, which the table below makes use
// of.
std::shared_ptr<ScriptExpression> Expression(const std::string& text) {
  auto expression = std::make_shared<ScriptExpression>();
  expression->Parse(text);
  return expression;
}

void ScriptNodeValidationTest::SetUp() {
  // The test world comes first, since the settings and registrations below are made on top of it.
  Engine::TestWorld::SetUp();
  Engine::Application::SetIsEditor(true);  // port attributes reach ports inside the editor only
  VeskScriptTest::RegisterScriptTestNodes();
  ScriptNodeFactory::Register<CheckedAction>();
}

// The editor flag and the registered scene objects are static state that would otherwise outlast
// the test. The world goes last, in reverse of SetUp.
void ScriptNodeValidationTest::TearDown() {
  Engine::Application::SetIsEditor(false);
  ScriptReferences::Clear();
  Engine::TestWorld::TearDown();
}

// Each row changes only what it is about. The first row changes nothing and shows that an
// untouched action has no finding, so whatever another row reports stems from its own change.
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
         // The note is emptied first and yet the title is reported: the order of the ports
         // decides, not the order in which they were changed.
         n.note.SetDefaultValue(std::string());
         n.title.SetDefaultValue(std::string());
       },
       0, "Title", "The input 'Title' has not been set."},
      {"empty text allowed", [](CheckedAction& n) { n.optional.SetDefaultValue(std::string()); }, -1,
       std::nullopt, std::nullopt},
      {"integer 0 is set", [](CheckedAction& n) { n.count.SetDefaultValue(int32_t{0}); }, -1, std::nullopt,
       std::nullopt},
      {"zero allowed takes 0", [](CheckedAction& n) { n.zeroOk.SetDefaultValue(int32_t{0}); }, -1,
       std::nullopt, std::nullopt},
      {"zero allowed refuses -1", [](CheckedAction& n) { n.zeroOk.SetDefaultValue(int32_t{-1}); }, 0,
       "Zero Ok", "The input 'Zero Ok' must be set to a zero or positive value."},
      {"non-zero refuses 0", [](CheckedAction& n) { n.atLeastOne.SetDefaultValue(int32_t{0}); }, 0,
       "At Least One", "The input 'At Least One' must be set to a non-zero positive value."},
      {"range takes its low end", [](CheckedAction& n) { n.level.SetDefaultValue(0.0f); }, -1, std::nullopt,
       std::nullopt},
      {"range takes its high end", [](CheckedAction& n) { n.level.SetDefaultValue(10.0f); }, -1, std::nullopt,
       std::nullopt},
      {"range refuses above", [](CheckedAction& n) { n.level.SetDefaultValue(10.5f); }, 0, "Level",
       "The input 'Level' must be set beween 0 and 10."},
      {"range refuses below", [](CheckedAction& n) { n.level.SetDefaultValue(-0.5f); }, 0, "Level",
       "The input 'Level' must be set beween 0 and 10."},
      {"undefined enumeration value",
       [](CheckedAction& n) { n.weather.SetDefaultValue(Engine::Value::From(static_cast<Weather>(7))); }, 0,
       "Weather", "The input 'Weather' is using an undefined value in Enum (7)."},
      {"enumeration mask port",
       [](CheckedAction& n) { n.maskWeather.SetDefaultValue(Engine::Value::From(static_cast<Weather>(7))); },
       -1, std::nullopt, std::nullopt},
      {"bit set enumeration",
       [](CheckedAction& n) { n.sides.SetDefaultValue(Engine::Value::From(static_cast<Sides>(7))); }, -1,
       std::nullopt, std::nullopt},
      {"expression with a parse error",
       [](CheckedAction& n) { n.formula.SetDefaultValue(BoxReference(Expression("1 +* (2"))); }, 0, "Formula",
       [] {
         // The expected sentence is taken from an equal expression, so the row holds whatever
         // wording the parser uses.
         std::optional<std::string> text;
         Expression("1 +* (2")->EvaluateErrors(text);
         return text;
       }()},
      {"good expression",
       [](CheckedAction& n) { n.formula.SetDefaultValue(BoxReference(Expression("1 + 2"))); }, -1,
       std::nullopt, std::nullopt},
      {"obsolete port in use", [](CheckedAction& n) { n.legacy.SetDefaultValue(int32_t{3}); }, 1, "Legacy",
       "The input 'Legacy' is obsolete. It will be deleted in the future."},
      {"obsolete port with its message", [](CheckedAction& n) { n.retired.SetDefaultValue(int32_t{3}); }, 1,
       "Retired", "Use Count instead."},
      {"error wins over warning",
       [](CheckedAction& n) {
         // Alone, this value gives the obsolete warning at level 1. The empty note adds an error,
         // which is then the only thing reported.
         n.legacy.SetDefaultValue(int32_t{3});
         n.note.SetDefaultValue(std::string());
       },
       0, "Note", "The input 'Note' has not been set."},
      {"scene reference missing",
       [](CheckedAction& n) { n.place.SetSceneReference(Engine::Guid::NewGuid()); }, -1, std::nullopt,
       std::nullopt},
      {"disabled action reports nothing",
       [](CheckedAction& n) {
         // The same empty title is an error in the second row; here the execute mode silences it.
         n.title.SetDefaultValue(std::string());
         n.SetExecuteMode(ExecuteModes::Disabled);
       },
       -1, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new script for each row keeps the changes of one case out of the next.
    auto script = Build();
    ScriptStage& stage = *script->GetStage(0);
    auto* node = stage.CreateNode<CheckedAction>();
    // Without this link, every row that expects nothing would get the never-executed warning.
    stage.FindNodeOfType<StageEntrypointScriptEvent>()->onEvent.AddAction(node);
    c.change(*node);
    Finding f = Evaluate(*node);
    EXPECT_EQ(c.level >= 0, f.found);
    // Evaluation leaves the level at 0 when nothing is found, so the -1 of the table is raised to
    // 0 for the comparison.
    EXPECT_EQ(std::max(c.level, 0), f.level);
    EXPECT_EQ(c.parameter, f.parameter);
    EXPECT_EQ(c.text, f.text);
  }
}

// One port is taken through both outcomes: a warning while it is a scene reference without an
// object, an error once it is an ordinary empty port.
TEST_F(ScriptNodeValidationTest, SceneReferencePortWithoutObjectIsAWarningWhenNullIsNotAllowed) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto node = std::make_shared<PlaceAction>();
  stage.AddNode(node);
  stage.FindNodeOfType<StageEntrypointScriptEvent>()->onEvent.AddAction(node.get());
  // No object is registered under a newly made GUID, so the reference cannot be resolved.
  node->place.SetSceneReference(Engine::Guid::NewGuid());
  Finding f = Evaluate(*node);
  EXPECT_TRUE(f.found);
  EXPECT_EQ(1, f.level);
  EXPECT_EQ("Place", f.parameter.value_or(""));
  EXPECT_EQ("The input 'Place' has not been set in any of the loaded scenes.", f.text.value_or(""));
  // Not a scene reference: an unset object is an error.
  node->place.RemoveSceneReference();
  // EvaluateInputErrors passes over unset ports only while they are scene references, so the same
  // empty port is now caught there, before warnings are considered.
  f = Evaluate(*node);
  EXPECT_EQ(0, f.level);
  EXPECT_EQ("The input 'Place' has not been set.", f.text.value_or(""));
}

// The object goes from unknown to registered to destroyed, with a refresh after each change.
TEST_F(ScriptNodeValidationTest, SceneReferencesAreLookedUpAgainByGuid) {
  auto script = Build();
  ScriptStage& stage = *script->GetStage(0);
  auto* node = stage.CreateNode<CheckedAction>();
  // A fixed GUID, because the expected warning spells it out.
  const Engine::Guid guid = Engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  node->place.SetSceneReference(guid);
  // The warning about a missing object is written only in play mode, so the first count depends on
  // this.
  Engine::Application::SetIsPlaying(true);
  {
    Engine::LogCapture log;
    script->RefreshSceneReferences();
    EXPECT_EQ(
        1, log.Count(Engine::LogType::Warning,
                     "Unable to find scene object with GUID [0f8fad5b-d9cb-469f-a165-70867728950e] for port "
                     "[Place].\nSource: "));
    EXPECT_TRUE(node->place.GetDefaultValue().IsNull());
  }
  auto* door = Engine::GameObject::Create("Door");
  // Registering alone does not touch the port; it keeps its null until the script is refreshed.
  ScriptReferences::RegisterSceneObject(guid, -1, Engine::ObjectValue(door));
  {
    Engine::LogCapture log;
    ScriptManager::RefreshSceneReferences();  // not registered with the manager: nothing changes
    EXPECT_TRUE(node->place.GetDefaultValue().IsNull());
    script->RefreshSceneReferences();
    // The port was still null, so the refresh looked the GUID up again and now finds the door.
    EXPECT_EQ(door, Engine::ObjectOf<Engine::GameObject>(node->place.GetDefaultValue()));
    // Present: a second refresh changes nothing and logs nothing.
    script->RefreshSceneReferences();
    EXPECT_EQ(door, Engine::ObjectOf<Engine::GameObject>(node->place.GetDefaultValue()));
    EXPECT_EQ(0, log.Count(Engine::LogType::Warning));
  }
  // A destroyed object is missing again; outside play the warning is not written.
  Engine::DestroyImmediate(door);
  // Play mode ends before the last refresh, so the lookup fails just as in the first block but
  // logs nothing.
  Engine::Application::SetIsPlaying(false);
  Engine::LogCapture log;
  script->RefreshSceneReferences();
  EXPECT_EQ(0, log.Count(Engine::LogType::Warning));
  EXPECT_TRUE(node->place.GetDefaultValue().IsNull());
}

}  // namespace ValidationTest
