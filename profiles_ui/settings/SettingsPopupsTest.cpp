// The content-server picker, the Wi-Fi message box, the consent pages and agreement blocks, the
// option rows this app hides and the per-language fonts.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>
#include "accounts/AccountsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "appbase/services/WifiPopup.h"
#include "appbase/state/AppEdition.h"
#include "appbase/state/AppSettings.h"
#include "content/video/VideoController.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"

#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/UiTables.h"
#include "platform/device/AndroidStandIn.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/settings/ConsentPages.h"
#include "profiles_ui/settings/InformationPages.h"
#include "profiles_ui/settings/Setting_Options.h"
#include "profiles_ui/settings/SettingsPopups.h"
#include "profiles_ui/settings/SettingsScenes.h"
#include "profiles_ui/settings/UITextFont.h"
#include "records/log/LogManager.h"
#include "web/ContentServerPicker.h"

namespace {

namespace Kit = Activities::SceneKit;
using FaultKind = Peers::MessageServerPeer::FaultKind;

class SettingsPopupsTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    SettingsScenes::RegisterScenes();
    ActivityTest::AddSoundManager();
    ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
    auto* rootObject = Engine::GameObject::Create("RootStandIn");
    Engine::DontDestroyOnLoad(rootObject);
    nav = rootObject->AddComponent<FakeAppNavigator>();
    *CommonGlobalStateData::appIdentificationMid = "Launcher";
  }
  static void Press(Engine::Component* c) { ActivityTest::Tap(ActivityTest::At(c->gameObject())); }
  static std::string Text(const char* key) { return CommonExtension::ToLocalizedText(key); }
  template <class T>
  static T* WaitFor() {
    T* found = nullptr;
    for (int i = 0; i < 20 && !found; ++i) {
      Step();
      found = Engine::FindObjectOfType<T>();
    }
    return found;
  }
  Setting_Options* OpenOptions() {
    Engine::SceneManager::LoadScene("Settings_Options");
    Step();
    Step();
    return Engine::FindObjectOfType<Setting_Options>();
  }
  // A table loaded from an SQLite file made of `sql`.
  template <class Table>
  void LoadTable(const std::string& name, const std::string& sql) {
    auto path = install.Folder().Path() + "/" + name + ".sqlite";
    {
      SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      db.exec(sql);
    }
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    ASSERT_TRUE(Table::Load(db));
  }
  // The agreements table replaced by these rows (type, language, article).
  void SetAgreements(const std::vector<std::tuple<int, int, std::string>>& rows) {
    std::string sql =
        "CREATE TABLE ui_agreements (ui_agreements_mid INTEGER, version INTEGER, type INTEGER, language INTEGER, "
        "title_text TEXT, title_text_key TEXT, article TEXT, essential INTEGER);";
    int id = 1;
    for (const auto& [type, language, article] : rows)
      sql += "INSERT INTO ui_agreements VALUES (" + std::to_string(id++) + ", 1, " + std::to_string(type) + ", " +
             std::to_string(language) + ", 'TERMS_OF_SERVICE', 'terms', '" + article + "', 1);";
    LoadTable<Orvane::MasterTableUIAgreements>("agreements" + std::to_string(++tables), sql);
  }

  int tables = 0;
  FakeAppNavigator* nav = nullptr;
};

// ---- content-server picker ----

