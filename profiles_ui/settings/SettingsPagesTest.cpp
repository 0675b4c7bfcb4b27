// The settings menu, its navigation buttons and the options page.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "accounts/AccountsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "appbase/state/AppEdition.h"
#include "appbase/state/AppSettings.h"
#include "appbase/state/SessionState.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/device/Application.h"
#include "platform/device/Preferences.h"
#include "platform/device/Reachability.h"
#include "platform/scene/SceneManager.h"
#include "content/bundles/AssetbundleCapacityManager.h"
#include "engine/popups/LoadingPopup.h"
#include "profiles_ui/settings/InformationPages.h"
#include "profiles_ui/settings/Options_Capacity.h"
#include "profiles_ui/settings/SettingManager.h"
#include "profiles_ui/settings/SettingPopup.h"
#include "profiles_ui/settings/Setting_Options.h"
#include "profiles_ui/settings/SettingsScenes.h"

namespace {

using Peers::MessageServerPeer;

class SettingsPagesTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    SettingsScenes::RegisterScenes();
    ActivityTest::AddSoundManager();
    ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
    auto* rootObject = Engine::GameObject::Create("RootStandIn");
    Engine::DontDestroyOnLoad(rootObject);
    nav = rootObject->AddComponent<FakeAppNavigator>();
    *AppEdition::isLumenoVaz = true;
    *AppSettings::option_download = true;
    *CommonGlobalStateData::appIdentificationMid = "Launcher";
  }
  void TearDown() override {
    *Setting_Options::DownloadAllAssets = nullptr;
    AccountsTest::TearDown();
  }
  Setting_Options* OpenOptions() {
    Engine::SceneManager::LoadScene("Settings_Options");
    Step();
    Step();
    return Engine::FindObjectOfType<Setting_Options>();
  }
  SettingManager* OpenMenu() {
    Engine::SceneManager::LoadScene("Settings");
    Step();
    Step();
    return Engine::FindObjectOfType<SettingManager>();
  }
  static void Press(Engine::Component* c) { ActivityTest::Tap(ActivityTest::At(c->gameObject())); }
  static std::string Text(const char* key) { return CommonExtension::ToLocalizedText(key); }
  static bool Shown(Setting_Options* page, const char* row) {
    auto* r = page->optionParent->Find(row);
    return r && r->gameObject()->activeSelf();
  }

  FakeAppNavigator* nav = nullptr;
};

TEST_F(SettingsPagesTest, RowsFollowTheEditionsFlagsAndTheListFitsThem) {
  struct Case {
    const char* app;
    bool offline;
    std::vector<std::string> shown;
  };
  for (const auto& c :
       {Case{"Launcher", true,
             {"option_language", "option_cellular", "option_cleardownload", "option_download", "option_offlineMode",
              "option_pushnotification"}},
        Case{"Songs", false, {"option_language", "option_cellular", "option_cleardownload", "option_download"}}}) {
    SCOPED_TRACE(c.app);
    *CommonGlobalStateData::appIdentificationMid = c.app;
    *AppEdition::isLumenoVaz = c.offline;
    auto* page = OpenOptions();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> shown;
    float sum = 0;
    for (auto* row : page->optionParent->children())
      if (row->gameObject()->activeSelf()) {
        shown.push_back(row->gameObject()->name());
        sum += dynamic_cast<Engine::RectTransform*>(row)->sizeDelta().y;
      }
    EXPECT_EQ(shown, c.shown);
    EXPECT_FLOAT_EQ(page->optionParent->sizeDelta().y, sum + 30);
    auto selectable = page->SelectableLanguages();
    if (std::string(c.app) == "Songs") {
      EXPECT_EQ(selectable, (std::vector<Engine::SystemLanguage>{Engine::SystemLanguage::English,
                                                                  Engine::SystemLanguage::Korean}));
    }
  }
}

TEST_F(SettingsPagesTest, CellularWithoutSignInIsStoredOnTheDeviceAndNoKeepsItOff) {
  Engine::Preferences::DeleteKey("USE_CELLULAR");
  auto* page = OpenOptions();
  ASSERT_TRUE(Engine::Preferences::HasKey("USE_CELLULAR"));
  EXPECT_FALSE(page->celluarToggle->isOn());
  Press(page->celluarToggle.Get());
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("CELLULAR_DATA_CONTENT"));
  MessageBoxPopup::ClickNoButton();
  Settle();
  EXPECT_FALSE(page->celluarToggle->isOn());
  EXPECT_EQ(Engine::Preferences::GetInt("USE_CELLULAR", -1), 0);
  Press(page->celluarToggle.Get());
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_TRUE(page->celluarToggle->isOn());
  EXPECT_TRUE(CommonGlobalStateData::usingCellular());
  EXPECT_EQ(Engine::Preferences::GetInt("USE_CELLULAR", -1), 1);
  Press(page->celluarToggle.Get());
  EXPECT_FALSE(CommonGlobalStateData::usingCellular());
  EXPECT_EQ(Engine::Preferences::GetInt("USE_CELLULAR", -1), 0);
}

