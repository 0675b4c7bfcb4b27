// The legacy scheme's sign-in, password reset, e-mail change and sign-up on the message server.
#include <gtest/gtest.h>

#include "accounts/profiles/PeerJsonTest.h"
#include "accounts/service/LegacyAccountTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/Log.h"

namespace {

using Common::AccountManager;
using Common::LegacyAccount;

TEST_F(LegacyAccountTest, SignInStoresTheSessionAndTheSharedFilesWithoutThePassword) {
  int calls = 0;
  ErrCode heard = ErrCode::UNKNOWN;
  std::string passing;
  AccountManager::LogIn("dad@example.com", "Secret123", true, [&](ErrCode code, const std::string& text) {
    ++calls;
    heard = code;
    passing = text;
  });
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  EXPECT_EQ(heard, ErrCode::NONE);
  EXPECT_EQ(passing.substr(passing.find(';') + 1), "acc-7");
  EXPECT_EQ(AccountManager::Email(), "dad@example.com");
  EXPECT_FALSE(CommonGlobalStateData::sessionSet->IsNullOrEmpty());
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::LOGIN_ACCID), "acc-7");
  auto shared = SessionSet::ReadSharedSession();
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->accId_data, "acc-7");
  auto info = Common::LegacyAccount::ReadSharedAccountInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->account.email, "dad@example.com");
  // No file of the shared folder holds the password.
  for (const auto& file : Engine::Files::GetFiles(SessionSet::SharedAccountFolder()))
    EXPECT_EQ(Engine::Files::ReadAllText(file).find("Secret123"), std::string::npos) << file;

  // The legacy scheme has no tokens and no verified check: each answers at once.
  bool refreshed = true;
  ErrCode refreshCode = ErrCode::NONE;
  AccountManager::RefreshAccessToken([&](bool s, ErrCode c, const std::string&) {
    refreshed = s;
    refreshCode = c;
  });
  EXPECT_FALSE(refreshed);
  EXPECT_EQ(refreshCode, ErrCode::SYS_INTERNAL_SERVER_ERROR);
  // Single sign-on sends nothing and never calls back.
  bool ssoAnswered = false;
  auto beforeSso = Sent(peer).size();
  AccountManager::SSOLogIn("token", 0, [&](ErrCode, const std::string&) { ssoAnswered = true; });
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_FALSE(ssoAnswered);
  EXPECT_EQ(Sent(peer).size(), beforeSso);

  // Wrong current password for a change: the code after the box.
  ErrCode change = ErrCode::NONE;
  AccountManager::ChangePassword("nope", "Other123", [&](bool, ErrCode c) { change = c; });
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(change, ErrCode::TVPS_INVALID_PASSWORD);

  // Log-out sends nothing, empties the session and removes the shared files.
  auto sent = Sent(peer).size();
  bool out = false;
  AccountManager::LogOut([&](bool s, ErrCode) { out = s; });
  EXPECT_TRUE(out);
  EXPECT_EQ(Sent(peer).size(), sent);
  EXPECT_TRUE(CommonGlobalStateData::sessionSet->IsNullOrEmpty());
  EXPECT_FALSE(SessionSet::ReadSharedSession());
  EXPECT_FALSE(ConfigPlayerPrefs::hasKey(CONFIGIDX::ACCOUNT_INFO));
}

