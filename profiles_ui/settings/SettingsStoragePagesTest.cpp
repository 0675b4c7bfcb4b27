// The storage pages: sizes, the storage limit and the downloaded bundles.
#include <gtest/gtest.h>

#include <memory>

#include "content/offline/IntroFirstRun.h"
#include "profiles_ui/settings/SettingsPagesTest.h"

namespace ProfilesUi {

namespace {

using Peers::MessageServerPeer;

TEST_F(SettingsPagesTest, SizeTextsUseMegabytesBelowAThousandAndOneTenthOfAGigabyteAbove) {
  const std::pair<int, const char*> cases[] = {{500, "500MB"},  {999, "999MB"}, {1000, "1GB"},
                                               {1050, "1GB"},   {1099, "1GB"},  {1100, "1.1GB"},
                                               {1500, "1.5GB"}, {2000, "2GB"}};
  for (const auto& [megabytes, text] : cases) EXPECT_EQ(Options_Capacity::GetCapacityText(megabytes), text);
}

TEST_F(SettingsPagesTest, AStorageLimitOffTheGridIsShownBelowItAndLeavingAsksToApply) {
  auto& history = AssetBundleManager::AssetbundleCapacityManager::Instance();
  history.Load();
  *CommonGlobalStateData::option_capacity = true;
  *CommonGlobalStateData::minCapacityLimit = 500;
  *CommonGlobalStateData::maxCapacityLimit = 4000;
  struct Case {
    bool yes;
    int limitAfter;
  };
  for (const auto& c : {Case{false, 1700}, Case{true, 1500}}) {
    SCOPED_TRACE(c.yes);
    history.SetLimitSize(1700);
    ConfigPlayerPrefs::setInt(CONFIGIDX::CAPACITY_INITIALIZE, 1700);
    auto* page = OpenOptions();
    ASSERT_NE(page, nullptr);
    auto* row = page->optionParent->Find("option_capacity")->gameObject()->GetComponent<Options_Capacity>();
    ASSERT_TRUE(row->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(row->capacitySlider->maxValue(), 7);
    EXPECT_FLOAT_EQ(row->capacitySlider->value(), 2);
    EXPECT_EQ(row->currentSize, 1500);
    EXPECT_EQ(row->sliderText->text(), "1.5GB");
    EXPECT_EQ(row->maxText->text(), "\n4GB");
    ASSERT_TRUE(*SettingPopup::backButtonClickedAtOptions);
    int left = 0;
    (*SettingPopup::backButtonClickedAtOptions)([&left] { ++left; });
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), Text("COMMON_POPUP_APPLY_CHANGES"));
    EXPECT_EQ(left, 0);
    if (c.yes)
      PressOk();
    else
      MessageBoxPopup::ClickNoButton();
    Settle();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(history.LimitSize(), c.limitAfter);
    EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::CAPACITY_INITIALIZE), c.limitAfter);
    // An unchanged choice leaves at once.
    (*SettingPopup::backButtonClickedAtOptions)([&left] { ++left; });
    if (c.yes) {
      EXPECT_EQ(left, 2);
      EXPECT_FALSE(MessageBoxPopup::IsShowing());
    } else {
      MessageBoxPopup::ClickNoButton();
      Settle();
    }
  }
}

TEST_F(SettingsPagesTest, ClearingDownloadsDeletesTheHistoryAndRestartsOnOk) {
  auto& history = AssetBundleManager::AssetbundleCapacityManager::Instance();
  history.Load();
  history.SetLimitSize(1500);
  history.Add("page_a", "/nowhere/a.mp4");
  CommonGlobalStateData::kidsAppMessage->profile.profileId = "p1";
  // The intro's first-run flag, as the intro installs it.
  struct FirstRun : IIntroFirstRun {
    void SetInitialExecution() override { ++sets; }
    int sets = 0;
  };
  auto firstRun = std::make_shared<FirstRun>();
  IIntroFirstRun::Install(firstRun);
  auto* page = OpenOptions();
  ASSERT_NE(page, nullptr);
  // No: nothing is deleted.
  Press(page->clearButton.Get());
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("POPUP_GENERAL_ASK_CLEAR_CONTENTS"));
  MessageBoxPopup::ClickNoButton();
  Settle();
  EXPECT_EQ(history.GetItemNames().size(), 1u);
  Press(page->clearButton.Get());
  ASSERT_TRUE(WaitForBox());
  PressOk();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("POPUP_CLEAR_ALL_CONTENTS"));
  EXPECT_TRUE(history.GetItemNames().empty());
  EXPECT_EQ(history.LimitSize(), 1500);
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(firstRun->sets, 0);
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(firstRun->sets, 1);
  IIntroFirstRun::Install(nullptr);
  EXPECT_FALSE(CommonGlobalStateData::kidsAppMessage->HasAnyMessage());
  // The emptied history is what the restart reads.
  AssetBundleManager::AssetbundleCapacityManager fresh;
  fresh.Load();
  EXPECT_TRUE(fresh.GetItemNames().empty());
}

TEST_F(SettingsPagesTest, TheDownloadedBundleListKeepsEmptyPiecesAndIgnoresRepeats) {
  ConfigPlayerPrefs::setString(CONFIGIDX::DOWNLOADED_BUNDLES, "plain");
  EXPECT_FALSE(Setting_Options::DownloadedBundleNames().has_value());
  EXPECT_FALSE(Setting_Options::IsContainBundleName("plain"));
  ConfigPlayerPrefs::setString(CONFIGIDX::DOWNLOADED_BUNDLES, "");
  Setting_Options::AddDownloadedBundle("a");
  Setting_Options::AddDownloadedBundle("b");
  Setting_Options::AddDownloadedBundle("a");
  Setting_Options::AddDownloadedBundle("");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::DOWNLOADED_BUNDLES), "/a/b");
  Setting_Options::RemoveDownloadBundle("a");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::DOWNLOADED_BUNDLES), "//b");
  EXPECT_EQ(Setting_Options::DownloadedBundleNames(), (std::vector<std::string>{"", "", "b"}));
  EXPECT_TRUE(Setting_Options::IsContainBundleName("b"));
  EXPECT_FALSE(Setting_Options::IsContainBundleName("a"));
  // Offered items: removing one drops its name, removing the last drops the list.
  std::vector<ItemInfo> items{{"Bee", "b"}, {"Cat", "c"}};
  Setting_Options::SetClearContents(&items);
  Setting_Options::RemoveContentByBundleName("x");
  EXPECT_EQ((*Setting_Options::clearContents)->size(), 2u);
  Setting_Options::RemoveContentByBundleName("b");
  EXPECT_FALSE(Setting_Options::IsContainBundleName("b"));
  Setting_Options::RemoveContentByBundleName("c");
  EXPECT_FALSE(Setting_Options::clearContents->has_value());
}

}  // namespace

}  // namespace ProfilesUi
