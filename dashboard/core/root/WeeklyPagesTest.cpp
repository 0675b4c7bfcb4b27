// The weekly metrics page and the speech progress tab on the dashboard's own view templates, over
// the real weekly repositories whose reports the test hands out: the week picker, the graph
// switch, full screen, the tiles, and reports that arrive for a child no longer selected.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dashboard/analysis/progress/SpeechProgress.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/root/HomeTestKit.h"
#include "dashboard/data/DailyMetrics.h"
#include "dashboard/data/DailyMetricsRepository.h"
#include "dashboard/data/PhonemeStatistics.h"
#include "dashboard/data/ProfileInformation.h"
#include "dashboard/data/ProgressModels.h"
#include "dashboard/data/SpeechScoreDailyMetrics.h"
#include "dashboard/data/WeeklyReport.h"
#include "dashboard/home/DailyMetrics.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/Labels.h"
#include "dashboard/widgets/WeeklyGraphs.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VazDashboard {
namespace {

using Model::ProfileProgramID;
namespace DM = Model::DailyMetrics;
namespace SM = Model::SpeechAnalysisDailyMetrics;

// Reports stay open until the test gives them, per profile.
template <class Report>
class PendingReports {
 public:
  // The request is noted and its source opened under one lock, so once Asked lists a profile,
  // Answer can already complete it. An id without a profile is filed under the empty string.
  Engine::Task<std::shared_ptr<Report>> Ask(const ProfileProgramID& id) {
    std::lock_guard lock(mutex);
    asked.push_back(id.ProfileID().value_or(""));
    sources[asked.back()].emplace_back();
    return sources[asked.back()].back().Task();
  }
  // The open sources are moved out under the lock and completed after it is released. A
  // continuation that runs inside TrySetResult and asks again would otherwise block on the mutex
  // its own thread holds. The swap also leaves the profile with no open requests.
  void Answer(const std::string& profile, std::shared_ptr<Report> report) {
    std::vector<Engine::TaskCompletionSource<std::shared_ptr<Report>>> open;
    {
      std::lock_guard lock(mutex);
      open.swap(sources[profile]);
    }
    for (auto& source : open) source.TrySetResult(report);
  }
  // Returns a copy, so a test can compare it while further requests come in.
  std::vector<std::string> Asked() {
    std::lock_guard lock(mutex);
    return asked;
  }

