// The home widgets' fixture, and the home page's programs carousel, its taps and paging, and the
// profile header.
#include "dashboard/root/HomeWidgetsTest.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/home/Home.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/widgets/PieChart.h"

namespace VazDashboard {

// The returned task stays open until Answer is called for the same profile, which lets a test
// choose when, and in which order, answers arrive. A second question for one profile gets a source
// of its own.
Engine::Task<Progress> ProgressRecords::GetAsync(const std::string& profileID, bool) {
  pending[profileID].emplace_back();
  return pending[profileID].back().Task();
}
// Completes all open questions of the profile with one result, then forgets them, so a later
// question waits for a new answer. A null progress is passed on as it is, and for a profile nobody
// asked about nothing happens.
void ProgressRecords::Answer(const std::string& profileID, Progress progress) {
  for (auto& source : pending[profileID]) source.TrySetResult(progress);
  pending[profileID].clear();
}

// The five counts in between are set to 0; the tests here vary only the last two, the activities
// and how many of them are completed.
Model::ProgramProgressModel Program(const std::string& profile, const std::string& program, int activities,
                                    int completed) {
  return Model::ProgramProgressModel(profile, program, 0, 0, 0, 0, 0, activities, completed);
}

// The four getters differ just in their index into `scores`: 0 listening, 1 reading, 2 speaking, 3
// writing. Tests that set a score rely on this order.
float FixedSkills::GetListeningScore(const Model::ProfileProgramID& key) { return Ask(key, 0); }
float FixedSkills::GetReadingScore(const Model::ProfileProgramID& key) { return Ask(key, 1); }
float FixedSkills::GetSpeakingScore(const Model::ProfileProgramID& key) { return Ask(key, 2); }
float FixedSkills::GetWritingScore(const Model::ProfileProgramID& key) { return Ask(key, 3); }
float FixedSkills::Ask(const Model::ProfileProgramID& key, int skill) {
  // The key is noted before the score is returned, so a test can see from the last entry whose
  // scores were asked for and from the size whether anything was asked at all.
  asked.push_back(key);
  return scores[skill];
}

// The four methods append a short name instead of navigating, so `opened` keeps both the order and
// the number of calls.
void Pages::NavigateToReadingAnalysisPage() { opened.push_back("reading"); }
void Pages::NavigateToPhonemeAnalysisPage() { opened.push_back("phoneme"); }
void Pages::NavigateToPrewritingAnalysisPage() { opened.push_back("prewriting"); }
void Pages::NavigateToSpeechAnalysisPage() { opened.push_back("speech"); }

HomeWidgetsTest::HomeWidgetsTest()
    : profileID(std::make_shared<Model::Data::MutableLiveData<std::string>>("p1")),
      records(std::make_shared<ProgressRecords>()) {}
HomeWidgetsTest::~HomeWidgetsTest() = default;

void HomeWidgetsTest::SetUp() {
  OpenDashboardTest::SetUp();
  Open();
  programs = Configuration::ConfigurationAssets::LoadPrograms();
  auto home = root->Home().HomePage();
  // The casts give null when a widget has another view type, which is why the tests begin by
  // asserting that the view they use is set.
  programsView = dynamic_cast<ProgramsProgressWidgetView*>(home->ProgramsProgress()->TypedView());
  skillsView = dynamic_cast<SkillsProgressWidgetView*>(home->SkillsProgress()->TypedView());
}
void HomeWidgetsTest::TearDown() {
  // The presenters hold raw pointers to the dashboard's views, so they are let go before the base
  // class tears down.
  programsPresenter.reset();
  skillsPresenter.reset();
  OpenDashboardTest::TearDown();
}
ProgramsProgressWidgetPresenter& HomeWidgetsTest::ProgramsOverTestRecords() {
  // The root's presenter works on the same view and is hidden so that the two do not both write to
  // it. The new presenter is returned unshown; a test that wants charts calls Show() itself.
  // Clicked programs end up in `opened`.
  root->Home().HomePage()->ProgramsProgress()->Hide();
  programsPresenter = std::make_shared<ProgramsProgressWidgetPresenter>(
      programsView, profileID, programs, records,
      [this](std::shared_ptr<Configuration::ProgramConfig> program) { opened.push_back(program); });
  return *programsPresenter;
}
std::vector<float> HomeWidgetsTest::Charts() const {
  // One value per carousel item, in registry order: rhyme, zentri, sound. A test can thus compare
  // the whole row at once.
  std::vector<float> values;
  for (const auto& item : programsView->snapScroller->items)
    values.push_back(item.progressBar->segments[0].value);
  return values;
}

TEST_F(HomeWidgetsTest, EachProgramShowsTheShareOfItsActivitiesCompleted) {
  ASSERT_NE(programsView, nullptr);
  ASSERT_EQ(programs->Entries().size(), 3u);
  ASSERT_EQ(programsView->snapScroller->items.size(), 3u);
  auto& widget = ProgramsOverTestRecords();
  widget.Show();
  Settle();
  // rhyme half done, sound without activities, zentri none recorded; a program the registry lacks is not
  // shown.
  records->Answer("p1", std::make_shared<Model::ProfileProgressModel>(
                            "p1", std::vector<Model::ProgramProgressModel>{Program("p1", "sound", 0, 0),
                                                                           Program("p1", "rhyme", 8, 4),
                                                                           Program("p1", "unknown", 2, 2)}));
  // rhyme gives 4 / 8 = 0.5. sound has 0 of 0 activities and must come out as 0, not as the result
  // of a division by zero.
  EXPECT_TRUE(StepUntilDone([&] { return Charts() == std::vector<float>{0.5f, 0, 0}; }));
  records->Answer("p1", nullptr);  // nothing yet asked again

  // Another child: a full chart for a program done (zentri, second in the curricula's order), and
  // an answer that comes too late is dropped.
  profileID->SetValue("p2");
  // p2's question is still open when the profile moves on to p3. Both are then answered in reverse
  // order, p3 first.
  profileID->SetValue("p3");
  records->Answer("p3", std::make_shared<Model::ProfileProgressModel>(
                            "p3", std::vector<Model::ProgramProgressModel>{Program("p3", "zentri", 5, 5)}));
  Settle();
  records->Answer("p2", std::make_shared<Model::ProfileProgressModel>(
                            "p2", std::vector<Model::ProgramProgressModel>{Program("p2", "rhyme", 1, 1)}));
  Settle();
  // Had p2's late answer been used, its rhyme of 1 / 1 would have filled the first chart; the row
  // still shows p3's 5 / 5 for zentri.
  EXPECT_EQ(Charts(), (std::vector<float>{0, 1, 0}));

  // A missing answer is logged and keeps the charts.
  auto saved = Utils::Logging::Logger();
  // The engine's logger takes over so that LogCapture sees the message. The former one is put back
  // before the checks below.
  Utils::Logging::SetLogger(std::make_shared<Utils::Engine::Loggers::EngineLogger>());
  Engine::LogCapture log;
  // p3's question has already been answered, so hiding and showing again is what makes the widget
  // ask once more and leaves a source for the null answer.
  widget.Hide();
  widget.Show();
  records->Answer("p3", nullptr);
  Settle();
  Utils::Logging::SetLogger(saved);
  EXPECT_TRUE(log.Contains("profileProgressRepository returned a null result for profile ID [p3]."));
  EXPECT_EQ(Charts(), (std::vector<float>{0, 1, 0}));

  // Hidden, it follows no profile.
  widget.Hide();
  profileID->SetValue("p4");
  EXPECT_TRUE(records->pending["p4"].empty());
}

TEST_F(HomeWidgetsTest, TheThirdProgramsItemOpensItsAchievementsAndTheButtonsPageTheCarousel) {
  ASSERT_NE(programsView, nullptr);
  // Through the root's own navigator.
  auto& items = programsView->snapScroller->items;
  ASSERT_EQ(items.size(), 3u);
  Settle();
  // On the first page there is nothing to go back to, so the previous button is hidden. With three
  // programs, two steps forward reach the last page, where the next button goes instead.
  EXPECT_FALSE(programsView->previousButton->gameObject()->activeSelf());
  EXPECT_TRUE(programsView->nextButton->gameObject()->activeSelf());
  programsView->nextButton->onClick.Invoke();
  EXPECT_TRUE(StepUntilDone([&] { return programsView->previousButton->gameObject()->activeSelf(); }));
  programsView->nextButton->onClick.Invoke();
  EXPECT_TRUE(StepUntilDone([&] { return !programsView->nextButton->gameObject()->activeSelf(); }));
  EXPECT_FALSE(programsView->snapScroller->IsLerping());
  Settle();
  // The third item is centred at x = 1200 in a row seen through a viewport 480 wide, so it can be
  // tapped only after both pages have been turned and the scroll has settled.
  Tap(items[2].button.Get());
  auto achievements = root->Home().AchievementsPage();
  ASSERT_NE(achievements->ProgramConfig, nullptr);
  // Compared by ID, since the root's own presenter was not given this fixture's registry. The
  // widget further down was, so there the program objects themselves are compared.
  EXPECT_EQ(achievements->ProgramConfig->ID(), programs->Entries()[2]->ID());
  EXPECT_TRUE(achievements->IsVisible());

  // An index outside the registry is an error of its own.
  auto& widget = ProgramsOverTestRecords();
  // A try block instead of EXPECT_THROW, because the message is checked too. 3 is the first index
  // past the three programs.
  try {
    widget.View_ProgramClicked(3);
    ADD_FAILURE() << "no error";
  } catch (const Engine::ArgumentOutOfRangeException& e) {
    EXPECT_NE(std::string(e.what()).find("Program index is out of range."), std::string::npos) << e.what();
  }
  EXPECT_THROW(widget.View_ProgramClicked(-1), Engine::ArgumentOutOfRangeException);
  widget.View_ProgramClicked(0);
  // A single entry also shows that the two rejected clicks never reached the callback.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], programs->Entries()[0]);
}

TEST_F(HomeWidgetsTest, TheProfileHeaderShortensNamesAndShowsGuestKeepingThePictureWithoutAProfile) {
  auto* view = dynamic_cast<ProfileInformationView*>(root->GetNavigationBar()->ProfileHeader()->View());
  ASSERT_NE(view, nullptr);
  using Model::ProfileInformationModel;
  auto profile =
      std::make_shared<Model::Data::MutableLiveData<std::shared_ptr<ProfileInformationModel>>>(nullptr);
  auto launcher = std::make_shared<CallBackActionsWithLauncherService>();
  std::vector<std::string> asked;
  launcher->ProfileNameClicked = [&](const std::string& what) { asked.push_back(what); };
  auto header = std::make_shared<ProfileInformationPresenter>(view, profile, launcher);
  EXPECT_EQ(view->nameLabel->text(), "Guest");
  auto picture = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(4, 4));
  // Five letters still fit; longer names keep their first four characters and get three dots. "Ann
  // Marie" is cut to "Ann " and loses the trailing blank, which gives "Ann..." without a gap.
  const std::pair<const char*, const char*> names[] = {
      {"Lucas", "Lucas"}, {"Olivia", "Oliv..."}, {"Ann Marie", "Ann..."}, {"Sebastian", "Seba..."}};
  for (const auto& [name, shown] : names) {
    profile->SetValue(std::make_shared<ProfileInformationModel>("p1", name, picture));
    EXPECT_EQ(view->nameLabel->text(), shown);
  }
  EXPECT_EQ(view->pictureImage->sprite(), picture);
  profile->SetValue(nullptr);
  EXPECT_EQ(view->nameLabel->text(), "Guest");
  EXPECT_EQ(view->pictureImage->sprite(), picture);

  // A tap hands "profile" to the host, then the dashboard hides.
  root->Home().NavigateToOverallProgressPage();
  Settle();
  Tap(dynamic_cast<Engine::Component*>(view));
  EXPECT_EQ(asked, std::vector<std::string>{"profile"});
  EXPECT_FALSE(dashboard->gameObject()->activeSelf());
  // After this call the header no longer listens to the profile, so the next value, "Zed", leaves
  // the label as the null profile set it.
  header->OnViewDestroyed();
  profile->SetValue(std::make_shared<ProfileInformationModel>("p2", "Zed", nullptr));
  EXPECT_EQ(view->nameLabel->text(), "Guest");  // no longer followed
}

}  // namespace VazDashboard
