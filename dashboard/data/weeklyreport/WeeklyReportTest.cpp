#include "dashboard/data/weeklyreport/DefaultWeeklyReportService.h"
#include "dashboard/data/weeklyreport/LocalWeeklyReportDataSource.h"
#include "dashboard/data/weeklyreport/RandomWeeklyReportDataSource.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/data/weeklyreport/WeeklyReportNotificationService.h"
#include "dashboard/data/weeklyreport/WeeklyReportRepository.h"

#include <gtest/gtest.h>

#include "core/storage/LocalFileStorage.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "platform/runtime/Errors.h"
#include "records/database/OfflineDataCollection.h"
#include "tests/peers/TempFolder.h"

namespace VazDashboard::Repository::WeeklyReport {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

// The real records, with canned completion and cards; remembers the card range.
class Records : public ::VeskData::OfflineDataCollection {
 public:
  std::vector<::VeskData::ProgramCompletion> completion;
  ::VeskData::OptTime cardFrom, cardUntil, projectionFrom;
  std::vector<::VeskData::ProgramCompletion> GetProgramCompletion(const ::VeskData::OptText&,
                                                                  const ::VeskData::OptText&,
                                                                  ::VeskData::OptTime,
                                                                  ::VeskData::OptTime) override {
    return completion;
  }
  ::VeskData::ReportCard GetReportCard(const ::VeskData::OptText&, ::VeskData::OptTime from,
                                       ::VeskData::OptTime until) override {
    cardFrom = from, cardUntil = until;
    return {1, 2, 3, 4, 5, 6, 7, 8};
  }
  ::VeskData::ProjectionCard GetProjectionCard(const ::VeskData::OptText&, ::VeskData::OptTime from,
                                               ::VeskData::OptTime) override {
    projectionFrom = from;
    return {9, 10, 11};
  }
};

class WeeklyReportTest : public DashboardTest {
 protected:
  static DateTime Local(int y, int m, int d, int h = 0) {
    return DateTime(y, m, d, h, 0, 0, DateTimeKind::Local);
  }
  void SetToday(DateTime local) { clock->Set(local.ToUniversalTime()); }
  static std::shared_ptr<Configuration::ProgramConfigRegistry> Programs() {
    std::vector<std::shared_ptr<Configuration::ProgramConfig>> entries;
    for (auto [id, order] : {std::pair("rhyme", 0), std::pair("zentri", 2)}) {
      Configuration::ProgramConfig::Fields f;
      f.id = id, f.order = order;
      entries.push_back(Configuration::ProgramConfig::Construct(f));
    }
    return std::make_shared<Configuration::ProgramConfigRegistry>(entries);
  }

