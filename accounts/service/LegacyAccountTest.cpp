#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <random>

#include "accounts/AccountsTest.h"
#include "accounts/service/AccountInfo.h"
#include "accounts/service/AccountManager.h"
#include "accounts/service/LegacyAccount.h"
#include "appbase/state/SessionState.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/UtilFileReader.h"
#include "web/WebServiceSettings.h"

using Common::AccountManager;
using Common::LegacyAccount;

class LegacyAccountTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    WebServiceSettings::Current().isEmbedded = true;
    CommonGlobalStateData::SetAccountTypeSource([] { return EditionAccountType{3, "KoreaEmbed"}; });
    Peers::MessageServerPeer::Account account;
    account.accountId = "acc-7";
    account.email = "dad@example.com";
    account.pw = "Secret123";
    peer.AddAccount(account);
    // The embedded start installs the legacy scheme.
    LegacyAccount::SetAccountInfo(Account{});
  }
};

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
  EXPECT_FALSE(Common::SessionSet::Current().IsNullOrEmpty());
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::LOGIN_ACCID), "acc-7");
  auto shared = Common::SessionSet::ReadSharedSession();
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->accId_data, "acc-7");
  auto info = Common::SessionSet::ReadSharedAccountInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->account.email, "dad@example.com");
  // No file of the shared folder holds the password.
  for (const auto& file : Engine::Files::GetFiles(Common::SessionSet::SharedAccountFolder()))
    EXPECT_EQ(Engine::Files::ReadAllText(file).find("Secret123"), std::string::npos) << file;

  // The legacy scheme has no tokens, no provider sign-in and no verified check: each answers.
  bool refreshed = true;
  ErrCode refreshCode = ErrCode::NONE;
  AccountManager::RefreshAccessToken([&](bool s, ErrCode c, const std::string&) {
    refreshed = s;
    refreshCode = c;
  });
  EXPECT_FALSE(refreshed);
  EXPECT_EQ(refreshCode, ErrCode::SYS_INTERNAL_SERVER_ERROR);
  ErrCode sso = ErrCode::NONE;
  AccountManager::SSOLogIn("token", 0, [&](ErrCode c, const std::string&) { sso = c; });
  EXPECT_EQ(sso, ErrCode::SYS_NOT_ALLOWED);

  // Wrong current password for a change: the code after the box.
  ErrCode change = ErrCode::NONE;
  AccountManager::ChangePassword("nope", "Other123", [&](bool, ErrCode c) { change = c; });
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(change, ErrCode::TVPS_INVALID_PASSWORD);

  // Log-out sends nothing, empties the session and removes the shared files.
  auto sent = peer.Messages().size();
  bool out = false;
  AccountManager::LogOut([&](bool s, ErrCode) { out = s; });
  EXPECT_TRUE(out);
  EXPECT_EQ(peer.Messages().size(), sent);
  EXPECT_TRUE(Common::SessionSet::Current().IsNullOrEmpty());
  EXPECT_FALSE(Common::SessionSet::ReadSharedSession());
  EXPECT_FALSE(ConfigPlayerPrefs::hasKey(CONFIGIDX::ACCOUNT_INFO));
}

TEST_F(LegacyAccountTest, SessionBoundOperationsNeedASession) {
  Common::SessionSet::Current() = Common::SessionSet{};
  bool success = true;
  ErrCode code = ErrCode::NONE;
  LegacyAccount::RequestAccountInfo("", "acc", [&](bool s, ErrCode c) {
    success = s;
    code = c;
  });
  EXPECT_FALSE(success);
  EXPECT_EQ(code, ErrCode::SYS_SESSION_REQUIRED);
  AccountManager::ChangePassword("a", "b", [&](bool s, ErrCode c) {
    success = s;
    code = c;
  });
  EXPECT_EQ(code, ErrCode::SYS_SESSION_REQUIRED);
}

