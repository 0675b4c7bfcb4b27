#include "accounts/service/AccountManager.h"

#include "accounts/profiles/PeerJsonTest.h"
#include "accounts/service/AccountManagerTest.h"
#include "engine/storage/SessionSet.h"

TEST(GlobalAccountTest, EmptinessAndHandOverRecord) {
  Peers::TestInstall install;
  GlobalAccount full{"s", "a", "", "at", "rt", 1, "app", "dev", 1};
  EXPECT_FALSE(full.IsEmpty());
  auto noRefresh = full;
  noRefresh.refreshToken.clear();
  EXPECT_TRUE(noRefresh.IsEmpty());

  Common::SessionInfoData data{full, "p-1"};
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

TEST(GlobalAccountTest, SavedAccountIsOfTheRunningEditionAndHandOverRecordsAreBuiltFromEitherScheme) {
  Peers::TestInstall install;
  CommonGlobalStateData::accountType() = AccountType::Orvane;
  // An account handed over by the partner firm's app (edition 2).
  GlobalAccount handed{"s", "a", "m@example.com", "at", "rt", 4, "app.other", "dev", 2};
  Common::SessionInfoData handOver(handed, "p-9");
  handOver.SaveGlobalAccount();
  EXPECT_EQ(CommonGlobalStateData::accessToken(), "at");
  auto stored = GlobalAccount::LoadFromPlayerPrefs();
  EXPECT_EQ(stored.accountType, 1);
  EXPECT_EQ(stored.accountId, "a");
  EXPECT_EQ(stored.loginCount, 4);
  EXPECT_EQ(stored.refreshToken, "rt");
  EXPECT_EQ(handOver.Account.accountType, 2);  // the record saved is a copy

  EXPECT_FALSE(Common::GlobalAccountExtends::IsNullOrEmpty(handed));
  EXPECT_TRUE(Common::GlobalAccountExtends::IsNullOrEmpty(GlobalAccount{}));

  Common::SessionInfoData legacy("sess-1", "acc-1");
  EXPECT_TRUE(legacy.HasSession());
  EXPECT_FALSE(legacy.HasAccessToken());
  EXPECT_TRUE(legacy.ProfileID.empty());
  SessionSet set("sess-2", "acc-2");
  Common::SessionInfoData fromSet(set, "p-2");
  EXPECT_EQ(fromSet.Session, "sess-2");
  EXPECT_EQ(fromSet.AccId, "acc-2");
  EXPECT_EQ(fromSet.ProfileID, "p-2");
  EXPECT_TRUE(fromSet.Account.IsEmpty());
  // From an account: "Session" and "AccId" go out as empty texts.
  auto json = handOver.ToJson();
  EXPECT_NE(json.find(R"("Session":"","AccId":"","ProfileID":"p-9")"), std::string::npos) << json;
}

TEST_F(AccountManagerTest, GoogleSignInHandsTheIdentityTokenToTheAccountService) {
  AddUser("acc-g", "kid.parent@example.com");
  Common::LoginManager::Init(Common::LoginType::Google);
  auto* provider = Common::LoginManager::Instance();
  ASSERT_TRUE(provider);
  Engine::SignInResult result;
  result.outcome = Engine::SignInOutcome::Success;
  // The identity token Google signed for the account.
  const std::string idToken = peer.IdTokenFor("acc-g");
  result.user = {idToken, "uid-1", "kid.parent@example.com", "Parent", "auth-1"};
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
  EXPECT_EQ(SentOf(peer, 3207).back()["accessToken"], idToken);
  EXPECT_EQ(AccountManager::Current().accountId, "acc-g");
  ASSERT_TRUE(Engine::SignIn::GoogleConfiguration());
  EXPECT_TRUE(Engine::SignIn::GoogleConfiguration()->requestIdToken);
  for (const auto& entry : logs.Entries())
    for (const std::string& secret :
         {idToken, std::string("kid.parent@example.com"), std::string("uid-1"), std::string("auth-1")})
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

  // A fault reports the provider's status code by its name (a code without one by its number); one
  // without a code is an unexpected exception. Each outcome is a warning of the engine's own log.
  std::string reason = "-";
  provider->OnFailedSignIn([&](Common::LoginResult r, const std::string& text) {
    failure = r;
    reason = text;
  });
  struct Case {
    Engine::SignInStatusCode code;
    std::string reason;
  };
  for (const auto& c : {Case{Engine::SignInStatusCode::SIGN_IN_CANCELLED, "SIGN_IN_CANCELLED"},
                        Case{Engine::SignInStatusCode::DEVELOPER_ERROR, "DEVELOPER_ERROR"},
                        Case{static_cast<Engine::SignInStatusCode>(424242), "424242"},
                        Case{Engine::SignInStatusCode::SUCCESS, ""}}) {
    Engine::SignInResult faulted;
    faulted.outcome = Engine::SignInOutcome::Faulted;
    faulted.statusCode = c.code;
    faulted.message = "no account chosen";
    Engine::SignIn::Configure(Engine::SignInProvider::Google, faulted);
    failure = Common::LoginResult::Succeed;
    provider->SignIn();
    ASSERT_TRUE(StepUntil([&] { return failure != Common::LoginResult::Succeed; }));
    EXPECT_EQ(failure, Common::LoginResult::Faulted);
    EXPECT_EQ(reason, c.reason);
  }
  EXPECT_EQ(logs.Count(Engine::LogType::Warning, "GoogleSign Success"), 1);
  EXPECT_EQ(logs.Count(Engine::LogType::Warning, "GoogleSign Cancel"), 1);
  EXPECT_EQ(logs.Count(Engine::LogType::Warning, "GoogleSign Error : SIGN_IN_CANCELLED, no account chosen"),
            1);
  EXPECT_EQ(logs.Count(Engine::LogType::Warning, "GoogleSign Error : DEVELOPER_ERROR, no account chosen"), 1);
  EXPECT_EQ(logs.Count(Engine::LogType::Warning, "GoogleSign Error : 424242, no account chosen"), 1);
  EXPECT_EQ(logs.Count(Engine::LogType::Warning, "GoogleSign Unexpected Exception : no account chosen"), 1);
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
  auto firstToken = *AccountManager::GlobalAccountInfo::verificationToken;

  // A resend repeats the sign-up: a new token, which the code check then carries.
  AccountManager::ResendSignUp(true);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "SUCCESS_AGAIN_SENT_VERIFYCODE");
  PressOk();
  EXPECT_NE(*AccountManager::GlobalAccountInfo::verificationToken, firstToken);
  ErrCode verified = ErrCode::UNKNOWN;
  AccountManager::SendVerificationCodeToSignUp(accountId, true, "123456", [&](ErrCode c) { verified = c; });
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(verified, ErrCode::NONE);
  EXPECT_EQ(SentOf(peer, 3133).back()["verificationToken"],
            *AccountManager::GlobalAccountInfo::verificationToken);

  int finished = 0;
  AccountManager::IsVerifiedCheck([&] { ++finished; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_SIGN_UP_COMPLETE");
  PressOk();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(SentOf(peer, 3135).back()["email"], "new@example.com");
  // A resend keeps the pending user and what waits on its verification.
  AccountManager::ResendSignUp(false);
  ASSERT_TRUE(StepUntil([&] { return SentOf(peer, 3131).size() == 3; }));
  StepFrames(5);
  EXPECT_EQ(pending.User(), "new@example.com");
  EXPECT_TRUE(pending.onVerificationFinish);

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

TEST_F(AccountManagerTest, TheVazAppStaysWhereItIsAfterASignIn) {
  AddUser("acc-1", "mum@example.com");
  *CommonGlobalStateData::isLumenoVaz = true;
  // Without the hook nothing happens: no go-back, no callback.
  Outcome heard;
  AccountManager::LogIn("mum@example.com", "Secret123", true, SignInInto(heard));
  ASSERT_TRUE(StepUntil([&] { return !SentOf(peer, 3201).empty() && !AccountManager::IsNullOrEmpty(); }));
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

TEST(GoogleUserDataTest, LogWritesTheUserButNeverTheTokenOrTheAuthCode) {
  Engine::SignInUser user{"id-token-secret", "uid-1", "kid.parent@example.com", "Parent", "auth-secret"};
  Common::GoogleUserData data(user);
  Engine::LogCapture logs;
  data.Log();
  EXPECT_EQ(logs.Count(Engine::LogType::Log, "GoogleUserData UserId : uid-1"), 1);
  EXPECT_EQ(logs.Count(Engine::LogType::Log, "GoogleUserData Email : kid.parent@example.com"), 1);
  EXPECT_EQ(logs.Count(Engine::LogType::Log, "GoogleUserData Name : Parent"), 1);
  for (const auto& entry : logs.Entries()) {
    EXPECT_EQ(entry.message.find("id-token-secret"), std::string::npos);
    EXPECT_EQ(entry.message.find("auth-secret"), std::string::npos);
  }
}