TEST_F(SettingsPopupsTest, ServerPickerOrdersS3FirstAndConfirmsOrCancels) {
  EXPECT_EQ(CdnPopup::Ordered({"b", "s3", "a"}), (std::vector<std::string>{"s3", "a", "b"}));
  EXPECT_EQ(CdnPopup::Ordered({"z", "c"}), (std::vector<std::string>{"c", "z"}));

  struct Case {
    const char* name;
    int choose;  // -1: no change
    bool cancel;
    bool cancelAction;
    std::string server;
    int confirms, cancels;
  };
  for (const auto& c : {Case{"confirm untouched", -1, false, false, "s3", 1, 0},
                        Case{"confirm a choice", 2, false, false, "b", 1, 0},
                        Case{"cancel without its action", -1, true, false, "", 1, 0},
                        Case{"cancel with its action", 1, true, true, "", 0, 1}}) {
    SCOPED_TRACE(c.name);
    CommonGlobalStateData::cdnName() = "before";
    int confirms = 0, cancels = 0;
    ASSERT_NE(IContentServerPicker::Current(), nullptr);
    std::function<void()> onCancel;
    if (c.cancelAction) onCancel = [&] { ++cancels; };
    IContentServerPicker::Current()->ShowCdnPopup({"b", "s3", "a"}, [&] { ++confirms; }, onCancel);
    auto* popup = WaitFor<CdnPopup>();
    ASSERT_NE(popup, nullptr);
    Step();
    EXPECT_TRUE(CdnPopup::IsShowing());
    EXPECT_EQ(popup->dropdown->captionText->text(), "s3");
    EXPECT_EQ(CommonGlobalStateData::cdnName(), "s3");
    if (c.choose >= 0) {
      popup->dropdown->SetValue(c.choose);
      EXPECT_EQ(popup->Textbox->text(), (*CdnPopup::dropdownItemList)[c.choose]);
    }
    Press(c.cancel ? popup->CancelButton.Get() : popup->ConfirmButton.Get());
    Settle();
    EXPECT_FALSE(CdnPopup::IsShowing());
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(CdnPopup::sceneName));
    EXPECT_EQ(CommonGlobalStateData::cdnName(), c.server);
    EXPECT_EQ(confirms, c.confirms);
    EXPECT_EQ(cancels, c.cancels);
  }
}

TEST_F(SettingsPopupsTest, ASecondPickerReplacesTheFirstWithoutRunningItsActions) {
  int first = 0, second = 0;
  CdnPopup::ShowMessageBox({"x"}, [&] { ++first; }, [&] { ++first; });
  ASSERT_NE(WaitFor<CdnPopup>(), nullptr);
  Step();
  CdnPopup::ShowMessageBox({"y", "s3"}, [&] { ++second; }, nullptr);
  Settle();
  auto* popup = CdnPopup::instance->Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->dropdown->captionText->text(), "s3");
  Press(popup->ConfirmButton.Get());
  Settle();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(CommonGlobalStateData::cdnName(), "s3");
}

// ---- Wi-Fi message box ----

TEST_F(SettingsPopupsTest, WifiBoxShowsItsTextAndRunsTheButtonsActionAfterHiding) {
  struct Case {
    const char* name;
    bool text;    // the video player's form with its own text
    bool option;  // the option button, else close
  };
  for (const auto& c : {Case{"question, options", false, true}, Case{"question, close", false, false},
                        Case{"video text, options", true, true}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> ran;
    bool loadedWhenRun = true;
    auto record = [&](const char* what) {
      return [&, what] {
        ran.push_back(what);
        loadedWhenRun = Engine::FindObjectOfType<WifiMessageBoxPopup>() != nullptr &&
                        Engine::FindObjectOfType<WifiMessageBoxPopup>()->gameObject()->activeInHierarchy();
      };
    };
    if (c.text)
      VeskMedia::VideoController::ShowWifiPopup()(Text("COMMON_POPUP_STREAMING_CELLULAR"), record("option"),
                                                   record("close"));
    else
      IWifiPopup::Current()->Show(record("option"), record("close"));
    auto* box = WaitFor<WifiMessageBoxPopup>();
    ASSERT_NE(box, nullptr);
    Step();
    EXPECT_EQ(box->title->text(), c.text ? Text("COMMON_POPUP_STREAMING_CELLULAR") : Text("NOUSEWIFI"));
    Press(Engine::GameObject::Find(c.option ? "WifiMessageBoxPopup/Panel/OptionButton"
                                            : "WifiMessageBoxPopup/Panel/CloseButton")
              ->GetComponent<Engine::Button>());
    Settle();
    EXPECT_EQ(ran, std::vector<std::string>{c.option ? "option" : "close"});
    EXPECT_FALSE(loadedWhenRun);
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(WifiMessageBoxPopup::sceneName));
  }
}

// ---- consent pages and agreement texts ----

