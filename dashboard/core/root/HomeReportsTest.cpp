// The home page's inbox and the report popups on the dashboard's own view templates: the weekly
// messages, the daily card, the taps, paging, and answers that arrive late or for another child.
#include "dashboard/home/DailyReport.h"
#include "dashboard/home/InboxWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <thread>

#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/root/CompositionRoot.h"
#include "dashboard/core/root/Dashboard.h"
#include "dashboard/data/DailyMetrics.h"
#include "dashboard/data/DailyReportService.h"
#include "dashboard/data/ProfileInformation.h"
#include "dashboard/data/ProgressModels.h"
#include "dashboard/data/WeeklyReport.h"
#include "dashboard/home/HomePages.h"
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

// A profile repository that a test drives by hand. The accessors hand out the same live values
// that the fields hold, so setting a field reaches whoever observes it.
class Profiles : public Repository::Profile::IProfileInformationRepository {
 public:
  // Ignores the id and answers at once with the present profile, which is null before the first
  // Select and in the middle of one.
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
    // After the first line the id is already new while the profile is still the old child's. The
    // null ends that mixed state before the new profile arrives.
    profile->SetValue(nullptr);
    profile->SetValue(std::make_shared<ProfileInformationModel>(profileID, name, nullptr));
  }

  // Select touches the id alone among these three; account and gallery stay empty unless a test
  // sets them.
  Repository::Profile::LiveValue<std::string> account = std::make_shared<Model::Data::MutableLiveData<std::string>>(""),
                                              id = std::make_shared<Model::Data::MutableLiveData<std::string>>(""),
                                              gallery = std::make_shared<Model::Data::MutableLiveData<std::string>>("");
  Repository::Profile::LiveValue<int> level = std::make_shared<Model::Data::MutableLiveData<int>>(0);
  // Kept as the mutable type so that a test can write to it, while the accessor shows the read
  // side.
  std::shared_ptr<Model::Data::MutableLiveData<std::shared_ptr<ProfileInformationModel>>> profile =
      std::make_shared<Model::Data::MutableLiveData<std::shared_ptr<ProfileInformationModel>>>(nullptr);
};

// Queries stay open until the test answers them.
class WeeklyReports : public Services::IWeeklyReportService {
 public:
  // Does nothing, so the displayed list holds calls to Display and nothing else.
  void DisplayIfReady(const std::string&) override {}
  void Display(const std::string& profileID) override { displayed.push_back(profileID); }
  Engine::Task<Report> GetWeeklyReportAsync(const std::string& profileID) override {
    // Every query gets its own source, even a second one for the same child, so a test can leave
    // several open at once.
    pending[profileID].emplace_back();
    return pending[profileID].back().Task();
  }
  void Answer(const std::string& profileID, Report report) {
    // Completes the queries that are open now. For a child never asked about, the lookup makes an
    // empty list and nothing happens; a query started later stays open. A test therefore lets the
    // widget ask first and answers afterwards.
    for (auto& source : pending[profileID]) source.TrySetResult(report);
  }
  // There is no lock. Tests that answer from another thread join it at once, so the main thread
  // does not touch the map in the meantime.
  std::map<std::string, std::vector<Engine::TaskCompletionSource<Report>>> pending;
  std::vector<std::string> displayed;
};

// The daily counterpart, with the same rule: queries stay open until Answer, and an answer does
// not reach queries made after it.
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
  // Keeps whole cards, so a test can tell by id or level which card a tap presented.
  std::vector<DailyReportCardModel> displayed;
};

// A card whose five trailing counts are zero, for tests where level, lesson and study time are
// what matters.
DailyReportCardModel Card(const std::string& id, int level, int lesson, Engine::TimeSpan study,
                          std::vector<Model::CategorizedStatistic> stats = {}) {
  return DailyReportCardModel(id, level, lesson, study, std::move(stats), 0, 0, 0, 0, 0);
}

// The numbers all differ, so a message that takes its value from the wrong field shows up in the
// text.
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

// The host's profile names: one nameless child only.
class Names : public Repository::Profile::IProfileDataProvider {
 public:
  // With no name for anyone, the dashboard's own popups have to fall back to "Learner".
  std::string GetProfileName(const std::string&) override { return ""; }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string&) override { return nullptr; }
};

