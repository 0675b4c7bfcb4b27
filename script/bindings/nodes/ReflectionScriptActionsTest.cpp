/*
 * Runs the five reflection nodes against small local types and checks lookup, port generation,
 * values, error texts and serialization. Gadget stands for a value type, Robot for a type held by
 * shared handle, and Hidden for a type that is described but never exposed. The fixture exposes
 * the members and registers the nodes before it builds a script with one stage and one event.
 * Tests add nodes to that event, bind outputs to stage variables through Keep(), call Run() and
 * read the variables. Setting the type and the name is enough to resolve a member, so the lookup
 * tests never run the script.
 */
#include "script/bindings/nodes/ReflectionScriptActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "script/exec/Script.h"
#include "script/testing/ScriptTestNodes.h"

namespace ReflectionTest {

using namespace VeskScript;
using VeskScriptTest::TestEvent;

// The one type the tests expose.
struct Gadget {
  int32_t level = 0;
  std::string label;
  VESK_RECORD(Gadget, level, label)

  static int32_t made;
  // Two overloads under one name, so the bare text "Max" cannot be resolved and a declaration with
  // parameter types is required.
  static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
  static double Max(double a, double b) { return a > b ? a : b; }
  int32_t Add(int32_t n) { return level += n; }
  // Covers the three ways a parameter can travel: a by value, b in and out, c out only. With a = 5
  // and b = "hi", b becomes "hi!", c becomes 2.5 and the result is "5hi!". The division is done in
  // float because of the cast; in integers it would give 2.
  std::string Mix(int32_t a, std::string& b, float& c) {
    b += "!";
    c = static_cast<float>(a) / 2;
    return std::to_string(a) + b;
  }
  void Reset() { level = 0; }
  // The parameter is called obj on purpose of the port naming test: the node already has a port
  // with that name.
  std::string Echo(std::string obj) { return obj; }
  int32_t Doubled() const { return level * 2; }
  // Integer division drops the remainder, so an odd value does not survive the round trip: 7
  // stores level 3, and Doubled() then gives 6.
  void SetDoubled(int32_t v) { level = v / 2; }
  // Exposed below with nullptr as its setter, which makes Label the read-only property of the
  // tests. The field label itself is not exposed.
  std::string Label() const { return label; }
  // A template has no address until T is chosen, so the std::string instance is exposed together
  // with its list of type arguments.
  template <class T>
  T Pick(T a) {
    return a;
  }
};
// The tests read this 3 through a static field node and do not write it, so their order does not
// matter.
int32_t Gadget::made = 3;

// Described to the type register, but nothing of it is exposed.
struct Hidden {
  // The record macro below describes this field, yet a lookup must still fail, because description
  // and exposure are separate.
  int32_t level = 0;
  VESK_RECORD(Hidden, level)
  int32_t Add(int32_t n) { return level += n; }
};

// A reference type: instances live behind shared handles, so an unset object port holds none.
class Robot {
 public:
  int32_t volume = 1;
  // The result depends on volume, so it shows whether the call ran before or after a change to it.
  int32_t Beep(int32_t times) { return times * volume; }
  int32_t Volume() const { return volume; }
  void SetVolume(int32_t v) { volume = v; }
  VESK_TYPE_FACTS(Robot) {}
};

// SetUp() calls this for every test, but the members must be added only once per process. The
// initializer of the function's static variable gives that: it runs on the first call and is
// skipped afterwards.
void ExposeOnce() {
  static bool done = [] {
    Engine::MemberRegistry::Expose<Gadget>()
        .Field<&Gadget::level>("level")
        .StaticField<&Gadget::made>("made")
        .Property<&Gadget::Doubled, &Gadget::SetDoubled>("Doubled")
        .Property<&Gadget::Label, nullptr>("Label")
        .Method<static_cast<int32_t (*)(int32_t, int32_t)>(&Gadget::Max)>("Max", {"a", "b"})
        .Method<static_cast<double (*)(double, double)>(&Gadget::Max)>("Max", {"a", "b"})
        .Method<&Gadget::Add>("Add", {"n"})
        .Method<&Gadget::Mix>("Mix", {"a", "b", Engine::Out("c")})
        .Method<&Gadget::Reset>("Reset", {})
        .Method<&Gadget::Echo>("Echo", {"obj"})
        .Method<&Gadget::Pick<std::string>>("Pick", {"a"}, {&Engine::TypeOf<std::string>()});
    // Robot gets a field and a property over the same storage, so a write through Volume can be
    // seen in volume.
    Engine::MemberRegistry::Expose<Robot>()
        .Field<&Robot::volume>("volume")
        .Property<&Robot::Volume, &Robot::SetVolume>("Volume")
        .Method<&Robot::Beep>("Beep", {"times"});
    return true;
  }();
  (void)done;
}

Engine::Value TypeValue(const Engine::TypeInfo& type) { return Engine::Value::OfType(type); }
// Builds a Gadget with an empty label, held by value. A node that changes it hands the changed
// state out through its result port.
Engine::Value GadgetValue(int32_t level) {
  Gadget g;
  g.level = level;
  return Engine::Value::From(g);
}

class ReflectionScriptActionsTest : public ::testing::Test {
 protected:
  // Exposure and registration come before the script, so that the nodes the tests create find both
  // in place.
  void SetUp() override {
    ExposeOnce();
    VeskScriptTest::RegisterScriptTestNodes();
    RegisterReflectionNodes();
    script_ = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Reflect", "Reflect");
    script_->CreateNewStage();
    event_ = Stage().CreateNode<TestEvent>();
  }
  // The editor flag is global and one test turns it on. Clearing it here keeps it from reaching
  // later tests, even when that test stops early at a failed assertion.
  void TearDown() override {
    script_->Dispose();
    Engine::Application::SetIsEditor(false);
  }
  ScriptStage& Stage() { return *script_->GetStage(0); }
  // Nodes run in the order they were added to the event, and some expectations depend on that
  // order.
  template <class T>
  T& Add() {
    auto& node = *Stage().CreateNode<T>();
    event_->onEvent.AddAction(&node);
    return node;
  }
  // A stage variable that keeps what an output wrote.
  std::shared_ptr<IScriptVariable> Keep(OutputPort& port, const Engine::TypeInfo& type, const std::string& name) {
    auto variable = Stage().CreateVariable(type, "", name);
    EXPECT_TRUE(port.SetBoundVariable(variable));
    return variable;
  }
  // Can be called repeatedly in a test: the script is activated on the first call only, then the
  // event fires and one frame of 0.016 s passes. A failed ASSERT in here leaves this helper, not
  // the test that called it.
  void Run() {
    if (!script_->IsActive()) script_->Activate(0);
    ASSERT_TRUE(event_->Fire());
    script_->Update(0.016f);
  }

