/*
 * Drives the callback nodes through FireEngineEvent on a live script and checks what their ports
 * hold, when a second call is dropped and when firing finds nothing. Most tests follow one path:
 * Stage0 builds and activates a script with one event node and a wait action, firing stores the
 * values and marks the node busy, ExecuteTriggers starts the flow, and Update counts the wait down
 * until the node is idle again. Port values are read before the Update that ends the wait, because
 * a finished flow resets its port. The last tests load older script text and read the node
 * attributes from the type information.
 */
#include "script/bindings/EngineCallbackEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "script/document/ScriptNodeAttribute.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScript {
namespace {

using VeskScriptTest::RecordAction;
using VeskScriptTest::WaitAction;

// Written into the script text and parsed for the Script that loads it, so both carry the same
// identity.
const char* const kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Members stay public because the table lambdas call Stage0 through a reference to this base
// class, which protected access would not allow from the classes TEST_F derives.
class EngineCallbackEventsTest : public Engine::TestWorld {
 public:
  // The world is set up before any node registration. The action log is reached through a static
  // call and is shared between tests, so it is emptied here to keep one test's entries out of the
  // next.
  void SetUp() override {
    Engine::TestWorld::SetUp();
    VeskScriptTest::RegisterScriptTestNodes();
    RegisterEngineCallbackEvents();
    RecordAction::Log().clear();
  }

  // A running script whose stage 0 holds one node of class T whose flow waits `frames` frames.
  template <class T>
  T& Stage0(int frames) {
    // Replacing the script destroys the previous one with its stage and nodes, so a reference
    // returned by an earlier Stage0 call must not be used after this.
    script_ = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Events", "Events");
    ScriptStage* stage = script_->CreateNewStage();
    T& event = *stage->CreateNode<T>();
    auto& wait = *stage->CreateNode<WaitAction>();
    wait.frames = frames;
    event.onEvent.AddAction(&wait);
    // Makes stage 0 the current stage. Without it FireEngineEvent finds no stage and returns
    // false.
    script_->Activate(0);
    return event;
  }

  std::unique_ptr<Script> script_;
};

// Each fired class: fired through the helper with its moment's values, which its ports then hold.
TEST_F(EngineCallbackEventsTest, EveryFiredClassStoresItsValuesAndRunsItsFlow) {
  Step(0.25f);  // the frame's delta time, against the fixed step
  Engine::Scene scene = Engine::SceneManager::CreateScene("Room");

  // One row per event class. The rows hold unrelated classes behind ScriptEvent&, and check casts
  // back with an unchecked static_cast, so make, fire and check of a row must all name the same
  // class.
  struct Case {
    const char* name;
    std::function<ScriptEvent&(EngineCallbackEventsTest&)> make;
    std::function<bool(Script&)> fire;
    std::function<void(ScriptEvent&)> check;
  };
  // For classes without ports, where only the flow itself can be checked. PLAIN refers to it by
  // name.
  auto none = [](ScriptEvent&) {};
#define PLAIN(T) \
  {#T, [](EngineCallbackEventsTest& t) -> ScriptEvent& { return t.Stage0<T>(1); }, \
   [](Script& s) { return FireEngineEvent<T>(s); }, none}
  const Case cases[] = {
      PLAIN(OnEngineAwakeScriptEvent),
      PLAIN(OnEngineStartScriptEvent),
      PLAIN(OnEngineEnableScriptEvent),
      PLAIN(OnEngineDisableScriptEvent),
      PLAIN(OnEngineDestroyScriptEvent),
      PLAIN(OnEngineApplicationQuitScriptEvent),
      PLAIN(OnEngineDrawGizmosScriptEvent),
      PLAIN(OnEngineDrawGizmosSelectedScriptEvent),
      {"update", [](EngineCallbackEventsTest& t) -> ScriptEvent& { return t.Stage0<OnEngineUpdateScriptEvent>(1); },
       [](Script& s) { return FireEngineEvent<OnEngineUpdateScriptEvent>(s); },
       [](ScriptEvent& e) { EXPECT_FLOAT_EQ(0.25f, static_cast<OnEngineUpdateScriptEvent&>(e).deltaTime.Value()); }},
      {"late update",
       [](EngineCallbackEventsTest& t) -> ScriptEvent& { return t.Stage0<OnEngineLateUpdateScriptEvent>(1); },
       [](Script& s) { return FireEngineEvent<OnEngineLateUpdateScriptEvent>(s); },
       [](ScriptEvent& e) { EXPECT_FLOAT_EQ(0.25f, static_cast<OnEngineLateUpdateScriptEvent&>(e).deltaTime.Value()); }},
      {"fixed update: the fixed step, not the frame time",
       [](EngineCallbackEventsTest& t) -> ScriptEvent& { return t.Stage0<OnEngineFixedUpdateScriptEvent>(1); },
       [](Script& s) { return FireEngineEvent<OnEngineFixedUpdateScriptEvent>(s); },
       [](ScriptEvent& e) {
         EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), static_cast<OnEngineFixedUpdateScriptEvent&>(e).deltaTime.Value());
         // Guards against the port being filled from the 0.25 frame time. It tells the two apart
         // only while the fixed step itself differs from 0.25.
         EXPECT_NE(0.25f, static_cast<OnEngineFixedUpdateScriptEvent&>(e).deltaTime.Value());
       }},
      {"focus",
       [](EngineCallbackEventsTest& t) -> ScriptEvent& { return t.Stage0<OnEngineApplicationFocusScriptEvent>(1); },
       [](Script& s) { return FireEngineEvent<OnEngineApplicationFocusScriptEvent>(s, true); },
       [](ScriptEvent& e) { EXPECT_TRUE(static_cast<OnEngineApplicationFocusScriptEvent&>(e).focusStatus.Value()); }},
      {"pause",
       [](EngineCallbackEventsTest& t) -> ScriptEvent& { return t.Stage0<OnEngineApplicationPauseScriptEvent>(1); },
       [](Script& s) { return FireEngineEvent<OnEngineApplicationPauseScriptEvent>(s, true); },
       [](ScriptEvent& e) { EXPECT_TRUE(static_cast<OnEngineApplicationPauseScriptEvent&>(e).pauseStatus.Value()); }},
      {"scene loaded",
       [](EngineCallbackEventsTest& t) -> ScriptEvent& { return t.Stage0<OnEngineSceneLoadedScriptEvent>(1); },
       [scene](Script& s) { return FireEngineEvent<OnEngineSceneLoadedScriptEvent>(s, scene, Engine::LoadSceneMode::Additive); },
       [scene](ScriptEvent& e) {
         auto& event = static_cast<OnEngineSceneLoadedScriptEvent&>(e);
         EXPECT_EQ(scene, event.scene.Value());
         EXPECT_EQ(Engine::LoadSceneMode::Additive, event.mode.Value());
       }},
      {"scene unloaded",
       [](EngineCallbackEventsTest& t) -> ScriptEvent& { return t.Stage0<OnEngineSceneUnloadedScriptEvent>(1); },
       [scene](Script& s) { return FireEngineEvent<OnEngineSceneUnloadedScriptEvent>(s, scene); },
       [scene](ScriptEvent& e) { EXPECT_EQ(scene, static_cast<OnEngineSceneUnloadedScriptEvent&>(e).scene.Value()); }},
  };
