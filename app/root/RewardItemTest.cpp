#include "appbase/popups/RewardItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/root/AppTest.h"
#include "appbase/popups/ResourceManagement.h"
#include "appbase/popups/RewardPopupScene.h"
#include "appbase/services/AppServices.h"
#include "appbase/services/FakeBundleStoreTest.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Image.h"

namespace {

class RewardItemTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    StartApp(false);
    ASSERT_TRUE(WaitForLogin());
    auto* canvas = PopupSceneKit::MakeCanvas("Rewards");
    auto* row = PopupSceneKit::MakeRect("Reward0", canvas, {0, 0}, {900, 110});
    item = row->gameObject()->AddComponent<RewardItem>();
    item->thumbnailBtn = PopupSceneKit::MakeButton("thumbnail", row, {-350, 0}, {160, 90});
    item->title = PopupSceneKit::MakeText("title", row, {50, 20}, {600, 50}, 32);
    item->subTitle = PopupSceneKit::MakeText("subtitle", row, {50, -25}, {600, 40}, 26);
    item->isToday = PopupSceneKit::MakeImage("today", row, {380, 30}, {60, 40})->gameObject();
    item->isOpenImg = PopupSceneKit::MakeImage("lock", row, {380, -20}, {50, 50})->gameObject();
    reward.rewardInfo.ActivityID = "vaz_ombrans_e2";
    reward.rewardInfo.ProgramName = "Ombrans";
    reward.rewardInfo.SeasonID = 1;
    reward.rewardInfo.EpisodeID = "2";
    reward.rewardInfo.EpisodeImage = "thumbs/no_such_episode";
  }
  const std::vector<std::string>& Opened() const { return App()->Learning()->openedExercises; }

  RewardItem* item = nullptr;
  RewardInfo reward;
};

TEST_F(RewardItemTest, AnEarnedEntryShowsItsEpisodeAndOpensItOnAPress) {
  reward.isToday = true;
  item->RewardUpdate(reward, true);
  EXPECT_EQ(item->title->text(), "Ombrans");
  EXPECT_EQ(item->subTitle->text(), "Season 1: Ep. 2");
  EXPECT_EQ(item->ProgramName(), "Ombrans");
  EXPECT_TRUE(item->isToday->activeSelf());
  EXPECT_FALSE(item->isOpenImg->activeSelf());
  // No such image: the thumbnail stays transparent.
  EXPECT_EQ(item->thumbnailBtn->gameObject()->GetComponent<Engine::Image>()->color().a, 0);
  App()->Learning()->isPlayExercise = false;
  item->thumbnailBtn->onClick.Invoke();
  EXPECT_EQ(Opened(), std::vector<std::string>{"vaz_ombrans_e2"});
  // A second update binds the press once, not twice.
  item->RewardUpdate(reward, true);
  item->thumbnailBtn->onClick.Invoke();
  EXPECT_EQ(Opened().size(), 2u);
}

TEST_F(RewardItemTest, ALockedEntryAnswersAPressWithTheNoRewardBox) {
  item->RewardUpdate(reward, false);
  EXPECT_TRUE(item->isOpenImg->activeSelf());
  EXPECT_FALSE(item->isToday->activeSelf());
  item->OnRewardButtonClicked();
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("COMMON_REWARD_NONE"));
  EXPECT_TRUE(Opened().empty());
}

TEST_F(RewardItemTest, AnEntryNotActiveInTheSceneIsLeftAlone) {
  item->gameObject()->SetActive(false);
  item->RewardUpdate(reward, true);
  EXPECT_EQ(item->title->text(), "");
  EXPECT_EQ(item->activityID, "");
}

TEST_F(RewardItemTest, ResourceManagementAsksTheSizeOfEveryPageAndItsButtonsClose) {
  std::vector<std::string> asked;
  FakeBundleStore::Install()->assetbundleSize = [&asked](const std::string& item) {
    asked.push_back(item);
    return 0;
  };
  int closed = 0;
  *ResourceManagement::onClickClose = [&closed] { ++closed; };
  ResourceManagement::ShowResourceManagement();
  ASSERT_FALSE(asked.empty());
  for (const auto& name : asked) EXPECT_EQ(name, Engine::Strings::ToLower(name));
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(*ResourceManagement::instance); }));
  // Showing it again replaces the open one.
  ResourceManagement::ShowResourceManagement();
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(*ResourceManagement::instance); }));
  ResourceManagement::instance->Get()->OnClickCloseButton();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(*ResourceManagement::instance);
  EXPECT_TRUE(StepUntil([] { return !InScene(ResourceManagement::kSceneName); }));
}

TEST_F(RewardItemTest, RewardPopupKeepsAMissingEpisodeImageTransparentAndShowsItsPanelLater) {
  RewardPopupScene::ShowRewardPopup(reward.rewardInfo, "COMMON_POPUP_REWARD", false, nullptr, nullptr);
  ASSERT_TRUE(StepUntil([] { return RewardPopupScene::IsShowing(); }));
  auto* popup = RewardPopupScene::instance->Get();
  EXPECT_EQ(popup->titleText->text(), "Ombrans - Season 1: Ep. 2");
  EXPECT_EQ(popup->thumbnailImage->color().a, 0);
  EXPECT_FALSE(popup->objPopup->activeSelf());
  ASSERT_TRUE(StepUntil([popup] { return popup->objPopup->activeSelf(); }));
  popup->OnClickCloseButton();
  EXPECT_FALSE(RewardPopupScene::IsShowing());
}

}  // namespace
