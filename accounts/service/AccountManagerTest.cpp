#include <nlohmann/json.hpp>

#include "accounts/service/AccountManager.h"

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
  auto sent = peer.MessagesOf(3201).back();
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
  EXPECT_EQ(peer.MessagesOf(3201).back()["phoneNr"], "+821012345678");
}

TEST_F(AccountManagerTest, SignInRefusalsShowTheCodeAndReportItAfterOk) {
  AddUser("acc-1", "mum@example.com");
  struct Case {
    std::string user, password;
    ErrCode code;
  };
  for (const auto& [user, password, code] :
       {Case{"mum@example.com", "wrong", ErrCode::TVPS_INVALID_PASSWORD},
        Case{"nobody@example.com", "Secret123", ErrCode::TVPS_INVALID_LOGIN}}) {
    Outcome heard;
    AccountManager::LogIn(user, password, true, SignInInto(heard));
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), Engine::EnumName(code));
    EXPECT_EQ(heard.calls, 0);
    PressOk();
    EXPECT_EQ(heard.calls, 1);
    EXPECT_EQ(heard.code, code);
    EXPECT_TRUE(AccountManager::IsNullOrEmpty());
  }
  EXPECT_FALSE(ConfigPlayerPrefs::hasKey(CONFIGIDX::GLOBAL_ACCOUNT));
}

TEST_F(AccountManagerTest, NoAnswerShowsDnsFailureAndRestarts) {
  AddUser("acc-1", "mum@example.com");
  peer.Inject(Fault{.kind = FaultKind::Drop, .msgType = 3201, .times = -1});
  Outcome heard;
  AccountManager::LogIn("mum@example.com", "Secret123", true, SignInInto(heard));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "DNS_FAILURE");
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(heard.calls, 0);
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
  EXPECT_TRUE(peer.MessagesOf(3203).empty());

  AddUser("acc-1", "mum@example.com");
  SignInAs("mum@example.com");
  auto oldToken = AccountManager::Current().accessToken;
  IAppStartUp::Install(std::make_shared<FirstStart>());
  AccountManager::Initialize(complete);
  ASSERT_TRUE(StepUntil([&] { return completions == 2; }));
  EXPECT_TRUE(ok);
  auto sentSession = peer.MessagesOf(3203).back()["sessionId"].get<std::string>();
  EXPECT_EQ(sentSession.size(), 36u);
  EXPECT_NE(AccountManager::Current().accessToken, oldToken);
  EXPECT_EQ(GlobalAccount::LoadFromPlayerPrefs().sessionId, sentSession);
  EXPECT_EQ(GlobalAccount::LoadFromPlayerPrefs().accessToken, AccountManager::Current().accessToken);
}

TEST_F(AccountManagerTest, StartUpRefreshRefusals) {
  AddUser("acc-1", "mum@example.com");
  SignInAs("mum@example.com");
  int completions = 0;
  bool ok = true;
  auto complete = [&](bool initialized, Engine::SystemLanguage) {
    ++completions;
    ok = initialized;
  };
  // Another code: its box, then signed out for this run; the stored account stays.
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 1025, .msgType = 3203});
  AccountManager::Initialize(complete);
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(GlobalAccount::LoadFromPlayerPrefs().IsEmpty());

  // The device is unknown: after OK the stored account and its tokens are gone and the app restarts.
  peer.ForgetDevices("acc-1");
  AccountManager::Initialize(complete);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_DEVICE_NOT_FOUND");
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_TRUE(GlobalAccount::LoadFromPlayerPrefs().IsEmpty());
  EXPECT_FALSE(Engine::CredentialStore::Has(GlobalAccount::kRefreshTokenSecret));
}