TEST_F(LegacyAccountTest, InitializeReloadsTheSessionsAccount) {
  int signedIn = 0;
  AccountManager::LogIn("dad@example.com", "Secret123", true,
                        [&](ErrCode, const std::string&) { ++signedIn; });
  ASSERT_TRUE(StepUntil([&] { return signedIn > 0; }));
  int changed = 0;
  *AccountManager::OnAccountChanged = [&](std::function<void()> next) {
    ++changed;
    EXPECT_FALSE(next);
  };
  struct Outcome {
    int calls = 0;
    bool ok = false;
    Engine::SystemLanguage language = Engine::SystemLanguage::Unknown;
  } heard;
  auto complete = [&](bool ok, Engine::SystemLanguage language) {
    ++heard.calls;
    heard.ok = ok;
    heard.language = language;
  };
  // With the session: the account information is asked for again, its language reported.
  auto before = Sent(peer).size();
  AccountManager::Info().Initialize(complete);
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));
  EXPECT_TRUE(heard.ok);
  EXPECT_EQ(heard.language, static_cast<Engine::SystemLanguage>(LegacyAccount::Info()->account.sysLang));
  EXPECT_EQ(Sent(peer).size(), before + 1);
  EXPECT_EQ(changed, 1);

  // Without a session anywhere: nothing is sent, English, and the hook still runs.
  CommonGlobalStateData::sessionSet->SaveSession("", "");
  heard = {};
  before = Sent(peer).size();
  AccountManager::Info().Initialize(complete);
  EXPECT_EQ(heard.calls, 1);
  EXPECT_FALSE(heard.ok);
  EXPECT_EQ(heard.language, Engine::SystemLanguage::English);
  EXPECT_EQ(Sent(peer).size(), before);
  EXPECT_EQ(changed, 2);

  // A session the server refuses: its box, then not initialised (no account information came).
  CommonGlobalStateData::sessionSet->SaveSession("no-such-session", "acc-x");
  heard = {};
  AccountManager::Info().Initialize(complete);
  ASSERT_TRUE(WaitForBox());
  PressOk();
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));
  EXPECT_FALSE(heard.ok);
  EXPECT_EQ(heard.language, Engine::SystemLanguage::English);
  EXPECT_EQ(changed, 3);
  *AccountManager::OnAccountChanged = nullptr;
}

TEST_F(LegacyAccountTest, PasswordResetSignsTheUserIn) {
  int changed = 0;
  *AccountManager::OnAccountChanged = [&](std::function<void()> next) {
    ++changed;
    if (next) next();
  };
  struct Case {
    std::string code;
    ErrCode result;
  };
  ErrCode sent = ErrCode::UNKNOWN;
  AccountManager::ResetPassword("dad@example.com", true, [&](bool, ErrCode c) { sent = c; });
  ASSERT_TRUE(StepUntil([&] { return sent != ErrCode::UNKNOWN; }));
  EXPECT_EQ(sent, ErrCode::NONE);
  EXPECT_EQ(SentOf(peer, 1217).back()["email"], "dad@example.com");
  for (const auto& [code, result] :
       {Case{"000000", ErrCode::TVPS_INVALID_VERIFICATION_CODE}, Case{"123456", ErrCode::NONE}}) {
    ErrCode heard = ErrCode::UNKNOWN;
    AccountManager::SendVerificationCodeToResetPassword("dad@example.com", "Newpass123", true, code,
                                                        [&](bool, ErrCode c) { heard = c; });
    if (result != ErrCode::NONE) {
      ASSERT_TRUE(WaitForBox());
      PressOk();
    }
    ASSERT_TRUE(StepUntil([&] { return heard != ErrCode::UNKNOWN; })) << code;
    EXPECT_EQ(heard, result) << code;
  }
  EXPECT_TRUE(peer.CheckPassword("acc-7", "Newpass123"));
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::LOGIN_ACCID), "acc-7");
  EXPECT_EQ(AccountManager::Email(), "dad@example.com");
  EXPECT_EQ(changed, 1);
}