TEST_F(SettingsPopupsTest, ConsentPagesAdvanceSaveTheConsentAndStartAtThePushPageAfterwards) {
  ConfigPlayerPrefs::DeleteKey(Engine::EnumName(CONFIGIDX::PRIVACY_POLICY));
  auto* canvas = Kit::Canvas("Canvas");
  auto* popup = SettingsScenes::MakePrivacyPolicy(canvas->transform(), {0, 1, 2});
  int completed = 0;
  popup->onComplete = [&] { ++completed; };
  Step();
  auto shown = [&] {
    std::vector<int> pages;
    for (size_t i = 0; i < popup->popup_obj.size(); ++i)
      if (popup->popup_obj[i]->activeSelf()) pages.push_back(static_cast<int>(i));
    return pages;
  };
  EXPECT_EQ(shown(), std::vector<int>{0});
  EXPECT_FALSE(popup->dataCollectionContinueButton->interactable());
  Press(popup->toggleArray[0].Get());
  EXPECT_TRUE(popup->termsOfService);
  EXPECT_FALSE(popup->toggleArray[0]->interactable());
  ASSERT_TRUE(StepUntil([&] { return shown() == std::vector<int>{1}; }));
  Press(popup->toggleArray[1].Get());
  ASSERT_TRUE(StepUntil([&] { return shown() == std::vector<int>{2}; }));

  // Continue answers only while the data-collection toggle is on.
  Press(popup->dataCollectionContinueButton.Get());
  Settle();
  EXPECT_TRUE(peer.MessagesOf(2803).empty());
  if (auto* log = LogManager::Instance()) log->SetLogEnabled(false);
  Press(popup->toggleArray[2].Get());
  EXPECT_TRUE(popup->dataCollectionContinueButton->interactable());
  Press(popup->dataCollectionContinueButton.Get());
  EXPECT_FALSE(popup->toggleArray[2]->interactable());
  ASSERT_TRUE(StepUntil([&] { return shown() == std::vector<int>{3}; }));
  ASSERT_EQ(peer.MessagesOf(2803).size(), 1u);
  auto sent = peer.MessagesOf(2803)[0];
  EXPECT_EQ(sent["termsOfService"], true);
  EXPECT_EQ(sent["privacyPolicy"], true);
  EXPECT_EQ(sent["dataPrivacy"], true);
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::PRIVACY_POLICY), 1);
  if (auto* log = LogManager::Instance()) {
    EXPECT_TRUE(log->LogEnabled());
  }

  // Agreeing without a permission hook does nothing; with one, the popup closes.
  Press(popup->toggleArray[3].Get());
  Press(popup->pushNotificationAcceptButton.Get());
  Settle();
  EXPECT_EQ(completed, 0);
  int asked = 0;
  *PrivacyPolicyPopup::OnRequestPushAuthorization = [&](std::function<void(bool)> answer) {
    ++asked;
    answer(false);
  };
  Press(popup->pushNotificationAcceptButton.Get());
  Settle();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  *PrivacyPolicyPopup::OnRequestPushAuthorization = nullptr;

  // Once saved, a second opening shows only the push page.
  auto* again = SettingsScenes::MakePrivacyPolicy(canvas->transform(), {0, 1, 2});
  Step();
  EXPECT_EQ(again->PageShown(), 3);
  EXPECT_TRUE(again->popup_obj[3]->activeSelf());
  EXPECT_FALSE(again->popup_obj[0]->activeSelf());
}

TEST_F(SettingsPopupsTest, ARefusedConsentStoresNothingAndShowsTheRestartBox) {
  ConfigPlayerPrefs::DeleteKey(Engine::EnumName(CONFIGIDX::PRIVACY_POLICY));
  auto* popup = SettingsScenes::MakePrivacyPolicy(Kit::Canvas("Canvas")->transform(), {0, 1, 2});
  popup->popupState = 2;
  Step();
  peer.Inject({.kind = FaultKind::Code, .value = 1025, .msgType = 2803});
  Press(popup->toggleArray[2].Get());
  Press(popup->dataCollectionContinueButton.Get());
  ASSERT_TRUE(WaitForBox());
  EXPECT_FALSE(ConfigPlayerPrefs::hasKey(CONFIGIDX::PRIVACY_POLICY));
  EXPECT_TRUE(popup->popup_obj[2]->activeSelf());
  EXPECT_EQ(popup->PageShown(), 2);
}

