#pragma once
// The app's small persistent settings. Each value sits in the preference store beside two
// integrity entries (K + "_encryption_check", K + "_used_key"); a value whose check fails reads
// as the default. The remembered password and the signed-in account (which holds the tokens)
// live only in the protected credential store.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Base64.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/RecordCodec.h"

VESK_ENUM(CONFIGIDX, int, DEVICE_UNIQUE_IDENTIFIER = 0, SERVER_PHASE = 1, LOGIN_ACCID = 2, SESSION = 3,
          LANGUAGE = 4, URLSCHEME_MESSAGE = 6, CHECK_EMAIL = 7, SIGNIN_EMAIL = 8, SIGNIN_PASSWORD = 9,
          SIGNIN_REMEMBER = 10, PROFILE_INFOS = 11, USE_KIVOPEN = 12, USE_CELLULAR = 13,
          CURRENT_PROFILE_ID_LOCAL = 14, DOWNLOADED_BUNDLES = 15, CURRENT_PROFILE_ID_ONLINE = 16,
          CURRENT_PROFILE_ID_EMBEDDED = 17, CURRENT_PROFILE_ID_EMBEDDED_EMAIL = 18, JENKINS_BUILD_NUMBER = 19,
          ACCOUNT = 20, ACCOUNT_INFO = 21, KEY_DEFINITION = 24, PRIVACY_POLICY = 25, PROFILE_ID_HOPLARK = 26,
          GLOBAL_ACCOUNT = 27, CURRENT_REGION = 28, TERMS_TYPE = 29, REWARD_POPUP = 30,
          CAPACITY_INITIALIZE = 31, DAILY_ALMOST = 32, DAILY_SCREENTIME = 33, DAILY_LEARNING = 34,
          PUSHNOTIFICATION = 35, PLAY_MODE = 36, REMEMBERLESSON = 37, SHOW_PLAYMAP = 38,
          RECENT_PROFILE_NAME = 39, OFFLINE_MODE = 40, BGM_PLAY = 41, OFFLINE_ACCID = 42,
          OFFLINE_PROFILEID = 43, OFFLINE_SESSIONID = 44, OFFLINE_LESSONPOSTION = 46)

// The tamper-check constants of the integrity entries. Every build that must read values written
// by another build uses the same ones; the defaults are the app's.
struct PrefsIntegritySettings {
  std::string privateText = "LumenoPrefsGuard2026";  // 20 characters
  std::vector<std::string> table = {"kq3Vz8Lm", "Hp2wX9aT", "r7YcN4sB", "Qe5uJ1dG", "m0FtW6hK"};  // five of 8
};

class ConfigPlayerPrefs {
 public:
  // Gives the integrity layer its constants; runs once, before the first read or write.
  static void Init();
  // Replaces the constants (configuration at start-up, tests).
  static void SetIntegritySettings(PrefsIntegritySettings settings);

  static int getInt(CONFIGIDX idx);
  static void setInt(CONFIGIDX idx, int nValue);
  static float getFloat(CONFIGIDX idx);
  static void setFloat(CONFIGIDX idx, float nValue);
  static std::string getString(CONFIGIDX idx);
  static std::string getString(std::string_view key);
  static void setString(CONFIGIDX idx, std::string_view szValue);
  static void setString(std::string_view key, std::string_view szValue);
  // Whether the value entry exists (the check entries are not consulted).
  static bool hasKey(CONFIGIDX idx);
  // Removes the value entry and both check entries.
  static void DeleteKey(std::string_view key);

  // The record in the binary record form, as Base64 text.
  template <class T>
  static void Save(CONFIGIDX name, const T& instance) {
    setString(name, Engine::Base64::Encode(Engine::RecordCodec::Encode(instance)));
  }
  // The stored record, or the default of T. Bad Base64 or bad record data throw.
  template <class T>
  static T Load(CONFIGIDX name) {
    if (!hasKey(name)) return T{};
    auto bytes = Engine::Base64::Decode(getString(name));
    if (bytes.empty()) return T{};
    std::span<const uint8_t> data(bytes);
    // Bytes after the record are ignored.
    return Engine::RecordCodec::Decode<T>(
        data.first(std::min(data.size(), Engine::RecordCodec::EncodedSize(data))));
  }

  static bool IsProtected(std::string_view key);
  // The check digest of a value text (exposed for tests of stored files).
  static std::string CheckDigest(std::string_view typeWord, int index, std::string_view valueText);
};
