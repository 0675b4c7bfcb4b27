#include "accounts/service/AccountManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/scene/GameObject.h"

#include "accounts/pages/AccountPage.h"
#include "accounts/service/LoginManager.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "appbase/state/AppEdition.h"
#include "platform/scene/SceneManager.h"

#include "accounts/AccountsTest.h"
#include "engine/popups/LoadingPopup.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Log.h"
#include "web/messages/ProfileMessages.h"

using Common::AccountManager;
using Common::GlobalAccount;
using Fault = Peers::MessageServerPeer::Fault;
using FaultKind = Peers::MessageServerPeer::FaultKind;

namespace {

struct Outcome {
  int calls = 0;
  bool success = false;
  ErrCode code = ErrCode::UNKNOWN;
  std::string text;
};

}  // namespace

class AccountManagerTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    client->reTryCount = 1;
    *AccountManager::appProductId = "app.test";
    AccountManager::InstallWebHooks();
    auto* rootObject = Engine::GameObject::Create("FakeRoot");
    Engine::DontDestroyOnLoad(rootObject);
    root = rootObject->AddComponent<FakeAppNavigator>();
  }
  Peers::MessageServerPeer::Account AddUser(const std::string& id, const std::string& email,
                                            const std::string& phone = "") {
    Peers::MessageServerPeer::Account account;
    account.accountId = id;
    account.email = email;
    account.phoneNr = phone;
    account.pw = "Secret123";
    account.devices = {Engine::Application::DeviceUniqueIdentifier()};
    peer.AddAccount(account);
    return peer.GetAccount(id);
  }
  AccountManager::SignInCallback SignInInto(Outcome& heard) {
    return [&heard](ErrCode code, const std::string& passing) {
      ++heard.calls;
      heard.code = code;
      heard.text = passing;
    };
  }
  AccountManager::FlagCodeCallback FlagInto(Outcome& heard) {
    return [&heard](bool success, ErrCode code) {
      ++heard.calls;
      heard.success = success;
      heard.code = code;
    };
  }
  // Signs in by e-mail and waits for the callback.
  void SignInAs(const std::string& email) {
    Outcome heard;
    AccountManager::LogIn(email, "Secret123", true, SignInInto(heard));
    ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));
    ASSERT_EQ(heard.code, ErrCode::NONE);
  }
  FakeAppNavigator* root = nullptr;
};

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
  AccountsHooks::Current().isInitialExecution = [] { return true; };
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

TEST(GlobalAccountTest, EmptinessAndHandOverRecord) {
  Peers::TestInstall install;
  GlobalAccount full{"s", "a", "", "at", "rt", 1, "app", "dev", 1};
  EXPECT_FALSE(full.IsEmpty());
  auto noRefresh = full;
  noRefresh.refreshToken.clear();
  EXPECT_TRUE(noRefresh.IsEmpty());

  Common::SessionInfoData data{full, "", "", "p-1"};
  Common::SessionInfoData back;
  ASSERT_TRUE(Common::SessionInfoData::FromJson(data.ToJson(), back));
  EXPECT_EQ(back.Account.refreshToken, "rt");
  EXPECT_EQ(back.ProfileID, "p-1");
  EXPECT_TRUE(back.HasAccessToken());
  EXPECT_FALSE(back.HasSession());
  EXPECT_NE(data.ToJson().find("\"Session\":\"\""), std::string::npos);
  for (const char* bad :
       {"[]", "not json", R"({"Account":5})", R"({"Session":1})", R"({"Account":{"loginCount":"many"}})"})
    EXPECT_FALSE(Common::SessionInfoData::FromJson(bad, back)) << bad;
  EXPECT_FALSE(Common::SessionInfoData::FromJson(std::string(70000, ' '), back));

  // A record stored with its tokens inside still loads; clearing the record clears the tokens.
  ConfigPlayerPrefs::Save(CONFIGIDX::GLOBAL_ACCOUNT, full);
  EXPECT_EQ(GlobalAccount::LoadFromPlayerPrefs().refreshToken, "rt");
  full.Save();
  EXPECT_TRUE(ConfigPlayerPrefs::Load<GlobalAccount>(CONFIGIDX::GLOBAL_ACCOUNT).refreshToken.empty());
  ConfigPlayerPrefs::setString(CONFIGIDX::GLOBAL_ACCOUNT, "");
  EXPECT_TRUE(GlobalAccount::LoadFromPlayerPrefs().IsEmpty());
  EXPECT_FALSE(Engine::CredentialStore::Has(GlobalAccount::kAccessTokenSecret));
}

