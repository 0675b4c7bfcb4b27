// The inbox fixture, and the home page's inbox on the dashboard's own view templates: its taps,
// labels, paging, and answers that arrive late or for another child.
#include "dashboard/root/InboxWidgetTest.h"

#include <thread>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/base/CategorizedStatistic.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/dailyreport/DailyReportCardModel.h"
#include "dashboard/data/media/ISpriteCreator.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/DailyReport.h"
#include "dashboard/home/DailyReportPreview.h"
#include "dashboard/home/Home.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/PlaceholderView.h"
#include "dashboard/widgets/SnapScroller.h"
#include "dashboard/widgets/Toggle.h"
#include "engine/localization/Localization.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "records/database/DataRecords.h"
#include "records/database/OfflineDataCollection.h"

namespace VazDashboard {

// Tests the home page's inbox on a running dashboard, with in-memory repositories whose answers
// the test controls. Each query to the weekly or daily repository is left pending until Answer is
// called, so a test chooses when, and from which thread, a result arrives. SetUp shows the
// dashboard, and Inbox() then puts a new presenter with these repositories on the home page's own
// view. A test that reads Messages() or the view has to call Inbox() first. Frames are stepped by
// hand, so nothing queued for the main thread takes effect until the test steps.
Profiles::Profiles()
    : account(std::make_shared<Model::Data::MutableLiveData<std::string>>("")),
      id(std::make_shared<Model::Data::MutableLiveData<std::string>>("")),
      gallery(std::make_shared<Model::Data::MutableLiveData<std::string>>("")),
      level(std::make_shared<Model::Data::MutableLiveData<int>>(0)),
      profile(
          std::make_shared<Model::Data::MutableLiveData<std::shared_ptr<ProfileInformationModel>>>(nullptr)) {
}
// Completes at once with whatever profile is selected; the ID asked for is ignored.
Engine::Task<std::shared_ptr<ProfileInformationModel>> Profiles::GetAsync(const std::string&, bool) {
  return Engine::Task<>::FromResult(profile->Value());
}
Engine::Task<std::vector<std::shared_ptr<ProfileInformationModel>>> Profiles::GetAllAsync(bool) {
  return Engine::Task<>::FromResult(std::vector<std::shared_ptr<ProfileInformationModel>>{});
}
Repository::Profile::LiveValue<std::string> Profiles::AccountID() { return account; }
Repository::Profile::LiveValue<std::string> Profiles::ProfileID() { return id; }
Repository::Profile::LiveValue<std::string> Profiles::GalleryPath() { return gallery; }
Repository::Profile::LiveValue<int> Profiles::Level() { return level; }
std::shared_ptr<Model::Data::LiveData<std::shared_ptr<ProfileInformationModel>>> Profiles::Profile() {
  return profile;
}
// Observers pass through three states: the new ID with the old profile, the new ID with none, and
// the new ID with its own profile. The inbox therefore has to cope with a child whose name is not
// there yet.
void Profiles::Select(const std::string& profileID, const std::string& name) {
  id->SetValue(profileID);
  profile->SetValue(nullptr);
  profile->SetValue(std::make_shared<ProfileInformationModel>(profileID, name, nullptr));
}

void WeeklyReports::DisplayIfReady(const std::string&) {}
// Records the request instead of opening anything.
void WeeklyReports::Display(const std::string& profileID) { displayed.push_back(profileID); }
// Stores one source per query, so two queries for the same child wait separately and a single
// Answer completes both.
Engine::Task<Report> WeeklyReports::GetWeeklyReportAsync(const std::string& profileID) {
  pending[profileID].emplace_back();
  return pending[profileID].back().Task();
}
// Completed sources stay in the list, hence TrySetResult: it leaves them as they are where a plain
// set would fail. An answer given before any query is not remembered, and a query made afterwards
// stays pending.
void WeeklyReports::Answer(const std::string& profileID, Report report) {
  for (auto& source : pending[profileID]) source.TrySetResult(report);
}

void DailyReports::DisplayReport(const DailyReportCardModel& card) { displayed.push_back(card); }
// Works like the weekly query: the source is kept under the child's ID until Answer completes it.
Engine::Task<DailyReportCardModel> DailyReports::GetDailyReportPreviewAsync(const std::string& profileID) {
  pending[profileID].emplace_back();
  return pending[profileID].back().Task();
}
void DailyReports::Answer(const std::string& profileID, const DailyReportCardModel& card) {
  for (auto& source : pending[profileID]) source.TrySetResult(card);
}

// Lets a test name just the values it looks at; the last five constructor arguments are always
// zero.
DailyReportCardModel Card(const std::string& id, int level, int lesson, Engine::TimeSpan study,
                          std::vector<Model::CategorizedStatistic> stats) {
  return DailyReportCardModel(id, level, lesson, study, std::move(stats), 0, 0, 0, 0, 0);
}

// The counts all differ, so a sentence filled from the wrong field would read differently. Only
// the level varies between calls, which lets a test tell one report from another.
Report WeeklyReport(const std::string& level) {
  auto report = std::make_shared<WeeklyReportModel>("w");
  report->Level = level;
  report->ActivityCountUserScheduled = 4;
  report->WordCountUserScheduled = 12;
  report->WordCountTested = 20;
  report->WordCountSuccessful = 17;
  report->ActivityCountAlgorithmScheduled = 6;
  report->WordCountAlgorithmScheduled = 30;
  report->WordCountProjectionTest = 8;
  report->WordCountProjectionReview = 9;
  return report;
}

namespace {

// The host's profile names: one nameless child only.
class Names : public Repository::Profile::IProfileDataProvider {
 public:
  // Returns an empty name for every ID, so names seen in the messages come from Profiles::Select
  // and not from the host.
  std::string GetProfileName(const std::string&) override { return ""; }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string&) override { return nullptr; }
};

}  // namespace