// Offers two ways in. The root and dashboard are the real ones, with their own services; Inbox()
// puts a second presenter over the same view, fed by the hand-driven services below.
class InboxWidgetTest : public DashboardTest {
 protected:
  // The database is in place before Show, because showing with another database builds another
  // dashboard.
  void SetUp() override {
    DashboardTest::SetUp();
    // Kept in a field, so that a test can change single texts or put this database back after
    // using its own.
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
    VazDashboardInstance::Show(std::make_shared<Names>(), std::make_shared<VeskData::OfflineDataCollection>(), nullptr, nullptr, true);
    Step();
    dashboard = VazDashboardInstance::Instance();
    // A failure here skips the test body, while TearDown still runs.
    ASSERT_NE(dashboard, nullptr);
    // A plain pointer into the dashboard, good until TearDown destroys it.
    root = dashboard->Root().get();
  }
  // Takes the database as an argument, so that a test can fill one of its own with the same texts
  // and then change a few.
  static void SetUpTexts(const std::shared_ptr<Localization::Internal::LocalizationDatabase>& texts) {
    texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_01", "{0} is studying level {1}.");
    // The placeholders are not in one order for all texts: here {0} is the count and {1} the name,
    // giving "4 activities Mia chose, 12 words."
    texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_02", "{0} activities {1} chose, {2} words.");
    texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_03", "{0} was tested on {1} words, {2} right.");
    texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_04", "{0} did {1} suggested activities, {2} words.");
    texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_05", "{0} will test {1} and review {2}.");
    texts->SetLocalized("LEVEL_X", "Level {0}");
    texts->SetLocalized("LESSON_X", "Lesson {0}");
    // Has no placeholder: the duration is joined on behind it, as in "Study time: 01h 35m".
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
    // Is itself a format: the daily popup writes the card's date with it.
    texts->SetLocalized("DATE_FORMAT", "yyyy-MM-dd");
  }
  // The presenter goes first, because it works on a view that belongs to the dashboard.
  void TearDown() override {
    presenter.reset();
    VazDashboardInstance::Destroy();
    DashboardTest::TearDown();
  }
  // The home page's inbox view, handed from the root's inbox to one over the test's services.
  InboxWidgetPresenter& Inbox() {
    auto home = root->HomePage();
    auto* view = home->Inbox()->TypedView();
    // The root's own presenter lets go of the view first; otherwise two presenters would write to
    // the same labels.
    home->Inbox()->Hide();
    // The new presenter is not shown yet. Tests select a profile and call Show themselves, and the
    // returned reference is good for as long as this field holds the presenter.
    presenter = std::make_shared<InboxWidgetPresenter>(view, profiles, weekly, daily);
    this->view = dynamic_cast<InboxWidgetView*>(view);
    return *presenter;
  }
  // Needs Inbox() to have run, which sets the view. Labels that no message reached are listed too,
  // with whatever text they had.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& label : view->messageLabels) texts.push_back(label->text());
    return texts;
  }
  // A fixed number of frames, which also suits checks that something does not happen, where there
  // is no condition to wait for.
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
  // Null until Inbox() is called.
  InboxWidgetView* view = nullptr;
};

// Uses the inbox that the root built, not the one from Inbox(), to prove the wiring from a tap to
// the root's popups.
TEST_F(InboxWidgetTest, TheRootsHomePageHoldsTheInboxWhoseTapsOpenBothReports) {
  auto inbox = root->HomePage()->Inbox();
  ASSERT_NE(inbox, nullptr);
  auto* v = dynamic_cast<InboxWidgetView*>(inbox->TypedView());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->messageLabels.size(), 5u);
  EXPECT_EQ(v->dailyReportSection.statCountItems.size(), 3u);
  int weeklyShown = 0, dailyShown = 0;
  // The root's popup calls are replaced after the home page already exists, so the taps have to
  // reach what is set at the time of the tap.
  root->WeeklyReportPopup = [&](const Report&) { ++weeklyShown; };
  root->DailyReportPopup = [&](const DailyReportCardModel&) { ++dailyShown; };
  // The inbox may be visible already, as the home page opens first.
  if (!inbox->IsVisible()) inbox->Show();
  Settle();
  v->dailyReportButton->onClick.Invoke();
  EXPECT_TRUE(StepUntilDone([&] { return dailyShown == 1; }));
  v->weeklyReportButton->onClick.Invoke();
  EXPECT_TRUE(StepUntilDone([&] { return weeklyShown == 1; }));
  // Still one: the weekly button must not open the daily report as well.
  EXPECT_EQ(dailyShown, 1);
}