  std::unique_ptr<Script> script_;
  // Created by the stage and not owned here; do not use it after the script has been disposed.
  TestEvent* event_ = nullptr;
};

// Checks the ports of Mix by name, description and count first, then the values that pass through
// them.
TEST_F(ReflectionScriptActionsTest, CallNodeGrowsPortsPerParameterAndReturnsRefAndOutValues) {
  auto& call = Add<ReflectionCallMethodScriptAction>();
  call.reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Gadget>()));
  // References are written with & in the declaration, and the out parameter c is written the same
  // way as b.
  call.methodName.SetDefaultValue(std::string("Mix(int,string&,float&)"));
  ASSERT_NE(nullptr, call.MethodInfo());
  // Two inputs for three parameters: c is out only and gets no input port.
  ASSERT_EQ(2u, call.MethodParams().size());
  EXPECT_EQ("param-a", call.MethodParams()[0]->FieldName());
  EXPECT_EQ("param-b", call.MethodParams()[1]->FieldName());
  // The number in the text counts from one, so index 1 is described as #2.
  EXPECT_EQ("Parameter #2: b", call.MethodParams()[1]->Description().value_or(""));
  ASSERT_NE(nullptr, call.MethodMainReturn());
  EXPECT_EQ("result", call.MethodMainReturn()->FieldName());
  EXPECT_EQ("return", call.MethodMainReturn()->DisplayName());
  // b appears among the inputs and again here, while the method's own return value is kept apart
  // in MethodMainReturn().
  ASSERT_EQ(2u, call.MethodReturns().size());
  EXPECT_EQ("return-b", call.MethodReturns()[0]->FieldName());
  EXPECT_EQ("return-c", call.MethodReturns()[1]->FieldName());
  EXPECT_EQ("Return #2: c", call.MethodReturns()[1]->Description().value_or(""));
  // Finding the ports by name shows that the node itself lists them, not just the two views.
  EXPECT_NE(nullptr, call.FindInputPort("param-a"));
  EXPECT_NE(nullptr, call.FindOutputPort("return-c", nullptr));

  call.obj.SetDefaultValue(GadgetValue(0));
  call.MethodParams()[0]->SetDefaultValue(Engine::Value(int32_t{5}));
  call.MethodParams()[1]->SetDefaultValue(Engine::Value(std::string("hi")));
  // Bound after the method is resolved, because these output ports do not exist before that.
  auto main = Keep(*call.MethodMainReturn(), Engine::TypeOf<std::string>(), "main");
  auto b = Keep(*call.MethodReturns()[0], Engine::TypeOf<std::string>(), "b");
  auto c = Keep(*call.MethodReturns()[1], Engine::TypeOf<float>(), "c");
  Run();
  EXPECT_EQ("5hi!", *main->GetValue().AsString());
  EXPECT_EQ("hi!", *b->GetValue().AsString());
  // 5 / 2 is exactly 2.5 in float, so comparing for equality holds.
  EXPECT_EQ(Engine::Value(2.5f), c->GetValue());
}