InboxWidgetTest::InboxWidgetTest()
    : profiles(std::make_shared<Profiles>()),
      weekly(std::make_shared<WeeklyReports>()),
      daily(std::make_shared<DailyReports>()) {}
InboxWidgetTest::~InboxWidgetTest() = default;

// The texts and the host scene are in place and the template is registered before Show, which
// builds on them. One step follows before the instance is read. A failed assertion here keeps the
// test body from running, so tests can use root without testing it.
void InboxWidgetTest::SetUp() {
  DashboardTest::SetUp();
  db = std::make_shared<Localization::Internal::LocalizationDatabase>();
  SetUpTexts(db);
  Localization::Localization::SetDB(db);
  OpenHostScene();
  VazDashboardInstance::RegisterTemplate();
  VazDashboardInstance::Show(std::make_shared<Names>(), std::make_shared<::VeskData::OfflineDataCollection>(),
                             nullptr, nullptr, true);
  Step();
  dashboard = VazDashboardInstance::Instance();
  ASSERT_NE(dashboard, nullptr);
  root = dashboard->Root().get();
}
// Short sentences that show where each argument lands. TXT_02 of the weekly card has the name
// second and a count first, unlike its neighbours, so mixed-up arguments become visible.
void InboxWidgetTest::SetUpTexts(const std::shared_ptr<Localization::Internal::LocalizationDatabase>& texts) {
  texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_01", "{0} is studying level {1}.");
  texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_02", "{0} activities {1} chose, {2} words.");
  texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_03", "{0} was tested on {1} words, {2} right.");
  texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_04", "{0} did {1} suggested activities, {2} words.");
  texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_05", "{0} will test {1} and review {2}.");
  texts->SetLocalized("LEVEL_X", "Level {0}");
  texts->SetLocalized("LESSON_X", "Lesson {0}");
  texts->SetLocalized("DAILY_REPORT_TIMESTUDY", "Study time");
  texts->SetLocalized("DAILY_REPORT_CARD_TXT_02", "Activities");
  texts->SetLocalized("DAILY_REPORT_CARD_TXT_03", "Words");
  texts->SetLocalized("DAILY_REPORT_CARD_TXT_07", "{0}: level {1}, lesson {2}.");
  texts->SetLocalized("DAILY_REPORT_CARD_TXT_08", "{0} finished {1} activities.");
  texts->SetLocalized("DAILY_REPORT_CARD_TXT_09", "{0} learned {1} words.");
  texts->SetLocalized("DAILY_REPORT_CARD_TXT_10", "{0} spoke {1} sentences.");
  texts->SetLocalized("DAILY_REPORT_CARD_TXT_11", "{0} sang {1} songs.");
  texts->SetLocalized("DAILY_REPORT_CARD_TXT_12", "{0} read {1} books.");
  texts->SetLocalized("CURRENT_PROGRESS_FORMAT", "Now at level {0}");
  texts->SetLocalized("DATE_FORMAT", "yyyy-MM-dd");
}
// The presenter goes first because it works on a view that belongs to the dashboard. After
// Destroy, root and view must no longer be used.
void InboxWidgetTest::TearDown() {
  presenter.reset();
  VazDashboardInstance::Destroy();
  DashboardTest::TearDown();
}
// Takes over the view from the root's own inbox presenter, which is hidden first so that the two
// do not both drive it. The reference stays valid until the next call or TearDown, since the
// fixture's presenter field owns the object. The local view hides the member of the same name,
// hence this->view.
InboxWidgetPresenter& InboxWidgetTest::Inbox() {
  auto home = root->Home().HomePage();
  auto* view = home->Inbox()->TypedView();
  home->Inbox()->Hide();
  presenter = std::make_shared<InboxWidgetPresenter>(view, profiles, weekly, daily);
  this->view = dynamic_cast<InboxWidgetView*>(view);
  return *presenter;
}
std::vector<std::string> InboxWidgetTest::Messages() const {
  std::vector<std::string> texts;
  for (const auto& label : view->messageLabels) texts.push_back(label->text());
  return texts;
}
// A fixed three frames, for checks that something did not happen and so offer no condition to wait
// for. Where a result is expected, the tests use StepUntilDone.
void InboxWidgetTest::Settle() {
  for (int i = 0; i < 3; ++i) Step();
}