 private:
  // Guards both asked and sources.
  std::mutex mutex;
  std::vector<std::string> asked;
  std::map<std::string, std::vector<Engine::TaskCompletionSource<std::shared_ptr<Report>>>> sources;
};

// A week's numbers by its first day.
struct SpeechWeek {
  Engine::DateTime from;
  int count;
  // In percent, not as a share: 80.4 is shown as 80.
  float accuracy;
};

// Hands out speech reports when the test answers and the weeks' numbers at once. Report notes the
// numbers for the weeks it makes, and GetWeeklyDataForReport finds them again when a week is
// opened.
class SpeechSource : public Repository::SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsDataSource,
                     public PendingReports<SM::SpeechAnalysisDailyMetricsReportModel> {
 public:
  using ReportPtr = std::shared_ptr<SM::SpeechAnalysisDailyMetricsReportModel>;
  Engine::Task<ReportPtr> GetAsync(const ProfileProgramID& id) override { return Ask(id); }
  // No stored reports, so what reaches the repository comes through GetAsync.
  Engine::Task<std::vector<ReportPtr>> GetAllAsync() override {
    return Engine::Task<std::vector<ReportPtr>>::FromResult(std::vector<ReportPtr>{});
  }
  Engine::Task<std::shared_ptr<SM::SpeechAnalysisDailyMetricsDataModel>> GetWeeklyDataForReport(const ReportPtr& report,
                                                                                                  int index) override {
    // The index counts from the newest week and must lie within the report.
    auto week = report->WeeklyReports()[static_cast<std::size_t>(index)];
    auto data = std::make_shared<SM::SpeechAnalysisDailyMetricsDataModel>(
        std::vector<SM::SpeechAnalysisDailyReportModel>{});
    std::lock_guard lock(numbersMutex);
    // Looked up by the week's address. A week that Report didn't make would read as zero speeches
    // and zero accuracy.
    data->TotalSpeechCount = numbers[week.get()].first;
    data->TotalAccuracy = numbers[week.get()].second;
    // The data is attached to the week as well as returned, so it can be read from either.
    week->SetData(data);
    return Engine::Task<std::shared_ptr<SM::SpeechAnalysisDailyMetricsDataModel>>::FromResult(data);
  }
  // Newest week first.
  ReportPtr Report(const std::string& profile, const std::vector<SpeechWeek>& weeks, int lifetimeCount,
                   float lifetimeAccuracy) {
    // The weeks have to be given from newest to oldest and there must be at least one, because the
    // report's range is taken from the first and last entries.
    std::vector<std::shared_ptr<SM::SpeechAnalysisDailyMetricsWeeklyModel>> list;
    std::lock_guard lock(numbersMutex);
    for (const auto& w : weeks) {
      auto week = std::make_shared<SM::SpeechAnalysisDailyMetricsWeeklyModel>();
      week->From = w.from;
      // The end is the first day after the week: from 3 August it is 10 August, which the date
      // range shows as 8/3 - 8/9.
      week->Until = w.from.AddDays(7);
      // The address works as a key because the report's list keeps the week alive.
      numbers[week.get()] = {w.count, w.accuracy};
      list.push_back(week);
    }
    // For weeks from 3 August and 27 July the report runs from 27 July to 10 August.
    auto report = std::make_shared<SM::SpeechAnalysisDailyMetricsReportModel>(
        ProfileProgramID::GetForProfile(profile), weeks.back().from, weeks.front().from.AddDays(7), list);
    // The lifetime numbers are given separately and needn't be the sum of the weeks, so a test can
    // tell the two tiles apart: 7 and 2 speeches in the weeks, 12 in total.
    report->LifetimeSpeechCount = lifetimeCount;
    report->LifetimeAccuracy = lifetimeAccuracy;
    return report;
  }

 private:
  // Separate from the mutex for open requests; this one guards the weeks' numbers.
  std::mutex numbersMutex;
  std::map<const SM::SpeechAnalysisDailyMetricsWeeklyModel*, std::pair<int, float>> numbers;
};

// The same arrangement for study time: reports wait for the test, while a week's minutes are
// served at once from what Report noted.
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
    // Starts with no daily or level entries, so the total set below is the only time this source
    // gives the week.
    auto data = std::make_shared<DM::DailyMetricsDataModel>(0, std::vector<Model::DailyReportModel>{},
                                                            std::vector<Model::LevelReportModel>{});
    std::lock_guard lock(minutesMutex);
    // Turns the minutes into a time span, which the tile splits: 90 minutes show as 1 hour and 30
    // minutes.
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
      // Kept by address for GetWeeklyDataForReport, while the list holds the week itself.
      minutes[week.get()] = studied;
      list.push_back(week);
    }
    // As with speech, the list needs at least one week, newest first, for its ends to give the
    // range.
    return std::make_shared<DM::DailyMetricsReportModel>(ProfileProgramID::GetForProfile(profile),
                                                         weeks.back().first, weeks.front().first.AddDays(7), list);
  }

 private:
  std::mutex minutesMutex;
  std::map<const DM::DailyMetricsWeeklyModel*, double> minutes;
};

// Two Mondays in a row, so the weeks starting on them meet without a gap: 27 July plus seven days
// is 3 August.
const Engine::DateTime kMonday3{2026, 8, 3};
const Engine::DateTime kMonday27{2026, 7, 27};

