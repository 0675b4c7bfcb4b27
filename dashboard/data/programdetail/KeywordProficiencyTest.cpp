/*
 * Checks the level rule and what is built on it: the groups, the counts per level and the skill
 * scores, and then the keyword schedulers. Hand-made word statistics go in through FixedDetail,
 * which stands in for the detail repository, while TracedStrokes and ScheduleRecords replace the
 * parts of the data collection that the scores and the scheduler use. The expected numbers follow
 * from the word lists in each test, so a changed threshold in the level rule shows up in several
 * of them.
 */
#include "dashboard/data/base/Proficiency.h"
#include "dashboard/data/keywords/MockKeywordScheduler.h"
#include "dashboard/data/keywords/VeskDataKeywordScheduler.h"
#include "dashboard/data/programdetail/DefaultKeywordProficiencyGrouper.h"
#include "dashboard/data/programdetail/KeywordGroupModel.h"
#include "dashboard/data/programdetail/KeywordsProficiencySummarizer.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/data/programdetail/SkillsProgressSummarizer.h"

#include <gtest/gtest.h>

#include <map>

#include "core/logging/EngineLogger.h"
#include "core/logging/Logging.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "dashboard/data/programdetail/MockProgramProgressDetailDataSource.h"
#include "platform/runtime/Log.h"
#include "records/database/OfflineDataCollection.h"