#undef PLAIN
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordAction::Log().clear();
    ScriptEvent& event = c.make(*this);
    EXPECT_TRUE(c.fire(*script_));
    // Busy already holds here, before ExecuteTriggers: queuing the flow is enough to block a
    // further call.
    EXPECT_TRUE(event.IsBusy());
    script_->ExecuteTriggers();
    // Must come before the Update below, which finishes the flow and with it the stored values.
    c.check(event);
    EXPECT_TRUE(c.fire(*script_));  // found, but dropped while the flow runs
    script_->ExecuteTriggers();
    // Two fires but one start proves the second was dropped. The count begins afresh in each row
    // because Stage0 creates a new WaitAction.
    EXPECT_EQ(1, script_->CurrentStage()->FindNodeOfType<WaitAction>()->starts);
    script_->Update(0.1f);  // the wait ends; the flow completes
    EXPECT_FALSE(event.IsBusy());
  }
}

// Runs one fire-to-idle cycle for a wait of one frame. The argument is passed on as given, so a
// pointer to a derived collider converts to the base pointer only at the Invoke call.
template <class Event, class Arg>
void CheckContactClass(Script& script, Event& event, const Arg& arg, const std::function<void(Event&)>& check) {
  EXPECT_TRUE(FireEngineEvent<Event>(script, arg));
  script.ExecuteTriggers();
  check(event);
  script.Update(0.1f);
  EXPECT_FALSE(event.IsBusy());
}

