#include "accounts/pages/AccountPagesTest.h"
#include "accounts/profiles/PeerJsonTest.h"
#include "engine/state/EmbeddedChecker.h"
#include "web/WebServiceSettings.h"

TEST_F(AccountPagesTest, SignInChecksItsInputsBeforeSending) {
  AddUser("acc-1", "mum@example.com");
  OpenScene();
  const auto logIn = At("AccountLogIn", "logInButton");
  EXPECT_FALSE(Interactable(logIn));
  struct Case {
    bool email;
    std::string user;
    std::string box;
  };
  for (const auto& [email, user, box] :
       {Case{true, "not-an-address", "COMMON_POPUP_INVALID_EMAIL_FORMAT"},
        Case{false, "1012345678901234", "COMMON_POPUP_INVALID_MOBILE_NUMBER_FORMAT"}}) {
    if (!email) Tap(At("AccountLogIn", "emailToggle"));
    Type(email ? At("AccountLogIn", "emailInputObject/emailInputField")
               : At("AccountLogIn", "mobileInputObject/mobileInputField"),
         user);
    EXPECT_FALSE(Interactable(logIn)) << user;
    Type(At("AccountLogIn", "passwordInputField"), "Secret123");
    EXPECT_TRUE(Interactable(logIn)) << user;
    Tap(logIn);
    ASSERT_TRUE(WaitForBox()) << user;
    EXPECT_EQ(BoxText(), box);
    PressOk();
    manager->SwitchTo<Common::AccountLogIn>(nullptr, "");
  }
  EXPECT_TRUE(SentOf(peer, 3201).empty());

  // The tab switch clears the password and shows the chosen input.
  Tap(At("AccountLogIn", "emailToggle"));
  EXPECT_TRUE(Shown(At("AccountLogIn", "mobileInputObject")));
  EXPECT_FALSE(Shown(At("AccountLogIn", "emailInputObject")));
  Tap(At("AccountLogIn", "emailToggle"));
  Type(At("AccountLogIn", "emailInputObject/emailInputField"), "mum@example.com");
  Type(At("AccountLogIn", "passwordInputField"), "Secret123");
  Tap(logIn);
  ASSERT_TRUE(StepUntil([&] { return loggedIn > 0; }));
  EXPECT_EQ(root->backs, 1);
  EXPECT_EQ(AccountManager::Email(), "mum@example.com");
  EXPECT_TRUE(StepUntil([] { return !Loaded(LoadingPopup::sceneName.c_str()); }));
}

TEST_F(AccountPagesTest, SignUpByPhoneVerifiesTheCodeAndSignsIn) {
  OpenScene();
  Tap(At("AccountLogIn", "createAccountButton"));
  ASSERT_TRUE(WaitForPage("AccountSignUp"));
  Tap(At("AccountSignUp", "emailToggle"));
  Type(At("AccountSignUp", "mobileInputObject/mobileInputField"), "1098765432");
  const auto create = At("AccountSignUp", "createAccountButton");
  // The password rule is checked before anything is sent.
  struct Case {
    std::string pass, retyped, box;
  };
  for (const auto& [pass, retyped, box] : {Case{"Secret123", "Secret124", "POPUP_NOT_MATCH_PASSWORD"},
                                           Case{"secret123", "secret123", "POPUP_NOT_CAPITALLETTER_PASSWORD"},
                                           Case{"Secret1", "Secret1", "POPUP_TOOSHORT_PASSWORD"}}) {
    Type(At("AccountSignUp", "passwordInputField"), pass);
    Type(At("AccountSignUp", "retypePasswordInputField"), retyped);
    Tap(create);
    ASSERT_TRUE(WaitForBox()) << pass;
    EXPECT_EQ(BoxText(), box);
    PressOk();
  }
  EXPECT_TRUE(SentOf(peer, 2803).empty());
  EXPECT_TRUE(SentOf(peer, 3131).empty());

  Type(At("AccountSignUp", "passwordInputField"), "Secret123");
  Type(At("AccountSignUp", "retypePasswordInputField"), "Secret123");
  Tap(create);
  ASSERT_TRUE(WaitForPage("AccountSignUpWithVerificationCode"));
  // The consent: terms and privacy with the account; no data collection was ticked, so no upload.
  auto consent = SentOf(peer, 2803).back();
  EXPECT_EQ(consent["termsOfService"], true);
  EXPECT_EQ(consent["privacyPolicy"], true);
  EXPECT_EQ(consent["dataPrivacy"], false);
  EXPECT_FALSE(log->LogEnabled());
  auto* page = TopIs<Common::AccountSignUpWithVerificationCode>();
  EXPECT_EQ(page->userText->text(), "+82 1098765432");
  EXPECT_EQ(page->descriptionText->text(), "COMMON_SIGN_UP_WITH_CODE_INFO");
  // Answered 0: no resend.
  EXPECT_EQ(SentOf(peer, 3131).size(), 1u);
  EXPECT_FALSE(*CommonGlobalStateData::block_button_click);
  EXPECT_EQ(AccountManager::userInfo().User(), "+821098765432");

  const auto ok = At("AccountSignUpWithVerificationCode", "okButton");
  EXPECT_FALSE(Interactable(ok));
  Type(At("AccountSignUpWithVerificationCode", "verificationCodeInputField"), "000000");
  Tap(ok);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_INVALID_VERIFICATION_CODE");
  PressOk();
  EXPECT_EQ(loggedIn, 0);
  Type(At("AccountSignUpWithVerificationCode", "verificationCodeInputField"), "123456");
  Tap(ok);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_SIGN_UP_COMPLETE");
  PressOk();
  ASSERT_TRUE(StepUntil([&] { return loggedIn > 0; }));
  EXPECT_EQ(AccountManager::Email(), "+821098765432");
  EXPECT_EQ(SentOf(peer, 3201).back()["phoneNr"], "+821098765432");
}

