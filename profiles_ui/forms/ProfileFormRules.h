#pragma once
// The rules every child-profile form shares: the name rule in the create and the edit order with
// their message keys, the name counter, the avatar index of the character carousel, the birth
// texts, and the save of a chosen English level. The checks name the failing rule's message key;
// the forms show it in a one-button box.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IProfileManager;

namespace ProfilesUi {

namespace ProfileFormRules {

inline constexpr int maxNameChar = 20;
inline constexpr const char* kPicturePrefix = "vaz_su_img_all_";

// "vaz_su_img_all_0" to "vaz_su_img_all_5".
const std::vector<std::string>& picturesNames();

// The name with white space removed at both ends.
std::string TrimmedName(std::string_view text);
// Whether a trimmed name holds only ASCII letters, digits, '|' and white space. A line break or
// any other control character fails too: the profile's stored line could not hold it.
bool HasOnlyNameCharacters(std::string_view trimmed);

// The create forms' name rule: the message key of the first failing test, empty when it passes.
std::string CreateNameFailure(std::string_view text, IProfileManager* store);
// The create forms' full check: the name rule, then the birth text and the avatar picture.
std::string CreateInputFailure(std::string_view name, std::string_view birthText, bool hasPicture,
                               IProfileManager* store);
// The edit forms' check: the duplicate test comes last and is skipped for the stored name.
std::string EditInputFailure(std::string_view name, std::string_view birthText, bool hasPicture,
                             std::string_view storedName, IProfileManager* store);
// Shows the key's localized text in a one-button box when it is not empty; true when it is.
bool ShowFailure(const std::string& key);

// Stores `level` as the current child's English level. It goes on a copy: the shared record
// changes only once the store has saved it, so a refused save leaves the profile as it was; then
// the store reloads its profiles and `then` runs. False without a current child.
bool StoreEnglishLevel(int level, std::function<void()> then);

// "{0}/{1}": the count in characters, or in UTF-8 bytes.
std::string NameCounter(std::string_view text, bool countBytes);

// The non-negative remainder.
int Mod(int value, int by);
// The avatar number a carousel index centres: (index + 1) mod 6.
int AvatarNumberOfIndex(int index);
// The carousel index an edit form opens with: the stored number − 1.
inline int IndexOfAvatarNumber(int number) { return number - 1; }

// A calendar result as the form shows it: "2019-3-7".
std::string BirthTextOfStamp(int64_t seconds);
// A stored birth: the birth-year text below a time stamp of 1, else "2019-03-07".
std::string BirthTextOfProfile(int32_t stamp, std::string_view birthYear);
// The seconds of a "y-m-d" birth text; none when it is not a date that fits.
std::optional<int32_t> GetBirthTime(std::string_view birthText);
// The text the edit form opens the calendar on: a year alone becomes "{0}-1-1".
std::string CalendarStartText(std::string_view birthText);

}  // namespace ProfileFormRules

}  // namespace ProfilesUi
