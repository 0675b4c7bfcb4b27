/*
 * Checks the display texts and tooltips of ports on nodes made for the purpose, one port per kind
 * of value. The fixture switches editor mode on, registers the node types, and builds a script
 * with one stage and a PortTextsAction on it. The tests then change a default, a binding, a name
 * or a description and read the text again from the same port. Because ports keep built texts,
 * these repeated reads also prove that a stale text is dropped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/anim/AnimTypes.h"
#include "platform/assets/AssetTypes.h"
#include "platform/device/Application.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/ValueTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/SceneTypes.h"
#include "script/document/ScriptLibrary.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptAttributes.h"
#include "script/exec/ScriptDynamicPorts.h"
#include "script/exec/ScriptModifications.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScriptTest {

// One input of each kind the display text tells apart, and one output.
class PortTextsAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(PortTextsAction)
  void OnExecuted() override { SetAsDone(); }
  InPort<std::string> text;
  InPort<char16_t> letter;
  InPort<Engine::Color> colour;
  InPort<int32_t> count;
  // The same type as count; only the layer attribute makes 4 show as "Water" here and as "4"
  // there.
  InPort<int32_t> layer;
  // The one port declared with a description, which the tooltip test relies on.
  InPort<float> speed;
  // Takes values of any type, so it serves for those without a port of their own here: types,
  // variables, scene objects and assets.
  InPort<Engine::Value> any;
  InPort<Engine::LayerMask> mask;
  InPort<Engine::AnimationCurve> curve;
  InPort<Engine::Matrix4x4> matrix;
  OutPort<float> result;
  VESK_FIELDS(PortTextsAction, ScriptAction, (text, ScriptPortAttribute("text", "")),
              (letter, ScriptPortAttribute("letter", "")), (colour, ScriptPortAttribute("colour", "")),
              (count, ScriptPortAttribute("count", "")),
              (layer, ScriptPortAttribute("layer", ""), VeskScript::GameObjLayerAttribute()),
              (speed, ScriptPortAttribute("speed", "How fast it goes.")),
              (any, ScriptPortAttribute("any", "")), (mask, ScriptPortAttribute("mask", "")),
              (curve, ScriptPortAttribute("curve", "")), (matrix, ScriptPortAttribute("matrix", "")),
              (result, ScriptPortAttribute("result", "")))
};

VESK_ENUM(Motion, int32_t, Still = 0, Loop = 1, Bounce = 2)

// An enumeration input, and a dynamic input that chose the enumeration.
class EnumTextAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(EnumTextAction)
  EnumTextAction() { chosen.ChangeType(&Engine::TypeOf<Motion>()); }
  void OnExecuted() override { SetAsDone(); }
  // Starts at Loop, so the first check has an enumerator to show before any default is set.
  InPort<Motion> motion{Motion::Loop};
  VeskScript::DynamicInputPort chosen;
  VESK_FIELDS(EnumTextAction, ScriptAction, (motion, ScriptPortAttribute("motion", "")),
              (chosen, ScriptPortAttribute("chosen", "")))
};

// The same ports, on a node with its own words for the enumerators.
class WordedEnumTextAction : public EnumTextAction {
 public:
  VESK_SCRIPT_NODE(WordedEnumTextAction)
  std::string GetEnumString(const Engine::Value& value) const override {
    // Adds to the base text, so Loop becomes "moves Loop" and it is visible whether the node was
    // asked.
    return "moves " + ScriptNode::GetEnumString(value);
  }
  VESK_FIELDS(WordedEnumTextAction, EnumTextAction)
};

}  // namespace VeskScriptTest

namespace VeskScript {
namespace {

using VeskScriptTest::EnumTextAction;
using VeskScriptTest::Motion;
using VeskScriptTest::PortTextsAction;
using VeskScriptTest::WordedEnumTextAction;

// Holds the script and a node on its first stage. node_ is a plain pointer into script_, which
// owns the node, so it is good only as long as script_ lives.
class ScriptPortTextsTest : public ::testing::Test {
 protected:
  // The texts serve authoring tools; ports keep their further attributes (the layer mark) there.
  void SetUp() override {
    // Has to come before the node is created, because its ports take up their attributes in that
    // mode. The flag is shared by the whole process, which is why TearDown clears it again.
    Engine::Application::SetIsEditor(true);
    VeskScriptTest::RegisterScriptTestNodes();
    // Registered by hand, since these node types are declared in the test and not among the shared
    // test nodes.
    ScriptNodeFactory::Register<PortTextsAction>();
    ScriptNodeFactory::Register<EnumTextAction>();
    ScriptNodeFactory::Register<WordedEnumTextAction>();
    script_ = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Texts", "Texts");
    script_->CreateNewStage();
    node_ = script_->GetStage(0)->CreateNode<PortTextsAction>();
    ASSERT_NE(nullptr, node_);
  }
  void TearDown() override { Engine::Application::SetIsEditor(false); }
  std::unique_ptr<Script> script_;
  PortTextsAction* node_ = nullptr;
};

// Runs a table of defaults through the ports, then follows scene objects and an asset held by the
// same port through renaming and destruction.
TEST_F(ScriptPortTextsTest, DefaultValuesShowBehindTheName) {
  // As made: no layer, an empty curve, the zero matrix.
  EXPECT_EQ("mask[None]", node_->mask.ToString());
  EXPECT_EQ("curve[~]", node_->curve.ToString());
  EXPECT_EQ("matrix[Matrix4x4]", node_->matrix.ToString());

  // A second library, so that one variable lies outside the node's own library and shows with a
  // star.
  ScriptLibrary other(Engine::Guid::NewGuid(), "Other");
  auto own = ScriptLibraryEdits::CreateVariable<float>(script_->Library(), "", "mine", true);
  auto foreign = ScriptLibraryEdits::CreateVariable<float>(other, "", "theirs", true);
  struct Case {
    const char* name;
    // A reference, so the rows change the fixture's own node. Several rows use the same port in
    // turn: a text kept from the row before would fail the next one.
    InputPort& port;
    Engine::Value value;
    std::string shown;  // inside the brackets
  };
  Case cases[] = {
      {"15 characters", node_->text, Engine::Value(std::string("abcdefghijklmno")), "abcdefghijklmno"},
      {"16 characters", node_->text, Engine::Value(std::string("abcdefghijklmnop")), "abcdefghijklm..."},
      {"tab", node_->letter, Engine::Value(char16_t{u'\t'}), "\\t"},
      {"no character", node_->letter, Engine::Value(char16_t{0}), ""},
      {"letter", node_->letter, Engine::Value(char16_t{u'x'}), "x"},
      {"red", node_->colour, Engine::Value::From(Engine::Color::red()), "Red"},
      {"half-transparent red", node_->colour, Engine::Value::From(Engine::Color{1, 0, 0, 0.5f}), "#80FF0000"},
      {"other colour", node_->colour, Engine::Value::From(Engine::Color{0.2f, 0.4f, 0.6f, 1}), "#FF336699"},
      {"number", node_->count, Engine::Value(int32_t{4}), "4"},
      {"layer", node_->layer, Engine::Value(int32_t{4}), "Water"},
      {"float", node_->speed, Engine::Value(2.5f), "2.5"},
      {"no layer", node_->mask, Engine::Value::From(Engine::LayerMask(0)), "None"},
      {"layers 0 and 4", node_->mask, Engine::Value::From(Engine::LayerMask((1 << 0) | (1 << 4))),
       "Default,Water"},
      {"layer 4 alone", node_->mask, Engine::Value::From(Engine::LayerMask(1 << 4)), "Water"},
      {"curve with keys", node_->curve, Engine::Value::From(Engine::AnimationCurve::Linear(0, 0, 1, 1)), "~"},
      {"identity", node_->matrix, Engine::Value::From(Engine::Matrix4x4::identity()), "Matrix4x4"},
      {"mask in any", node_->any, Engine::Value::From(Engine::LayerMask(1 << 4)), "Water"},
      {"nothing", node_->any, Engine::Value(), ""},
      {"number type", node_->any, Engine::Value::OfType(Engine::TypeOf<int32_t>()), "int"},
      {"own variable", node_->any, BoxReference<IScriptVariable>(own), "mine"},
      {"foreign variable", node_->any, BoxReference<IScriptVariable>(foreign), "*theirs"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.port.SetDefaultValue(c.value);
    EXPECT_EQ(c.port.DisplayName() + "[" + c.shown + "]", c.port.ToString());
  }
  // The table's "nothing" row showed empty brackets for the same null value; the scene reference
  // mark alone turns that into "<not_set>".
  node_->any.SetDefaultValue(Engine::Value());
  node_->any.SetIsSceneRef(true);
  EXPECT_EQ(node_->any.DisplayName() + "[<not_set>]", node_->any.ToString());

  // A scene object shows its current name; destroyed, nothing.
  auto* door = Engine::GameObject::Create("Door");
  node_->any.SetDefaultValue(Engine::ObjectValue(door));
  node_->any.SetIsSceneRef(true);
  EXPECT_EQ(node_->any.DisplayName() + "[Door]", node_->any.ToString());
  // The port is not touched between the rename and the next read, so the new name can only come
  // from ToString looking it up again.
  door->SetName("Gate");
  EXPECT_EQ(node_->any.DisplayName() + "[Gate]", node_->any.ToString());
  // The port is still marked as a scene reference, but a destroyed object counts as a handle and
  // not as null, so the brackets are empty instead of showing "<not_set>".
  Engine::DestroyImmediate(door);
  EXPECT_EQ(node_->any.DisplayName() + "[]", node_->any.ToString());

  // A component and an asset show their names the same way.
  auto* lamp = Engine::GameObject::Create("Lamp");
  // The default is the transform, not the object. It shows the name of the object it sits on, and
  // so follows a rename of that object.
  node_->any.SetDefaultValue(Engine::ObjectValue(lamp->transform()));
  EXPECT_EQ(node_->any.DisplayName() + "[Lamp]", node_->any.ToString());
  lamp->SetName("Torch");
  EXPECT_EQ(node_->any.DisplayName() + "[Torch]", node_->any.ToString());
  Engine::DestroyImmediate(lamp);
  EXPECT_EQ(node_->any.DisplayName() + "[]", node_->any.ToString());
  // The asset is boxed by shared pointer instead of a weak handle, so its name is found through
  // the other branch of EngineObjectName.
  auto notes = std::make_shared<Engine::TextAsset>("Notes", "text");
  node_->any.SetDefaultValue(Engine::Value::Box(notes, Engine::TypeOf<Engine::TextAsset>()));
  EXPECT_EQ(node_->any.DisplayName() + "[Notes]", node_->any.ToString());
}

// Compares two nodes with the same ports, of which only one overrides GetEnumString. The node's
// words must appear for the declared enumeration port and stay away from the dynamic one.
TEST_F(ScriptPortTextsTest, EnumerationDefaultsShowTheNodesTextForTheEnumerator) {
  ScriptStage& stage = *script_->GetStage(0);
  auto* plain = stage.CreateNode<EnumTextAction>();
  auto* worded = stage.CreateNode<WordedEnumTextAction>();
  ASSERT_NE(nullptr, plain);
  ASSERT_NE(nullptr, worded);
  EXPECT_EQ("motion[Loop]", plain->motion.ToString());
  EXPECT_EQ("motion[moves Loop]", worded->motion.ToString());
  worded->motion.SetDefaultValue(Engine::Value::From(Motion::Bounce));
  EXPECT_EQ("motion[moves Bounce]", worded->motion.ToString());
  // A dynamic port is declared as any object: its enumerator shows by the value's own text.
  worded->chosen.SetDefaultValue(Engine::Value::From(Motion::Bounce));
  // Checked on the worded node on purpose: if the node were asked here too, the text would read
  // "moves Bounce".
  EXPECT_EQ("chosen[Bounce]", worded->chosen.ToString());
}

// Takes one input through an own variable, a foreign variable, a linked port and back to a
// default, then an output through the same kinds of variable. Each new source replaces the one
// before it without a reset in between.
TEST_F(ScriptPortTextsTest, BindingsShowTheVariableOrNothing) {
  ScriptLibrary other(Engine::Guid::NewGuid(), "Other");
  auto own = ScriptLibraryEdits::CreateVariable<float>(script_->Library(), "", "mine", true);
  auto foreign = ScriptLibraryEdits::CreateVariable<float>(other, "", "theirs", true);
  InputPort& speed = node_->speed;
  const std::string d = speed.DisplayName();
  ASSERT_TRUE(speed.SetBoundVariable(own));
  EXPECT_EQ(d + "=mine", speed.ToString());
  // Renames the variable through its library, not through the port, so the cached "=mine" has to
  // be found out by the name comparison in ToString.
  ScriptLibraryEdits::RenameVariable(script_->Library(), *own, "renamed");
  EXPECT_EQ(d + "=renamed", speed.ToString());
  ASSERT_TRUE(speed.SetBoundVariable(foreign));
  EXPECT_EQ(d + "=" + foreign->LibraryPath(), speed.ToString());
  // Pins the path to a literal; the check before it only compares the port with whatever
  // LibraryPath returns.
  EXPECT_EQ("Other.theirs", foreign->LibraryPath());

  auto* source = script_->GetStage(0)->CreateNode<VeskScriptTest::AddAction>();
  ASSERT_TRUE(speed.SetBoundPort(&source->sum));
  // With a link in place of the variable, nothing follows the name: neither the old variable nor
  // the linked output is shown.
  EXPECT_EQ(d, speed.ToString());
  // Setting a default ends the link, and the text has its brackets again.
  speed.SetDefaultValue(Engine::Value(1.5f));  // back on its default
  EXPECT_EQ(d + "[1.5]", speed.ToString());

  OutputPort& result = node_->result;
  EXPECT_EQ(result.DisplayName(), result.ToString());
  // The variable was renamed earlier in this test, so the output shows "renamed" from its first
  // read.
  ASSERT_TRUE(result.SetBoundVariable(own));
  EXPECT_EQ(result.DisplayName() + "->renamed", result.ToString());
  ScriptLibraryEdits::RenameVariable(script_->Library(), *own, "again");
  EXPECT_EQ(result.DisplayName() + "->again", result.ToString());
  ASSERT_TRUE(result.SetBoundVariable(foreign));
  EXPECT_EQ(result.DisplayName() + "->Other.theirs", result.ToString());
  // After the reset there is no variable, which differs from the stored pointer and name, so the
  // cached path is dropped.
  result.Reset(false);
  EXPECT_EQ(result.DisplayName(), result.ToString());
}

// Follows one input and one output through changes of value, link, variable and description,
// reading the stored tooltip and the one with a current value side by side.
TEST_F(ScriptPortTextsTest, TooltipsNameTypeDescriptionBindingAndValue) {
  InputPort& speed = node_->speed;
  const std::string d = speed.DisplayName();
  speed.SetDefaultValue(Engine::Value(2.5f));
  const std::string head =
      "Name: " + d + "\nType: " + Engine::TypeOf<float>().fullName + "\nDescription: How fast it goes.";
  EXPECT_EQ(head + "\nValue: 2.5", speed.Tooltip());
  // On a default both tooltips are equal: one has the value built in, the other appends the same
  // value to the stored beginning.
  EXPECT_EQ(head + "\nValue: 2.5", speed.GetValueTooltip());
  // The tooltip was already built with 2.5, so this read proves that a new default discards it. A
  // whole float shows without decimals.
  speed.SetDefaultValue(Engine::Value(3.0f));
  EXPECT_EQ(head + "\nValue: 3", speed.Tooltip());

  // Linked: a "Bound Port" line and no value line; the value tooltip shows the output's value.
  auto* source = script_->GetStage(0)->CreateNode<VeskScriptTest::AddAction>();
  ASSERT_TRUE(speed.SetBoundPort(&source->sum));
  // Assigned after linking, to show that the value is fetched from the output and not copied when
  // the link is made.
  source->sum = 9.0f;
  EXPECT_EQ(head + "\nBound Port: " + source->sum.DisplayName(), speed.Tooltip());
  EXPECT_EQ(head + "\nBound Port: " + source->sum.DisplayName() + "\nValue: 9", speed.GetValueTooltip());
  // Nothing about the port itself changes here; only the value read at the end of GetValueTooltip
  // does.
  source->sum = 4.0f;
  EXPECT_EQ(head + "\nBound Port: " + source->sum.DisplayName() + "\nValue: 4", speed.GetValueTooltip());

  ScriptLibrary other(Engine::Guid::NewGuid(), "Other");
  auto foreign = ScriptLibraryEdits::CreateVariable<float>(other, "", "theirs", true);
  // Replaces the link, so the "Bound Port" line gives way to the variable, with its library in
  // front because the node belongs to another one.
  ASSERT_TRUE(speed.SetBoundVariable(foreign));
  EXPECT_EQ(head + "\nBound Variable: Other.theirs", speed.Tooltip());
  // Without a description the whole line goes, label included, and the tooltip built before must
  // not be returned again.
  speed.SetDescription(std::nullopt);
  EXPECT_EQ("Name: " + d + "\nType: " + Engine::TypeOf<float>().fullName + "\nBound Variable: Other.theirs",
            speed.Tooltip());

  OutputPort& result = node_->result;
  auto own = ScriptLibraryEdits::CreateVariable<float>(script_->Library(), "", "mine", true);
  // The output is declared with an empty description, so its head ends at the type until one is
  // set further down.
  const std::string outHead = "Name: " + result.DisplayName() + "\nType: " + Engine::TypeOf<float>().fullName;
  EXPECT_EQ(outHead, result.Tooltip());
  ASSERT_TRUE(result.SetBoundVariable(own));
  // The value 6 is missing from the plain tooltip and present in the value tooltip. The variable
  // has no prefix, since it lies in the node's own library.
  node_->result = 6.0f;
  EXPECT_EQ(outHead + "\nBound Variable: mine", result.Tooltip());
  EXPECT_EQ(outHead + "\nBound Variable: mine\nValue: 6", result.GetValueTooltip());
  // The description goes between type and binding, so the tooltip has to be rebuilt, not extended
  // at its end.
  result.SetDescription("The sum.");
  EXPECT_EQ(outHead + "\nDescription: The sum.\nBound Variable: mine", result.Tooltip());
}

}  // namespace
}  // namespace VeskScript
