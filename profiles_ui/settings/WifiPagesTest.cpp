// The Wi-Fi row and page over the platform's scripted Wi-Fi.
#include <gtest/gtest.h>

#include <set>

#include "accounts/AccountsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/WifiControl.h"
#include "platform/device/WifiInfo.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/settings/Setting_Options.h"
#include "profiles_ui/settings/SettingsScenes.h"
#include "profiles_ui/settings/WifiPages.h"

namespace ProfilesUi {

namespace {

using Engine::WifiScanResult;
using Engine::WifiSecurity;
using Engine::WifiState;

// Every test starts with Wi-Fi on and one joined network, and replaces that state where it needs
// another. The order matters: a page reads the scripted Wi-Fi when its scene opens, so a script
// has to be set before OpenPage or LoadScene.
class WifiPagesTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    SettingsScenes::RegisterScenes();
    ActivityTest::AddSoundManager();
    ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
    Engine::WifiControl::Reset();
    // The configured name carries its own quotes, which JoinedName strips; only then does it match
    // the scanned name Joined.
    Engine::WifiInfo::Set(WifiState::Enabled, -50, {{"\"Joined\"", 1, 0}});
  }
  void TearDown() override {
    Engine::WifiControl::Reset();
    Engine::WifiInfo::Reset();
    AccountsTest::TearDown();
  }
  // Returns once the search popup has closed, so the list is ready to read. The result is null
  // when the scene has no page, which is why callers assert on it first.
  Settings_WifiManager* OpenPage() {
    Engine::SceneManager::LoadScene("Settings_Wifi");
    Step();
    Step();
    auto* page = Engine::FindObjectOfType<Settings_WifiManager>();
    if (page) StepUntil([page] { return !page->search_popup->activeSelf(); }, 600);
    return page;
  }
  // Writes an entry as its shown name, a star if joined, and the icon index. A joined, secured
  // network with 3 bars reads "Joined* 8", as 3 + 5 is 8.
  static std::vector<std::string> Names(Settings_WifiManager* page) {
    std::vector<std::string> names;
    for (auto& item : page->l_wifiPrefabsList)
      names.push_back(item->wifi_name->text() + (item->wifi_data.current_wifi ? "*" : "") + " " +
                      std::to_string(item->iconIndex));
    return names;
  }
  // Compares the whole recorded call, so a connect made with the cleaned name would not match.
  static bool Called(const std::string& call) {
    for (const auto& c : Engine::WifiControl::Calls())
      if (c == call) return true;
    return false;
  }
};

TEST_F(WifiPagesTest, SignalBarsFollowTheLevelInDbm) {
  // The pairs sit on both sides of each limit: -55 still gives 4 bars and -56 gives 3. The last
  // one, 1, is above the range and gives none.
  const std::pair<int, int> cases[] = {{0, 4},   {-55, 4}, {-56, 3}, {-66, 3}, {-67, 2},
                                       {-77, 2}, {-78, 1}, {-88, 1}, {-89, 0}, {1, 0}};
  for (const auto& [dBm, bars] : cases) EXPECT_EQ(WifiList::Bars(dBm), bars) << dBm;
}

TEST_F(WifiPagesTest, RepeatedNamesGiveTheStrongestOrTheEarliestAmongEquals) {
  std::vector<WifiScanResult> working;
  // Six results become three. Home keeps its first place but takes the level of its later,
  // stronger result; Same is a tie at -60, so the earlier WPA entry stays; the empty name is
  // dropped.
  auto unique = WifiList::Deduplicate(working, {{"Home", -60, WifiSecurity::WPA2},
                                                {"Cafe", -70, WifiSecurity::Open},
                                                {"Home", -50, WifiSecurity::WPA2},
                                                {"Same", -60, WifiSecurity::WPA},
                                                {"Same", -60, WifiSecurity::Open},
                                                {"", -40, WifiSecurity::Open}});
  ASSERT_EQ(unique.size(), 3u);
  EXPECT_EQ(unique[0].SSID, "Home");
  EXPECT_EQ(unique[0].level, -50);
  EXPECT_EQ(WifiList::Bars(unique[0].level), 4);
  EXPECT_EQ(unique[1].SSID, "Cafe");
  EXPECT_EQ(unique[2].SSID, "Same");
  EXPECT_EQ(unique[2].security, WifiSecurity::WPA);
}