TEST_F(LegacyAccountTest, SharedFilesFromOtherAppsAreCheckedInput) {
  auto folder = Common::SessionSet::SharedAccountFolder();
  WriteFile(folder + Common::SessionSet::kSessionFile, "garbage that is no record");
  EXPECT_FALSE(Common::SessionSet::ReadSharedSession());
  WriteFile(folder + Common::SessionSet::kSessionFile, std::string(70 * 1024, 'x'));
  EXPECT_FALSE(Common::SessionSet::ReadSharedSession());
  Session_Serializable good{"s-1", "acc-7"};
  UtilFileReader::SDCardSaveSerializableFile(Common::SessionSet::kSessionFile, folder, &good);
  ASSERT_TRUE(Common::SessionSet::ReadSharedSession());
  EXPECT_EQ(Common::SessionSet::ReadSharedSession()->session_data, "s-1");

  // The embedded start installs a stored account information only when it holds an account.
  LegacyAccount::Clear();
  ConfigPlayerPrefs::Save(CONFIGIDX::ACCOUNT_INFO, AccountInfoRecord{});
  LegacyAccount::InitializeForEmbedded();
  EXPECT_FALSE(LegacyAccount::IsInstalled());
  AccountInfoRecord stored;
  stored.account.email = "dad@example.com";
  ConfigPlayerPrefs::Save(CONFIGIDX::ACCOUNT_INFO, stored);
  LegacyAccount::InitializeForEmbedded();
  EXPECT_TRUE(LegacyAccount::IsInstalled());
  constexpr int64_t kHour = 3600 * 1000;
  EXPECT_FALSE(LegacyAccount::IsExpired(AccountInfoRecord{{}, 0}, (14 * 24 + 23) * kHour));
  EXPECT_TRUE(LegacyAccount::IsExpired(AccountInfoRecord{{}, 0}, 15 * 24 * kHour));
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
  EXPECT_EQ(peer.MessagesOf(1217).back()["email"], "dad@example.com");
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
  EXPECT_EQ(peer.GetAccount("acc-7").pw, "Newpass123");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::LOGIN_ACCID), "acc-7");
  EXPECT_EQ(AccountManager::Email(), "dad@example.com");
  EXPECT_EQ(changed, 1);
}