// Each row gives the text typed into the method port and whether it resolves against Gadget.
// Add(string) fails although Add exists, because the parameter types must match too, and the error
// then names just the bare method.
TEST_F(ReflectionScriptActionsTest, MethodDeclarationsResolveOrLogTheirError) {
  struct Case {
    const char* declaration;
    bool resolves;
    const char* error;  // part of the logged error, when one is expected
  };
  // Max<int> stays ambiguous because type arguments are ignored for plain methods and so do not
  // choose between the overloads. Pick(string) fails because a generic method is found only with
  // its type arguments given.
  const std::vector<Case> cases = {
      {"Max(int,int)", true, nullptr},
      {"Max", false, "Ambiguous match"},
      {"Reset", true, nullptr},
      {"Reset()", true, nullptr},
      {"Missing(int)", false, "Unable to find method with name [Missing] in type [ReflectionTest.Gadget]."},
      {"Add(string)", false, "Unable to find method with name [Add] in type [ReflectionTest.Gadget]."},
      // Generic arguments close a generic method; a plain method ignores them.
      {"Pick<string>(string)", true, nullptr},
      {"Pick(string)", false, "Unable to find method with name [Pick] in type [ReflectionTest.Gadget]."},
      {"Add<int>(int)", true, nullptr},
      {"Max<int>", false, "Ambiguous match"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.declaration);
    // Starts before the node is set up, since the errors are logged during the lookup. A fresh
    // capture per row keeps one row's errors out of the next.
    Engine::LogCapture log;
    ReflectionCallMethodScriptAction call;
    // This node belongs to no stage, so its ports are gathered by hand before values are set on
    // them.
    call.GatherPorts();
    call.reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Gadget>()));
    call.methodName.SetDefaultValue(std::string(c.declaration));
    EXPECT_EQ(c.resolves, call.MethodInfo() != nullptr);
    if (c.error) {
      // Asks for at least one match, not exactly one, so a repeated lookup may log the same error
      // again.
      EXPECT_LE(1, log.Count(Engine::LogType::Error, c.error));
    }
    if (!c.resolves) {
      EXPECT_EQ(nullptr, call.MethodMainReturn());
    }
  }
}