TEST_F(WifiPagesTest, TheListShowsCleanedNamesAndJoinsByTheNetworksOwnName) {
  // The joined network is scripted last, so finding it first in the list proves the reordering.
  // The delay holds the join back long enough to see the connect popup open.
  Engine::WifiControl::Script({.networks = {{"Cafe", -70, WifiSecurity::Open},
                                            {"Home Net-2", -80, WifiSecurity::WPA2},
                                            {"Joined", -60, WifiSecurity::WPA2}},
                               .joinDelay = 2});
  // Capturing starts before the page opens, so the check at the end covers the whole flow of
  // typing and joining.
  Engine::LogCapture log;
  auto* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // -60 gives 3 bars and -80 gives 1, and both are secured, hence 8 and 6. Cafe is open at -70 and
  // stays at 2. The space and the hyphen of "Home Net-2" are gone from the shown name.
  EXPECT_EQ(Names(page), (std::vector<std::string>{"Joined* 8", "Cafe 2", "HomeNet2 6"}));
  EXPECT_FALSE(page->info_text->activeSelf());
  // The joined network does nothing.
  page->l_wifiPrefabsList[0]->OnClickEvent();
  EXPECT_FALSE(page->password_popup->activeSelf());
  // A secured one, tapped, asks for at least 8 characters.
  page->l_wifiPrefabsList[2]->GetComponent<Engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(page->password_popup->activeSelf());
  EXPECT_EQ(page->wifi_name->text(), "HomeNet2");
  EXPECT_FALSE(page->ok_button->interactable());
  page->input_password->SetText("1234567");
  EXPECT_FALSE(page->ok_button->interactable());
  // Characters are counted, not bytes: seven Hangul letters are seven.
  page->input_password->SetText("\uAC00\uB098\uB2E4\uB77C\uB9C8\uBC14\uC0AC");
  // In UTF-8 these seven letters take 21 bytes, so a byte count would wrongly enable the button.
  EXPECT_FALSE(page->ok_button->interactable());
  page->input_password->SetText(" secret-8 ");
  EXPECT_TRUE(page->ok_button->interactable());
  page->OnClickPasswordOk();
  EXPECT_FALSE(page->password_popup->activeSelf());
  EXPECT_TRUE(page->connect_popup->activeSelf());
  // The join has to use the network's own name; "HomeNet2" exists only on the screen.
  EXPECT_TRUE(Called("Connect(Home Net-2)"));
  ASSERT_TRUE(StepUntil([page] { return !page->connect_popup->activeSelf(); }, 600));
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  // After the join the list is rebuilt with the new network in front. Its level has not changed,
  // so the icon is still 6.
  EXPECT_EQ(Names(page)[0], "HomeNet2* 6");
  EXPECT_FALSE(log.Contains("secret-8"));
}

TEST_F(WifiPagesTest, EachEntryShowsTheIconOfItsBarsAndLock) {
  Engine::WifiControl::Script(
      {.networks = {{"Cafe", -70, WifiSecurity::Open}, {"Home", -80, WifiSecurity::WPA2}}});
  auto* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // Ten icons: 0 to 4 bars open, then the same secured.
  const auto& icons = *CommonGlobalStateData::wifiSprite;
  // Has to stop the test on failure, as the lines below index into the icons.
  ASSERT_EQ(icons.size(), 10u);
  // A set keeps equal pointers once, so a size of 3 proves that these icons are different sprites
  // and not one repeated.
  EXPECT_EQ(std::set<const Engine::Sprite*>({icons[0].get(), icons[2].get(), icons[7].get()}).size(), 3u);
  ASSERT_EQ(page->l_wifiPrefabsList.size(), 2u);
  for (auto& item : page->l_wifiPrefabsList) {
    // Both limits are checked before the cast below, where a negative index would turn into a huge
    // one.
    ASSERT_GE(item->iconIndex, 0);
    ASSERT_LT(item->iconIndex, 10);
    EXPECT_EQ(item->wifi_icon->sprite(), icons[static_cast<size_t>(item->iconIndex)])
        << item->wifi_name->text();
  }
}

