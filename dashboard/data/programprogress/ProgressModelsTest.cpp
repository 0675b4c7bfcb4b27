/*
 * Tests pin down the value rules of the progress models: how keys treat absent text, what equality
 * and hashing take in, and how rates, streaks, medals and timestamps are derived. The models are
 * built directly from literals, with no source or repository involved. Keys come first because the
 * progress models' equality and hash build on them.
 */
#include "dashboard/data/base/CategorizedStatistic.h"
#include "dashboard/data/base/Medal.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/programdetail/ProgramProgressDetailModel.h"
#include "dashboard/data/programprogress/ProfileProgressModel.h"
#include "dashboard/data/programscore/ProgramScoreModel.h"
#include "dashboard/data/vocabulary/WordStatisticsModel.h"

#include <gtest/gtest.h>

#include <limits>
#include <unordered_map>

namespace VazDashboard::Model {
namespace {

// An empty text and an absent one must become the same key, or one child's data could sit under
// two keys. Text is compared exactly, so "P1" and "p1" are different profiles.
TEST(ProfileProgramIDTest, OneRepresentationPerKeyAndExactText) {
  EXPECT_EQ(ProfileProgramID::Get("", ""), ProfileProgramID::Empty());
  EXPECT_EQ(ProfileProgramID::Empty().ToString(), "-");
  auto profile = ProfileProgramID::GetForProfile("P1");
  EXPECT_EQ(profile, ProfileProgramID::Get("P1", std::nullopt));
  EXPECT_EQ(profile, ProfileProgramID::Get("P1", ""));
  // The dash is written even when one side is absent, which keeps a profile-only key ("P1-") apart
  // from a program-only key ("-rhyme").
  EXPECT_EQ(profile.ToString(), "P1-");
  EXPECT_EQ(ProfileProgramID::GetForProgram("rhyme").ToString(), "-rhyme");
  EXPECT_EQ(ProfileProgramID::Get("P1", "rhyme").ToString(), "P1-rhyme");
  EXPECT_NE(ProfileProgramID::Get("P1", "rhyme"), ProfileProgramID::Get("p1", "rhyme"));
  EXPECT_NE(ProfileProgramID::Get("P1", "rhyme"), ProfileProgramID::Get("P1", "Rhyme"));

  // Equal keys hash alike; the hash is the same in every run (a fixed string hash).
  EXPECT_EQ(ProfileProgramID::Get("P1", "").GetHashCode(), profile.GetHashCode());
  // Absent texts count as 0, so 31 * 0 + 0 stays 0. In the next check the unsigned product wraps
  // modulo 2^32 to 2641951828, which the cast turns into -1653015468.
  EXPECT_EQ(ProfileProgramID::Empty().GetHashCode(), 0);
  // FNV-1a of "a" is 0xE40C292C; 31 of it plus 0 for the absent program.
  EXPECT_EQ(ProfileProgramID::GetForProfile("a").GetHashCode(), static_cast<std::int32_t>(0xE40C292Cu * 31u));
  // The lookup works only if hash and equality agree: the stored key was made from a profile
  // alone, the one searched for from "P1" and an empty text.
  std::unordered_map<ProfileProgramID, int> counts{{profile, 1}};
  EXPECT_EQ(counts.count(ProfileProgramID::Get("P1", "")), 1u);
}

TEST(ProgressModelsTest, ProgramProgressEqualityLeavesTheSpriteOut) {
  ProgramProgressModel a("P1", "rhyme", 1, 10, 8, 6, 4, 20, 12);
  ProgramProgressModel b = a;
  // Any address will do as a picture here, since it is never read through; comparing or hashing
  // must leave the pointer alone.
  b.ProgramSprite = reinterpret_cast<Engine::Sprite*>(&b);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, ProgramProgressModel("P1", "rhyme", 2, 10, 8, 6, 4, 20, 12));
  EXPECT_NE(a, ProgramProgressModel("P1", "rhyme", 1, 10, 8, 6, 4, 20, 11));
  EXPECT_NE(a, ProgramProgressModel("P1", "phonics", 1, 10, 8, 6, 4, 20, 12));
  EXPECT_EQ(a.ID(), ProfileProgramID::Get("P1", "rhyme"));
  // Equal models hash alike whatever their sprites; each number and the key take part.
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  // Unequal models may share a hash in general, so these lines check chosen pairs that differ in
  // one value each and promise nothing for all models.
  EXPECT_NE(a.GetHashCode(), ProgramProgressModel("P1", "rhyme", 1, 10, 8, 6, 4, 20, 11).GetHashCode());
  EXPECT_NE(a.GetHashCode(), ProgramProgressModel("P1", "rhyme", 1, 10, 8, 6, 4, 21, 12).GetHashCode());
  EXPECT_NE(a.GetHashCode(), ProgramProgressModel("P2", "rhyme", 1, 10, 8, 6, 4, 20, 12).GetHashCode());
  EXPECT_EQ(ProgramProgressModel::Empty()->ID(), ProfileProgramID::Empty());
  EXPECT_EQ(ProgramProgressModel::Empty(), ProgramProgressModel::Empty());  // one shared instance
  EXPECT_TRUE(ProfileProgressModel::Empty()->ProgramProgressModels.empty());
  EXPECT_EQ(ProgramProgressDetailModel::Empty()->ID(), "");
}

TEST(ProgressModelsTest, WordStreaksAndRates) {
  WordStatisticsModel never("cat", 3, 2, 1, 0, 0, true, 0, false);
  // With 0 quizzes the rate is 0 and not the NaN that 0 / 0 would give in floating point.
  EXPECT_EQ(never.CorrectRate(), 0);
  WordStatisticsModel wrong("dog", 5, 3, 2, 4, 1, false, 3, true);
  // The constructor gets one streak length and whether the last answer was correct. The flag picks
  // the side that receives the length and the other side is 0: false with 3 gives an incorrect
  // streak of 3. The rate is 1 correct of 4, or 0.25.
  EXPECT_EQ(wrong.CorrectStreak, 0);
  EXPECT_EQ(wrong.IncorrectStreak, 3);
  EXPECT_FLOAT_EQ(wrong.CorrectRate(), 0.25f);
  WordStatisticsModel right("sun", 5, 3, 2, 3, 3, true, 2, false);
  EXPECT_EQ(right.CorrectStreak, 2);
  EXPECT_EQ(right.IncorrectStreak, 0);
}

TEST(ProgressModelsTest, MedalsAtTheirThresholds) {
  struct Case {
    float mean;
    Medal medal;
  };
  // Each threshold is tried at its exact value and just below it. NaN ends at no medal because
  // every >= comparison with it is false.
  for (auto [mean, medal] :
       {Case{1.0f, Medal::Gold}, Case{0.9f, Medal::Gold}, Case{0.89f, Medal::Silver},
        Case{0.7f, Medal::Silver}, Case{0.69f, Medal::Bronze}, Case{0.5f, Medal::Bronze},
        Case{0.49f, Medal::Starter}, Case{0.0f, Medal::Starter}, Case{-0.1f, Medal::None},
        Case{std::numeric_limits<float>::quiet_NaN(), Medal::None}}) {
    // Exposure and proficiency stay at 0.5 while the mean varies, which shows that the given mean
    // is used and not worked out from the other two.
    ProgramScoreModel score(ProfileProgramID::Get("P1", "rhyme"), 0.5f, 0.5f, mean);
    // The medal stored at construction and the one calculated on request must agree for a model
    // built with scores.
    EXPECT_EQ(score.Medal(), medal) << mean;
    EXPECT_EQ(score.CalculateMedal(), medal) << mean;
  }
  // Only the stored medal is checked: calculating from the empty model's mean of 0 would give the
  // starter medal.
  EXPECT_EQ(ProgramScoreModel::Empty()->Medal(), Medal::None);
  EXPECT_EQ(ProgramScoreModel::Empty()->ID(), ProfileProgramID::Empty());
}

TEST(ProgressModelsTest, ReportCardLines) {
  CategorizedStatistic never(0, CategorizedStatistic::ReadBookCountTextID, std::optional<std::int64_t>());
  EXPECT_EQ(never.MostRecentTimestamp(), Engine::DateTime::MinValue());
  // 86,400,000 milliseconds are 24 * 60 * 60 * 1000, exactly one day after the start of 1970.
  CategorizedStatistic played(2, CategorizedStatistic::CompletedActivityCountTextID,
                              std::optional<std::int64_t>(86'400'000));
  EXPECT_EQ(played.MostRecentTimestamp().ToString("yyyy-MM-dd HH:mm"), "1970-01-02 00:00");
  EXPECT_EQ(played.CategoryTextID(), "DAILY_REPORT_CARD_TXT_02");
  EXPECT_EQ(played.Category(), "{DAILY_REPORT_CARD_TXT_02}");
  played.SetCount(3);
  EXPECT_EQ(played.Count(), 3);
}

}  // namespace
}  // namespace VazDashboard::Model
