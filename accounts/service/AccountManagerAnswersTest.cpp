// The account manager before the service's refusals, a missing answer and a refused or failed
// refresh, and its password reset, change and log-out.
#include "accounts/service/AccountManager.h"

#include "accounts/service/AccountManagerTest.h"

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
    Engine::LogCapture capture;
    AccountManager::LogIn(user, password, true, SignInInto(heard));
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), Engine::EnumName(code));
    EXPECT_EQ(capture.Count(Engine::LogType::Error, "AccountLoginAck erroCode : " + Engine::EnumName(code)),
              1);
    EXPECT_FALSE(capture.Contains(password));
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
  // The sign-in page's overlay, which a sign-in keeps up while it waits.
  LoadingPopup::Show(nullptr);
  AccountManager::LogIn("mum@example.com", "Secret123", true, SignInInto(heard));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "Cannot connect to the network.");
  // The overlay is gone from over the box, which takes the tap.
  EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName));
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(heard.calls, 0);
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

TEST_F(AccountManagerTest, RefreshAlwaysCompletes) {
  AddUser("acc-1", "mum@example.com");
  SignInAs("mum@example.com");
  struct Case {
    Fault fault;
    bool answered;
    ErrCode code;
  };
  for (const auto& [fault, answered, code] :
       {Case{Fault{.kind = FaultKind::Drop, .msgType = 3203, .times = 2}, false, ErrCode::UNKNOWN},
        Case{Fault{.kind = FaultKind::Code, .value = 1025, .msgType = 3203}, true,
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
    // An answer came (with a code that refreshed nothing), or none did.
    EXPECT_EQ(success, answered);
    EXPECT_EQ(heard, code);
    EXPECT_FALSE(MessageBoxPopup::IsShowing());
  }
}

// The dashboard's clients refresh before each of their calls, several at once: they share one
// refresh, so each hears the same new token and the account keeps it (answers that came back out
// of order would leave an older token behind). A later refresh is sent anew.
TEST_F(AccountManagerTest, RefreshesAskedForTogetherShareOneAnswer) {
  AddUser("acc-1", "mum@example.com");
  SignInAs("mum@example.com");
  const auto sentBefore = peer.MessagesOf(3203).size();
  std::vector<std::string> heard;
  for (int caller = 0; caller < 4; ++caller)
    AccountManager::RefreshAccessToken(
        [&](bool s, ErrCode c, const std::string& token) {
          heard.push_back(s && c == ErrCode::NONE ? token : "");
        },
        false);
  ASSERT_TRUE(StepUntil([&] { return heard.size() == 4; }));
  EXPECT_EQ(peer.MessagesOf(3203).size(), sentBefore + 1);
  for (const auto& token : heard) EXPECT_EQ(token, heard[0]);
  EXPECT_FALSE(heard[0].empty());
  EXPECT_EQ(CommonGlobalStateData::accessToken(), heard[0]);
  EXPECT_EQ(AccountManager::Current().accessToken, heard[0]);
  bool again = false;
  AccountManager::RefreshAccessToken([&](bool, ErrCode, const std::string&) { again = true; }, false);
  ASSERT_TRUE(StepUntil([&] { return again; }));
  EXPECT_EQ(peer.MessagesOf(3203).size(), sentBefore + 2);
}

TEST_F(AccountManagerTest, RefreshWithBoxes) {
  AddUser("acc-1", "mum@example.com");
  SignInAs("mum@example.com");
  int calls = 0;
  bool success = false;
  ErrCode heard = ErrCode::NONE;
  auto response = [&](bool s, ErrCode c, const std::string&) {
    ++calls;
    success = s;
    heard = c;
  };
  // A code: its box, and after OK the answer is reported; the account stays.
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 1025, .msgType = 3203});
  AccountManager::RefreshAccessToken(response);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "SYS_INTERNAL_SERVER_ERROR");
  EXPECT_EQ(calls, 0);
  PressOk();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(success);
  EXPECT_EQ(heard, ErrCode::SYS_INTERNAL_SERVER_ERROR);
  EXPECT_FALSE(AccountManager::IsNullOrEmpty());
  EXPECT_EQ(restarts, 0);

  // No answer: "DNS_FAILURE", a restart on OK, and no report at all.
  peer.ClearFaults();
  peer.Inject(Fault{.kind = FaultKind::Drop, .msgType = 3203, .times = -1});
  AccountManager::RefreshAccessToken(response);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "Cannot connect to the network.");
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(calls, 1);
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
  // Restored: the hand-over runs at once, with no box of its own, and the caller hears after it.
  ASSERT_TRUE(StepUntil([&] { return restore.calls > 0; }));
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  EXPECT_EQ(restore.code, ErrCode::NONE);
  EXPECT_TRUE(peer.CheckPassword("acc-1", "Newpass123"));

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
