/*
 * Drives real holders through a test world and checks what becomes of their scripts, GUIDs and
 * hidden service objects. Most tests build a script asset from text, let MakeActivator wake and
 * start an activator on it, then change scenes, destroy the holder or step frames. The log of
 * RecordAction, the script registry and the background executor are shared state, so the fixture
 * clears them around the tests. Expected values are read back from these and from the script
 * itself.
 */
#include "script/bindings/ScriptHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/HideFlags.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTypes.h"
#include "platform/scene/WorldTest.h"
#include "script/document/ScriptLimits.h"
#include "script/document/ScriptReferences.h"
#include "script/exec/ScriptDynamicPorts.h"
#include "script/exec/ScriptInvocation.h"
#include "script/exec/ScriptManager.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScriptTest {

// A scene-object port, to see scene references looked up again.
class HolderPlaceAction : public VeskScript::ScriptAction {
 public:
  // The port gets its GameObject type in the constructor, so it is already typed when a node's
  // text is read into it.
  VESK_SCRIPT_NODE(HolderPlaceAction)
  HolderPlaceAction() { place.ChangeType(&Engine::TypeOf<Engine::GameObject>()); }
  VeskScript::DynamicInputPort place;
  VESK_FIELDS(HolderPlaceAction, VeskScript::ScriptAction,
              (place, VeskScript::ScriptPortAttribute("Place", "")))
};

}  // namespace VeskScriptTest

namespace VeskScript {
namespace {

using VeskScriptTest::RecordAction;
using VeskScriptTest::TestEvent;
using VeskScriptTest::WaitAction;

// Two different GUIDs, so a test can tell which source an answer came from and two assets count as
// two scripts in the registry.
const char* const kGuid = "6fa459ea-ee8a-3ca4-894e-db77e160355e";
const char* const kOtherGuid = "886313e1-3b8a-5372-9b90-0c9aee199e5d";

// The position entry follows the body directly, so each body has to end with a comma and a line
// break.
std::string Block(const std::string& body) { return "{\n" + body + "\t\"position\":[X:0 Y:0]\n}\n"; }

// Stage 0: a hand-fired event waits two frames, then records; stage 1 is empty.
std::string ScriptText(const char* guid = kGuid) {
  // The blocks are chained by id: onEvent of node 1 names node 2, and onFinished of node 2 names
  // node 3, which records the number 5. Ids count per stage, so stage 1 starts again at 1.
  return std::string("<script guid=") + guid + ">\n<stage index=0 name=\"Main\">\n" +
         Block("\t\"id\":1,\n\t\"type\":\"VeskScriptTest.TestEvent\",\n\t\"onEvent\":\"2\",\n") +
         Block(
             "\t\"id\":2,\n\t\"type\":\"VeskScriptTest.WaitAction\",\n\t\"frames\":2,\n\t\"onFinished\":"
             "\"3\",\n") +
         Block("\t\"id\":3,\n\t\"type\":\"VeskScriptTest.RecordAction\",\n\t\"number\":5,\n") +
         "</stage>\n<stage index=1 name=\"End\">\n" +
         Block("\t\"id\":1,\n\t\"type\":\"VeskScript.StageEntrypointScriptEvent\",\n") +
         "</stage>\n</script>\n";
}

std::shared_ptr<Engine::TextAsset> Asset(const std::string& name, const std::string& text) {
  return std::make_shared<Engine::TextAsset>(name, std::string_view(text));
}

// A holder without a script of its own, to see the base's GUID rule.
class AssetOnlyHolder final : public ScriptHolder {
 public:
  // Always null, so ScriptGuid goes on to the cache and the asset, while ScriptActive and
  // InvokeFunction take their branches without a script.
  std::shared_ptr<Script> SharedScript() const override { return nullptr; }
  std::shared_ptr<Engine::TextAsset> ScriptAsset() const override { return asset; }
  std::string InstanceName() const override { return "AssetOnly"; }
  std::shared_ptr<Engine::TextAsset> asset;
  VESK_TYPE_FACTS(AssetOnlyHolder) { facts.isComponent = true; }

