// The weekly pages' fixture, and the speech progress tab dropping reports for a child no longer
// selected.
#include "dashboard/root/WeeklyPagesTest.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

namespace VazDashboard {

// Builds each weekly presenter by hand over a real repository whose source leaves requests open
// until the test answers them, while the graphs, date range and picker are the root's own. Control
// runs from the shared profile value through presenter and repository to the source's list of
// asked profiles, and an answer travels back to the tiles and dates. SetUp has to open the
// dashboard first, and a Make function has to run before its tile accessor, which dereferences the
// tiles built there.
WeeklyPagesTest::WeeklyPagesTest()
    : speechSource(std::make_shared<SpeechSource>()), timeSource(std::make_shared<TimeSource>()) {}
WeeklyPagesTest::~WeeklyPagesTest() = default;

void WeeklyPagesTest::SetUp() {
  OpenDashboardTest::SetUp();
  // Arguments 1 and 2 of the pattern are month and day, so 3 August 2026 reads "8/3" in the date
  // checks.
  texts->SetLocalized("DATE_FORMAT_1", "{1}/{2}");
  texts->SetLocalized("THIS_WEEK", "This week");
  texts->SetLocalized("TOTAL", "Total");
  Open();
  // A fatal assertion inside Open ends only Open, so this check keeps SetUp from going on to use a
  // root that may not be there.
  ASSERT_FALSE(HasFatalFailure());
  profileID = root->ProfileInformationRepository()->ProfileID();
  profileID->SetValue("p1");
  Settle();
}
// Without the resets the fixture would hold both presenters until its own destructor, which gtest
// runs after TearDown, so they would outlast the base cleanup.
void WeeklyPagesTest::TearDown() {
  speech.reset();
  daily.reset();
  OpenDashboardTest::TearDown();
}
// A missing label counts as "not shown" rather than a crash, which lets the tests poll this while
// the page is still filling.
bool WeeklyPagesTest::Shows(const LabelView* label, const std::string& text) {
  return label && label->label && label->label->text() == text;
}
// A null graph ends only this helper: the failure is recorded, but the calling test carries on.
void WeeklyPagesTest::PressBackground(GraphView* graph) {
  ASSERT_NE(graph, nullptr);
  graph->backgroundButton->Press();
  StepFrames(2);
}
// Gives nullptr for a null view too, since dynamic_cast passes null through.
Engine::Transform* WeeklyPagesTest::ParentOf(IView* view) {
  auto* component = dynamic_cast<Engine::Component*>(view);
  return component ? component->transform()->parent() : nullptr;
}
bool WeeklyPagesTest::Active(Engine::GameObject* object) { return object && object->activeInHierarchy(); }
std::string WeeklyPagesTest::Dates(IPresenter& range) {
  auto* view = dynamic_cast<DateRangeView*>(range.View());
  if (!view || !view->fromDateView || !view->untilDateView) return "<none>";
  return view->fromDateView->label->text() + " - " + view->untilDateView->label->text();
}

// The repository comes first because the tiles are bound to its live values, and the presenter
// last because it takes both. Date range and picker are taken from the root, so a test can read
// there what the presenter put on them.
void WeeklyPagesTest::MakeSpeechProgress() {
  speechRepository =
      std::make_shared<Repository::SpeechScoreDailyMetrics::SpeechScoreDailyMetricsReportRepository>(
          speechSource);
  auto tile = [this](const char* title, auto count, auto accuracy) {
    return std::make_shared<SpeechCountAndAccuracyWidgetPresenter>(
        root->Context()
            .Views()
            ->Resolve<SpeechCountAndAccuracyWidgetPresenter, ISpeechCountAndAccuracyReportWidgetView>(),
        title, count, accuracy);
  };
  // The order fixes the indexes used by SpeechTile: 0 is this week, 1 is the total.
  speechTiles =
      std::make_shared<const SpeechProgressPresenter::Statistics>(SpeechProgressPresenter::Statistics{
          tile("THIS_WEEK", speechRepository->WeeklySpeechCount(), speechRepository->WeeklyAccuracy()),
          tile("TOTAL", speechRepository->TotalSpeechCount(), speechRepository->TotalAccuracy())});
  speech = std::make_shared<SpeechProgressPresenter>(
      root->Context().Views()->Resolve<SpeechProgressPresenter, ISpeechProgressView>(), speechRepository,
      profileID, root->Speech().SpeechCountGraph(), root->Speech().AccuracyGraph(), speechTiles,
      root->Speech().SpeechAnalysisDateRange(), root->Speech().SpeechAnalysisDateRangePicker());
}
// Same order of construction as MakeSpeechProgress, with the home page's graphs, date range and
// picker; index 0 of the tiles is again this week and 1 the total.
void WeeklyPagesTest::MakeDailyMetrics() {
  dailyRepository = std::make_shared<Repository::DailyMetrics::DailyMetricsReportRepository>(timeSource);
  auto tile = [this](const char* title, auto time, auto words) {
    return std::make_shared<TimeAndWordsReportWidgetPresenter>(
        root->Context().Views()->Resolve<TimeAndWordsReportWidgetPresenter, ITimeAndWordsReportWidgetView>(),
        title, time, words);
  };
  timeTiles = std::make_shared<const DailyMetricsPresenter::Statistics>(DailyMetricsPresenter::Statistics{
      tile("THIS_WEEK", dailyRepository->WeeklyTimeSpent(), dailyRepository->WeeklyKeywordCount()),
      tile("TOTAL", dailyRepository->TotalTimeSpent(), dailyRepository->TotalKeywordCount())});
  daily = std::make_shared<DailyMetricsPresenter>(
      root->Context().Views()->Resolve<DailyMetricsPresenter, IDailyMetricsView>(), dailyRepository,
      profileID, root->Home().TimeSpentGraph(), root->Home().KeywordGraph(), timeTiles,
      root->Home().HomeDateRange(), root->Home().DateRangePicker());
}
SpeechCountAndAccuracyReportWidgetView* WeeklyPagesTest::SpeechTile(int i) {
  return ViewOf<SpeechCountAndAccuracyReportWidgetView>((*speechTiles)[static_cast<std::size_t>(i)]);
}
TimeAndWordsReportWidgetView* WeeklyPagesTest::TimeTile(int i) {
  return ViewOf<TimeAndWordsReportWidgetView>((*timeTiles)[static_cast<std::size_t>(i)]);
}

TEST_F(WeeklyPagesTest, AReportForAChildNoLongerSelectedIsDropped) {
  MakeSpeechProgress();
  speech->Show();
  // Waiting for each request before the next profile change guarantees that all three children
  // have an open request at the same time.
  ASSERT_TRUE(StepUntilDone([&] { return speechSource->Asked().size() == 1; }));
  profileID->SetValue("p2");
  ASSERT_TRUE(StepUntilDone([&] { return speechSource->Asked().size() == 2; }));
  profileID->SetValue("p3");
  ASSERT_TRUE(StepUntilDone([&] { return speechSource->Asked().size() == 3; }));
  EXPECT_EQ(speechSource->Asked(), (std::vector<std::string>{"p1", "p2", "p3"}));
  EXPECT_EQ(speech->SelectedMetricID(), ProfileProgramID::GetForProfile("p3"));

  // Week and lifetime counts are both 3, so both tiles must read "3" from here on.
  speechSource->Answer("p3", speechSource->Report("p3", {{kMonday3, 3, 60}}, 3, 60));
  ASSERT_TRUE(StepUntilDone([&] { return Shows(SpeechTile(0)->speechCountLabel, "3"); }));
  // The earlier children answer late: nothing of theirs reaches the tab.
  speechSource->Answer("p2", speechSource->Report("p2", {{kMonday27, 99, 99}}, 99, 99));
  // 98 and 99 appear in no other report, so a late answer that got through would show up in the
  // tiles at once.
  speechSource->Answer("p1", speechSource->Report("p1", {{kMonday27, 98, 98}}, 98, 98));
  // There is no event to wait for when nothing should happen, so the test gives the late answers
  // 90 frames to do damage.
  for (int i = 0; i < 90; ++i) Step();
  EXPECT_TRUE(Shows(SpeechTile(0)->speechCountLabel, "3"));
  EXPECT_TRUE(Shows(SpeechTile(1)->speechCountLabel, "3"));
  EXPECT_EQ(speechRepository->WeeklyReports()->Value().size(), 1u);
  // Seven days from Monday 3 August end on 8/9; a late report, starting on 27 July, would read
  // "7/27 - 8/2".
  EXPECT_EQ(Dates(*root->Speech().SpeechAnalysisDateRange()), "8/3 - 8/9");
}

TEST_F(WeeklyPagesTest, AProfileChangeOnTheWeeklyPageAsksForTheAllProgramsKeyAndAGoneViewHearsNoMore) {
  MakeDailyMetrics();
  daily->Show();
  ASSERT_TRUE(StepUntilDone([&] { return timeSource->Asked().size() == 1; }));
  EXPECT_EQ(daily->ProgramToggleProgramID(), "AllPrograms");
  profileID->SetValue("p2");
  ASSERT_TRUE(StepUntilDone([&] { return timeSource->Asked().size() == 2; }));
  profileID->SetValue("p3");
  ASSERT_TRUE(StepUntilDone([&] { return timeSource->Asked().size() == 3; }));
  // The first request goes out with an empty program, hence "p1-"; the requests caused by a
  // profile change carry the page's own program.
  EXPECT_EQ(timeSource->AskedKeys(), (std::vector<std::string>{"p1-", "p2-AllPrograms", "p3-AllPrograms"}));
  EXPECT_EQ(daily->SelectedMetricID(), ProfileProgramID("p3", "AllPrograms"));

  // The page's view goes (the graphs inside it with it): neither the profile nor the
  // repository's weeks reach the page any more.
  auto* view = dynamic_cast<DailyMetricsView*>(daily->View());
  ASSERT_NE(view, nullptr);
  // Destroyed at once, with no frame in between, so the view is already gone when the profile
  // changes on the next line.
  Engine::DestroyImmediate(view->gameObject());
  profileID->SetValue("p4");
  for (int i = 0; i < 10; ++i) Step();
  // A page still listening would have asked for p4 and made this 4.
  EXPECT_EQ(timeSource->Asked().size(), 3u);
  const auto dates = Dates(*root->Home().HomeDateRange());
  timeSource->Answer("p3", timeSource->Report("p3", {{kMonday3, 90}}));
  for (int i = 0; i < 10; ++i) Step();
  // Shows that the answer did reach the repository; otherwise the unchanged dates below would
  // prove nothing about the page.
  ASSERT_EQ(dailyRepository->WeeklyReports()->Value().size(), 1u);
  EXPECT_EQ(Dates(*root->Home().HomeDateRange()), dates);
}

}  // namespace VazDashboard
