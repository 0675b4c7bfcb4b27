#include "script/bindings/ScriptComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Log.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTypes.h"
#include "platform/scene/WorldTest.h"
#include "script/document/ScriptLimits.h"
#include "script/document/ScriptReferences.h"
#include "script/exec/ScriptDynamicPorts.h"
#include "script/exec/ScriptException.h"
#include "script/exec/ScriptInvocation.h"
#include "script/exec/ScriptManager.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScriptTest {

// Ends the queue runner and the update that started it.
class ComponentOverthrowAction : public VeskScript::ScriptAction {
 public:
  VESK_SCRIPT_NODE(ComponentOverthrowAction)
  void OnExecuted() override { throw VeskScript::OverthrowException("overthrown in the flow"); }
  VESK_FIELDS(ComponentOverthrowAction, VeskScript::ScriptAction)
};

// A scene-object port, to see scene references looked up again.
class ComponentPlaceAction : public VeskScript::ScriptAction {
 public:
  VESK_SCRIPT_NODE(ComponentPlaceAction)
  ComponentPlaceAction() { place.ChangeType(&Engine::TypeOf<Engine::GameObject>()); }
  VeskScript::DynamicInputPort place;
  VESK_FIELDS(ComponentPlaceAction, VeskScript::ScriptAction,
              (place, VeskScript::ScriptPortAttribute("Place", "")))
};

}  // namespace VeskScriptTest

namespace VeskScript {
namespace {

using VeskScriptTest::RecordAction;

const char* const kGuid = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
const char* const kOtherGuid = "9b2c7a44-1d3e-4f55-8a66-7b88c99d0e11";
const char* const kPlaceGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

std::string Block(const std::string& body) { return "{\n" + body + "\t\"position\":[X:0 Y:0]\n}\n"; }

// An engine event node whose flow starts node `target`.
std::string Event(int id, const std::string& kind, int target) {
  return Block("\t\"id\":" + std::to_string(id) + ",\n\t\"type\":\"VeskScript.OnEngine" + kind +
               "ScriptEvent\",\n\t\"onEvent\":\"" + std::to_string(target) + "\",\n");
}
std::string Record(int id, int number) {
  return Block("\t\"id\":" + std::to_string(id) +
               ",\n\t\"type\":\"VeskScriptTest.RecordAction\",\n\t\"number\":" + std::to_string(number) +
               ",\n");
}
std::string Node(int id, const std::string& type, const std::string& more = "") {
  return Block("\t\"id\":" + std::to_string(id) + ",\n\t\"type\":\"" + type + "\",\n" + more);
}
// Each kind records its position in the list (from 1) when its flow runs.
std::string RecordingStage(const std::vector<std::string>& kinds) {
  std::string text;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const int id = static_cast<int>(i) * 2 + 1;
    text += Event(id, kinds[i], id + 1) + Record(id + 1, static_cast<int>(i) + 1);
  }
  return text;
}
std::string ScriptText(const std::string& stage0, const std::string& library = "", const char* guid = kGuid) {
  return std::string("<script guid=") + guid + ">\n" +
         (library.empty() ? "" : "<library>\n" + library + "</library>\n") +
         "<stage index=0 name=\"Main\">\n" + stage0 + "</stage>\n<stage index=1 name=\"End\">\n" +
         Node(1, "VeskScript.StageEntrypointScriptEvent") + "</stage>\n</script>\n";
}
// A stored value given as text.
ScriptComponent::SerializedProperty Text(const char* name, const char* value) {
  return ScriptComponent::SerializedProperty(name, std::string(value));
}

std::shared_ptr<Engine::TextAsset> Asset(const std::string& name, const std::string& text) {
  return std::make_shared<Engine::TextAsset>(name, std::string_view(text));
}

// The numbers recorded so far, in order.
std::vector<int> Recorded() {
  std::vector<int> numbers;
  for (const std::string& entry : RecordAction::Log())
    numbers.push_back(std::stoi(entry.substr(entry.rfind(':') + 1)));
  return numbers;
}

class ScriptComponentTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    Engine::TestWorld::SetUp();
    VeskScriptTest::RegisterScriptTestNodes();
    ScriptNodeFactory::Register<VeskScriptTest::ComponentOverthrowAction>();
    ScriptNodeFactory::Register<VeskScriptTest::ComponentPlaceAction>();
    RecordAction::Log().clear();
    ScriptManager::UnloadEverything();
    Engine::SceneManager::RegisterScene("First", [](Engine::Scene) {});
    Engine::SceneManager::RegisterScene("Second", [](Engine::Scene) {});
  }
  void TearDown() override {
    ScriptBackgroundExecutor::CleanUp();
    ScriptManager::UnloadEverything();
    ScriptReferences::Clear();
    Engine::Application::SetIsPlaying(false);
    Engine::TestWorld::TearDown();
  }

  // A component on a new object, woken and enabled; `prepare` sets its stored fields first.
  ScriptComponent* MakeComponent(const std::string& name, std::shared_ptr<Engine::TextAsset> asset,
                                 const std::function<void(ScriptComponent&)>& prepare = {}) {
    auto* object = Engine::GameObject::Create(name);
    object->SetActive(false);
    auto* component = object->AddComponent<ScriptComponent>();
    component->script.scriptAsset = std::move(asset);
    if (prepare) prepare(*component);
    object->SetActive(true);
    return component;
  }
};

