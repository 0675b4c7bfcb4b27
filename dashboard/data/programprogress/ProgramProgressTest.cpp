/*
 * Tests run program progress and program scores from their sources through to the finished models.
 * Canned rows in a records subclass feed the local sources, while the mock sources supply their
 * own samples. The fixture provides a small program configuration and a helper that unwraps tasks
 * already completed on the calling thread. Expected values pin down the rules for blank ids,
 * duplicate rows, missing configuration, row order and medals. Scores are also walked more than
 * once, because their sequence builds its models during enumeration.
 */
#include "dashboard/data/programprogress/LocalProfileProgressDataSource.h"
#include "dashboard/data/programprogress/MockProfileProgressDataSource.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "dashboard/data/programscore/IProgramScoreDataSource.h"
#include "dashboard/data/programscore/LocalProgramScoreDataSource.h"
#include "dashboard/data/programscore/MockProgramScoreDataSource.h"
#include "dashboard/data/programscore/ProgramScoreMapper.h"
#include "dashboard/data/programscore/ProgramScoreRepository.h"

#include <gtest/gtest.h>

#include "dashboard/core/DashboardTest.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "platform/runtime/Errors.h"
#include "records/collection/RecordsTest.h"
#include "records/database/OfflineDataCollection.h"

namespace VazDashboard::Repository {
namespace {

using Model::Medal;

// The real learning records with canned answers for the three program queries.
class CannedRecords : public ::VeskData::OfflineDataCollection {
 public:
  // A test fills these before the query that should see them; each query returns a copy of the
  // whole vector.
  std::vector<::VeskData::ProgramStatistics> statistics;
  std::vector<::VeskData::ProgramCompletion> completions;
  std::vector<::VeskData::ProgramScores> scores;
  // The filters are unnamed in all three overrides, so any profile, program or time range gets
  // every row. Rows that a real query might leave out must therefore be left out by the test's own
  // data.
  std::vector<::VeskData::ProgramStatistics> GetProgramStatistics(const ::VeskData::OptText&,
                                                                  const ::VeskData::OptText&,
                                                                  ::VeskData::OptTime,
                                                                  ::VeskData::OptTime) override {
    return statistics;
  }
  std::vector<::VeskData::ProgramCompletion> GetProgramCompletion(const ::VeskData::OptText&,
                                                                  const ::VeskData::OptText&,
                                                                  ::VeskData::OptTime,
                                                                  ::VeskData::OptTime) override {
    return completions;
  }
  std::vector<::VeskData::ProgramScores> GetProgramScores(const ::VeskData::OptText&, ::VeskData::OptTime,
                                                          ::VeskData::OptTime) override {
    return scores;
  }
};

class ProgramProgressTest : public DashboardTest {
 protected:
  // Orders are 2 for rhyme and 5 for sound. No other program is configured, which lets a test use
  // a third id to see what happens without a configuration.
  static std::shared_ptr<const Configuration::ProgramConfigRegistry> Programs() {
    auto program = [](const char* id, int order) {
      Configuration::ProgramConfig::Fields f;
      f.id = id;
      f.order = order;
      return Configuration::ProgramConfig::Construct(std::move(f));
    };
    return std::make_shared<Configuration::ProgramConfigRegistry>(
        std::vector{program("rhyme", 2), program("sound", 5)});
  }
  // The check does not stop the test: a task still pending is recorded as a failure, and its
  // result is asked for all the same.
  template <class T>
  static T Done(Engine::Task<T> task) {
    EXPECT_TRUE(task.IsCompleted());  // computed on the calling thread
    return task.Result();
  }
};

TEST_F(ProgramProgressTest, StatisticsMeetTheirCompletionAndConfiguredOrder) {
  auto records = std::make_shared<CannedRecords>();
  // The numbers are completed activities, then all activities, the reverse of the model's last two
  // arguments: {3, 12} for rhyme ends as 12, 3. The row with a blank program id must not reach any
  // model.
  records->completions = {{"rhyme", "p1", 1, 10},
                          {"  ", "p1", 9, 9},
                          {"rhyme", "p1", 3, 12},                       // the later row wins
                          {"sound", "p1", (int64_t{1} << 32) + 4, 7}};  // low 32 bits
  // Four rows give three models, since the blank id is dropped. "talk" has neither a completion
  // row nor a configuration, so its order and both activity counts become 0 while its 9 keywords
  // stay.
  records->statistics = {
      {"sound", 40, 20, 10, 5}, {" ", 1, 1, 1, 1}, {"rhyme", 30, 6, 3, 2}, {"talk", 9, 0, 0, 0}};
  ProgramProgress::LocalProfileProgressDataSource source(records, Programs());
  auto progress = Done(source.GetAsync("p1"));
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->ID(), "p1");
  using P = Model::ProgramProgressModel;
  // The models keep the order of the statistics rows: sound with order 5 comes before rhyme with
  // order 2, so the configured order is carried along but not sorted by.
  const std::vector<P> expected = {P("p1", "sound", 5, 40, 20, 10, 5, 7, 4),
                                   P("p1", "rhyme", 2, 30, 6, 3, 2, 12, 3),
                                   P("p1", "talk", 0, 9, 0, 0, 0, 0, 0)};
  EXPECT_EQ(progress->ProgramProgressModels, expected);
}

TEST_F(ProgramProgressTest, AProfileWithoutRecordsGetsZeroCountsForEveryProgramWithWords) {
  LoadLessonPages({"activity.launcher.rhyme-lesson1-book-10001.korea.2020"});
  ::VeskData::OfflineDataCollection::MainThreadInitialization();
  // The real collection answers here instead of the canned one, so the keyword counts come from
  // loaded content and not from rows written in the test.
  ProgramProgress::LocalProfileProgressDataSource source(
      std::make_shared<::VeskData::OfflineDataCollection>(), Programs());
  auto progress = Done(source.GetAsync("nobody"));
  // Without this check an empty list would let the loop below pass with nothing tested.
  ASSERT_FALSE(progress->ProgramProgressModels.empty());
  for (const auto& program : progress->ProgramProgressModels) {
    EXPECT_GT(program.KeywordCount, 0);
    // One sum covers three counts; it shows three zeros as long as no count is negative.
    EXPECT_EQ(program.ExposedCount + program.QuizedCount + program.ProficientCount, 0);
  }
}

TEST_F(ProgramProgressTest, SourcesRefuseTheWholeList) {
  ProgramProgress::LocalProfileProgressDataSource local(std::make_shared<CannedRecords>(), Programs());
  ProgramProgress::MockProfileProgressDataSource mock;
  // Asking for the result inside the macro accepts either form of refusal: an exception thrown by
  // the call itself or one carried by the returned task.
  EXPECT_THROW(local.GetAllAsync().Result(), Engine::InvalidOperationException);
  EXPECT_THROW(mock.GetAllAsync().Result(), Engine::NotImplementedException);
}

TEST_F(ProgramProgressTest, MockProgressIsTheSameFiveProgramsForEveryProfile) {
  ProgramProgress::ProfileProgressRepository repository(
      std::make_shared<ProgramProgress::MockProfileProgressDataSource>());
  for (const char* profile : {"a", "b"}) {
    auto progress = Done(repository.GetAsync(profile, true));
    EXPECT_EQ(progress->ID(), profile);
    ASSERT_EQ(progress->ProgramProgressModels.size(), 5u);
    const auto& read = progress->ProgramProgressModels[3];
    // The requested profile shows up only in the outer ID. The sample models keep the fixed key
    // "Profile1" for both "a" and "b", so the inner and outer profile ids differ here.
    EXPECT_EQ(read, Model::ProgramProgressModel("Profile1", "kivoread", 4, 400, 80, 180, 100, 10, 1));
    EXPECT_EQ(progress->ProgramProgressModels[0].ID(), Model::ProfileProgramID("Profile1", "zentri"));
  }
}

TEST_F(ProgramProgressTest, ScoresMapToModelsWithTheirMedals) {
  auto records = std::make_shared<CannedRecords>();
  ProgramScore::ProgramScoreRepository local(
      std::make_shared<ProgramScore::LocalProgramScoreDataSource>(records));
  EXPECT_TRUE(Done(local.GetAllAsync("p1", false)).empty());  // nothing gives an empty list
  // The rows are set after the repository was built and after a first empty answer. The source
  // shares this records object and asks it on every call, so the next call sees them.
  records->scores = {{"rhyme", 0.5f, 0.25f, 0.95f}, {"sound", 0, 0, 0.69f}};
  // Kept in a variable because its iterators point back at the sequence, which has to outlive any
  // walk over it.
  auto sequence = Done(local.GetAllAsync("p1", false));
  auto scores = sequence.ToList();
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0]->ID(), Model::ProfileProgramID("p1", "rhyme"));
  EXPECT_FLOAT_EQ(scores[0]->ExposureScore, 0.5f);
  EXPECT_FLOAT_EQ(scores[0]->ProficiencyScore, 0.25f);
  // The mean alone decides: 0.95 earns gold although exposure is 0.5 and proficiency 0.25, and
  // 0.69 stays just under silver.
  EXPECT_EQ(scores[0]->Medal(), Medal::Gold);
  EXPECT_EQ(scores[1]->Medal(), Medal::Bronze);
  // A null row pointer is a separate case from the empty vector tried above; both give an empty
  // sequence.
  EXPECT_TRUE(Mappers::ProgramScoreMapper::ToModels(nullptr, "p1").empty());

  // Each walk maps the rows again: fresh models, in the rows' order.
  auto again = sequence.ToList();
  ASSERT_EQ(again.size(), 2u);
  // This compares pointers. The first list still holds its models, so a new model cannot reuse one
  // of their addresses and the check is reliable.
  EXPECT_NE(again[0], scores[0]);
  EXPECT_EQ(again[0]->ID(), scores[0]->ID());
  EXPECT_EQ(again[1]->ID(), Model::ProfileProgramID("p1", "sound"));
  std::vector<std::string> walked;
  for (const auto& model : sequence) walked.push_back(model->ID().ProgramID().value_or(""));
  EXPECT_EQ(walked, (std::vector<std::string>{"rhyme", "sound"}));

  ProgramScore::MockProgramScoreDataSource mock;
  std::vector<Medal> medals;
  // The loop keeps the returned sequence alive until it ends, which the iterators need.
  for (const auto& s : Done(mock.GetAllAsync("kid"))) {
    EXPECT_EQ(s->ID().ProfileID(), "kid");
    medals.push_back(s->Medal());
  }
  // Means 1.0 and 0.9 give gold, 0.6 bronze, 0.4 and 0.1 starter; no sample falls in the silver
  // range from 0.7 up to 0.9.
  EXPECT_EQ(medals, (std::vector{Medal::Gold, Medal::Gold, Medal::Bronze, Medal::Starter, Medal::Starter}));
}

}  // namespace
}  // namespace VazDashboard::Repository
