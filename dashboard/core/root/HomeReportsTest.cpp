// The home page's inbox on the dashboard's own view template: the weekly messages, the daily card,
// the two report taps, paging, and answers that arrive late or for another child.
#include "dashboard/home/InboxWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <thread>

#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/root/Dashboard.h"
#include "dashboard/widgets/ScrollPaging.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizationDatabase.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "records/database/OfflineDataCollection.h"

namespace VazDashboard {
namespace {

using Model::DailyReportCardModel;
using Model::ProfileInformationModel;
using Model::WeeklyReport::WeeklyReportModel;
using Report = Repository::WeeklyReport::Report;

class Profiles : public Repository::Profile::IProfileInformationRepository {
 public:
  Engine::Task<std::shared_ptr<ProfileInformationModel>> GetAsync(const std::string&, bool) override {
    return Engine::Task<>::FromResult(profile->Value());
  }
  Engine::Task<std::vector<std::shared_ptr<ProfileInformationModel>>> GetAllAsync(bool) override {
    return Engine::Task<>::FromResult(std::vector<std::shared_ptr<ProfileInformationModel>>{});
  }
  Repository::Profile::LiveValue<std::string> AccountID() override { return account; }
  Repository::Profile::LiveValue<std::string> ProfileID() override { return id; }
  Repository::Profile::LiveValue<std::string> GalleryPath() override { return gallery; }
  Repository::Profile::LiveValue<int> Level() override { return level; }
  std::shared_ptr<Model::Data::LiveData<std::shared_ptr<ProfileInformationModel>>> Profile() override {
    return profile;
  }
  // As the repository announces a switch: the id, then no profile, then the loaded one.
  void Select(const std::string& profileID, const std::string& name) {
    id->SetValue(profileID);
    profile->SetValue(nullptr);
    profile->SetValue(std::make_shared<ProfileInformationModel>(profileID, name, nullptr));
  }

