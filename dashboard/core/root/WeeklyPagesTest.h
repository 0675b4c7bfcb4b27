/*
 * Drives the speech and study-time presenters over real report repositories whose data sources are
 * in-memory fakes. A GetAsync call on a fake leaves a pending task that the test completes with
 * Answer, usually with a report built by that fake's Report. When one week's data is asked for
 * later, the fake finds its numbers by the address of the week object that Report created. The
 * fixture opens the dashboard and sets profile p1; a test then calls MakeSpeechProgress or
 * MakeDailyMetrics before the matching tile accessor, because the tile sets are null until then.
 */
#pragma once
// The weekly metrics page and the speech progress tab on the dashboard's own view templates, over
// the real weekly repositories whose reports the tests hand out.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "dashboard/analysis/progress/SpeechProgress.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/core/root/HomeTestKit.h"
#include "dashboard/home/DailyMetrics.h"
#include "dashboard/home/LearningPath.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

using Model::ProfileProgramID;
namespace DM = Model::DailyMetrics;
namespace SM = Model::SpeechAnalysisDailyMetrics;

// Reports stay open until the test gives them, per profile.
template <class Report>
class PendingReports {
 public:
  // Each call opens its own source, so two requests for one profile stay open side by side until a
  // single Answer completes both. An id without a profile is filed under the empty string and is
  // answered by that same key.
  Engine::Task<std::shared_ptr<Report>> Ask(const ProfileProgramID& id) {
    std::lock_guard lock(mutex);
    asked.push_back(id.ProfileID().value_or(""));
    sources[asked.back()].emplace_back();
    return sources[asked.back()].back().Task();
  }
  // Completes the requests open at this moment and keeps nothing for later: a request made
  // afterwards waits for another Answer, and with no request open the report is dropped.
  void Answer(const std::string& profile, std::shared_ptr<Report> report) {
    std::vector<Engine::TaskCompletionSource<std::shared_ptr<Report>>> open;
    {
      std::lock_guard lock(mutex);
      open.swap(sources[profile]);
    }
    // Runs after the lock is released, because a continuation that runs inside TrySetResult and
    // asks again would otherwise block on the mutex this thread already holds.
    for (auto& source : open) source.TrySetResult(report);
  }
  // Gives a copy in request order, repeats and already answered requests included, so a test can
  // check how often a profile was asked for.
  std::vector<std::string> Asked() {
    std::lock_guard lock(mutex);
    return asked;
  }

 private:
  std::mutex mutex;
  std::vector<std::string> asked;
  // Holds unanswered requests only; Answer swaps a profile's list for an empty one.
  std::map<std::string, std::vector<Engine::TaskCompletionSource<std::shared_ptr<Report>>>> sources;
};

// A week's numbers by its first day.
struct SpeechWeek {
  // The week runs for seven days from here: 3 August gives an Until of 10 August.
  Engine::DateTime from;
  int count;
  float accuracy;
};