TEST_F(ScriptComponentTest, CallbacksRunFromWakeToDestroyInTheEngineOrder) {
  auto* component = MakeComponent(
      "Door", Asset("door", ScriptText(RecordingStage({"Awake", "Enable", "Start", "Update", "LateUpdate",
                                                       "FixedUpdate", "Disable", "Destroy"}))));
  ASSERT_TRUE(component->CanInvoke());
  std::shared_ptr<Script> script = component->SharedScript();  // kept past the component
  EXPECT_EQ(0, script->CurrentStageIndex());
  EXPECT_EQ(component, script->Owner());
  EXPECT_EQ(nullptr, component->ComponentActor());  // the script declares no actor "this"
  // The awake flow ran at once; the enable flow waits for the start callback.
  EXPECT_EQ(std::vector<int>({1}), Recorded());
  EXPECT_EQ(1u, script->QueuedTriggers());

  Step();
  std::vector<int> firstFrame = Recorded();
  // The fixed step may or may not fall in the first frame; the rest keeps its order.
  std::erase(firstFrame, 6);
  EXPECT_EQ(std::vector<int>({1, 2, 3, 4, 5}), firstFrame);

  RecordAction::Log().clear();
  Engine::DestroyImmediate(component->gameObject());
  EXPECT_EQ(std::vector<int>({7, 8}), Recorded());
  EXPECT_TRUE(script->IsDisposed());
}

TEST_F(ScriptComponentTest, DisablingRunsItsFlowAtOnceAndEnablingWaits) {
  auto* component = MakeComponent("Door", Asset("door", ScriptText(RecordingStage({"Enable", "Disable"}))));
  Step();
  RecordAction::Log().clear();
  component->SetEnabled(false);
  EXPECT_EQ(std::vector<int>({2}), Recorded());
  EXPECT_FALSE(component->GetScript()->CanReceiveEvents());
  component->SetEnabled(true);
  EXPECT_EQ(std::vector<int>({2}), Recorded());
  EXPECT_TRUE(component->GetScript()->CanReceiveEvents());
  Step();
  EXPECT_EQ(std::vector<int>({2, 1}), Recorded());
}

TEST_F(ScriptComponentTest, FixedStepFocusAndPauseReachTheirNodes) {
  MakeComponent(
      "Door",
      Asset("door", ScriptText(RecordingStage({"FixedUpdate", "ApplicationFocus", "ApplicationPause"}))));
  StepFrames(3);
  EXPECT_NE(std::vector<int>(), Recorded());
  RecordAction::Log().clear();
  // Focus and pause flows wait for the next run of the queue.
  Engine::AppLifecycle::SetFocus(false);
  Engine::AppLifecycle::SetPause(true);
  std::vector<int> recorded = Recorded();
  std::erase(recorded, 1);
  EXPECT_EQ(std::vector<int>(), recorded);
  Step();
  recorded = Recorded();
  std::erase(recorded, 1);
  EXPECT_EQ(std::vector<int>({2, 3}), recorded);
}

