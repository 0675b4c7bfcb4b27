/*
 * Checks the partner dashboard on two levels: the time, title and week calculations as static
 * functions, and the whole panel inside a started app that talks to a simulated message server.
 * The fixture sets up a fake child profile and a server account before start-up; the panel tests
 * then open the panel, wait for its first answer and read the scene's texts, images and active
 * flags. The requests recorded by the server show which app a report was asked for. Some steps
 * hand an answer or a click straight to the panel, so edge cases need no special server data.
 */
#include "app/dashboard/HoplarkDashboard.h"
#include "engine/state/CommonGlobalStateData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/root/AppTest.h"
#include "appbase/services/FakeChildProfileTest.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/LoadingPopup.h"
#include "platform/assets/Texture2D.h"
#include "platform/device/AndroidStandIn.h"
#include "platform/device/Application.h"
#include "web/messages/MsgType.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

// The unit is settled before the figure is rounded, so a figure can reach the size of the next
// unit: 86,399,999 ms is 23.9999997 hours and shows as 24 hours, not 1 day. Below a whole minute
// nothing is rounded up: 59,999 ms gives 0 although it is 0.99998 minutes.
TEST(HoplarkDashboardFiguresTest, TimeSpentPicksTheUnitByTheProductsWithTheStoredFactors) {
  struct Case {
    int64_t ms;
    const char* number;
    const char* unit;
  };
  for (auto [ms, number, unit] : {
           Case{0, "0", "KIDSAPP_DASHBOARD_MIN"},
           Case{59'999, "0", "KIDSAPP_DASHBOARD_MIN"},
           Case{60'000, "1", "KIDSAPP_DASHBOARD_MIN"},
           Case{90'000, "2", "KIDSAPP_DASHBOARD_MIN"},   // 1.5 rounds to even
           Case{150'000, "2", "KIDSAPP_DASHBOARD_MIN"},  // 2.5 rounds to even
           Case{3'599'999, "60", "KIDSAPP_DASHBOARD_MIN"},
           Case{3'600'000, "60", "KIDSAPP_DASHBOARD_MIN"},  // the hour figure is just below 1
           Case{3'600'001, "1", "KIDSAPP_DASHBOARD_HOUR"},
           Case{5'400'000, "2", "KIDSAPP_DASHBOARD_HOUR"},
           Case{86'399'999, "24", "KIDSAPP_DASHBOARD_HOUR"},
           Case{86'400'000, "1", "KIDSAPP_DASHBOARD_DAY"},
           Case{129'600'000, "2", "KIDSAPP_DASHBOARD_DAY"},
       }) {
    auto text = HoplarkDashboard::TimeSpent(ms);
    ASSERT_TRUE(text) << ms;
    EXPECT_EQ(text->number, number) << ms;
    EXPECT_EQ(text->unitKey, unit) << ms;
  }
  // A negative time yields no value at all, unlike zero, which yields a real "0"; the caller can
  // then leave its text untouched.
  EXPECT_FALSE(HoplarkDashboard::TimeSpent(-1));
}

// The limit of 12 has one character of slack: 13 characters stay whole, while 14 become the first
// 12 plus three dots. The Korean title has 16 characters and keeps 12, spaces counted; a cut by
// bytes would come much earlier, as a Hangul syllable takes three bytes in UTF-8.
TEST(HoplarkDashboardFiguresTest, LongTitlesAreShortenedToTwelveCharacters) {
  struct Case {
    std::string name;
    std::string shown;
  };
  for (const auto& [name, shown] : {
           Case{"", ""}, Case{"Thirteen char", "Thirteen char"}, Case{"Fourteen chars", "Fourteen cha..."},
           Case{"Old MacDonald Had a Farm", "Old MacDonal..."},
           Case{"루메노와 함께 배울 시간이에요", "루메노와 함께 배울 시..."},  // characters, not bytes
       })
    EXPECT_EQ(HoplarkDashboard::ShortenTitle(name), shown) << name;
}

// The start is today + (0 - weekday + 1), with Sunday as 0. Wednesday 30 December gives -2, hence
// the 28th; Saturday 2 March 2024 gives -5, hence 26 February across the leap day. Sunday gives
// +1, so the label moves ahead to the week about to begin.
TEST(HoplarkDashboardFiguresTest, WeekLabelRunsFromTheDayAfterTheFirstDayOfTheWeek) {
  struct Case {
    DateTime today;
    const char* label;
  };
  for (auto [today, label] : {
           Case{DateTime(2026, 12, 30, 15, 20, 0, DateTimeKind::Local),
                "2026. 12. 28 - 2027. 01. 03"},  // Wednesday: that week's Monday to the next Sunday
           Case{DateTime(2026, 12, 28, 0, 0, 0, DateTimeKind::Local),
                "2026. 12. 28 - 2027. 01. 03"},  // Monday
           // On the culture's first day (Sunday): from the next day to the following Sunday.
           Case{DateTime(2027, 1, 3, 9, 0, 0, DateTimeKind::Local), "2027. 01. 04 - 2027. 01. 10"},
           Case{DateTime(2024, 3, 2, 23, 59, 0, DateTimeKind::Local),
                "2024. 02. 26 - 2024. 03. 03"},  // Saturday
       })
    EXPECT_EQ(HoplarkDashboard::WeekLabelText(today), label) << today.ToString();
}

class HoplarkDashboardTest : public AppTest {
 protected:
  // The id "profile-3" must be the same in the fake profile and on the server, and the token the
  // same in the account and the global state, because requests are matched against both. Account
  // and profile are added before StartApp so that start-up already finds them.
  void SetUp() override {
    AppTest::SetUp();
    auto child = FakeChildProfile::Install();
    child->storeExists = [] { return true; };
    child->profile = [] {
      AppProfile profile;
      profile.profile_ID = "profile-3";
      return std::optional<AppProfile>(profile);
    };
    child->name = [] { return std::string("Mina"); };
    child->image = [] { return std::string("g_ic_pa_chimg_2"); };
    Peers::MessageServerPeer::Account account;
    account.accountId = "acc-1";
    account.accessToken = "at-dashboard";
    peer.AddAccount(account);
    // The services answer the panel only for a child of the signed-in account.
    peer.AddProfile("acc-1", {{"profId", "profile-3"}, {"profName", "Mina"}});
    StartApp();
    ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
    CommonGlobalStateData::accessToken() = "at-dashboard";
  }
  static HoplarkDashboard* Panel() { return Engine::FindObjectOfType<HoplarkDashboard>(); }
  std::vector<Peers::MessageServerPeer::Json> Requests() const {
    return peer.MessagesOf(static_cast<int>(MsgType::DASHBOARD_GA_APPPROGRESS_REQ));
  }
  // Waits until the panel exists, its request has gone out, its labels are filled and the loading
  // popup has gone. The request count must be exactly 1, so this works only for the first opening
  // in a test.
  bool OpenPanel() {
    HoplarkDashboard::Show();
    return StepUntil([this] {
      return Panel() && Requests().size() == 1 && Panel()->ThisWeekLabel->text() != "" &&
             !InScene(LoadingPopup::sceneName.c_str());
    });
  }
  static std::string L(const char* key) { return CommonExtension::ToLocalizedText(key); }
};

TEST_F(HoplarkDashboardTest, ShowsTheProfilesAvatarAndAPictureForEveryApp) {
  ASSERT_TRUE(OpenPanel());
  auto* panel = Panel();
  // Without the dashboard's own sheet, the profile screens' avatar of the same number.
  ASSERT_NE(panel->profileImageLauncher->sprite(), nullptr);
  // The 2 at the end comes from "g_ic_pa_chimg_2", the image name the fixture's fake profile
  // returns.
  EXPECT_EQ(panel->profileImageLauncher->sprite()->name(), "vaz_su_img_all_2");
  // Without this check an empty layout would pass, since the loops below would have nothing to
  // test.
  ASSERT_FALSE(panel->levelObj.empty());
  for (auto& row : panel->levelObj)
    for (int i = 0; i < row->transform()->childCount(); ++i) {
      auto* cell = row->transform()->GetChild(i)->gameObject()->GetComponent<Engine::Image>();
      ASSERT_NE(cell, nullptr);
      EXPECT_NE(cell->sprite(), nullptr) << cell->gameObject()->name();
    }
  EXPECT_NE(panel->FavorBookEmptyIcon->sprite(), nullptr);
  EXPECT_NE(panel->FavorSongsEmptyIcon->sprite(), nullptr);
}

TEST_F(HoplarkDashboardTest, AsksForTheFirstAppOfTheFirstRowByKeyAndShowsTheAnswer) {
  ASSERT_TRUE(OpenPanel());
  auto request = Requests().front();
  EXPECT_EQ(request["profId"], "profile-3");
  EXPECT_EQ(request["appId"], "com.lumeno.kids");  // the first app of row 7, the row stored first
  auto* panel = Panel();
  EXPECT_EQ(panel->selectAppName, "com.lumeno.kids");
  // The two profile headers exclude each other; the launcher layout shows its own and hides the
  // other.
  EXPECT_TRUE(panel->userSpaceForLauncher->activeSelf());
  EXPECT_FALSE(panel->userSpace->activeSelf());
  EXPECT_EQ(panel->profileNameLauncher->text(), "Mina");
  EXPECT_EQ(panel->WeeklyReportTitle->text(), L("KIDSAPP_DASHBOARD_WEEKLYREPORT"));
  // The peer reports 1,200 ms this week and 3,600 ms last week.
  EXPECT_EQ(panel->ThisWeekNumber->text(), "0");
  // Both times lie below 60,000 ms, so the figure is 0 and the unit stays at minutes.
  EXPECT_EQ(panel->ThisWeekUnit->text(), L("KIDSAPP_DASHBOARD_MIN"));
  EXPECT_EQ(panel->LastWeekNumber->text(), "0");
  // Its favourite names a content id the content table lacks: both areas stay empty.
  EXPECT_TRUE(panel->FavorBookEmpty->activeSelf());
  EXPECT_FALSE(panel->FavorBookNotEmpty->activeSelf());
  EXPECT_TRUE(panel->FavorSongsEmpty->activeSelf());
  EXPECT_TRUE(panel->UpdateTimeLabelText->transform()->parent()->gameObject()->activeSelf());
  // The expected date goes through local time as well, so the check holds in whatever time zone
  // the test runs.
  EXPECT_EQ(panel->UpdateValueText->text(),
            DateTime::FromUnixTimeMilliseconds(1700000000000LL).ToLocalTime().ToString("yyyy-MM-dd"));
}

TEST_F(HoplarkDashboardTest, FavouritesComeFromTheContentTableAndTheLaterOneWins) {
  ASSERT_TRUE(OpenPanel());
  auto* panel = Panel();
  auto ask = std::make_shared<GADashBoardAppprogressAck>();
  ask->timeSpentCurrentWeek = 5'400'000;
  ask->timeSpentLastWeek = -5;  // a negative time leaves the figure as it was
  // Zero means there is no update time, and the whole row with label and date is hidden, as
  // checked below.
  ask->lastMetricCreateTime = 0;
  auto favourite = [](const char* product, int trials, int64_t content) {
    DashBoardFavoriteContent entry;
    entry.productId = product;
    entry.completedTrials = trials;
    entry.masterDataContentId = content;
    return entry;
  };
  // The product id decides the area, book or video, and the content id finds the title in the
  // content table. Entries are read in order: trials 2 is replaced by 5, and 9 does not count
  // because content 999 has no row.
  ask->favoriteContents = {
      favourite("lumeno.book", 2, 1000000002),   // book 13
      favourite("lumeno.video", 4, 1000000001),  // song 1
      favourite("lumeno.book", 5, 1000000002),   // the later book entry
      favourite("lumeno.book", 9, 999),          // no content row: skipped
      favourite("lumeno.game", 1, 1000000003),   // neither kind
  };
  panel->ResponseDashboard(ask);
  EXPECT_EQ(panel->ThisWeekNumber->text(), "2");
  EXPECT_EQ(panel->ThisWeekUnit->text(), L("KIDSAPP_DASHBOARD_HOUR"));
  // Still the "0" from the server's first answer of 3,600 ms, as -5 changed nothing.
  EXPECT_EQ(panel->LastWeekNumber->text(), "0");
  EXPECT_TRUE(panel->FavorBookNotEmpty->activeSelf());
  EXPECT_FALSE(panel->FavorBookEmpty->activeSelf());
  EXPECT_EQ(panel->booksTitle->text(), "The Red Hen");
  EXPECT_EQ(panel->booksPlayNumer->text(), "5");
  EXPECT_TRUE(panel->FavorSongsNotEmpty->activeSelf());
  EXPECT_EQ(panel->songsTitle->text(), "Old MacDonal...");
  EXPECT_EQ(panel->songsPlayNumer->text(), "4");
  EXPECT_FALSE(panel->UpdateTimeLabelText->transform()->parent()->gameObject()->activeSelf());

  // A null answer must also clear favourites that an earlier answer had filled in.
  panel->ResponseDashboard(nullptr);
  EXPECT_TRUE(panel->FavorBookEmpty->activeSelf());
  EXPECT_TRUE(panel->FavorSongsEmpty->activeSelf());
}

TEST_F(HoplarkDashboardTest, TogglesFollowTheActivationsAndSwitchTheReport) {
  ASSERT_TRUE(OpenPanel());
  auto* panel = Panel();
  // Rows as the table holds them, keys 7, 3, 5, not sorted: 7 (active, inactive, none), 3 (active),
  // 5 (inactive, active).
  ASSERT_EQ(panel->appToggleList.size(), 6u);
  std::vector<bool> interactable;
  for (auto& toggle : panel->appToggleList) interactable.push_back(toggle->interactable());
  // The list is flat across the rows: indexes 0 to 2 belong to key 7, 3 to key 3, and 4 and 5 to
  // key 5. Only ACTIVE apps can be tapped; INACTIVE and NONE are both locked.
  EXPECT_EQ(interactable, (std::vector<bool>{true, false, false, true, false, true}));
  std::vector<std::string> names;
  for (auto& toggle : panel->appToggleList) names.push_back(toggle->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"com.lumeno.kids", "com.hoplark.partner", "com.lumeno.updater",
                                             "com.lumeno.kids", "com.hoplark.partner", "com.lumeno.kids"}));

  panel->appToggleList[5]->SetIsOn(true);  // row 5 (the third group), second app
  ASSERT_TRUE(
      StepUntil([this] { return Requests().size() == 2 && !InScene(LoadingPopup::sceneName.c_str()); }));
  // This id equals the one selected at opening, so the second request is the real proof that the
  // toggle asked again.
  EXPECT_EQ(Requests().back()["appId"], "com.lumeno.kids");
  EXPECT_EQ(panel->selectAppName, "com.lumeno.kids");

  panel->OnClickAppButton(-1, 0);  // refused: nothing is asked
  // Row index 2 exists but holds two apps, so app index 7 is out of range. The frames stepped
  // afterwards give a wrongly sent request time to show up.
  panel->OnClickAppButton(2, 7);
  StepFrames(5);
  EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(HoplarkDashboardTest, DetailPopupAndBackgroundClose) {
  ASSERT_TRUE(OpenPanel());
  auto* panel = Panel();
  EXPECT_FALSE(panel->detailPopup->activeSelf());
  panel->detailButton->onClick.Invoke();
  EXPECT_TRUE(panel->detailPopup->activeSelf());
  EXPECT_EQ(panel->detailSubText->text(), L("COMMON_POPUP_REPORTS_COMING_SOON"));
  // Confirming closes only the popup inside the panel, while the background button unloads the
  // whole scene, which takes some frames.
  panel->confirmButton->onClick.Invoke();
  EXPECT_FALSE(panel->detailPopup->activeSelf());
  panel->BGButton->onClick.Invoke();
  ASSERT_TRUE(StepUntil([] { return !InScene(HoplarkDashboard::DashboardPopupSceneName.c_str()); }));
}

TEST_F(HoplarkDashboardTest, PartnerAppOpensBehindTheParentsLock) {
  Engine::AndroidStandIn::Install();  // the phone's URL-scheme plug-in, no partner app installed
  ASSERT_TRUE(OpenPanel());
  auto before = Engine::Application::OpenedURLs().size();
  // The refused pass comes first. With one new URL after both passes, the refusal opened nothing.
  for (bool unlocked : {false, true}) {
    Engine::GameObject::Find("HoplarkDashboard/Panel/WeeklyReport/OpenPartnerAppButton")
        ->GetComponent<Engine::Button>()
        ->onClick.Invoke();
    // Buttons are blocked from the click until the lock reports its result, whether it was opened
    // or refused.
    EXPECT_TRUE(*CommonGlobalStateData::block_button_click) << unlocked;
    ASSERT_TRUE(StepUntil([] { return InScene(KidLockPopup::kSceneName); })) << unlocked;
    ASSERT_TRUE(*KidLockPopup::kidsUnlock) << unlocked;
    (*KidLockPopup::kidsUnlock)(unlocked);
    EXPECT_FALSE(*CommonGlobalStateData::block_button_click) << unlocked;
    // The result is passed in by hand, so the lock scene is removed here; left loaded, it would
    // satisfy the next pass's wait at once.
    Engine::SceneManager::UnloadSceneAsync(KidLockPopup::kSceneName);
    StepFrames(3);
  }
  // The partner's app is not installed: its store page opens, once, for the unlocked gate.
  auto urls = Engine::Application::OpenedURLs();
  ASSERT_EQ(urls.size(), before + 1);
  EXPECT_EQ(urls.back(), "https://play.example.com/store/apps/details?id=com.hoplark.partner");
}

}  // namespace