// Opens the dashboard and lets a test put its own presenter, over a source it controls, on the
// dashboard's templates. Graphs, date range and picker are still those of root, which is why the
// tests look them up there.
class WeeklyPagesTest : public HomeTestKit::OpenDashboardTest {
 protected:
  void SetUp() override {
    OpenDashboardTest::SetUp();
    // Leaves month and day in the dates, so 3 August 2026 reads 8/3.
    texts->SetLocalized("DATE_FORMAT_1", "{1}/{2}");
    texts->SetLocalized("THIS_WEEK", "This week");
    texts->SetLocalized("TOTAL", "Total");
    Open();
    // Stops here if Open failed fatally, as root is read next.
    ASSERT_FALSE(HasFatalFailure());
    profileID = root->ProfileInformationRepository()->ProfileID();
    profileID->SetValue("p1");
    Settle();
  }
  void TearDown() override {
    // Both presenters use views and graphs from root, so they are released before the base fixture
    // is torn down. A test that made just one of them resets a null pointer, which does nothing.
    speech.reset();
    daily.reset();
    OpenDashboardTest::TearDown();
  }
  template <class P, class I, class V>
  V* Resolve(const std::string& contract = {}) {
    auto* view = dynamic_cast<V*>(root->Views()->Resolve<P, I>(contract));
    EXPECT_NE(view, nullptr);
    return view;
  }
  // Null for a missing presenter as well as for a view of another type.
  template <class V>
  static V* ViewOf(const std::shared_ptr<IPresenter>& presenter) {
    return presenter ? dynamic_cast<V*>(presenter->View()) : nullptr;
  }
  // False while the label or its text component is missing, so it can be polled before the view is
  // filled.
  static bool Shows(const LabelView* label, const std::string& text) {
    return label && label->label && label->label->text() == text;
  }
  // The graph's background button pressed and two frames: on the page the bars and labels drawn
  // over the background take a touch at any fixed point.
  static void PressBackground(GraphView* graph) {
    ASSERT_NE(graph, nullptr);
    // Presses the button directly, without a touch position.
    graph->backgroundButton->Press();
    StepFrames(2);
  }
  // An IView need not be a component, so the cast goes across to Component and gives null if it
  // isn't one. The tests use the parent to see where a graph has been placed.
  static Engine::Transform* ParentOf(IView* view) {
    auto* component = dynamic_cast<Engine::Component*>(view);
    return component ? component->transform()->parent() : nullptr;
  }
  // Looks at the whole chain of parents: an object switched on under a hidden one counts as
  // inactive.
  static bool Active(Engine::GameObject* object) { return object && object->activeInHierarchy(); }
  static std::string Dates(IPresenter& range) {
    auto* view = dynamic_cast<DateRangeView*>(range.View());
    if (!view || !view->fromDateView || !view->untilDateView) return "<none>";
    return view->fromDateView->label->text() + " - " + view->untilDateView->label->text();
  }

  // Builds repository, tiles and page in that order, as each is handed to the next. The page isn't
  // shown and nothing has been requested until the test calls Show.
  void MakeSpeechProgress() {
    speechRepository =
        std::make_shared<Repository::SpeechScoreDailyMetrics::SpeechScoreDailyMetricsReportRepository>(speechSource);
    auto tile = [this](const char* title, auto count, auto accuracy) {
      return std::make_shared<SpeechCountAndAccuracyWidgetPresenter>(
          root->Views()->Resolve<SpeechCountAndAccuracyWidgetPresenter, ISpeechCountAndAccuracyReportWidgetView>(),
          title, count, accuracy);
    };
    // The order matters to the tests: index 0 is the chosen week, index 1 the total. The tiles
    // follow the repository's live values rather than being filled by the test.
    speechTiles = std::make_shared<const SpeechProgressPresenter::Statistics>(SpeechProgressPresenter::Statistics{
        tile("THIS_WEEK", speechRepository->WeeklySpeechCount(), speechRepository->WeeklyAccuracy()),
        tile("TOTAL", speechRepository->TotalSpeechCount(), speechRepository->TotalAccuracy())});
    // Takes profileID itself, so setting another child on it reaches the page directly.
    speech = std::make_shared<SpeechProgressPresenter>(
        root->Views()->Resolve<SpeechProgressPresenter, ISpeechProgressView>(), speechRepository, profileID,
        root->SpeechCountGraph(), root->AccuracyGraph(), speechTiles, root->SpeechAnalysisDateRange(),
        root->SpeechAnalysisDateRangePicker());
  }
  // The time counterpart of MakeSpeechProgress, with the time and keyword graphs and the home
  // page's date range and picker.
  void MakeDailyMetrics() {
    dailyRepository = std::make_shared<Repository::DailyMetrics::DailyMetricsReportRepository>(timeSource);
    auto tile = [this](const char* title, auto time, auto words) {
      return std::make_shared<TimeAndWordsReportWidgetPresenter>(
          root->Views()->Resolve<TimeAndWordsReportWidgetPresenter, ITimeAndWordsReportWidgetView>(), title, time,
          words);
    };
    // Again the week first and the total second.
    timeTiles = std::make_shared<const DailyMetricsPresenter::Statistics>(DailyMetricsPresenter::Statistics{
        tile("THIS_WEEK", dailyRepository->WeeklyTimeSpent(), dailyRepository->WeeklyKeywordCount()),
        tile("TOTAL", dailyRepository->TotalTimeSpent(), dailyRepository->TotalKeywordCount())});
    daily = std::make_shared<DailyMetricsPresenter>(
        root->Views()->Resolve<DailyMetricsPresenter, IDailyMetricsView>(), dailyRepository, profileID,
        root->TimeSpentGraph(), root->KeywordGraph(), timeTiles, root->HomeDateRange(), root->DateRangePicker());
  }
  // Needs MakeSpeechProgress first, as speechTiles is null until then.
  SpeechCountAndAccuracyReportWidgetView* SpeechTile(int i) {
    return ViewOf<SpeechCountAndAccuracyReportWidgetView>((*speechTiles)[static_cast<std::size_t>(i)]);
  }
  // Needs MakeDailyMetrics first.
  TimeAndWordsReportWidgetView* TimeTile(int i) {
    return ViewOf<TimeAndWordsReportWidgetView>((*timeTiles)[static_cast<std::size_t>(i)]);
  }