  Repository::Profile::LiveValue<std::string> account = std::make_shared<Model::Data::MutableLiveData<std::string>>(""),
                                              id = std::make_shared<Model::Data::MutableLiveData<std::string>>(""),
                                              gallery = std::make_shared<Model::Data::MutableLiveData<std::string>>("");
  Repository::Profile::LiveValue<int> level = std::make_shared<Model::Data::MutableLiveData<int>>(0);
  std::shared_ptr<Model::Data::MutableLiveData<std::shared_ptr<ProfileInformationModel>>> profile =
      std::make_shared<Model::Data::MutableLiveData<std::shared_ptr<ProfileInformationModel>>>(nullptr);
};

// Queries stay open until the test answers them.
class WeeklyReports : public Services::IWeeklyReportService {
 public:
  void DisplayIfReady(const std::string&) override {}
  void Display(const std::string& profileID) override { displayed.push_back(profileID); }
  Engine::Task<Report> GetWeeklyReportAsync(const std::string& profileID) override {
    pending[profileID].emplace_back();
    return pending[profileID].back().Task();
  }
  void Answer(const std::string& profileID, Report report) {
    for (auto& source : pending[profileID]) source.TrySetResult(report);
  }
  std::map<std::string, std::vector<Engine::TaskCompletionSource<Report>>> pending;
  std::vector<std::string> displayed;
};

class DailyReports : public Services::IDailyReportService {
 public:
  void DisplayReport(const DailyReportCardModel& card) override { displayed.push_back(card); }
  Engine::Task<DailyReportCardModel> GetDailyReportPreviewAsync(const std::string& profileID) override {
    pending[profileID].emplace_back();
    return pending[profileID].back().Task();
  }
  void Answer(const std::string& profileID, const DailyReportCardModel& card) {
    for (auto& source : pending[profileID]) source.TrySetResult(card);
  }
  std::map<std::string, std::vector<Engine::TaskCompletionSource<DailyReportCardModel>>> pending;
  std::vector<DailyReportCardModel> displayed;
};

DailyReportCardModel Card(const std::string& id, int level, int lesson, Engine::TimeSpan study,
                          std::vector<Model::CategorizedStatistic> stats = {}) {
  return DailyReportCardModel(id, level, lesson, study, std::move(stats), 0, 0, 0, 0, 0);
}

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

class InboxWidgetTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    db = std::make_shared<Localization::Internal::LocalizationDatabase>();
    SetUpTexts(db);
    Localization::Localization::SetDB(db);
    Engine::Screen::SetResolution(1920, 1080);
    Engine::SceneManager::RegisterScene("Host", [](Engine::Scene) {
      auto* system = Engine::GameObject::Create("EventSystem");
      system->AddComponent<Engine::EventSystem>();
      system->AddComponent<Engine::StandaloneInputModule>();
    });
    Engine::SceneManager::LoadScene("Host");
    Step();
    VazDashboardInstance::RegisterTemplate();
    VazDashboardInstance::Show(nullptr, std::make_shared<VeskData::OfflineDataCollection>(), nullptr, nullptr, true);
    Step();
    dashboard = VazDashboardInstance::Instance();
    ASSERT_NE(dashboard, nullptr);
    root = dashboard->Root().get();
  }
  static void SetUpTexts(const std::shared_ptr<Localization::Internal::LocalizationDatabase>& texts) {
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
  }
  void TearDown() override {
    presenter.reset();
    VazDashboardInstance::Destroy();
    DashboardTest::TearDown();
  }
  // The home page's inbox view, handed from the root's inbox to one over the test's services.
  InboxWidgetPresenter& Inbox() {
    auto home = root->HomePage();
    auto* view = home->Inbox()->TypedView();
    home->Inbox()->Hide();
    presenter = std::make_shared<InboxWidgetPresenter>(view, profiles, weekly, daily);
    this->view = dynamic_cast<InboxWidgetView*>(view);
    return *presenter;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& label : view->messageLabels) texts.push_back(label->text());
    return texts;
  }
  void Settle() {
    for (int i = 0; i < 3; ++i) Step();
  }

  std::shared_ptr<Localization::Internal::LocalizationDatabase> db;
  Dashboard* dashboard = nullptr;
  Ioc::CompositionRoot* root = nullptr;
  std::shared_ptr<Profiles> profiles = std::make_shared<Profiles>();
  std::shared_ptr<WeeklyReports> weekly = std::make_shared<WeeklyReports>();
  std::shared_ptr<DailyReports> daily = std::make_shared<DailyReports>();
  std::shared_ptr<InboxWidgetPresenter> presenter;
  InboxWidgetView* view = nullptr;
};

TEST_F(InboxWidgetTest, TheRootsHomePageHoldsTheInboxWhoseTapsOpenBothReports) {
  auto inbox = root->HomePage()->Inbox();
  ASSERT_NE(inbox, nullptr);
  auto* v = dynamic_cast<InboxWidgetView*>(inbox->TypedView());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->messageLabels.size(), 5u);
  EXPECT_EQ(v->dailyReportSection.statCountItems.size(), 3u);
  int weeklyShown = 0, dailyShown = 0;
  root->WeeklyReportPopup = [&](const Report&) { ++weeklyShown; };
  root->DailyReportPopup = [&](const DailyReportCardModel&) { ++dailyShown; };
  if (!inbox->IsVisible()) inbox->Show();
  Settle();
  v->dailyReportButton->onClick.Invoke();
  EXPECT_TRUE(StepUntilDone([&] { return dailyShown == 1; }));
  v->weeklyReportButton->onClick.Invoke();
  EXPECT_TRUE(StepUntilDone([&] { return weeklyShown == 1; }));
  EXPECT_EQ(dailyShown, 1);
}