TEST_F(AccountManagerTest, GoogleSignInHandsTheIdentityTokenToTheAccountService) {
  AddUser("acc-g", "kid.parent@example.com");
  Common::LoginManager::Init(Common::LoginType::Google);
  auto* provider = Common::LoginManager::Instance();
  ASSERT_TRUE(provider);
  Engine::SignInResult result;
  result.outcome = Engine::SignInOutcome::Success;
  result.user = {"idtoken-acc-g", "uid-1", "kid.parent@example.com", "Parent", "auth-1"};
  Engine::SignIn::Configure(Engine::SignInProvider::Google, result);
  Outcome heard;
  provider->OnCompleteSignIn([&](std::shared_ptr<Common::IUserData> user) {
    AccountManager::SSOLogIn(user->Token(), 0, SignInInto(heard));
  });
  Engine::LogCapture logs;
  provider->SignIn();
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));
  EXPECT_EQ(heard.code, ErrCode::NONE);
  EXPECT_EQ(heard.text, "kid.parent@example.com;acc-g");
  EXPECT_EQ(peer.MessagesOf(3207).back()["accessToken"], "idtoken-acc-g");
  EXPECT_EQ(AccountManager::Current().accountId, "acc-g");
  ASSERT_TRUE(Engine::SignIn::GoogleConfiguration());
  EXPECT_TRUE(Engine::SignIn::GoogleConfiguration()->requestIdToken);
  for (const auto& entry : logs.Entries())
    for (const char* secret : {"idtoken-acc-g", "kid.parent@example.com", "uid-1", "auth-1"})
      EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;

  // A cancelled sign-in reports only the failure.
  Engine::SignInResult cancelled;
  cancelled.outcome = Engine::SignInOutcome::Canceled;
  Engine::SignIn::Configure(Engine::SignInProvider::Google, cancelled);
  Common::LoginResult failure = Common::LoginResult::Succeed;
  provider->OnFailedSignIn([&](Common::LoginResult r, const std::string&) { failure = r; });
  provider->SignIn();
  ASSERT_TRUE(StepUntil([&] { return failure != Common::LoginResult::Succeed; }));
  EXPECT_EQ(failure, Common::LoginResult::Canceled);
  EXPECT_TRUE(provider->IsSignIn());
  Common::LoginManager::Destroy();
  EXPECT_FALSE(Common::LoginManager::Instance());
}

TEST_F(AccountManagerTest, ThePendingUserOfASignUp) {
  // The sign-up keeps the user for the resend, the check and the automatic sign-in.
  Outcome signUp;
  AccountManager::SignUp("new@example.com", "Secret123", true, SignInInto(signUp));
  ASSERT_TRUE(StepUntil([&] { return signUp.calls > 0; }));
  auto accountId = signUp.text.substr(signUp.text.find(';') + 1);
  const auto& pending = AccountManager::userInfo();
  EXPECT_EQ(pending.User(), "new@example.com");
  EXPECT_TRUE(pending.UseEmail());
  auto firstToken = *AccountManager::verificationToken;

  // A resend repeats the sign-up: a new token, which the code check then carries.
  AccountManager::ResendSignUp(true);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "SUCCESS_AGAIN_SENT_VERIFYCODE");
  PressOk();
  EXPECT_NE(*AccountManager::verificationToken, firstToken);
  ErrCode verified = ErrCode::UNKNOWN;
  AccountManager::SendVerificationCodeToSignUp(accountId, true, "123456", [&](ErrCode c) { verified = c; });
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(verified, ErrCode::NONE);
  EXPECT_EQ(peer.MessagesOf(3133).back()["verificationToken"], *AccountManager::verificationToken);

  int finished = 0;
  AccountManager::IsVerifiedCheck([&] { ++finished; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_SIGN_UP_COMPLETE");
  PressOk();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(peer.MessagesOf(3135).back()["email"], "new@example.com");

  // A refused automatic sign-in keeps the pending user for another try; a good one drops it.
  int loggedIn = 0;
  *Common::AccountPageManager::OnLogIn = [&] { ++loggedIn; };
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 1025, .msgType = 3201});
  AccountManager::SignUpAfterLogIn();
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(pending.Password(), "Secret123");
  EXPECT_EQ(loggedIn, 0);
  AccountManager::SignUpAfterLogIn();
  ASSERT_TRUE(StepUntil([&] { return loggedIn > 0; }));
  EXPECT_TRUE(pending.IsEmpty());
  EXPECT_TRUE(pending.Password().empty());
  EXPECT_EQ(AccountManager::Current().accountId, accountId);
}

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
  EXPECT_EQ(BoxText(), "DNS_FAILURE");
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_FALSE(called);
}

