// A scene built by code whose component runs a sample script that uses each node family the app
// loads: engine callbacks, localization, the utility library, channels, script messages and actor
// events. The script is made in code, written as text and read back by the component's loader.
#include "script/bindings/ScriptSampleScriptTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/TextAsset.h"
#include "platform/scene/GameObject.h"
#include "script/bindings/ScriptComponent.h"
#include "script/bindings/nodes/ChannelMessageNodes.h"

namespace VeskScript {
namespace {

TEST_F(ScriptSampleScriptTest, AComponentRunsASampleScriptOfEveryNodeFamily) {
  const std::string text = SampleScriptText();
  SCOPED_TRACE(text);
  for (const char* type :
       {"VeskScript.OnEngineStartScriptEvent", "Localization.Nodes.LocalizationGetCurrentLanguage",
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
  EXPECT_EQ(0, ScriptChannel::FindOrCreate("SampleChannel").ListenerCount("Ping"))
      << "the subscription ended";
}

}  // namespace
}  // namespace VeskScript
