#include "app/scenes/PlaceholderPage.h"

#include <gtest/gtest.h>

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

}  // namespace
