// The settings menu, its gate and links, and the information pages it opens.
#include <gtest/gtest.h>

#include "profiles_ui/settings/SettingsPagesTest.h"

namespace ProfilesUi {

namespace {

using Peers::MessageServerPeer;

TEST_F(SettingsPagesTest, TheMenuCutsLongEmailsAndRefusesProfilesWithoutAnAccount) {
  // The limit is 20 characters. The first address has exactly 20 (10 + 1 + 5 + 4) and stays whole;
  // the second has 21, so its first 20 are kept, up to ".co", and three dots are added.
  EXPECT_EQ(AccountInfoInSettings::AccountText("abcdefghij@klmno.com"), "abcdefghij@klmno.com");
  EXPECT_EQ(AccountInfoInSettings::AccountText("abcdefghij@klmnop.com"), "abcdefghij@klmnop.co...");
  auto* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->btnMyAccount->GetComponent<AccountInfoInSettings>()->text->text(), Text("SIGN_IN"));
  Press(menu->btnUserProfiles.Get());
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("POPUP_NO_PROFILE_NOT_LOGIN"));
  PressOk();
  // Checked after the box is dismissed, so that neither the press nor the OK led to the profiles
  // page.
  EXPECT_TRUE(nav->entered.empty());
  // The options entry opens its page; back goes back.
  Press(menu->btnOption.Get());
  EXPECT_EQ(nav->entered, std::vector<SceneLevel>{SceneLevel::Settings_Options});
  // The back button is a sibling of the object that carries the popup component, so it is reached
  // through the parent they share.
  Press(Engine::FindObjectOfType<SettingPopup>()
            ->transform()
            ->parent()
            ->Find("Back_btn")
            ->gameObject()
            ->GetComponent<Engine::Button>());
  EXPECT_EQ(nav->backs, 1);
}

TEST_F(SettingsPagesTest, HiddenEntriesShrinkTheMenu) {
  *CommonGlobalStateData::settings_Account = false;
  auto* menu = OpenMenu();
  EXPECT_FALSE(menu->btnMyAccount->gameObject()->activeSelf());
  // 420 is the panel's height with every entry shown. Hiding one entry takes exactly that entry's
  // height off, so no gap is left behind.
  EXPECT_FLOAT_EQ(menu->parentBg->sizeDelta().y, 420 - menu->btnMyAccount->sizeDelta().y);
  *CommonGlobalStateData::settings_Account = true;
}

// Every entry of the full menu, the support link at its foot too, lies on the menu's panel.
TEST_F(SettingsPagesTest, EveryEntryLiesOnThePanel) {
  auto* menu = OpenMenu();
  auto* bg = menu->parentBg.Get();
  // The anchored position is treated as the panel's centre, so each edge lies half the height
  // away. The entries are measured the same way below, which compares them directly with these
  // bounds.
  const float bottom = bg->anchoredPosition().y - bg->sizeDelta().y / 2;
  const float top = bg->anchoredPosition().y + bg->sizeDelta().y / 2;
  auto* support = menu->supportLink->GetComponent<Engine::RectTransform>();
  for (Engine::RectTransform* entry :
       {menu->btnMyAccount.Get(), menu->btnUserProfiles.Get(), menu->btnOption.Get(), support}) {
    EXPECT_GE(entry->anchoredPosition().y - entry->sizeDelta().y / 2, bottom) << entry->gameObject()->name();
    EXPECT_LE(entry->anchoredPosition().y + entry->sizeDelta().y / 2, top) << entry->gameObject()->name();
  }
}

TEST_F(SettingsPagesTest, TheSupportLinkOpensOnlyAnHttpsAddress) {
  // A null second field means the text must be refused; otherwise it holds the exact address
  // expected.
  struct Case {
    const char* text;
    const char* opens;
  };
  for (auto [text, opens] : {Case{"  https://help.example.com/kids  ", "https://help.example.com/kids"},
                             Case{"http://help.example.com", nullptr}, Case{"file:///etc/passwd", nullptr},
                             Case{"javascript:alert(1)", nullptr}, Case{"https://", nullptr},
                             Case{"https://a.example.com/x y", nullptr}}) {
    auto url = SupportLink::SupportAddress(text);
    EXPECT_EQ(url.has_value(), opens != nullptr) << text;
    // The address is compared only when both sides have one. A mismatch in presence is already
    // reported above, and reading an empty optional here would be undefined.
    if (url && opens) {
      EXPECT_EQ(*url, opens);
    }
  }
  // The menu's entry opens the constant's page when tapped; a key without a constant opens nothing.
  auto* menu = OpenMenu();
  Press(menu->supportLink.Get());
  // Asserted because calling back() on an empty list is undefined.
  ASSERT_FALSE(Engine::Application::OpenedURLs().empty());
  EXPECT_EQ(Engine::Application::OpenedURLs().back(), "https://support.example.com/lumeno/faq");
  menu->supportLink->key = "no_such_constant";
  // An opened address adds to this list, so an unchanged size shows that nothing was opened. The
  // same count serves the empty key further down.
  auto before = Engine::Application::OpenedURLs().size();
  menu->supportLink->ClickSupprotLinkBtn();
  EXPECT_EQ(Engine::Application::OpenedURLs().size(), before);
  menu->supportLink->key = "";
  menu->supportLink->ClickSupprotLinkBtn();
  EXPECT_EQ(Engine::Application::OpenedURLs().size(), before);
}