TEST_F(EngineCallbackEventsTest, ContactClassesCarryTheirRecordOrCollider) {
  auto* object = Engine::GameObject::Create("Ball");
  auto* collider = object->AddComponent<Engine::BoxCollider>();
  auto* collider2D = object->AddComponent<Engine::CircleCollider2D>();
  Engine::Collision collision;
  collision.collider = collider;
  // All components differ, here and in the 2D record, so that reading z as 3 or y as 5 cannot
  // succeed through a mixed-up axis or record.
  collision.relativeVelocity = {1, 2, 3};
  Engine::Collision2D collision2D;
  collision2D.collider = collider2D;
  collision2D.relativeVelocity = {4, 5};

  // Generic because the enter, stay and exit classes share no base that declares the port; only
  // the member name is common to them.
  auto collision3 = [&](auto& event) {
    EXPECT_EQ(collider, event.collision.Value().collider);
    EXPECT_EQ(3.0f, event.collision.Value().relativeVelocity.z);
  };
  auto collision2 = [&](auto& event) {
    EXPECT_EQ(collider2D, event.collision.Value().collider);
    EXPECT_EQ(5.0f, event.collision.Value().relativeVelocity.y);
  };
  // The port holds a weak handle rather than a pointer, so it is resolved back to the collider
  // before comparing.
  auto other3 = [&](auto& event) { EXPECT_EQ(collider, Engine::ObjectOf<Engine::Collider>(event.other.GetValue())); };
  auto other2 = [&](auto& event) {
    EXPECT_EQ(collider2D, Engine::ObjectOf<Engine::Collider2D>(event.other.GetValue()));
  };
// The braces give each class its own trace and event reference, both gone before the next Stage0
// call destroys the script they belong to.
#define CONTACT(T, arg, check)                                                                \
  {                                                                                           \
    SCOPED_TRACE(#T);                                                                         \
    auto& event = Stage0<T>(1);                                                               \
    CheckContactClass<T>(*script_, event, arg, std::function<void(T&)>(check));               \
  }
  CONTACT(OnEngineCollisionEnterScriptEvent, collision, collision3)
  CONTACT(OnEngineCollisionStayScriptEvent, collision, collision3)
  CONTACT(OnEngineCollisionExitScriptEvent, collision, collision3)
  CONTACT(OnEngineCollisionEnter2DScriptEvent, collision2D, collision2)
  CONTACT(OnEngineCollisionStay2DScriptEvent, collision2D, collision2)
  CONTACT(OnEngineCollisionExit2DScriptEvent, collision2D, collision2)
  CONTACT(OnEngineTriggerEnterScriptEvent, collider, other3)
  CONTACT(OnEngineTriggerStayScriptEvent, collider, other3)
  CONTACT(OnEngineTriggerExitScriptEvent, collider, other3)
  CONTACT(OnEngineTriggerEnter2DScriptEvent, collider2D, other2)
  CONTACT(OnEngineTriggerStay2DScriptEvent, collider2D, other2)
  CONTACT(OnEngineTriggerExit2DScriptEvent, collider2D, other2)
#undef CONTACT
}

TEST_F(EngineCallbackEventsTest, UpdateWhileTheFirstFlowRunsIsDroppedAndKeepsTheFirstValue) {
  auto& update = Stage0<OnEngineUpdateScriptEvent>(3);
  // Sets the frame time before firing, since Invoke takes the value at the moment of the call.
  Step(0.1f);
  EXPECT_TRUE(FireEngineEvent<OnEngineUpdateScriptEvent>(*script_));
  script_->ExecuteTriggers();
  auto* wait = script_->CurrentStage()->FindNodeOfType<WaitAction>();
  Step(0.3f);
  EXPECT_TRUE(FireEngineEvent<OnEngineUpdateScriptEvent>(*script_));  // found, but dropped
  // First of the three frames the wait needs. The port still reads 0.1 afterwards, not the 0.3 of
  // the dropped call, and the third Update ends the flow.
  script_->Update(0.3f);
  EXPECT_FLOAT_EQ(0.1f, update.deltaTime.Value());
  EXPECT_EQ(1, wait->starts);
  script_->Update(0.3f);
  script_->Update(0.3f);
  EXPECT_FALSE(update.IsBusy());
  EXPECT_EQ(0.0f, update.deltaTime.Value());  // reset once the flow finished
}

TEST_F(EngineCallbackEventsTest, TriggerEnterFiresForEachColliderOnceItsFlowHasFinished) {
  auto& enter = Stage0<OnEngineTriggerEnterScriptEvent>(1);
  auto* first = Engine::GameObject::Create("First")->AddComponent<Engine::SphereCollider>();
  auto* second = Engine::GameObject::Create("Second")->AddComponent<Engine::SphereCollider>();
  // Both colliders go through the same stage, so this one action counts the starts of both flows.
  auto* wait = script_->CurrentStage()->FindNodeOfType<WaitAction>();
  for (Engine::Collider* collider : {first, second}) {
    FireEngineEvent<OnEngineTriggerEnterScriptEvent>(*script_, collider);
    script_->ExecuteTriggers();
    EXPECT_EQ(collider, Engine::ObjectOf<Engine::Collider>(enter.other.GetValue()));
    // Ends the one-frame wait. Without it the second collider's call would be dropped, the port
    // would keep the first collider and the count would stop at 1.
    script_->Update(0.1f);
  }
  EXPECT_EQ(2, wait->starts);
}

TEST_F(EngineCallbackEventsTest, NothingToFireWithoutAStageOrANode) {
  Script idle(false, false, Engine::Guid::NewGuid(), "Idle", "Idle");
  // The stage exists but is never activated, so this covers the missing current stage rather than
  // a missing node.
  idle.CreateNewStage();
  EXPECT_FALSE(FireEngineEvent<OnEngineAwakeScriptEvent>(idle));  // not running: no current stage
  // Here a stage is current but holds only a start node, so the lookup by type for the awake class
  // fails.
  Stage0<OnEngineStartScriptEvent>(1);
  EXPECT_FALSE(FireEngineEvent<OnEngineAwakeScriptEvent>(*script_));
}

TEST_F(EngineCallbackEventsTest, ObsoleteLevelNodesLoadAndNeverFire) {
  // Both obsolete nodes point onEvent at id 3, the recording action, so a log entry would show
  // that one of them had fired.
  const std::string text = std::string("<script guid=") + kGuid + ">\n<stage index=0 name=\"Old\">\n" +
                           "{\n\t\"id\":1,\n\t\"type\":\"VeskScript.LevelLoadedScriptEvent\",\n\t\"onEvent\":\"3\",\n"
                           "\t\"position\":[X:0 Y:0]\n}\n"
                           "{\n\t\"id\":2,\n\t\"type\":\"VeskScript.OnEngineLevelWasLoadedScriptEvent\",\n"
                           "\t\"onEvent\":\"3\",\n\t\"position\":[X:0 Y:0]\n}\n"
                           "{\n\t\"id\":3,\n\t\"type\":\"VeskScriptTest.RecordAction\",\n\t\"position\":[X:0 Y:0]\n}\n"
                           "</stage>\n</script>\n";
  Script script(false, false, Engine::Guid::Parse(kGuid), "Old", "Old");
  // Asserted, like the two lookups below, because the lines after it dereference what parsing
  // produced.
  ASSERT_TRUE(script.Parse(text));
  ScriptStage& stage = *script.GetStage(0);
  ASSERT_NE(nullptr, stage.FindNodeOfType<LevelLoadedScriptEvent>());
  ASSERT_NE(nullptr, stage.FindNodeOfType<OnEngineLevelWasLoadedScriptEvent>());
  EXPECT_EQ(150, stage.FindNodeOfType<LevelLoadedScriptEvent>()->NodeWidth());
  script.Activate(0);
  // Several frames pass with both nodes in the current stage. They cannot be fired through the
  // helper, as neither class declares Invoke.
  for (int frame = 0; frame < 3; ++frame) script.Update(0.1f);
  EXPECT_TRUE(RecordAction::Log().empty());
  EXPECT_NE(nullptr, Engine::TypeOf<LevelLoadedScriptEvent>().GetAttribute<Engine::ObsoleteAttribute>());
  EXPECT_NE(nullptr, Engine::TypeOf<OnEngineLevelWasLoadedScriptEvent>().GetAttribute<Engine::ObsoleteAttribute>());
}

TEST_F(EngineCallbackEventsTest, NodeAttributes) {
  struct Case {
    const Engine::TypeInfo* type;
    const char* path;
    bool onlyOne;
  };
  // A sample of the family. Level Loaded is the exception: it sits outside the Component group and
  // is not limited to one node.
  const Case cases[] = {
      {&Engine::TypeOf<OnEngineAwakeScriptEvent>(), "Events/Engine/Component/On Engine Awake", true},
      {&Engine::TypeOf<OnEngineCollisionExit2DScriptEvent>(), "Events/Engine/Component/On Engine Collision Exit 2D", true},
      {&Engine::TypeOf<OnEngineDrawGizmosSelectedScriptEvent>(), "Events/Engine/Component/On Engine Draw Gizmos Selected",
       true},
      {&Engine::TypeOf<OnEngineLevelWasLoadedScriptEvent>(), "Events/Engine/Component/On Engine Level Was Loaded", true},
      {&Engine::TypeOf<LevelLoadedScriptEvent>(), "Events/Engine/Level Loaded", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto* attr = c.type->GetAttribute<ScriptNodeAttribute>();
    ASSERT_NE(nullptr, attr);
    EXPECT_EQ(c.path, attr->Path.value_or(""));
    EXPECT_FALSE(attr->AllowInFunctions);
    // Compares both ways, so the false row fails if its flags equal AllowOnlyOne. The limit suits
    // FireEngineEvent, which invokes just the first node of a class in the stage.
    EXPECT_EQ(c.onlyOne, attr->Flags == NodeFlags::AllowOnlyOne);
  }
  EXPECT_EQ("This event occurs whenever a scene has been unloaded.",
            Engine::TypeOf<OnEngineSceneUnloadedScriptEvent>().GetAttribute<ScriptNodeAttribute>()->Description.value_or(""));
}

}  // namespace
}  // namespace VeskScript