TEST_F(ScriptComponentTest, StoredValuesGoIntoPublicVariables) {
  const std::string library =
      "<variable name=\"speed\" type=\"System.Single\" public=\"1\" default=\"1\">\n"
      "<variable name=\"title\" type=\"System.String\" public=\"1\" default=\"\"\"\">\n"
      "<variable name=\"secret\" type=\"System.Int32\" public=\"0\" default=\"4\">\n"
      "<variable name=\"target\" type=\"System.Object\" public=\"1\">\n"
      "<variable name=\"picked\" type=\"System.Object\" public=\"1\">\n"
      "<variable name=\"both\" type=\"System.Object\" public=\"1\">\n";
  auto asset = Asset("door", ScriptText(Record(1, 0), library));
  auto* door = Engine::GameObject::Create("DoorTarget");
  auto* other = Engine::GameObject::Create("Other");
  Engine::LogCapture log;
  auto* first = MakeComponent("First", asset, [&](ScriptComponent& c) {
    c.serializedObjects = {Engine::ObjectValue(other)};
    std::vector<ScriptComponent::SerializedProperty> props = {
        Text("speed", "2.5"),
        Text("title", "\"hello\""),
        Text("secret", "9"),   // not public: skipped
        Text("missing", "1"),  // no such variable: skipped
        {"target", Engine::ObjectValue(door)},
        Text("picked", "[IOBJ:0]"),
        Text("both", "[IOBJ:0]"),
    };
    props.back().objValue = Engine::ObjectValue(door);  // the object wins over the text
    c.serializedProps = std::move(props);
  });
  auto* second = MakeComponent("Second", asset);
  ASSERT_TRUE(first->CanInvoke());
  ASSERT_TRUE(second->CanInvoke());
  EXPECT_EQ(0, log.Count(Engine::LogType::Error));
  EXPECT_EQ(1, ScriptManager::LoadedScriptCount());  // one parse for both

  ScriptLibrary& mine = first->GetScript()->Library();
  EXPECT_EQ(Engine::Value(2.5f), mine.FindVariable("speed")->GetValue());
  EXPECT_EQ(Engine::Value(std::string("hello")), mine.FindVariable("title")->GetValue());
  EXPECT_EQ(Engine::Value(int32_t{4}), mine.FindVariable("secret")->GetValue());
  EXPECT_EQ(door, Engine::ObjectOf<Engine::GameObject>(mine.FindVariable("target")->GetValue()));
  EXPECT_EQ(other, Engine::ObjectOf<Engine::GameObject>(mine.FindVariable("picked")->GetValue()));
  EXPECT_EQ(door, Engine::ObjectOf<Engine::GameObject>(mine.FindVariable("both")->GetValue()));
  // The parse was kept on the property.
  EXPECT_EQ(Engine::Value(2.5f), (*first->serializedProps)[0].cachedValue.value_or(Engine::Value()));

  // The other copy and the master keep the defaults.
  EXPECT_EQ(Engine::Value(1.0f), second->GetScript()->Library().FindVariable("speed")->GetValue());
  EXPECT_EQ(
      Engine::Value(1.0f),
      ScriptManager::FindScript(Engine::Guid::Parse(kGuid))->Library().FindVariable("speed")->GetValue());
  EXPECT_NE(first->GetScript(), second->GetScript());
}

