/*
 * Checks the card and the level that DefaultDailyReportService makes, over real record code whose
 * activity rows and latest activity are replaced by canned values, and a speech client that
 * answers or fails on demand. Zone and clock are fixed, so expected times can be written out. A
 * test sets the canned values first, then calls Card, which steps the main thread until the task
 * is done. Between them the tests cover a day without activity, a day with activity and a failing
 * speech client, and the edges of level and lesson.
 */
#include "dashboard/data/dailyreport/DefaultDailyReportService.h"

#include <gtest/gtest.h>

#include "dashboard/core/DashboardTest.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "platform/runtime/Errors.h"
#include "records/collection/RecordsTest.h"
#include "records/database/OfflineDataCollection.h"
#include "speech/score/VeskSpeech.h"

namespace VazDashboard::Services {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

// The real records, with canned activity rows and latest-activity map.
class Records : public ::VeskData::OfflineDataCollection {
 public:
  std::vector<::VeskData::ActivityTypes> types;
  ::VeskData::InfoMap latest;
  ::VeskData::OptTime askedFrom;
  std::vector<::VeskData::ActivityTypes> GetActivityTypeCountWithTimestamps(const ::VeskData::OptText&,
                                                                            ::VeskData::OptTime from,
                                                                            ::VeskData::OptTime) override {
    // Kept so that a test can check the start of the period the service asks for.
    askedFrom = from;
    return types;
  }
  ::VeskData::InfoMap GetLatestActivityInfo(const ::VeskData::OptText&, ::VeskData::OptTime) override {
    return latest;
  }
};

// Answers the sentence count at once, or fails.
class Speech : public VeskSpeechModule::IVeskSpeech {
 public:
  bool fail = false;
  // Count of sentences and time of the latest score; by default nothing was ever spoken.
  std::pair<int, std::optional<DateTime>> answer{0, std::nullopt};
  Engine::Task<std::shared_ptr<Engine::AudioClip>> DownloadAudioClipAsync(const std::string&, bool) override {
    // The service needs only the sentence count, so a call to this or the other unused methods
    // shows up as a failure.
    throw std::logic_error("unused");
  }
  Engine::Task<VeskSpeechModule::DecodedAudioFile> DownloadDecodedAudioFileAsync(const std::string&,
                                                                                 bool) override {
    throw std::logic_error("unused");
  }
  Engine::Task<void> UploadAudioClipAsync(const std::string&, std::shared_ptr<Engine::AudioClip>,
                                          const std::string&, const std::string&, bool) override {
    throw std::logic_error("unused");
  }
  Engine::Task<std::vector<VeskSpeechModule::SpeechScore>> GetMostRecentAsync(const std::string&, int,
                                                                              bool) override {
    throw std::logic_error("unused");
  }
  Engine::Task<std::pair<int, std::optional<DateTime>>> GetSentenceCountAsync(
      const std::string&, DateTime, std::optional<DateTime>) override {
    // The failure sits in the returned task and is not thrown by the call, which takes the service
    // through its continuation's catch.
    if (fail)
      return Engine::Task<>::FromException<std::pair<int, std::optional<DateTime>>>(
          std::make_exception_ptr(std::runtime_error("service down")));
    return Engine::Task<>::FromResult(answer);
  }
};

// The members are built in order and released in reverse: the zone and clock are in place before
// the records and the service, and outlive them. The clock must be declared before the scope that
// installs it.
class DailyReportServiceTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    // Noon local time, 03:00 UTC at nine hours ahead, so the card's period starts at noon on 1
    // January.
    clock->Set(DateTime(2025, 1, 2, 12, 0, 0, DateTimeKind::Local).ToUniversalTime());
    LoadLessonPages({"activity.launcher.rhyme-lesson1-book-10001.korea.2020"});
    ::VeskData::OfflineDataCollection::MainThreadInitialization();
    Configuration::ProgramConfig::Fields rhyme;
    // Order 2 makes this program level 3, as the level is the order plus one.
    rhyme.id = "rhyme", rhyme.order = 2;
    service = std::make_shared<DefaultDailyReportService>(
        records, speech,
        std::make_shared<Configuration::ProgramConfigRegistry>(
            std::vector<std::shared_ptr<Configuration::ProgramConfig>>{
                Configuration::ProgramConfig::Construct(rhyme)}),
        [this](const Model::DailyReportCardModel& card) { shown.push_back(card.ID()); });
  }
  // The card is put together in continuations that may need later turns of the main thread, so the
  // result is read only after stepping.
  Model::DailyReportCardModel Card(const std::string& profile) {
    auto task = service->GetDailyReportPreviewAsync(profile);
    EXPECT_TRUE(StepUntilDone([&] { return task.IsCompleted(); }));
    return task.Result();
  }
  // A local time on the test's day in the form the activity rows use; Ms(9, 0) is midnight UTC on
  // 2 January.
  static int64_t Ms(int h, int m) {
    return DateTime(2025, 1, 2, h, m, 0, DateTimeKind::Local).ToUniversalTime().ToUnixTimeMilliseconds();
  }

  Engine::ScopedTimeZone zone{std::make_shared<Engine::FixedOffsetTimeZone>(TimeSpan::FromHours(9))};
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  Engine::ScopedClock scopedClock{clock};
  std::shared_ptr<Records> records = std::make_shared<Records>();
  std::shared_ptr<Speech> speech = std::make_shared<Speech>();
  std::shared_ptr<DefaultDailyReportService> service;
  std::vector<std::string> shown;
};

