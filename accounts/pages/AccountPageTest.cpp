#include "accounts/pages/AccountPage.h"

#include "accounts/pages/AccountLogIn.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"

#include <gtest/gtest.h>

#include "engine/localization/MasterTableUICountrycode.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

using Common::AccountPage;
using Common::AccountPageManager;

TEST(AccountPageTest, PasswordRule) {
  struct Case {
    std::string pass, rePass;
    int code;
  };
  for (const auto& [pass, rePass, code] :
       {Case{"Abcdefg1", "Abcdefg1", -1}, Case{"abcdefg1", "abcdefg1", 4}, Case{"ABCDEFG1", "ABCDEFG1", 5},
        Case{"Abcdefgh", "Abcdefgh", 3}, Case{"Abcdef1", "Abcdef1", 1}, Case{"Abcdefg1", "abcdefg1", 0},
        Case{"short", "other", 0}}) {
    EXPECT_EQ(AccountPage::PasswordCheck(pass, rePass), code) << pass << " " << rePass;
  }
  EXPECT_EQ(AccountPage::GetErrorMessage(4), "POPUP_NOT_CAPITALLETTER_PASSWORD");
  EXPECT_EQ(AccountPage::GetErrorMessage(6), "POPUP_FAILED_PREVIOUS_PASSWORD");
  EXPECT_EQ(AccountPage::GetErrorMessage(7), "");
  EXPECT_EQ(AccountPage::GetErrorMessage(-1), "");
}

class AccountPageWorldTest : public Engine::TestWorld {};

TEST_F(AccountPageWorldTest, PhoneNumbersAndTheirDisplayForm) {
  struct Case {
    std::string text;
    bool valid;
  };
  for (const auto& [text, valid] :
       {Case{"+821012345678", true}, Case{"+01012345678", false}, Case{"821012345678", false},
        Case{"+8", false}, Case{"+82", true}, Case{"+1234567890123456", false}, Case{"+82 1012", false}}) {
    EXPECT_EQ(AccountPage::IsValidPhoneNumber(text), valid) << text;
  }
  EXPECT_TRUE(AccountPage::IsValidEmail("a@example.com"));
  EXPECT_FALSE(AccountPage::IsValidEmail(""));
  EXPECT_FALSE(AccountPage::IsValidEmail("+821012345678"));

  EXPECT_EQ(AccountPage::AddSpaceAfterCountryCode("+821012345678"), "+821012345678");
  MasterInfoUICountrycode korea;
  korea.UICountrycodeMid = 1;
  korea.Countrycode = 82;
  MasterTableUICountrycode::mstTableUICountrycode->emplace(1, korea);
  EXPECT_EQ(AccountPage::AddSpaceAfterCountryCode("+821012345678"), "+82 1012345678");
  EXPECT_EQ(AccountPage::AddSpaceAfterCountryCode("+82"), "+82");
  EXPECT_EQ(AccountPage::AddSpaceAfterCountryCode("+11234"), "+11234");
  EXPECT_EQ(AccountPage::AddSpaceAfterCountryCode(""), "");
}

// The first row in load order whose code lies in the number's first n + 1 characters wins.
TEST_F(AccountPageWorldTest, TheFirstMatchingRowInLoadOrderGetsTheBlank) {
  auto& rows = *MasterTableUICountrycode::mstTableUICountrycode;
  rows.clear();
  int mid = 0;
  for (int code : {1, 1264, 82}) {
    MasterInfoUICountrycode row;
    row.UICountrycodeMid = ++mid;
    row.Countrycode = code;
    rows.emplace(mid, row);
  }
  struct Case {
    std::string number, shown;
  };
  for (const auto& [number, shown] : {
           Case{"+12645550123", "+1 2645550123"},  // code 1 comes before 1264
           Case{"+15550123", "+1 5550123"},
           Case{"+821012345678", "+82 1012345678"},
           Case{"821012345678", "821 012345678"},  // the blank goes after n + 1 characters
           Case{"+821", "+82 1"},
           Case{"+82", "+82"},  // not longer than the code and one character
           Case{"+9990123", "+9990123"},
       })
    EXPECT_EQ(AccountPage::AddSpaceAfterCountryCode(number), shown) << number;
  rows.clear();
}

