/*
 * Exercises the settings layer from two sides: values go in through ConfigPlayerPrefs and are then
 * inspected, altered or planted through Preferences and CredentialStore beneath it. The fixture
 * points the application at a temporary data folder before a test body runs, and gtest builds a
 * new fixture for each test. The cases cover the integrity entries, records stored as Base64 text,
 * and the keys kept in the credential store instead of the preferences.
 */
#include "engine/storage/ConfigPlayerPrefs.h"

#include <gtest/gtest.h>

#include "platform/device/Application.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "tests/peers/TempFolder.h"

namespace {

using Engine::Preferences;

struct AccountRecord {
  std::string sessionId;
  std::string accessToken;
  int loginCount = 0;
  VESK_FIELDS(AccountRecord, void, sessionId, accessToken, loginCount)
};

class ConfigPlayerPrefsTest : public ::testing::Test {
 protected:
  // The data folder is configured before the test body makes its first preference access.
  void SetUp() override {
    Engine::ApplicationOptions options;
    options.dataFolder = root.Path();
    Engine::Application::Configure(options);
  }
  Peers::TempFolder root;
};

TEST_F(ConfigPlayerPrefsTest, ValuesRoundTripWithTheirCheckEntries) {
  ConfigPlayerPrefs::setInt(CONFIGIDX::LANGUAGE, 3);
  ConfigPlayerPrefs::setFloat(CONFIGIDX::CAPACITY_INITIALIZE, 1.2345f);
  ConfigPlayerPrefs::setString(CONFIGIDX::SIGNIN_EMAIL, "kid@example.invalid");
  // The text overload takes a free key, here a setting name joined with a suffix.
  ConfigPlayerPrefs::setString("DAILY_ALMOSTp-17", "20261226");
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::LANGUAGE), 3);
  EXPECT_EQ(ConfigPlayerPrefs::getFloat(CONFIGIDX::CAPACITY_INITIALIZE), 1.2345f);
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::SIGNIN_EMAIL), "kid@example.invalid");
  EXPECT_EQ(ConfigPlayerPrefs::getString("DAILY_ALMOSTp-17"), "20261226");

  // Keys are the names, never the numbers; floats are checked at a thousandth.
  int index = Preferences::GetInt("CAPACITY_INITIALIZE_used_key", -1);
  // The index picks one of the five table entries, so 0 to 4 is the full range, and -1 would mean
  // the entry was not written. ASSERT stops the test here because the digest below needs a valid
  // index.
  ASSERT_GE(index, 0);
  ASSERT_LE(index, 4);
  // 1.2345 enters the digest as "1234", yet the read above returned the full 1.2345f: digits past
  // the third decimal lie outside the check.
  EXPECT_EQ(Preferences::GetString("CAPACITY_INITIALIZE_encryption_check"),
            ConfigPlayerPrefs::CheckDigest("float", index, "1234"));
  EXPECT_TRUE(Preferences::HasKey("LANGUAGE_encryption_check"));
}

TEST_F(ConfigPlayerPrefsTest, TamperedOrUncheckedValuesReadAsDefaults) {
  ConfigPlayerPrefs::setInt(CONFIGIDX::LANGUAGE, 3);
  // Writing beneath the settings layer leaves the check entries as they were made for 3, so 4 no
  // longer matches its digest and reads as 0.
  Preferences::SetInt("LANGUAGE", 4);
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::LANGUAGE), 0);
  // A failed check does not remove the entry, so hasKey being true does not promise a usable
  // value.
  EXPECT_TRUE(ConfigPlayerPrefs::hasKey(CONFIGIDX::LANGUAGE));

  Preferences::SetString("SERVER_PHASE", "prod");  // no check entries at all
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::SERVER_PHASE), "");
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::PLAY_MODE), 0);
  EXPECT_FALSE(ConfigPlayerPrefs::hasKey(CONFIGIDX::PLAY_MODE));

  // Other constants (another build) cannot read these values.
  ConfigPlayerPrefs::setInt(CONFIGIDX::BGM_PLAY, 1);
  PrefsIntegritySettings other;
  // As long as the default text (20 characters), so only the content differs.
  other.privateText = "AnotherPrivateText20";
  ConfigPlayerPrefs::SetIntegritySettings(other);
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::BGM_PLAY), 0);
  // Empty braces bring back the default constants. The value reads as 1 again, so the failed read
  // in between did not erase it.
  ConfigPlayerPrefs::SetIntegritySettings({});
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::BGM_PLAY), 1);
}

TEST_F(ConfigPlayerPrefsTest, DeleteKeyRemovesTheValueAndBothCheckEntries) {
  ConfigPlayerPrefs::setInt(CONFIGIDX::LANGUAGE, 3);
  ConfigPlayerPrefs::DeleteKey("LANGUAGE");
  for (auto key : {"LANGUAGE", "LANGUAGE_encryption_check", "LANGUAGE_used_key"})
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
}

