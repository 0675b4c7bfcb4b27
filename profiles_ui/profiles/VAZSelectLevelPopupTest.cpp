/*
 * Drives the level choice and the level announcement by tapping their buttons and checks what
 * becomes visible, what is reported and what is stored. The level choice is tested in both ways of
 * opening: with a callback that receives the level, and in the hubs' mode, which writes to the
 * current profile and leaves through a hook. The fixture's hooks list records which exit was
 * taken, and ServerLevel is compared with the profile in memory to tell a saved level from an
 * unsaved one.
 */
#include "profiles_ui/forms/VAZSelectLevelPopup.h"

#include <gtest/gtest.h>

#include "activities/common/SceneKit.h"
#include "engine/popups/MessageBoxPopup.h"
#include "profiles_ui/profiles/LevelPopupManager.h"
#include "profiles_ui/profiles/ProfileScreensTest.h"

namespace ProfilesUi {

namespace {

class LevelChoiceTest : public ProfileScreensTest {
 protected:
  // Loads a scene holding just a canvas and the popup. A test calls this again for a fresh popup,
  // so pointers from an earlier call must not be kept.
  VAZSelectLevelPopup* OpenHost() {
    Engine::SceneManager::RegisterScene("LevelChoiceHost", [](Engine::Scene) {
      auto* canvas = Activities::SceneKit::Canvas("Canvas");
      VAZSelectLevelPopup::Make(canvas->transform());
    });
    Engine::SceneManager::LoadScene("LevelChoiceHost");
    Step();
    return Engine::FindObjectOfType<VAZSelectLevelPopup>(true);
  }
  static void Press(const Engine::Ref<Engine::Button>& button) {
    ActivityTest::Tap(ActivityTest::At(button->gameObject()));
  }
  // Returns all the marks together, so a comparison also catches a second mark left on beside the
  // right one.
  static std::vector<bool> Marks(VAZSelectLevelPopup* popup) {
    std::vector<bool> marks;
    for (auto& mark : popup->selectedIcon) marks.push_back(mark->activeSelf());
    return marks;
  }
};

TEST_F(LevelChoiceTest, OpenedWithALevelPreselectsItsChoiceAndNextReportsItsValue) {
  struct Case {
    int opened;
    int tapped;  // -1: none
    std::vector<bool> marks;
    int reported;  // 0: the empty-choice box
  };
  // The buttons stand for 10, 20 and 30. Opening with 25 matches none of them, so nothing is
  // marked and next shows the box. Opening with 30 and tapping button 0 moves the mark from the
  // third to the first, and 10 is reported.
  for (const auto& c : {Case{10, -1, {true, false, false}, 10}, Case{20, -1, {false, true, false}, 20},
                        Case{30, -1, {false, false, true}, 30}, Case{25, -1, {false, false, false}, 0},
                        Case{0, 2, {false, false, true}, 30}, Case{30, 0, {true, false, false}, 10}}) {
    SCOPED_TRACE(c.opened);
    auto* popup = OpenHost();
    ASSERT_NE(popup, nullptr);
    std::vector<int> reported;
    popup->Open([&reported](int level) { reported.push_back(level); }, c.opened);
    Step();
    if (c.tapped >= 0) Press(popup->levelButtons[c.tapped]);
    EXPECT_EQ(Marks(popup), c.marks);
    Press(popup->nextButton);
    // With nothing chosen the popup must stay open and report nothing; with a choice it reports
    // exactly once and closes.
    if (c.reported == 0) {
      ASSERT_TRUE(WaitForBox());
      EXPECT_EQ(BoxText(), Text("COMMON_PLACEMENT_NEXT_EMPTY"));
      PressOk();
      EXPECT_TRUE(reported.empty());
      EXPECT_TRUE(popup->gameObject()->activeSelf());
    } else {
      EXPECT_EQ(reported, std::vector<int>{c.reported});
      EXPECT_FALSE(popup->gameObject()->activeSelf());
    }
    // Opened with a callback, the popup must leave the placement hooks alone.
    EXPECT_TRUE(hooks.empty());
  }
}

// The level goes into the current profile record in memory only; the store keeps what it had.
TEST_F(LevelChoiceTest, NextInTheHubsModeSetsTheLevelInMemoryAndStartsTheTest) {
  auto record = ServerChild("Mia");
  ASSERT_TRUE(record);
  auto* popup = OpenHost();
  ASSERT_NE(popup, nullptr);
  popup->Open(VAZSelectLevelPopup::MODE::MODE_MODIFY);
  Step();
  Press(popup->levelButtons[1]);
  Press(popup->nextButton);
  EXPECT_EQ(hooks, std::vector<std::string>{"placementTest"});
  EXPECT_EQ(ProfileManager::Instance()->CurrentProfile()->englishLevel_packet(), 20);
  // Time is given for a save to reach the server before it is read; checking at once could miss a
  // late one.
  Settle();
  EXPECT_EQ(ServerLevel(), 0);
}

TEST_F(LevelChoiceTest, SkipAsksThenStoresBeginnerAndGoesOnOnlyAfterSaveAndReload) {
  auto record = DeviceChild("Mia");
  auto* popup = OpenHost();
  ASSERT_NE(popup, nullptr);
  popup->Open(VAZSelectLevelPopup::MODE::MODE_MODIFY);
  Step();
  // Picks the third level first, so the test can tell that a declined skip keeps this choice and
  // an accepted one replaces it.
  Press(popup->levelButtons[2]);

  Press(popup->skipButton);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("COMMON_PLACEMENT_SELECT_SKIP"));
  MessageBoxPopup::ClickNoButton();
  Settle();
  // Answering no changes nothing: the third mark stays, the level is still 0 and no hook has run.
  EXPECT_EQ(Marks(popup), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(record->englishLevel_packet(), 0);
  EXPECT_TRUE(hooks.empty());
  EXPECT_FALSE(MessageBoxPopup::IsShowing());

  Press(popup->skipButton);
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(Marks(popup), (std::vector<bool>{true, false, false}));
  // The level is checked on the record taken at the start and on the store's current profile, so
  // both must show 10 after the skip.
  EXPECT_EQ(record->englishLevel_packet(), 10);
  EXPECT_EQ(ProfileManager::Instance()->CurrentProfile()->englishLevel_packet(), 10);
  EXPECT_EQ(hooks, std::vector<std::string>{"skipPlacementTest"});
}

// A refused save leaves the choice open and stores nothing on the server; the device keeps the edit,
// as the online profile store does with a refused edit.
TEST_F(LevelChoiceTest, ASkipTheServerRefusesKeepsTheChoiceOpenAndStoresNothing) {
  auto record = ServerChild("Mia");
  ASSERT_TRUE(record);
  auto* popup = OpenHost();
  ASSERT_NE(popup, nullptr);
  popup->Open(VAZSelectLevelPopup::MODE::MODE_MODIFY);
  Step();
  peer.Inject({.kind = Peers::MessageServerPeer::FaultKind::Drop, .msgType = 1325, .times = -1});
  Press(popup->skipButton);
  ASSERT_TRUE(WaitForBox());
  PressOk();
  ASSERT_TRUE(WaitForBox());
  // Only the start of the text is compared, so the box may add details after the message; the full
  // text is printed on failure.
  EXPECT_TRUE(BoxText().starts_with(Text("DNS_FAILURE"))) << BoxText();
  PressOk();
  // The two sides differ here: 10 in memory, still 0 on the server. The empty hooks list shows
  // that the popup did not move on despite the level in memory.
  EXPECT_EQ(ProfileManager::Instance()->CurrentProfile()->englishLevel_packet(), 10);
  EXPECT_EQ(ServerLevel(), 0);
  EXPECT_TRUE(hooks.empty());
  EXPECT_TRUE(popup->gameObject()->activeSelf());

  // With the fault removed, the same popup must be able to skip again, though the profile in
  // memory already has level 10.
  peer.ClearFaults();
  Press(popup->skipButton);
  ASSERT_TRUE(WaitForBox());
  PressOk();
  // Waits for the hook and then reads the server with no further steps, so the level must have
  // been stored before the popup moved on.
  ASSERT_TRUE(StepUntil([this] { return !hooks.empty(); }));
  EXPECT_EQ(ServerLevel(), 10);
  EXPECT_EQ(ProfileManager::Instance()->CurrentProfile()->englishLevel_packet(), 10);
  EXPECT_EQ(hooks, std::vector<std::string>{"skipPlacementTest"});
}

TEST_F(LevelChoiceTest, TheLevelPopupAnnouncesTheLevelAndRunsItsCompletionOnce) {
  struct Case {
    float level;
    std::string shown;
  };
  // A whole level must appear without decimals, 2 as "2", while 2.5 keeps its fraction.
  for (const auto& c : {Case{2, "2"}, Case{2.5f, "2.5"}}) {
    int completions = 0;
    LevelPopupManager::Show(c.level, [&completions] { ++completions; });
    Settle();
    auto* popup = Engine::FindObjectOfType<LevelPopupManager>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelDisplayText->text(), Text("COMMON_BASIC_LEVEL") + " " + c.shown);
    EXPECT_EQ(popup->levelDisplayTextSub->text(),
              CommonExtension::ToLocalizedText("COMMON_PLACEMENT_COMPLETE", c.shown));
    Tap("LevelPopup/Panel/Button");
    Settle();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(LevelPopupManager::kSceneName));
    // The completion is held in a static and captures a local of this loop pass by reference, so
    // it must be empty before the pass ends; otherwise a later run could call it after the counter
    // is gone.
    EXPECT_FALSE(*LevelPopupManager::onComplete);
  }
}

}  // namespace

}  // namespace ProfilesUi
