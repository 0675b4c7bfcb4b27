#include <gtest/gtest.h>

#include <stack>
#include <vector>

#include "accounts/profiles/ProfileManager.h"
#include "app/root/AppManager.h"
#include "app/root/AppTest.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/state/LessonRoot.h"
#include "platform/runtime/Log.h"

namespace {

using S = SceneLevel;

class SceneStackTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    StartApp(/*useWebServer=*/false);
    ASSERT_TRUE(WaitForLogin());
  }
  // Sets the stack from bottom to top; the current scene is the top.
  static void SetStack(const std::vector<S>& bottomToTop) {
    App()->sceneList = {};
    for (S s : bottomToTop) App()->sceneList.push(s);
    App()->currentScene = bottomToTop.back();
  }
  static std::vector<S> BottomToTop() {
    auto list = App()->SceneListFromTop();
    return {list.rbegin(), list.rend()};
  }
};

TEST(SceneLevelTest, NumbersFollowTheBuildOrder) {
  EXPECT_EQ(Engine::EnumValues<SceneLevel>().size(), static_cast<size_t>(kSceneLevelCount));
  struct Case {
    S level;
    int number;
  };
  for (auto [level, number] :
       {Case{S::AppManagerScene, 0}, Case{S::IntroScene, 1}, Case{S::Settings_Options, 7},
        Case{S::Exercise_Clicker, 84}, Case{S::OfflineMainScene, 87}, Case{S::TownIntro, 117},
        Case{S::ModeSelectScene, 119}, Case{S::Settings_OfflineMode, 123},
        Case{S::Exercise_Segment_Syllables, 145}})
    EXPECT_EQ(static_cast<int>(level), number) << Engine::EnumName(level);
}

TEST_F(SceneStackTest, EveryLevelIsRegisteredUnderItsNameAtItsNumber) {
  for (S level : Engine::EnumValues<SceneLevel>())
    EXPECT_EQ(Engine::SceneManager::GetBuildIndexByName(Engine::EnumName(level)), static_cast<int>(level));
  EXPECT_TRUE(AppScenes::IsPlaceholder("MainScene"));
  EXPECT_FALSE(AppScenes::IsPlaceholder("AppManagerScene"));
  // A later layer's builder replaces the stand-in.
  Engine::SceneManager::RegisterScene("MainScene", [](Engine::Scene) {});
  EXPECT_FALSE(AppScenes::IsPlaceholder("MainScene"));
  EXPECT_FALSE(AppScenes::IsPlaceholder("NoSuchScene"));
}

TEST_F(SceneStackTest, LearningStepsAreRemovedBetweenSettingsAndTheHomeScene) {
  struct Case {
    const char* name;
    std::vector<S> before, after;
  };
  for (const auto& c : {
           Case{"the example",
                {S::AppManagerScene, S::IntroScene, S::ModeSelectScene, S::MainScene, S::Settings},
                {S::AppManagerScene, S::IntroScene, S::ModeSelectScene, S::Settings}},
           Case{"several steps",
                {S::AppManagerScene, S::IntroScene, S::ModeSelectScene, S::MainScene, S::TownIntro,
                 S::Settings},
                {S::AppManagerScene, S::IntroScene, S::ModeSelectScene, S::Settings}},
           Case{"no settings",
                {S::AppManagerScene, S::IntroScene, S::MainScene},
                {S::AppManagerScene, S::IntroScene, S::MainScene}},
           Case{"no intro",
                {S::AppManagerScene, S::MainScene, S::Settings},
                {S::AppManagerScene, S::MainScene, S::Settings}},
           Case{"intro on top", {S::Settings, S::IntroScene}, {S::Settings, S::IntroScene}},
           // The count of steps is zero or negative: the stack is kept.
           Case{"home directly below",
                {S::IntroScene, S::ModeSelectScene, S::Settings},
                {S::IntroScene, S::ModeSelectScene, S::Settings}},
           Case{"intro directly below",
                {S::AppManagerScene, S::IntroScene, S::Settings},
                {S::AppManagerScene, S::IntroScene, S::Settings}},
           Case{"intro above settings",
                {S::AppManagerScene, S::Settings, S::MainScene, S::IntroScene, S::MainScene},
                {S::AppManagerScene, S::Settings, S::MainScene, S::IntroScene, S::MainScene}},
       }) {
    SetStack(c.before);
    Engine::LogCapture log;
    App()->RemoveLearningStepsInList();
    EXPECT_EQ(BottomToTop(), c.after) << c.name;
    // Nothing to remove is no error (a sign-out from the settings over the home scene).
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << c.name;
  }
}

TEST_F(SceneStackTest, PreviousSceneSkipsRepeatsOfTheCurrentScene) {
  SetStack({S::IntroScene, S::ModeSelectScene, S::MainScene, S::MainScene});
  EXPECT_EQ(App()->GetPrevScene(), S::MainScene);
  EXPECT_EQ(App()->PopPrevScene(), S::ModeSelectScene);
  EXPECT_EQ(BottomToTop(), (std::vector{S::IntroScene}));
  SetStack({S::IntroScene});
  EXPECT_EQ(App()->GetPrevScene(), S::IntroScene);
}