TEST_F(AccountManagerTest, AnExpiredAccessTokenIsRefreshedOnceAndTheRequestSentAgain) {
  AddUser("acc-1", "mum@example.com");
  SignInAs("mum@example.com");
  peer.AddProfile("acc-1", {{"profId", "p-1"}, {"profName", "Kid"}});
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
  EXPECT_EQ(peer.MessagesOf(3203).size(), 1u);
  EXPECT_EQ(peer.MessagesOf(1321).size(), 2u);
  EXPECT_EQ(GlobalAccount::LoadFromPlayerPrefs().accessToken, peer.GetAccount("acc-1").accessToken);
}

TEST_F(AccountManagerTest, RefreshAlwaysCompletes) {
  AddUser("acc-1", "mum@example.com");
  SignInAs("mum@example.com");
  struct Case {
    Fault fault;
    ErrCode code;
  };
  for (const auto& [fault, code] :
       {Case{Fault{.kind = FaultKind::Drop, .msgType = 3203, .times = 2}, ErrCode::UNKNOWN},
        Case{Fault{.kind = FaultKind::Code, .value = 1025, .msgType = 3203},
             ErrCode::SYS_INTERNAL_SERVER_ERROR}}) {
    peer.ClearFaults();
    peer.Inject(fault);
    int calls = 0;
    bool success = true;
    ErrCode heard = ErrCode::NONE;
    AccountManager::RefreshAccessToken(
        [&](bool s, ErrCode c, const std::string&) {
          ++calls;
          success = s;
          heard = c;
        },
        false);
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    EXPECT_FALSE(success);
    EXPECT_EQ(heard, code);
    EXPECT_FALSE(MessageBoxPopup::IsShowing());
  }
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
  EXPECT_EQ(peer.MessagesOf(3133).back()["verificationToken"], *AccountManager::verificationToken);
  Outcome signIn;
  AccountManager::LogIn("new@example.com", "Secret123", true, SignInInto(signIn));
  ASSERT_TRUE(StepUntil([&] { return signIn.calls > 0; }));
  EXPECT_EQ(signIn.code, ErrCode::NONE);
}

TEST_F(AccountManagerTest, PasswordResetChangeAndLogOut) {
  AddUser("acc-1", "mum@example.com");
  Outcome reset;
  AccountManager::ResetPassword("mum@example.com", true, FlagInto(reset));
  ASSERT_TRUE(StepUntil([&] { return reset.calls > 0; }));
  EXPECT_EQ(reset.code, ErrCode::NONE);
  Outcome restore;
  AccountManager::SendVerificationCodeToResetPassword("mum@example.com", "Newpass123", true, "123456",
                                                      FlagInto(restore));
  ASSERT_TRUE(StepUntil([&] { return restore.calls > 0; }));
  EXPECT_EQ(restore.code, ErrCode::NONE);
  EXPECT_EQ(peer.GetAccount("acc-1").pw, "Newpass123");

  Outcome signIn;
  AccountManager::LogIn("mum@example.com", "Newpass123", true, SignInInto(signIn));
  ASSERT_TRUE(StepUntil([&] { return signIn.calls > 0; }));
  Outcome wrong;
  AccountManager::ChangePassword("nope", "Other123", FlagInto(wrong));
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(wrong.code, ErrCode::TVPS_INVALID_PASSWORD);
  Outcome email;
  AccountManager::ChangeEmail("x@example.com", FlagInto(email));
  EXPECT_EQ(email.code, ErrCode::SYS_NOT_ALLOWED);
  EXPECT_FALSE(email.success);

  Outcome out;
  AccountManager::LogOut(FlagInto(out));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_SUCCESSED_SIGN_OUT");
  EXPECT_FALSE(AccountManager::IsNullOrEmpty());
  PressOk();
  EXPECT_EQ(out.code, ErrCode::NONE);
  EXPECT_TRUE(AccountManager::IsNullOrEmpty());
  EXPECT_TRUE(CommonGlobalStateData::accessToken().empty());
  EXPECT_TRUE(GlobalAccount::LoadFromPlayerPrefs().IsEmpty());
  EXPECT_FALSE(Engine::CredentialStore::Has(GlobalAccount::kAccessTokenSecret));
}