TEST_F(InboxWidgetTest, TheLevelMessageComesFirstAndTheOthersInAnOrderDrawnFromTheSeed) {
  auto& inbox = Inbox();
  profiles->Select("p1", "Mia");
  inbox.Show();
  Settle();
  Engine::Random::InitState(7);
  weekly->Answer("p1", WeeklyReport("3"));
  Settle();
  const auto shown = Messages();
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0], "Mia is studying level 3.");
  std::vector<std::string> rest(shown.begin() + 1, shown.end()), expected = {
      "4 activities Mia chose, 12 words.", "Mia was tested on 20 words, 17 right.",
      "Mia did 6 suggested activities, 30 words.", "Mia will test 8 and review 9."};
  std::sort(rest.begin(), rest.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(rest, expected);

  // The same seed draws the same order; the builder gives the popup the same messages.
  Engine::Random::InitState(7);
  EXPECT_EQ(WeeklyReportMessages::Create(*WeeklyReport("3"), "Mia"), shown);
  std::set<std::vector<std::string>> orders;
  for (int seed = 0; seed < 20; ++seed) {
    Engine::Random::InitState(seed);
    orders.insert(InboxWidgetPresenter::CreateWeeklyReportTextList(*WeeklyReport("3"), "Mia"));
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(InboxWidgetTest, BlankTextsAreLeftOutIllFormedOnesAreEmptyAndANamelessChildIsLearner) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> texts;  // over the fixture's texts
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"first blank", {{"WEEKLY_REPORT_CARD_TXT_01", "  "}, {"WEEKLY_REPORT_CARD_TXT_02", " "},
                        {"WEEKLY_REPORT_CARD_TXT_03", " "}, {"WEEKLY_REPORT_CARD_TXT_04", "\t"},
                        {"WEEKLY_REPORT_CARD_TXT_05", " "}}, {""}},
      {"only the first", {{"WEEKLY_REPORT_CARD_TXT_02", " "}, {"WEEKLY_REPORT_CARD_TXT_03", " "},
                          {"WEEKLY_REPORT_CARD_TXT_04", " "}, {"WEEKLY_REPORT_CARD_TXT_05", " "}},
       {"Learner is studying level 3."}},
      {"ill-formed", {{"WEEKLY_REPORT_CARD_TXT_01", "{0} {5}"}, {"WEEKLY_REPORT_CARD_TXT_02", "{0"},
                      {"WEEKLY_REPORT_CARD_TXT_03", " "}, {"WEEKLY_REPORT_CARD_TXT_04", " "},
                      {"WEEKLY_REPORT_CARD_TXT_05", " "}}, {"", ""}},
      // A missing text comes back as its key in braces: not blank, so its message is kept, and
      // as a format it is ill-formed.
      {"missing", {}, {"", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto texts = std::make_shared<Localization::Internal::LocalizationDatabase>();
    if (c.texts.empty()) {
      Localization::Localization::SetDB(texts);
    } else {
      SetUpTexts(texts);
      for (const auto& [key, text] : c.texts) texts->SetLocalized(key, text);
      Localization::Localization::SetDB(texts);
    }
    EXPECT_EQ(WeeklyReportMessages::Create(*WeeklyReport("3"), "Learner"), c.expected);
  }
  Localization::Localization::SetDB(db);

  // No profile yet, then a profile without a name: "Learner" in every message.
  auto& inbox = Inbox();
  profiles->id->SetValue("p1");
  EXPECT_EQ(inbox.ProfileName(), "Learner");
  profiles->profile->SetValue(std::make_shared<ProfileInformationModel>("p1", "", nullptr));
  EXPECT_EQ(inbox.ProfileName(), "Learner");
  inbox.Show();
  Settle();
  weekly->Answer("p1", WeeklyReport("2"));
  Settle();
  for (const auto& text : Messages()) EXPECT_NE(text.find("Learner"), std::string::npos) << text;
}

TEST_F(InboxWidgetTest, MessagesAndStatisticsFillOnlyTheLabelsThereAre) {
  auto& inbox = Inbox();
  (void)inbox;
  view->SetWeeklyReportPreview({"a", "b", "c", "d", "e", "f", "g"});
  EXPECT_EQ(Messages(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  view->SetWeeklyReportPreview({"x", "y"});
  EXPECT_EQ(Messages(), (std::vector<std::string>{"x", "y", "c", "d", "e"}));

  auto& items = view->dailyReportSection.statCountItems;
  for (auto& item : items) {
    item.SetCount("-");
    item.SetCategory("-");
  }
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

TEST_F(InboxWidgetTest, TheDailyCardShowsLevelLessonAndStudyTimeInHoursAndMinutes) {
  struct Case {
    Engine::TimeSpan study;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {Engine::TimeSpan::Zero(), "Study time: 00h 00m"},
      {Engine::TimeSpan::FromMinutes(95), "Study time: 01h 35m"},
      {Engine::TimeSpan::FromHours(25), "Study time: 25h 00m"},
      {Engine::TimeSpan::FromMinutes(59), "Study time: 00h 59m"},
      {Engine::TimeSpan::MinValue(), "Study time: 00h 00m"},  // no study time known
  };
  auto& inbox = Inbox();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    auto preview = inbox.CreateDailyReportPreview(Card("d", 2, 7, c.study));
    EXPECT_EQ(preview.studyDuration, c.shown);
    EXPECT_EQ(preview.currentLevelName, "Level 2");
    EXPECT_EQ(preview.currentLessonName, "Lesson 7");
  }
}

TEST_F(InboxWidgetTest, TheDailyTapPresentsTheKeptCardOnceAfterHideAndShow) {
  auto& inbox = Inbox();
  profiles->Select("p1", "Mia");
  inbox.Show();
  Settle();
  view->dailyReportButton->onClick.Invoke();  // before any card: the all-zero card
  ASSERT_EQ(daily->displayed.size(), 1u);
  EXPECT_EQ(daily->displayed[0].Level(), 0);
  EXPECT_EQ(daily->displayed[0].StudyDuration(), Engine::TimeSpan::Zero());

  daily->Answer("p1", Card("d1", 3, 4, Engine::TimeSpan::FromMinutes(95)));
  Settle();
  EXPECT_EQ(view->dailyReportSection.studyDurationLabel->text(), "Study time: 01h 35m");
  EXPECT_EQ(view->dailyReportSection.levelNameLabel->text(), "Level 3");
  inbox.Hide();
  inbox.Show();
  Settle();
  view->dailyReportButton->onClick.Invoke();
  ASSERT_EQ(daily->displayed.size(), 2u);
  EXPECT_EQ(daily->displayed[1].ID(), "d1");
  view->weeklyReportButton->onClick.Invoke();
  EXPECT_EQ(weekly->displayed, (std::vector<std::string>{"p1"}));
  inbox.Hide();
  view->dailyReportButton->onClick.Invoke();  // hidden: no handler
  EXPECT_EQ(daily->displayed.size(), 2u);
}

TEST_F(InboxWidgetTest, AnswersAreBuiltOnTheMainThreadAndDroppedForAChildNoLongerSelected) {
  auto& inbox = Inbox();
  profiles->Select("p1", "Mia");
  inbox.Show();
  Settle();
  profiles->Select("p2", "Leo");  // while p1's queries still run
  Settle();
  std::thread late([&] {
    weekly->Answer("p1", WeeklyReport("9"));
    daily->Answer("p1", Card("old", 9, 9, Engine::TimeSpan::FromHours(9)));
  });
  late.join();
  Settle();
  EXPECT_EQ(inbox.CurrentDailyReport().ID(), "");
  EXPECT_EQ(Messages()[0].find("level 9"), std::string::npos);

  std::thread answer([&] { daily->Answer("p2", Card("new", 2, 1, Engine::TimeSpan::FromMinutes(5))); });
  answer.join();
  EXPECT_EQ(inbox.CurrentDailyReport().ID(), "");  // not written from the pool thread
  EXPECT_TRUE(StepUntilDone([&] { return inbox.CurrentDailyReport().ID() == "new"; }));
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
  EXPECT_FALSE(view->previousButton->gameObject()->activeSelf());
  EXPECT_TRUE(view->nextButton->gameObject()->activeSelf());
  for (int page = 1; page < 5; ++page) {
    view->nextButton->onClick.Invoke();
    StepSeconds(0.5f);
    EXPECT_EQ(snap->TargetItemIndex(), page);
    EXPECT_TRUE(view->previousButton->gameObject()->activeSelf());
  }
  EXPECT_FALSE(view->nextButton->gameObject()->activeSelf());
  view->previousButton->onClick.Invoke();
  StepSeconds(0.5f);
  EXPECT_TRUE(view->nextButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace VazDashboard
