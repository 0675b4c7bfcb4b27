// A scene built by code whose component runs a sample script that uses each node family the app
// loads: engine callbacks, localization, the utility library, channels, script messages and actor
// events. The script is made in code, written as text and read back by the component's loader.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/TestWorld.h"
#include "script/bindings/ActorEventScriptNodes.h"
#include "script/bindings/EngineCallbackEvents.h"
#include "script/bindings/ScriptComponent.h"
#include "script/bindings/nodes/ChannelMessageNodes.h"
#include "script/bindings/nodes/LocalizationScriptNodes.h"
#include "script/bindings/nodes/UtilityLibraryNodes.h"
#include "script/document/ScriptReferences.h"
#include "script/exec/ScriptInvocation.h"
#include "script/exec/ScriptManager.h"
#include "script/exec/ScriptTestNodes.h"

namespace VeskScript {
namespace {

using VeskScriptTest::RecordAction;

class ScriptSampleScriptTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    Engine::TestWorld::SetUp();
    VeskScriptTest::RegisterScriptTestNodes();
    // What the component's loader registers, needed here to make the script in code first.
    RegisterEngineCallbackEvents();
    RegisterActorEventNodes();
    RegisterChannelMessageNodes();
    Localization::Nodes::RegisterLocalizationNodes();
    Utils::ScriptingNodes::RegisterUtilityLibraryNodes();
    RecordAction::Log().clear();
    ScriptManager::UnloadEverything();
  }
  void TearDown() override {
    ScriptBackgroundExecutor::CleanUp();
    ScriptManager::UnloadEverything();
    ScriptReferences::Clear();
    Engine::TestWorld::TearDown();
  }
  static RecordAction& Record(ScriptStage& stage, int number) {
    auto& record = *stage.CreateNode<RecordAction>();
    record.number.SetDefault(number);
    return record;
  }
  static std::vector<int> Recorded() {
    std::vector<int> numbers;
    for (const std::string& entry : RecordAction::Log())
      numbers.push_back(std::stoi(entry.substr(entry.rfind(':') + 1)));
    return numbers;
  }

  // Start: the current language, its CRC-32, a broadcast on the sample channel. The channel's
  // event records 1, the message "Ring" records 2 and the actor event "Open" to "this" records 3.
  static std::string SampleScriptText() {
    Script script(false, false, Engine::Guid::NewGuid(), "sample", "sample");
    script.CreateActor("", ScriptComponent::ThisActorName);
    ScriptStage& stage = *script.CreateNewStage();
    auto& start = *stage.CreateNode<OnEngineStartScriptEvent>();
    auto& language = *stage.CreateNode<Localization::Nodes::LocalizationGetCurrentLanguage>();
    auto& crc = *stage.CreateNode<Utils::ScriptingNodes::CRCCallComputeCRC32_0>();
    auto& broadcast = *stage.CreateNode<ChannelBroadcastScriptAction>();
    start.onEvent.AddAction(&language);
    language.onFinished.AddAction(&crc);
    crc.text.SetPort(&language.languageCode);
    crc.onFinished.AddAction(&broadcast);
    ScriptChannel& channel = ScriptChannel::FindOrCreate("SampleChannel");
    broadcast.channel.SetDefaultValue(ScriptChannel::ToValue(channel));
    broadcast.messageName.SetDefaultValue(std::string("Ping"));

    auto& heard = *stage.CreateNode<ChannelMessageScriptEvent>();
    heard.channel.SetDefaultValue(ScriptChannel::ToValue(channel));
    heard.messageName.SetDefaultValue(std::string("Ping"));
    heard.onEvent.AddAction(&Record(stage, 1));

    auto& rung = *stage.CreateNode<ScriptMessageScriptEvent>();
    rung.messageName.SetDefaultValue(std::string("Ring"));
    rung.onEvent.AddAction(&Record(stage, 2));

    auto& opened = *stage.CreateNode<ActorEventScriptEvent>();
    opened.actor.SetDefault(BoxReference(script.FindActor(ScriptComponent::ThisActorName)));
    opened.eventName.SetDefault(std::string("Open"));
    opened.onEvent.AddAction(&Record(stage, 3));
    return script.SerializeToString();
  }
};

TEST_F(ScriptSampleScriptTest, AComponentRunsASampleScriptOfEveryNodeFamily) {
  const std::string text = SampleScriptText();
  SCOPED_TRACE(text);
  for (const char* type : {"VeskScript.OnEngineStartScriptEvent", "Localization.Nodes.LocalizationGetCurrentLanguage",
                           "Utils.ScriptingNodes.CRCCallComputeCRC32_0", "VeskScript.ChannelBroadcastScriptAction",
                           "VeskScript.ChannelMessageScriptEvent", "VeskScript.ScriptMessageScriptEvent",
                           "VeskScript.ActorEventScriptEvent"})
    EXPECT_NE(std::string::npos, text.find(type)) << type;

  auto* object = Engine::GameObject::Create("Sample");
  object->SetActive(false);
  auto* component = object->AddComponent<ScriptComponent>();
  component->script.scriptAsset = std::make_shared<Engine::TextAsset>("sample", std::string_view(text));
  object->SetActive(true);
  ASSERT_TRUE(component->CanInvoke());
  Step();
  Step();
  EXPECT_EQ(std::vector<int>{1}, Recorded()) << "start, language, CRC-32, broadcast, channel event";

  EXPECT_TRUE(component->SendMessage("Ring", {}));
  component->SendEvent("Open");
  Step();
  EXPECT_EQ((std::vector<int>{1, 2, 3}), Recorded());

  Engine::Destroy(object);
  Step();
  EXPECT_EQ(0, ScriptChannel::FindOrCreate("SampleChannel").ListenerCount("Ping")) << "the subscription ended";
}

}  // namespace
}  // namespace VeskScript