TEST_F(InboxWidgetTest, TheRootsHomePageHoldsTheInboxWhoseTapsOpenBothReports) {
  // Uses the root's own inbox and services, not Inbox(), because the wiring itself is under test.
  auto inbox = root->Home().HomePage()->Inbox();
  ASSERT_NE(inbox, nullptr);
  auto* v = dynamic_cast<InboxWidgetView*>(inbox->TypedView());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->messageLabels.size(), 5u);
  EXPECT_EQ(v->dailyReportSection.statCountItems.size(), 3u);
  int weeklyShown = 0, dailyShown = 0;
  // Replaces both popups with counters, so a tap is counted rather than opening a page.
  root->WeeklyReportPopup = [&](const Report&) { ++weeklyShown; };
  root->DailyReportPopup = [&](const DailyReportCardModel&) { ++dailyShown; };
  if (!inbox->IsVisible()) inbox->Show();
  Settle();
  v->dailyReportButton->onClick.Invoke();
  EXPECT_TRUE(StepUntilDone([&] { return dailyShown == 1; }));
  v->weeklyReportButton->onClick.Invoke();
  EXPECT_TRUE(StepUntilDone([&] { return weeklyShown == 1; }));
  // Checked again after the weekly tap, to show that it did not open the daily report a second
  // time.
  EXPECT_EQ(dailyShown, 1);
}

