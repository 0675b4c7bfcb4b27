#include "accounts/service/AccountManager.h"

#include "accounts/profiles/PeerJsonTest.h"
#include "accounts/service/AccountManagerTest.h"

#include "accounts/hooks/AppStartUp.h"

namespace {

// The app's first start: the intro has not moved on yet.
struct FirstStart : IAppStartUp {
  void InitProfileManager(bool, std::function<void()>, std::function<void()> onDone) override {
    if (onDone) onDone();
  }
  bool IsInitialExecution() const override { return true; }
};

}  // namespace

TEST_F(AccountManagerTest, SignInKeepsTheTokensOnlyInTheCredentialStore) {
  AddUser("acc-1", "mum@example.com");
  Engine::LogCapture logs;
  Outcome heard;
  AccountManager::LogIn("mum@example.com", "Secret123", true, SignInInto(heard));
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));
  EXPECT_EQ(heard.code, ErrCode::NONE);
  EXPECT_EQ(heard.text, "mum@example.com;acc-1");
  EXPECT_EQ(root->backs, 1);
  auto server = peer.GetAccount("acc-1");
  EXPECT_EQ(AccountManager::Current().accessToken, server.accessToken);
  EXPECT_EQ(CommonGlobalStateData::accessToken(), server.accessToken);
  EXPECT_EQ(AccountManager::Email(), "mum@example.com");
  auto sent = SentOf(peer, 3201).back();
  EXPECT_EQ(sent["appId"], "app.test");
  EXPECT_EQ(sent["deviceId"], Engine::Application::DeviceUniqueIdentifier());

  // The preference record holds the account without its tokens; the credential store has them.
  auto stored = ConfigPlayerPrefs::Load<GlobalAccount>(CONFIGIDX::GLOBAL_ACCOUNT);
  EXPECT_EQ(stored.accountId, "acc-1");
  EXPECT_TRUE(stored.accessToken.empty());
  EXPECT_TRUE(stored.refreshToken.empty());
  EXPECT_EQ(Engine::CredentialStore::Get(GlobalAccount::kRefreshTokenSecret), server.refreshToken);
  auto loaded = GlobalAccount::LoadFromPlayerPrefs();
  EXPECT_EQ(loaded.accessToken, server.accessToken);
  EXPECT_EQ(loaded.refreshToken, server.refreshToken);
  for (const auto& entry : logs.Entries()) {
    for (const auto& secret : {std::string("mum@example.com"), std::string("Secret123"), server.accessToken,
                               server.refreshToken, server.sessionId})
      EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
  }
}

TEST_F(AccountManagerTest, SignInByPhoneKeepsThePhoneNumberAsTheUserName) {
  AddUser("acc-2", "", "+821012345678");
  Outcome heard;
  AccountManager::LogIn("+821012345678", "Secret123", false, SignInInto(heard));
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));
  EXPECT_EQ(heard.code, ErrCode::NONE);
  EXPECT_EQ(heard.text, "+821012345678;acc-2");
  EXPECT_EQ(AccountManager::Current().email, "+821012345678");
  EXPECT_EQ(SentOf(peer, 3201).back()["phoneNr"], "+821012345678");
}

TEST_F(AccountManagerTest, StartUpRefreshesTheStoredAccount) {
  // Nothing stored: signed out at once, nothing sent.
  bool ok = true;
  int completions = 0;
  auto complete = [&](bool initialized, Engine::SystemLanguage) {
    ++completions;
    ok = initialized;
  };
  AccountManager::Initialize(complete);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(SentOf(peer, 3203).empty());

  AddUser("acc-1", "mum@example.com");
  SignInAs("mum@example.com");
  auto oldToken = AccountManager::Current().accessToken;
  IAppStartUp::Install(std::make_shared<FirstStart>());
  AccountManager::Initialize(complete);
  ASSERT_TRUE(StepUntil([&] { return completions == 2; }));
  EXPECT_TRUE(ok);
  auto sentSession = SentOf(peer, 3203).back()["sessionId"].get<std::string>();
  EXPECT_EQ(sentSession.size(), 36u);
  EXPECT_NE(AccountManager::Current().accessToken, oldToken);
  EXPECT_EQ(GlobalAccount::LoadFromPlayerPrefs().sessionId, sentSession);
  EXPECT_EQ(GlobalAccount::LoadFromPlayerPrefs().accessToken, AccountManager::Current().accessToken);
}

TEST_F(AccountManagerTest, AnExpiredAccessTokenIsRefreshedOnceAndTheRequestSentAgain) {
  AddUser("acc-1", "mum@example.com");
  SignInAs("mum@example.com");
  AddProfile(peer, "acc-1", JsonText(R"({"profId": "p-1", "profName": "Kid"})"));
  peer.ExpireAccessToken("acc-1");
  // The resend uses one of the client's sends.
  client->reTryCount = 2;
  GAProfileListReq request;
  request.accessToken = CommonGlobalStateData::accessToken();
  request.accountType = 1;
  ::Heard<GAProfileListAck> heard;
  WebRequestManager::Send<GAProfileListAck>(request, heard.Callback());
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));
  ASSERT_TRUE(heard.answer);
  EXPECT_EQ(heard.answer->errCode, ErrCode::NONE);
  EXPECT_EQ(SentOf(peer, 3203).size(), 1u);
  EXPECT_EQ(SentOf(peer, 1321).size(), 2u);
  EXPECT_EQ(GlobalAccount::LoadFromPlayerPrefs().accessToken, peer.GetAccount("acc-1").accessToken);
}

TEST_F(AccountManagerTest, SignUpVerificationAndCheck) {
  Outcome signUp;
  AccountManager::SignUp("new@example.com", "Secret123", true, SignInInto(signUp));
  ASSERT_TRUE(StepUntil([&] { return signUp.calls > 0; }));
  EXPECT_EQ(signUp.code, ErrCode::NONE);
  auto accountId = signUp.text.substr(signUp.text.find(';') + 1);
  EXPECT_EQ(signUp.text, "new@example.com;" + accountId);

  // Not verified yet: 2203, never 0.
  Outcome check;
  AccountManager::IsVerifiedUser(accountId, true, FlagInto(check));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_FAIL_VERIFY_LINK");
  PressOk();
  EXPECT_EQ(check.code, ErrCode::TVPS_EMAIL_NOT_VERIFIED);

  struct Case {
    std::string code;
    ErrCode result;
    std::string box;
  };
  for (const auto& [code, result, box] :
       {Case{"000000", ErrCode::TVPS_INVALID_VERIFICATION_CODE, "TVPS_INVALID_VERIFICATION_CODE"},
        Case{"123456", ErrCode::NONE, "COMMON_POPUP_SIGN_UP_COMPLETE"}}) {
    int calls = 0;
    ErrCode heard = ErrCode::UNKNOWN;
    AccountManager::SendVerificationCodeToSignUp(accountId, true, code, [&](ErrCode c) {
      ++calls;
      heard = c;
    });
    ASSERT_TRUE(WaitForBox()) << code;
    EXPECT_EQ(BoxText(), box);
    PressOk();
    EXPECT_EQ(heard, result) << code;
  }
  EXPECT_EQ(SentOf(peer, 3133).back()["verificationToken"],
            *AccountManager::GlobalAccountInfo::verificationToken);
  Outcome signIn;
  AccountManager::LogIn("new@example.com", "Secret123", true, SignInInto(signIn));
  ASSERT_TRUE(StepUntil([&] { return signIn.calls > 0; }));
  EXPECT_EQ(signIn.code, ErrCode::NONE);
}
