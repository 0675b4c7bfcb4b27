// The account page of the video apps, a missing answer on a page, back and the country-code
// picker, and the Korean embedded edition's way back to its launcher.
#include "accounts/pages/AccountPagesTest.h"
#include "services/servers/LoopbackHttpServer.h"

TEST_F(AccountPagesTest, TheAccountPageOfTheVideoAppsShowsTheAccountKind) {
  OpenScene();
  auto* page = manager->Get<Common::AccountLogOut>();
  ASSERT_NE(page, nullptr);
  auto texture = Engine::Texture2D::Create(4, 4);
  page->iconSprites = {Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}),
                       Engine::Sprite::Create(texture, Engine::Rect(0, 0, 2, 2), {0.5f, 0.5f})};
  struct Case {
    std::string user, shown;
    int icon;
  };
  for (const auto& [user, shown, icon] :
       {Case{"+821012345678", "+82 1012345678", 0}, Case{"mum@example.com", "mum@example.com", 1}}) {
    manager->SwitchTo(page, nullptr, user);
    EXPECT_EQ(page->userText->text(), shown);
    EXPECT_EQ(page->iconImage->sprite(), page->iconSprites[icon]) << user;
  }
}

TEST_F(AccountPagesTest, NoAnswerOnAPageShowsTheFailureAndRestarts) {
  AddUser("acc-1", "mum@example.com");
  peer.Inject(Fault{.kind = FaultKind::Drop, .msgType = 3105, .times = -1});
  OpenScene();
  manager->SwitchTo<Common::AccountResetPassword>(nullptr, "");
  Type(At("AccountResetPassword", "emailInputObject/emailInputField"), "mum@example.com");
  Tap(At("AccountResetPassword", "sendVerificationCodeButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "Cannot connect to the network.");
  EXPECT_TRUE(StepUntil([] { return !Loaded(LoadingPopup::sceneName.c_str()); }));
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(Top()->gameObject()->name(), "AccountResetPassword");
}

// The embedded default names no message server: a sign-in is answered at once, in words, over the
// overlay that the restart on OK clears; nothing waits for an answer that cannot come.
TEST_F(AccountPagesTest, ASignInWithoutAServerAddressShowsTheFailure) {
  Engine::DestroyImmediate(client->gameObject());
  auto settings = WebServiceSettings::Current();
  settings.versionUri.clear();
  WebServiceSettings::Configure(settings);
  Engine::GameObject::Create("Unconfigured")->AddComponent<WebRequestManager>();
  OpenScene();
  const auto requests = peer.Server().RequestCount();
  Type(At("AccountLogIn", "emailInputObject/emailInputField"), "mum@example.com");
  Type(At("AccountLogIn", "passwordInputField"), "Secret123");
  Tap(At("AccountLogIn", "logInButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "Cannot connect to the network.");
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(peer.Server().RequestCount(), requests);
}

TEST_F(AccountPagesTest, BackAndTheCountryCodePicker) {
  OpenScene();
  Tap(At("AccountLogIn", "emailToggle"));
  Tap(At("AccountLogIn", "mobileInputObject/countryCodeButton"));
  Settle();
  ASSERT_TRUE(Loaded(CountryCodePopup::kSceneName));
  // The picker hands the chosen code over and closes.
  (*CountryCodePopup::onClick)("+65");
  Engine::SceneManager::UnloadSceneAsync(CountryCodePopup::kSceneName);
  Settle();
  EXPECT_EQ(manager->Get<Common::AccountLogIn>()->tabs.countryCodeText->text(), "+65");
  Type(At("AccountLogIn", "mobileInputObject/mobileInputField"), "91234567");
  EXPECT_EQ(manager->Get<Common::AccountLogIn>()->tabs.UserText(), "+6591234567");

  // Back from a later page shows the sign-in page again, cleared and on the e-mail tab.
  Tap(At("AccountLogIn", "createAccountButton"));
  ASSERT_TRUE(WaitForPage("AccountSignUp"));
  EXPECT_EQ(TextAt("Account/TitleText"), "COMMON_CREATE_ACCOUNT_TITLE");
  Tap("Account/BackButton");
  ASSERT_TRUE(WaitForPage("AccountLogIn"));
  EXPECT_TRUE(Shown(At("AccountLogIn", "emailInputObject")));
  EXPECT_EQ(manager->Get<Common::AccountLogIn>()->tabs.mobileInputField->text(), "");
  EXPECT_EQ(root->backs, 0);
}

TEST_F(AccountPagesTest, TheKoreanEmbeddedEditionAsksBeforeLeavingToItsLauncher) {
  CommonGlobalStateData::accountType() = AccountType::KoreaEmbed;
  OpenScene();
  // The remember-me toggle shows in this edition only.
  EXPECT_TRUE(Shown(At("AccountLogIn", "rememberMeToggle")));
  Tap("Account/BackButton");
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("Quit"));
  EXPECT_EQ(root->backs, 0);
  MessageBoxPopup::ClickNoButton();
  Settle();
  EXPECT_FALSE(*AccountPageManager::OnLogIn);
}
