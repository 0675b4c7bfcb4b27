/*
 * Checks and formats what a child-profile form collects, and saves a chosen English level. The
 * input checks return a message key, empty for a pass, and ShowFailure turns that key into a box
 * for the user and a yes or no for the form. The checks trim the name themselves, so a form can
 * pass its raw text. The manager they are given may be null, which skips the duplicate test;
 * StoreEnglishLevel instead fetches the ProfileManager instance itself.
 */
#include "profiles_ui/forms/ProfileFormRules.h"

#include <memory>

#include "accounts/profiles/IProfileManager.h"
#include "accounts/profiles/ProfileManager.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "profiles_ui/forms/ProfileTexts.h"

namespace ProfilesUi {

namespace ProfileFormRules {

namespace {

bool IsNameCharacter(char32_t c) {
  if (c < 0x80 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '|'))
    return true;
  // White space, but no control character (line ends, tabs) and no line or paragraph separator.
  return Engine::Strings::IsWhiteSpace(c) && !Engine::Strings::IsControl(c) && c != 0x2028 && c != 0x2029;
}

}  // namespace

const std::vector<std::string>& picturesNames() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. The position in the list equals the number that ends the name.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (int i = 0; i < 6; ++i) list.push_back(kPicturePrefix + std::to_string(i));
    return list;
  }();
  return names;
}

std::string TrimmedName(std::string_view text) { return std::string(Engine::Strings::Trim(text)); }

bool HasOnlyNameCharacters(std::string_view trimmed) {
  // Tested before decoding, so broken UTF-8 counts as a bad name. An empty text would pass the
  // loop, which is why the callers test for empty first.
  if (!Engine::Utf8::IsValid(trimmed)) return false;
  for (char32_t c : Engine::Utf8::CodePoints(trimmed))
    if (!IsNameCharacter(c)) return false;
  return true;
}

std::string CreateNameFailure(std::string_view text, IProfileManager* store) {
  auto name = TrimmedName(text);
  if (name.empty()) return "NAME_EMPTY";
  if (!HasOnlyNameCharacters(name)) return "COMMON_POPUP_PROFILE_ENG_NUM_ONLY";
  if (store && store->IsNamePreventDuplication(name)) return "POPUP_DUPLICATED_NAME";
  return {};
}

std::string CreateInputFailure(std::string_view name, std::string_view birthText, bool hasPicture,
                               IProfileManager* store) {
  auto failure = CreateNameFailure(name, store);
  if (!failure.empty()) return failure;
  if (birthText.empty()) return "PLEASE_ENTER_YOUR_BORN";
  if (!hasPicture) return "CHOOSE_AVATAR";
  return {};
}

std::string EditInputFailure(std::string_view text, std::string_view birthText, bool hasPicture,
                             std::string_view storedName, IProfileManager* store) {
  auto name = TrimmedName(text);
  if (name.empty()) return "NAME_EMPTY";
  if (!HasOnlyNameCharacters(name)) return "COMMON_POPUP_PROFILE_ENG_NUM_ONLY";
  if (birthText.empty()) return "PLEASE_ENTER_YOUR_BORN";
  if (!hasPicture) return "CHOOSE_AVATAR";
  // An unchanged name would meet its own entry in the store, so it passes before the lookup.
  if (name == storedName) return {};
  if (store && store->IsNamePreventDuplication(name)) return "POPUP_DUPLICATED_NAME";
  return {};
}

bool ShowFailure(const std::string& key) {
  if (key.empty()) return true;
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(key), nullptr);
  return false;
}

std::string NameCounter(std::string_view text, bool countBytes) {
  // The counts part ways outside ASCII: "Amé" is 3 characters but 4 bytes. Nothing is cut here, so
  // the count may exceed the maximum.
  size_t count = countBytes ? text.size() : Engine::Utf8::Length(text);
  return Engine::Format("{0}/{1}", count, maxNameChar);
}

// The C++ remainder takes the sign of the dividend, hence the second step: for -7 and 6, -7 % 6 is
// -1, -1 + 6 is 5, and 5 % 6 stays 5. `by` must be positive.
int Mod(int value, int by) { return ((value % by) + by) % by; }

// The inner Mod brings the index into 0 to 5 first, so the + 1 cannot overflow. Index -2 becomes
// 4, then 5; index 5 becomes 6, then 0.
int AvatarNumberOfIndex(int index) { return Mod(Mod(index, 6) + 1, 6); }

std::string BirthTextOfStamp(int64_t seconds) {
  return ProfileTexts::PlainDateText(ProfileTexts::DateOfStamp(seconds));
}

std::string BirthTextOfProfile(int32_t stamp, std::string_view birthYear) {
  if (stamp < 1) return std::string(birthYear);
  return ProfileTexts::PaddedDateText(ProfileTexts::DateOfStamp(stamp));
}

std::optional<int32_t> GetBirthTime(std::string_view birthText) {
  auto date = ProfileTexts::ParseDateText(birthText);
  if (!date) return std::nullopt;
  return ProfileTexts::BirthTimeStamp(*date);
}

std::string CalendarStartText(std::string_view birthText) {
  if (Engine::Utf8::Length(birthText) <= 4) return Engine::Format("{0}-1-1", birthText);
  return std::string(birthText);
}

bool StoreEnglishLevel(int level, std::function<void()> then) {
  auto* store = ProfileManager::Instance();
  auto record = store ? store->CurrentProfile() : nullptr;
  if (!record) return false;
  auto edited = std::make_shared<ProfileInfo>(*record);
  edited->SetEnglishLevel(level);
  store->OnEditProfile(
      edited,
      [record, edited, then = std::move(then)] {
        // Copying into the existing record, rather than swapping pointers, lets everyone who
        // shares it see the new level. The manager is fetched again because it may be gone when
        // this callback runs.
        if (record != edited) *record = *edited;
        auto* store = ProfileManager::Instance();
        if (!store) return;
        store->OnUpdateProfile(then, nullptr);
      },
      nullptr);
  // True means the save was handed to the store, not that it succeeded.
  return true;
}

}  // namespace ProfileFormRules

}  // namespace ProfilesUi