TEST_F(SettingsPopupsTest, AgreementBlocksFallBackToEnglishButTheTermsPageDoesNot) {
  SetAgreements({{0, 10, "English terms"}, {0, 10, "More English terms"}, {1, 10, "English privacy"}});
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::Korean);
  EXPECT_EQ(UIPrivacypolicyCreater::BlockLanguage(), 10);
  auto* popup = SettingsScenes::MakePrivacyPolicy(Kit::Canvas("Canvas")->transform(), {0, 1, 2});
  Step();
  auto articles = [](Engine::GameObject* page) {
    std::vector<std::string> out;
    for (auto& text : page->transform()->Find("Agreements")->gameObject()->GetComponent<UIPrivacypolicyCreater>()->created)
      out.push_back(text->text());
    return out;
  };
  EXPECT_EQ(articles(popup->popup_obj[0].Get()), (std::vector<std::string>{"English terms", "More English terms"}));
  EXPECT_EQ(articles(popup->popup_obj[1].Get()), std::vector<std::string>{"English privacy"});
  EXPECT_TRUE(articles(popup->popup_obj[2].Get()).empty());

  ConfigPlayerPrefs::setInt(CONFIGIDX::TERMS_TYPE, 0);
  Engine::SceneManager::LoadScene("Settings_TermsOfService");
  Settle();
  auto* terms = Engine::FindObjectOfType<TermsOfServiceSettings>();
  ASSERT_NE(terms, nullptr);
  EXPECT_TRUE(terms->rt.empty());

  // A Korean agreement of any type makes Korean the blocks' language.
  SetAgreements({{0, 10, "English terms"}, {5, 23, "Korean other"}});
  EXPECT_EQ(UIPrivacypolicyCreater::BlockLanguage(), 23);
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::English);
}

TEST_F(SettingsPopupsTest, GeneralTermsTextShowsItsFirstTextOnly) {
  Engine::SceneManager::LoadScene("Settings_About");
  Settle();
  auto* general = Engine::FindObjectOfType<RenewalTermsOfServiceText>();
  ASSERT_NE(general, nullptr);
  ASSERT_EQ(general->termsOfServiceTexts.size(), 3u);
  EXPECT_EQ(general->termsOfServiceTexts[0]->text(), Text("GENERAL_TERMS_CONTENTS"));
  EXPECT_FALSE(general->termsOfServiceTexts[1]->gameObject()->activeSelf());
  EXPECT_FALSE(general->termsOfServiceTexts[2]->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(general->textBackground->sizeDelta().x, 1280);
  EXPECT_FLOAT_EQ(general->textBackground->sizeDelta().y, general->termsOfServiceTexts[0]->preferredHeight());
}

// ---- option rows this app hides ----

TEST_F(SettingsPopupsTest, DefinitionTogglesStoreTheChoiceOnceAndTellIt) {
  *AppSettings::option_useDefinition = true;
  ConfigPlayerPrefs::setInt(CONFIGIDX::KEY_DEFINITION, 0);
  *AppSettings::definitionState = DefinitionState::Middle;
  auto* page = OpenOptions();
  ASSERT_NE(page, nullptr);
  auto* group = page->optionParent->Find("option_definition/Group");
  ASSERT_NE(group, nullptr);
  auto* hd = group->Find("Toggle_HD")->gameObject()->GetComponent<Engine::Toggle>();
  auto* fhd = group->Find("Toggle_FHD")->gameObject()->GetComponent<Engine::Toggle>();
  EXPECT_TRUE(hd->isOn());
  EXPECT_FALSE(fhd->isOn());
  Press(fhd);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("CHOOSE_VIDEO_QUALITY"));
  PressOk();
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::KEY_DEFINITION), 1);
  EXPECT_EQ(*AppSettings::definitionState, DefinitionState::High);
  Press(hd);
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::KEY_DEFINITION), 0);
  EXPECT_EQ(*AppSettings::definitionState, DefinitionState::Middle);
  // The same choice again says nothing.
  page->ChangeDefinitionState(hd, true);
  Settle();
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  *AppSettings::option_useDefinition = false;
}