// Tries a field, a method and a property on a described type, and one unexposed field on an
// exposed type. All four must fail with an error that names the member and the type.
TEST_F(ReflectionScriptActionsTest, OnlyExposedMembersAreReachable) {
  struct Case {
    const char* name;
    // A function per row, because the rows use different node classes with different name ports
    // and accessors.
    std::function<bool(ScriptStage&)> resolves;
    const char* error;
  };
  // The lambdas capture this by reference, so it has to stay alive until the loop below has called
  // them.
  auto type = TypeValue(Engine::TypeOf<Hidden>());
  const std::vector<Case> cases = {
      {"field of a described type",
       [&](ScriptStage& s) {
         auto* n = s.CreateNode<ReflectionGetFieldScriptAction>();
         n->reflectionType.SetDefaultValue(type);
         n->fieldName.SetDefaultValue(std::string("level"));
         return n->FieldInfo() != nullptr;
       },
       "Unable to find field with name [level] in type [ReflectionTest.Hidden]."},
      {"method of a described type",
       [&](ScriptStage& s) {
         auto* n = s.CreateNode<ReflectionCallMethodScriptAction>();
         n->reflectionType.SetDefaultValue(type);
         n->methodName.SetDefaultValue(std::string("Add(int)"));
         return n->MethodInfo() != nullptr;
       },
       "Unable to find method with name [Add] in type [ReflectionTest.Hidden]."},
      {"unexposed member of the exposed type",
       [&](ScriptStage& s) {
         auto* n = s.CreateNode<ReflectionSetFieldScriptAction>();
         n->reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Gadget>()));
         // Lower case label is the plain field. The exposed property is spelled Label and is of
         // another kind, so it does not help this lookup.
         n->fieldName.SetDefaultValue(std::string("label"));
         return n->FieldInfo() != nullptr;
       },
       "Unable to find field with name [label] in type [ReflectionTest.Gadget]."},
      {"property of a described type",
       [&](ScriptStage& s) {
         auto* n = s.CreateNode<ReflectionGetPropertyScriptAction>();
         n->reflectionType.SetDefaultValue(type);
         n->propertyName.SetDefaultValue(std::string("level"));
         return n->PropertyInfo() != nullptr;
       },
       "Unable to find property with name [level] in type [ReflectionTest.Hidden]."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogCapture log;
    EXPECT_FALSE(c.resolves(Stage()));
    EXPECT_LE(1, log.Count(Engine::LogType::Error, c.error));
  }
}

// Sets up readers and writers on one event, runs them together and then checks the stored results.
// A second run covers a name that no longer resolves.
TEST_F(ReflectionScriptActionsTest, FieldAndPropertyNodesReadAndWrite) {
  auto& getField = Add<ReflectionGetFieldScriptAction>();
  getField.reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Gadget>()));
  getField.fieldName.SetDefaultValue(std::string("level"));
  getField.obj.SetDefaultValue(GadgetValue(4));
  auto level = Keep(getField.result, Engine::TypeOf<int32_t>(), "level");

  // No obj is set on this node: a static field has to be readable without one.
  auto& getStatic = Add<ReflectionGetFieldScriptAction>();
  getStatic.reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Gadget>()));
  getStatic.fieldName.SetDefaultValue(std::string("made"));
  auto made = Keep(getStatic.result, Engine::TypeOf<int32_t>(), "made");

  auto& setField = Add<ReflectionSetFieldScriptAction>();
  setField.reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Gadget>()));
  setField.fieldName.SetDefaultValue(std::string("level"));
  // The object starts at level 1, so the 9 found later can only come from the write.
  setField.obj.SetDefaultValue(GadgetValue(1));
  setField.input.SetDefaultValue(Engine::Value(int32_t{9}));
  auto changed = Keep(setField.result, Engine::TypeOf<Gadget>(), "changed");

  auto& getProperty = Add<ReflectionGetPropertyScriptAction>();
  getProperty.reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Gadget>()));
  getProperty.propertyName.SetDefaultValue(std::string("Doubled"));
  // Level 6 makes the Doubled accessor return 12, a number that is not stored in any field.
  getProperty.obj.SetDefaultValue(GadgetValue(6));
  auto doubled = Keep(getProperty.result, Engine::TypeOf<int32_t>(), "doubled");

  // The capture has to exist before the next node gets its name, because the not writable error is
  // logged at that point and not while running.
  Engine::LogCapture log;
  auto& setReadOnly = Add<ReflectionSetPropertyScriptAction>();
  setReadOnly.reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Gadget>()));
  setReadOnly.propertyName.SetDefaultValue(std::string("Label"));
  EXPECT_LE(1, log.Count(Engine::LogType::Error,
                         "Property with name [Label] was not writable in type [ReflectionTest.Gadget]."));
  // The property is found but has no write accessor, so the two lookups differ here.
  EXPECT_NE(nullptr, setReadOnly.PropertyInfo());
  EXPECT_EQ(nullptr, setReadOnly.MethodInfo());

  Run();
  EXPECT_EQ(Engine::Value(int32_t{4}), level->GetValue());
  EXPECT_EQ(Engine::Value(int32_t{3}), made->GetValue());
  // As gives null when the variable holds another type, so the pointer is checked before it is
  // read.
  const Gadget* gadget = changed->GetValue().As<Gadget>();
  ASSERT_NE(nullptr, gadget);
  EXPECT_EQ(9, gadget->level);
  EXPECT_EQ(Engine::Value(int32_t{12}), doubled->GetValue());

  // Renamed to a property that does not exist: running reads nothing.
  getProperty.propertyName.SetDefaultValue(std::string("Tripled"));
  EXPECT_EQ(nullptr, getProperty.MethodInfo());
  // Clears the 12 left from the first run. If the node still read the old property, 12 would come
  // back and the last check would fail.
  doubled->SetValue(Engine::Value(int32_t{0}));
  Run();
  EXPECT_EQ(Engine::Value(int32_t{0}), doubled->GetValue());
}

