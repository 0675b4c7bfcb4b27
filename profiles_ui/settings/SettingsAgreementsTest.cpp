// The agreement blocks and the general terms text.
#include <gtest/gtest.h>

#include "profiles_ui/settings/SettingsPopupsTest.h"

namespace ProfilesUi {

namespace {

namespace Kit = Activities::SceneKit;

// Each row is a type, a language number and a text; 10 is English and 23 Korean. With Korean
// chosen but no Korean row, the blocks fall back to 10.
TEST_F(SettingsPopupsTest, AgreementBlocksFallBackToEnglishButTheTermsPageDoesNot) {
  SetAgreements({{0, 10, "English terms"}, {0, 10, "More English terms"}, {1, 10, "English privacy"}});
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::Korean);
  EXPECT_EQ(UIPrivacypolicyCreater::BlockLanguage(), 10);
  auto* popup = SettingsScenes::MakePrivacyPolicy(Kit::Canvas("Canvas")->transform(), {0, 1, 2});
  Step();
  // Reads the texts a page's creator made, in order, so both the number of blocks and their order
  // are checked.
  auto articles = [](Engine::GameObject* page) {
    std::vector<std::string> out;
    for (auto& text :
         page->transform()->Find("Agreements")->gameObject()->GetComponent<UIPrivacypolicyCreater>()->created)
      out.push_back(text->text());
    return out;
  };
  EXPECT_EQ(articles(popup->popup_obj[0].Get()),
            (std::vector<std::string>{"English terms", "More English terms"}));
  EXPECT_EQ(articles(popup->popup_obj[1].Get()), std::vector<std::string>{"English privacy"});
  // Type 2 has no row in any language, so its page stays empty rather than borrowing another
  // type's text.
  EXPECT_TRUE(articles(popup->popup_obj[2].Get()).empty());

  // The terms page is asked for type 0, which has English rows. It still shows none, because it
  // looks for Korean and has no fallback.
  ConfigPlayerPrefs::setInt(CONFIGIDX::TERMS_TYPE, 0);
  Engine::SceneManager::LoadScene("Settings_TermsOfService");
  Settle();
  auto* terms = Engine::FindObjectOfType<TermsOfServiceSettings>();
  ASSERT_NE(terms, nullptr);
  EXPECT_TRUE(terms->rt.empty());

  // A Korean agreement of any type makes Korean the blocks' language.
  SetAgreements({{0, 10, "English terms"}, {5, 23, "Korean other"}});
  EXPECT_EQ(UIPrivacypolicyCreater::BlockLanguage(), 23);
  // Leaves English as the language, so Korean doesn't outlast the test.
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::English);
}

// The page has three text slots. The first holds the whole text and the other two are switched
// off, so the background takes its height from the first alone, at a width of 1280.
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

}  // namespace

}  // namespace ProfilesUi