TEST_F(AccountPagesTest, SignUpAnswers) {
  AddUser("acc-1", "taken@example.com");
  // The data-collection agreement was ticked in the terms popup and confirmed.
  ConfigPlayerPrefs::setString(Common::TermsPopup::kDataCollectionConsentKey, "1");
  *CommonGlobalStateData::showSignUp = true;
  OpenScene();
  auto signUp = [&](const std::string& email) {
    Type(At("AccountSignUp", "emailInputObject/emailInputField"), email);
    Type(At("AccountSignUp", "passwordInputField"), "Secret123");
    Type(At("AccountSignUp", "retypePasswordInputField"), "Secret123");
    Tap(At("AccountSignUp", "createAccountButton"));
  };
  // An address in use: its box; the page stays and takes the next press.
  signUp("taken@example.com");
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_EMAIL_ALREADY_USED");
  PressOk();
  EXPECT_EQ(Top()->gameObject()->name(), "AccountSignUp");
  EXPECT_FALSE(*CommonGlobalStateData::block_button_click);
  EXPECT_EQ(SentOf(peer, 2803).back()["dataPrivacy"], true);
  EXPECT_TRUE(log->LogEnabled());

  // An unfinished sign-up: the link page, and the sign-up is sent again silently.
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 2203, .msgType = 3131});
  signUp("kid@example.com");
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_EMAIL_NOT_VERIFIED");
  PressOk();
  ASSERT_TRUE(WaitForPage("AccountSignUpWithLink"));
  ASSERT_TRUE(StepUntil([&] { return SentOf(peer, 3131).size() == 3; }));
  ASSERT_TRUE(WaitForAnswer());
  EXPECT_FALSE(MessageBoxPopup::IsShowing());

  // The resend button confirms with a box; the code check then uses the newest token.
  Tap(At("AccountSignUpWithLink", "resendButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "SUCCESS_AGAIN_SENT_VERIFYCODE");
  PressOk();
  EXPECT_EQ(SentOf(peer, 3131).size(), 4u);
  EXPECT_FALSE(Loaded(LoadingPopup::sceneName.c_str()));
}

TEST_F(AccountPagesTest, PasswordResetByPhone) {
  AddUser("acc-2", "", "+821012345678");
  OpenScene();
  Tap(At("AccountLogIn", "forgotPasswordButton"));
  ASSERT_TRUE(WaitForPage("AccountResetPassword"));
  EXPECT_EQ(TextAt(At("AccountResetPassword", "descriptionText")), "COMMON_RESET_PASSWORD_INFO_EMAIL");
  Tap(At("AccountResetPassword", "emailToggle"));
  EXPECT_EQ(TextAt(At("AccountResetPassword", "descriptionText")), "COMMON_RESET_PASSWORD_INFO_MOBILE");
  Type(At("AccountResetPassword", "mobileInputObject/mobileInputField"), "1012345678");
  Tap(At("AccountResetPassword", "sendVerificationCodeButton"));
  ASSERT_TRUE(WaitForPage("AccountResetPasswordWithVerificationCode"));
  EXPECT_EQ(SentOf(peer, 3105).back()["phoneNr"], "+821012345678");
  const std::string page = "AccountResetPasswordWithVerificationCode";
  EXPECT_EQ(TextAt(At(page, "userText")), "+82 1012345678");
  EXPECT_EQ(TextAt(At(page, "descriptionText")), "COMMON_RESET_PASSWORD_INFO_MOBILE");

  Tap(At(page, "resendVerificationCodeButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_SUCCESS_SENT_VERIFY_CODE_MOBILE");
  PressOk();

  // A weak new password is refused on the page.
  Type(At(page, "verificationCodeInputField"), "123456");
  Type(At(page, "passwordInputField"), "Newpass1");
  Type(At(page, "passwordRetypeInputField"), "newpass1");
  Tap(At(page, "okButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "POPUP_NOT_MATCH_PASSWORD");
  PressOk();
  EXPECT_TRUE(SentOf(peer, 3107).empty());

  Type(At(page, "passwordRetypeInputField"), "Newpass1");
  Tap(At(page, "okButton"));
  // Restored: the account scene is left with no box of the page's or the account layer's.
  ASSERT_TRUE(StepUntil([&] { return root->backs > 0; }));
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  EXPECT_TRUE(peer.CheckPassword("acc-2", "Newpass1"));
  EXPECT_EQ(SentOf(peer, 3107).back()["accountPhoneNr"], "+821012345678");
}

TEST_F(AccountPagesTest, AnEmbeddedDeviceHasNoTabStripAndVerifiesItsSignUpByCode) {
  *Common::EmbeddedChecker::isEmbeded = true;
  *CommonGlobalStateData::showSignUp = true;
  OpenScene();
  EXPECT_FALSE(Shown(At("AccountSignUp", "emailMobileTab")));
  Type(At("AccountSignUp", "emailInputObject/emailInputField"), "kid@example.com");
  Type(At("AccountSignUp", "passwordInputField"), "Secret123");
  Type(At("AccountSignUp", "retypePasswordInputField"), "Secret123");
  Tap(At("AccountSignUp", "createAccountButton"));
  // An e-mail sign-up on an embedded device goes on to the code page, not the link page.
  ASSERT_TRUE(WaitForPage("AccountSignUpWithVerificationCode"));
  *Common::EmbeddedChecker::isEmbeded = false;
}
