#pragma once
// One child profile. Nearly every value is kept as text in one attribute map; the typed
// properties parse that text on each read and fall back to fixed defaults. Setters drop values
// that are out of range, so a record never holds a rejected value. A text holding the line
// separator ';' or a line break is refused: the record's line form could not hold it.
//
// Line form (the profile files and the deletions file): id, image, gender name, name, birth year,
// creation time, update time, joined by ';'. Reading stores field i under key i.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Enum.h"
#include "web/messages/ProfileMessages.h"

VESK_ENUM(EnglishLevel, int, None = 0, Low = 10, Medium = 20, High = 30)

class ProfileInfo {
 public:
  VESK_ENUM_IN_CLASS(profileKey, int, PROFILE_KEY = 0, PROFILE_IMAGE = 1, GENDER = 2, NAME = 3, BIRTH = 4,
                     CREATE_TIME = 5, UPDATE_TIME = 6, ENGLISH_LEVEL = 7, DAILY_SCREEN_TIME_LIMIT = 8,
                     DAILY_LEARNING_GOAL = 9, REVIEW_TIME_FDREQUEMCY = 10, REVIEW_TIME_PREFERENCES = 11,
                     BIRTH_TIME_STAMP = 12, MAX_COUNT = 13)
  VESK_ENUM_IN_CLASS(Gender, int, NONE = 0, GIRL = 1, BOY = 2, MAX_COUNT = 3)
  VESK_ENUM_IN_CLASS(LEVEL_VALUE, int, NONE = 0, Beginner = 10, Intermediate = 20, Advanced = 30,
                     MAX_COUNT = 31)
  VESK_ENUM_IN_CLASS(RIVEWTIME_FREQUENCY, int, Never = 0, Sometimes = 1, Often = 2, Max_Count = 3)

  static constexpr const char* reviewTimeFrequencyNever = "never";
  static constexpr const char* reviewTimeFrequencySometimes = "sometimes";
  static constexpr const char* reviewTimeFrequencyOften = "often";
  static constexpr const char* filename_parts = "vaz_su_img_all_";

  // The four review kinds a child's reviews may use, all on unless chosen otherwise.
  struct ReviewPreferences {
    bool listening = true;
    bool speaking = true;
    bool reading = true;
    bool writing = true;
  };

  // Image "vaz_su_img_all_0", preferences "0|0|0|0".
  ProfileInfo();
  // The learning settings: screen-time limit, goal, frequency word and the four flags (listening,
  // speaking, reading, writing; a missing one is off).
  ProfileInfo(int64_t dailyScreenTimeLimit, int64_t dailyLearningGoal, std::string_view reviewTimeFrequency,
              const std::vector<bool>& preferences);
  ProfileInfo(std::string_view id, std::string_view image, Gender gender, std::string_view name,
              std::string_view birthYear, int64_t createTime, int64_t updateTime);
  ProfileInfo(std::string_view id, std::string_view image, Gender gender, std::string_view name,
              int32_t birthTimeStamp, int64_t createTime, int64_t updateTime);
  // The line form; an empty line gives an empty record.
  explicit ProfileInfo(std::string_view line);
  explicit ProfileInfo(const Profile& profile);

  // ---- read-only properties ----
  std::string profile_ID() const { return Attr(profileKey::PROFILE_KEY); }
  std::string profileImage() const { return Attr(profileKey::PROFILE_IMAGE); }
  Gender gender() const;
  std::string name() const { return Attr(profileKey::NAME); }
  std::string birthYear() const { return Attr(profileKey::BIRTH); }
  std::string birthTimeStamp() const { return Attr(profileKey::BIRTH_TIME_STAMP); }
  std::string englishLevel_string() const;
  int32_t englishLevel_packet() const;
  int32_t englishLevelValue() const;
  std::string CreateTime() const { return Attr(profileKey::CREATE_TIME); }
  std::string UpdateTime() const { return Attr(profileKey::UPDATE_TIME); }
  int64_t CreateTime_packet() const;
  int64_t UpdateTime_packet() const;
  int32_t DailyScreenTimeLimit() const;
  int32_t DailyLearningGoal() const;
  int32_t ReviewTime_Frequency() const;
  std::string ReviewTime_Frequency_packet() const;
  // Stores "1|1|1|1" first when unset; the list is the record's own cache, refilled on each read.
  const std::vector<bool>& ReviewTime_Preferences();
  int32_t profileImage_packet() const;
  int32_t gender_packet() const;
  int32_t birthYear_packet() const;
  int32_t BirthTimeStamp_packet() const;
  std::vector<int32_t>& InterestList() { return interestList; }
  const std::vector<int32_t>& InterestList() const { return interestList; }

  // ---- set operations ----
  void SetProfileId(std::string_view id);
  void SetProfileName(std::string_view name);
  void SetSelectProfileImage(std::string_view image);
  void SetProfileGender(int32_t gender);
  void SetProfileBirthYear(int32_t year);
  void SetProfileBirthTimeStamp(int32_t stamp);
  void SetEnglishLevel(int32_t level);
  void SetCreateTime(int64_t time);
  void SetUpdateTime(int64_t time);
  void SetDailyScreenTimeLimit(int64_t minutes);
  void SetDailyLearningGoal(int64_t goal);
  void SetReviewTimeFrequency(std::string_view word);
  void SetReviewTimeFrequency(int32_t frequency);
  void SetReviewTimePreferences(bool listening, bool speaking, bool reading, bool writing);
  // Ids in the map's order.
  void SetInterestList(const std::map<std::string, int32_t>& interests);
  // Ids in order, a repeated id kept once.
  void SetInterestList(const std::vector<int32_t>& interests);
  void Parse(const Profile& profile);
  // Bulk setters through the set operations above, so their ignore rules apply: the base values
  // with a birth year (a text that is not a number is dropped) or with a birth time stamp, and the
  // learning settings.
  void SetProfileInfo(std::string_view id, std::string_view image, Gender gender, std::string_view name,
                      std::string_view birthYear, int64_t createTime, int64_t updateTime);
  void SetProfileInfo(std::string_view id, std::string_view image, Gender gender, std::string_view name,
                      int32_t birthTimeStamp, int64_t createTime, int64_t updateTime);
  void SetProfileInfo(int64_t dailyScreenTimeLimit, int64_t dailyLearningGoal,
                      std::string_view reviewTimeFrequency, const ReviewPreferences& preferences);

  // The line form.
  std::string ToLine() const;
  // Whether a text can be a value of the line form (no ';', no line break).
  static bool IsLineSafe(std::string_view text);

  // "never" 0, "often" 2, any other text 1 (case-sensitive).
  static int32_t ReviewTimeFrequencyToInt(std::string_view word);
  static std::string intToLevelString(int32_t level);
  static std::string intToReviewTimeFrequencyString(int32_t frequency);

  bool Has(profileKey key) const { return dicProfileAttr.count(key) != 0; }
  std::string Attr(profileKey key) const;

  std::map<profileKey, std::string> dicProfileAttr;
  std::vector<int32_t> interestList;
  std::vector<bool> preferencesList;

 private:
  void Put(profileKey key, std::string value);
  void BaseInfoSetter(std::string_view id, std::string_view image, Gender gender, std::string_view name,
                      int64_t createTime, int64_t updateTime);
};
