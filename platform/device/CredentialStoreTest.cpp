#include "platform/device/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "tests/peers/ChildProcess.h"
#include "tests/peers/TestInstall.h"

namespace {

using Engine::CredentialStore;
using Engine::Files;

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kToken = "refresh-token-0123456789abcdef";

class CredentialStoreTest : public ::testing::Test {
 protected:
  void Restart() { install.Restart(); }
  static bool LogMentions(const Engine::LogCapture& log, const std::string& text) {
    for (const auto& entry : log.Entries())
      if (entry.message.find(text) != std::string::npos) return true;
    return false;
  }
  Peers::TestInstall install;
};

unsigned Mode(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

TEST_F(CredentialStoreTest, SecretsRoundTripEncryptedInOwnerOnlyFiles) {
  Engine::LogCapture log;
  EXPECT_FALSE(CredentialStore::Get("GLOBAL_ACCOUNT").has_value());
  CredentialStore::Put("GLOBAL_ACCOUNT", kToken);
  CredentialStore::Put("SIGNIN_PASSWORD", "pässwörd");
  CredentialStore::Put("SIGNIN_PASSWORD", "second");
  CredentialStore::Put("empty", "");
  Restart();
  EXPECT_EQ(CredentialStore::Get("GLOBAL_ACCOUNT"), kToken);
  EXPECT_EQ(CredentialStore::Get("SIGNIN_PASSWORD"), "second");
  EXPECT_TRUE(CredentialStore::Has("empty"));
  EXPECT_TRUE(CredentialStore::Delete("SIGNIN_PASSWORD"));
  EXPECT_FALSE(CredentialStore::Delete("SIGNIN_PASSWORD"));
  Restart();
  EXPECT_FALSE(CredentialStore::Has("SIGNIN_PASSWORD"));
  EXPECT_EQ(CredentialStore::Get("GLOBAL_ACCOUNT"), kToken);

  std::string file = Files::ReadAllText(CredentialStore::FilePath());
  EXPECT_EQ(file.find("refresh-token"), std::string::npos);
  EXPECT_EQ(file.find("GLOBAL_ACCOUNT"), std::string::npos);  // names are secret too
  EXPECT_EQ(Mode(CredentialStore::FilePath()), 0600u);
  EXPECT_EQ(Mode(CredentialStore::KeyPath()), 0600u);
  EXPECT_EQ(Mode(Engine::Application::KeyStorePath()), 0700u);
  EXPECT_EQ(Files::FileSize(CredentialStore::KeyPath()), 32u);
  EXPECT_NE(CredentialStore::KeyPath().find(Engine::Application::KeyStorePath()), std::string::npos);
  EXPECT_FALSE(Files::Exists(Engine::Application::PersistentDataPath() + "/credentials.key"));
  EXPECT_FALSE(Engine::Preferences::HasKey("GLOBAL_ACCOUNT"));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CredentialStoreTest, EachInstallHasItsOwnKey) {
  CredentialStore::Put("a", kToken);
  Bytes key = Files::ReadAllBytes(CredentialStore::KeyPath());
  Peers::TestInstall other;
  CredentialStore::Put("a", kToken);
  EXPECT_NE(Files::ReadAllBytes(CredentialStore::KeyPath()), key);
}

TEST_F(CredentialStoreTest, DamagedFilesReportTheSecretsMissing) {
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* reason;
  };
  auto edit = [](std::function<void(Bytes&)> change) {
    return [change] {
      Bytes bytes = Files::ReadAllBytes(CredentialStore::FilePath());
      change(bytes);
      Files::WriteAllBytes(CredentialStore::FilePath(), bytes);
    };
  };
  const Case cases[] = {
      {"ciphertext edited", edit([](Bytes& b) { b[30] ^= 0x20; }), "authentication"},
      {"tag edited", edit([](Bytes& b) { b.back() ^= 1; }), "authentication"},
      {"nonce edited", edit([](Bytes& b) { b[9] ^= 1; }), "authentication"},
      {"header edited", edit([](Bytes& b) { b[5] = 1; }), "not a credential file"},
      {"truncated", edit([](Bytes& b) { b.resize(b.size() - 3); }), "authentication"},
      {"cut short", edit([](Bytes& b) { b.resize(20); }), "truncated"},
      {"emptied", edit([](Bytes& b) { b.clear(); }), "truncated"},
      {"key removed", [] { Files::Delete(CredentialStore::KeyPath()); }, "key is missing"},
      {"key replaced", [] { Files::ReplaceAtomically(CredentialStore::KeyPath(), Bytes(32, 7), true); },
       "authentication"},
      {"key cut", [] { Files::ReplaceAtomically(CredentialStore::KeyPath(), Bytes(16, 7), true); },
       "key is missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Peers::TestInstall fresh;
    CredentialStore::Put("GLOBAL_ACCOUNT", kToken);
    Bytes stored = Files::ReadAllBytes(CredentialStore::FilePath());
    c.damage();
    Bytes damaged = Files::ReadAllBytes(CredentialStore::FilePath());
    fresh.Restart();
    Engine::LogCapture log;
    EXPECT_FALSE(CredentialStore::Get("GLOBAL_ACCOUNT").has_value());
    EXPECT_EQ(log.Count(Engine::LogType::Error, "credentials.dat"), 1);
    EXPECT_TRUE(LogMentions(log, c.reason)) << (log.Entries().empty() ? "" : log.Entries().back().message);
    EXPECT_FALSE(LogMentions(log, kToken));
    EXPECT_EQ(Files::ReadAllBytes(CredentialStore::FilePath() + ".corrupt-1"), damaged);
    // The store goes on with new secrets (and a new key when the old one was unusable).
    CredentialStore::Put("GLOBAL_ACCOUNT", "new");
    fresh.Restart();
    EXPECT_EQ(CredentialStore::Get("GLOBAL_ACCOUNT"), "new");
    EXPECT_EQ(Mode(CredentialStore::KeyPath()), 0600u);
  }
}

TEST_F(CredentialStoreTest, KeyReadableByOthersIsTightened) {
  CredentialStore::Put("a", kToken);
  chmod(CredentialStore::KeyPath().c_str(), 0644);
  Restart();
  Engine::LogCapture log;
  EXPECT_EQ(CredentialStore::Get("a"), kToken);
  EXPECT_EQ(log.Count(Engine::LogType::Warning, "owner-only"), 1);
  EXPECT_EQ(Mode(CredentialStore::KeyPath()), 0600u);
}

TEST_F(CredentialStoreTest, TemporaryFilesOfKilledSavesAreRemovedAtOpen) {
  CredentialStore::Put("a", kToken);
  const auto ended = std::to_string(Peers::EndedProcessId());
  std::vector<std::string> leftovers;
  for (const auto& file : {CredentialStore::FilePath(), CredentialStore::KeyPath()})
    for (int n : {1, 2, 3}) {
      leftovers.push_back(file + ".tmp-" + ended + "-" + std::to_string(n));
      Files::WriteAllText(leftovers.back(), "half a save");
    }
  Restart();
  EXPECT_EQ(CredentialStore::Get("a"), kToken);
  for (const auto& path : leftovers) EXPECT_FALSE(Files::Exists(path)) << path;
}

TEST_F(CredentialStoreTest, NonRegularFilesAreSetAsideWithoutWaiting) {
  for (bool key : {false, true}) {
    Peers::TestInstall fresh;
    CredentialStore::Put("a", kToken);
    const std::string path = key ? CredentialStore::KeyPath() : CredentialStore::FilePath();
    ASSERT_TRUE(Files::Delete(path));
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    fresh.Restart();
    Engine::LogCapture log;
    EXPECT_FALSE(CredentialStore::Get("a")) << path;
    EXPECT_TRUE(LogMentions(log, "not a regular file")) << path;
    struct stat aside {};
    ASSERT_EQ(::lstat((path + ".corrupt-1").c_str(), &aside), 0) << path;
    EXPECT_TRUE(S_ISFIFO(aside.st_mode));
    CredentialStore::Put("a", "new");
    fresh.Restart();
    EXPECT_EQ(CredentialStore::Get("a"), "new");
  }
}

TEST_F(CredentialStoreTest, FailedWriteRaisesAndKeepsTheOldSecrets) {
  CredentialStore::Put("a", "one");
  Files::Delete(CredentialStore::FilePath());
  Files::CreateDirectory(CredentialStore::FilePath() + "/blocker");
  EXPECT_THROW(CredentialStore::Put("a", "two"), Engine::IOException);
  EXPECT_EQ(CredentialStore::Get("a"), "one");
}

}  // namespace
