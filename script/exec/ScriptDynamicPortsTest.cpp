/*
 * Tests the ports whose array or value type changes at run time: edits of a default array,
 * ChangeType on inputs and outputs, the binding rules and copying. Free-standing ports serve where
 * no node is needed; where the modified flag or a copy matters, the fixture creates a BytesAction
 * in the stage of a fresh script. Modifications are noted only while the editor switch is on, so
 * the tests that read the flag set the switch first and clear the flag before the edit they check.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/ValueTypes.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDynamicPorts.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScriptDynamicTest {

using VeskScript::ArrayInputPort;
using VeskScript::DynamicInputPort;
using VeskScript::DynamicOutputPort;
using VeskScript::ScriptAction;
using VeskScript::ScriptPortAttribute;

// A node with a byte array input and a pair of dynamic ports.
class BytesAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(BytesAction)
  void OnExecuted() override { SetAsDone(); }
  // Setup edits set the flag too, so it has to be cleared before the edit under test.
  void ClearModified() { SetIsModifiedFlag(false); }
  ArrayInputPort<uint8_t> bytes;
  DynamicInputPort anyIn;
  DynamicOutputPort anyOut;
  VESK_FIELDS(BytesAction, ScriptAction, (bytes, ScriptPortAttribute("bytes", "")),
              (anyIn, ScriptPortAttribute("anyIn", "")), (anyOut, ScriptPortAttribute("anyOut", "")))
};

}  // namespace VeskScriptDynamicTest

namespace VeskScript {
namespace {

using VeskScriptDynamicTest::BytesAction;
using Bytes = std::vector<uint8_t>;

// The type is compared first, so a value of another type answers false without a conversion. The
// components are compared exactly, which suits the small whole numbers used here.
bool IsVector(const Engine::Value& value, Engine::Vector3 expected) {
  if (value.Type() != &Engine::TypeOf<Engine::Vector3>()) return false;
  Engine::Vector3 v{};
  value.ConvertTo(v);
  return v.x == expected.x && v.y == expected.y && v.z == expected.z;
}

class ScriptDynamicPortsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VeskScriptTest::RegisterScriptTestNodes();
    ScriptNodeFactory::Register<BytesAction>();
    script_ = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Dyn", "Dyn");
    script_->CreateNewStage();
    stage_ = script_->GetStage(0);
  }
  // The switch outlives a test, so it is turned off even after tests that never set it; left on,
  // it would change what a later test reads from IsModified.
  void TearDown() override { Engine::Application::SetIsEditor(false); }
  // Clears the flag so that creating the node does not count as a modification.
  BytesAction& NewNode() {
    auto* node = stage_->CreateNode<BytesAction>();
    node->ClearModified();
    return *node;
  }
  template <class T>
  static std::shared_ptr<ScriptVariable<T>> Var(const char* name) {
    return std::make_shared<ScriptVariable<T>>(name, std::nullopt, false);
  }
  std::unique_ptr<Script> script_;
  // Obtained from script_ and not owned here; SetUp renews both for each test.
  ScriptStage* stage_ = nullptr;
};

TEST_F(ScriptDynamicPortsTest, ArrayPortEditsReplaceTheDefaultArray) {
  struct Case {
    const char* name;
    Bytes start;
    void (*edit)(ArrayInputPort<uint8_t>&);
    Bytes expected;
    bool modified;
  };
  // The rows marked false are those where the edit returns before writing a default: the item is
  // not there, index 2 is past the end of a two-item array, or the index is negative.
  const Case cases[] = {
      {"add to two", {1, 2}, [](ArrayInputPort<uint8_t>& p) { p.AddItem(9); }, {1, 2, 9}, true},
      {"add to none", {}, [](ArrayInputPort<uint8_t>& p) { p.AddItem(9); }, {9}, true},
      {"remove first equal", {4, 5, 4}, [](ArrayInputPort<uint8_t>& p) { p.RemoveItem(4); }, {5, 4}, true},
      {"remove missing", {4, 5, 4}, [](ArrayInputPort<uint8_t>& p) { p.RemoveItem(7); }, {4, 5, 4}, false},
      {"remove from none", {}, [](ArrayInputPort<uint8_t>& p) { p.RemoveItem(7); }, {}, false},
      {"remove at", {4, 5, 6}, [](ArrayInputPort<uint8_t>& p) { p.RemoveItemAt(1); }, {4, 6}, true},
      {"remove at past end", {4, 5}, [](ArrayInputPort<uint8_t>& p) { p.RemoveItemAt(2); }, {4, 5}, false},
      {"remove at negative", {4, 5}, [](ArrayInputPort<uint8_t>& p) { p.RemoveItemAt(-1); }, {4, 5}, false},
      {"remove the only one", {3}, [](ArrayInputPort<uint8_t>& p) { p.RemoveItemAt(0); }, {}, true},
  };
  Engine::Application::SetIsEditor(true);  // nodes note modifications in the editor only
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BytesAction& node = NewNode();
    // This is an edit as well, hence the clearing of the flag on the next line.
    node.bytes.SetDefault(c.start);
    node.ClearModified();
    c.edit(node.bytes);
    EXPECT_EQ(c.expected, node.bytes.DefaultValue());
    EXPECT_EQ(static_cast<int>(c.expected.size()), node.bytes.ItemCount());
    EXPECT_EQ(c.modified, node.IsModified());
    // The text tells only whether the array is empty: {1, 2, 9} gives the name and "[...]", an
    // array emptied by the edit gives the name and "[]".
    EXPECT_EQ(node.bytes.DisplayName() + (c.expected.empty() ? "[]" : "[...]"), node.bytes.ToString());
  }
  // This port belongs to no node, and its edits must work all the same.
  ArrayInputPort<uint8_t> port;
  EXPECT_TRUE(port.IsArray());
  port.AddItem(5);
  EXPECT_EQ(5, port.GetItem(0));
  // The array holds one item, so index 1 is past its end. An index out of range answers T{}, which
  // is 0 for a byte.
  EXPECT_EQ(0, port.GetItem(1));
  EXPECT_EQ(0, port.GetItem(-1));
  // An edit of the default drops a binding.
  auto bound = Var<Bytes>("b");
  bound->SetValue(Bytes{1, 1});
  ASSERT_TRUE(port.SetBoundVariable(bound));
  EXPECT_EQ(Bytes({1, 1}), port.GetValue());
  // The new array starts from the port's own default, not from the variable's {1, 1}. Binding has
  // also done away with the earlier default {5}, so 6 stands alone.
  port.AddItem(6);
  EXPECT_FALSE(port.HasVariableBound());
  EXPECT_EQ(Bytes({6}), port.GetValue());
}

TEST_F(ScriptDynamicPortsTest, DynamicInputChangeTypeKeepsOnlyWhatStillFits) {
  const auto& text = Engine::TypeOf<std::string>();
  const auto& whole = Engine::TypeOf<int32_t>();
  DynamicInputPort port;
  EXPECT_EQ(&Engine::TypeOf<Engine::Value>(), &port.InputType());
  EXPECT_EQ(Engine::TypeCode::Object, port.InputTypeCode());
  EXPECT_TRUE(port.IsDynamic());
  EXPECT_FALSE(port.IsDynamicArray());
  EXPECT_TRUE(DynamicInputPort(true).IsDynamicArray());

  port.ChangeType(&text);
  EXPECT_EQ(Engine::TypeCode::String, port.InputTypeCode());
  EXPECT_TRUE(port.DefaultValue().IsNull());  // a reference type keeps none
  auto name = Var<std::string>("name");
  name->SetValue(std::string("Mia"));
  ASSERT_TRUE(port.SetBoundVariable(name));
  EXPECT_EQ(Engine::Value(std::string("Mia")), port.GetValue());
  port.ChangeType(&text);  // the same type: nothing changes
  EXPECT_TRUE(port.HasVariableBound());
  // A null type is ignored just like an unchanged one, and the binding survives both.
  port.ChangeType(nullptr);
  EXPECT_TRUE(port.HasVariableBound());

  // A text variable does not fit int32_t, so it is released and the port falls back to the zero
  // value, 0.
  port.ChangeType(&whole);
  EXPECT_FALSE(port.HasVariableBound());
  EXPECT_EQ(Engine::Value(int32_t{0}), port.DefaultValue());
  // The whole number 0 is not a text, so the default is replaced by the one for text, which is
  // none.
  port.ChangeType(&text);
  EXPECT_TRUE(port.DefaultValue().IsNull());

  DynamicInputPort vector;
  // The default is still none at this point, but Vector3 has a zero value, so ChangeType writes
  // (0, 0, 0) instead of returning early.
  vector.ChangeType(&Engine::TypeOf<Engine::Vector3>());
  EXPECT_TRUE(IsVector(vector.DefaultValue(), {0, 0, 0}));
  // A fitting default stays; a default of another type becomes the zero value.
  vector.SetDefaultValue(Engine::Value::From(Engine::Vector3{1, 2, 3}));
  EXPECT_TRUE(IsVector(vector.DefaultValue(), {1, 2, 3}));
  vector.SetDefaultValue(Engine::Value(std::string("x")));
  EXPECT_TRUE(IsVector(vector.DefaultValue(), {0, 0, 0}));
  // None is not kept on a port of a value type either; it turns into the zero value.
  vector.SetDefaultValue(Engine::Value());
  EXPECT_TRUE(IsVector(vector.DefaultValue(), {0, 0, 0}));
}

TEST_F(ScriptDynamicPortsTest, ANoneDefaultIsLeftAloneByATypeThatHoldsNone) {
  Engine::Application::SetIsEditor(true);  // nodes note modifications in the editor only
  BytesAction& node = NewNode();
  // The default is none and stays none, so ChangeType returns before writing and the flag cleared
  // by NewNode stays clear.
  node.anyIn.ChangeType(&Engine::TypeOf<std::string>());
  EXPECT_TRUE(node.anyIn.DefaultValue().IsNull());
  EXPECT_FALSE(node.IsModified());
  // A value type gets its zero value, which is an edit.
  node.anyIn.ChangeType(&Engine::TypeOf<Engine::Vector3>());
  EXPECT_TRUE(IsVector(node.anyIn.DefaultValue(), {0, 0, 0}));
  EXPECT_TRUE(node.IsModified());
}

TEST_F(ScriptDynamicPortsTest, DynamicInputBindsOnlySourcesOfItsChosenType) {
  const auto& whole = Engine::TypeOf<int32_t>();
  DynamicInputPort port;
  port.ChangeType(&whole);
  EXPECT_FALSE(port.SetBoundVariable(nullptr));
  EXPECT_FALSE(port.SetBoundVariable(Var<std::string>("t")));
  EXPECT_FALSE(port.HasVariableBound());
  // A variable of undetermined type takes the port's type.
  auto unknown = std::make_shared<UnknownScriptVariable>("Gone.Type", "u", std::nullopt, false);
  ASSERT_TRUE(port.SetBoundVariable(unknown));
  EXPECT_EQ(&whole, &unknown->InputType());

  OutPort<std::string> textOut;
  OutPort<int32_t> wholeOut;
  EXPECT_FALSE(port.SetBoundPort(nullptr));
  // A refused link returns before the port is touched, which is why the variable is still bound on
  // the next line.
  EXPECT_FALSE(port.SetBoundPort(&textOut));
  EXPECT_TRUE(port.HasVariableBound());
  // A port reads from a variable or from a link, not both, so accepting the link releases the
  // variable.
  ASSERT_TRUE(port.SetBoundPort(&wholeOut));
  EXPECT_FALSE(port.HasVariableBound());
  wholeOut = 12;
  EXPECT_EQ(Engine::Value(int32_t{12}), port.GetValue());
  // A link that no longer fits goes with the change of type.
  port.ChangeType(&Engine::TypeOf<std::string>());
  EXPECT_FALSE(port.HasPortBound());
  // The release is checked from the other side too: the output no longer counts this input among
  // its links.
  EXPECT_EQ(0, wholeOut.LinkCount());
  // Any object never refuses a value: a port that is still "any object" may be null.
  DynamicInputPort any;
  EXPECT_TRUE(any.CanBeNull());
  any.ChangeType(&whole);
  // The answer follows the declared type, which stays "any object", so choosing int32_t does not
  // change it.
  EXPECT_TRUE(any.CanBeNull());
}

// A float input and an "any object" input hang on the same output, so one change of type takes
// both paths: one link is released, the other made again.
TEST_F(ScriptDynamicPortsTest, DynamicOutputChangeTypeRelinksOrReleasesEachInput) {
  DynamicOutputPort out;
  out.ChangeType(&Engine::TypeOf<float>());
  InPort<float> floatIn{2.5f};
  InPort<Engine::Value> anyIn;
  ASSERT_TRUE(floatIn.SetBoundPort(&out));
  ASSERT_TRUE(anyIn.SetBoundPort(&out));
  anyIn.SetDefaultValue(Engine::Value(std::string("kept?")));  // unlinks; link again with a default
  ASSERT_TRUE(anyIn.SetBoundPort(&out));
  out = Engine::Value(1.5f);
  EXPECT_EQ(1.5f, floatIn.GetValue());
  out.ChangeType(&Engine::TypeOf<float>());  // the same type: the value stays
  EXPECT_EQ(Engine::Value(1.5f), out.GetValue());

  // A float input cannot take int32_t, so floatIn is released and reads its own 2.5 again. anyIn
  // accepts any type and is linked anew, with none as its default.
  out.ChangeType(&Engine::TypeOf<int32_t>());
  EXPECT_TRUE(out.GetValue().IsNull());
  EXPECT_FALSE(floatIn.HasPortBound());
  EXPECT_EQ(2.5f, floatIn.GetValue());
  ASSERT_TRUE(anyIn.HasPortBound());
  EXPECT_EQ(&out, anyIn.GetBoundPort());
  EXPECT_TRUE(anyIn.DefaultValue().IsNull());
  // Two inputs were linked before the change; only anyIn is left, and it was not entered twice.
  EXPECT_EQ(1, out.LinkCount());
  out = Engine::Value(int32_t{4});
  EXPECT_EQ(Engine::Value(int32_t{4}), anyIn.GetValue());
}

TEST_F(ScriptDynamicPortsTest, DynamicOutputVariablesAndCopiesFollowTheChosenType) {
  DynamicOutputPort out;
  out.ChangeType(&Engine::TypeOf<int32_t>());
  auto whole = Var<int32_t>("n");
  EXPECT_FALSE(out.SetBoundVariable(Var<std::string>("t")));
  ASSERT_TRUE(out.SetBoundVariable(whole));
  // The default is set as a value, so it reaches the bound variable, which then holds 0.
  out.SetDefaultValue();
  EXPECT_EQ(Engine::Value(int32_t{0}), whole->GetValue());
  out = Engine::Value(int32_t{9});
  EXPECT_EQ(Engine::Value(int32_t{9}), whole->GetValue());
  auto unknown = std::make_shared<UnknownScriptVariable>("Gone.Type", "u", std::nullopt, false);
  // A variable of undetermined type is accepted where the text variable was refused. Null on the
  // next line also answers true, since on an output it means unbinding.
  EXPECT_TRUE(out.SetBoundVariable(unknown));
  EXPECT_TRUE(out.SetBoundVariable(nullptr));
  EXPECT_FALSE(out.HasVariableBound());
  ASSERT_TRUE(out.SetBoundVariable(whole));
  out.ChangeType(&Engine::TypeOf<std::string>());  // the variable no longer fits
  EXPECT_FALSE(out.HasVariableBound());

  // A copy of the node carries the chosen types over before the bindings.
  BytesAction& node = NewNode();
  node.anyIn.ChangeType(&Engine::TypeOf<int32_t>());
  node.anyIn.SetDefaultValue(Engine::Value(int32_t{7}));
  node.anyOut.ChangeType(&Engine::TypeOf<std::string>());
  // A node made this way has ports that are still "any object", so the types checked below can
  // only have come from CopyTo.
  auto* copy = dynamic_cast<BytesAction*>(stage_->CreateNode(Engine::TypeOf<BytesAction>()));
  ASSERT_NE(nullptr, copy);
  node.anyIn.CopyTo(*stage_, *copy, copy->anyIn);
  node.anyOut.CopyTo(*stage_, copy->anyOut);
  EXPECT_EQ(&Engine::TypeOf<int32_t>(), &copy->anyIn.InputType());
  // The 7 arrives as an int32_t default, which the copied port accepts because its type was
  // changed first.
  EXPECT_EQ(Engine::Value(int32_t{7}), copy->anyIn.GetValue());
  EXPECT_EQ(&Engine::TypeOf<std::string>(), &copy->anyOut.OutputType());
}

}  // namespace
}  // namespace VeskScript