// Checks the messages in two ways: as a sorted set, because their order is random, and as an exact
// list after going back to the same seed.
TEST_F(InboxWidgetTest, TheLevelMessageComesFirstAndTheOthersInAnOrderDrawnFromTheSeed) {
  auto& inbox = Inbox();
  profiles->Select("p1", "Mia");
  inbox.Show();
  Settle();
  // Seeded right before the answer. The exact comparison further down holds only as long as
  // nothing else draws a number before the messages are built.
  Engine::Random::InitState(7);
  weekly->Answer("p1", WeeklyReport("3"));
  Settle();
  const auto shown = Messages();
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0], "Mia is studying level 3.");
  // The level message is left out of the sorting because its place is fixed.
  std::vector<std::string> rest(shown.begin() + 1, shown.end()), expected = {
      "4 activities Mia chose, 12 words.", "Mia was tested on 20 words, 17 right.",
      "Mia did 6 suggested activities, 30 words.", "Mia will test 8 and review 9."};
  std::sort(rest.begin(), rest.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(rest, expected);

  // The same seed draws the same order; the builder gives the popup the same messages.
  Engine::Random::InitState(7);
  EXPECT_EQ(WeeklyReportMessages::Create(*WeeklyReport("3"), "Mia"), shown);
  // Four messages can stand in 24 orders. Twenty seeds need to give just two different ones to
  // show that the order really varies.
  std::set<std::vector<std::string>> orders;
  for (int seed = 0; seed < 20; ++seed) {
    Engine::Random::InitState(seed);
    orders.insert(InboxWidgetPresenter::CreateWeeklyReportTextList(*WeeklyReport("3"), "Mia"));
  }
  EXPECT_GT(orders.size(), 1u);
}

// The builder is called directly for the text cases; the second half goes through the widget for
// the fallback name.
TEST_F(InboxWidgetTest, BlankTextsAreLeftOutIllFormedOnesAreEmptyAndANamelessChildIsLearner) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> texts;  // over the fixture's texts
    std::vector<std::string> expected;
  };
  // The level message keeps its place even when it is blank, as an empty string, while a blank
  // later message disappears. An ill-formed format, whether it names an argument that is not given
  // or lacks its closing brace, leaves an empty string and does not drop the message.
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
    // No texts listed stands for a database without any, not for the fixture's texts left as they
    // are.
    if (c.texts.empty()) {
      Localization::Localization::SetDB(texts);
    } else {
      SetUpTexts(texts);
      // Written after the fixture's texts, so these replace them.
      for (const auto& [key, text] : c.texts) texts->SetLocalized(key, text);
      Localization::Localization::SetDB(texts);
    }
    // No seed is needed: what follows the first message is nothing, a single message or equal
    // empty strings, so the drawn order cannot show.
    EXPECT_EQ(WeeklyReportMessages::Create(*WeeklyReport("3"), "Learner"), c.expected);
  }
  // The widget part below needs the fixture's texts again.
  Localization::Localization::SetDB(db);

  // No profile yet, then a profile without a name: "Learner" in every message.
  auto& inbox = Inbox();
  // Sets the id alone, without Select, so that the profile is still null.
  profiles->id->SetValue("p1");
  EXPECT_EQ(inbox.ProfileName(), "Learner");
  profiles->profile->SetValue(std::make_shared<ProfileInformationModel>("p1", "", nullptr));
  EXPECT_EQ(inbox.ProfileName(), "Learner");
  inbox.Show();
  Settle();
  weekly->Answer("p1", WeeklyReport("2"));
  Settle();
  // Works for all five labels because each weekly text has a place for the name.
  for (const auto& text : Messages()) EXPECT_NE(text.find("Learner"), std::string::npos) << text;
}