// Speech fake: whole reports wait for the test, while the data of a single week is answered at
// once from the numbers registered by Report.
class SpeechSource : public Repository::SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsDataSource,
                     public PendingReports<SM::SpeechAnalysisDailyMetricsReportModel> {
 public:
  using ReportPtr = std::shared_ptr<SM::SpeechAnalysisDailyMetricsReportModel>;
  Engine::Task<ReportPtr> GetAsync(const ProfileProgramID& id) override { return Ask(id); }
  // Completes at once with an empty list and leaves no trace in Asked.
  Engine::Task<std::vector<ReportPtr>> GetAllAsync() override {
    return Engine::Task<std::vector<ReportPtr>>::FromResult(std::vector<ReportPtr>{});
  }
  // The index must lie within the report's weeks. The same data object is set on the week and
  // returned, so a change through one is seen through the other.
  Engine::Task<std::shared_ptr<SM::SpeechAnalysisDailyMetricsDataModel>> GetWeeklyDataForReport(const ReportPtr& report,
                                                                                                  int index) override {
    auto week = report->WeeklyReports()[static_cast<std::size_t>(index)];
    auto data = std::make_shared<SM::SpeechAnalysisDailyMetricsDataModel>(
        std::vector<SM::SpeechAnalysisDailyReportModel>{});
    std::lock_guard lock(numbersMutex);
    // A week that did not come from this source's Report has no entry, and the lookup then adds
    // one with a count and accuracy of zero.
    data->TotalSpeechCount = numbers[week.get()].first;
    data->TotalAccuracy = numbers[week.get()].second;
    week->SetData(data);
    return Engine::Task<std::shared_ptr<SM::SpeechAnalysisDailyMetricsDataModel>>::FromResult(data);
  }
  // Newest week first.
  ReportPtr Report(const std::string& profile, const std::vector<SpeechWeek>& weeks, int lifetimeCount,
                   float lifetimeAccuracy) {
    std::vector<std::shared_ptr<SM::SpeechAnalysisDailyMetricsWeeklyModel>> list;
    std::lock_guard lock(numbersMutex);
    for (const auto& w : weeks) {
      auto week = std::make_shared<SM::SpeechAnalysisDailyMetricsWeeklyModel>();
      week->From = w.from;
      week->Until = w.from.AddDays(7);
      // Keyed by address, so the numbers belong to this very object and not to its dates; two
      // reports over the same week can carry different numbers.
      numbers[week.get()] = {w.count, w.accuracy};
      list.push_back(week);
    }
    // The newest-first order matters here: the last entry gives the start and the first one the
    // end, so weeks from 3 August and 27 July make a report from 27 July to 10 August. The list
    // must not be empty.
    auto report = std::make_shared<SM::SpeechAnalysisDailyMetricsReportModel>(
        ProfileProgramID::GetForProfile(profile), weeks.back().from, weeks.front().from.AddDays(7), list);
    // Lifetime numbers are taken as given, not added up from the weeks, so a test can choose
    // totals that differ from the weekly sums.
    report->LifetimeSpeechCount = lifetimeCount;
    report->LifetimeAccuracy = lifetimeAccuracy;
    return report;
  }

 private:
  std::mutex numbersMutex;
  std::map<const SM::SpeechAnalysisDailyMetricsWeeklyModel*, std::pair<int, float>> numbers;
};

// Study-time counterpart of the speech fake, with the same address lookup. Its weeks carry minutes
// only: word counts are zero and there are no daily or level rows.
class TimeSource : public Repository::DailyMetrics::IDailyMetricsDataSource,
                   public PendingReports<DM::DailyMetricsReportModel> {
 public:
  using ReportPtr = std::shared_ptr<DM::DailyMetricsReportModel>;
  Engine::Task<ReportPtr> GetAsync(const ProfileProgramID& id) override { return Ask(id); }
  Engine::Task<std::vector<ReportPtr>> GetAllAsync() override {
    return Engine::Task<std::vector<ReportPtr>>::FromResult(std::vector<ReportPtr>{});
  }
  Engine::Task<std::shared_ptr<DM::DailyMetricsDataModel>> GetWeeklyDataForReport(const ReportPtr& report,
                                                                                   int index) override {
    auto week = report->WeeklyReports()[static_cast<std::size_t>(index)];
    auto data = std::make_shared<DM::DailyMetricsDataModel>(0, std::vector<Model::DailyReportModel>{},
                                                            std::vector<Model::LevelReportModel>{});
    std::lock_guard lock(minutesMutex);
    // Set after construction, since the model sums its total from the daily reports and there are
    // none here.
    data->TotalTimeSpent = Engine::TimeSpan::FromMinutes(minutes[week.get()]);
    week->Data = data;
    return Engine::Task<std::shared_ptr<DM::DailyMetricsDataModel>>::FromResult(data);
  }
  // Weeks from the newest, each with its study minutes.
  ReportPtr Report(const std::string& profile, const std::vector<std::pair<Engine::DateTime, double>>& weeks) {
    std::vector<std::shared_ptr<DM::DailyMetricsWeeklyModel>> list;
    std::lock_guard lock(minutesMutex);
    for (const auto& [from, studied] : weeks) {
      auto week = std::make_shared<DM::DailyMetricsWeeklyModel>();
      week->From = from;
      week->Until = from.AddDays(7);
      minutes[week.get()] = studied;
      list.push_back(week);
    }
    // Needs at least one week, newest first, as both ends of the report are read from the list.
    return std::make_shared<DM::DailyMetricsReportModel>(ProfileProgramID::GetForProfile(profile),
                                                         weeks.back().first, weeks.front().first.AddDays(7), list);
  }

 private:
  std::mutex minutesMutex;
  std::map<const DM::DailyMetricsWeeklyModel*, double> minutes;
};