 protected:
  void OnDestroyed(bool) override {}
  void UpdateScriptGuid() override {}
};

// Clears the shared state both before and after a test, so neither an earlier test nor a later one
// sees its scripts or records.
class ScriptHolderTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    Engine::TestWorld::SetUp();
    VeskScriptTest::RegisterScriptTestNodes();
    ScriptNodeFactory::Register<VeskScriptTest::HolderPlaceAction>();
    RecordAction::Log().clear();
    ScriptManager::UnloadEverything();
    // The scenes have empty builders: loading one sends the notices and removes the old scene's
    // objects, but adds nothing of its own.
    Engine::SceneManager::RegisterScene("First", [](Engine::Scene) {});
    Engine::SceneManager::RegisterScene("Second", [](Engine::Scene) {});
  }
  void TearDown() override {
    ScriptBackgroundExecutor::CleanUp();
    ScriptManager::UnloadEverything();
    // The quit test turns this flag on, so it is put back for the tests that follow.
    Engine::Application::SetIsEditor(false);
    Engine::TestWorld::TearDown();
  }

  // An activator on a new object, woken and started.
  ScriptActivator* MakeActivator(const std::string& name, std::shared_ptr<Engine::TextAsset> asset,
                                 bool activateAtStart = true) {
    // The object stays inactive while the settings are filled in, so the component wakes only at
    // SetActive(true). The Step after that runs Start, which reads the asset and activateAtStart;
    // setting them later would be too late for it.
    auto* object = Engine::GameObject::Create(name);
    object->SetActive(false);
    auto* activator = object->AddComponent<ScriptActivator>();
    activator->script.scriptAsset = std::move(asset);
    activator->activateAtStart = activateAtStart;
    object->SetActive(true);
    Step();
    return activator;
  }
  // Looks only in the current stage, so it is meant for a script that is running stage 0.
  static TestEvent* EventOf(Script& script) { return script.CurrentStage()->FindNodeOfType<TestEvent>(); }
};

TEST_F(ScriptHolderTest, FirstHolderMakesOneTrackerAndOneExecutorThatOutliveSceneChanges) {
  Engine::SceneManager::LoadScene("First");
  Step();
  auto asset = Asset("door", ScriptText());
  MakeActivator("A", asset);
  auto* tracker = VeskScriptEngineTracker::Instance();
  auto* executor = ScriptBackgroundExecutor::Instance();
  ASSERT_NE(nullptr, tracker);
  ASSERT_NE(nullptr, executor);
  EXPECT_EQ(VeskScriptEngineTracker::ObjectName, tracker->gameObject()->name());
  EXPECT_TRUE(Engine::HasFlags(tracker->gameObject()->hideFlags(),
                               Engine::HideFlags::HideAndDontSave | Engine::HideFlags::HideInInspector));
  // Two more holders wake and ask for the services again; the unchanged pointers show that the
  // existing ones were kept.
  MakeActivator("B", asset);
  MakeActivator("C", asset);
  EXPECT_EQ(tracker, VeskScriptEngineTracker::Instance());
  EXPECT_EQ(executor, ScriptBackgroundExecutor::Instance());

  Engine::SceneManager::LoadScene("Second");
  Step();
  EXPECT_EQ(tracker, VeskScriptEngineTracker::Instance());
  EXPECT_EQ(executor, ScriptBackgroundExecutor::Instance());
  // The activator was made in the first scene and went with it, which proves that the scene change
  // really took place while the tracker stayed.
  EXPECT_EQ(nullptr, Engine::GameObject::Find("A"));
  EXPECT_NE(nullptr, Engine::GameObject::Find(VeskScriptEngineTracker::ObjectName));
}

TEST_F(ScriptHolderTest, MarkedHolderHandsItsActiveScriptToTheExecutorUntilItChangesStage) {
  auto* activator = MakeActivator("Door", Asset("door", ScriptText()));
  std::shared_ptr<Script> script;
  {
    Script* raw = activator->GetScript();
    ASSERT_NE(nullptr, raw);
    EXPECT_EQ(activator, raw->Owner());
    EXPECT_TRUE(activator->ScriptActive());
    raw->MarkShouldContinue();  // forwarded to the holder
    EXPECT_TRUE(activator->ShouldContinueAfterDestroy());
    // The wait has to be under way before the holder is destroyed, so that the record made later
    // can only come from updates by the executor.
    EventOf(*raw)->Fire();
    raw->ExecuteTriggers();
  }
  // Taken before the destruction, since the activator cannot be asked afterwards. The pointer
  // stays valid because the executor now shares the script.
  Script* raw = activator->GetScript();
  Engine::DestroyImmediate(activator->gameObject());
  EXPECT_FALSE(raw->IsDisposed());
  EXPECT_EQ(nullptr, raw->Owner());
  EXPECT_TRUE(RecordAction::Log().empty());

  // Three frames are enough for the wait of two, so exactly one record is expected by then.
  StepFrames(3);  // the wait ends in the executor's updates
  EXPECT_EQ(1u, ScriptBackgroundExecutor::ScriptCount());
  ASSERT_EQ(1u, RecordAction::Log().size());
  EXPECT_EQ("3:0.000000:5", RecordAction::Log()[0]);

  // Changing the stage ends the executor's hold on the script, so its count falls from 1 to 0.
  raw->NavigateToStage(1);
  StepFrames(2);
  EXPECT_EQ(0u, ScriptBackgroundExecutor::ScriptCount());
}

