// An activity scene that is still the placeholder, opened as the binary registers the scenes.
#include <gtest/gtest.h>

#include "app/binary/SubsystemWiring.h"
#include "app/root/AppTest.h"
#include "app/scenes/AppScenes.h"
#include "lessons/flow/LessonFlow.h"
#include "platform/device/Reachability.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "records/collection/LessonEventsBridge.h"

namespace {

class PlaceholderPageFlowTest : public AppTest {
 protected:
  void StartEmbeddedDefault() {
    LessonFlow::Install();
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
  ASSERT_TRUE(AppScenes::IsPlaceholder("Exercise_SortingAnimal"));
  App()->NextSceneChange(SceneLevel::Exercise_SortingAnimal);
  ASSERT_TRUE(WaitForScene("Exercise_SortingAnimal"));
  auto* name = Engine::GameObject::Find("Exercise_SortingAnimal/ActivityName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->GetComponent<Engine::Text>()->text(), "Sorting Animal");
  auto* back = Engine::GameObject::Find("Exercise_SortingAnimal/BackButton");
  ASSERT_NE(back, nullptr);
  back->GetComponent<Engine::Button>()->Press();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  EXPECT_FALSE(InScene("Exercise_SortingAnimal"));
}

}  // namespace
