/*
 * Tests the word statistics and vocabulary sources, from the records through the repositories to
 * the models and graph data. CannedRecords stands in for the database queries: a test sets its
 * words or bins, runs a source over it, then checks the model and the arguments the query
 * received. The random and mock sources need no records and are checked for repeatable values and
 * ranges. Each task is unwrapped by Done, which expects it to be finished already.
 */
#include "dashboard/data/programdetail/LocalProgramProgressDetailDataSource.h"
#include "dashboard/data/programdetail/MockProgramProgressDetailDataSource.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/data/programdetail/RandomProgramProgressDetailDataSource.h"
#include "dashboard/data/vocabulary/LocalVocabularySizeDataSource.h"
#include "dashboard/data/vocabulary/RandomVocabularySizeDataSource.h"
#include "dashboard/data/vocabulary/VocabularySizeMapper.h"
#include "dashboard/data/vocabulary/VocabularySizeModel.h"
#include "dashboard/data/vocabulary/VocabularySizeRepository.h"

#include <gtest/gtest.h>

#include "dashboard/core/DashboardTest.h"
#include "platform/runtime/Errors.h"
#include "records/collection/RecordsTest.h"
#include "records/database/OfflineDataCollection.h"

namespace VazDashboard::Repository {
namespace {

using Model::ProfileProgramID;

// The real learning records with canned word statistics and vocabulary bins.
class CannedRecords : public ::VeskData::OfflineDataCollection {
 public:
  std::vector<::VeskData::WordStatistics> words;
  std::vector<int32_t> bins;
  // Starts at -1 so that finding no value later proves the query was made with no lesson, not that
  // it never ran.
  std::optional<int32_t> askedLesson = -1;
  ::VeskData::OptText askedProgram, askedProfile, askedSubprogram;
  std::vector<::VeskData::WordStatistics> GetWordsStatisticsByProgram(
      const ::VeskData::OptText& program, const ::VeskData::OptText& subprogram,
      std::optional<int32_t> lesson, const ::VeskData::OptText& profile, const ::VeskData::OptText&,
      ::VeskData::OptTime, ::VeskData::OptTime) override {
    // Keeps the arguments for the test to check; the unnamed parameters are ignored.
    askedProgram = program, askedSubprogram = subprogram, askedLesson = lesson, askedProfile = profile;
    return words;
  }
  std::vector<int32_t> GetVocabularyDurationGraphBinned(const ::VeskData::OptText&, int32_t,
                                                        std::optional<Engine::TimeSpan>, bool) override {
    // Ignores the requested column count, which lets a test return too few or too many bins.
    return bins;
  }
};

class WordStatisticsTest : public DashboardTest {
 protected:
  template <class T>
  static T Done(Engine::Task<T> task) {
    // The sources are expected to answer without waiting, so an unfinished task is reported as a
    // failure before its result is read.
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
};

TEST_F(WordStatisticsTest, LocalStatisticsAskForTheKeysProgramAndLessonZeroMeansEveryLesson) {
  auto records = std::make_shared<CannedRecords>();
  // The flag after the word says whether the streak is of right answers, and the last number is
  // its length: cat has 2 right in a row, hat 2 wrong.
  records->words = {{"cat", true, 9, 4, 5, 3, 2, true, 2}, {"hat", false, 1, 1, 0, 2, 0, false, 2}};
  ProgramProgressDetail::ProgramProgressDetailRepository repository(
      std::make_shared<ProgramProgressDetail::LocalProgramProgressDetailDataSource>(records));
  auto detail = Done(repository.GetAsync(ProfileProgramID("p1", "rhyme"), std::string("sub"), 0, {}, {}));
  // Lesson 0 from the caller must reach the query as no lesson filter, while lesson 3 further down
  // is passed on unchanged.
  EXPECT_EQ(records->askedLesson, std::nullopt);
  EXPECT_EQ(records->askedProgram, "rhyme");
  EXPECT_EQ(records->askedProfile, "p1");
  EXPECT_EQ(records->askedSubprogram, "sub");
  ASSERT_EQ(detail->WordStats.size(), 2u);
  const auto& cat = detail->WordStats[0];
  EXPECT_EQ(cat.Word, "cat");
  EXPECT_EQ(
      std::tuple(cat.ExposedTotalCount, cat.ExposedTextCount, cat.ExposedAudioCount, cat.QuizedTotalCount,
                 cat.QuizedCorrectCount, cat.CorrectStreak, cat.IncorrectStreak, cat.ScheduledForReteach),
      std::tuple(9, 4, 5, 3, 2, 2, 0, true));
  // hat has its streak flag false, so its length of 2 lands on the incorrect side.
  EXPECT_EQ(detail->WordStats[1].IncorrectStreak, 2);
  Done(repository.GetAsync(ProfileProgramID("p1", "rhyme"), std::nullopt, 3, {}, {}));
  EXPECT_EQ(records->askedLesson, 3);
}

TEST_F(WordStatisticsTest, RandomSampleIsMadeOncePerKeyWithinItsRanges) {
  ProgramProgressDetail::RandomProgramProgressDetailDataSource source;
  auto first = Done(source.GetAsync(ProfileProgramID("p1", "rhyme"), std::nullopt, 0, {}, {}));
  // Only the profile and program match the first call; subprogram, lesson and start time differ on
  // purpose.
  auto again = Done(
      source.GetAsync(ProfileProgramID("p1", "rhyme"), std::string("x"), 7, Engine::DateTime::Now(), {}));
  EXPECT_EQ(first.get(), again.get());  // the very same model, whatever else is asked
  EXPECT_EQ(ProgramProgressDetail::RandomProgramProgressDetailDataSource::RandomKeywords().size(), 132u);
  // Another source seeded by the same key draws the same words.
  ProgramProgressDetail::RandomProgramProgressDetailDataSource other;
  // A separate source shares no kept model with the first, so equal words here come from the seed
  // alone.
  auto same = Done(other.GetAsync(ProfileProgramID("p1", "rhyme"), std::nullopt, 0, {}, {}));
  ASSERT_EQ(same->WordStats.size(), first->WordStats.size());
  for (size_t i = 0; i < first->WordStats.size(); ++i) {
    const auto& w = first->WordStats[i];
    EXPECT_EQ(same->WordStats[i].Word, w.Word);
    EXPECT_LE(w.ExposedTotalCount, 50);
    EXPECT_LE(w.ExposedTextCount, w.ExposedTotalCount);
    EXPECT_LE(w.QuizedCorrectCount, w.QuizedTotalCount);
    EXPECT_TRUE(w.IncorrectStreak == 0);  // a drawn streak is correct (1..correct) or incorrect of 0
    // The lower limit of 1 covers a word with no right answers, where a streak of 1 may still be
    // drawn.
    EXPECT_LE(w.CorrectStreak, std::max(1, w.QuizedCorrectCount));
  }
}

// Pins single values of the fixed sample, by position, so reordering its words breaks this test.
TEST_F(WordStatisticsTest, MockSampleIsTheSevenWords) {
  ProgramProgressDetail::MockProgramProgressDetailDataSource source;
  auto detail = Done(source.GetAsync(ProfileProgramID("p", "x"), std::nullopt, 0, {}, {}));
  ASSERT_EQ(detail->WordStats.size(), 7u);
  EXPECT_EQ(detail->WordStats[0].IncorrectStreak, 2);
  EXPECT_EQ(detail->WordStats[4].CorrectStreak, 8);
  EXPECT_EQ(detail->WordStats[6].ExposedTotalCount, 0);
}

TEST_F(WordStatisticsTest, VocabularyCurveIsTenBinsPaddedOrCut) {
  auto records = std::make_shared<CannedRecords>();
  VocabularySize::VocabularySizeRepository repository(
      std::make_shared<VocabularySize::LocalVocabularySizeDataSource>(records));
  struct Case {
    std::vector<int32_t> bins;
    std::vector<int64_t> curve;
  };
  // Nine bins gain a trailing zero, twelve lose their last two, and none at all gives ten zeros.
  const Case cases[] = {
      {{9, 8, 7, 6, 5, 4, 3, 2, 1}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
      {{}, std::vector<int64_t>(10, 0)},
  };
  for (const auto& c : cases) {
    // The records change between rounds while the repository and profile id stay the same, so each
    // round must reach the source again to pass.
    records->bins = c.bins;
    auto model = Done(repository.GetVocabulary("p1"));
    EXPECT_EQ(model->ID(), "p1");
    EXPECT_EQ(model->WordCount(), c.curve);
  }
}

TEST_F(WordStatisticsTest, AProfileWithNothingScheduledHasTenZeros) {
  LoadLessonPages({"activity.launcher.rhyme-lesson1-book-10001.korea.2020"});
  ::VeskData::OfflineDataCollection::MainThreadInitialization();
  // Uses the real records class instead of the canned one, so the ten zeros come from the true
  // query for an unknown profile.
  VocabularySize::LocalVocabularySizeDataSource source(std::make_shared<::VeskData::OfflineDataCollection>());
  EXPECT_EQ(Done(source.GetAsync("nobody"))->WordCount(), std::vector<int64_t>(10, 0));
  // The error is expected from the whole expression, whether raised by the call or by reading the
  // task's result.
  EXPECT_THROW(source.GetAllAsync().Result(), Engine::NotImplementedException);
}

TEST_F(WordStatisticsTest, RandomCurveFallsFromItsStartToItsEnd) {
  VocabularySize::RandomVocabularySizeDataSource source;
  auto a = Done(source.GetAsync("kid"))->WordCount();
  // The source keeps no curve of its own, so equality shows that the same id leads to the same
  // seed and draws.
  EXPECT_EQ(Done(source.GetAsync("kid"))->WordCount(), a);  // seeded by the profile
  ASSERT_EQ(a.size(), 10u);
  EXPECT_GE(a[0], 41);
  // One below Maximum, because the integer range leaves out its upper bound.
  EXPECT_LE(a[0], 250);
  // Neighbours may be equal, since the easing flattens near the end and rounding can give the same
  // count twice.
  for (size_t i = 1; i < a.size(); ++i) EXPECT_LE(a[i], a[i - 1]);
  EXPECT_GE(a[9], 0);
  EXPECT_THROW(source.GetAllAsync().Result(), Engine::NotImplementedException);
}

TEST_F(WordStatisticsTest, CurveMapsToTenMarkedColumns) {
  Model::VocabularySizeModel model("p", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
  auto graph = Mappers::VocabularySizeMapper::ToLineDataForTime(model);
  EXPECT_EQ(graph.DataPoints, (std::vector<float>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(graph.HighlightPoints, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(graph.ColumnCount, 10);
  // The mapper does not set the start column or the previous and next values, so these two checks
  // cover the graph model's defaults.
  EXPECT_EQ(graph.StartAtColumnIndex, 0);
  EXPECT_FALSE(graph.PreviousValue || graph.NextValue);
}

}  // namespace
}  // namespace VazDashboard::Repository