// Two Mondays seven days apart, so a week starting on the second constant ends exactly where a
// week starting on this one begins.
const Engine::DateTime kMonday3{2026, 8, 3};
const Engine::DateTime kMonday27{2026, 7, 27};

class WeeklyPagesTest : public HomeTestKit::OpenDashboardTest {
 protected:
  void SetUp() override {
    OpenDashboardTest::SetUp();
    texts->SetLocalized("DATE_FORMAT_1", "{1}/{2}");
    texts->SetLocalized("THIS_WEEK", "This week");
    texts->SetLocalized("TOTAL", "Total");
    Open();
    // A fatal assertion inside Open returns only from Open; this check stops the setup before root
    // is used.
    ASSERT_FALSE(HasFatalFailure());
    profileID = root->ProfileInformationRepository()->ProfileID();
    profileID->SetValue("p1");
    Settle();
  }
  // The presenters hold views and parts taken from root, so they are released before the base
  // class tears the dashboard down. Left alone, they would live until the fixture is destroyed,
  // after TearDown.
  void TearDown() override {
    speech.reset();
    daily.reset();
    OpenDashboardTest::TearDown();
  }
  // A view of another type is recorded as a non-fatal failure and given as null, so the test runs
  // on and must check the pointer before using it.
  template <class P, class I, class V>
  V* Resolve(const std::string& contract = {}) {
    auto* view = dynamic_cast<V*>(root->Views()->Resolve<P, I>(contract));
    EXPECT_NE(view, nullptr);
    return view;
  }
  // Null for a missing presenter or a view of another type, without recording a failure.
  template <class V>
  static V* ViewOf(const std::shared_ptr<IPresenter>& presenter) {
    return presenter ? dynamic_cast<V*>(presenter->View()) : nullptr;
  }
  static bool Shows(const LabelView* label, const std::string& text) {
    return label && label->label && label->label->text() == text;
  }
  // The graph's background button pressed and two frames: on the page the bars and labels drawn
  // over the background take a touch at any fixed point.
  static void PressBackground(GraphView* graph) {
    // Leaves only this helper on failure; the calling test continues.
    ASSERT_NE(graph, nullptr);
    graph->backgroundButton->Press();
    StepFrames(2);
  }
  static Engine::Transform* ParentOf(IView* view) {
    auto* component = dynamic_cast<Engine::Component*>(view);
    return component ? component->transform()->parent() : nullptr;
  }
  // True only when the object and all its parents are active.
  static bool Active(Engine::GameObject* object) { return object && object->activeInHierarchy(); }
  static std::string Dates(IPresenter& range) {
    auto* view = dynamic_cast<DateRangeView*>(range.View());
    if (!view || !view->fromDateView || !view->untilDateView) return "<none>";
    return view->fromDateView->label->text() + " - " + view->untilDateView->label->text();
  }