TEST_F(SceneStackTest, RemoveSceneDropsEveryEntryOfItAndNothingElse) {
  SetStack({S::IntroScene, S::MainScene, S::Exercise_Song, S::MainScene});
  App()->RemoveSceneInList(S::MainScene);
  EXPECT_EQ(BottomToTop(), (std::vector{S::IntroScene, S::Exercise_Song}));
  App()->RemoveSceneInList(S::TownIntro);
  EXPECT_EQ(BottomToTop(), (std::vector{S::IntroScene, S::Exercise_Song}));
}

TEST_F(SceneStackTest, BackFromARepeatedSceneReturnsBelowTheRepeats) {
  App()->NextSceneChange(S::MainScene);
  ASSERT_TRUE(WaitForScene("MainScene"));
  App()->NextSceneChange(S::Exercise_Song);
  ASSERT_TRUE(WaitForScene("Exercise_Song"));
  App()->NextSceneChange(S::Exercise_Song);
  StepFrames(5);
  EXPECT_EQ(BottomToTop(), (std::vector{S::AppManagerScene, S::IntroScene, S::MainScene, S::Exercise_Song,
                                        S::Exercise_Song}));
  App()->BeforeSceneChange();
  ASSERT_TRUE(StepUntil([] { return InScene("MainScene") && !App()->isSceneChange; }));
  EXPECT_EQ(App()->currentScene, S::MainScene);
  EXPECT_EQ(BottomToTop(), (std::vector{S::AppManagerScene, S::IntroScene, S::MainScene}));
}

TEST_F(SceneStackTest, ModeChoiceLeavesTheStackOnceTheMapIsLoaded) {
  struct Case {
    PlayMode mode;
    S map;
  };
  for (auto [mode, map] : {Case{PlayMode::Learn, S::MainScene}, Case{PlayMode::Play, S::TownIntro}}) {
    App()->GoToMainOrTownIntroScene();
    ASSERT_TRUE(WaitForScene("ModeSelectScene"));
    App()->GoToSceneByMode(mode);
    ASSERT_TRUE(StepUntil([&, map = map] { return InScene(Engine::EnumName(map).c_str()); }));
    StepFrames(2);
    EXPECT_EQ(*GlobalStateData::playMode, mode);
    EXPECT_EQ(BottomToTop(), (std::vector{map})) << Engine::EnumName(mode);
  }
  App()->GoToSceneByMode(PlayMode::None);
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  StepFrames(2);
  EXPECT_EQ(BottomToTop(), (std::vector{S::TownIntro, S::ModeSelectScene}));
}

TEST_F(SceneStackTest, AfterAProfileIsCreatedTheContinuationRunsOnceTheModeChoiceHasLoaded) {
  App()->NextSceneChange(S::MainScene);
  ASSERT_TRUE(WaitForScene("MainScene"));
  auto& next = *ProfileManager::OnCreateProfileNextScene;
  ASSERT_TRUE(next);
  std::vector<std::string> seenAt;
  next([&seenAt] { seenAt.push_back(Engine::SceneManager::GetActiveScene().name()); });
  EXPECT_TRUE(seenAt.empty());
  ASSERT_TRUE(StepUntil([] { return InScene("ModeSelectScene") && !App()->isSceneChange; }));
  EXPECT_EQ(seenAt, (std::vector<std::string>{"ModeSelectScene"}));
  EXPECT_EQ(BottomToTop(), (std::vector{S::ModeSelectScene}));
}

TEST_F(SceneStackTest, BaseChangeWhileOneRunsIsDropped) {
  auto& base = static_cast<Common::CommonAppManager&>(*App());
  base.Common::CommonAppManager::NextSceneChange(S::MainScene);
  base.Common::CommonAppManager::NextSceneChange(S::TownIntro);
  ASSERT_TRUE(StepUntil([] { return InScene("MainScene") && !App()->isSceneChange; }));
  StepFrames(3);
  EXPECT_FALSE(InScene("TownIntro"));
}

TEST_F(SceneStackTest, FadeTimeZeroHidesTheFadeOverlay) {
  auto* overlay = Engine::GameObject::Create("Fade");
  Engine::DontDestroyOnLoad(overlay);
  App()->fade = overlay;
  App()->NextSceneChange(S::MainScene, 0.5f, nullptr);
  EXPECT_TRUE(overlay->activeSelf());
  ASSERT_TRUE(StepUntil([] { return InScene("MainScene"); }));
  StepSeconds(1.0f);
  EXPECT_FALSE(overlay->activeSelf());
  overlay->SetActive(true);
  App()->NextSceneChange(S::TownIntro, 0.0f, nullptr);
  EXPECT_FALSE(overlay->activeSelf());
}

}  // namespace

namespace {

TEST_F(SceneStackTest, AnActivityRestartReentersTheCurrentSceneByAForwardChange) {
  App()->NextSceneChange(S::MainScene);
  ASSERT_TRUE(WaitForScene("MainScene"));
  SetStack({S::AppManagerScene, S::IntroScene, S::ModeSelectScene, S::MainScene});
  int before = Engine::SceneManager::GetActiveScene().handle();
  Lessons::LessonRoot::ReloadCurrentScene();
  ASSERT_TRUE(StepUntil([&] { return Engine::SceneManager::GetActiveScene().handle() != before; }));
  ASSERT_TRUE(WaitForScene("MainScene"));
  EXPECT_EQ(BottomToTop(), (std::vector<S>{S::AppManagerScene, S::IntroScene, S::ModeSelectScene,
                                           S::MainScene, S::MainScene}));
  // Back skips both entries of the restarted scene.
  App()->BeforeSceneChange();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
}

}  // namespace
