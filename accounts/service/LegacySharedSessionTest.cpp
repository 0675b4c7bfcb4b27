// The legacy scheme's session-bound operations and the session files shared with the other apps.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "accounts/service/LegacyAccountTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/state/EmbeddedChecker.h"

namespace {

using Common::AccountManager;
using Common::LegacyAccount;

TEST_F(LegacyAccountTest, SessionBoundOperationsNeedASession) {
  *CommonGlobalStateData::sessionSet = SessionSet{};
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
  auto folder = SessionSet::SharedAccountFolder();
  WriteFile(folder + SessionSet::kSessionFile, "garbage that is no record");
  EXPECT_FALSE(SessionSet::ReadSharedSession());
  WriteFile(folder + SessionSet::kSessionFile, std::string(70 * 1024, 'x'));
  EXPECT_FALSE(SessionSet::ReadSharedSession());
  Session_Serializable good{"s-1", "acc-7"};
  UtilFileReader::SDCardSaveSerializableFile(SessionSet::kSessionFile, folder, &good);
  ASSERT_TRUE(SessionSet::ReadSharedSession());
  EXPECT_EQ(SessionSet::ReadSharedSession()->session_data, "s-1");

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

TEST_F(LegacyAccountTest, ASessionSetSavesSharedFilesByTheBuildMarkItWasMadeUnder) {
  const std::string sessionFile = SessionSet::SharedAccountFolder() + SessionSet::kSessionFile;
  *Common::EmbeddedChecker::isEmbeded = false;
  SessionSet plain;
  *Common::EmbeddedChecker::isEmbeded = true;
  SessionSet embedded{"", ""};
  EXPECT_FALSE(plain.IsSaveAsEmbedded());
  EXPECT_TRUE(embedded.IsSaveAsEmbedded());

  // Made before the build was marked embedded: the preferences only, even now.
  plain.SaveSession("s-1", "acc-1");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::SESSION), "s-1");
  EXPECT_FALSE(Engine::Files::FileExists(sessionFile));
  embedded.SaveSession("s-2", "acc-2");
  ASSERT_TRUE(SessionSet::ReadSharedSession());
  EXPECT_EQ(SessionSet::ReadSharedSession()->session_data, "s-2");

  // A copy keeps the mark of the set it copies: its sign-out removes the shared file.
  *Common::EmbeddedChecker::isEmbeded = false;
  SessionSet copy = embedded;
  copy.SaveSession("", "");
  EXPECT_FALSE(Engine::Files::FileExists(sessionFile));
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::LOGIN_ACCID), "");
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
        CommonGlobalStateData::sessionSet->SaveSession(sessionOf(n), "acc-" + std::to_string(n));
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

    auto shared = SessionSet::ReadSharedSession();
    ASSERT_TRUE(shared) << "round " << round;
    int64_t saved = std::stoll(shared->accId_data.substr(4));
    EXPECT_TRUE(saved == done || saved == done + 1)
        << "round " << round << ": " << saved << " after " << done;
    EXPECT_EQ(shared->session_data, sessionOf(saved)) << "round " << round;
    lastCompleted = saved;
  }
  struct stat info {};
  ASSERT_EQ(::stat((SessionSet::SharedAccountFolder() + SessionSet::kSessionFile).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(SessionSet::SharedAccountFolder().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

}  // namespace

TEST(SessionSetTest, TheSetKeepsEmptyValuesAndNamesItsParts) {
  SessionSet set;
  EXPECT_TRUE(set.IsNullOrEmpty());
  set.SetSession("sess-1", "");
  EXPECT_EQ(set.Session(), "sess-1");
  EXPECT_EQ(set.AccId(), SessionSet::EMPTY_STRING);
  EXPECT_TRUE(set.IsNullOrEmpty());
  set.SetSession("sess-1", "acc-1");
  EXPECT_FALSE(set.IsNullOrEmpty());
  EXPECT_EQ(set.AccId(), "acc-1");
}