TEST_F(SettingsPagesTest, CellularSignedInIsSavedOnTheServerAndARefusalRestoresIt) {
  OpenEmbeddedSession();
  Engine::Preferences::SetInt("USE_CELLULAR", 0);
  CommonGlobalStateData::usingCellular() = false;
  auto* page = OpenOptions();
  Press(page->celluarToggle.Get());
  ASSERT_TRUE(WaitForBox());
  PressOk();
  ASSERT_TRUE(StepUntil([&] { return peer.MessagesOf(1211).size() == 1; }));
  ASSERT_TRUE(StepUntil([] { return Engine::Preferences::GetInt("USE_CELLULAR", -1) == 1; }));
  EXPECT_EQ(peer.MessagesOf(1211)[0]["useCellular"], 1);
  EXPECT_TRUE(page->celluarToggle->isOn());

  // The server answers an error code: the choice goes back and nothing is stored.
  peer.Inject(MessageServerPeer::Fault{.kind = MessageServerPeer::FaultKind::Code, .value = 1025, .msgType = 1211});
  Press(page->celluarToggle.Get());
  ASSERT_TRUE(StepUntil([&] { return peer.MessagesOf(1211).size() == 2; }));
  EXPECT_EQ(peer.MessagesOf(1211)[1]["useCellular"], 0);
  // The answer's box, then the choice goes back.
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing() || CommonGlobalStateData::usingCellular(); }));
  if (MessageBoxPopup::IsShowing()) PressOk();
  ASSERT_TRUE(StepUntil([] { return CommonGlobalStateData::usingCellular(); }));
  Settle();
  EXPECT_TRUE(page->celluarToggle->isOn());
  EXPECT_EQ(Engine::Preferences::GetInt("USE_CELLULAR", -1), 1);
}

TEST_F(SettingsPagesTest, DownloadAllGoesByTheNetworkAndOfflineModeAsksTheDownloader) {
  std::vector<Setting_Options::DownloadType> asked;
  *Setting_Options::DownloadAllAssets = [&](Setting_Options::DownloadType type, std::function<void(int)>) {
    asked.push_back(type);
  };
  auto* page = OpenOptions();
  struct Case {
    Engine::NetworkReachability network;
    bool cellular;
    const char* box;
  };
  for (const auto& c : {Case{Engine::NetworkReachability::NotReachable, false, "KIDSAPP_DASHBOARD_ONLINE_REQUIRED"},
                        Case{Engine::NetworkReachability::ReachableViaCarrierDataNetwork, false, "NOUSEWIFI"},
                        Case{Engine::NetworkReachability::ReachableViaCarrierDataNetwork, true, nullptr},
                        Case{Engine::NetworkReachability::ReachableViaLocalAreaNetwork, false, nullptr}}) {
    Engine::Reachability::Inject(c.network);
    CommonGlobalStateData::usingCellular() = c.cellular;
    asked.clear();
    Press(page->downloadButton.Get());
    if (c.box) {
      ASSERT_TRUE(WaitForBox());
      EXPECT_EQ(BoxText(), Text(c.box));
      PressOk();
      EXPECT_TRUE(asked.empty());
    } else {
      EXPECT_EQ(asked, std::vector<Setting_Options::DownloadType>{Setting_Options::DownloadType::total});
    }
  }
  asked.clear();
  Press(page->offlineButton.Get());
  EXPECT_EQ(asked, std::vector<Setting_Options::DownloadType>{Setting_Options::DownloadType::checkoffline});
}

TEST_F(SettingsPagesTest, ChoosingALanguageStoresItAndTicksItsButton) {
  auto* page = OpenOptions();
  auto* korean = page->langButtons[1].Get();
  Press(korean);
  EXPECT_EQ(LocalizedTextManager::Language(), Engine::SystemLanguage::Korean);
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::LANGUAGE), static_cast<int>(Engine::SystemLanguage::Korean));
  EXPECT_TRUE(korean->transform()->Find("CheckText")->gameObject()->activeSelf());
  EXPECT_FALSE(page->langButtons[0]->transform()->Find("CheckText")->gameObject()->activeSelf());
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::English);
}