  Repository::Profile::LiveValue<std::string> profileID;
  // Made with the fixture, so a test can reach the source both before and after its page is built.
  std::shared_ptr<SpeechSource> speechSource = std::make_shared<SpeechSource>();
  std::shared_ptr<TimeSource> timeSource = std::make_shared<TimeSource>();
  std::shared_ptr<Repository::SpeechScoreDailyMetrics::SpeechScoreDailyMetricsReportRepository> speechRepository;
  std::shared_ptr<Repository::DailyMetrics::DailyMetricsReportRepository> dailyRepository;
  std::shared_ptr<const SpeechProgressPresenter::Statistics> speechTiles;
  std::shared_ptr<const DailyMetricsPresenter::Statistics> timeTiles;
  std::shared_ptr<SpeechProgressPresenter> speech;
  std::shared_ptr<DailyMetricsPresenter> daily;
};

// Switches between the two graphs by touch, then hides and shows the tab, with the same child and
// with another. Both tiles have to follow the graph button, and the number of requests shows when
// a report is loaded.
TEST_F(WeeklyPagesTest, SpeechTilesShowCountOrAccuracyByTheGraphButtonTappedAndEachShowBringsBackTheCount) {
  MakeSpeechProgress();
  speech->Show();
  // Polls instead of stepping a fixed number of frames, since the request may take several to
  // reach the source.
  ASSERT_TRUE(StepUntilDone([&] { return speechSource->Asked().size() == 1; }));
  EXPECT_EQ(speechSource->Asked()[0], "p1");
  // The week has 7 speeches and the lifetime 12, so a tile bound to the wrong value would show the
  // other number.
  speechSource->Answer("p1", speechSource->Report("p1", {{kMonday3, 7, 80.4f}, {kMonday27, 2, 55}}, 12, 75));
  ASSERT_TRUE(StepUntilDone([&] { return Shows(SpeechTile(0)->speechCountLabel, "7"); }));
  ASSERT_TRUE(StepUntilDone([&] { return Shows(SpeechTile(1)->speechCountLabel, "12"); }));
  EXPECT_EQ(Dates(*root->SpeechAnalysisDateRange()), "8/3 - 8/9");

  auto* view = dynamic_cast<SpeechProgressView*>(speech->View());
  ASSERT_NE(view, nullptr);
  auto* countGraph = root->SpeechCountGraph()->View();
  auto* accuracyGraph = root->AccuracyGraph()->View();
  // Both tiles start on the count, with the accuracy part switched off.
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Active(SpeechTile(i)->speechCountContent));
    EXPECT_FALSE(Active(SpeechTile(i)->accuracyContent));
  }
  EXPECT_TRUE(root->SpeechCountGraph()->IsVisible());
  EXPECT_EQ(ParentOf(countGraph), view->graphContent);

  Tap(view->accuracyButton);
  // 80.4 shows as 80, with the percent sign in a label of its own.
  ASSERT_TRUE(StepUntilDone([&] { return Shows(SpeechTile(0)->accuracyLabel, "80"); }));
  ASSERT_TRUE(StepUntilDone([&] { return Shows(SpeechTile(1)->accuracyLabel, "75"); }));
  EXPECT_TRUE(Shows(SpeechTile(0)->accuracyPercentageLabel, "%"));
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Active(SpeechTile(i)->speechCountContent));
    EXPECT_TRUE(Active(SpeechTile(i)->accuracyContent));
  }
  EXPECT_TRUE(root->AccuracyGraph()->IsVisible());
  // The two graphs take turns in the same place: showing one hides the other.
  EXPECT_FALSE(root->SpeechCountGraph()->IsVisible());
  EXPECT_EQ(ParentOf(accuracyGraph), view->graphContent);
  EXPECT_EQ(speech->SelectedGraph(), SpeechProgressView::AccuracyGraphIndex);

  Tap(view->speechCountButton);
  EXPECT_TRUE(Active(SpeechTile(0)->speechCountContent));
  EXPECT_FALSE(Active(SpeechTile(0)->accuracyContent));
  EXPECT_TRUE(root->SpeechCountGraph()->IsVisible());
  EXPECT_FALSE(root->AccuracyGraph()->IsVisible());

  // Away on accuracy and back: the count again, and the same child is not loaded again.
  Tap(view->accuracyButton);
  speech->Hide();
  // Hiding the tab hides the graph it was showing, although that graph belongs to root.
  EXPECT_FALSE(root->AccuracyGraph()->IsVisible());
  Tap(view->accuracyButton);  // hidden: nobody listens
  speech->Show();
  Settle();
  EXPECT_EQ(speech->SelectedGraph(), SpeechProgressView::SpeechCountGraphIndex);
  EXPECT_TRUE(Active(SpeechTile(0)->speechCountContent));
  EXPECT_FALSE(Active(SpeechTile(1)->accuracyContent));
  EXPECT_TRUE(root->SpeechCountGraph()->IsVisible());
  // Still the one request from the first Show: neither the graph buttons nor coming back loaded
  // "p1" again.
  EXPECT_EQ(speechSource->Asked().size(), 1u);

  // A child chosen while the tab is hidden is loaded at the next show.
  speech->Hide();
  profileID->SetValue("p2");
  Settle();
  // The hidden tab doesn't ask for the new child yet.
  EXPECT_EQ(speechSource->Asked().size(), 1u);
  speech->Show();
  ASSERT_TRUE(StepUntilDone([&] { return speechSource->Asked().size() == 2; }));
  EXPECT_EQ(speechSource->Asked()[1], "p2");
}