TEST_F(SettingsPagesTest, TheMenuOpensBehindTheParentalGate) {
  // The static hooks set below capture these locals by reference, so they are cleared before the
  // test returns; a later call would otherwise reach dead variables.
  int gates = 0;
  std::vector<bool> onOff;
  *SettingPopup::settingOnOffclick = [&](bool on) { onOff.push_back(on); };
  *SettingPopup::onSettingPopup = [&] { ++gates; };
  auto* canvas = Activities::SceneKit::Canvas("Canvas");
  auto* button = Activities::SceneKit::Button("Settings_btn", canvas->transform(), {}, {200, 80});
  // The button is inactive while the component is added, so that its level is already set when the
  // component becomes active.
  button->gameObject()->SetActive(false);
  button->gameObject()->AddComponent<SettingPopup>()->settingLevel = SettingLevel::Settings;
  button->gameObject()->SetActive(true);
  Step();
  Press(button);
  // The gate publishes its callback only once it is up. Calling it with true then stands for an
  // adult solving the gate, and calling it earlier would invoke an empty function.
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(*KidLockPopup::kidsUnlock); }));
  (*KidLockPopup::kidsUnlock)(true);
  EXPECT_EQ(gates, 1);
  // One pass through the gate reports true and then false, in that order, and enters the settings
  // exactly once.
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
  // The three cases cover two articles, a single one, and a language with no agreement of the
  // stored type. In the last case the page must stay empty and not fall back to another language's
  // text.
  for (const auto& c : {Case{Engine::SystemLanguage::English,
                             0,
                             {"Article 1. These terms govern the use of the Lumeno app.",
                              "Article 2. A parent or guardian manages the account."}},
                        Case{Engine::SystemLanguage::Korean, 2, {"학습 기록은 복습 추천에 사용됩니다."}},
                        Case{Engine::SystemLanguage::Indonesian, 0, {}}}) {
    SCOPED_TRACE(c.type);
    // Language and type are both set before the scene is loaded, so the page is built from this
    // case's values.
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
      // The content must be as tall as its texts together plus one gap, so that scrolling reaches
      // the end of the last article.
      sum += text->rectTransform()->sizeDelta().y;
    }
    EXPECT_EQ(shown, c.articles);
    if (!c.articles.empty()) {
      EXPECT_EQ(page->title->text(), CommonExtension::ToLocalizedText("TERMS_TITLE"));
      EXPECT_FLOAT_EQ(page->content->sizeDelta().y, sum + page->contentGap);
      EXPECT_FLOAT_EQ(page->content->sizeDelta().x, 1280);
    }
  }
  // The language is shared state; later tests compare English texts.
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::English);
}

TEST_F(SettingsPagesTest, TheVersionTextNamesTheBuildWhenOneIsStored) {
  // An empty build number still leaves the space after the version, so the expected text ends in a
  // blank. With 417 stored, the number follows that space in brackets.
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
  // Entries 0, 1, 2, 9, 10 and 11 appear in every case. The Launcher adds 4 when the flag is off,
  // Rhyme adds 5 and 6, and Songs adds 7; Books adds nothing.
  for (const auto& c :
       {Case{"Launcher", true, {0, 1, 2, 9, 10, 11}}, Case{"Launcher", false, {0, 1, 2, 4, 9, 10, 11}},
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
    // Entries 3 to 8 are hidden here, which matches the list of the first case above. Their
    // heights are summed because the panel gives up exactly that much of its full 480.
    EXPECT_EQ(on, i < 3 || i > 8) << i;
    if (!on) hidden += list->itemList[i]->sizeDelta().y;
  }
  EXPECT_FLOAT_EQ(list->parentBg->sizeDelta().y, 480 - hidden);
  Press(list->itemList[10].Get());
  EXPECT_EQ(nav->entered, std::vector<SceneLevel>{SceneLevel::Settings_OpenSourceInfo});
  // The test loads the page itself, so the entry chosen in the list has to survive the scene
  // change for the right licence to appear.
  Engine::SceneManager::LoadScene("Settings_OpenSourceInfo");
  Step();
  auto* info = Engine::FindObjectOfType<OpenSourceInfoManager>();
  EXPECT_EQ(info->title->text(), "Vorbis");
  // Only the page with the pressed index is active, so list and info page must keep their entries
  // in the same order.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(info->itemList[i]->activeSelf(), i == 10) << i;
}

}  // namespace

}  // namespace ProfilesUi