// Inbox() is called here for the view it sets. The presenter is never shown, so nothing but the
// test writes to the labels.
TEST_F(InboxWidgetTest, MessagesAndStatisticsFillOnlyTheLabelsThereAre) {
  auto& inbox = Inbox();
  (void)inbox;
  // Seven messages for five labels: the last two are dropped.
  view->SetWeeklyReportPreview({"a", "b", "c", "d", "e", "f", "g"});
  EXPECT_EQ(Messages(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  // Fewer messages than labels leave the others alone: "c", "d" and "e" remain from the call
  // before and are not cleared.
  view->SetWeeklyReportPreview({"x", "y"});
  EXPECT_EQ(Messages(), (std::vector<std::string>{"x", "y", "c", "d", "e"}));

  auto& items = view->dailyReportSection.statCountItems;
  // Marks the items first, so that one the preview does not reach can be recognised by its dash.
  for (auto& item : items) {
    item.SetCount("-");
    item.SetCategory("-");
  }
  // Two statistics for three items. They keep their order, and the category shown is the
  // translated text of the id, so DAILY_REPORT_CARD_TXT_03 appears as "Words".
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
  // Hours are counted in total and do not roll over into days: 25 hours stay "25h 00m", and 95
  // minutes become 60 + 35, "01h 35m". The smallest time span stands for an unknown time and shows
  // as zero.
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
    // The preview is built from the card alone, without a shown widget or a selected profile.
    auto preview = inbox.CreateDailyReportPreview(Card("d", 2, 7, c.study));
    EXPECT_EQ(preview.studyDuration, c.shown);
    EXPECT_EQ(preview.currentLevelName, "Level 2");
    EXPECT_EQ(preview.currentLessonName, "Lesson 7");
  }
}

// The daily tap presents the card the widget holds, whatever state the query is in, and it must do
// so once per tap however often the widget was shown.
TEST_F(InboxWidgetTest, TheDailyTapPresentsTheKeptCardOnceAfterHideAndShow) {
  auto& inbox = Inbox();
  profiles->Select("p1", "Mia");
  inbox.Show();
  Settle();
  view->dailyReportButton->onClick.Invoke();  // before any card: the all-zero card
  ASSERT_EQ(daily->displayed.size(), 1u);
  EXPECT_EQ(daily->displayed[0].Level(), 0);
  EXPECT_EQ(daily->displayed[0].StudyDuration(), Engine::TimeSpan::Zero());

  // Answers the queries made by the first Show. If the second Show asks again, that query stays
  // open, so the card presented after it must be the kept one.
  daily->Answer("p1", Card("d1", 3, 4, Engine::TimeSpan::FromMinutes(95)));
  Settle();
  EXPECT_EQ(view->dailyReportSection.studyDurationLabel->text(), "Study time: 01h 35m");
  EXPECT_EQ(view->dailyReportSection.levelNameLabel->text(), "Level 3");
  inbox.Hide();
  inbox.Show();
  Settle();
  view->dailyReportButton->onClick.Invoke();
  // Two in total, not three: showing the widget again must not leave a second handler on the
  // button.
  ASSERT_EQ(daily->displayed.size(), 2u);
  EXPECT_EQ(daily->displayed[1].ID(), "d1");
  view->weeklyReportButton->onClick.Invoke();
  // The weekly tap hands over the selected child's id and not a report, so it works although the
  // weekly query was never answered.
  EXPECT_EQ(weekly->displayed, (std::vector<std::string>{"p1"}));
  inbox.Hide();
  view->dailyReportButton->onClick.Invoke();  // hidden: no handler
  EXPECT_EQ(daily->displayed.size(), 2u);
}

// Covers both dangers of a late answer: it may belong to a child who is no longer selected, and it
// may arrive on a thread that must not touch the widget.
TEST_F(InboxWidgetTest, AnswersAreBuiltOnTheMainThreadAndDroppedForAChildNoLongerSelected) {
  auto& inbox = Inbox();
  profiles->Select("p1", "Mia");
  inbox.Show();
  Settle();
  profiles->Select("p2", "Leo");  // while p1's queries still run
  Settle();
  // Level 9 and the id "old" occur nowhere else in this test, so any trace of them would come from
  // this late answer.
  std::thread late([&] {
    weekly->Answer("p1", WeeklyReport("9"));
    daily->Answer("p1", Card("old", 9, 9, Engine::TimeSpan::FromHours(9)));
  });
  late.join();
  Settle();
  // An empty id is that of the card held before any answer was accepted.
  EXPECT_EQ(inbox.CurrentDailyReport().ID(), "");
  // Looks for the level and not the name, which would catch the stale report even under the new
  // child's name.
  EXPECT_EQ(Messages()[0].find("level 9"), std::string::npos);

  std::thread answer([&] { daily->Answer("p2", Card("new", 2, 1, Engine::TimeSpan::FromMinutes(5))); });
  answer.join();
  EXPECT_EQ(inbox.CurrentDailyReport().ID(), "");  // not written from the pool thread
  // The card changes once frames run, which is when the main thread takes up the answer.
  EXPECT_TRUE(StepUntilDone([&] { return inbox.CurrentDailyReport().ID() == "new"; }));
  weekly->Answer("p2", WeeklyReport("2"));
  Settle();
  EXPECT_EQ(Messages()[0], "Leo is studying level 2.");
}

// Pages through the inbox from end to end, as a button's visibility depends on where the scroller
// is heading.
TEST_F(InboxWidgetTest, PageButtonsShowOnlyWhereThereIsAPageToGoTo) {
  auto& inbox = Inbox();
  inbox.Show();
  Settle();
  auto* snap = view->snapScroller.Get();
  ASSERT_NE(snap, nullptr);
  ASSERT_EQ(snap->ItemCount(), 5);
  // The first page has nothing before it.
  EXPECT_FALSE(view->previousButton->gameObject()->activeSelf());
  EXPECT_TRUE(view->nextButton->gameObject()->activeSelf());
  // Four presses lead from item 0 to item 4, the last of the five.
  for (int page = 1; page < 5; ++page) {
    view->nextButton->onClick.Invoke();
    // Half a second of frames gives the scroll time to run before the next press.
    StepSeconds(0.5f);
    EXPECT_EQ(snap->TargetItemIndex(), page);
    EXPECT_TRUE(view->previousButton->gameObject()->activeSelf());
  }
  EXPECT_FALSE(view->nextButton->gameObject()->activeSelf());
  view->previousButton->onClick.Invoke();
  StepSeconds(0.5f);
  EXPECT_TRUE(view->nextButton->gameObject()->activeSelf());
}

using Model::CategorizedStatistic;

// The order here is the order in which the popup is expected to list its messages. The counts are
// zero and the dates empty, so nothing but the categories decides what appears.
std::vector<CategorizedStatistic> AllCategories() {
  const std::optional<Engine::DateTime> never;
  return {CategorizedStatistic(0, CategorizedStatistic::LearnedSongCountTextID, never),
          CategorizedStatistic(0, CategorizedStatistic::LearnedKeywordCountTextID, never),
          CategorizedStatistic(0, CategorizedStatistic::CompletedActivityCountTextID, never),
          CategorizedStatistic(0, CategorizedStatistic::ReadBookCountTextID, never),
          CategorizedStatistic(0, CategorizedStatistic::SpokenSentenceCountTextID, never)};
}

// Reads through every reference, so the labels have to be alive.
std::vector<std::string> Texts(const std::vector<Engine::Ref<Engine::Text>>& labels) {
  std::vector<std::string> texts;
  for (const auto& label : labels) texts.push_back(label->text());
  return texts;
}

// Opens a new popup for each close button, because closing ends the one before.
TEST_F(InboxWidgetTest, TheDailyPopupShowsTheCardsLevelDateAndSixMessagesAndClosesThreeWays) {
  for (const char* close : {"closeButton1", "closeButton2", "closeButton3"}) {
    SCOPED_TRACE(close);
    auto card = DailyReportCardModel("nobody", 3, 5, Engine::TimeSpan::FromMinutes(20), AllCategories(), 0, 0, 0,
                                     0, 0);
    root->DailyReportPopup(card);
    auto popup = std::dynamic_pointer_cast<DailyReportPresenter>(dashboard->Navigation()->ActiveModal());
    ASSERT_NE(popup, nullptr);
    auto* v = dynamic_cast<DailyReportView*>(popup->TypedView());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->gameObject()->name(), "DailyReport");
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_EQ(v->levelText->text(), "Now at level 3");
    // The expected date is taken from the card itself, so the test does not depend on the day it
    // runs.
    EXPECT_EQ(v->subtitleText->text(), card.GeneratedDate().ToLocalTime().ToString("yyyy-MM-dd"));
    // Counts of 0 still get their messages, most recent category first; no such child is "Learner".
    const std::vector<std::string> expected = {
        "Learner: level 3, lesson 5.", "Learner sang 0 songs.",   "Learner learned 0 words.",
        "Learner finished 0 activities.", "Learner read 0 books.", "Learner spoke 0 sentences."};
    EXPECT_TRUE(StepUntilDone([&] { return Texts(v->reportTexts) == expected; })) << Texts(v->reportTexts)[0];
    Settle();
    EXPECT_FALSE(v->previousButton->gameObject()->activeSelf());
    EXPECT_TRUE(v->nextButton->gameObject()->activeSelf());

    // The level changing meanwhile leaves the card's level.
    root->ProfileInformationRepository()->Level()->SetValue(9);
    EXPECT_EQ(v->levelText->text(), "Now at level 3");

    // Converted to a string so that the contents are compared, not the addresses of two literals.
    Engine::Ref<Engine::Button> button = std::string(close) == "closeButton1"   ? v->closeButton1
                                         : std::string(close) == "closeButton2" ? v->closeButton2
                                                                                : v->closeButton3;
    // Taken before the click, because closing may destroy the view: the reference then tests as
    // false, while the plain pointer would be left dangling. Either outcome is accepted below.
    Engine::Ref<DailyReportView> alive(v);
    button->onClick.Invoke();
    Step();
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_TRUE(!alive || !alive->gameObject()->activeInHierarchy());
  }
}