TEST_F(SettingsPagesTest, TheMenuCutsLongEmailsAndRefusesProfilesWithoutAnAccount) {
  EXPECT_EQ(SettingManager::AccountText("abcdefghij@klmno.com"), "abcdefghij@klmno.com");
  EXPECT_EQ(SettingManager::AccountText("abcdefghij@klmnop.com"), "abcdefghij@klmnop.co...");
  auto* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->accountText->text(), Text("SIGN_IN"));
  Press(menu->btnUserProfiles.Get());
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("POPUP_NO_PROFILE_NOT_LOGIN"));
  PressOk();
  EXPECT_TRUE(nav->entered.empty());
  // The options entry opens its page; back goes back.
  Press(menu->btnOption.Get());
  EXPECT_EQ(nav->entered, std::vector<SceneLevel>{SceneLevel::Settings_Options});
  Press(Engine::FindObjectOfType<SettingPopup>()->transform()->parent()->Find("Back_btn")->gameObject()->GetComponent<Engine::Button>());
  EXPECT_EQ(nav->backs, 1);
}

TEST_F(SettingsPagesTest, HiddenEntriesShrinkTheMenu) {
  *AppEdition::settings_Account = false;
  auto* menu = OpenMenu();
  EXPECT_FALSE(menu->btnMyAccount->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(menu->parentBg->sizeDelta().y, 380 - menu->btnMyAccount->sizeDelta().y);
  *AppEdition::settings_Account = true;
}

TEST_F(SettingsPagesTest, TheSupportLinkOpensOnlyAnHttpsAddress) {
  struct Case {
    const char* text;
    const char* opens;
  };
  for (auto [text, opens] : {Case{"  https://help.example.com/kids  ", "https://help.example.com/kids"},
                             Case{"http://help.example.com", nullptr}, Case{"file:///etc/passwd", nullptr},
                             Case{"javascript:alert(1)", nullptr}, Case{"https://", nullptr},
                             Case{"https://a.example.com/x y", nullptr}}) {
    auto url = SettingManager::SupportAddress(text);
    EXPECT_EQ(url.has_value(), opens != nullptr) << text;
    if (url && opens) {
      EXPECT_EQ(*url, opens);
    }
  }
  // A key without a constant opens nothing.
  auto* menu = OpenMenu();
  menu->supportLinkKey = "no_such_constant";
  auto before = Engine::Application::OpenedURLs().size();
  menu->ClickSupprotLinkBtn();
  EXPECT_EQ(Engine::Application::OpenedURLs().size(), before);
}

TEST_F(SettingsPagesTest, TheMenuOpensBehindTheParentalGate) {
  int gates = 0;
  std::vector<bool> onOff;
  *SettingPopup::settingOnOffclick = [&](bool on) { onOff.push_back(on); };
  *SettingPopup::onSettingPopup = [&] { ++gates; };
  auto* canvas = Activities::SceneKit::Canvas("Canvas");
  auto* button = Activities::SceneKit::Button("Settings_btn", canvas->transform(), {}, {200, 80});
  button->gameObject()->SetActive(false);
  button->gameObject()->AddComponent<SettingPopup>()->settingLevel = SettingLevel::Settings;
  button->gameObject()->SetActive(true);
  Step();
  Press(button);
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(*KidLockPopup::kidsUnlock); }));
  (*KidLockPopup::kidsUnlock)(true);
  EXPECT_EQ(gates, 1);
  EXPECT_EQ(onOff, (std::vector<bool>{true, false}));
  EXPECT_EQ(nav->entered, std::vector<SceneLevel>{SceneLevel::Settings});
  *SettingPopup::settingOnOffclick = nullptr;
  *SettingPopup::onSettingPopup = nullptr;
}

TEST_F(SettingsPagesTest, TheTermsPageShowsTheStoredTypesAgreementsInTheUiLanguageOnly) {
  struct Case {
    Engine::SystemLanguage language;
    int type;
    std::vector<std::string> articles;
  };
  for (const auto& c : {Case{Engine::SystemLanguage::English, 0,
                             {"Article 1. These terms govern the use of the Lumeno app.",
                              "Article 2. A parent or guardian manages the account."}},
                        Case{Engine::SystemLanguage::Korean, 2, {"학습 기록은 복습 추천에 사용됩니다."}},
                        Case{Engine::SystemLanguage::Indonesian, 0, {}}}) {
    SCOPED_TRACE(c.type);
    LocalizedTextManager::SetLanguage(c.language);
    ConfigPlayerPrefs::setInt(CONFIGIDX::TERMS_TYPE, c.type);
    Engine::SceneManager::LoadScene("Settings_TermsOfService");
    Step();
    Step();
    Step();
    auto* page = Engine::FindObjectOfType<TermsOfServiceSettings>();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> shown;
    float sum = 0;
    for (auto& text : page->rt) {
      shown.push_back(text->text());
      sum += text->rectTransform()->sizeDelta().y;
    }
    EXPECT_EQ(shown, c.articles);
    if (!c.articles.empty()) {
      EXPECT_EQ(page->title->text(), CommonExtension::ToLocalizedText("TERMS_TITLE"));
      EXPECT_FLOAT_EQ(page->content->sizeDelta().y, sum + page->contentGap);
      EXPECT_FLOAT_EQ(page->content->sizeDelta().x, 1280);
    }
  }
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::English);
}