// Leaves obj unset on three instance nodes and one static call, and checks the findings shown
// while authoring, then the errors logged while running, and last the same nodes with an object.
TEST_F(ReflectionScriptActionsTest, InstanceMembersNeedAnObject) {
  Engine::Application::SetIsEditor(true);
  auto& call = Add<ReflectionCallMethodScriptAction>();
  call.reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Robot>()));
  call.methodName.SetDefaultValue(std::string("Beep(int)"));
  auto& field = Add<ReflectionGetFieldScriptAction>();
  field.reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Robot>()));
  field.fieldName.SetDefaultValue(std::string("volume"));
  auto& property = Add<ReflectionSetPropertyScriptAction>();
  property.reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Robot>()));
  property.propertyName.SetDefaultValue(std::string("Volume"));
  // The counterexample: a static method with no object must produce no finding and no error.
  auto& staticCall = Add<ReflectionCallMethodScriptAction>();
  staticCall.reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Gadget>()));
  staticCall.methodName.SetDefaultValue(std::string("Max(int,int)"));

  struct Case {
    ScriptNode* node;
    const char* text;
  };
  const std::vector<Case> cases = {
      {&call, "The object instance must be set for instance (non-static) methods."},
      {&field, "The object instance must be set for instance (non-static) fields."},
      {&property, "The object instance must be set for instance (non-static) properties."},
      {&staticCall, nullptr},
  };
  for (const Case& c : cases) {
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int levelFound = -1;
    ScriptNode::FindingText parameter, text;
    bool found = c.node->EvaluateErrorsAndWarnings(levelFound, parameter, text);
    EXPECT_EQ(c.text != nullptr, found) << text.value_or("");
    if (!c.text) continue;
    EXPECT_EQ(0, levelFound);
    EXPECT_EQ("obj", parameter.value_or(""));
    EXPECT_EQ(c.text, text.value_or(""));
  }
  // Run without the object: each instance node logs and the flow goes on.
  Engine::Application::SetIsEditor(false);
  Engine::LogCapture log;
  Run();
  // Three errors for four nodes: the static call adds none. It also shows that a failing node does
  // not stop the ones after it.
  EXPECT_EQ(3, log.Count(Engine::LogType::Error, "Object instance is not set!"));
  EXPECT_FALSE(event_->IsBusy());

  // With the object: the call reaches it, and setting a property keeps the same object.
  auto robot = std::make_shared<Robot>();
  robot->volume = 2;
  // The boxed handle shares ownership of robot, so the three nodes that receive it and this test
  // all refer to one object.
  const Engine::Value handle = Engine::Value::Box(std::static_pointer_cast<void>(robot), Engine::TypeOf<Robot>());
  call.obj.SetDefaultValue(handle);
  // The port exists already, because the method was resolved when its name was set; giving the
  // object later does not rebuild it.
  call.MethodParams()[0]->SetDefaultValue(Engine::Value(int32_t{3}));
  auto beeps = Keep(*call.MethodMainReturn(), Engine::TypeOf<int32_t>(), "beeps");
  property.obj.SetDefaultValue(handle);
  property.input.SetDefaultValue(Engine::Value(int32_t{5}));
  field.obj.SetDefaultValue(handle);
  Run();
  // 3 beeps at volume 2 give 6. Had the property node run first, the volume would be 5 and the
  // result 15.
  EXPECT_EQ(Engine::Value(int32_t{6}), beeps->GetValue());  // the call ran before the volume changed
  // Read through the test's own pointer, which proves that the node changed the object itself and
  // not a copy.
  EXPECT_EQ(5, robot->volume);
}