TEST_F(LegacyAccountTest, EmailChangeNeedsTheSessionAndTheCode) {
  // Without a session: refused at once; the overlay the page showed stays until its cancel.
  *CommonGlobalStateData::sessionSet = SessionSet{};
  LoadingPopup::Show(nullptr);
  Settle();
  bool success = true;
  ErrCode code = ErrCode::NONE;
  AccountManager::ChangeEmail("new@example.com", [&](bool s, ErrCode c) {
    success = s;
    code = c;
  });
  EXPECT_FALSE(success);
  EXPECT_EQ(code, ErrCode::SYS_SESSION_REQUIRED);
  Settle();
  ASSERT_TRUE(Loaded(LoadingPopup::sceneName.c_str()));
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  StepSeconds(5.5f);
  Tap("LoadingPopupScene/CancelButton");
  Settle();
  EXPECT_FALSE(Loaded(LoadingPopup::sceneName.c_str()));
  AccountManager::SendVerificationCodeToChangeEmail("new@example.com", "123456", [&](bool s, ErrCode c) {
    success = s;
    code = c;
  });
  EXPECT_EQ(code, ErrCode::SYS_SESSION_REQUIRED);
  EXPECT_TRUE(SentOf(peer, 1223).empty());

  *CommonGlobalStateData::sessionSet = SessionSet{peer.OpenSession("acc-7"), "acc-7"};
  code = ErrCode::UNKNOWN;
  AccountManager::ChangeEmail("new@example.com", [&](bool, ErrCode c) { code = c; });
  ASSERT_TRUE(StepUntil([&] { return code != ErrCode::UNKNOWN; }));
  EXPECT_EQ(code, ErrCode::NONE);
  code = ErrCode::UNKNOWN;
  AccountManager::SendVerificationCodeToChangeEmail("new@example.com", "000000",
                                                    [&](bool, ErrCode c) { code = c; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_INVALID_VERIFICATION_CODE");
  PressOk();
  EXPECT_EQ(code, ErrCode::TVPS_INVALID_VERIFICATION_CODE);
  code = ErrCode::UNKNOWN;
  AccountManager::SendVerificationCodeToChangeEmail("new@example.com", "123456",
                                                    [&](bool, ErrCode c) { code = c; });
  ASSERT_TRUE(StepUntil([&] { return code != ErrCode::UNKNOWN; }));
  EXPECT_EQ(code, ErrCode::NONE);
  EXPECT_EQ(AccountManager::Email(), "new@example.com");
}

TEST_F(LegacyAccountTest, SignUpAndItsResend) {
  *CommonGlobalStateData::block_button_click = true;
  ErrCode heard = ErrCode::UNKNOWN;
  std::string passing;
  AccountManager::SignUp("kid@example.com", "Secret123", true, [&](ErrCode c, const std::string& text) {
    heard = c;
    passing = text;
  });
  ASSERT_TRUE(StepUntil([&] { return heard != ErrCode::UNKNOWN; }));
  EXPECT_EQ(heard, ErrCode::NONE);
  EXPECT_EQ(passing, "kid@example.com");
  EXPECT_FALSE(*CommonGlobalStateData::block_button_click);
  EXPECT_EQ(SentOf(peer, 1227).back()["email"], "kid@example.com");

  heard = ErrCode::UNKNOWN;
  AccountManager::SignUpToVerify("kid@example.com", true, [&](ErrCode c) { heard = c; });
  ASSERT_TRUE(StepUntil([&] { return heard != ErrCode::UNKNOWN; }));
  EXPECT_EQ(heard, ErrCode::NONE);
  EXPECT_EQ(SentOf(peer, 1231).size(), 1u);

  // The same address again: its box, and the press guard is released all the same. An address in
  // use is no error to log.
  *CommonGlobalStateData::block_button_click = true;
  heard = ErrCode::UNKNOWN;
  Engine::LogCapture capture;
  AccountManager::SignUp("kid@example.com", "Secret123", true,
                         [&](ErrCode c, const std::string&) { heard = c; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "SYS_EMAIL_ALREADY_IN_USE");
  EXPECT_FALSE(*CommonGlobalStateData::block_button_click);
  EXPECT_EQ(capture.Count(Engine::LogType::Error, "AccountSignUpAck"), 0);
  PressOk();
  EXPECT_EQ(heard, ErrCode::SYS_EMAIL_ALREADY_IN_USE);
}

}  // namespace

TEST_F(LegacyAccountTest, OnlyTheNamedOperationsWriteTheirRefusalsAsErrors) {
  *CommonGlobalStateData::sessionSet = SessionSet{peer.OpenSession("acc-7"), "acc-7"};
  Engine::LogCapture log;
  // The e-mail change's code step: its error line.
  ErrCode code = ErrCode::UNKNOWN;
  AccountManager::SendVerificationCodeToChangeEmail("new@example.com", "000000",
                                                    [&](bool, ErrCode c) { code = c; });
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(code, ErrCode::TVPS_INVALID_VERIFICATION_CODE);
  EXPECT_EQ(
      log.Count(Engine::LogType::Error, "AccountChangeEmailReq errCode: TVPS_INVALID_VERIFICATION_CODE"), 1);
  // A refused password change: shown, but no error line.
  log.Clear();
  code = ErrCode::UNKNOWN;
  AccountManager::ChangePassword("not the password", "new-secret", [&](bool, ErrCode c) { code = c; });
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_NE(code, ErrCode::NONE);
  EXPECT_NE(code, ErrCode::UNKNOWN);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "AccountChangePwReq"), 0);
}