TEST(ScriptComponentParseUtilityTest, ObjectsByIndexAreTrackedOnceInOrderOfFirstUse) {
  const std::vector<Engine::Value> objects = {Engine::Value(int32_t{10}), Engine::Value(int32_t{11}),
                                              Engine::Value(int32_t{12})};
  ScriptComponent::ParseUtility utility(&objects);
  EXPECT_FALSE(utility.TrackedIndices().has_value());
  utility.SetEnableTracking(true);
  struct Case {
    int32_t index;
    bool found;
  };
  const Case cases[] = {{2, true}, {-1, false}, {3, false}, {0, true}, {2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Engine::Value found = utility.FindObjectByIndex(c.index);
    EXPECT_EQ(c.found, !found.IsNull());
    if (c.found) {
      EXPECT_EQ(objects[static_cast<std::size_t>(c.index)], found);
    }
  }
  EXPECT_EQ(std::vector<int32_t>({2, 0}), utility.TrackedIndices().value_or(std::vector<int32_t>()));
  utility.SetEnableTracking(false);
  EXPECT_FALSE(utility.EnableTracking());
  ScriptComponent::ParseUtility noTable(nullptr);
  EXPECT_TRUE(noTable.FindObjectByIndex(0).IsNull());
}

TEST(ScriptComponentPropertyTest, ParseIsKeptUntilReadBack) {
  ScriptComponent::SerializedProperty property("speed", std::string("2"));
  const Engine::TypeInfo* type = &Engine::TypeOf<float>();
  EXPECT_EQ(Engine::Value(2.0f), property.GetValue(nullptr, type, nullptr, false));
  property.value = "3";
  EXPECT_EQ(Engine::Value(2.0f), property.GetValue(nullptr, type, nullptr, false));  // cached
  EXPECT_EQ(Engine::Value(3.0f), property.GetValue(nullptr, type, nullptr, true));
  property.value.clear();
  property.cachedValue.reset();
  EXPECT_TRUE(property.GetValue(nullptr, type, nullptr, false).IsNull());
}

TEST_F(ScriptComponentTest, UnusedStoredValuesAreCleaned) {
  auto asset = Asset(
      "door", ScriptText(Record(1, 0), "<variable name=\"speed\" type=\"System.Single\" public=\"1\">\n"));
  auto* component = MakeComponent("Door", asset, [](ScriptComponent& c) {
    c.serializedProps =
        std::vector<ScriptComponent::SerializedProperty>{Text("gone", "1"), Text("speed", "3")};
  });
  EXPECT_TRUE(component->CleanUnusedVariables());
  ASSERT_EQ(1u, component->serializedProps->size());
  EXPECT_EQ("speed", (*component->serializedProps)[0].name);
  EXPECT_FALSE(component->CleanUnusedVariables());
  (*component->serializedProps)[0].cachedValue = Engine::Value(9.0f);
  component->SetIsDirty(false);
  component->OnAfterDeserialize();  // read back from storage: parses are made afresh
  EXPECT_TRUE(component->IsDirty());
  EXPECT_FALSE((*component->serializedProps)[0].cachedValue.has_value());
  component->SetIsDirty(false);
  component->RevertValues();
  EXPECT_FALSE(component->serializedProps.has_value());
  EXPECT_TRUE(component->IsDirty());
  EXPECT_FALSE(component->CleanUnusedVariables());
}

TEST_F(ScriptComponentTest, ContactFlowsWaitForTheNextUpdate) {
  auto* component =
      MakeComponent("Door", Asset("door", ScriptText(RecordingStage({"TriggerEnter", "TriggerExit2D",
                                                                     "CollisionEnter", "CollisionStay2D"}))));
  Step();
  auto* other = Engine::GameObject::Create("Ball")->AddComponent<Engine::BoxCollider>();
  auto* other2D = Engine::GameObject::Create("Ball2D")->AddComponent<Engine::BoxCollider2D>();
  Engine::ContactHandler& handler = *component;
  handler.OnTriggerEnter(other);
  handler.OnTriggerExit2D(other2D);
  Engine::Collision collision;
  collision.collider = other;
  handler.OnCollisionEnter(collision);
  handler.OnCollisionStay2D(Engine::Collision2D{});
  EXPECT_TRUE(RecordAction::Log().empty());
  EXPECT_EQ(4u, component->GetScript()->QueuedTriggers());
  Step();
  EXPECT_EQ(std::vector<int>({1, 2, 3, 4}), Recorded());
}

TEST_F(ScriptComponentTest, PhysicsContactsReachTheTriggerNodeThroughFrames) {
  auto* zone = Engine::GameObject::Create("Zone");
  zone->AddComponent<Engine::BoxCollider>()->isTrigger = true;
  zone->SetActive(false);
  auto* component = zone->AddComponent<ScriptComponent>();
  component->script.scriptAsset = Asset("zone", ScriptText(RecordingStage({"TriggerEnter", "TriggerExit"})));
  zone->SetActive(true);
  auto* ball = Engine::GameObject::Create("Ball");
  ball->AddComponent<Engine::SphereCollider>();
  ball->AddComponent<Engine::Rigidbody>()->isKinematic = true;
  ball->transform()->SetPosition({5, 0, 0});
  Step();
  EXPECT_TRUE(RecordAction::Log().empty());
  ball->transform()->SetPosition({0.5f, 0, 0});
  Step();
  EXPECT_EQ(std::vector<int>({1}), Recorded());
  ball->transform()->SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(std::vector<int>({1, 2}), Recorded());
}

TEST_F(ScriptComponentTest, NodesAreCollectedAgainAfterAStageChange) {
  // Stage 1 has an update node; stage 0 has a late-update node only.
  const std::string text = std::string("<script guid=") + kGuid + ">\n<stage index=0 name=\"Main\">\n" +
                           Event(1, "LateUpdate", 2) + Record(2, 1) +
                           "</stage>\n<stage index=1 name=\"Next\">\n" + Event(1, "Update", 2) +
                           Record(2, 2) + Event(3, "LateUpdate", 4) + Record(4, 3) + "</stage>\n</script>\n";
  auto* component = MakeComponent("Door", Asset("door", text));
  Step();
  EXPECT_EQ(std::vector<int>({1}), Recorded());
  component->GetScript()->NavigateToStage(1);
  RecordAction::Log().clear();
  Step();  // the update collects the new stage's nodes
  Step();
  std::vector<int> recorded = Recorded();
  ASSERT_FALSE(recorded.empty());
  EXPECT_EQ(1, component->GetScript()->CurrentStageIndex());
  EXPECT_EQ(0, std::count(recorded.begin(), recorded.end(), 1));
  EXPECT_GT(std::count(recorded.begin(), recorded.end(), 2), 0);
  EXPECT_GT(std::count(recorded.begin(), recorded.end(), 3), 0);

  // Leaving the last stage ends the script; the next update disables the component.
  component->GetScript()->NavigateToStage(2);
  StepFrames(2);
  EXPECT_FALSE(component->enabled());
}

TEST_F(ScriptComponentTest, MarkedComponentHandsItsScriptToTheExecutor) {
  const std::string stage0 =
      Event(1, "Destroy", 2) +
      Node(2, "VeskScriptTest.WaitAction", "\t\"frames\":2,\n\t\"onFinished\":\"3\",\n") + Record(3, 7);
  auto* component = MakeComponent("Door", Asset("door", ScriptText(stage0)));
  Step();
  std::shared_ptr<Script> script = component->SharedScript();
  script->MarkShouldContinue();
  Engine::DestroyImmediate(component->gameObject());
  EXPECT_FALSE(script->IsDisposed());
  EXPECT_TRUE(script->IsActive());
  EXPECT_FALSE(script->CanReceiveEvents());
  EXPECT_EQ(nullptr, script->Owner());
  EXPECT_EQ(1u, ScriptBackgroundExecutor::ScriptCount());
  EXPECT_TRUE(RecordAction::Log().empty());  // the destroy flow waits in the executor's updates

  StepFrames(3);
  EXPECT_EQ(std::vector<int>({7}), Recorded());
  script->NavigateToStage(1);
  StepFrames(2);
  EXPECT_EQ(0u, ScriptBackgroundExecutor::ScriptCount());
}

TEST_F(ScriptComponentTest, EachComponentTakesItsOwnCopysActorThis) {
  std::string text = ScriptText(Record(1, 0));
  text.insert(text.find('\n') + 1, "<actor name=\"this\">\n");
  auto asset = Asset("door", text);
  auto* first = MakeComponent("First", asset);
  auto* second = MakeComponent("Second", asset);
  ASSERT_NE(nullptr, first->ComponentActor());
  ASSERT_NE(nullptr, second->ComponentActor());
  EXPECT_NE(first->ComponentActor(), second->ComponentActor());
  EXPECT_EQ(first->GetScript(), first->ComponentActor()->GetScript());
  EXPECT_EQ(first->gameObject(), first->ActorObject());
  EXPECT_EQ("this", first->ActorName());
  first->SetEnabled(false);
  Engine::DestroyImmediate(first);
  Step();
  EXPECT_NE(nullptr, second->ComponentActor());
}

// The component is the link of its actor "this": events sent to that actor reach its own script only.
TEST_F(ScriptComponentTest, EventsToActorThisReachTheComponentsOwnScript) {
  std::string stage = Node(1, "VeskScript.ActorEventScriptEvent",
                           "\t\"actor\":[ACTOR:this],\n\t\"eventName\":\"Open\",\n\t\"onEvent\":\"2\",\n") +
                      Record(2, 7);
  std::string text = ScriptText(stage);
  text.insert(text.find('\n') + 1, "<actor name=\"this\">\n");
  auto asset = Asset("door", text);
  auto* first = MakeComponent("First", asset);
  auto* second = MakeComponent("Second", asset);
  ASSERT_NE(nullptr, first->ComponentActor());

  first->SendEvent("Open");
  Step();
  EXPECT_EQ(std::vector<int>{7}, Recorded()) << "the first component's script only";
  // Through the actor's links, as an actor send node does.
  EXPECT_TRUE(first->ComponentActor()->SendEventToAllLinks("Open", Engine::Value(3)));
  Step();
  EXPECT_EQ((std::vector<int>{7, 7}), Recorded());
  EXPECT_TRUE(second->SendEvent("Open", Engine::Value(2.5f)));
  Step();
  EXPECT_EQ((std::vector<int>{7, 7, 7}), Recorded());

  // A disabled component's script refuses events.
  first->SetEnabled(false);
  EXPECT_FALSE(first->SendEvent("Open", 0, 0.0f, Engine::Value()));
  Step();
  EXPECT_EQ((std::vector<int>{7, 7, 7}), Recorded());
}

// Script messages reach the current stage's message events of each enabled component's script.
TEST_F(ScriptComponentTest, ScriptMessagesReachTheMessageEventsOfEnabledComponents) {
  std::string stage = Node(1, "VeskScript.ScriptMessageScriptEvent",
                           "\t\"messageName\":\"Ring\",\n\t\"onEvent\":\"2\",\n") +
                      Record(2, 9);
  auto* component = MakeComponent("Bell", Asset("bell", ScriptText(stage)));
  EXPECT_TRUE(component->SendMessage("Ring", {}));
  EXPECT_FALSE(component->SendMessage("Knock", {})) << "no event listens";
  Step();
  EXPECT_EQ(std::vector<int>{9}, Recorded());
  // Found through the object's components, as the sending nodes find them.
  auto receivers = scriptmessages::ReceiversOf(*component->gameObject());
  ASSERT_EQ(1u, receivers.size());
  EXPECT_TRUE(receivers[0]->ReceiveScriptMessage("Ring", {}));
  Step();
  EXPECT_EQ((std::vector<int>{9, 9}), Recorded());
  component->SetEnabled(false);
  EXPECT_FALSE(component->SendMessage("Ring", {}));
}

TEST_F(ScriptComponentTest, ComponentsShareOneTrackerAndOneExecutor) {
  auto asset = Asset("door", ScriptText(Record(1, 0)));
  MakeComponent("A", asset);
  auto* tracker = VeskScriptEngineTracker::Instance();
  auto* executor = ScriptBackgroundExecutor::Instance();
  ASSERT_NE(nullptr, tracker);
  ASSERT_NE(nullptr, executor);
  MakeComponent("B", asset);
  MakeComponent("C", asset);
  EXPECT_EQ(tracker, VeskScriptEngineTracker::Instance());
  EXPECT_EQ(executor, ScriptBackgroundExecutor::Instance());
}

TEST_F(ScriptComponentTest, SceneUnloadDropsMastersOfDestroyedComponents) {
  Engine::SceneManager::LoadScene("First");
  Step();
  auto kept = Asset("kept", ScriptText(Record(1, 0), "", kGuid));
  auto dropped = Asset("dropped", ScriptText(Record(1, 0), "", kOtherGuid));
  MakeComponent("Kept", kept);
  auto* gone = MakeComponent("Dropped", dropped);
  Step();
  EXPECT_EQ(2, ScriptManager::LoadedScriptCount());
  Engine::DestroyImmediate(gone->gameObject());
  Step();
  dropped.reset();

  Engine::SceneManager::LoadScene("Second");
  Step();
  EXPECT_EQ(1, ScriptManager::LoadedScriptCount());
  EXPECT_NE(nullptr, ScriptManager::FindScript(Engine::Guid::Parse(kGuid)));
  EXPECT_EQ(nullptr, ScriptManager::FindScript(Engine::Guid::Parse(kOtherGuid)));
}

TEST_F(ScriptComponentTest, SceneNoticesFireTheirNodesAndRefreshSceneReferences) {
  const std::string stage0 =
      RecordingStage({"SceneLoaded", "SceneUnloaded"}) +
      Node(9, "VeskScriptTest.ComponentPlaceAction", std::string("\t\"place\":[SOBJ:") + kPlaceGuid + "],\n");
  auto* component = MakeComponent("Door", Asset("door", ScriptText(stage0)));
  Engine::DontDestroyOnLoad(component->gameObject());
  Step();
  auto placeOf = [](Script& script) {
    return &script.GetStage(0)->FindNodeOfType<VeskScriptTest::ComponentPlaceAction>()->place;
  };
  Script& copy = *component->GetScript();
  Script& master = *ScriptManager::FindScript(Engine::Guid::Parse(kGuid));
  ASSERT_TRUE(placeOf(copy)->IsSceneRef());
  ASSERT_TRUE(placeOf(master)->IsSceneRef());
  EXPECT_TRUE(placeOf(copy)->GetDefaultValue().IsNull());

  auto* target = Engine::GameObject::Create("Target");
  Engine::DontDestroyOnLoad(target);
  ScriptReferences::RegisterSceneObject(Engine::Guid::Parse(kPlaceGuid), -1, Engine::ObjectValue(target));
  Engine::SceneManager::LoadScene("First");
  Step();
  // The holder refreshes its copy, the tracker the registry's master.
  EXPECT_EQ(target, Engine::ObjectOf<Engine::GameObject>(placeOf(copy)->GetDefaultValue()));
  EXPECT_EQ(target, Engine::ObjectOf<Engine::GameObject>(placeOf(master)->GetDefaultValue()));
  std::vector<int> recorded = Recorded();
  EXPECT_NE(recorded.end(), std::find(recorded.begin(), recorded.end(), 1));

  // A disabled component hears no notices; the tracker still does.
  placeOf(copy)->SetDefaultValue(Engine::Value());
  placeOf(master)->SetDefaultValue(Engine::Value());
  component->SetEnabled(false);
  RecordAction::Log().clear();
  Engine::SceneManager::LoadScene("Second");  // unloads First, loads Second
  Step();
  EXPECT_TRUE(placeOf(copy)->GetDefaultValue().IsNull());
  EXPECT_EQ(target, Engine::ObjectOf<Engine::GameObject>(placeOf(master)->GetDefaultValue()));
  EXPECT_TRUE(RecordAction::Log().empty());
}

TEST_F(ScriptComponentTest, FailuresDisableTheComponent) {
  struct Case {
    const char* name;
    std::shared_ptr<Engine::TextAsset> asset;
    const char* error;
    bool hasScript;
  };
  const std::string overthrow = Node(2, "VeskScriptTest.ComponentOverthrowAction");
  const Case cases[] = {
      {"no asset", nullptr,
       "Unable to create script. You need to specify a script. Disable this component if you do not wish to use it.",
       false},
      {"a text past the line bound gives no script",
       Asset("long", std::string("<script guid=") + kGuid + ">\n" +
                         std::string(ScriptLimits::MaxLineLength + 1, 'x')),
       "Exception when loading the script: long", false},
      {"the awake flow fails", Asset("awake", ScriptText(Event(1, "Awake", 2) + overthrow)),
       "Exception when loading the script: awake", true},
      {"the start flow fails", Asset("start", ScriptText(Event(1, "Start", 2) + overthrow)),
       "overthrown in the flow", true},
      {"the update flow fails", Asset("update", ScriptText(Event(1, "Update", 2) + overthrow)),
       "overthrown in the flow", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Engine::LogCapture log;
    auto* component = MakeComponent("Door", c.asset);
    Step();
    EXPECT_FALSE(component->enabled());
    EXPECT_TRUE(log.Contains(c.error));
    EXPECT_EQ(c.hasScript, component->GetScript() != nullptr);
    Step();  // a disabled component is left alone
    EXPECT_FALSE(component->enabled());
  }
}

}  // namespace
}  // namespace VeskScript
