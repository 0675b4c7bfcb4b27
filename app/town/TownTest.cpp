/*
 * Plays the map and the town scene in a running app, mostly through simulated touches and key
 * presses. The fixture swaps in a learning manager and a profile store of its own, then starts the
 * app up to the mode choice; a test goes on from there with OpenMap or its own scene change. Scene
 * loads, routines and animations need frames, so checks on them follow a step or a wait. The
 * fixture's current curriculum and reward count are shared with the learning manager through
 * pointers.
 */
#include <gtest/gtest.h>

#include "app/root/AppTest.h"
#include "app/town/TownCurriculumManager.h"
#include "app/town/TownIntroGameManager.h"
#include "appbase/navigation/ProfileBar.h"
#include "appbase/services/FakeChildProfileTest.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/map/AllRewardsPopupManager.h"
#include "lessons/map/QSKNavi.h"
#include "lessons/state/LessonSession.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// A learning manager whose current activity of a curriculum is "page-<curriculum>", with the
// test's current curriculum and its welcome rewards counted (none entered).
class TownLearning : public LearningManagerBase {
 public:
  // Points into the fixture, so a test can set the curriculum after SetUp has built this manager.
  const CurriculumType* current = nullptr;
  int* welcomeRewards = nullptr;
  std::string GetCurrentActivity(CurriculumType type) override {
    return "page-" + std::string(Engine::EnumName(type));
  }
  CurriculumType GetCurrentCurriculum() override { return *current; }
  void PlayWelcomeShowReward(std::function<void(bool)> onFinish) override {
    ++*welcomeRewards;
    // Called at once, so the wait in ShowMap finds its flag set before it starts.
    onFinish(false);
  }
};

// A lesson map bar that counts the presses of its reward button.
struct CountingNavi : Lessons::QSKNaviManager {
  int rewardClicks = 0;
  // Leaves isRewardsPopup alone, which is why the map and then the town can both press it.
  void OnClickRewardButton() override { ++rewardClicks; }
};

class TownTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    FakeChildProfile::Install()->storeExists = [] { return true; };
    // Set before StartApp, so that the app comes up with this manager.
    AppScenes::Root().makeLearningManager = [this](Engine::GameObject* root) {
      auto* learning = root->AddComponent<TownLearning>();
      learning->current = &current;
      learning->welcomeRewards = &welcomeRewards;
      return learning;
    };
    // The embedded default: offline without a server, on to the mode choice.
    AppScenes::Root().forceOffline = true;
    StartApp();
    ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  }
  void OpenMap() {
    App()->GoToSceneByMode(PlayMode::Play);
    ASSERT_TRUE(WaitForScene("TownIntro"));
    Step();
  }
  static TownIntroGameManager* Map() { return Engine::FindObjectOfType<TownIntroGameManager>(); }
  static TownCurriculumManager* Towns() { return Engine::FindObjectOfType<TownCurriculumManager>(); }
  // Touches the middle of the rect, halfway between opposite corners, instead of calling the
  // button: the target must be on screen and not covered for the press to arrive. Two frames let
  // the click take effect.
  void Tap(const std::string& path) {
    auto* go = Engine::GameObject::Find(path);
    ASSERT_NE(go, nullptr) << path;
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(go->transform())->GetWorldCorners(corners);
    Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Engine::Input::TouchUp(0);
    StepFrames(2);
  }
  static bool Shown(const char* path) {
    auto* go = Engine::GameObject::Find(path);
    // Counts the parents too: an active object under an inactive one is not shown.
    return go && go->activeInHierarchy();
  }
  static std::string PlaceState(const char* place) {
    auto* go = Engine::GameObject::Find(std::string("TownIntro/MapRoot/Map/Places/") + place);
    return go ? go->GetComponent<Engine::Animator>()->CurrentStateName() : std::string();
  }

  CurriculumType current = CurriculumType::Nature;
  int welcomeRewards = 0;
};