TEST_F(LegacyAccountTest, EmailChangeNeedsTheSessionAndTheCode) {
  // Without a session: refused at once, and the overlay the page showed is hidden.
  Common::SessionSet::Current() = Common::SessionSet{};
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
  EXPECT_FALSE(Loaded(LoadingPopup::sceneName.c_str()));
  AccountManager::SendVerificationCodeToChangeEmail("new@example.com", "123456", [&](bool s, ErrCode c) {
    success = s;
    code = c;
  });
  EXPECT_EQ(code, ErrCode::SYS_SESSION_REQUIRED);
  EXPECT_TRUE(peer.MessagesOf(1223).empty());

  Common::SessionSet::Current() = Common::SessionSet{peer.OpenSession("acc-7"), "acc-7"};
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
  *SessionState::block_button_click = true;
  ErrCode heard = ErrCode::UNKNOWN;
  std::string passing;
  AccountManager::SignUp("kid@example.com", "Secret123", true, [&](ErrCode c, const std::string& text) {
    heard = c;
    passing = text;
  });
  ASSERT_TRUE(StepUntil([&] { return heard != ErrCode::UNKNOWN; }));
  EXPECT_EQ(heard, ErrCode::NONE);
  EXPECT_EQ(passing, "kid@example.com");
  EXPECT_FALSE(*SessionState::block_button_click);
  EXPECT_EQ(peer.MessagesOf(1227).back()["email"], "kid@example.com");

  heard = ErrCode::UNKNOWN;
  AccountManager::SignUpToVerify("kid@example.com", true, [&](ErrCode c) { heard = c; });
  ASSERT_TRUE(StepUntil([&] { return heard != ErrCode::UNKNOWN; }));
  EXPECT_EQ(heard, ErrCode::NONE);
  EXPECT_EQ(peer.MessagesOf(1231).size(), 1u);

  // The same address again: its box, and the press guard is released all the same.
  *SessionState::block_button_click = true;
  heard = ErrCode::UNKNOWN;
  AccountManager::SignUp("kid@example.com", "Secret123", true,
                         [&](ErrCode c, const std::string&) { heard = c; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "SYS_EMAIL_ALREADY_IN_USE");
  EXPECT_FALSE(*SessionState::block_button_click);
  PressOk();
  EXPECT_EQ(heard, ErrCode::SYS_EMAIL_ALREADY_IN_USE);
}

TEST_F(LegacyAccountTest, TheInstalledSchemeIsTheManagersAccountInformation) {
  using Common::AccountInfo;
  using Global = AccountManager::GlobalAccountInfo;
  EXPECT_NE(dynamic_cast<AccountInfo*>(&AccountManager::Info()), nullptr);
  EXPECT_TRUE(AccountManager::Current().IsEmpty());
  LegacyAccount::SetAccountInfo(Account{"dad@example.com", 0, 10, 0, "", 5});
  EXPECT_EQ(AccountManager::Email(), "dad@example.com");
  std::optional<ErrCode> refreshed;
  AccountManager::RefreshAccessToken([&](bool, ErrCode code, const std::string&) { refreshed = code; });
  EXPECT_EQ(refreshed, ErrCode::SYS_INTERNAL_SERVER_ERROR);

  // Clearing the legacy account leaves an empty token account behind it.
  LegacyAccount::Clear();
  EXPECT_NE(dynamic_cast<Global*>(&AccountManager::Info()), nullptr);
  EXPECT_TRUE(AccountManager::IsNullOrEmpty());
  LegacyAccount::SetAccountInfo(Account{"dad@example.com", 0, 10, 0, "", 5});
  AccountManager::Reset();
  EXPECT_NE(dynamic_cast<Global*>(&AccountManager::Info()), nullptr);
  EXPECT_FALSE(LegacyAccount::IsInstalled());
  EXPECT_EQ(AccountManager::Email(), "");
}

// Saves the shared session again and again in a child that is killed at a random moment: the file
// then holds one whole session, the last completed or the one after it, and is owner-only.
TEST_F(LegacyAccountTest, AKillDuringASaveLeavesOneWholeSharedSession) {
  const std::string padding(12 * 1024, 'p');
  auto sessionOf = [&](int64_t n) { return "s-" + std::to_string(n) + "-" + padding; };
  std::mt19937 rng(4343);
  int64_t lastCompleted = 0;
  // A child forked from this threaded process can block for ever on a lock another thread held at
  // the fork (the allocator's, the log's): such a round is killed and made again, a few times at most.
  int stuckRounds = 0;
  for (int round = 0; round < 20; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      for (int64_t n = lastCompleted + 1;; ++n) {
        Common::SessionSet::Current().SaveSession(sessionOf(n), "acc-" + std::to_string(n));
        if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(1);
      }
    }
    ::close(fds[1]);
    pollfd first{fds[0], POLLIN, 0};
    if (::poll(&first, 1, 20'000) != 1) {
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      ::close(fds[0]);
      ASSERT_LT(++stuckRounds, 4) << "the saving child never completed a save";
      --round;
      continue;
    }
    int64_t done = 0;
    ASSERT_EQ(::read(fds[0], &done, sizeof done), static_cast<ssize_t>(sizeof done));
    ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(rng));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    while (::read(fds[0], &done, sizeof done) == static_cast<ssize_t>(sizeof done)) {
    }
    ::close(fds[0]);

    auto shared = Common::SessionSet::ReadSharedSession();
    ASSERT_TRUE(shared) << "round " << round;
    int64_t saved = std::stoll(shared->accId_data.substr(4));
    EXPECT_TRUE(saved == done || saved == done + 1)
        << "round " << round << ": " << saved << " after " << done;
    EXPECT_EQ(shared->session_data, sessionOf(saved)) << "round " << round;
    lastCompleted = saved;
  }
  struct stat info {};
  ASSERT_EQ(
      ::stat((Common::SessionSet::SharedAccountFolder() + Common::SessionSet::kSessionFile).c_str(), &info),
      0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(Common::SessionSet::SharedAccountFolder().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}