TEST_F(ScriptHolderTest, ScriptEndsWithItsHolderUnlessMarked) {
  struct Case {
    const char* name;
    bool mark;
    bool deactivateFirst;
    bool disposed;
    std::size_t adopted;
  };
  // The last case is the subtle one: a marked script that is not active is neither disposed by the
  // holder nor kept by the executor, so it lives only as long as someone else refers to it.
  const Case cases[] = {
      {"unmarked", false, false, true, 0},
      {"marked and active", true, false, false, 1},
      {"marked but inactive", true, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Run again for each case, so that each starts with an empty log and registry.
    SetUp();
    auto* activator = MakeActivator("Door", Asset("door", ScriptText()));
    // Kept alive past the holder to see what became of it.
    std::shared_ptr<Script> script = activator->SharedScript();
    ASSERT_NE(nullptr, script);
    if (c.mark) activator->MarkShouldContinue();
    if (c.deactivateFirst) activator->Deactivate();
    Engine::DestroyImmediate(activator->gameObject());
    Step();
    EXPECT_EQ(c.adopted, ScriptBackgroundExecutor::ScriptCount());
    EXPECT_EQ(c.disposed, script->IsDisposed());
    // Holds for all three cases: the holder clears the owner whether it disposed the script or
    // gave it away.
    EXPECT_EQ(nullptr, script->Owner());
  }
}

TEST_F(ScriptHolderTest, SceneUnloadDropsMastersWhoseAssetIsGone) {
  Engine::SceneManager::LoadScene("First");
  Step();
  auto kept = Asset("kept", ScriptText(kGuid));
  auto dropped = Asset("dropped", ScriptText(kOtherGuid));
  MakeActivator("Kept", kept);
  auto* other = MakeActivator("Dropped", dropped);
  // One master for each GUID, so two assets give two.
  EXPECT_EQ(2, ScriptManager::LoadedScriptCount());
  // Two references to the asset have to go: the one in the activator's browser and the local one
  // released below.
  Engine::DestroyImmediate(other->gameObject());
  Step();  // the activator, holding the asset, is freed at the end of the frame
  dropped.reset();

  // The Kept activator goes with its scene too, but the local variable still holds its asset, so
  // that master stays and the count drops from 2 to 1.
  Engine::SceneManager::LoadScene("Second");
  Step();
  EXPECT_EQ(1, ScriptManager::LoadedScriptCount());
  EXPECT_NE(nullptr, ScriptManager::FindScript(Engine::Guid::Parse(kGuid)));
  EXPECT_EQ(nullptr, ScriptManager::FindScript(Engine::Guid::Parse(kOtherGuid)));
}

// The activator runs a copy, while the registry keeps the master. The holder refreshes the copy
// and the tracker refreshes the master, so both are watched separately.
TEST_F(ScriptHolderTest, HolderAndTrackerRefreshSceneReferencesOnSceneNotices) {
  const char* placeGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
  const std::string text =
      std::string("<script guid=") + kGuid + ">\n<stage index=0 name=\"Main\">\n" +
      Block(std::string("\t\"id\":1,\n\t\"type\":\"VeskScriptTest.HolderPlaceAction\",\n\t\"place\":[SOBJ:") +
            placeGuid + "],\n") +
      "</stage>\n</script>\n";
  auto* activator = MakeActivator("Door", Asset("door", text));
  // Without this the activator would be destroyed by the second scene load and could not hear its
  // notices.
  Engine::DontDestroyOnLoad(activator->gameObject());
  auto placeOf = [](Script& script) {
    return &script.GetStage(0)->FindNodeOfType<VeskScriptTest::HolderPlaceAction>()->place;
  };
  Script& copy = *activator->GetScript();
  Script& master = *ScriptManager::FindScript(Engine::Guid::Parse(kGuid));
  ASSERT_TRUE(placeOf(copy)->IsSceneRef());
  // The reference was parsed, but no object is registered under its GUID yet, so there is nothing
  // to find.
  EXPECT_TRUE(placeOf(copy)->GetDefaultValue().IsNull());

  auto* target = Engine::GameObject::Create("Target");
  Engine::DontDestroyOnLoad(target);
  ScriptReferences::RegisterSceneObject(Engine::Guid::Parse(placeGuid), -1, Engine::ObjectValue(target));
  for (const char* scene : {"First", "Second"}) {  // a load, then an unload and a load
    SCOPED_TRACE(scene);
    // Emptied before each load, so a target found afterwards must come from a refresh during this
    // round.
    placeOf(copy)->SetDefaultValue(Engine::Value());
    placeOf(master)->SetDefaultValue(Engine::Value());
    Engine::SceneManager::LoadScene(scene);
    Step();
    EXPECT_EQ(target, Engine::ObjectOf<Engine::GameObject>(placeOf(copy)->GetDefaultValue()));
    EXPECT_EQ(target, Engine::ObjectOf<Engine::GameObject>(placeOf(master)->GetDefaultValue()));
  }
  // Disabling disconnects the holder's handlers, so the copy keeps its empty value while the
  // master is filled again.
  activator->SetEnabled(false);  // a disabled holder hears no notices; the tracker still does
  placeOf(copy)->SetDefaultValue(Engine::Value());
  placeOf(master)->SetDefaultValue(Engine::Value());
  Engine::SceneManager::LoadScene("First");
  Step();
  EXPECT_TRUE(placeOf(copy)->GetDefaultValue().IsNull());
  EXPECT_EQ(target, Engine::ObjectOf<Engine::GameObject>(placeOf(master)->GetDefaultValue()));
  // The fixture does not clear the registered scene objects, so the test removes its own.
  ScriptReferences::Clear();
}

// The same quit notice is delivered in both rounds. The count stays at 1 outside the editor and
// falls to 0 inside it.
TEST_F(ScriptHolderTest, TrackerEmptiesTheRegistryAtQuitOnlyInsideTheEditor) {
  for (bool editor : {false, true}) {
    SCOPED_TRACE(editor);
    SetUp();
    Engine::Application::SetIsEditor(editor);
    MakeActivator("Door", Asset("door", ScriptText()));
    EXPECT_EQ(1, ScriptManager::LoadedScriptCount());
    Engine::AppLifecycle::DeliverQuit();
    EXPECT_EQ(editor ? 0 : 1, ScriptManager::LoadedScriptCount());
  }
}

// Start compiles the script even when it is not to be activated, so a script is there but inactive
// until Activate is called.
TEST_F(ScriptHolderTest, ActivatorStartsItsScriptOnlyWhenAsked) {
  auto* activator = MakeActivator("Door", Asset("door", ScriptText()), false);
  Script* script = activator->GetScript();
  ASSERT_NE(nullptr, script);
  EXPECT_FALSE(script->IsActive());
  activator->Activate();
  EXPECT_TRUE(script->IsActive());
  EXPECT_EQ(0, script->CurrentStageIndex());
  activator->Deactivate();
  EXPECT_FALSE(script->IsActive());
  EXPECT_TRUE(activator->enabled());
  Step();  // an inactive script is left alone
  EXPECT_FALSE(script->IsActive());

  activator->Activate();
  // Disabling only turns off the script's events; it does not deactivate the script, and enabling
  // turns the events back on.
  activator->SetEnabled(false);
  EXPECT_FALSE(script->CanReceiveEvents());
  activator->SetEnabled(true);
  EXPECT_TRUE(script->CanReceiveEvents());
}

TEST_F(ScriptHolderTest, ActivatorFailuresDisableIt) {
  struct Case {
    const char* name;
    std::shared_ptr<Engine::TextAsset> asset;
    const char* error;
  };
  // The first case ends at the asset check in Start. The second has an asset, so it gets as far as
  // compiling and fails there, because its second line is one character longer than the bound.
  const Case cases[] = {
      {"no asset", nullptr,
       "Unable to create script. You need to specify a script. Disable this activator if you do not wish to "
       "use it."},
      {"a text past the line bound gives no script",
       Asset("long", std::string("<script guid=") + kGuid + ">\n" +
                         std::string(ScriptLimits::MaxLineLength + 1, 'x')),
       "Exception when loading the script: long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Has to exist before the activator is made, as the errors are logged while MakeActivator
    // steps the world.
    Engine::LogCapture log;
    auto* activator = MakeActivator("Door", c.asset);
    EXPECT_FALSE(activator->enabled());
    EXPECT_TRUE(log.Contains(c.error));
  }
}

TEST_F(ScriptHolderTest, BrowserResolvesItsGuidOnce) {
  auto asset = Asset("door", ScriptText(kGuid));
  struct Case {
    const char* name;
    std::string text;
    Engine::Guid expected;
  };
  // Covers the three ways to a GUID: no text, a usable text and an unusable one. Only the usable
  // text keeps the asset from being read.
  const Case cases[] = {
      {"empty text reads the asset", "", Engine::Guid::Parse(kGuid)},
      {"a text that parses wins", kOtherGuid, Engine::Guid::Parse(kOtherGuid)},
      {"a text that does not parse reads the asset", "not-a-guid", Engine::Guid::Parse(kGuid)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptBrowser browser;
    browser.scriptGuid = c.text;
    browser.scriptAsset = asset;
    EXPECT_EQ(c.expected, browser.ScriptGuid());
    // In the first and third cases a fresh read would now give kOtherGuid, so getting kGuid again
    // shows that the first answer was kept.
    browser.scriptAsset = Asset("other", ScriptText(kOtherGuid));
    EXPECT_EQ(c.expected, browser.ScriptGuid());  // cached
  }
  ScriptBrowser browser;
  browser.scriptAsset = asset;
  browser.SetScriptGuid(Engine::Guid::Parse(kOtherGuid));
  EXPECT_EQ(kOtherGuid, browser.scriptGuid);
  EXPECT_EQ(Engine::Guid::Parse(kOtherGuid), browser.ScriptGuid());
  // From here the text and the cache differ on purpose: the text now holds the asset's kGuid,
  // while ScriptGuid still answers with the kOtherGuid set above.
  browser.UpdateGuid();
  EXPECT_EQ(kGuid, browser.scriptGuid);
  EXPECT_EQ(Engine::Guid::Parse(kOtherGuid), browser.ScriptGuid());
}

TEST_F(ScriptHolderTest, HolderGuidTempScriptAndCalls) {
  // The asset's name has a capital letter, so the lower-cased document name can be told from the
  // name that is shown.
  auto* activator = MakeActivator("Door", Asset("Door", ScriptText()), false);
  EXPECT_EQ(Engine::Guid::Parse(kGuid), activator->ScriptGuid());
  auto temp = activator->GetTempScript();
  ASSERT_NE(nullptr, temp);
  EXPECT_EQ("Door(TEMPORARY)", temp->InstanceName());
  EXPECT_EQ("script(door)", temp->Library().Name());       // the document name is the asset's, lower case
  EXPECT_EQ("Door", temp->Name());                         // the name shown is the asset's own
  EXPECT_EQ(activator->ScriptAsset(), temp->TextAsset());  // kept, so the parse reads as saved
  EXPECT_FALSE(temp->IsModified());
  EXPECT_TRUE(temp->IsReadOnly());
  EXPECT_EQ(activator, temp->Owner());
  EXPECT_FALSE(temp->IsActive());
  EXPECT_EQ(2, temp->StageCount());
  // Even a strict call gives null for an unknown function rather than throwing.
  EXPECT_EQ(nullptr, activator->InvokeFunction("missing", true, nullptr));

  // The temporary script is made from the asset and not from the running script, so without an
  // asset there is none, although the activator still has its script loaded.
  activator->script.scriptAsset = nullptr;
  EXPECT_EQ(nullptr, activator->GetTempScript());
}

// Reads three times: with no asset, with the first asset, and after a swap. The first read must
// not fill the cache, or the second would still be empty; the second must fill it, or the third
// would give kOtherGuid.
TEST_F(ScriptHolderTest, BaseGuidIsReadFromTheAssetOnceAndNeverCachedEmpty) {
  auto* holder = Engine::GameObject::Create("Holder")->AddComponent<AssetOnlyHolder>();
  EXPECT_TRUE(holder->ScriptGuid().IsEmpty());
  holder->asset = Asset("door", ScriptText(kGuid));
  EXPECT_EQ(Engine::Guid::Parse(kGuid), holder->ScriptGuid());
  holder->asset = Asset("other", ScriptText(kOtherGuid));
  EXPECT_EQ(Engine::Guid::Parse(kGuid), holder->ScriptGuid());
  EXPECT_FALSE(holder->ScriptActive());
  EXPECT_EQ(nullptr, holder->InvokeFunction("anything", false, nullptr));
}

}  // namespace
}  // namespace VeskScript
