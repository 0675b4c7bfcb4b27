/*
 * Gives validation cases nodes whose ports can be spoiled one at a time, and a uniform way to read
 * the outcome. CheckedAction combines port types with the attributes that steer validation, while
 * PlaceAction isolates a scene-object port that lacks AllowNullAttribute. Build supplies a script
 * with a stage to hold such nodes, and Evaluate turns one validation call with its three output
 * arguments into a Finding that a case can compare.
 */
#pragma once
// The fixture of the node validation tests: a node with one port per kind of check, a node with a
// scene-object port, and a test world in editor mode with the test nodes registered.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/SceneTypes.h"
#include "platform/scene/WorldTest.h"
#include "script/document/ScriptExpression.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDynamicPorts.h"

namespace ValidationTest {

// Weather is a plain enumeration while Sides is marked as flags, so on a Sides port 3 means Left
// and Right together, although no enumerator is declared with that value.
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
  // zeroOk and atLeastOne carry the same attribute with opposite arguments, so a case can put the
  // same number into both and compare.
  InPort<int32_t> zeroOk;
  InPort<int32_t> atLeastOne{1};
  InPort<float> level;
  // weather and maskWeather share one type and differ only by EnumMaskAttribute, so a different
  // finding for the same value comes from the attribute.
  InPort<Weather> weather;
  InPort<Weather> maskWeather;
  InPort<Sides> sides;
  InPort<std::string> optional;
  InPort<Engine::Value> formula;
  // The two obsolete ports differ in their attribute: legacy has no message, retired has one that
  // can turn up in the finding's text.
  InPort<int32_t> legacy;
  InPort<int32_t> retired;
  // A dynamic port gets its type at run time; the constructor sets it to GameObject before a case
  // can assign anything.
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
              (place, ScriptPortAttribute("Place", ""), AllowNullAttribute()),
              (out, ScriptPortAttribute("Out", "")))
};

// A scene-object port that must be set.
class PlaceAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(PlaceAction)
  PlaceAction() { place.ChangeType(&Engine::TypeOf<Engine::GameObject>()); }
  // Same type as CheckedAction's place, but without AllowNullAttribute.
  DynamicInputPort place;
  VESK_FIELDS(PlaceAction, ScriptAction, (place, ScriptPortAttribute("Place", "")))
};

// A parsed expression of `text`.
std::shared_ptr<ScriptExpression> Expression(const std::string& text);

class ScriptNodeValidationTest : public Engine::TestWorld {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Each call uses a new id, so two scripts in one test do not share one. The stage is created
  // here because nodes are made on a stage.
  static std::unique_ptr<Script> Build() {
    auto script = std::make_unique<Script>(false, true, Engine::Guid::NewGuid(), "Checked", "Checked");
    script->CreateNewStage();
    return script;
  }
  struct Finding {
    bool found = false;
    // Stays at -1 when the validation call writes no level.
    int level = -1;
    std::optional<std::string> parameter;
    std::optional<std::string> text;
  };
  // The fields go in by reference, so they keep their initial values wherever the node writes
  // nothing; the optionals thereby tell an absent text from an empty one.
  static Finding Evaluate(ScriptNode& node) {
    Finding f;
    f.found = node.EvaluateErrorsAndWarnings(f.level, f.parameter, f.text);
    return f;
  }
};

}  // namespace ValidationTest