  // The repository comes first because the tiles and the presenter must share its live values; one
  // answered report then feeds them all.
  void MakeSpeechProgress() {
    speechRepository =
        std::make_shared<Repository::SpeechScoreDailyMetrics::SpeechScoreDailyMetricsReportRepository>(speechSource);
    auto tile = [this](const char* title, auto count, auto accuracy) {
      return std::make_shared<SpeechCountAndAccuracyWidgetPresenter>(
          root->Views()->Resolve<SpeechCountAndAccuracyWidgetPresenter, ISpeechCountAndAccuracyReportWidgetView>(),
          title, count, accuracy);
    };
    // The order fixes the indices used by SpeechTile: 0 is this week, 1 is the total.
    speechTiles = std::make_shared<const SpeechProgressPresenter::Statistics>(SpeechProgressPresenter::Statistics{
        tile("THIS_WEEK", speechRepository->WeeklySpeechCount(), speechRepository->WeeklyAccuracy()),
        tile("TOTAL", speechRepository->TotalSpeechCount(), speechRepository->TotalAccuracy())});
    speech = std::make_shared<SpeechProgressPresenter>(
        root->Views()->Resolve<SpeechProgressPresenter, ISpeechProgressView>(), speechRepository, profileID,
        root->SpeechCountGraph(), root->AccuracyGraph(), speechTiles, root->SpeechAnalysisDateRange(),
        root->SpeechAnalysisDateRangePicker());
  }
  // Built in the same order as the speech side: repository, tiles, then the presenter that
  // receives both.
  void MakeDailyMetrics() {
    dailyRepository = std::make_shared<Repository::DailyMetrics::DailyMetricsReportRepository>(timeSource);
    auto tile = [this](const char* title, auto time, auto words) {
      return std::make_shared<TimeAndWordsReportWidgetPresenter>(
          root->Views()->Resolve<TimeAndWordsReportWidgetPresenter, ITimeAndWordsReportWidgetView>(), title, time,
          words);
    };
    timeTiles = std::make_shared<const DailyMetricsPresenter::Statistics>(DailyMetricsPresenter::Statistics{
        tile("THIS_WEEK", dailyRepository->WeeklyTimeSpent(), dailyRepository->WeeklyKeywordCount()),
        tile("TOTAL", dailyRepository->TotalTimeSpent(), dailyRepository->TotalKeywordCount())});
    daily = std::make_shared<DailyMetricsPresenter>(
        root->Views()->Resolve<DailyMetricsPresenter, IDailyMetricsView>(), dailyRepository, profileID,
        root->TimeSpentGraph(), root->KeywordGraph(), timeTiles, root->HomeDateRange(), root->DateRangePicker());
  }
  // Valid for 0 and 1, once MakeSpeechProgress has run.
  SpeechCountAndAccuracyReportWidgetView* SpeechTile(int i) {
    return ViewOf<SpeechCountAndAccuracyReportWidgetView>((*speechTiles)[static_cast<std::size_t>(i)]);
  }
  TimeAndWordsReportWidgetView* TimeTile(int i) {
    return ViewOf<TimeAndWordsReportWidgetView>((*timeTiles)[static_cast<std::size_t>(i)]);
  }

  // The dashboard's own live value, also handed to the presenters, so setting it in a test changes
  // the profile for both.
  Repository::Profile::LiveValue<std::string> profileID;
  std::shared_ptr<SpeechSource> speechSource = std::make_shared<SpeechSource>();
  std::shared_ptr<TimeSource> timeSource = std::make_shared<TimeSource>();
  std::shared_ptr<Repository::SpeechScoreDailyMetrics::SpeechScoreDailyMetricsReportRepository> speechRepository;
  std::shared_ptr<Repository::DailyMetrics::DailyMetricsReportRepository> dailyRepository;
  std::shared_ptr<const SpeechProgressPresenter::Statistics> speechTiles;
  std::shared_ptr<const DailyMetricsPresenter::Statistics> timeTiles;
  std::shared_ptr<SpeechProgressPresenter> speech;
  std::shared_ptr<DailyMetricsPresenter> daily;
};

}  // namespace VazDashboard