// Changes the child twice while the first report is still open, then answers the last one first.
// Three requests are then open side by side, and only the one for "p3" may fill the tab.
TEST_F(WeeklyPagesTest, AReportForAChildNoLongerSelectedIsDropped) {
  MakeSpeechProgress();
  speech->Show();
  ASSERT_TRUE(StepUntilDone([&] { return speechSource->Asked().size() == 1; }));
  // Each switch waits until its request has reached the source, so that all three are really under
  // way before one is answered.
  profileID->SetValue("p2");
  ASSERT_TRUE(StepUntilDone([&] { return speechSource->Asked().size() == 2; }));
  profileID->SetValue("p3");
  ASSERT_TRUE(StepUntilDone([&] { return speechSource->Asked().size() == 3; }));
  EXPECT_EQ(speechSource->Asked(), (std::vector<std::string>{"p1", "p2", "p3"}));
  EXPECT_EQ(speech->SelectedMetricID(), ProfileProgramID::GetForProfile("p3"));

  speechSource->Answer("p3", speechSource->Report("p3", {{kMonday3, 3, 60}}, 3, 60));
  // The right numbers have to be on screen first, or the late reports would have nothing to
  // overwrite.
  ASSERT_TRUE(StepUntilDone([&] { return Shows(SpeechTile(0)->speechCountLabel, "3"); }));
  // The earlier children answer late: nothing of theirs reaches the tab.
  speechSource->Answer("p2", speechSource->Report("p2", {{kMonday27, 99, 99}}, 99, 99));
  // The late weeks carry 99 and 98, far from the expected 3, so either one would be noticed.
  speechSource->Answer("p1", speechSource->Report("p1", {{kMonday27, 98, 98}}, 98, 98));
  // Nothing is supposed to change, so there is no condition to wait for. The test lets 90 frames
  // pass to give a wrong update time to appear.
  for (int i = 0; i < 90; ++i) Step();
  EXPECT_TRUE(Shows(SpeechTile(0)->speechCountLabel, "3"));
  EXPECT_TRUE(Shows(SpeechTile(1)->speechCountLabel, "3"));
  EXPECT_EQ(speechRepository->WeeklyReports()->Value().size(), 1u);
  // The late reports also hold one week each, so the size above can't tell them apart. The dates
  // can: theirs would read 7/27 - 8/2.
  EXPECT_EQ(Dates(*root->SpeechAnalysisDateRange()), "8/3 - 8/9");
}