class AccountPageManagerTest : public Engine::TestWorld {};

TEST_F(AccountPageManagerTest, PagesStackAndHandOverTexts) {
  auto* go = Engine::GameObject::Create("AccountPageManager");
  auto* manager = go->AddComponent<AccountPageManager>();
  auto page = [&](const std::string& name, const std::string& title) {
    auto* p = Engine::GameObject::Create(name)->AddComponent<AccountPage>();
    p->TitleId(title);
    manager->AddPage(p);
    return p;
  };
  auto* signIn = page("SignIn", "SIGN_IN_TITLE");
  auto* signUp = page("SignUp", "SIGN_UP_TITLE");
  auto* root = Engine::GameObject::Create("FakeRoot")->AddComponent<FakeAppNavigator>();
  *AccountPageManager::OnLogIn = [] {};

  manager->SwitchTo(signIn, nullptr, "mum@example.com");
  manager->SwitchTo(signUp, signIn, "");
  EXPECT_FALSE(signIn->gameObject()->activeSelf());
  EXPECT_TRUE(signUp->DataMessenger().data.empty());
  manager->SwitchTo(signUp, signIn, "first");
  manager->SwitchTo(signUp, signIn, "");
  EXPECT_EQ(signUp->DataMessenger().data, "first");
  EXPECT_EQ(manager->Get<AccountPage>(), signIn);
  // A page type the scene does not hold: nothing changes.
  auto shown = manager->stack.size();
  EXPECT_EQ(manager->SwitchTo<Common::AccountLogIn>(signUp, "x"), nullptr);
  EXPECT_EQ(manager->stack.size(), shown);
  EXPECT_TRUE(signUp->gameObject()->activeSelf());

  while (manager->stack.size() > 1) manager->GoBack();
  EXPECT_TRUE(signIn->gameObject()->activeSelf());
  EXPECT_EQ(root->backs, 0);
  manager->GoBack();
  EXPECT_EQ(root->backs, 1);
  EXPECT_FALSE(*AccountPageManager::OnLogIn);
}

// The verification and password pages show one logo: the Steam edition's by its identification or
// its package identifier, then the launcher's the same way, otherwise the partner's.
TEST_F(AccountPageWorldTest, OneLogoByTheAppsIdentificationOrItsPackage) {
  Common::AppLogos logos;
  logos.vaz_logo = Engine::GameObject::Create("vaz_logo");
  logos.steam_logo = Engine::GameObject::Create("steam_logo");
  logos.hoplark_logo = Engine::GameObject::Create("hoplark_logo");
  const std::string running = Engine::Application::Identifier();
  struct Case {
    std::string mid, steamPackage, launcherPackage;
    const char* shown;
  };
  for (const auto& c :
       {Case{"Steam", "com.lumeno.steam", "com.veskid.skyloft.launcher", "steam_logo"},
        Case{"Songs", running, "com.veskid.skyloft.launcher", "steam_logo"},
        Case{"Launcher", running, "", "steam_logo"}, Case{"Launcher", "com.lumeno.steam", "", "vaz_logo"},
        Case{"Songs", "com.lumeno.steam", running, "vaz_logo"},
        Case{"Songs", "com.lumeno.steam", "com.veskid.skyloft.launcher", "hoplark_logo"},
        Case{"", "", "", "hoplark_logo"}}) {
    *CommonGlobalStateData::appIdentificationMid = c.mid;
    *CommonGlobalStateData::steamIdentification = c.steamPackage;
    *CommonGlobalStateData::identification = c.launcherPackage;
    logos.Show();
    for (const auto& logo : {logos.vaz_logo, logos.steam_logo, logos.hoplark_logo})
      EXPECT_EQ(logo->activeSelf(), logo->name() == c.shown)
          << c.mid << " " << c.steamPackage << " " << logo->name();
  }
}