TEST_F(TownTest, FirstVisitScrollsTheMapThenHintsTheCurrentCurriculumEveryTenSeconds) {
  OpenMap();
  auto* map = Map();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(welcomeRewards, 1);
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::SHOW_PLAYMAP), 1);
  EXPECT_FALSE(map->touchAble);  // the scroll animation runs: no hints yet
  ASSERT_TRUE(StepUntil([map] { return map->touchAble; }));
  // The scroll ends at 0.99 of 3 seconds, that is 2.97, so 2.9 lies just below.
  EXPECT_GE(Engine::Time::time(), 2.9f);
  EXPECT_FALSE(map->mapAnim->enabled());

  // The marker sits at the current curriculum's place, with the fallback activity.
  ASSERT_TRUE(map->profileMarker);
  Engine::Vector3 marker = map->profileMarker->transform()->position();
  Engine::Vector3 place = map->profilePositions[static_cast<int>(CurriculumType::Nature)]->position();
  EXPECT_FLOAT_EQ(marker.x, place.x);
  EXPECT_FLOAT_EQ(marker.y, place.y);
  // The text comes from TownLearning; it is not empty, so kDefaultActivity is not taken.
  EXPECT_EQ(map->currentActivity, "page-Nature");

  StepSeconds(9.5f);
  EXPECT_EQ(PlaceState("Nature"), "Idle");
  StepSeconds(0.7f);
  EXPECT_EQ(PlaceState("Nature"), "Affordance");
  EXPECT_EQ(PlaceState("Rhyme"), "Idle");
  StepSeconds(9.5f);
  EXPECT_EQ(PlaceState("Nature"), "Idle");
  StepSeconds(0.7f);
  EXPECT_EQ(PlaceState("Nature"), "Affordance");  // and again ten seconds later

  // A later visit skips the animation.
  App()->NextSceneChange(SceneLevel::ModeSelectScene);
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  // SHOW_PLAYMAP is 1 by now, so MapScroll waits for the end of a frame instead of the animation.
  OpenMap();
  StepFrames(2);
  EXPECT_TRUE(Map()->touchAble);
}

// The last two pairs, 8 and -1, are no curricula and take the default branch. The function is
// static, so no app is started.
TEST(TownCameraTest, CameraPositionGroupsTheCurricula) {
  for (auto [curriculum, index] :
       {std::pair{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 0}, {-1, 0}})
    EXPECT_EQ(TownIntroGameManager::CameraPosIndexByCurriculum(curriculum), index) << curriculum;
}

// The marker shows the child's picture from the map's own sheet "Profile/vaz_ma_img_all", by the
// number that ends the profile's picture key.
TEST_F(TownTest, TheMarkerShowsTheProfilesPictureFromTheMapsSheet) {
  auto profile = FakeChildProfile::Install();
  profile->storeExists = [] { return true; };
  // The key names another sheet; its last digit alone decides, so the expected sprite is number 3
  // of the map's sheet. It is set before OpenMap because the marker reads it once, when it is
  // placed.
  profile->image = [] { return std::string("vaz_su_img_all_3"); };
  OpenMap();
  auto* map = Map();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->profileMarker);
  auto* picture =
      map->profileMarker->transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponent<Engine::Image>();
  ASSERT_NE(picture, nullptr);
  ASSERT_TRUE(picture->sprite());
  EXPECT_EQ(picture->sprite()->name(), "vaz_ma_img_all_3");
}

