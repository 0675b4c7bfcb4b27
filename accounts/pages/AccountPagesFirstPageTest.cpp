// The first page by the stored account, and the link page of an unfinished sign-up.
#include "accounts/pages/AccountPagesTest.h"

TEST_F(AccountPagesTest, TheFirstPageFollowsTheAccount) {
  OpenScene();
  EXPECT_EQ(Top()->gameObject()->name(), "AccountLogIn");
  EXPECT_EQ(TextAt("Account/TitleText"), "COMMON_ACCOUNT_TITLE");
  Engine::SceneManager::UnloadSceneAsync(AccountScene::kSceneName);
  Settle();

  *CommonGlobalStateData::showSignUp = true;
  OpenScene();
  EXPECT_EQ(Top()->gameObject()->name(), "AccountSignUp");
  EXPECT_FALSE(*CommonGlobalStateData::showSignUp);
  Engine::SceneManager::UnloadSceneAsync(AccountScene::kSceneName);
  Settle();

  // Signed in by phone: the account page with the spaced number and the phone icon.
  AddUser("acc-2", "", "+821012345678");
  bool done = false;
  AccountManager::LogIn("+821012345678", "Secret123", false,
                        [&](ErrCode, const std::string&) { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  OpenScene();
  auto* page = TopIs<Common::AccountLogOutVaz>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->userText->text(), "+82 1012345678");
  // The back button on the only page leaves the scene.
  int before = root->backs;
  Tap("Account/BackButton");
  EXPECT_EQ(root->backs, before + 1);
  EXPECT_FALSE(*AccountPageManager::OnLogIn);
}

TEST_F(AccountPagesTest, AnUnfinishedSignUpSignsInAfterTheLink) {
  AddUser("acc-3", "new@example.com", "", /*verified=*/false);
  OpenScene();
  Type(At("AccountLogIn", "emailInputObject/emailInputField"), "new@example.com");
  Type(At("AccountLogIn", "passwordInputField"), "Secret123");
  Tap(At("AccountLogIn", "logInButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_EMAIL_NOT_VERIFIED");
  PressOk();
  ASSERT_TRUE(WaitForPage("AccountSignUpWithLink"));
  auto* link = TopIs<Common::AccountSignUpWithLink>();
  EXPECT_EQ(link->userText->text(), "new@example.com");
  EXPECT_EQ(link->accountId, "acc-3");
  EXPECT_EQ(TextAt("Account/TitleText"), "COMMON_VERIFY_LINK_TITLE");

  // Not yet verified: the failure box and nothing more.
  Tap(At("AccountSignUpWithLink", "okButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_FAIL_VERIFY_LINK");
  PressOk();
  EXPECT_EQ(loggedIn, 0);

  // The user opened the mailed link.
  auto account = peer.GetAccount("acc-3");
  account.emailVerified = true;
  peer.AddAccount(account);
  Tap(At("AccountSignUpWithLink", "okButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_SIGN_UP_COMPLETE");
  PressOk();
  ASSERT_TRUE(StepUntil([&] { return loggedIn > 0; }));
  EXPECT_EQ(AccountManager::Current().accountId, "acc-3");
  // The sign-in's own go-back and the automatic sign-in's.
  EXPECT_GE(root->backs, 1);
  EXPECT_TRUE(AccountManager::userInfo().IsEmpty());
}

TEST_F(AccountPagesTest, PasswordResetOfAnUnfinishedSignUpOpensTheLinkPage) {
  AddUser("acc-3", "new@example.com", "", false);
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 2203, .msgType = 3105});
  OpenScene();
  manager->SwitchTo<Common::AccountResetPassword>(nullptr, "");
  Type(At("AccountResetPassword", "emailInputObject/emailInputField"), "new@example.com");
  Tap(At("AccountResetPassword", "sendVerificationCodeButton"));
  PressBoxOk();
  ASSERT_TRUE(WaitForPage("AccountSignUpWithLink"));
  auto* link = TopIs<Common::AccountSignUpWithLink>();
  EXPECT_EQ(link->userText->text(), "new@example.com");
  EXPECT_TRUE(link->accountId.empty());
}
