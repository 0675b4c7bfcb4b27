// The option rows this app hides and the per-language fonts.
#include <gtest/gtest.h>

#include "profiles_ui/settings/SettingsPopupsTest.h"

namespace ProfilesUi {

namespace {

namespace Kit = Activities::SceneKit;
using FaultKind = Peers::MessageServerPeer::FaultKind;

// ---- option rows this app hides ----

TEST_F(SettingsPopupsTest, DefinitionTogglesStoreTheChoiceOnceAndTellIt) {
  *CommonGlobalStateData::option_useDefinition = true;
  // The stored number and the state in memory are set to agree before the page opens: 0 goes with
  // Middle and the HD toggle, 1 with High and the FHD toggle.
  ConfigPlayerPrefs::setInt(CONFIGIDX::KEY_DEFINITION, 0);
  *CommonGlobalStateData::definitionState = DefinitionState::Middle;
  auto* page = OpenOptions();
  ASSERT_NE(page, nullptr);
  auto* group = page->optionParent->Find("option_definition/Group");
  // The two lookups below go through this pointer, so a missing row has to stop the test here.
  ASSERT_NE(group, nullptr);
  auto* hd = group->Find("Toggle_HD")->gameObject()->GetComponent<Engine::Toggle>();
  auto* fhd = group->Find("Toggle_FHD")->gameObject()->GetComponent<Engine::Toggle>();
  EXPECT_TRUE(hd->isOn());
  EXPECT_FALSE(fhd->isOn());
  Press(fhd);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("CHOOSE_VIDEO_QUALITY"));
  PressOk();
  // Both the stored value and the live state must follow the choice; updating only one would leave
  // the setting different after a restart.
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::KEY_DEFINITION), 1);
  EXPECT_EQ(*CommonGlobalStateData::definitionState, DefinitionState::High);
  Press(hd);
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::KEY_DEFINITION), 0);
  EXPECT_EQ(*CommonGlobalStateData::definitionState, DefinitionState::Middle);
  // The same choice again says nothing.
  page->ChangeDefinitionState(hd, true);
  // Gives a box the time to appear; without it the check below would pass even if one were about
  // to open.
  Settle();
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  *CommonGlobalStateData::option_useDefinition = false;
}

TEST_F(SettingsPopupsTest, PenToggleFollowsItsHook) {
  // Stored before the page opens, as the toggle takes its first position from it.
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
  // The toggle must end where the pen really is, not where it was tapped. Without a hook, or when
  // the hook refuses, turning on falls back to off. In the last case the answer is true but the
  // request was to turn off, so the toggle stays off.
  for (const auto& c :
       {Case{"no hook", false, true, false, false}, Case{"connected", true, true, true, true},
        Case{"refused", true, true, false, false}, Case{"turned off", true, false, true, false}}) {
    SCOPED_TRACE(c.name);
    std::vector<bool> calls;
    *Setting_Options::ConnectStartBluetoothPen = nullptr;
    if (c.hook)
      *Setting_Options::ConnectStartBluetoothPen = [&](bool on, std::function<void(bool)> result) {
        calls.push_back(on);
        // The callback may be empty, so it is tested before the call.
        if (result) result(c.answer);
      };
    // Puts the toggle in the opposite position without telling listeners, so the next line is a
    // real change and notifies them. Setting a value it already had might notify nobody.
    page->penToggle->SetIsOnWithoutNotify(!c.turnOn);
    page->penToggle->SetIsOn(c.turnOn);
    EXPECT_EQ(page->penToggle->isOn(), c.shown);
    if (c.hook) {
      // Exactly one call is expected. In the refused case the toggle goes on and then back off,
      // and that correction must not reach the hook as a second request.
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
  *CommonGlobalStateData::isOnKidsMode = false;
  // The button is not visible on this page, so the test calls its handler directly instead of
  // pressing it.
  EXPECT_FALSE(page->kidsModeButton->gameObject()->activeInHierarchy());
  page->OpenKidsModeWindow();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("POPUP_TURNOFF_KIDSMODE_INFO2"));
  PressOk();
  EXPECT_TRUE(*CommonGlobalStateData::isOnKidsMode);
  *CommonGlobalStateData::isOnKidsMode = false;

  // Capturing starts before the update is requested, so the error logged after OK is counted.
  Engine::LogCapture log;
  // The table is created without rows. The lookup of the updater therefore finds nothing, and
  // confirming the box ends in one logged error.
  LoadTable<Orvane::MasterTableAppIdentification>(
      "apps",
      "CREATE TABLE app_identification (app_identification_mid TEXT, version INTEGER, identification_google "
      "TEXT, "
      "identification_apple TEXT, google_play_uri TEXT, app_store_uri TEXT, Categorization TEXT, "
      "app_content_id "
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
  // Two separate faces, so that comparing fonts tells which table entry was used. Baloo2_Bold
  // resolves to the first and BMJUA_KIVO to the second, while OpenSans_Regular has no face in this
  // table of two.
  auto faceA = Engine::Font::FixedAdvance(0.5f, "A");
  auto faceB = Engine::Font::FixedAdvance(0.6f, "B");
  *UITextFont::fontTable = {faceA, faceB};
  using F = LocalizedTextManager::LocalizationFont;
  *UITextFont::appFontInfos = {{Engine::SystemLanguage::English, F::Baloo2_Bold},
                               {Engine::SystemLanguage::Korean, F::BMJUA_KIVO}};
  auto* canvas = Kit::Canvas("Canvas");
  auto* own = Kit::Text("Own", canvas->transform(), {}, {200, 50});
  // Inactive until its list is filled, so the component does not start with an empty list. The
  // "App" text needs no such care because it is meant to have no list of its own.
  own->gameObject()->SetActive(false);
  own->gameObject()->AddComponent<UITextFont>()->fontInfos = {
      {Engine::SystemLanguage::English, F::BMJUA_KIVO}};
  own->gameObject()->SetActive(true);
  auto* app = Kit::Text("App", canvas->transform(), {}, {200, 50});
  app->gameObject()->AddComponent<UITextFont>();
  auto* missing = Kit::Text("Missing", canvas->transform(), {}, {200, 50});
  missing->gameObject()->SetActive(false);
  missing->gameObject()->AddComponent<UITextFont>()->fontInfos = {
      {Engine::SystemLanguage::English, F::OpenSans_Regular}};
  missing->gameObject()->SetActive(true);
  // Read before the first step, while the text still has its initial font, to compare with after
  // the failed lookup.
  auto before = missing->font();
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::English);
  Engine::LogCapture log;
  Step();
  // English maps to BMJUA_KIVO in this text's own list but to Baloo2_Bold in the app's. Getting
  // the second face shows that its own list wins.
  EXPECT_EQ(own->font(), faceB);
  EXPECT_EQ(app->font(), faceA);
  EXPECT_EQ(missing->font(), before);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "fontType : OpenSans_Regular"), 1);
  // A language change re-applies them.
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::Korean);
  // The app's list maps Korean to BMJUA_KIVO, so the same text moves from the first face to the
  // second.
  app->GetComponent<UITextFont>()->SetFont();
  EXPECT_EQ(app->font(), faceB);
  // Language and font lists are static, so they are put back for the tests that follow.
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::English);
  *UITextFont::fontTable = {};
  *UITextFont::appFontInfos = {};
}

}  // namespace

}  // namespace ProfilesUi
