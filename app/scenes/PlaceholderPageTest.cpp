#include "app/scenes/PlaceholderPage.h"

#include <gtest/gtest.h>

#include "app/root/AppTest.h"
#include "engine/widgets/Theme.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace {

TEST(PlaceholderPageTest, ActivityScenesAndTheirNames) {
  struct Case {
    const char* scene;
    bool activity;
    const char* name;
  };
  for (auto [scene, activity, name] : {
           Case{"Exercise_CardMemory", true, "Card Memory"},
           Case{"Zentri_Exercise_Numbers_FiveBalls", true, "Zentri Numbers Five Balls"},
           Case{"Rhyme_AnalyzingWords_scene", true, "Rhyme Analyzing Words"},
           Case{"Exercies_Coding_StartEnd", true, "Coding Start End"},
           Case{"rhyme2_countupthethreesyllables_scene", true, "Rhyme2 Countupthethreesyllables"},
           Case{"MainScene", false, "Main"},
           Case{"Settings_About", false, "Settings About"},
           Case{"OfflineMainScene", false, "Offline Main"},
           Case{"TownIntro", false, "Town Intro"},
           Case{"NoSuchScene", false, "No Such"},
       }) {
    EXPECT_EQ(AppScenes::IsActivityScene(scene), activity) << scene;
    EXPECT_EQ(AppScenes::ReadableActivityName(scene), name) << scene;
  }
}

class AppScreenTest : public AppTest {};

// A screen of the app with nothing of its own shows the theme's sky and leaves touches alone.
TEST_F(AppScreenTest, AScreenThatBuildsNothingStandsOnTheBackdropAndTakesNoTouches) {
  Engine::SceneManager::LoadScene("OfflineMainScene");
  Step();
  auto* root = Engine::GameObject::Find("OfflineMainScene");
  ASSERT_NE(root, nullptr);
  auto* canvas = root->GetComponent<Engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_LT(canvas->sortingOrder, 0);
  EXPECT_EQ(root->GetComponent<Engine::GraphicRaycaster>(), nullptr);
  auto* backdrop = root->transform()->Find("ThemeBackdrop");
  ASSERT_NE(backdrop, nullptr);
  auto* image = backdrop->GetComponent<Engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->sprite(), EngineCore::UI::Theme::BackdropSprite());
  EXPECT_FALSE(image->raycastTarget);
}

}  // namespace