// Seven taps lead from town 0 to town 7. That makes eight runs of Initialize, so the back key
// shows whether its listener was added more than once.
TEST_F(TownTest, ArrowsWalkTheTownsAndTheBackKeyLeavesOnce) {
  OpenMap();
  Tap("TownIntro/MapRoot/Map/Places/Rhyme/Button");
  ASSERT_TRUE(WaitForScene("TownCurriculum"));
  StepFrames(2);
  EXPECT_EQ(*GlobalStateData::TownCurriculumIndex, 0);
  EXPECT_TRUE(Shown("TownCurriculum/Towns/Rhyme(Clone)") || Shown("TownCurriculum/Towns/Rhyme"));
  EXPECT_FALSE(Shown("TownCurriculum/UI/left"));
  EXPECT_TRUE(Shown("TownCurriculum/UI/right"));
  for (int i = 0; i < 7; ++i) Tap("TownCurriculum/UI/right");
  EXPECT_EQ(*GlobalStateData::TownCurriculumIndex, 7);
  EXPECT_FALSE(Shown("TownCurriculum/UI/right"));
  EXPECT_TRUE(Shown("TownCurriculum/UI/left"));
  StepFrames(2);
  // The old towns are detached and destroyed; more than one child would mean that they pile up.
  EXPECT_EQ(Engine::GameObject::Find("TownCurriculum/Towns")->transform()->childCount(), 1);
  EXPECT_EQ(Towns()->currentTownIndex, 7);

  Engine::Input::PressKey(Engine::KeyCode::Escape);
  ASSERT_TRUE(WaitForScene("TownIntro"));
  StepSeconds(1.0f);
  EXPECT_TRUE(InScene("TownIntro"));
  // A second step back would reach the map's own back button and bring up the question about
  // leaving the app.
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
}

// Zentri has the value 1: town 2 is locked since 1 < 2, towns 1 and 0 are open. The walk starts in
// town 2, and each later case taps left once.
TEST_F(TownTest, PlayButtonStartsTheCurrentActivityUnlessTheTownIsLocked) {
  current = CurriculumType::Zentri;
  struct Case {
    int town;
    bool locked;
  };
  Lessons::LessonSession::ChooseTownCurriculum(2);
  App()->NextSceneChange(SceneLevel::TownCurriculum);
  ASSERT_TRUE(WaitForScene("TownCurriculum"));
  StepFrames(2);
  for (auto [town, locked] : {Case{2, true}, Case{1, false}, Case{0, false}}) {
    if (town != 2) Tap("TownCurriculum/UI/left");
    ASSERT_EQ(Towns()->currentTownIndex, town);
    ASSERT_TRUE(Towns()->playButton) << town;
    auto* learning = App()->Learning();
    learning->openedExercises.clear();
    Towns()->playButton->onClick.Invoke();
    StepFrames(2);
    if (locked) {
      EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("POPUP_CONTENTS_LOCKED")) << town;
      EXPECT_TRUE(learning->openedExercises.empty()) << town;
      MessageBoxPopup::ClickYesButton();
      StepFrames(2);
    } else {
      // The page belongs to the town shown, not to the child's current curriculum: town 0 opens
      // "page-Rhyme".
      std::string page = "page-" + std::string(Engine::EnumName(static_cast<CurriculumType>(town)));
      EXPECT_EQ(learning->openedExercises, std::vector<std::string>{page}) << town;
    }
  }
}

TEST_F(TownTest, MapAndTownsPressTheBarsRewardButtonOnlyWhileTheRewardPopupIsDue) {
  // A bar kept across the loads: the live bar, so the scenes' own bars do not take its place.
  auto* object = Engine::GameObject::Create("QSKNavi");
  Engine::DontDestroyOnLoad(object);
  auto* bar = object->AddComponent<CountingNavi>();
  ASSERT_EQ(Lessons::QSKNaviManager::Instance(), bar);
  OpenMap();  // the popup is not due: nothing pressed
  EXPECT_EQ(bar->rewardClicks, 0);
  App()->NextSceneChange(SceneLevel::ModeSelectScene);
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  OpenMap();
  EXPECT_EQ(bar->rewardClicks, 0);
  Lessons::LessonSession::SetRewardsPopupOpen(true);
  App()->NextSceneChange(SceneLevel::ModeSelectScene);
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  OpenMap();
  EXPECT_EQ(bar->rewardClicks, 1);
  Tap("TownIntro/MapRoot/Map/Places/Rhyme/Button");
  ASSERT_TRUE(WaitForScene("TownCurriculum"));
  StepFrames(2);
  // One press by the map and one by the town, since the flag is still set.
  EXPECT_EQ(bar->rewardClicks, 2);
}