TEST_F(WifiPagesTest, JoinFailuresCloseTheConnectPopupWithTheirMessage) {
  struct Case {
    int result;
    bool joins;
    const char* message;
  };
  // The first case fails by its result code although the network would join; the second has result
  // 0 but never joins. Each needs its own message.
  for (const auto& c : {Case{5, true, "TURNOFF_WIFI"}, Case{0, false, "USER_PASSWD_INVALID"}}) {
    SCOPED_TRACE(c.message);
    // Without a joined network Cafe is not the current one, so a tap on it starts a join. A tap on
    // the current network does nothing.
    Engine::WifiInfo::Set(WifiState::Enabled, -50, {});
    Engine::WifiControl::Script(
        {.networks = {{"Cafe", -70, WifiSecurity::Open}}, .connectResult = c.result, .joins = c.joins});
    auto* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->l_wifiPrefabsList[0]->OnClickEvent();
    ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }, 2000));
    EXPECT_EQ(*MessageBoxPopup::message, CommonExtension::ToLocalizedText(c.message));
    EXPECT_FALSE(page->connect_popup->activeSelf());
    // The message has to be dismissed, or the next round's wait would end at once on this one.
    MessageBoxPopup::ClickYesButton();
    Settle();
  }
}

TEST_F(WifiPagesTest, TheSwitchGivesUpAfterTenSecondsWhenWifiNeverTurnsOn) {
  Engine::WifiInfo::Set(WifiState::Disabled, -50, {});
  // Every scripted answer refuses the switch, so the wait can end only by reaching kEnableLimit.
  Engine::WifiControl::Script({.switchAnswers = std::vector<bool>(100, false)});
  CommonGlobalStateData::SetOption_useWifi(true);
  Engine::SceneManager::LoadScene("Settings_Options");
  Step();
  Step();
  auto* row = Engine::FindObjectOfType<Options_Wifi>();
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->gameObject()->activeInHierarchy());
  EXPECT_FALSE(row->wifi_toggle->isOn());
  row->wifi_toggle->SetIsOn(true);
  // No step has run since the toggle changed, so switching has to begin within the change itself.
  EXPECT_TRUE(row->IsSwitching());
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }, 2000));
  EXPECT_EQ(*MessageBoxPopup::message, CommonExtension::ToLocalizedText("WIFI_FAILURE_RECONNECT"));
  EXPECT_FALSE(row->IsSwitching());
  // Giving up also puts the toggle back, so it shows the real state of Wi-Fi.
  EXPECT_FALSE(row->wifi_toggle->isOn());
  // The loading popup is a scene of its own and may need further steps to unload, so this waits
  // instead of checking once.
  EXPECT_TRUE(
      StepUntil([] { return !Engine::SceneManager::GetSceneByName(LoadingPopup::sceneName).isLoaded(); }));
}

TEST_F(WifiPagesTest, TheSwitchTurnsWifiOnOpensThePageAndShowsTheJoinedNetwork) {
  // With 2 as its last value the network is known but does not count as joined; the same entry
  // with 0, set further down, does.
  Engine::WifiInfo::Set(WifiState::Disabled, -50, {{"\"My Home\"", 1, 2}});
  CommonGlobalStateData::SetOption_useWifi(true);
  auto* rootObject = Engine::GameObject::Create("RootStandIn");
  // Loading the options scene would otherwise destroy the object, and the navigator that records
  // the entered pages with it.
  Engine::DontDestroyOnLoad(rootObject);
  auto* nav = rootObject->AddComponent<FakeAppNavigator>();
  Engine::SceneManager::LoadScene("Settings_Options");
  Step();
  Step();
  auto* row = Engine::FindObjectOfType<Options_Wifi>();
  ASSERT_NE(row, nullptr);
  row->wifi_toggle->SetIsOn(true);
  ASSERT_TRUE(StepUntil([row] { return !row->IsSwitching(); }, 2000));
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  EXPECT_TRUE(row->wifi_toggle->isOn());
  // On without a joined network: the page opens.
  EXPECT_EQ(nav->entered, std::vector<SceneLevel>{SceneLevel::Settings_Wifi});
  EXPECT_TRUE(row->wifi_disconnected->activeSelf());
  Engine::WifiInfo::Set(WifiState::Enabled, -50, {{"\"My Home\"", 1, 0}});
  // The row is asked to read the Wi-Fi state again, since the test changed it directly.
  row->SetWifiState();
  EXPECT_FALSE(row->wifi_disconnected->activeSelf());
  EXPECT_TRUE(row->wifi_connected->gameObject()->activeSelf());
  auto expected = CommonExtension::ToLocalizedText("TURNON_WIFI");
  // The row shows the cleaned name, without quotes and space. If the text had no {0}, find would
  // return npos and replace would throw.
  expected.replace(expected.find("{0}"), 3, "MyHome");
  EXPECT_EQ(row->wifi_connected->text(), expected);
}

}  // namespace

}  // namespace ProfilesUi
