/*
 * Carries progress values between data sources and pages, doing a little derivation on the way: a
 * streak is split by its outcome and a medal is worked out from the mean score, both at
 * construction. Constructors store their numbers unchecked, so consistency between counts is up to
 * whoever supplies them. The Empty instances are function-local statics, built once on first use
 * and then shared by all callers through pointers to const.
 */
#pragma once
// The records in which data sources hand progress to the pages: a profile's progress over its
// programs, one program's progress, per-word statistics, a program's scores with their medal, the
// per-program totals of the daily metrics and the lines of the daily report card. Immutable once
// built, apart from the fields marked settable; each shared Empty instance is never changed.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/IHasUniqueID.h"
#include "dashboard/data/ProfileProgramID.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Enum.h"

namespace Engine {
// A declaration is enough, since the models hold just a raw pointer to a sprite and never delete
// it.
class Sprite;
}

namespace VazDashboard::Model {

// The explicit values rise with the award, so None is 0 and a better medal has a higher number.
VESK_ENUM(Medal, int, None = 0, Starter = 1, Bronze = 2, Silver = 3, Gold = 4)

class ProgramProgressModel : public CommonInterfaces::IHasUniqueID<ProfileProgramID> {
 public:
  ProgramProgressModel(std::optional<std::string> profileID, std::optional<std::string> programID, int order,
                       int keywordCount, int exposedCount, int quizedCount, int proficientCount,
                       int activityCount, int completedActivityCount)
      : id(ProfileProgramID::Get(std::move(profileID), std::move(programID))),
        Order(order),
        KeywordCount(keywordCount),
        ExposedCount(exposedCount),
        QuizedCount(quizedCount),
        ProficientCount(proficientCount),
        ActivityCount(activityCount),
        CompletedActivityCount(completedActivityCount) {}
  static const std::shared_ptr<const ProgramProgressModel>& Empty() {
    // Both halves of the key are absent here, which is why the constructor takes optionals.
    static const auto empty =
        std::make_shared<const ProgramProgressModel>(std::nullopt, std::nullopt, 0, 0, 0, 0, 0, 0, 0);
    return empty;
  }

  const ProfileProgramID& ID() const override { return id; }
  // The key, the order and the counts; the sprite takes no part.
  bool operator==(const ProgramProgressModel& o) const {
    // A field added here may be left out of GetHashCode, but one hashed without being compared
    // would let equal models hash differently.
    return id == o.id && Order == o.Order && KeywordCount == o.KeywordCount &&
           ExposedCount == o.ExposedCount && QuizedCount == o.QuizedCount &&
           ProficientCount == o.ProficientCount && ActivityCount == o.ActivityCount &&
           CompletedActivityCount == o.CompletedActivityCount;
  }
  // The key and the eight numbers, so equal models hash alike; the sprite takes no part.
  std::int32_t GetHashCode() const {
    // Unsigned arithmetic makes overflow wrap, where signed overflow would be undefined. With a
    // key hash of 1 and Order 2 the first step gives 1 * 31 + 2 = 33; multiplying at each step
    // makes the position of a number count.
    std::uint32_t hash = static_cast<std::uint32_t>(id.GetHashCode());
    for (int n : {Order, KeywordCount, ExposedCount, QuizedCount, ProficientCount, ActivityCount,
                  CompletedActivityCount})
      hash = hash * 31u + static_cast<std::uint32_t>(n);
    return static_cast<std::int32_t>(hash);
  }

 private:
  ProfileProgramID id;

 public:
  int Order;
  // Settable: filled by the page from the program configuration.
  Engine::Sprite* ProgramSprite = nullptr;
  int KeywordCount, ExposedCount, QuizedCount, ProficientCount, ActivityCount, CompletedActivityCount;
};

class ProfileProgressModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  ProfileProgressModel(std::string id, std::vector<ProgramProgressModel> programs)
      : id(std::move(id)), ProgramProgressModels(std::move(programs)) {}
  static const std::shared_ptr<const ProfileProgressModel>& Empty() {
    static const auto empty =
        std::make_shared<const ProfileProgressModel>(std::string(), std::vector<ProgramProgressModel>{});
    return empty;
  }
  const std::string& ID() const override { return id; }

 private:
  std::string id;

 public:
  // Kept in the order given to the constructor, neither sorted by Order nor checked for repeated
  // programs.
  std::vector<ProgramProgressModel> ProgramProgressModels;
};

class WordStatisticsModel {
 public:
  // One streak length becomes two fields, of which at most one is non-zero: a streak of 4 gives 4
  // and 0 when it is correct, 0 and 4 when it is not.
  WordStatisticsModel(std::string word, int exposedTotalCount, int exposedTextCount, int exposedAudioCount,
                      int quizedTotalCount, int quizedCorrectCount, bool streakIsCorrect, int streak,
                      bool scheduledForReteach)
      : Word(std::move(word)),
        ExposedTotalCount(exposedTotalCount),
        ExposedTextCount(exposedTextCount),
        ExposedAudioCount(exposedAudioCount),
        QuizedTotalCount(quizedTotalCount),
        QuizedCorrectCount(quizedCorrectCount),
        CorrectStreak(streakIsCorrect ? streak : 0),
        IncorrectStreak(streakIsCorrect ? 0 : streak),
        ScheduledForReteach(scheduledForReteach) {}

  // With 6 correct out of 8 this gives 0.75; the casts come before the division because 6 / 8 in
  // integers is 0. A word never quizzed also gives 0, so only QuizedTotalCount tells it from one
  // always answered wrongly. The result is not clamped.
  float CorrectRate() const {
    return QuizedTotalCount < 1
               ? 0.0f
               : static_cast<float>(QuizedCorrectCount) / static_cast<float>(QuizedTotalCount);
  }

