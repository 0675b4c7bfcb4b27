// The home page's programs carousel and skills widget on the dashboard's own templates: the
// charts from the child's progress, answers for a child no longer selected, paging and the taps.
#include "dashboard/home/ProgressWidgets.h"
#include "dashboard/widgets/NavigationBar.h"

#include <gtest/gtest.h>

#include <map>

#include "dashboard/core/root/HomeTestKit.h"
#include "dashboard/data/ConfigurationAssets.h"
#include "dashboard/widgets/PieChart.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
// After the engine headers: it opens a namespace of the same name under Utils.
#include "core/logging/EngineLogger.h"
#include "core/logging/Logging.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/data/KeywordProficiency.h"
#include "dashboard/data/ProfileInformation.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/data/ProgramProgress.h"
#include "dashboard/data/ProgressModels.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/HomePages.h"
#include "dashboard/home/SkillPageNavigator.h"

namespace VazDashboard {
namespace {

using Progress = std::shared_ptr<const Model::ProfileProgressModel>;

// Queries stay open until the test answers them.
class ProgressRecords : public Repository::ProgramProgress::IProfileProgressRepository {
 public:
  // Each call opens a separate completion source under the profile's ID and returns its task, so
  // asking twice for one profile leaves two queries open. The second argument is ignored.
  Engine::Task<Progress> GetAsync(const std::string& profileID, bool) override {
    pending[profileID].emplace_back();
    return pending[profileID].back().Task();
  }
  // Completes the queries open for one profile with the same progress, which may be null. With
  // nothing open it completes none, so a test must have the presenter ask before it answers.
  void Answer(const std::string& profileID, Progress progress) {
    for (auto& source : pending[profileID]) source.TrySetResult(progress);
    // Without this, a later answer for the same profile would go to sources that are already
    // completed as well as to the new ones.
    pending[profileID].clear();
  }
  std::map<std::string, std::vector<Engine::TaskCompletionSource<Progress>>> pending;
};

// Only the last two numbers matter to the charts here: the activities a program has and how many
// are completed. The five before them stay zero.
Model::ProgramProgressModel Program(const std::string& profile, const std::string& program, int activities,
                                    int completed) {
  return Model::ProgramProgressModel(profile, program, 0, 0, 0, 0, 0, activities, completed);
}

class FixedSkills : public Services::ISkillsProgressSummarizer {
 public:
  float GetListeningScore(const Model::ProfileProgramID& key) override { return Ask(key, 0); }
  float GetReadingScore(const Model::ProfileProgramID& key) override { return Ask(key, 1); }
  float GetSpeakingScore(const Model::ProfileProgramID& key) override { return Ask(key, 2); }
  float GetWritingScore(const Model::ProfileProgramID& key) override { return Ask(key, 3); }
  // The four overrides differ only in the index they pass. The key is recorded before the score is
  // returned, so asked.back() is the latest key and asked.size() counts the questions over all
  // four skills.
  float Ask(const Model::ProfileProgramID& key, int skill) {
    asked.push_back(key);
    return scores[skill];
  }
  // Indexed as listening, reading, speaking, writing. The values cover both ends of the range, and
  // 0.506 tells rounding (51) from truncation (50).
  float scores[4] = {0, 0.25f, 1, 0.506f};
  std::vector<Model::ProfileProgramID> asked;
};

class Pages : public ISkillPageNavigator {
 public:
  void NavigateToReadingAnalysisPage() override { opened.push_back("reading"); }
  void NavigateToPhonemeAnalysisPage() override { opened.push_back("phoneme"); }
  void NavigateToPrewritingAnalysisPage() override { opened.push_back("prewriting"); }
  void NavigateToSpeechAnalysisPage() override { opened.push_back("speech"); }
  std::vector<std::string> opened;
};

class HomeWidgetsTest : public HomeTestKit::OpenDashboardTest {
 protected:
  // The base set-up and Open() come first because the lines after them read root. A cast gives
  // null when the view has another type, which is why tests using these views assert them before
  // use.
  void SetUp() override {
    OpenDashboardTest::SetUp();
    Open();
    programs = Configuration::ConfigurationAssets::LoadPrograms();
    auto home = root->HomePage();
    programsView = dynamic_cast<ProgramsProgressWidgetView*>(home->ProgramsProgress()->TypedView());
    skillsView = dynamic_cast<SkillsProgressWidgetView*>(home->SkillsProgress()->TypedView());
  }
  // Both presenters were handed raw view pointers from the home page, so they are released before
  // the base tears the dashboard down.
  void TearDown() override {
    programsPresenter.reset();
    skillsPresenter.reset();
    OpenDashboardTest::TearDown();
  }
  // The home page's programs view, handed to a presenter over the test's records.
  ProgramsProgressWidgetPresenter& ProgramsOverTestRecords() {
    // The home page's own presenter drives the same view, so it is hidden first; otherwise two
    // presenters could write to one set of charts.
    root->HomePage()->ProgramsProgress()->Hide();
    // The presenter comes back not yet shown, so the caller decides when it begins asking. The
    // callback captures the fixture, which also owns the presenter.
    programsPresenter = std::make_shared<ProgramsProgressWidgetPresenter>(
        programsView, profileID, programs, records, [this](std::shared_ptr<Configuration::ProgramConfig> program) {
          opened.push_back(program);
        });
    return *programsPresenter;
  }
  // One value per carousel item, in carousel order, read from the first segment of its bar. These
  // are shares from 0 to 1, not percentages.
  std::vector<float> Charts() const {
    std::vector<float> values;
    for (const auto& item : programsView->snapScroller->items) values.push_back(item.progressBar->segments[0].value);
    return values;
  }