// Checks how generated ports are named when a parameter collides with a fixed port, and when they
// are kept or rebuilt.
TEST_F(ReflectionScriptActionsTest, SafeNamesAndCanonicalTextKeepThePorts) {
  auto& call = Add<ReflectionCallMethodScriptAction>();
  call.reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Gadget>()));
  call.methodName.SetDefaultValue(std::string("Echo"));
  ASSERT_EQ(1u, call.MethodParams().size());
  // Kept to compare identity later: the same address after the text changes means the port was not
  // replaced, so its value and links are not at risk. It is not used once the type changes.
  DynamicInputPort* port = call.MethodParams()[0];
  EXPECT_EQ("param-obj", port->FieldName());
  // The field name has the prefix param- and cannot collide with obj. The display name has none,
  // so it gets the suffix -2.
  EXPECT_EQ("obj-2", port->DisplayName());
  // From the bare name to the canonical text: same method, same ports.
  call.methodName.SetDefaultValue(std::string("Echo(string)"));
  EXPECT_EQ(port, call.MethodParams()[0]);
  // Another type rebuilds them.
  call.reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Hidden>()));
  // Hidden exposes no Echo, so nothing resolves and the old ports must be gone from the view and
  // from the node's own list.
  EXPECT_TRUE(call.MethodParams().empty());
  EXPECT_EQ(nullptr, call.FindInputPort("param-obj"));
}

// The argument ports exist only after the method is resolved, so reading must bring back the type
// and name as well as the values meant for those ports.
TEST_F(ReflectionScriptActionsTest, ACallNodeReadBackFromTextKeepsItsMethodAndArguments) {
  auto& call = Add<ReflectionCallMethodScriptAction>();
  call.reflectionType.SetDefaultValue(TypeValue(Engine::TypeOf<Gadget>()));
  call.methodName.SetDefaultValue(std::string("Max(int,int)"));
  ASSERT_EQ(2u, call.MethodParams().size());
  // 3 and 8 differ, so swapped arguments would show after reading.
  call.MethodParams()[0]->SetDefaultValue(Engine::Value(int32_t{3}));
  call.MethodParams()[1]->SetDefaultValue(Engine::Value(int32_t{8}));
  const std::string text = script_->SerializeToString();

  Script read(false, false, Engine::Guid::NewGuid(), "Read", "Read");
  ASSERT_TRUE(read.Parse(text));
  // The node is looked up by the ID of the original, which must therefore survive the trip through
  // text. The cast gives null if another node class comes back.
  auto* copy = dynamic_cast<ReflectionCallMethodScriptAction*>(read.GetStage(0)->FindNode(call.ID()));
  ASSERT_NE(nullptr, copy);
  ASSERT_NE(nullptr, copy->MethodInfo());
  EXPECT_EQ("Max", copy->MethodInfo()->name);
  ASSERT_EQ(2u, copy->MethodParams().size());
  EXPECT_EQ(Engine::Value(int32_t{3}), copy->MethodParams()[0]->GetDefaultValue());
  EXPECT_EQ(Engine::Value(int32_t{8}), copy->MethodParams()[1]->GetDefaultValue());
  // The fixture disposes only its own script, so this second one is disposed here.
  read.Dispose();
}

}  // namespace ReflectionTest
