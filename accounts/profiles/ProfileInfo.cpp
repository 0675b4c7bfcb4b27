/*
 * Builds, changes and reads one profile record whose values are texts in a map keyed by
 * profileKey. Constructors and setters write through Put, which refuses text the line form cannot
 * hold; getters go through Attr and parse on each read, so a missing or malformed value becomes a
 * default there and not at write time. Server records enter through Parse and the single setters,
 * file lines through the line constructor, and ToLine writes the first seven keys back. Interests
 * sit outside the map in their own list.
 */
#include "accounts/profiles/ProfileInfo.h"

#include <algorithm>
#include <charconv>

#include "engine/extensions/CommonExtension.h"
#include "platform/runtime/Text.h"

namespace {

// Succeeds only if the whole text is a number that fits T: "12" passes, while "", " 12", "+12" and
// "12a" fail. On "12a" the 12 has already been written to `out`, so callers must test the result
// before using it.
template <class T>
bool ParseDecimal(std::string_view text, T& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// A number too large for T counts as malformed and gives the fallback as well.
template <class T>
T DecimalOr(const std::string& text, T fallback) {
  T value{};
  return ParseDecimal(text, value) ? value : fallback;
}

}  // namespace

// The stored "0|0|0|0" makes a default record read as all review kinds off. The constructors that
// do not delegate here leave the key unset, which reads as all on.
ProfileInfo::ProfileInfo() {
  Put(profileKey::PROFILE_IMAGE, std::string(filename_parts) + "0");
  Put(profileKey::REVIEW_TIME_PREFERENCES, "0|0|0|0");
}

// This constructor bypasses the single setters, so an empty text is stored as an empty value and
// Has() is then true for its key.
ProfileInfo::ProfileInfo(std::string_view id, std::string_view image, Gender gender, std::string_view name,
                         std::string_view birthYear, int64_t createTime, int64_t updateTime) {
  BaseInfoSetter(id, image, gender, name, createTime, updateTime);
  Put(profileKey::BIRTH, std::string(birthYear));
}

// Only the time stamp is set here; the birth year stays unset, so ToLine leaves its field empty.
ProfileInfo::ProfileInfo(std::string_view id, std::string_view image, Gender gender, std::string_view name,
                         int32_t birthTimeStamp, int64_t createTime, int64_t updateTime) {
  BaseInfoSetter(id, image, gender, name, createTime, updateTime);
  Put(profileKey::BIRTH_TIME_STAMP, std::to_string(birthTimeStamp));
}

// The position in the line is the key's number, so renumbering profileKey changes how existing
// lines are read. Empty fields are skipped but still count: in
// "id-1;vaz_su_img_all_3;GIRL;Mina;;1000;0" key 4 stays unset and 1000 lands under key 5. The cap
// at MAX_COUNT keeps surplus fields from becoming unknown keys.
ProfileInfo::ProfileInfo(std::string_view line) {
  auto trimmed = Engine::Strings::Trim(line);
  if (trimmed.empty()) return;
  auto fields = Engine::Strings::Split(trimmed, ';');
  int count = std::min<int>(static_cast<int>(fields.size()), static_cast<int>(profileKey::MAX_COUNT));
  for (int i = 0; i < count; ++i)
    if (!fields[i].empty()) Put(static_cast<profileKey>(i), fields[i]);
}

ProfileInfo::ProfileInfo(const Profile& profile) { Parse(profile); }

ProfileInfo::ProfileInfo(int64_t dailyScreenTimeLimit, int64_t dailyLearningGoal,
                         std::string_view reviewTimeFrequency, const std::vector<bool>& preferences)
    : ProfileInfo() {
  // The bounds check lets a list shorter than four through; {true, false, true} gives writing off.
  auto flag = [&preferences](std::size_t i) { return i < preferences.size() && preferences[i]; };
  SetProfileInfo(dailyScreenTimeLimit, dailyLearningGoal, reviewTimeFrequency,
                 ReviewPreferences{flag(0), flag(1), flag(2), flag(3)});
}

void ProfileInfo::SetProfileInfo(std::string_view id, std::string_view image, Gender gender,
                                 std::string_view name, std::string_view birthYear, int64_t createTime,
                                 int64_t updateTime) {
  SetProfileId(id);
  SetSelectProfileImage(image);
  SetProfileGender(static_cast<int32_t>(gender));
  SetProfileName(name);
  // Text that does not parse never reaches the setter, so an earlier birth year survives.
  if (int32_t year = 0; ParseDecimal(birthYear, year)) SetProfileBirthYear(year);
  SetCreateTime(createTime);
  SetUpdateTime(updateTime);
}

void ProfileInfo::SetProfileInfo(std::string_view id, std::string_view image, Gender gender,
                                 std::string_view name, int32_t birthTimeStamp, int64_t createTime,
                                 int64_t updateTime) {
  SetProfileId(id);
  SetSelectProfileImage(image);
  SetProfileGender(static_cast<int32_t>(gender));
  SetProfileName(name);
  SetProfileBirthTimeStamp(birthTimeStamp);
  SetCreateTime(createTime);
  SetUpdateTime(updateTime);
}

void ProfileInfo::SetProfileInfo(int64_t dailyScreenTimeLimit, int64_t dailyLearningGoal,
                                 std::string_view reviewTimeFrequency, const ReviewPreferences& preferences) {
  SetDailyScreenTimeLimit(dailyScreenTimeLimit);
  SetDailyLearningGoal(dailyLearningGoal);
  SetReviewTimeFrequency(reviewTimeFrequency);
  SetReviewTimePreferences(preferences.listening, preferences.speaking, preferences.reading,
                           preferences.writing);
}

// Writes the level as "None", so it is present from the start: it reads as 0 through
// englishLevel_packet and as 10 through englishLevelValue.
void ProfileInfo::BaseInfoSetter(std::string_view id, std::string_view image, Gender gender,
                                 std::string_view name, int64_t createTime, int64_t updateTime) {
  Put(profileKey::PROFILE_KEY, std::string(id));
  Put(profileKey::PROFILE_IMAGE, std::string(image));
  Put(profileKey::GENDER, Engine::EnumName(gender));
  Put(profileKey::NAME, std::string(name));
  Put(profileKey::ENGLISH_LEVEL, "None");
  Put(profileKey::CREATE_TIME, std::to_string(createTime));
  Put(profileKey::UPDATE_TIME, std::to_string(updateTime));
}

bool ProfileInfo::IsLineSafe(std::string_view text) {
  return text.find_first_of(";\r\n") == std::string_view::npos;
}

// A refused value is dropped without a signal: the key keeps its earlier value, or stays unset if
// it had none.
void ProfileInfo::Put(profileKey key, std::string value) {
  // A value the line form cannot hold would split the line into other fields when read back.
  if (!IsLineSafe(value)) return;
  dicProfileAttr[key] = std::move(value);
}

std::string ProfileInfo::Attr(profileKey key) const {
  auto it = dicProfileAttr.find(key);
  return it == dicProfileAttr.end() ? std::string() : it->second;
}

// Accepts the name or the number: "BOY" and "2" both give BOY, and other unreadable text gives
// NONE. The number is not range-checked here.
ProfileInfo::Gender ProfileInfo::gender() const {
  auto text = Attr(profileKey::GENDER);
  if (auto parsed = Engine::EnumParse<Gender>(text)) return *parsed;
  return static_cast<Gender>(DecimalOr<int32_t>(text, 0));
}

std::string ProfileInfo::englishLevel_string() const {
  return Has(profileKey::ENGLISH_LEVEL) ? Attr(profileKey::ENGLISH_LEVEL) : "None";
}

int32_t ProfileInfo::englishLevel_packet() const {
  auto text = Attr(profileKey::ENGLISH_LEVEL);
  if (auto parsed = Engine::EnumParse<EnglishLevel>(text)) return static_cast<int32_t>(*parsed);
  return DecimalOr<int32_t>(text, 0);
}

// An unset, unreadable or "None" level counts as 10, the lowest real level.
int32_t ProfileInfo::englishLevelValue() const {
  int32_t level = englishLevel_packet();
  return level == 0 ? 10 : level;
}

int64_t ProfileInfo::CreateTime_packet() const { return DecimalOr<int64_t>(CreateTime(), 0); }
int64_t ProfileInfo::UpdateTime_packet() const { return DecimalOr<int64_t>(UpdateTime(), 0); }
int32_t ProfileInfo::DailyScreenTimeLimit() const {
  return DecimalOr<int32_t>(Attr(profileKey::DAILY_SCREEN_TIME_LIMIT), 40);
}
int32_t ProfileInfo::DailyLearningGoal() const {
  return DecimalOr<int32_t>(Attr(profileKey::DAILY_LEARNING_GOAL), 10);
}

int32_t ProfileInfo::ReviewTime_Frequency() const {
  if (!Has(profileKey::REVIEW_TIME_FDREQUEMCY)) return 1;
  return ReviewTimeFrequencyToInt(Attr(profileKey::REVIEW_TIME_FDREQUEMCY));
}

std::string ProfileInfo::ReviewTime_Frequency_packet() const {
  return Has(profileKey::REVIEW_TIME_FDREQUEMCY) ? Attr(profileKey::REVIEW_TIME_FDREQUEMCY)
                                                 : reviewTimeFrequencySometimes;
}

// Each read rewrites the one cached list, so a reference kept from an earlier call shows the new
// content. Any part other than "0" counts as on.
const std::vector<bool>& ProfileInfo::ReviewTime_Preferences() {
  if (!Has(profileKey::REVIEW_TIME_PREFERENCES)) Put(profileKey::REVIEW_TIME_PREFERENCES, "1|1|1|1");
  preferencesList.clear();
  for (const auto& part : Engine::Strings::Split(Attr(profileKey::REVIEW_TIME_PREFERENCES), '|'))
    preferencesList.push_back(part != "0");
  return preferencesList;
}

// Cuts out every occurrence of the file name prefix and parses what remains. For
// "vaz_su_img_all_12" the first pass finds the prefix at 0 and moves past its 15 characters, the
// second adds "12" and stops, giving 12. "vaz_su_img_all_abc" leaves "abc" and gives -1.
int32_t ProfileInfo::profileImage_packet() const {
  auto image = Attr(profileKey::PROFILE_IMAGE);
  if (image.empty()) return -1;
  std::string number;
  for (size_t pos = 0;;) {
    auto found = image.find(filename_parts, pos);
    number += image.substr(pos, found == std::string::npos ? std::string::npos : found - pos);
    if (found == std::string::npos) break;
    pos = found + std::string_view(filename_parts).size();
  }
  return DecimalOr<int32_t>(std::string(Engine::Strings::Trim(number)), -1);
}

int32_t ProfileInfo::gender_packet() const { return static_cast<int32_t>(gender()); }
int32_t ProfileInfo::birthYear_packet() const { return DecimalOr<int32_t>(birthYear(), 0); }
int32_t ProfileInfo::BirthTimeStamp_packet() const { return DecimalOr<int32_t>(birthTimeStamp(), 0); }

// Empty text means "leave as it is" for the id, name and image, so the bulk setters can be called
// with blanks for values that should not change.
void ProfileInfo::SetProfileId(std::string_view id) {
  if (!id.empty()) Put(profileKey::PROFILE_KEY, std::string(id));
}
void ProfileInfo::SetProfileName(std::string_view name) {
  if (!name.empty()) Put(profileKey::NAME, std::string(name));
}
void ProfileInfo::SetSelectProfileImage(std::string_view image) {
  if (!image.empty()) Put(profileKey::PROFILE_IMAGE, std::string(image));
}
// MAX_COUNT, 3, is a bound and not a gender, so it is dropped like a negative number.
void ProfileInfo::SetProfileGender(int32_t gender) {
  if (gender >= 0 && gender <= 2) Put(profileKey::GENDER, Engine::EnumName(static_cast<Gender>(gender)));
}
void ProfileInfo::SetProfileBirthYear(int32_t year) {
  if (year >= 1) Put(profileKey::BIRTH, std::to_string(year));
}
void ProfileInfo::SetProfileBirthTimeStamp(int32_t stamp) {
  if (stamp >= 1) Put(profileKey::BIRTH_TIME_STAMP, std::to_string(stamp));
}
// There is no range check: 20 is stored as "Medium", while a level without a name, such as 15, is
// stored as "15" and reads back as 15.
void ProfileInfo::SetEnglishLevel(int32_t level) {
  Put(profileKey::ENGLISH_LEVEL, Engine::EnumName(static_cast<EnglishLevel>(level)));
}
void ProfileInfo::SetCreateTime(int64_t time) { Put(profileKey::CREATE_TIME, std::to_string(time)); }
void ProfileInfo::SetUpdateTime(int64_t time) { Put(profileKey::UPDATE_TIME, std::to_string(time)); }
void ProfileInfo::SetDailyScreenTimeLimit(int64_t minutes) {
  Put(profileKey::DAILY_SCREEN_TIME_LIMIT, std::to_string(minutes));
}
void ProfileInfo::SetDailyLearningGoal(int64_t goal) {
  Put(profileKey::DAILY_LEARNING_GOAL, std::to_string(goal));
}
void ProfileInfo::SetReviewTimeFrequency(std::string_view word) {
  Put(profileKey::REVIEW_TIME_FDREQUEMCY, std::string(word));
}
// Any number other than 1 or 2 becomes "never". The reverse mapping differs: an unknown word reads
// as 1, "sometimes".
void ProfileInfo::SetReviewTimeFrequency(int32_t frequency) {
  SetReviewTimeFrequency(frequency == 2   ? reviewTimeFrequencyOften
                         : frequency == 1 ? reviewTimeFrequencySometimes
                                          : reviewTimeFrequencyNever);
}
void ProfileInfo::SetReviewTimePreferences(bool listening, bool speaking, bool reading, bool writing) {
  auto flag = [](bool on) { return on ? "1" : "0"; };
  Put(profileKey::REVIEW_TIME_PREFERENCES,
      std::string(flag(listening)) + "|" + flag(speaking) + "|" + flag(reading) + "|" + flag(writing));
}

// The order follows the map's names and not the ids: {"a": 9, "b": 2} gives 9, 2. An empty map
// keeps the current list.
void ProfileInfo::SetInterestList(const std::map<std::string, int32_t>& interests) {
  if (interests.empty()) return;
  interestList.clear();
  for (const auto& [name, id] : interests) interestList.push_back(id);
}

// The first occurrence fixes an id's place, so {3, 1, 3} becomes {3, 1}. Empty input keeps the
// current list.
void ProfileInfo::SetInterestList(const std::vector<int32_t>& interests) {
  if (interests.empty()) return;
  interestList.clear();
  for (int32_t id : interests)
    if (std::find(interestList.begin(), interestList.end(), id) == interestList.end())
      interestList.push_back(id);
}

// Applied to a record already in use, a value that a setter drops leaves the old one standing; a
// birth year of 0, for example, does not clear the stored year.
void ProfileInfo::Parse(const Profile& profile) {
  SetProfileId(profile.profId);
  SetProfileGender(profile.gender);
  SetProfileName(profile.profName);
  SetProfileBirthTimeStamp(profile.birthTimestamp);
  SetProfileBirthYear(profile.birthYear);
  // profileImage_packet undoes this: avatar 7 becomes "vaz_su_img_all_7" and reads back as 7.
  SetSelectProfileImage(std::string(filename_parts) + std::to_string(profile.avatar));
  SetEnglishLevel(profile.englishLevel);
  SetCreateTime(profile.createTm);
  SetUpdateTime(profile.updateTm);
  SetDailyScreenTimeLimit(profile.dailyScreenTimeLimit);
  SetDailyLearningGoal(profile.dailyLearningGoal);
  SetReviewTimeFrequency(profile.reviewTimeFrequency);
  // A profile without preferences leaves them unset: they then read as all on.
  if (const auto& prefs = profile.reviewPreferences)
    SetReviewTimePreferences(prefs->listening, prefs->speaking, prefs->reading, prefs->writing);
  SetInterestList(profile.interests);
}

// Level, limits, review settings, birth time stamp and interests are not written, so they fall
// back to defaults after reading. The gender goes through the getter, so an unset one is written
// as "NONE". The field order must match the key numbers 0 to 6 that the line constructor relies
// on.
std::string ProfileInfo::ToLine() const {
  return profile_ID() + ";" + profileImage() + ";" + Engine::EnumName(gender()) + ";" + name() + ";" +
         birthYear() + ";" + CreateTime() + ";" + UpdateTime();
}

// The comparison is exact, so "Often" gives 1 and not 2.
int32_t ProfileInfo::ReviewTimeFrequencyToInt(std::string_view word) {
  if (word == reviewTimeFrequencyNever) return 0;
  if (word == reviewTimeFrequencyOften) return 2;
  return 1;
}

// Only the four listed levels have a text; 15, for example, gives an empty string.
std::string ProfileInfo::intToLevelString(int32_t level) {
  switch (level) {
    case 0:
      return CommonExtension::ToLocalizedText("GENDER_UNSELECTED_TITLE");
    case 10:
      return CommonExtension::ToLocalizedText("COMMON_BEGINNER");
    case 20:
      return CommonExtension::ToLocalizedText("COMMON_INTERMEDIATE");
    case 30:
      return CommonExtension::ToLocalizedText("COMMON_ADVANCED");
    default:
      return {};
  }
}

// Unlike the level text, this is never left without a case: any number other than 0 or 2 takes the
// "sometimes" text.
std::string ProfileInfo::intToReviewTimeFrequencyString(int32_t frequency) {
  if (frequency == 0) return CommonExtension::ToLocalizedText("COMMON_NEVER");
  if (frequency == 2) return CommonExtension::ToLocalizedText("COMMON_OFTEN");
  return CommonExtension::ToLocalizedText("COMMON_SOMETIMES");
}