TEST_F(ConfigPlayerPrefsTest, RecordsRoundTripAndDefaults) {
  EXPECT_EQ(ConfigPlayerPrefs::Load<AccountRecord>(CONFIGIDX::ACCOUNT_INFO).loginCount, 0);
  ConfigPlayerPrefs::Save(CONFIGIDX::ACCOUNT_INFO, AccountRecord{"s-1", "", 4});
  auto loaded = ConfigPlayerPrefs::Load<AccountRecord>(CONFIGIDX::ACCOUNT_INFO);
  EXPECT_EQ(loaded.sessionId, "s-1");
  EXPECT_EQ(loaded.loginCount, 4);

  // An empty text decodes to no bytes, which Load turns into a default record instead of an error.
  ConfigPlayerPrefs::setString(CONFIGIDX::GLOBAL_ACCOUNT, "");
  auto cleared = ConfigPlayerPrefs::Load<AccountRecord>(CONFIGIDX::GLOBAL_ACCOUNT);
  EXPECT_EQ(cleared.sessionId, "");
  EXPECT_EQ(cleared.loginCount, 0);

  ConfigPlayerPrefs::setString(CONFIGIDX::ACCOUNT_INFO, "not base64!");
  EXPECT_THROW(ConfigPlayerPrefs::Load<AccountRecord>(CONFIGIDX::ACCOUNT_INFO), Engine::FormatException);
  // "AAAA" is valid Base64 for three zero bytes, so this failure comes from the record decoder,
  // not from the Base64 step.
  ConfigPlayerPrefs::setString(CONFIGIDX::ACCOUNT_INFO, "AAAA");
  EXPECT_THROW(ConfigPlayerPrefs::Load<AccountRecord>(CONFIGIDX::ACCOUNT_INFO), Engine::InvalidDataException);
}

TEST_F(ConfigPlayerPrefsTest, SecretsLiveOnlyInTheCredentialStore) {
  // The capture starts before the saves, so a secret logged by any call below would be found.
  Engine::LogCapture capture;
  ConfigPlayerPrefs::Save(CONFIGIDX::GLOBAL_ACCOUNT, AccountRecord{"s-2", "token-secret", 1});
  ConfigPlayerPrefs::setString(CONFIGIDX::SIGNIN_PASSWORD, "pa55word");
  for (auto key : {"GLOBAL_ACCOUNT", "SIGNIN_PASSWORD"}) {
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_TRUE(Engine::CredentialStore::Has(key)) << key;
  }
  EXPECT_EQ(ConfigPlayerPrefs::Load<AccountRecord>(CONFIGIDX::GLOBAL_ACCOUNT).accessToken, "token-secret");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::SIGNIN_PASSWORD), "pa55word");
  EXPECT_TRUE(ConfigPlayerPrefs::hasKey(CONFIGIDX::SIGNIN_PASSWORD));
  // Deletion and hasKey must both reach the credential store for this key, since the preferences
  // never held it.
  ConfigPlayerPrefs::DeleteKey("SIGNIN_PASSWORD");
  EXPECT_FALSE(ConfigPlayerPrefs::hasKey(CONFIGIDX::SIGNIN_PASSWORD));
  EXPECT_FALSE(capture.Contains("pa55word"));
  EXPECT_FALSE(capture.Contains("token-secret"));
}

TEST_F(ConfigPlayerPrefsTest, APasswordLeftInPreferencesMovesToTheCredentialStoreOnce) {
  // As an earlier installation wrote it: a checked value in the preference store.
  int index = 2;
  // The digest and the "_used_key" entry must carry the same index, or the planted value would
  // fail its check and read as empty.
  Preferences::SetString("SIGNIN_PASSWORD", "old-secret");
  Preferences::SetString("SIGNIN_PASSWORD_encryption_check",
                         ConfigPlayerPrefs::CheckDigest("string", index, "old-secret"));
  Preferences::SetInt("SIGNIN_PASSWORD_used_key", index);

  // This read does the move: it returns the checked value, stores it as a credential and removes
  // the three preference entries.
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::SIGNIN_PASSWORD), "old-secret");
  for (auto key : {"SIGNIN_PASSWORD", "SIGNIN_PASSWORD_encryption_check", "SIGNIN_PASSWORD_used_key"})
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
  EXPECT_EQ(Engine::CredentialStore::Get("SIGNIN_PASSWORD"), "old-secret");
  // With the preference entries gone, this second read can only be answered from the credential
  // store.
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::SIGNIN_PASSWORD), "old-secret");
}

}  // namespace