// With no rows, all five lines are still there with a count of zero, ordered only by their times:
// a score in December 2024, then the epoch, then the minimum for the rest.
TEST_F(DailyReportServiceTest, AQuietDayGivesFiveZeroLinesThatNeverHappened) {
  const auto older = DateTime(2024, 12, 20, 8, 0, 0, DateTimeKind::Utc);
  speech->answer = {0, older};
  records->latest.Add("program", std::string("rhyme"));
  // Stored as a 64-bit integer, the only type the service reads as a lesson number.
  records->latest.Add("lessonNumber", ::VeskData::InfoValue(int64_t{4}));
  auto card = Card("p1");
  // One day back from the fixed clock, to the hour, and not the start of the previous day.
  EXPECT_EQ(records->askedFrom, DateTime(2025, 1, 1, 12, 0, 0, DateTimeKind::Local));
  ASSERT_EQ(card.StatsOrderedByMostRecent().size(), 5u);
  for (const auto& line : card.StatsOrderedByMostRecent())
    EXPECT_EQ(line.Count(), 0) << line.CategoryTextID();
  // The sentence line keeps the last score's time; the keywords line the epoch the records give
  // when nothing was met; the other three never happened.
  EXPECT_EQ(card.StatsOrderedByMostRecent()[0].CategoryTextID(), "DAILY_REPORT_CARD_TXT_04");
  EXPECT_EQ(card.StatsOrderedByMostRecent()[0].MostRecentTimestamp(), older);
  EXPECT_EQ(card.StatsOrderedByMostRecent()[1].CategoryTextID(), "DAILY_REPORT_CARD_TXT_03");
  EXPECT_EQ(card.StatsOrderedByMostRecent()[1].MostRecentTimestamp().ToUnixTimeMilliseconds(), 0);
  // A line without a time reads as the minimum date, which sorts it behind the epoch.
  for (size_t i = 2; i < 5; ++i)
    EXPECT_EQ(card.StatsOrderedByMostRecent()[i].MostRecentTimestamp(), DateTime::MinValue());
  // Level 3 from order 2, and lesson 4 straight from the records.
  EXPECT_EQ(std::pair(card.Level(), card.Lesson()), std::pair(3, 4));
  EXPECT_EQ(card.StudyDuration(), TimeSpan::Zero());
  EXPECT_EQ(card.ID(), "p1");
}