  Engine::ScopedTimeZone zone{std::make_shared<Engine::FixedOffsetTimeZone>(TimeSpan::FromHours(-5))};
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  Engine::ScopedClock scopedClock{clock};
  Peers::TempFolder folder;
};

TEST_F(WeeklyReportTest, LocalReportCoversTheWeekBeforeTheReportDayWithTheLevelOfCompletedPrograms) {
  auto records = std::make_shared<Records>();
  LocalWeeklyReportDataSource source(records, Engine::DayOfWeek::Sunday, 0.9f, Programs());
  struct Case {
    DateTime today, reportDate;
    std::vector<::VeskData::ProgramCompletion> completion;
    std::string level;
  } cases[] = {
      {Local(2025, 1, 8, 15), Local(2025, 1, 5), {{"zentri", "p", 95, 100}}, "3"},  // a Wednesday
      {Local(2025, 1, 5, 23), Local(2025, 1, 5), {{"zentri", "p", 85, 100}}, "1"},  // a Sunday
      {Local(2025, 1, 4, 1),
       Local(2024, 12, 29),
       {{"rhyme", "p", 9, 10}, {"x", "p", 1, 1}},
       "1"},  // over the new year
      {Local(2025, 1, 8), Local(2025, 1, 5), {{"zentri", "p", 0, 0}, {"rhyme", "p", 1, 1}}, "1"},
  };
  for (const auto& c : cases) {
    SetToday(c.today);
    records->completion = c.completion;
    auto report = source.GetAsync("p").Result();
    EXPECT_EQ(report->GeneratedDate, c.reportDate) << c.today.ToString();
    EXPECT_EQ(records->cardFrom, c.reportDate.AddDays(-7));
    EXPECT_EQ(records->cardUntil, c.reportDate);
    EXPECT_EQ(records->projectionFrom, c.reportDate.AddDays(-7));
    EXPECT_EQ(report->Level, c.level) << c.today.ToString();
  }
  // The level the host gave (the placement's) stands until a higher program is done.
  int hostLevel = 0;
  LocalWeeklyReportDataSource placed(records, Engine::DayOfWeek::Sunday, 0.9f, Programs(),
                                     [&] { return hostLevel; });
  SetToday(Local(2025, 1, 8, 15));
  struct Placed {
    int host;
    std::vector<::VeskData::ProgramCompletion> completion;
    std::string level;
  } placedCases[] = {
      {0, {}, "1"}, {2, {}, "2"}, {2, {{"zentri", "p", 95, 100}}, "3"}, {3, {{"rhyme", "p", 1, 1}}, "3"}};
  for (const auto& c : placedCases) {
    hostLevel = c.host;
    records->completion = c.completion;
    EXPECT_EQ(placed.GetAsync("p").Result()->Level, c.level) << c.host;
  }
  records->completion = {};

  auto report = source.GetAsync("p").Result();
  EXPECT_EQ(std::tuple(report->ActivityCountUserScheduled, report->WordCountUserScheduled,
                       report->ActivityCountAlgorithmScheduled, report->WordCountAlgorithmScheduled,
                       report->WordCountTested, report->WordCountSuccessful, report->WordCountExposed,
                       report->ActivityCountExposed),
            std::tuple(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ(std::tuple(report->WordCountProjectionTest, report->WordCountProjectionReview,
                       report->WordCountProjectionExposed),
            std::tuple(9, 10, 11));
  EXPECT_FALSE(report->HideUntilNextWeek);
  EXPECT_THROW(source.GetAllAsync().Result(), Engine::NotImplementedException);
  EXPECT_THROW(source.SaveWeeklyReport(report).Wait(), Engine::NotImplementedException);
}

TEST_F(WeeklyReportTest, RandomReportIsKeptForTheReportWeekWithinItsRanges) {
  RandomWeeklyReportDataSource source(Engine::DayOfWeek::Sunday);
  SetToday(Local(2025, 1, 6, 10));  // Monday
  auto first = source.GetAsync("p").Result();
  SetToday(Local(2025, 1, 11, 22));  // Saturday
  EXPECT_EQ(source.GetAsync("p").Result(), first);
  EXPECT_EQ(first->GeneratedDate, Local(2025, 1, 5));
  const int level = std::stoi(first->Level);
  EXPECT_GE(level, 1);
  EXPECT_LE(level, 5);
  EXPECT_LE(first->ActivityCountExposed,
            first->ActivityCountAlgorithmScheduled + first->ActivityCountUserScheduled);
  EXPECT_LE(first->WordCountSuccessful, first->WordCountTested);
  SetToday(Local(2025, 1, 12, 0));  // the next report day
  auto next = source.GetAsync("p").Result();
  EXPECT_NE(next, first);
  EXPECT_EQ(next->GeneratedDate, Local(2025, 1, 12));

  auto saved = std::make_shared<WeeklyReportModel>("q");
  saved->GeneratedDate = Local(2025, 1, 12);
  source.SaveWeeklyReport(saved).Wait();
  EXPECT_EQ(source.GetAsync("q").Result(), saved);
  EXPECT_THROW(source.GetAllAsync().Result(), Engine::NotImplementedException);
}

TEST_F(WeeklyReportTest, AHiddenReportStaysAwayUntilTheNextReportDayAcrossRuns) {
  const auto path = folder / "WeeklyReport.dat";
  auto service = std::make_shared<Services::WeeklyReportNotificationService>(
      std::make_shared<Utils::IO::LocalFileStorage>(path), Engine::DayOfWeek::Sunday);
  SetToday(Local(2025, 1, 6, 9));                        // Monday
  EXPECT_TRUE(service->ShouldDisplayWeeklyReport("p"));  // never shown
  EXPECT_FALSE(service->DisplayedWeeklyReportToday("p"));
  service->SetDisplayedWeeklyReport("p");
  service->HideUntilNextWeek("p", true);
  EXPECT_TRUE(service->DisplayedWeeklyReportToday("p"));

  // A new store over the same file.
  service = std::make_shared<Services::WeeklyReportNotificationService>(
      std::make_shared<Utils::IO::LocalFileStorage>(path), Engine::DayOfWeek::Sunday);
  SetToday(Local(2025, 1, 11, 20));  // Saturday
  EXPECT_FALSE(service->ShouldDisplayWeeklyReport("p"));
  EXPECT_FALSE(service->DisplayedWeeklyReportToday("p"));
  SetToday(Local(2025, 1, 12, 8));  // Sunday
  EXPECT_TRUE(service->ShouldDisplayWeeklyReport("p"));
  service->HideUntilNextWeek("p", false);
  EXPECT_TRUE(service->ShouldDisplayWeeklyReport("p"));
  // A report of no profile yet (shown before the host posts the id) is not remembered.
  EXPECT_NO_THROW(service->SetDisplayedWeeklyReport(""));
  EXPECT_NO_THROW(service->HideUntilNextWeek("", true));
  EXPECT_FALSE(service->DisplayedWeeklyReportToday(""));
  EXPECT_TRUE(service->ShouldDisplayWeeklyReport(""));
  EXPECT_TRUE(Utils::IO::LocalFileStorage(path).ContainsKey("p"));
}

class FixedRepository : public IWeeklyReportRepository {
 public:
  Engine::Task<Report> answer;
  Engine::Task<Report> GetWeeklyReport(const std::string&) override { return answer; }
  Engine::Task<void> SaveWeeklyReport(Report) override { return Engine::Task<>::CompletedTask(); }
};

class HiddenFor : public Services::IWeeklyReportNotificationService {
 public:
  bool should = true;
  bool DisplayedWeeklyReportToday(const std::string&) override { return false; }
  void SetDisplayedWeeklyReport(const std::string&) override {}
  bool ShouldDisplayWeeklyReport(const std::string&) override { return should; }
  void HideUntilNextWeek(const std::string&, bool) override {}
};

TEST_F(WeeklyReportTest, TheServiceShowsAFetchedReportOnlyWhenReadyAndNeverAFailedOne) {
  auto repository = std::make_shared<FixedRepository>();
  auto notifications = std::make_shared<HiddenFor>();
  std::vector<std::string> shown;
  Services::DefaultWeeklyReportService service(notifications, repository,
                                               [&](const Report& r) { shown.push_back(r->ID()); });
  repository->answer = Engine::Task<>::FromResult(std::make_shared<WeeklyReportModel>("p"));
  notifications->should = false;
  service.DisplayIfReady("p");
  Step();
  EXPECT_TRUE(shown.empty());
  service.Display("p");
  notifications->should = true;
  service.DisplayIfReady("p");
  EXPECT_TRUE(StepUntilDone([&] { return shown.size() == 2; }));
  repository->answer =
      Engine::Task<>::FromException<Report>(std::make_exception_ptr(std::runtime_error("x")));
  service.Display("p");
  Step();
  Step();
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(service.GetWeeklyReportAsync("p").IsFaulted(), true);
}

}  // namespace
}  // namespace VazDashboard::Repository::WeeklyReport
