// An activity scene that is still the placeholder, opened as the binary registers the scenes.
#include <gtest/gtest.h>

#include <string>

#include "app/binary/SubsystemWiring.h"
#include "app/root/AppTest.h"
#include "app/scenes/AppScenes.h"
#include "app/scenes/PlaceholderPage.h"
#include "appbase/scenes/SceneLevel.h"
#include "lessons/flow/LessonFlow.h"
#include "platform/device/Reachability.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "records/collection/LessonEventsBridge.h"

namespace {

// Opens a placeholder activity scene through the app's own scene change, compares the name it
// shows, and presses its back button to return to the mode choice. The lesson flow, wiring and
// scene registration are set up before the app starts, and the start is forced offline.
class PlaceholderPageFlowTest : public AppTest {
 protected:
  void StartEmbeddedDefault() {
    Lessons::LessonFlow::Install();
    LessonEventsBridge::Connect();
    SubsystemWiring::WireSubsystems({});
    SubsystemWiring::RegisterActivityScenes();
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    AppScenes::Root().forceOffline = true;
    StartApp(/*useWebServer=*/false);
  }
};

TEST_F(PlaceholderPageFlowTest, AnActivityNotBuiltYetShowsItsNameAndItsBackButtonLeavesIt) {
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  // The first activity scene that is still a placeholder.
  std::string scene;
  SceneLevel level{};
  // Takes the first match in enum order. The enum's name doubles as the scene's name, so `scene`
  // and `level` describe the same entry.
  for (auto value : Engine::EnumValues<SceneLevel>()) {
    std::string name(Engine::EnumName(value));
    if (!AppScenes::IsActivityScene(name) || !AppScenes::IsPlaceholder(name.c_str())) continue;
    scene = name;
    level = value;
    break;
  }
  // Returns from the test here, so the default `level` is not used when nothing matched.
  if (scene.empty()) GTEST_SKIP() << "every activity scene is built";
  App()->NextSceneChange(level);
  ASSERT_TRUE(WaitForScene(scene.c_str())) << scene;
  auto* name = Engine::GameObject::Find(scene + "/ActivityName");
  ASSERT_NE(name, nullptr) << scene;
  EXPECT_EQ(name->GetComponent<Engine::Text>()->text(), AppScenes::ReadableActivityName(scene));
  auto* back = Engine::GameObject::Find(scene + "/BackButton");
  ASSERT_NE(back, nullptr);
  back->GetComponent<Engine::Button>()->Press();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  // Checked separately, since reaching the mode choice does not by itself show that the
  // placeholder was left.
  EXPECT_FALSE(InScene(scene.c_str()));
}

}  // namespace