// Follows the daily metrics page from its first report through choosing a week, full screen and
// the keyword graph to being shown again. Each part starts from the state the one before it left.
TEST_F(WeeklyPagesTest, AWeekChosenInThePickerShowsItsDatesAndTimeAndTheGraphGoesFullScreenOnABackgroundPress) {
  MakeDailyMetrics();
  auto* view = dynamic_cast<DailyMetricsView*>(daily->View());
  ASSERT_NE(view, nullptr);
  daily->Show();
  ASSERT_TRUE(StepUntilDone([&] { return timeSource->Asked().size() == 1; }));
  // Before the report: no weeks, the selector keeps its dates.
  auto* picker = ViewOf<ItemPickerView>(root->DateRangePicker());
  ASSERT_NE(picker, nullptr);
  // Zero rows rather than a placeholder row.
  EXPECT_EQ(picker->ItemCount(), 0);
  // 90 and 30 minutes are chosen so that both weeks show 30 in the minutes label; the hours label
  // is what tells them apart.
  timeSource->Answer("p1", timeSource->Report("p1", {{kMonday3, 90}, {kMonday27, 30}}));
  ASSERT_TRUE(StepUntilDone([&] { return Shows(TimeTile(0)->minutesSpentLabel, "30"); }));
  ASSERT_TRUE(StepUntilDone([&] { return Shows(TimeTile(0)->hoursSpentLabel, "1"); }));
  EXPECT_EQ(Dates(*root->HomeDateRange()), "8/3 - 8/9");
  // One row per week of the report.
  EXPECT_EQ(picker->ItemCount(), 2);
  EXPECT_TRUE(Active(TimeTile(0)->timeSpentContent));
  EXPECT_FALSE(Active(TimeTile(0)->wordCountContent));

  // The selector opens the picker; the earlier week is chosen and confirmed.
  Tap(dynamic_cast<DateRangeView*>(root->HomeDateRange()->View())->selectDateButton);
  ASSERT_TRUE(StepUntilDone([&] { return picker->gameObject()->activeInHierarchy(); }));
  // Rows follow the report, newest first, so index 1 is the week of 27 July.
  root->DateRangePicker()->SelectItem(1);
  // The picker scrolls to the row over several frames. The test waits until the right row is
  // selected and the wheel has come to rest. DataIndex turns the wheel's absolute position into an
  // index into the weeks.
  ASSERT_TRUE(StepUntilDone([&] { return picker->DataIndex(picker->AbsoluteSelectedIndex()) == 1 &&
                                         !picker->IsSnappingToIndex(); }));
  auto* row = dynamic_cast<DateRangeView*>(picker->RowAt(picker->AbsoluteSelectedIndex())->View());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->fromDateView->label->text() + " - " + row->untilDateView->label->text(), "7/27 - 8/2");
  // The done button sits at the wheel's lower edge, where its rows take the touch; pressed as the
  // picker's own tests do.
  picker->doneButton->Press();
  StepFrames(2);
  // Confirming closes the picker.
  EXPECT_FALSE(picker->gameObject()->activeInHierarchy());
  ASSERT_TRUE(StepUntilDone([&] { return Dates(*root->HomeDateRange()) == "7/27 - 8/2"; }));
  // 30 minutes have no full hour, so the hours label is switched off. This wait comes before the
  // one for the minutes, whose text was already 30 for the earlier choice.
  ASSERT_TRUE(StepUntilDone([&] { return !TimeTile(0)->hoursSpentLabel->gameObject()->activeSelf(); }));
  ASSERT_TRUE(StepUntilDone([&] { return Shows(TimeTile(0)->minutesSpentLabel, "30"); }));
  // The choice has reached the repository, which the tiles read, and not just the picker.
  EXPECT_EQ(dailyRepository->SelectedWeekIndex()->Value(), 1);
  EXPECT_EQ(picker->DataIndex(picker->AbsoluteSelectedIndex()), 1);

  // Full screen: a background tap moves the graph, a second one brings it back.
  auto* graph = dynamic_cast<GraphView*>(root->TimeSpentGraph()->Graph()->View());
  ASSERT_NE(graph, nullptr);
  // The whole graph widget, which is what changes parent; graph above is the inner view that holds
  // the background button.
  auto* timeGraph = root->TimeSpentGraph()->View();
  EXPECT_EQ(ParentOf(timeGraph), view->graphContent);
  PressBackground(graph);
  EXPECT_TRUE(view->IsFullScreen());
  EXPECT_EQ(ParentOf(timeGraph), view->fullScreenContent);
  // The parent of the full screen area is what gets switched on and off, so its state is checked
  // along with the graph's place.
  EXPECT_TRUE(Active(view->fullScreenContent->parent()->gameObject()));
  PressBackground(graph);
  EXPECT_FALSE(view->IsFullScreen());
  EXPECT_EQ(ParentOf(timeGraph), view->graphContent);
  // activeSelf looks at the object's own switch, so a hidden parent further up couldn't make this
  // pass by chance.
  EXPECT_FALSE(view->fullScreenContent->parent()->gameObject()->activeSelf());

  // Keywords chosen twice, then time, then keywords: one tap still toggles once.
  daily->SelectKeywords();
  // Choosing the graph already shown must not add a second listener to its background. Two
  // listeners would turn full screen on and straight off again at the press below.
  daily->SelectKeywords();
  daily->SelectTimeSpent();
  daily->SelectKeywords();
  EXPECT_FALSE(Active(TimeTile(0)->timeSpentContent));
  EXPECT_TRUE(Active(TimeTile(0)->wordCountContent));
  // The time graph gives way to the keyword graph, which takes its place in the normal area.
  EXPECT_FALSE(root->TimeSpentGraph()->IsVisible());
  auto* keywordGraph = root->KeywordGraph()->View();
  EXPECT_EQ(ParentOf(keywordGraph), view->graphContent);
  auto* keywordGraphView = dynamic_cast<GraphView*>(root->KeywordGraph()->Graph()->View());
  PressBackground(keywordGraphView);
  EXPECT_TRUE(view->IsFullScreen());
  EXPECT_EQ(ParentOf(keywordGraph), view->fullScreenContent);

  // The level buttons switch the shown graph between levels and days.
  EXPECT_FALSE(root->KeywordGraph()->IsPresentingByDay());
  // Hidden while the keyword graph is still full screen, so Show has to undo both the full screen
  // and the choice of keywords.
  daily->Hide();
  daily->Show();
  Settle();
  // Shown again: time, not full screen, the graph in its normal place.
  EXPECT_FALSE(view->IsFullScreen());
  EXPECT_EQ(ParentOf(timeGraph), view->graphContent);
  EXPECT_FALSE(view->fullScreenContent->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(Active(TimeTile(0)->timeSpentContent));
  Tap(view->allLevelsButton->button);
  // The button for all levels gives the graph by day; the one for single levels brings back the
  // graph by level.
  EXPECT_TRUE(root->TimeSpentGraph()->IsPresentingByDay());
  Tap(view->byLevelButton->button);
  EXPECT_FALSE(root->TimeSpentGraph()->IsPresentingByDay());
  // One request for the whole test: neither choosing a week nor showing the page again asked for
  // another report.
  EXPECT_EQ(timeSource->Asked().size(), 1u);
}

// Looks at the pages root builds itself, not those made by the fixture.
TEST_F(WeeklyPagesTest, TheRootWiresBothPagesOnItsTemplates) {
  auto overall = root->OverallProgressPage();
  ASSERT_NE(overall, nullptr);
  // The page is handed out by a more general type, so the cast checks that the real presenter is
  // behind it.
  auto page = std::dynamic_pointer_cast<DailyMetricsPresenter>(overall->DailyMetrics().page);
  ASSERT_NE(page, nullptr);
  // The page starts on the toggle for all programs together.
  EXPECT_EQ(page->ProgramToggleProgramID(), "AllPrograms");
  auto speechPage = root->SpeechAnalysisPage();
  ASSERT_NE(speechPage, nullptr);
  // The speech page has to carry the real progress tab; a null or another presenter type fails
  // here.
  EXPECT_NE(std::dynamic_pointer_cast<SpeechProgressPresenter>(speechPage->SpeechProgress()), nullptr);
}

}  // namespace
}  // namespace VazDashboard