TEST_F(SettingsPagesTest, TheVersionTextNamesTheBuildWhenOneIsStored) {
  ConfigPlayerPrefs::setString(CONFIGIDX::JENKINS_BUILD_NUMBER, "");
  EXPECT_EQ(VersionTextCheck::VersionText(), "Lumeno " + Engine::Application::Version() + " ");
  ConfigPlayerPrefs::setString(CONFIGIDX::JENKINS_BUILD_NUMBER, "417");
  EXPECT_EQ(VersionTextCheck::VersionText(), "Lumeno " + Engine::Application::Version() + " (417)");
  Engine::SceneManager::LoadScene("Settings_About");
  Step();
  auto* text = Engine::FindObjectOfType<VersionTextCheck>()->GetComponent<Engine::Text>();
  EXPECT_EQ(text->text(), VersionTextCheck::VersionText());
}

TEST_F(SettingsPagesTest, TheLicenceListShowsTheAppsEntriesAndOpensOne) {
  struct Case {
    const char* app;
    bool vaz;
    std::vector<int> shown;
  };
  for (const auto& c : {Case{"Launcher", true, {0, 1, 2, 9, 10, 11}}, Case{"Launcher", false, {0, 1, 2, 4, 9, 10, 11}},
                        Case{"Rhyme", true, {0, 1, 2, 5, 6, 9, 10, 11}}, Case{"Songs", true, {0, 1, 2, 7, 9, 10, 11}},
                        Case{"Books", true, {0, 1, 2, 9, 10, 11}}})
    EXPECT_EQ(OpenSourceLicensesManager::ShownEntries(c.app, c.vaz), c.shown) << c.app << c.vaz;
  Engine::SceneManager::LoadScene("Settings_OpenSource");
  Step();
  auto* list = Engine::FindObjectOfType<OpenSourceLicensesManager>();
  ASSERT_NE(list, nullptr);
  float hidden = 0;
  for (int i = 0; i < 12; ++i) {
    bool on = list->itemList[i]->gameObject()->activeSelf();
    EXPECT_EQ(on, i < 3 || i > 8) << i;
    if (!on) hidden += list->itemList[i]->sizeDelta().y;
  }
  EXPECT_FLOAT_EQ(list->parentBg->sizeDelta().y, 480 - hidden);
  Press(list->itemList[10].Get());
  EXPECT_EQ(nav->entered, std::vector<SceneLevel>{SceneLevel::Settings_OpenSourceInfo});
  Engine::SceneManager::LoadScene("Settings_OpenSourceInfo");
  Step();
  auto* info = Engine::FindObjectOfType<OpenSourceInfoManager>();
  EXPECT_EQ(info->title->text(), "Vorbis");
  for (int i = 0; i < 12; ++i) EXPECT_EQ(info->itemList[i]->activeSelf(), i == 10) << i;
}

TEST_F(SettingsPagesTest, SizeTextsUseMegabytesBelowAThousandAndOneTenthOfAGigabyteAbove) {
  const std::pair<int, const char*> cases[] = {{500, "500MB"}, {999, "999MB"}, {1000, "1GB"},   {1050, "1GB"},
                                               {1099, "1GB"},  {1100, "1.1GB"}, {1500, "1.5GB"}, {2000, "2GB"}};
  for (const auto& [megabytes, text] : cases) EXPECT_EQ(Options_Capacity::GetCapacityText(megabytes), text);
}

TEST_F(SettingsPagesTest, AStorageLimitOffTheGridIsShownBelowItAndLeavingAsksToApply) {
  auto& history = AssetBundleManager::AssetbundleCapacityManager::Instance();
  history.Load();
  *AppSettings::option_capacity = true;
  *AppSettings::minCapacityLimit = 500;
  *AppSettings::maxCapacityLimit = 4000;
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
  SessionState::kidsAppMessage->profile.profileId = "p1";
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
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_FALSE(SessionState::kidsAppMessage->HasAnyMessage());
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
