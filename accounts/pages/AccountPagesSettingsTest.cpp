#include "accounts/pages/AccountPagesTest.h"
#include "accounts/profiles/PeerJsonTest.h"
#include "engine/state/CommonGlobalStateData.h"

TEST_F(AccountPagesTest, ChangePasswordAndLogOut) {
  AddUser("acc-1", "mum@example.com");
  bool done = false;
  AccountManager::LogIn("mum@example.com", "Secret123", true,
                        [&](ErrCode, const std::string&) { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  root->backs = 0;
  OpenScene();
  ASSERT_TRUE(TopIs<Common::AccountLogOutVaz>());
  EXPECT_EQ(TextAt(At("AccountLogOutVaz", "userText")), "mum@example.com");
  Tap(At("AccountLogOutVaz", "changePasswordButton"));
  ASSERT_TRUE(WaitForPage("AccountChangePassword"));
  const std::string page = "AccountChangePassword";
  EXPECT_FALSE(Interactable(At(page, "okButton")));
  Type(At(page, "currentPasswordInputField"), "Secret123");
  Type(At(page, "newPasswordInputField"), "Secret123");
  Type(At(page, "retypePasswordInputField"), "Secret123");
  Tap(At(page, "okButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "POPUP_FAILED_PREVIOUS_PASSWORD");
  PressOk();
  EXPECT_TRUE(SentOf(peer, 3111).empty());

  // A wrong current password: the service's box, the page stays.
  Type(At(page, "currentPasswordInputField"), "Wrong1234");
  Type(At(page, "newPasswordInputField"), "Better123");
  Type(At(page, "retypePasswordInputField"), "Better123");
  Tap(At(page, "okButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_INVALID_PASSWORD");
  PressOk();
  EXPECT_EQ(root->backs, 0);
  Type(At(page, "currentPasswordInputField"), "Secret123");
  Tap(At(page, "okButton"));
  ASSERT_TRUE(StepUntil([&] { return root->backs == 1; }));
  EXPECT_TRUE(peer.CheckPassword("acc-1", "Better123"));

  // Back to the account page: the log-out asks first; a refusal keeps the user signed in.
  Tap("Account/BackButton");
  ASSERT_TRUE(WaitForPage("AccountLogOutVaz"));
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 1025, .msgType = 3205});
  Tap(At("AccountLogOutVaz", "logOutButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "POPUP_TRY_LOGOUT");
  PressOk();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "SYS_INTERNAL_SERVER_ERROR");
  PressOk();
  EXPECT_FALSE(AccountManager::IsNullOrEmpty());
  Tap(At("AccountLogOutVaz", "logOutButton"));
  PressBoxOk();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_SUCCESSED_SIGN_OUT");
  PressOk();
  EXPECT_TRUE(AccountManager::IsNullOrEmpty());
  ASSERT_TRUE(StepUntil([&] { return root->backs == 2; }));
}

TEST_F(AccountPagesTest, SingleSignOnByDeviceType) {
  AddUser("acc-g", "kid.parent@example.com");
  struct Case {
    int deviceType;
    bool google, apple;
    Engine::SignInProvider provider;
    int msgType;
  };
  for (const auto& [deviceType, google, apple, provider, msgType] :
       {Case{0, false, false, Engine::SignInProvider::Google, 0},
        Case{2, true, false, Engine::SignInProvider::Google, 3207},
        Case{1, false, true, Engine::SignInProvider::Apple, 3213}}) {
    AccountManager::Reset();
    loggedIn = 0;
    *CommonGlobalStateData::deviceType = static_cast<OsType>(deviceType);
    Engine::SignInResult result;
    result.outcome = Engine::SignInOutcome::Success;
    // The identity token the provider signed for the account.
    const std::string idToken =
        peer.IdTokenFor("acc-g", provider == Engine::SignInProvider::Apple
                                     ? Peers::MessageServerPeer::SignInProvider::Apple
                                     : Peers::MessageServerPeer::SignInProvider::Google);
    result.user = {idToken, "uid-1", "kid.parent@example.com", "Parent", "auth-1"};
    Engine::SignIn::Configure(provider, result);
    OpenScene();
    EXPECT_EQ(Shown(At("AccountLogIn", "googleLogInButton")), google) << deviceType;
    EXPECT_EQ(Shown(At("AccountLogIn", "appleLogInButton")), apple) << deviceType;
    auto close = [&] {
      Engine::SceneManager::UnloadSceneAsync(AccountScene::kSceneName);
      Settle();
    };
    if (!google) {
      // No Apple provider is made: the Apple button asks nobody.
      EXPECT_FALSE(Common::LoginManager::Instance()) << deviceType;
      if (apple) {
        Tap(At("AccountLogIn", "appleLogInButton"));
        Settle();
        EXPECT_TRUE(SentOf(peer, 3213).empty());
        EXPECT_EQ(loggedIn, 0);
        EXPECT_FALSE(Loaded(LoadingPopup::sceneName.c_str()));
      }
      close();
      continue;
    }
    Engine::LogCapture logs;
    Tap(At("AccountLogIn", "googleLogInButton"));
    ASSERT_TRUE(StepUntil([&] { return loggedIn > 0; })) << deviceType;
    EXPECT_EQ(SentOf(peer, msgType).back()["accessToken"], idToken);
    EXPECT_EQ(AccountManager::Current().accountId, "acc-g");
    for (const auto& entry : logs.Entries())
      for (const std::string& secret :
           {idToken, std::string("kid.parent@example.com"), std::string("uid-1"), std::string("Parent")})
        EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    ASSERT_TRUE(StepUntil([] { return !Loaded(LoadingPopup::sceneName.c_str()); }));
    close();
  }
}

TEST_F(AccountPagesTest, ACancelledProviderSignInExplainsAndSendsNothing) {
  *CommonGlobalStateData::deviceType = static_cast<OsType>(2);
  Engine::SignInResult cancelled;
  cancelled.outcome = Engine::SignInOutcome::Canceled;
  Engine::SignIn::Configure(Engine::SignInProvider::Google, cancelled);
  OpenScene();
  Tap(At("AccountLogIn", "googleLogInButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_SSO_LOGIN_CANCEL");
  EXPECT_FALSE(Loaded(LoadingPopup::sceneName.c_str()));
  EXPECT_TRUE(SentOf(peer, 3207).empty());
}

TEST_F(AccountPagesTest, AnAlreadyVerifiedCodeSignsInAfterItsBox) {
  OpenScene();
  bool done = false;
  AccountManager::SignUp("kid@example.com", "Secret123", true,
                         [&](ErrCode, const std::string&) { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  auto* page = manager->SwitchTo<Common::AccountSignUpWithVerificationCode>(manager, "kid@example.com;acc-x");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->SendData(), "acc-x");
  EXPECT_EQ(TextAt("Account/TitleText"), "COMMON_VERIFY_LINK_TITLE");
  // The account was verified meanwhile: the service answers 2403 to the code.
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 2403, .msgType = 3133});
  Type(At("AccountSignUpWithVerificationCode", "verificationCodeInputField"), "123456");
  Tap(At("AccountSignUpWithVerificationCode", "okButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_ALREADY_VERIFIED");
  PressOk();
  // The automatic sign-in goes out with the pending user.
  ASSERT_TRUE(StepUntil([&] { return !SentOf(peer, 3201).empty(); }));
  EXPECT_EQ(SentOf(peer, 3201).back()["email"], "kid@example.com");
}

TEST_F(AccountPagesTest, EmailChangeOfALegacyAccount) {
  Peers::MessageServerPeer::Account account;
  account.accountId = "acc-7";
  account.email = "dad@example.com";
  account.pw = "Secret123";
  peer.AddAccount(account);
  *CommonGlobalStateData::sessionSet = SessionSet{peer.OpenSession("acc-7"), "acc-7"};
  Common::LegacyAccount::SetAccountInfo(Account{"dad@example.com", 0, 10, 0, "", 5});
  OpenScene();
  auto* page = manager->SwitchTo<Common::AccountChangeEmail>(nullptr, "dad@example.com");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextAt(At("AccountChangeEmail", "emailText")), "dad@example.com");
  EXPECT_EQ(TextAt("Account/TitleText"), "BUTTON_CHANGE_EMAIL");
  Type(At("AccountChangeEmail", "newEmailInputField"), "not-an-address");
  Tap(At("AccountChangeEmail", "sendVerificationCodeButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_INVALID_EMAIL_FORMAT");
  PressOk();
  EXPECT_TRUE(SentOf(peer, 1223).empty());
  Type(At("AccountChangeEmail", "newEmailInputField"), "papa@example.com");
  Tap(At("AccountChangeEmail", "sendVerificationCodeButton"));
  ASSERT_TRUE(WaitForPage("AccountChangeEmailWithVerificationCode"));
  const std::string code = "AccountChangeEmailWithVerificationCode";
  EXPECT_EQ(TextAt(At(code, "emailText")), "papa@example.com");
  Tap(At(code, "resendVerificationCodebutton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "SUCCESS_AGAIN_SENT_VERIFYCODE");
  PressOk();
  EXPECT_EQ(SentOf(peer, 1223).size(), 2u);
  Type(At(code, "verificationCodeInputField"), "123456");
  Tap(At(code, "okButton"));
  ASSERT_TRUE(StepUntil([&] { return root->backs == 1; }));
  EXPECT_EQ(AccountManager::Email(), "papa@example.com");
  EXPECT_EQ(SentOf(peer, 1225).back()["newEmail"], "papa@example.com");
}

TEST_F(AccountPagesTest, TheTokenSchemeRefusesAnEmailChangeAndLeavesTheOverlayToItsCancel) {
  AddUser("acc-1", "mum@example.com");
  OpenScene();
  manager->SwitchTo<Common::AccountChangeEmail>(nullptr, "mum@example.com");
  Type(At("AccountChangeEmail", "newEmailInputField"), "other@example.com");
  Tap(At("AccountChangeEmail", "sendVerificationCodeButton"));
  Settle();
  // Refused without asking the server: nothing hides the overlay but its own cancel button.
  EXPECT_TRUE(Loaded(LoadingPopup::sceneName.c_str()));
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  StepSeconds(5.5f);
  Tap("LoadingPopupScene/CancelButton");
  EXPECT_TRUE(StepUntil([] { return !Loaded(LoadingPopup::sceneName.c_str()); }));
  EXPECT_EQ(Top()->gameObject()->name(), "AccountChangeEmail");
  EXPECT_TRUE(SentOf(peer, 1223).empty());
}