TEST_F(AccountManagerTest, TheVazAppStaysWhereItIsAfterASignIn) {
  AddUser("acc-1", "mum@example.com");
  *AppEdition::isLumenoVaz = true;
  // Without the hook nothing happens: no go-back, no callback.
  Outcome heard;
  AccountManager::LogIn("mum@example.com", "Secret123", true, SignInInto(heard));
  ASSERT_TRUE(StepUntil([&] { return !peer.MessagesOf(3201).empty() && !AccountManager::IsNullOrEmpty(); }));
  StepFrames(30);
  EXPECT_EQ(heard.calls, 0);
  EXPECT_EQ(root->backs, 0);
  // With the hook: the overlay shows for a second, still no scene change.
  int changed = 0;
  *AccountManager::OnAccountChanged = [&](std::function<void()> next) {
    ++changed;
    if (next) next();
  };
  AccountManager::ExcuteOnChangedAction(ErrCode::NONE, nullptr);
  EXPECT_EQ(changed, 1);
  ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName); }));
  StepSeconds(1.5f);
  EXPECT_TRUE(StepUntil([] { return !Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName); }));
  EXPECT_EQ(root->backs, 0);
}

TEST_F(AccountManagerTest, ProvidersByLoginType) {
  Common::LoginManager::Init(Common::LoginType::FaceBook);
  EXPECT_FALSE(Common::LoginManager::Instance());
  Common::LoginManager::Init(Common::LoginType::Apple);
  auto* apple = Common::LoginManager::Instance();
  ASSERT_TRUE(apple);
  Engine::SignInResult faulted;
  faulted.outcome = Engine::SignInOutcome::Faulted;
  faulted.statusCode = 7;
  Engine::SignIn::Configure(Engine::SignInProvider::Apple, faulted);
  Common::LoginResult failure = Common::LoginResult::Succeed;
  std::string message;
  apple->OnFailedSignIn([&](Common::LoginResult r, const std::string& m) {
    failure = r;
    message = m;
  });
  apple->SignIn();
  ASSERT_TRUE(StepUntil([&] { return failure != Common::LoginResult::Succeed; }));
  EXPECT_EQ(failure, Common::LoginResult::Faulted);
  EXPECT_FALSE(apple->IsSignIn());
  // FaceBook leaves the provider as it was.
  Common::LoginManager::Init(Common::LoginType::FaceBook);
  EXPECT_EQ(Common::LoginManager::Instance(), apple);
  Common::LoginManager::Destroy();
}

TEST_F(AccountManagerTest, ExpectedRefusalsAreNotLoggedAsErrors) {
  struct Case {
    int msgType, code;
    bool logged;
  };
  for (const auto& [msgType, code, logged] :
       {Case{3201, 1012, false}, Case{3201, 2203, true}, Case{3131, 1010, false}, Case{3131, 2303, true}}) {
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
    bool error = false;
    for (const auto& entry : logs.Entries())
      if (entry.message.find("errCode") != std::string::npos) error = true;
    EXPECT_EQ(error, logged) << msgType << " " << code;
  }
}