// First checks the text builder alone, then a presenter of the test's own over a real popup view.
TEST_F(InboxWidgetTest, DailyMessagesFollowTheCategoryTableAndFillOnlyTheLabelsThereAre) {
  const std::optional<Engine::DateTime> never;
  // The statistics choose which messages appear and in which order, while the numbers come from
  // the card's own counts: each statistic says 1, yet the texts read 11 books and 7 activities.
  // The unknown category gives no message at all, not an empty one.
  auto card = DailyReportCardModel(
      "p1", 2, 4, Engine::TimeSpan::Zero(),
      {CategorizedStatistic(1, CategorizedStatistic::ReadBookCountTextID, never),
       CategorizedStatistic(1, "SOMETHING_ELSE", never),
       CategorizedStatistic(1, CategorizedStatistic::CompletedActivityCountTextID, never)},
      7, 8, 9, 10, 11);
  EXPECT_EQ(DailyReportPresenter::CreateReportTextList(card, "Mia"),
            (std::vector<std::string>{"Mia: level 2, lesson 4.", "Mia read 11 books.", "Mia finished 7 activities."}));
  // Argument 7 does not exist, so the text comes out empty but keeps its place at index 1.
  db->SetLocalized("DAILY_REPORT_CARD_TXT_12", "{0} read {7} books.");
  EXPECT_EQ(DailyReportPresenter::CreateReportTextList(card, "Mia")[1], "");
  db->SetLocalized("DAILY_REPORT_CARD_TXT_12", "{0} read {1} books.");

  // The popup over a profile of the test's: its name, three messages, the other labels untouched.
  root->DailyReportPopup(Card("p0", 1, 1, Engine::TimeSpan::Zero()));
  auto shown = std::dynamic_pointer_cast<DailyReportPresenter>(dashboard->Navigation()->ActiveModal());
  ASSERT_NE(shown, nullptr);
  auto* v = dynamic_cast<DailyReportView*>(shown->TypedView());
  shown->Hide();
  // The dash marks labels that have not been written, both for the wait and for the last three in
  // the comparison.
  for (auto& label : v->reportTexts) label->SetText("-");
  profiles->Select("p1", "Mia");
  DailyReportPresenter popup(v, profiles, profiles->level);
  popup.Show();
  popup.SetModel(card);
  ASSERT_TRUE(StepUntilDone([&] { return v->reportTexts[0]->text() != "-"; }));
  EXPECT_EQ(Texts(v->reportTexts), (std::vector<std::string>{"Mia: level 2, lesson 4.", "Mia read 11 books.",
                                                              "Mia finished 7 activities.", "-", "-", "-"}));
  // The presenter lives on the stack and the view outlasts it, so it is hidden while both still
  // exist.
  popup.Hide();
}

}  // namespace
}  // namespace VazDashboard