// Index 9 lies past the last one, 7, so Start refuses it and goes back. The map is opened first to
// be the scene to return to.
TEST_F(TownTest, TownSceneWithAnInvalidIndexGoesBack) {
  OpenMap();
  Lessons::LessonSession::ChooseTownCurriculum(9);
  App()->NextSceneChange(SceneLevel::TownCurriculum);
  ASSERT_TRUE(
      StepUntil([] { return InScene("TownIntro") && !InScene("TownCurriculum") && !App()->isSceneChange; }));
}

TEST_F(TownTest, BackKeyOnTheMapAsksToLeaveTheApp) {
  OpenMap();
  ASSERT_TRUE(StepUntil([] { return Map()->touchAble; }));
  Engine::Input::PressKey(Engine::KeyCode::Escape);
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("POPUP_ASK_EXIT"));
  EXPECT_TRUE(*CommonGlobalStateData::block_button_click);
  EXPECT_FALSE(Map()->backBindingButton->gameObject()->activeSelf());
  MessageBoxPopup::ClickNoButton();
  // ExitCancel follows 0.1 seconds after the answer, so 0.3 is enough.
  StepSeconds(0.3f);
  EXPECT_TRUE(Map()->backBindingButton->gameObject()->activeSelf());
  EXPECT_FALSE(*CommonGlobalStateData::block_button_click);
  EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

// The town map and the town scene carry the home scenes' bar: its rewards button opens the rewards
// popup, which comes back by itself after a reward episode; its mode button asks the parental gate
// before it leaves Play for Learn.
TEST_F(TownTest, TheMapAndTheTownsCarryTheNavigationBar) {
  Lessons::AllRewardsPopupManager::RegisterScene();
  // The stored mode is checked again below: opening the gate alone must not change it.
  ConfigPlayerPrefs::setInt(CONFIGIDX::PLAY_MODE, 1);
  OpenMap();
  ASSERT_TRUE(StepUntil([] { return Map()->touchAble; }));
  ASSERT_TRUE(Shown("TownIntro/NavigationBar/ProfileButton"));
  ASSERT_TRUE(Shown("TownIntro/NavigationBar/SoundButton"));
  Tap("TownIntro/NavigationBar/RewardButton");
  ASSERT_TRUE(StepUntil([] { return InScene("AllRewardsPopupScene"); }));
  StepFrames(3);
  EXPECT_TRUE(*GlobalStateData::isRewardsPopup);
  Tap("AllRewardsPopup/Panel/CloseButton");
  ASSERT_TRUE(StepUntil([] { return !InScene("AllRewardsPopupScene"); }));

  Tap("TownIntro/NavigationBar/ModeSelectButton");
  ASSERT_TRUE(StepUntil([] { return InScene("NewKidsLockPopup"); }));
  StepFrames(5);
  EXPECT_TRUE(InScene("TownIntro"));
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::PLAY_MODE), 1);
  // The gate is unloaded without an answer, so that the next tap reaches the map.
  Engine::SceneManager::UnloadSceneAsync("NewKidsLockPopup");
  StepFrames(3);

  std::vector<bool> profileBar;
  // Records the call that the town's Start makes. The recorder is taken out before further towns
  // are loaded, so a single entry is expected.
  ProfileBar::Install([&profileBar](bool isMainScene) { profileBar.push_back(isMainScene); });
  Tap("TownIntro/MapRoot/Map/Places/Rhyme/Button");
  ASSERT_TRUE(WaitForScene("TownCurriculum"));
  StepFrames(2);
  ProfileBar::Install(nullptr);
  EXPECT_EQ(profileBar, std::vector<bool>{true});  // the town puts the profile bar over itself
  ASSERT_TRUE(Shown("TownCurriculum/NavigationBar/MenuButton"));
  // Left for an episode from the popup: the town opens it again.
  Lessons::LessonSession::SetRewardsPopupOpen(true);
  App()->NextSceneChange(SceneLevel::TownCurriculum);
  ASSERT_TRUE(WaitForScene("TownCurriculum"));
  ASSERT_TRUE(StepUntil([] { return InScene("AllRewardsPopupScene"); }));
  Lessons::LessonSession::SetRewardsPopupOpen(true);
  OpenMap();
  ASSERT_TRUE(StepUntil([] { return InScene("AllRewardsPopupScene"); }));
}

}  // namespace