  std::shared_ptr<Configuration::ProgramConfigRegistry> programs;
  ProgramsProgressWidgetView* programsView = nullptr;
  SkillsProgressWidgetView* skillsView = nullptr;
  Repository::Profile::LiveValue<std::string> profileID =
      std::make_shared<Model::Data::MutableLiveData<std::string>>("p1");
  std::shared_ptr<ProgressRecords> records = std::make_shared<ProgressRecords>();
  std::shared_ptr<ProgramsProgressWidgetPresenter> programsPresenter;
  std::shared_ptr<SkillsProgressWidgetPresenter> skillsPresenter;
  std::vector<std::shared_ptr<Configuration::ProgramConfig>> opened;
};

TEST_F(HomeWidgetsTest, EachProgramShowsTheShareOfItsActivitiesCompleted) {
  ASSERT_NE(programsView, nullptr);
  ASSERT_EQ(programs->Entries().size(), 3u);
  ASSERT_EQ(programsView->snapScroller->items.size(), 3u);
  auto& widget = ProgramsOverTestRecords();
  widget.Show();
  Settle();
  // rhyme half done, sound without activities, zentri none recorded; a program the registry lacks is not shown.
  records->Answer("p1", std::make_shared<Model::ProfileProgressModel>(
                            "p1", std::vector<Model::ProgramProgressModel>{
                                      Program("p1", "sound", 0, 0), Program("p1", "rhyme", 8, 4),
                                      Program("p1", "unknown", 2, 2)}));
  // The carousel order is rhyme, sound, zentri. Rhyme gives 4 / 8 = 0.5, sound has zero activities
  // and must give 0 instead of a division by zero, and zentri has no record. The fractions used
  // are exact in binary, so comparing floats with == holds.
  EXPECT_TRUE(StepUntilDone([&] { return Charts() == std::vector<float>{0.5f, 0, 0}; }));
  records->Answer("p1", nullptr);  // nothing yet asked again

  // Another child: a full chart for a program done, and an answer that comes too late is dropped.
  profileID->SetValue("p2");
  // Switching again before p2 is answered leaves p2's query open while p3 is the selected child,
  // which sets up the late answer below.
  profileID->SetValue("p3");
  // Only zentri is recorded, 5 of 5, so its chart goes to 1. Rhyme must drop from p1's 0.5 to 0,
  // since a chart may not carry over from the previous child.
  records->Answer("p3", std::make_shared<Model::ProfileProgressModel>(
                            "p3", std::vector<Model::ProgramProgressModel>{Program("p3", "zentri", 5, 5)}));
  Settle();
  // If this late answer were applied, rhyme's 1 of 1 would turn the charts into 1, 0, 0.
  records->Answer("p2", std::make_shared<Model::ProfileProgressModel>(
                            "p2", std::vector<Model::ProgramProgressModel>{Program("p2", "rhyme", 1, 1)}));
  Settle();
  EXPECT_EQ(Charts(), (std::vector<float>{0, 0, 1}));

  // A missing answer is logged and keeps the charts.
  auto saved = Utils::Logging::Logger();
  // Log lines have to pass through the engine's log for the capture to see them. The logger is
  // shared by the process, so the saved one is put back before the expectations are checked.
  Utils::Logging::SetLogger(std::make_shared<Utils::Engine::Loggers::EngineLogger>());
  Engine::LogCapture log;
  // The earlier answer closed p3's query. Hiding and showing makes the widget ask again, which
  // gives the null answer a query to complete.
  widget.Hide();
  widget.Show();
  records->Answer("p3", nullptr);
  Settle();
  Utils::Logging::SetLogger(saved);
  EXPECT_TRUE(log.Contains("profileProgressRepository returned a null result for profile ID [p3]."));
  EXPECT_EQ(Charts(), (std::vector<float>{0, 0, 1}));

  // Hidden, it follows no profile.
  widget.Hide();
  profileID->SetValue("p4");
  // Looking up a missing key creates an empty list, so this also holds when p4 was never asked
  // for.
  EXPECT_TRUE(records->pending["p4"].empty());
}

TEST_F(HomeWidgetsTest, TheThirdProgramsItemOpensItsAchievementsAndTheButtonsPageTheCarousel) {
  ASSERT_NE(programsView, nullptr);
  // Through the root's own navigator.
  auto& items = programsView->snapScroller->items;
  ASSERT_EQ(items.size(), 3u);
  Settle();
  EXPECT_FALSE(programsView->previousButton->gameObject()->activeSelf());
  EXPECT_TRUE(programsView->nextButton->gameObject()->activeSelf());
  // Three items need two presses to reach the last one. Waiting for the previous button to appear
  // lets the first move register before the second press.
  programsView->nextButton->onClick.Invoke();
  EXPECT_TRUE(StepUntilDone([&] { return programsView->previousButton->gameObject()->activeSelf(); }));
  programsView->nextButton->onClick.Invoke();
  EXPECT_TRUE(StepUntilDone([&] { return !programsView->nextButton->gameObject()->activeSelf(); }));
  // The next button disappears only once the scroll has come to rest, so the carousel must not be
  // moving at this point.
  EXPECT_FALSE(programsView->snapScroller->IsLerping());
  Settle();
  Tap(items[2].button.Get());
  auto achievements = root->AchievementsPage();
  ASSERT_NE(achievements->ProgramConfig, nullptr);
  EXPECT_EQ(achievements->ProgramConfig->ID(), programs->Entries()[2]->ID());
  EXPECT_TRUE(achievements->IsVisible());

  // An index outside the registry is an error of its own.
  auto& widget = ProgramsOverTestRecords();
  try {
    // Valid indexes are 0 to 2, so 3 is the first one past the end. A try block is used here
    // because the message is checked as well as the type.
    widget.View_ProgramClicked(3);
    ADD_FAILURE() << "no error";
  } catch (const Engine::ArgumentOutOfRangeException& e) {
    EXPECT_NE(std::string(e.what()).find("Program index is out of range."), std::string::npos) << e.what();
  }
  EXPECT_THROW(widget.View_ProgramClicked(-1), Engine::ArgumentOutOfRangeException);
  widget.View_ProgramClicked(0);
  // One entry shows that neither rejected index reached the callback. The comparison below is by
  // pointer: the registry's own entry is passed on.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], programs->Entries()[0]);
}

TEST_F(HomeWidgetsTest, SkillsShowTheirChartAndWholePercentAndTapsOpenTheirPagesOnce) {
  ASSERT_NE(skillsView, nullptr);
  root->HomePage()->SkillsProgress()->Hide();
  auto summarizer = std::make_shared<FixedSkills>();
  Pages pages;
  skillsPresenter = std::make_shared<SkillsProgressWidgetPresenter>(skillsView, profileID, summarizer, &pages);
  skillsPresenter->Show();
  Settle();
  EXPECT_EQ(summarizer->asked.back(), Model::ProfileProgramID::GetForProfile("p1"));
  struct Shown {
    SkillsProgressWidgetitem* item;
    float chart;
    const char* text;
  };
  // The chart takes the score as it is, while the label takes a whole percent: 0.506 fills the bar
  // to 0.506 and reads 51.
  const Shown shown[] = {{&skillsView->listeningItem, 0, "0"}, {&skillsView->readingItem, 0.25f, "25"},
                         {&skillsView->speakingItem, 1, "100"}, {&skillsView->writingItem, 0.506f, "51"}};
  for (const auto& s : shown) {
    EXPECT_FLOAT_EQ(s.item->progressBar->segments[0].value, s.chart);
    EXPECT_EQ(s.item->percentageLabel->text(), s.text);
  }
  // The segment value must also reach the image that draws it.
  EXPECT_FLOAT_EQ(skillsView->readingItem.progressBar->segments[0].fillImage->fillAmount(), 0.25f);

  // A switch sets the key for the next show only.
  profileID->SetValue("p2");
  // Counting the questions before the step shows that the profile switch alone asks for no new
  // scores.
  const auto asks = summarizer->asked.size();
  Step();
  EXPECT_EQ(summarizer->asked.size(), asks);
  skillsPresenter->Hide();
  skillsPresenter->Show();
  Settle();
  EXPECT_EQ(summarizer->asked.back(), Model::ProfileProgramID::GetForProfile("p2"));
  for (auto* item : {&skillsView->listeningItem, &skillsView->readingItem, &skillsView->speakingItem,
                     &skillsView->writingItem})
    Tap(item->button.Get());
  // Listening leads to the phoneme page and writing to the prewriting page. Exactly four entries
  // also prove that the second Show did not attach the tap handlers twice, which would list each
  // page twice.
  EXPECT_EQ(pages.opened, (std::vector<std::string>{"phoneme", "reading", "speech", "prewriting"}));
}

TEST_F(HomeWidgetsTest, TheRootsSkillsItemsOpenTheFourAnalysisPages) {
  ASSERT_NE(skillsView, nullptr);
  Settle();
  struct Case {
    SkillsProgressWidgetitem* item;
    const char* page;
  };
  const Case cases[] = {{&skillsView->listeningItem, "PhonemeAnalysisPresenter"},
                        {&skillsView->readingItem, "ReadingAnalysisPresenter"},
                        {&skillsView->speakingItem, "SpeechAnalysisPresenter"},
                        {&skillsView->writingItem, "WritingAnalysisPresenter"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // The previous case ended on an analysis page, so each one returns to the home page, where the
    // items are.
    root->NavigateToHomePage();
    Settle();
    Tap(c.item->button.Get());
    auto active = dashboard->Navigation()->ActivePageLiveData()->Value();
    ASSERT_NE(active, nullptr);
    // Applied to a reference of a polymorphic type, typeid gives the presenter's actual class;
    // applied to the pointer it would give only the declared type.
    const IPagePresenter& shown = *active;
    EXPECT_EQ(SimpleTypeName(typeid(shown)), c.page);
  }
}

TEST_F(HomeWidgetsTest, TheProfileHeaderShortensNamesAndShowsGuestKeepingThePictureWithoutAProfile) {
  auto* view = dynamic_cast<ProfileInformationView*>(root->GetNavigationBar()->ProfileHeader()->View());
  ASSERT_NE(view, nullptr);
  using Model::ProfileInformationModel;
  auto profile = std::make_shared<Model::Data::MutableLiveData<std::shared_ptr<ProfileInformationModel>>>(nullptr);
  auto launcher = std::make_shared<CallBackActionsWithLauncherService>();
  std::vector<std::string> asked;
  launcher->ProfileNameClicked = [&](const std::string& what) { asked.push_back(what); };
  // The presenter follows the profile from its construction, with no Show call. The value starts
  // as null, so the guest name has to appear at once.
  auto header = std::make_shared<ProfileInformationPresenter>(view, profile, launcher);
  EXPECT_EQ(view->nameLabel->text(), "Guest");
  auto picture = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(4, 4));
  // Five characters still fit, as in Lucas; from six on, four are kept and dots added. In Ann
  // Marie the fourth character is the space, which must not remain before the dots.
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
  root->NavigateToOverallProgressPage();
  Settle();
  Tap(dynamic_cast<Engine::Component*>(view));
  EXPECT_EQ(asked, std::vector<std::string>{"profile"});
  EXPECT_FALSE(dashboard->gameObject()->activeSelf());
  header->OnViewDestroyed();
  // Zed is short enough to be shown whole, so a header still following the profile would replace
  // Guest here.
  profile->SetValue(std::make_shared<ProfileInformationModel>("p2", "Zed", nullptr));
  EXPECT_EQ(view->nameLabel->text(), "Guest");  // no longer followed
}

}  // namespace
}  // namespace VazDashboard
