// The account manager's check of an e-mail and an unfinished sign-in, its providers by login type
// and the refusals it does not log as errors.
#include "accounts/service/AccountManager.h"

#include "accounts/service/AccountManagerTest.h"

TEST_F(AccountManagerTest, AnUnverifiedCheckAndAnUnfinishedSignIn) {
  AddUser("acc-5", "late@example.com");
  auto account = peer.GetAccount("acc-5");
  account.emailVerified = false;
  peer.AddAccount(account);
  AccountManager::userInfo().SetUserData("late@example.com", "Secret123", true);
  int finished = 0;
  AccountManager::IsVerifiedCheck([&] { ++finished; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_FAIL_VERIFY_LINK");
  PressOk();
  EXPECT_EQ(finished, 0);

  // The refused sign-in of an unfinished sign-up still names the account for its page.
  Outcome heard;
  AccountManager::LogIn("late@example.com", "Secret123", true, SignInInto(heard));
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(heard.code, ErrCode::TVPS_EMAIL_NOT_VERIFIED);
  EXPECT_EQ(heard.text, "late@example.com;acc-5");

  // Start-up drops the pending user.
  AccountManager::Initialize(nullptr);
  EXPECT_TRUE(AccountManager::userInfo().IsEmpty());
}

TEST_F(AccountManagerTest, CheckEmailReportsTheAnswer) {
  AddUser("acc-1", "mum@example.com");
  struct Case {
    std::string email;
    int available;
  };
  for (const auto& [email, available] : {Case{"mum@example.com", 0}, Case{"free@example.com", 1}}) {
    std::shared_ptr<AccountCheckEmailAck> answer;
    bool called = false;
    AccountManager::CheckEmail(email, [&](std::shared_ptr<AccountCheckEmailAck> a) {
      called = true;
      answer = a;
    });
    ASSERT_TRUE(StepUntil([&] { return called; }));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->emailAvailable, available) << email;
  }
  // No answer: the failure box and a restart, no callback.
  peer.Inject(Fault{.kind = FaultKind::Drop, .msgType = 1215, .times = -1});
  bool called = false;
  AccountManager::CheckEmail("x@example.com", [&](auto) { called = true; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "Cannot connect to the network.");
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_FALSE(called);
}

TEST_F(AccountManagerTest, ProvidersByLoginType) {
  for (auto type : {Common::LoginType::Apple, Common::LoginType::FaceBook}) {
    Common::LoginManager::Init(type);
    EXPECT_FALSE(Common::LoginManager::Instance()) << Engine::EnumName(type);
  }
  Common::LoginManager::Init(Common::LoginType::Google);
  auto* google = Common::LoginManager::Instance();
  ASSERT_TRUE(google);
  Engine::SignInResult faulted;
  faulted.outcome = Engine::SignInOutcome::Faulted;
  faulted.statusCode = Engine::SignInStatusCode::NETWORK_ERROR;
  Engine::SignIn::Configure(Engine::SignInProvider::Google, faulted);
  Common::LoginResult failure = Common::LoginResult::Succeed;
  std::string message;
  google->OnFailedSignIn([&](Common::LoginResult r, const std::string& m) {
    failure = r;
    message = m;
  });
  google->SignIn();
  ASSERT_TRUE(StepUntil([&] { return failure != Common::LoginResult::Succeed; }));
  EXPECT_EQ(failure, Common::LoginResult::Faulted);
  EXPECT_EQ(message, "NETWORK_ERROR");
  EXPECT_FALSE(google->IsSignIn());
  // Apple and FaceBook leave the provider as it was.
  for (auto type : {Common::LoginType::Apple, Common::LoginType::FaceBook}) {
    Common::LoginManager::Init(type);
    EXPECT_EQ(Common::LoginManager::Instance(), google);
  }
  Common::LoginManager::Destroy();
  EXPECT_FALSE(Common::LoginManager::Instance());
}

TEST_F(AccountManagerTest, ExpectedRefusalsAreNotLoggedAsErrors) {
  struct Case {
    int msgType, code;
    std::string line;  // the error line, empty when none
  };
  for (const auto& [msgType, code, line] :
       {Case{3201, 1012, ""}, Case{3201, 2203, "AccountLoginAck erroCode : TVPS_EMAIL_NOT_VERIFIED"},
        Case{3131, 1010, ""}, Case{3131, 2303, "GlobalAccountSignUpAck : "}}) {
    peer.ClearFaults();
    peer.Inject(Fault{.kind = FaultKind::Code, .value = code, .msgType = msgType});
    Engine::LogCapture logs;
    Outcome heard;
    if (msgType == 3201)
      AccountManager::LogIn("mum@example.com", "Secret123", true, SignInInto(heard));
    else
      AccountManager::SignUp("mum@example.com", "Secret123", true, SignInInto(heard));
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), Engine::EnumName(static_cast<ErrCode>(code)));
    PressOk();
    EXPECT_EQ(heard.code, static_cast<ErrCode>(code));
    std::vector<std::string> errors;
    for (const auto& entry : logs.Entries())
      if (entry.type == Engine::LogType::Error && (entry.message.find("Ack") != std::string::npos))
        errors.push_back(entry.message);
    if (line.empty()) {
      EXPECT_TRUE(errors.empty()) << msgType << " " << code << ": " << errors.front();
    } else {
      ASSERT_EQ(errors.size(), 1u) << msgType << " " << code;
      EXPECT_TRUE(errors[0].starts_with(line)) << errors[0];
    }
  }
}
