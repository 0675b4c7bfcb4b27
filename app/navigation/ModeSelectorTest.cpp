/*
 * Drives the mode choice through the started app and checks what gets stored and which scene
 * opens. The fixture starts the app offline and waits for that screen, so each test begins there.
 * The first two tests tap the screen's own buttons by object path. The other two create a
 * placement panel and a scene button by hand and call their handlers directly, so they need no
 * layout.
 */
#include "app/navigation/ModeSelector.h"
#include "engine/state/CommonGlobalStateData.h"

#include <gtest/gtest.h>

#include "accounts/profiles/PM_Common_Online.h"
#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/AccountSession.h"
#include "app/root/AppTest.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace {

class ModeChoiceTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The embedded default: offline without a server, on to the mode choice.
    AppScenes::Root().forceOffline = true;
    StartApp();
    ASSERT_TRUE(WaitForScene("ModeSelectScene"));
    StepFrames(2);
  }
  // Presses the object as a finger would, at the midpoint of two opposite world corners: corners
  // at (100, 50) and (300, 150) put the touch at (200, 100). Two frames then pass so the press can
  // take effect before the caller looks. A missing object ends only this helper; the calling test
  // runs on with its failure recorded.
  void Tap(const std::string& path) {
    auto* go = Engine::GameObject::Find(path);
    ASSERT_NE(go, nullptr) << path;
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(go->transform())->GetWorldCorners(corners);
    Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Engine::Input::TouchUp(0);
    StepFrames(2);
  }
};

TEST_F(ModeChoiceTest, FirstStartStoresMusicOnAndTheInfoPanelStartsClosed) {
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::BGM_PLAY), 1);
  auto* selector = Engine::FindObjectOfType<ModeSelector>();
  ASSERT_NE(selector, nullptr);
  EXPECT_FALSE(selector->infoPopup->activeSelf());
  ASSERT_TRUE(selector->playModeAnimator);
  EXPECT_EQ(selector->playModeAnimator->gameObject(), selector->playModeButton->gameObject());
  Tap("ModeSelect/InfoButton");
  EXPECT_TRUE(selector->infoPopup->activeSelf());
}

TEST_F(ModeChoiceTest, TappingAModeRemembersItAndOpensItsMap) {
  struct Case {
    const char* button;
    int stored;
    const char* scene;
  };
  for (auto [button, stored, scene] : {Case{"ModeSelect/LearnModeButton", 2, "MainScene"},
                                       Case{"ModeSelect/PlayModeButton", 1, "TownIntro"}}) {
    // The mode choice is loaded again: the change has no guard, so wait for the new screen.
    Engine::Ref<ModeSelector> before = Engine::FindObjectOfType<ModeSelector>();
    App()->GoToSceneByMode(PlayMode::None);
    // The scene name alone can't tell the old screen from the new one, because on the first pass
    // the mode choice is already open. The old selector must be gone and another one found. On the
    // second pass `before` may be empty from the start, and then only the new selector is waited
    // for.
    ASSERT_TRUE(StepUntil([&before] { return !before && Engine::FindObjectOfType<ModeSelector>(); }))
        << button;
    ASSERT_TRUE(WaitForScene("ModeSelectScene"));
    StepFrames(2);
    Tap(button);
    ASSERT_TRUE(WaitForScene(scene)) << button;
    EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::PLAY_MODE), stored);
    StepFrames(2);
    auto list = App()->SceneListFromTop();
    // The mode choice must have left the scene list, not merely lie under the map.
    EXPECT_EQ(std::count(list.begin(), list.end(), SceneLevel::ModeSelectScene), 0) << button;
  }
}

TEST_F(ModeChoiceTest, PlacementLevelNeedsASignInAndSetsTenTimesTheLevel) {
  // The device store with its guest profile, as a first run makes it.
  ProfileManager::Install(std::make_unique<PM_Common_Online>());
  auto* store = ProfileManager::Instance();
  store->OnInitialize(nullptr, nullptr);
  auto profile = store->CurrentProfile();
  ASSERT_TRUE(profile);
  // Starts from 0 so that the refused attempt, which must leave it at 0, differs from the accepted
  // one.
  profile->SetEnglishLevel(0);
  auto* object = Engine::GameObject::Create("Placement");
  auto* panel = object->AddComponent<GoToPlacementTestScene>();
  panel->GoToPlacementTest(3);
  StepFrames(4);
  EXPECT_EQ(BoxText(), "You need to log in for this Test!");
  EXPECT_EQ(profile->englishLevel_packet(), 0);
  MessageBoxPopup::ClickYesButton();
  // Signed in: the session the accounts install answers the account's token.
  Common::AccountSession::Install();
  CommonGlobalStateData::accessToken() = "token";
  panel->GoToPlacementTest(3);
  // Level 3 is stored as 3 * 10 = 30. It is checked before any frame passes, so the level has to
  // be set within the call and not by the scene that opens afterwards.
  EXPECT_EQ(profile->englishLevel_packet(), 30);
  ASSERT_TRUE(WaitForScene("PlacementTest"));
}

TEST_F(ModeChoiceTest, LockedSceneButtonLoadsNothingWhileTheLockStaysClosed) {
  auto* object = Engine::GameObject::Create("Button");
  auto* button = object->AddComponent<Common::LoadSceneButton>();
  button->sceneName = "Settings";
  button->needsKidslock = true;
  button->OnPress();
  StepFrames(4);
  EXPECT_TRUE(InScene("KidsLockPopupScene"));
  EXPECT_FALSE(InScene("Settings"));
  // The same button without the flag loads its scene directly, which shows that the flag alone
  // held it back.
  button->needsKidslock = false;
  button->OnPress();
  StepFrames(3);
  EXPECT_TRUE(InScene("Settings"));
}

}  // namespace