TEST_F(SettingsPopupsTest, PenToggleFollowsItsHook) {
  ConfigPlayerPrefs::setInt(CONFIGIDX::USE_KIVOPEN, 1);
  auto* page = OpenOptions();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->penToggle->isOn());
  struct Case {
    const char* name;
    bool hook;
    bool turnOn;
    bool answer;
    bool shown;
  };
  for (const auto& c : {Case{"no hook", false, true, false, false}, Case{"connected", true, true, true, true},
                        Case{"refused", true, true, false, false}, Case{"turned off", true, false, true, false}}) {
    SCOPED_TRACE(c.name);
    std::vector<bool> calls;
    *Setting_Options::ConnectStartBluetoothPen = nullptr;
    if (c.hook)
      *Setting_Options::ConnectStartBluetoothPen = [&](bool on, std::function<void(bool)> result) {
        calls.push_back(on);
        if (result) result(c.answer);
      };
    page->penToggle->SetIsOnWithoutNotify(!c.turnOn);
    page->penToggle->SetIsOn(c.turnOn);
    EXPECT_EQ(page->penToggle->isOn(), c.shown);
    if (c.hook) {
      EXPECT_EQ(calls, std::vector<bool>{c.turnOn});
    }
  }
  *Setting_Options::ConnectStartBluetoothPen = nullptr;
}

TEST_F(SettingsPopupsTest, KidsModeAndUpdaterAskFirst) {
  auto* page = OpenOptions();
  ASSERT_NE(page, nullptr);
  Engine::AndroidStandIn::Install();
  Engine::AndroidStandIn::SetInstalledApps({Setting_Options::kKidsModePackage});
  *AppEdition::isOnKidsMode = false;
  EXPECT_FALSE(page->kidsModeButton->gameObject()->activeInHierarchy());
  page->OpenKidsModeWindow();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("POPUP_TURNOFF_KIDSMODE_INFO2"));
  PressOk();
  EXPECT_TRUE(*AppEdition::isOnKidsMode);
  *AppEdition::isOnKidsMode = false;

  Engine::LogCapture log;
  LoadTable<Orvane::MasterTableAppIdentification>(
      "apps",
      "CREATE TABLE app_identification (app_identification_mid TEXT, version INTEGER, identification_google TEXT, "
      "identification_apple TEXT, google_play_uri TEXT, app_store_uri TEXT, Categorization TEXT, app_content_id "
      "TEXT, use_app INTEGER, beta_versions TEXT, prod_versions TEXT, beta_versions_google TEXT, "
      "prod_versions_google TEXT, beta_versions_apple TEXT, prod_versions_apple TEXT);");
  page->OnClickUpdateApps();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("COMMON_POPUP_LUMENO_UPDATER"));
  PressOk();
  EXPECT_EQ(log.Count(Engine::LogType::Error, "not found MasterTableAppIdentification : Updater"), 1);
}

// ---- per-language fonts ----

TEST_F(SettingsPopupsTest, TextFontTakesItsOwnListFirstThenTheAppsAndKeepsTheFontOnAFailure) {
  auto faceA = Engine::Font::FixedAdvance(0.5f, "A");
  auto faceB = Engine::Font::FixedAdvance(0.6f, "B");
  *UITextFont::fontTable = {faceA, faceB};
  using F = LocalizedTextManager::LocalizationFont;
  *UITextFont::appFontInfos = {{Engine::SystemLanguage::English, F::Baloo2_Bold},
                               {Engine::SystemLanguage::Korean, F::BMJUA_KIVO}};
  auto* canvas = Kit::Canvas("Canvas");
  auto* own = Kit::Text("Own", canvas->transform(), {}, {200, 50});
  own->gameObject()->SetActive(false);
  own->gameObject()->AddComponent<UITextFont>()->fontInfos = {{Engine::SystemLanguage::English, F::BMJUA_KIVO}};
  own->gameObject()->SetActive(true);
  auto* app = Kit::Text("App", canvas->transform(), {}, {200, 50});
  app->gameObject()->AddComponent<UITextFont>();
  auto* missing = Kit::Text("Missing", canvas->transform(), {}, {200, 50});
  missing->gameObject()->SetActive(false);
  missing->gameObject()->AddComponent<UITextFont>()->fontInfos = {{Engine::SystemLanguage::English, F::OpenSans_Regular}};
  missing->gameObject()->SetActive(true);
  auto before = missing->font();
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::English);
  Engine::LogCapture log;
  Step();
  EXPECT_EQ(own->font(), faceB);
  EXPECT_EQ(app->font(), faceA);
  EXPECT_EQ(missing->font(), before);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "fontType : OpenSans_Regular"), 1);
  // A language change re-applies them.
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::Korean);
  app->GetComponent<UITextFont>()->SetFont();
  EXPECT_EQ(app->font(), faceB);
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::English);
  *UITextFont::fontTable = {};
  *UITextFont::appFontInfos = {};
}

}  // namespace