TEST_F(DailyReportServiceTest, ActivitiesSumTheirTypesAndTheLatestLineComesFirst) {
  // The quiz has no line of its own but counts among the activities: 2 + 1 + 4 = 7. The rows are
  // out of time order, so the sorting has work to do.
  records->types = {{"song", 2, Ms(9, 0)}, {"book", 1, Ms(11, 0)}, {"quiz", 4, Ms(10, 0)}};
  speech->fail = true;  // still a card, with no sentences
  auto card = Card("p1");
  EXPECT_EQ(card.CompletedActivityCount(), 7);
  EXPECT_EQ(card.LearnedSongCount(), 2);
  EXPECT_EQ(card.ReadBookCount(), 1);
  EXPECT_EQ(card.SpokenSentenceCount(), 0);
  std::vector<std::pair<std::string, int>> lines;
  for (const auto& line : card.StatsOrderedByMostRecent())
    lines.emplace_back(line.CategoryTextID(), line.Count());
  // Activities and the book share 11:00; the song follows at 9:00.
  EXPECT_EQ(lines[2], (std::pair<std::string, int>("DAILY_REPORT_CARD_TXT_05", 2)));
  // The tie at 11:00 leaves the first two places to the activities and the book, in either order
  // for this check, and the song comes third.
  EXPECT_EQ(card.StatsOrderedByMostRecent()[0].MostRecentTimestamp(),
            DateTime::FromUnixTimeMilliseconds(Ms(11, 0)));
  EXPECT_EQ(card.StatsOrderedByMostRecent()[2].MostRecentTimestamp(),
            DateTime::FromUnixTimeMilliseconds(Ms(9, 0)));
  // Never opened a lesson: level 1, lesson 1.
  EXPECT_EQ(std::pair(card.Level(), card.Lesson()), std::pair(1, 1));

  service->DisplayReport(card);
  // Displaying passes the card on to the callback given to the constructor, which noted its id.
  EXPECT_EQ(shown, std::vector<std::string>{"p1"});

  // Without a speech client (the app without a service address) the card is the same.
  service = std::make_shared<DefaultDailyReportService>(
      records, nullptr, std::make_shared<Configuration::ProgramConfigRegistry>(),
      [](const Model::DailyReportCardModel&) {});
  // The registry is empty here too, which does not matter to the counts.
  auto offline = Card("p1");
  EXPECT_EQ(offline.CompletedActivityCount(), 7);
  EXPECT_EQ(offline.SpokenSentenceCount(), 0);
  EXPECT_EQ(offline.StatsOrderedByMostRecent().size(), card.StatsOrderedByMostRecent().size());
}

TEST_F(DailyReportServiceTest, LevelAndLessonEdgesAndTheEmptyProfile) {
  records->latest.Add("program", std::string("unknown"));
  // A value that is present but holds no integer gives lesson 0, whereas a missing one gives
  // lesson 1.
  records->latest.Add("lessonNumber", ::VeskData::InfoValue());
  EXPECT_EQ(service->GetLevelAndLesson("p1"), std::pair(1, 0));  // no lesson number in the id

  // A child the records place in no program is at the level the host gave (the placement's),
  // 1 when it gave none; a known program's level wins over it.
  int hostLevel = 0;
  Configuration::ProgramConfig::Fields rhyme;
  rhyme.id = "rhyme", rhyme.order = 2;
  auto placed = std::make_shared<DefaultDailyReportService>(
      records, nullptr,
      std::make_shared<Configuration::ProgramConfigRegistry>(
          std::vector<std::shared_ptr<Configuration::ProgramConfig>>{
              Configuration::ProgramConfig::Construct(rhyme)}),
      [](const Model::DailyReportCardModel&) {}, [&] { return hostLevel; });
  struct Case {
    int host;
    std::string program;
    int level;
  } cases[] = {{0, "unknown", 1}, {3, "unknown", 3}, {3, "rhyme", 3}, {1, "rhyme", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.host) + " " + c.program);
    hostLevel = c.host;
    // Cleared first, so that each case sees only its own program.
    records->latest = {};
    records->latest.Add("program", c.program);
    EXPECT_EQ(placed->GetLevelAndLesson("p1").first, c.level);
  }
  records->latest = {};
  hostLevel = 3;
  // Card goes through the fixture's service, so the one with a host level takes its place. With no
  // program at all, the preview uses the host's level as well.
  service = placed;
  EXPECT_EQ(Card("p1").Level(), 3);

  auto empty = service->GetDailyReportPreviewAsync("");
  // Done on return, without a step of the main thread.
  ASSERT_TRUE(empty.IsCompleted());
  EXPECT_EQ(empty.Result().ID(), "");
  EXPECT_TRUE(empty.Result().StatsOrderedByMostRecent().empty());
}

}  // namespace
}  // namespace VazDashboard::Services