namespace VazDashboard::Services {
namespace {

using Model::Proficiency;
using Model::ProfileProgramID;
using Model::WordStatisticsModel;

// Books all exposures on the first of the two channels and none on the second. That is enough for
// the level rule, which looks at the total alone; the skills test below needs the channels apart
// and has its own helper.
WordStatisticsModel Word(const char* word, int exposed, int tests, int correct, int correctStreak) {
  return WordStatisticsModel(word, exposed, exposed, 0, tests, correct, true, correctStreak, false);
}

// The samples sit on both sides of each bound. A rate of 0.8 is enough but 0.79 is not, even with
// a streak of 10, and a perfect rate with a streak of 3 is still one short. A single test outranks
// having no exposure at all, so "tested, never met" is Practiced.
TEST(KeywordProficiencyTest, LevelRuleAtItsBounds) {
  struct Case {
    WordStatisticsModel word;
    Proficiency level;
  } cases[] = {
      {Word("rate 0.8, streak 4", 0, 10, 8, 4), Proficiency::Proficient},
      {Word("rate 0.79, streak 10", 5, 100, 79, 10), Proficiency::Practiced},
      {Word("perfect, streak 3", 5, 3, 3, 3), Proficiency::Practiced},
      {Word("tested, never met", 0, 1, 0, 0), Proficiency::Practiced},
      {Word("met, never tested", 2, 0, 0, 0), Proficiency::Exposed},
      {Word("never met nor tested", 0, 0, 0, 0), Proficiency::New},
  };
  // The word's text doubles as the name of the case and is printed when the check fails.
  for (const auto& c : cases)
    EXPECT_EQ(DefaultKeywordProficiencyGrouper::ProficiencySelector(c.word), c.level) << c.word.Word;
}

TEST(KeywordProficiencyTest, GroupsTheFixedSampleInLevelOrderAndNothingForNoWords) {
  Repository::ProgramProgressDetail::MockProgramProgressDetailDataSource sample;
  auto detail = sample.GetAsync(ProfileProgramID("p", "rhyme"), std::nullopt, 0, {}, {}).Result();
  DefaultKeywordProficiencyGrouper grouper;
  auto groups = grouper.Group(detail->WordStats);
  std::vector<std::pair<Proficiency, std::vector<std::string>>> seen;
  // Reduces each group to its level and its words, so one comparison covers the order of the
  // groups, the order within them and the absence of extra groups.
  for (const auto& g : groups) {
    std::vector<std::string> words;
    for (const auto& w : g.Keywords) words.push_back(w.Word);
    seen.emplace_back(g.Proficiency, words);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<Proficiency, std::vector<std::string>>>{
                      {Proficiency::Proficient, {"word4", "word5"}},
                      {Proficiency::Practiced, {"word2", "word3"}},
                      {Proficiency::Exposed, {"word1"}},
                      {Proficiency::New, {"word6", "word7"}}}));
  // The fixed indexes work because the sample has words at all four levels; a level without words
  // would shift the later groups forward.
  EXPECT_EQ(groups[0].Title, "PROFICIENCY_PROFICIENT");
  EXPECT_EQ(groups[3].Title, "PROFICIENCY_NEW");
  // The colour is given as bytes from 0 to 255 and read back as fractions, so 196 becomes 196/255,
  // about 0.77.
  EXPECT_FLOAT_EQ(groups[2].Color.g, 196 / 255.0f);
  EXPECT_TRUE(grouper.Group({}).empty());
  EXPECT_EQ(Model::KeywordGroupModel::Empty()->Proficiency, Proficiency::All);
  EXPECT_EQ(Model::KeywordGroupModel::Empty()->Color.a, 0.0f);
}

// Answers with a fixed detail, or none.
class FixedDetail : public Repository::ProgramProgressDetail::IProgramProgressDetailRepository {
 public:
  Repository::ProgramProgressDetail::Detail detail;
  // Starts at -1 because 0 is a real request, the one for all lessons.
  int lessonAsked = -1;
  Engine::Task<Repository::ProgramProgressDetail::Detail> GetAsync(const ProfileProgramID&,
                                                                   const std::optional<std::string>&,
                                                                   int lesson,
                                                                   std::optional<Engine::DateTime>,
                                                                   std::optional<Engine::DateTime>) override {
    lessonAsked = lesson;
    // The task is already finished when it is returned, so the code under test gets its answer
    // without waiting.
    return Engine::Task<>::FromResult(detail);
  }
};

TEST(KeywordProficiencyTest, CountsPerLevelAndZeroWithAnErrorWithoutARecord) {
  auto repository = std::make_shared<FixedDetail>();
  // "a" and "b" were met but never tested, so they are Exposed. "c" has 5 of 5 right with a streak
  // of 5 and is Proficient, "d" has 1 of 2 right and is Practiced, and "e" is New, a level none of
  // the counts covers.
  repository->detail = std::make_shared<Model::ProgramProgressDetailModel>(
      "k",
      std::vector<WordStatisticsModel>{Word("a", 1, 0, 0, 0), Word("b", 1, 0, 0, 0), Word("c", 1, 5, 5, 5),
                                       Word("d", 1, 2, 1, 0), Word("e", 0, 0, 0, 0)});
  KeywordsProficiencySummarizer summarizer(repository);
  const ProfileProgramID key("p1", "rhyme");
  EXPECT_EQ(summarizer.GetNewKeywordCount(key).Result(), 2);  // "new" is the Exposed level
  EXPECT_EQ(summarizer.GetShortTermKeywordCount(key).Result(), 1);
  EXPECT_EQ(summarizer.GetLongTermKeywordCountAsync(key).Result(), 1);
  EXPECT_EQ(summarizer.GetTotalKeywordCount(key).Result(), 1);
  EXPECT_EQ(repository->lessonAsked, 0);

  repository->detail = std::make_shared<Model::ProgramProgressDetailModel>(
      "k", std::vector<WordStatisticsModel>{Word("a", 1, 3, 1, 0)});
  EXPECT_EQ(summarizer.GetNewKeywordCount(key).Result(), 0);  // all tested

  repository->detail = nullptr;
  // The logger is shared by the whole process. It is swapped for one whose output LogCapture can
  // see and put back before the last check, so later tests log as before.
  auto saved = Utils::Logging::Logger();
  Utils::Logging::SetLogger(std::make_shared<Utils::Engine::Loggers::EngineLogger>());
  Engine::LogCapture log;
  EXPECT_EQ(summarizer.GetNewKeywordCount(key).Result(), 0);
  Utils::Logging::SetLogger(saved);
  // Compared character by character with the message Count builds, including the missing space
  // after the program ID's full stop.
  EXPECT_TRUE(
      log.Contains("Failed to get detailed progress info for profile ID [p1], program ID [rhyme]."
                   "IProgramProgressDetailRepository returned a null result."));
}

// Traced strokes by child: right, wrong.
class TracedStrokes : public ::VeskData::OfflineDataCollection {
 public:
  std::map<std::string, std::pair<int64_t, int64_t>> strokes;
  Engine::OrderedMap<std::string, ::VeskData::HandwritingStatistics> GetHandwritingStatistics(
      const ::VeskData::OptText& profile, ::VeskData::OptTime, ::VeskData::OptTime) override {
    Engine::OrderedMap<std::string, ::VeskData::HandwritingStatistics> result;
    // A child without an entry gets an empty result, not a record of zeros, so the scores also
    // meet the case of no handwriting data. The time range is ignored.
    if (auto found = strokes.find(profile.value_or("")); found != strokes.end()) {
      result["Lines"].Correct = found->second.first;
      result["Lines"].Incorrect = found->second.second;
    }
    return result;
  }
};

TEST(KeywordProficiencyTest, SkillsAreSharesOfTheKeywordsDetailsLoadedOncePerKey) {
  auto repository = std::make_shared<FixedDetail>();
  auto word = [](const char* w, int text, int audio, int tests, int correct, int streak) {
    return WordStatisticsModel(w, text + audio, text, audio, tests, correct, true, streak, false);
  };
  // Heard: a, b, c; read: a, d; practised or proficient: c (tested), d (proficient); 9 of 12 answers right.
  repository->detail = std::make_shared<Model::ProgramProgressDetailModel>(
      "k", std::vector<WordStatisticsModel>{word("a", 1, 2, 0, 0, 0), word("b", 0, 1, 0, 0, 0),
                                            word("c", 0, 1, 2, 1, 0), word("d", 3, 0, 10, 8, 4)});
  auto records = std::make_shared<TracedStrokes>();
  records->strokes["p1"] = {3, 1};
  SkillsProgressSummarizer skills(repository, records);
  int updates = 0;
  // Set before the first score is asked for, so a notification from the very first load would be
  // counted.
  skills.Updated = [&](const ProfileProgramID&) { ++updates; };
  const auto key = ProfileProgramID::GetForProfile("p1");
  // These three are shares of the four keywords: 3 of 4 heard, 2 of 4 read, and 2 of 4 at
  // Practiced or Proficient.
  EXPECT_FLOAT_EQ(skills.GetListeningScore(key), 0.75f);
  EXPECT_FLOAT_EQ(skills.GetReadingScore(key), 0.5f);
  EXPECT_FLOAT_EQ(skills.GetSpeakingScore(key), 0.5f);
  // The quiz answers, 9 of 12, would give 0.75 as well; the next test tells strokes and answers
  // apart.
  EXPECT_FLOAT_EQ(skills.GetWritingScore(key), 0.75f);  // 3 of 4 traced strokes right
  EXPECT_EQ(updates, 0);                                // answered at once
  // Swapping in an empty list proves that the old detail is kept: a second load for the same key
  // would bring the listening score down to 0.
  repository->detail =
      std::make_shared<Model::ProgramProgressDetailModel>("k", std::vector<WordStatisticsModel>{});
  EXPECT_FLOAT_EQ(skills.GetListeningScore(key), 0.75f);                                 // kept for the key
  // A key not asked for before, so the empty list is loaded now; the score is 0 instead of the
  // result of dividing by zero.
  EXPECT_FLOAT_EQ(skills.GetWritingScore(ProfileProgramID::GetForProfile("p2")), 0.0f);  // no keywords
  repository->detail = nullptr;
  EXPECT_FLOAT_EQ(skills.GetReadingScore(ProfileProgramID::GetForProfile("p3")), 0.0f);  // no record
}

// Covers a child with no strokes, a summarizer built without records, strokes that are all wrong
// (0 of 5) and strokes that are all right (5 of 5).
TEST(KeywordProficiencyTest, WritingIsNeverDoneForAChildWhoNeverWrote) {
  auto repository = std::make_shared<FixedDetail>();
  // Every quiz answer right, nothing traced: the quizzes do not count as writing.
  repository->detail = std::make_shared<Model::ProgramProgressDetailModel>(
      "k", std::vector<WordStatisticsModel>{WordStatisticsModel("a", 2, 1, 1, 10, 10, true, 10, false)});
  auto records = std::make_shared<TracedStrokes>();
  SkillsProgressSummarizer skills(repository, records);
  EXPECT_FLOAT_EQ(skills.GetWritingScore(ProfileProgramID::GetForProfile("p1")), 0.0f);
  SkillsProgressSummarizer withoutRecords(repository);
  EXPECT_FLOAT_EQ(withoutRecords.GetWritingScore(ProfileProgramID::GetForProfile("p1")), 0.0f);
  // A different child for each case, so nothing held for an earlier key can answer.
  records->strokes["p2"] = {0, 5};
  EXPECT_FLOAT_EQ(skills.GetWritingScore(ProfileProgramID::GetForProfile("p2")), 0.0f);
  records->strokes["p3"] = {5, 0};
  EXPECT_FLOAT_EQ(skills.GetWritingScore(ProfileProgramID::GetForProfile("p3")), 1.0f);
}

// Logs one line per word in call order, with "-" when no profile is given, so a single list shows
// who was scheduled, for what and in which order.
class ScheduleRecords : public ::VeskData::OfflineDataCollection {
 public:
  std::vector<std::string> calls;
  void AddReteachToSchedule(const ::VeskData::OptText& profile,
                            const std::vector<std::string>& words) override {
    for (const auto& w : words) calls.push_back("add " + profile.value_or("-") + " " + w);
  }
  void RemoveFromSchedule(const ::VeskData::OptText& profile,
                          const std::vector<std::string>& words) override {
    for (const auto& w : words) calls.push_back("remove " + profile.value_or("-") + " " + w);
  }
};

// Selecting an ID makes the repository load that profile, so a source is needed even though this
// test uses just the ID. It answers null for one profile and an empty list for all.
class NoProfiles : public Repository::IDataSource<Model::ProfileInformationModel, std::string> {
 public:
  Engine::Task<std::shared_ptr<Model::ProfileInformationModel>> GetAsync(const std::string&) override {
    return Engine::Task<>::FromResult(std::shared_ptr<Model::ProfileInformationModel>());
  }
  Engine::Task<std::vector<std::shared_ptr<Model::ProfileInformationModel>>> GetAllAsync() override {
    return Engine::Task<>::FromResult(std::vector<std::shared_ptr<Model::ProfileInformationModel>>{});
  }
};

class KeywordSchedulerTest : public DashboardTest {};

TEST_F(KeywordSchedulerTest, SchedulesForTheSelectedProfile) {
  auto records = std::make_shared<ScheduleRecords>();
  auto profiles =
      std::make_shared<Repository::Profile::ProfileInformationRepository>(std::make_shared<NoProfiles>());
  // SetValue takes effect at once, so no Step is needed before the scheduler reads the ID.
  profiles->ProfileID()->SetValue("p7");
  VeskDataKeywordScheduler scheduler(records, profiles);
  scheduler.AddToSchedule({"cat", "dog"});
  // The selection changes after the scheduler was built. The "p8" in the expected calls shows that
  // the ID is read on each call, not stored at construction.
  profiles->ProfileID()->SetValue("p8");
  scheduler.RemoveFromSchedule({"cat"});
  EXPECT_EQ(records->calls, (std::vector<std::string>{"add p7 cat", "add p7 dog", "remove p8 cat"}));

  MockKeywordScheduler mock;  // changes nothing, throws nothing
  mock.AddToSchedule({"cat"});
  mock.RemoveFromSchedule({"cat"});
}

}  // namespace
}  // namespace VazDashboard::Services
