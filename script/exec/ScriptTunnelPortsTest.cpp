/*
 * Exercises proxy and tunnel ports, which an ordinary port makes of itself through CreateProxy and
 * CreateTunnel. The fixture builds a fresh script with one stage and two nodes: the first node's
 * ports are the linked side, and the second is the parent given to input proxies and tunnels. The
 * proxy tests write through the proxy, read the linked port, and then check which answers come
 * from the proxy's own state. The tunnel tests check when a value crosses: at UpdateLinkedPort for
 * inputs, at UpdateTunnelValue for outputs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/device/Application.h"
#include "platform/scene/SceneTypes.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDynamicPorts.h"
#include "script/exec/ScriptFixedTypePorts.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScriptTunnelTest {

using VeskScript::InPort;
using VeskScript::OutPort;
using VeskScript::ScriptAction;
using VeskScript::ScriptPortAttribute;

// A parameter-like node: an input with a description, an output, and a dynamic input.
class HolderAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(HolderAction)
  void OnExecuted() override { SetAsDone(); }
  // Lets a test clear the flag just before an edit, so that a true IsModified afterwards can only
  // come from that edit.
  void ClearModified() { SetIsModifiedFlag(false); }
  // The 1.5 is what the tests expect as the original value, even after SetDefault has changed the
  // current default.
  InPort<float> amount{1.5f};
  OutPort<std::string> text;
  // Its value type can change at run time through ChangeType, which the dynamic tunnel test does
  // twice.
  VeskScript::DynamicInputPort any;
  VESK_FIELDS(HolderAction, ScriptAction, (amount, ScriptPortAttribute("amount", "How much.")),
              (text, ScriptPortAttribute("text", "The text.")), (any, ScriptPortAttribute("any", "")))
};

}  // namespace VeskScriptTunnelTest

namespace VeskScript {
namespace {

using VeskScriptTunnelTest::HolderAction;

class ScriptTunnelPortsTest : public ::testing::Test {
 protected:
  // The node types are registered before any node is created, and GatherPorts runs on both nodes
  // before a test touches their ports.
  void SetUp() override {
    VeskScriptTest::RegisterScriptTestNodes();
    ScriptNodeFactory::Register<HolderAction>();
    script_ = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Tun", "Tun");
    script_->CreateNewStage();
    stage_ = script_->GetStage(0);
    first_ = stage_->CreateNode<HolderAction>();
    second_ = stage_->CreateNode<HolderAction>();
    first_->GatherPorts();
    second_->GatherPorts();
  }
  // The editor switch is static state that outlives the fixture, and the first test turns it on.
  // Putting it back here also covers a test that an ASSERT ended early.
  void TearDown() override { Engine::Application::SetIsEditor(false); }
  template <class T>
  static std::shared_ptr<ScriptVariable<T>> Var(const char* name) {
    // Made with no initial value; a test that needs one calls SetValue.
    return std::make_shared<ScriptVariable<T>>(name, std::nullopt, false);
  }
  std::unique_ptr<Script> script_;
  // Plain pointers obtained from script_ and its stage; the fixture never deletes them.
  ScriptStage* stage_ = nullptr;
  HolderAction* first_ = nullptr;
  HolderAction* second_ = nullptr;
};

TEST_F(ScriptTunnelPortsTest, InputProxyEditsTheFirstNodesPort) {
  Engine::Application::SetIsEditor(true);  // nodes note modifications in the editor only
  std::unique_ptr<InputPort> made = first_->amount.CreateProxy(*stage_, *second_);
  // A cast to a reference throws std::bad_cast on a mismatch, so a port of the wrong kind fails
  // the test here.
  auto& proxy = dynamic_cast<InputProxyPort<float>&>(*made);
  EXPECT_EQ(&first_->amount, proxy.LinkedPort());
  EXPECT_EQ(second_, proxy.ParentNode());
  EXPECT_EQ(first_->amount.FieldName(), proxy.FieldName());
  EXPECT_EQ(first_->amount.DisplayName(), proxy.DisplayName());
  EXPECT_EQ(first_->amount.Description(), proxy.Description());

  // Both flags are cleared so the edit shows which node it marks: the one owning the linked port,
  // not the proxy's parent.
  first_->ClearModified();
  second_->ClearModified();
  proxy.SetDefaultValue(Engine::Value(4.0f));
  EXPECT_EQ(4.0f, first_->amount.DefaultValue());
  EXPECT_TRUE(first_->IsModified());
  EXPECT_FALSE(second_->IsModified());
  // The text form follows the linked port; the proxy's own value is the default it was made with.
  EXPECT_EQ(first_->amount.ToString(), proxy.ToString());
  EXPECT_EQ(1.5f, proxy.GetValue());
  // The proxy was made while the default was 1.5, so the reset takes the linked port from 4.0 back
  // to 1.5. That is also the constructor value here; the typed accessor test tells the two apart
  // with 2.0.
  proxy.ResetToOriginal();
  EXPECT_EQ(1.5f, first_->amount.DefaultValue());

  auto number = Var<float>("n");
  ASSERT_TRUE(proxy.SetBoundVariable(number));
  EXPECT_TRUE(first_->amount.HasVariableBound());
  EXPECT_TRUE(proxy.HasVariableBound());
  EXPECT_EQ(number, proxy.GetBoundVariable());
  // A refused bind must leave the earlier one in place: a string variable and a string output are
  // both turned down, and the float port still has its variable.
  EXPECT_FALSE(proxy.SetBoundVariable(Var<std::string>("t")));
  EXPECT_FALSE(proxy.SetBoundPort(&second_->text));
  EXPECT_TRUE(first_->amount.HasVariableBound());
}

TEST_F(ScriptTunnelPortsTest, OutputProxyForwardsUntilItLetsGo) {
  std::unique_ptr<OutputPort> made = first_->text.CreateProxy(*stage_);
  auto& proxy = dynamic_cast<OutputProxyPort<std::string>&>(*made);
  first_->text = std::string("hello");
  EXPECT_EQ(Engine::Value(std::string("hello")), proxy.GetValue());
  auto words = Var<std::string>("w");
  ASSERT_TRUE(proxy.SetBoundVariable(words));
  EXPECT_EQ(words, first_->text.GetBoundVariable());
  proxy.ResetValue();
  EXPECT_EQ("", first_->text.Value());
  // With the link gone, the proxy no longer reports the variable it had passed on to the linked
  // port.
  proxy.ResetInternals();
  EXPECT_EQ(nullptr, proxy.LinkedPort());
  EXPECT_FALSE(proxy.HasVariableBound());
}

TEST_F(ScriptTunnelPortsTest, TypedAccessorsThroughAProxyReachTheLinkedPort) {
  // Set before the proxy is made, so that the port's original value (1.5) and the default the
  // proxy was made with (2.0) can be told apart below.
  first_->amount.SetDefault(2.0f);
  std::unique_ptr<InputPort> made = first_->amount.CreateProxy(*stage_, *second_);
  // Reached as the typed port the proxy also is, as node code reaches its ports.
  auto& proxy = dynamic_cast<TypedInputPort<float>&>(*made);

  proxy.SetDefault(3.0f);
  EXPECT_EQ(3.0f, first_->amount.DefaultValue());
  EXPECT_EQ(3.0f, proxy.DefaultValue());
  // The linked port's original value; the proxy's own state keeps the default it was made with.
  EXPECT_EQ(1.5f, proxy.OriginalValue());
  EXPECT_EQ(Engine::Value(2.0f), proxy.GetOriginalValue());
  EXPECT_EQ(2.0f, proxy.GetValue());

  auto number = Var<float>("n");
  proxy.SetVariable(number);
  EXPECT_EQ(number, first_->amount.Variable());
  EXPECT_EQ(number, proxy.Variable());
  auto other = Var<float>("m");
  // The second variable replaces the first with no unbinding step between them.
  proxy.SetVariableGeneral(other);
  EXPECT_EQ(other, first_->amount.GetBoundVariable());
  EXPECT_EQ(other, proxy.Variable());

  TypedOutputPort<float> source;
  source = 7.0f;
  // Binding a port displaces the variable, and amount then reads 7.0 from source. The proxy's own
  // GetValue is not forwarded and stays at 2.0.
  proxy.SetPort(&source);
  EXPECT_EQ(&source, first_->amount.Port());
  EXPECT_EQ(&source, proxy.Port());
  EXPECT_FALSE(first_->amount.HasVariableBound());
  EXPECT_EQ(7.0f, first_->amount.GetValue());
  EXPECT_EQ(2.0f, proxy.GetValue());
  // Null unbinds and must also release the link counted on source. Binding again gives a count of
  // 1; a 2 would mean the earlier link was left behind.
  proxy.SetPortGeneral(nullptr);
  EXPECT_FALSE(first_->amount.HasPortBound());
  EXPECT_EQ(0, source.LinkCount());
  proxy.SetPortGeneral(&source);
  EXPECT_EQ(&source, first_->amount.Port());
  EXPECT_EQ(1, source.LinkCount());

  // Back to the default the proxy was made with, on the linked port.
  proxy.ResetToOriginal();
  // The reset drops the port binding as well as the value, so amount no longer refers to source, a
  // local of this test.
  EXPECT_FALSE(first_->amount.HasPortBound());
  EXPECT_EQ(2.0f, first_->amount.DefaultValue());
}

TEST_F(ScriptTunnelPortsTest, TypedAccessorsThroughAnOutputProxyReachTheLinkedPort) {
  std::unique_ptr<OutputPort> made = first_->text.CreateProxy(*stage_);
  auto& proxy = dynamic_cast<TypedOutputPort<std::string>&>(*made);
  proxy.SetValue("hi");
  EXPECT_EQ("hi", first_->text.Value());
  EXPECT_EQ("hi", proxy.Value());
  // This calls the typed port's assignment from a value; it does not rebind the reference. Node
  // code may write this form, so it has to reach the linked port just as SetValue does.
  proxy = std::string("there");
  EXPECT_EQ("there", first_->text.Value());

  auto words = Var<std::string>("w");
  proxy.SetVariable(words);
  EXPECT_EQ(words, first_->text.Variable());
  EXPECT_EQ(words, proxy.Variable());
  // With a variable bound, a value set through the proxy must arrive in that variable too.
  proxy.SetValue("kept");
  EXPECT_EQ(Engine::Value(std::string("kept")), words->GetValue());
  proxy.SetVariableGeneral(nullptr);
  EXPECT_FALSE(first_->text.HasVariableBound());
  proxy.SetVariableGeneral(words);
  EXPECT_EQ(words, first_->text.Variable());
  // The inherited zeroing writes through the forwarded value.
  proxy.SetDefaultValue();
  EXPECT_EQ("", first_->text.Value());

  // Let go, the proxy answers from its own state and leaves the port alone.
  first_->text = std::string("first");
  proxy.ResetInternals();
  proxy.SetValue("own");
  EXPECT_EQ("own", proxy.Value());
  EXPECT_EQ("first", first_->text.Value());
  // words was bound again through the proxy above, so null here shows that the proxy answers from
  // its own state.
  EXPECT_EQ(nullptr, proxy.Variable());
}

TEST_F(ScriptTunnelPortsTest, InputTunnelHandsTheCallersValueOverAtTheStart) {
  // Made with the parameter's default; one of another type gives the zero value.
  auto withDefault = first_->amount.CreateTunnel(*stage_, *second_, Engine::Value(2.0f));
  EXPECT_EQ(Engine::Value(2.0f), withDefault->GetDefaultValue());
  // The string "2" is not converted to 2.0; the result is the same 0.0 as with no default at all.
  auto wrong = first_->amount.CreateTunnel(*stage_, *second_, Engine::Value(std::string("2")));
  EXPECT_EQ(Engine::Value(0.0f), wrong->GetDefaultValue());
  // Without a default argument the tunnel starts at 0.0, not at the 1.5 that amount itself holds.
  auto plain = first_->amount.CreateTunnel(*stage_, *second_);
  EXPECT_EQ(Engine::Value(0.0f), plain->GetDefaultValue());
  EXPECT_EQ(second_, plain->ParentNode());

  auto& tunnel = dynamic_cast<InputTunnelPort<float>&>(*withDefault);
  auto caller = Var<float>("c");
  caller->SetValue(3.0f);
  ASSERT_TRUE(tunnel.SetBoundVariable(caller));
  // amount gets a variable of its own first, to show that UpdateLinkedPort replaces an existing
  // binding with the plain value 3.0.
  auto inner = Var<float>("inner");
  ASSERT_TRUE(first_->amount.SetBoundVariable(inner));
  tunnel.UpdateLinkedPort();
  EXPECT_FALSE(first_->amount.HasVariableBound());
  EXPECT_EQ(3.0f, first_->amount.GetValue());
  caller->SetValue(5.0f);  // later changes do not cross
  EXPECT_EQ(3.0f, first_->amount.GetValue());
  EXPECT_FALSE(tunnel.SetBoundVariable(Var<std::string>("t")));
}

TEST_F(ScriptTunnelPortsTest, TunnelOfADynamicPortFollowsItsType) {
  first_->any.ChangeType(&Engine::TypeOf<int32_t>());
  auto made = first_->any.CreateTunnel(*stage_, *second_);
  EXPECT_EQ(&Engine::TypeOf<int32_t>(), &made->InputType());
  EXPECT_TRUE(made->IsDynamic());
  EXPECT_EQ(Engine::Value(int32_t{0}), made->GetDefaultValue());
  // A string does not fit the int32_t port, so the default stays 0, while the 6 that follows is
  // taken.
  made->SetDefaultValue(Engine::Value(std::string("x")));
  EXPECT_EQ(Engine::Value(int32_t{0}), made->GetDefaultValue());
  made->SetDefaultValue(Engine::Value(int32_t{6}));
  EXPECT_EQ(Engine::Value(int32_t{6}), made->GetDefaultValue());
  // The type changes after the tunnel was made, and the tunnel goes by the new one: for a string
  // port a null default stays null, and UpdateLinkedPort hands that null over.
  first_->any.ChangeType(&Engine::TypeOf<std::string>());
  made->SetDefaultValue(Engine::Value());
  EXPECT_TRUE(made->GetDefaultValue().IsNull());
  dynamic_cast<IInputLinkedPort&>(*made).UpdateLinkedPort();
  EXPECT_TRUE(first_->any.GetValue().IsNull());
}

TEST_F(ScriptTunnelPortsTest, OutputTunnelReceivesEachPushedValue) {
  OutPort<std::string> ret;
  ret.UpdateTunnelValue();  // no tunnel: nothing
  std::unique_ptr<OutputPort> made = ret.CreateTunnel(*stage_);
  auto& tunnel = dynamic_cast<OutputTunnelPort<std::string>&>(*made);
  EXPECT_EQ(&ret, tunnel.LinkedPort());
  EXPECT_EQ(&tunnel, ret.TunnelPort());
  auto result = Var<std::string>("r");
  ASSERT_TRUE(tunnel.SetBoundVariable(result));
  // Assigning to ret does not count as a push; each UpdateTunnelValue call is one. The second push
  // overwrites the first in the tunnel and in its bound variable.
  ret = std::string("first");
  ret.UpdateTunnelValue();
  ret = std::string("last");
  ret.UpdateTunnelValue();
  EXPECT_EQ("last", tunnel.Value());
  EXPECT_EQ(Engine::Value(std::string("last")), result->GetValue());

  // A variable of a base type is refused unless its type is still open; none unbinds.
  EXPECT_FALSE(tunnel.SetBoundVariable(Var<Engine::Value>("o")));
  // A variable whose type is still open is accepted and takes on the tunnel's type, here
  // std::string.
  auto unknown = std::make_shared<UnknownScriptVariable>("Gone.Type", "u", std::nullopt, false);
  EXPECT_TRUE(tunnel.SetBoundVariable(unknown));
  EXPECT_EQ(&Engine::TypeOf<std::string>(), &unknown->InputType());
  EXPECT_TRUE(tunnel.SetBoundVariable(nullptr));
  EXPECT_FALSE(tunnel.HasVariableBound());
  {
    // Over an object type: a variable of a derived type is taken, one of a base type refused.
    FixedTypeOutputPort component(Engine::TypeOf<Engine::Component>());
    auto tunnelOf = component.CreateTunnel(*stage_);
    auto derived =
        std::make_shared<TypedScriptVariable>(Engine::TypeOf<Engine::Transform>(), "t", std::nullopt, false);
    auto base =
        std::make_shared<TypedScriptVariable>(Engine::TypeOf<Engine::Object>(), "o", std::nullopt, false);
    // The variable's type must fit the tunnel's: Transform passes for a Component tunnel, Object
    // does not. The refused bind leaves derived in place.
    EXPECT_TRUE(tunnelOf->SetBoundVariable(derived));
    EXPECT_FALSE(tunnelOf->SetBoundVariable(base));
    EXPECT_EQ(derived, tunnelOf->GetBoundVariable());
  }

  // Either side going away leaves the other without a dangling link.
  tunnel.ResetInternals();
  EXPECT_EQ(nullptr, tunnel.LinkedPort());
  EXPECT_EQ(nullptr, ret.TunnelPort());
  // Pushing after the tunnel has let go must do nothing, as on a port that never had one.
  ret.UpdateTunnelValue();
  auto again = ret.CreateTunnel(*stage_);
  again.reset();
  EXPECT_EQ(nullptr, ret.TunnelPort());
  ret.UpdateTunnelValue();
  std::unique_ptr<OutputPort> later;
  {
    // The port ends with this block while its tunnel lives on in later. The tunnel has to lose its
    // link but still report the type it was made for.
    OutPort<std::string> shortLived;
    later = shortLived.CreateTunnel(*stage_);
  }
  EXPECT_EQ(nullptr, dynamic_cast<OutputTunnelPort<std::string>&>(*later).LinkedPort());
  EXPECT_EQ(&Engine::TypeOf<std::string>(), &later->OutputType());
  // A newer tunnel takes over; the older one hears no more.
  auto older = ret.CreateTunnel(*stage_);
  auto newer = ret.CreateTunnel(*stage_);
  ret = std::string("x");
  ret.UpdateTunnelValue();
  EXPECT_EQ(Engine::Value(std::string("x")), newer->GetValue());
  // Creating a tunnel hands nothing over by itself, so older, which never received a push, still
  // holds the empty string.
  EXPECT_EQ(Engine::Value(std::string("")), older->GetValue());
}

}  // namespace
}  // namespace VeskScript