TEST_F(InboxWidgetTest, MessagesAndStatisticsFillOnlyTheLabelsThereAre) {
  // Called for its side effect: it sets the view that the rest of the test fills directly.
  auto& inbox = Inbox();
  (void)inbox;
  // Seven messages meet five labels, so "f" and "g" are left out. The two messages that follow
  // replace the first two labels and leave "c", "d" and "e" standing.
  view->SetWeeklyReportPreview({"a", "b", "c", "d", "e", "f", "g"});
  EXPECT_EQ(Messages(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  view->SetWeeklyReportPreview({"x", "y"});
  EXPECT_EQ(Messages(), (std::vector<std::string>{"x", "y", "c", "d", "e"}));

  auto& items = view->dailyReportSection.statCountItems;
  // Marks every item first, so that one the preview does not touch can be recognised by its dash.
  for (auto& item : items) {
    item.SetCount("-");
    item.SetCategory("-");
  }
  // Two statistics for three items. The categories are text keys and appear translated, TXT_03 as
  // "Words", while the third item keeps its dashes.
  view->SetDailyReportPreview(DailyReportPreview(
      "Level 2", "Lesson 5", "Study time: 00h 10m",
      {Model::CategorizedStatistic(7, "DAILY_REPORT_CARD_TXT_03", std::optional<Engine::DateTime>()),
       Model::CategorizedStatistic(3, "DAILY_REPORT_CARD_TXT_02", std::optional<Engine::DateTime>())}));
  EXPECT_EQ(view->dailyReportSection.levelNameLabel->text(), "Level 2");
  EXPECT_EQ(view->dailyReportSection.lessonNameLabel->text(), "Lesson 5");
  EXPECT_EQ(view->dailyReportSection.studyDurationLabel->text(), "Study time: 00h 10m");
  EXPECT_EQ(items[0].Count(), "7");
  EXPECT_EQ(items[0].Category(), "Words");
  EXPECT_EQ(items[1].Count(), "3");
  EXPECT_EQ(items[1].Category(), "Activities");
  EXPECT_EQ(items[2].Count(), "-");
  EXPECT_EQ(items[2].Category(), "-");
}

TEST_F(InboxWidgetTest, AnswersAreBuiltOnTheMainThreadAndDroppedForAChildNoLongerSelected) {
  auto& inbox = Inbox();
  profiles->Select("p1", "Mia");
  inbox.Show();
  Settle();
  profiles->Select("p2", "Leo");  // while p1's queries still run
  Settle();
  // Answers the first child's queries from another thread after the second child has been
  // selected. The join makes sure both answers are in before the frames are stepped.
  std::thread late([&] {
    weekly->Answer("p1", WeeklyReport("9"));
    daily->Answer("p1", Card("old", 9, 9, Engine::TimeSpan::FromHours(9)));
  });
  late.join();
  Settle();
  // An empty ID means that no card was taken over. Level 9 occurs only in the late report, so its
  // absence from the first message shows that report was dropped too.
  EXPECT_EQ(inbox.CurrentDailyReport().ID(), "");
  EXPECT_EQ(Messages()[0].find("level 9"), std::string::npos);

  std::thread answer([&] { daily->Answer("p2", Card("new", 2, 1, Engine::TimeSpan::FromMinutes(5))); });
  answer.join();
  // No frame has run since the join, so a card present here would have been written by the
  // answering thread.
  EXPECT_EQ(inbox.CurrentDailyReport().ID(), "");  // not written from the pool thread
  EXPECT_TRUE(StepUntilDone([&] { return inbox.CurrentDailyReport().ID() == "new"; }));
  // The weekly answer comes from the test's own thread this time and still needs frames to reach
  // the labels. The name comes from the selected profile and the level from the report.
  weekly->Answer("p2", WeeklyReport("2"));
  Settle();
  EXPECT_EQ(Messages()[0], "Leo is studying level 2.");
}

TEST_F(InboxWidgetTest, PageButtonsShowOnlyWhereThereIsAPageToGoTo) {
  auto& inbox = Inbox();
  inbox.Show();
  Settle();
  auto* snap = view->snapScroller.Get();
  ASSERT_NE(snap, nullptr);
  ASSERT_EQ(snap->ItemCount(), 5);
  // The scroller starts on index 0 of five, so there is nothing to go back to.
  EXPECT_FALSE(view->previousButton->gameObject()->activeSelf());
  EXPECT_TRUE(view->nextButton->gameObject()->activeSelf());
  // Four taps lead from index 0 to 4. Half a second is stepped after each one, so the buttons are
  // checked once the move has had time to run.
  for (int page = 1; page < 5; ++page) {
    view->nextButton->onClick.Invoke();
    StepSeconds(0.5f);
    EXPECT_EQ(snap->TargetItemIndex(), page);
    EXPECT_TRUE(view->previousButton->gameObject()->activeSelf());
  }
  // Index 4 is the last page, so the next button goes away; one step back to index 3 brings it
  // back.
  EXPECT_FALSE(view->nextButton->gameObject()->activeSelf());
  view->previousButton->onClick.Invoke();
  StepSeconds(0.5f);
  EXPECT_TRUE(view->nextButton->gameObject()->activeSelf());
}

}  // namespace VazDashboard