  std::string Word;
  int ExposedTotalCount, ExposedTextCount, ExposedAudioCount, QuizedTotalCount, QuizedCorrectCount;
  int CorrectStreak, IncorrectStreak;
  bool ScheduledForReteach;  // settable
};

class ProgramProgressDetailModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  ProgramProgressDetailModel(std::string id, std::vector<WordStatisticsModel> wordStats)
      : id(std::move(id)), WordStats(std::move(wordStats)) {}
  static const std::shared_ptr<const ProgramProgressDetailModel>& Empty() {
    static const auto empty =
        std::make_shared<const ProgramProgressDetailModel>(std::string(), std::vector<WordStatisticsModel>{});
    return empty;
  }
  const std::string& ID() const override { return id; }

 private:
  std::string id;

 public:
  std::vector<WordStatisticsModel> WordStats;
};

class ProgramScoreModel : public CommonInterfaces::IHasUniqueID<ProfileProgramID> {
 public:
  ProgramScoreModel(ProfileProgramID id, float exposureScore, float proficiencyScore, float meanScore)
      : id(std::move(id)),
        ExposureScore(exposureScore),
        ProficiencyScore(proficiencyScore),
        MeanScore(meanScore),
        medal(CalculateMedal(meanScore)) {}
  // All scores 0 and no medal (not the starter medal a mean of 0 would earn).
  static const std::shared_ptr<const ProgramScoreModel>& Empty() {
    // Uses new because make_shared could not reach the private default constructor.
    static const std::shared_ptr<const ProgramScoreModel> empty(new ProgramScoreModel());
    return empty;
  }

  // Gold from 0.9, silver from 0.7, bronze from 0.5, starter from 0; none below 0 or for NaN.
  static Model::Medal CalculateMedal(float mean) {
    // Limits are tested from the top down, so 0.6 fails the first two and stops at bronze. The f
    // suffix matters: 0.9f is slightly less than the double 0.9, so a double limit would deny gold
    // to a mean of exactly 0.9f. NaN fails every comparison and falls through to None.
    if (mean >= 0.9f) return Medal::Gold;
    if (mean >= 0.7f) return Medal::Silver;
    if (mean >= 0.5f) return Medal::Bronze;
    if (mean >= 0.0f) return Medal::Starter;
    return Medal::None;
  }
  // Works from the current MeanScore, whereas Medal() returns what was stored at construction.
  Model::Medal CalculateMedal() const { return CalculateMedal(MeanScore); }

  const ProfileProgramID& ID() const override { return id; }
  // This method hides the enum's name inside the class, so the type has to be written
  // Model::Medal; Medal::Gold still works because lookup before :: ignores functions.
  Model::Medal Medal() const { return medal; }

 private:
  ProgramScoreModel() : ExposureScore(0), ProficiencyScore(0), MeanScore(0), medal(Medal::None) {}

  ProfileProgramID id;

 public:
  float ExposureScore, ProficiencyScore, MeanScore;

 private:
  Model::Medal medal;
};

struct LevelReportModel {
  Engine::TimeSpan Time;
  int Keywords = 0;
  std::string ProgramID;
};

class CategorizedStatistic {
 public:
  // These are text ids to be passed as categoryTextID, not captions to show; Category() supplies
  // the caption.
  static constexpr const char* CompletedActivityCountTextID = "DAILY_REPORT_CARD_TXT_02";
  static constexpr const char* LearnedKeywordCountTextID = "DAILY_REPORT_CARD_TXT_03";
  static constexpr const char* SpokenSentenceCountTextID = "DAILY_REPORT_CARD_TXT_04";
  static constexpr const char* LearnedSongCountTextID = "DAILY_REPORT_CARD_TXT_05";
  static constexpr const char* ReadBookCountTextID = "DAILY_REPORT_CARD_TXT_06";

  // When it last happened as Unix milliseconds (kept as the UTC clock time), or never.
  CategorizedStatistic(int count, std::string categoryTextID,
                       std::optional<std::int64_t> mostRecentUnixMilliseconds)
      : categoryTextID(std::move(categoryTextID)),
        count(count),
        mostRecentTimestamp(mostRecentUnixMilliseconds
                                ? Engine::DateTime::FromUnixTimeMilliseconds(*mostRecentUnixMilliseconds)
                                : Engine::DateTime::MinValue()) {}
  // Absent becomes MinValue, as in the constructor above. A bare std::nullopt fits both overloads
  // and is ambiguous, so callers must pass a typed optional.
  CategorizedStatistic(int count, std::string categoryTextID, std::optional<Engine::DateTime> mostRecent)
      : categoryTextID(std::move(categoryTextID)),
        count(count),
        mostRecentTimestamp(mostRecent.value_or(Engine::DateTime::MinValue())) {}

  const std::string& CategoryTextID() const { return categoryTextID; }
  // The localized caption.
  std::string Category() const;
  int Count() const { return count; }
  void SetCount(int value) { count = value; }
  // MinValue means it never happened, so test for it before showing the time; 0 milliseconds is a
  // real moment, the start of 1970.
  Engine::DateTime MostRecentTimestamp() const { return mostRecentTimestamp; }
  void SetMostRecentTimestamp(Engine::DateTime value) { mostRecentTimestamp = value; }

 private:
  std::string categoryTextID;
  int count;
  Engine::DateTime mostRecentTimestamp;
};

}  // namespace VazDashboard::Model
