/*
 * Stores preferences together with a digest that shows whether a value still matches what was
 * written. Each setter writes the value, the digest and the table index used for it; each getter
 * recomputes the digest and falls back to zero or empty text when it differs. Two protected keys
 * take another path for text: they live in the credential store, and old preference copies are
 * moved there on first use.
 */
#include "engine/storage/ConfigPlayerPrefs.h"

#include <cmath>

#include "platform/device/CredentialStore.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Md5.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Random.h"

namespace {

using Engine::Preferences;

struct Integrity {
  bool chkInit = false;
  PrefsIntegritySettings settings;
};
// Any thread may read or write a preference.
Engine::LockedPerWorld<Integrity> integrity;

constexpr std::string_view kCheckSuffix = "_encryption_check";
constexpr std::string_view kUsedKeySuffix = "_used_key";

std::string Key(CONFIGIDX idx) { return Engine::EnumName(idx); }

// The digest covers a float only to the thousandth, rounded down: 1.2341 and 1.2349 both count as
// 1234. Writing and reading must both use this text.
std::string FloatText(float value) { return Engine::ToText(std::floor(value * 1000.0f)); }

void WriteChecked(const std::string& key, std::string_view typeWord, std::string_view valueText) {
  // Picks one of the table indexes 0 to 4, the range CheckPasses accepts. It is stored beside the
  // digest because the reader needs it to compute the same one.
  int index = Engine::Random::Range(0, 5);
  Preferences::SetString(key + std::string(kCheckSuffix),
                         ConfigPlayerPrefs::CheckDigest(typeWord, index, valueText));
  Preferences::SetInt(key + std::string(kUsedKeySuffix), index);
}

bool CheckPasses(const std::string& key, std::string_view typeWord, std::string_view valueText) {
  std::string checkKey = key + std::string(kCheckSuffix);
  if (!Preferences::HasKey(checkKey)) return false;
  // A missing index reads as -1 and fails the range test below.
  int index = Preferences::GetInt(key + std::string(kUsedKeySuffix), -1);
  if (index < 0 || index > 4) return false;
  return Preferences::GetString(checkKey) == ConfigPlayerPrefs::CheckDigest(typeWord, index, valueText);
}

std::string ReadCheckedString(const std::string& key) {
  if (!Preferences::HasKey(key)) return {};
  std::string value = Preferences::GetString(key);
  // A missing key and a failed check both give empty text, so callers cannot tell them apart.
  return CheckPasses(key, "string", value) ? value : std::string();
}

void RemoveFromPreferences(std::string_view key) {
  std::string k(key);
  Preferences::DeleteKey(k);
  Preferences::DeleteKey(k + std::string(kCheckSuffix));
  Preferences::DeleteKey(k + std::string(kUsedKeySuffix));
}

// A secret left in the preference store by an earlier installation moves to the credential store once.
void MigrateProtected(std::string_view key) {
  std::string k(key);
  if (!Preferences::HasKey(k)) return;
  std::string value = ReadCheckedString(k);
  // An entry already in the credential store wins. The preference copy is removed only after this
  // step, so it is still there if storing throws.
  if (!Engine::CredentialStore::Has(k)) Engine::CredentialStore::Put(k, value);
  RemoveFromPreferences(k);
}

}  // namespace

void ConfigPlayerPrefs::Init() {
  integrity.With([](Integrity& i) { i.chkInit = true; });
}

// Has to run before values are read or written: a digest made with other settings no longer
// matches, and its value then reads as zero or empty.
void ConfigPlayerPrefs::SetIntegritySettings(PrefsIntegritySettings next) {
  integrity.With([&](Integrity& i) { i.settings = std::move(next); });
}

// Joins type word, private text, table entry and value with "_" before hashing. The type word
// keeps the number 7 and the text "7" from sharing a digest. The lock is held only while the
// settings are copied into the text.
std::string ConfigPlayerPrefs::CheckDigest(std::string_view typeWord, int index, std::string_view valueText) {
  std::string text;
  integrity.With([&](Integrity& i) {
    const PrefsIntegritySettings& settings = i.settings;
    // An index beyond the table uses an empty entry, so a short table still gives the same digest
    // on writing and reading.
    const std::string& entry =
        index >= 0 && index < static_cast<int>(settings.table.size()) ? settings.table[index] : "";
    text.append(typeWord).append("_").append(settings.privateText).append("_").append(entry).append("_");
  });
  text.append(valueText);
  return Engine::Md5::Hex(text);
}

bool ConfigPlayerPrefs::IsProtected(std::string_view key) {
  return key == "SIGNIN_PASSWORD" || key == "GLOBAL_ACCOUNT";
}

int ConfigPlayerPrefs::getInt(CONFIGIDX idx) {
  Init();
  std::string key = Key(idx);
  if (!Preferences::HasKey(key)) return 0;
  int value = Preferences::GetInt(key);
  return CheckPasses(key, "int", std::to_string(value)) ? value : 0;
}

void ConfigPlayerPrefs::setInt(CONFIGIDX idx, int nValue) {
  Init();
  std::string key = Key(idx);
  Preferences::SetInt(key, nValue);
  WriteChecked(key, "int", std::to_string(nValue));
}

float ConfigPlayerPrefs::getFloat(CONFIGIDX idx) {
  Init();
  std::string key = Key(idx);
  if (!Preferences::HasKey(key)) return 0.0f;
  float value = Preferences::GetFloat(key);
  return CheckPasses(key, "float", FloatText(value)) ? value : 0.0f;
}

void ConfigPlayerPrefs::setFloat(CONFIGIDX idx, float nValue) {
  Init();
  std::string key = Key(idx);
  // The full value is stored; only its digest is limited to thousandths.
  Preferences::SetFloat(key, nValue);
  WriteChecked(key, "float", FloatText(nValue));
}

// The temporary name lives until the call returns, so the view stays valid.
std::string ConfigPlayerPrefs::getString(CONFIGIDX idx) { return getString(std::string_view(Key(idx))); }

std::string ConfigPlayerPrefs::getString(std::string_view key) {
  Init();
  if (IsProtected(key)) {
    // Runs before the look-up, so a secret still held in the preferences is found at the first
    // read.
    MigrateProtected(key);
    return Engine::CredentialStore::Get(key).value_or(std::string());
  }
  return ReadCheckedString(std::string(key));
}

void ConfigPlayerPrefs::setString(CONFIGIDX idx, std::string_view szValue) {
  setString(std::string_view(Key(idx)), szValue);
}

void ConfigPlayerPrefs::setString(std::string_view key, std::string_view szValue) {
  Init();
  if (IsProtected(key)) {
    // Clears any old copy, leaving nothing for a later migration to find.
    RemoveFromPreferences(key);
    Engine::CredentialStore::Put(key, szValue);
    return;
  }
  std::string k(key);
  Preferences::SetString(k, szValue);
  WriteChecked(k, "string", szValue);
}

bool ConfigPlayerPrefs::hasKey(CONFIGIDX idx) {
  Init();
  std::string key = Key(idx);
  if (IsProtected(key)) {
    MigrateProtected(key);
    return Engine::CredentialStore::Has(key);
  }
  // Tests only that the value exists, not its digest, so this can be true while the getter returns
  // the default.
  return Preferences::HasKey(key);
}

void ConfigPlayerPrefs::DeleteKey(std::string_view key) {
  Init();
  // Done for protected keys too; a preference copy left behind would be migrated at the next read
  // and bring the deleted value back.
  RemoveFromPreferences(key);
  if (IsProtected(key)) Engine::CredentialStore::Delete(key);
}
