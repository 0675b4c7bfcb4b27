// The progress pages' fixture, and the overall progress page with its learning path.
#include "dashboard/root/ProgressPagesTest.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

#include <cstdlib>
#include <filesystem>

#include "dashboard/home/Achievements.h"
#include "dashboard/home/OverallProgress.h"
#include "platform/render/Compositor.h"

namespace VazDashboard {

// Opens a new source on each call, so two questions under one key are two separate tasks, both
// left waiting until Answer is called for that key.
template <class R>
Engine::Task<R> Pending<R>::Ask(const std::string& key) {
  asked.push_back(key);
  sources[key].emplace_back();
  return sources[key].back().Task();
}
// Completes everything open under the key with the same value; a key with nothing open is left
// without effect.
template <class R>
void Pending<R>::Answer(const std::string& key, R value) {
  // TrySetResult reports a source that is already finished by its return value instead of
  // throwing.
  for (auto& source : sources[key]) source.TrySetResult(value);
  // Dropping the finished sources makes a later question under this key wait for an answer of its
  // own.
  sources[key].clear();
}
// The member functions are defined in this file, so the types other files use must be instantiated
// here for them to link.
template class Pending<Progress>;
template class Pending<Settings>;
template class Pending<Vocabulary>;
template class Pending<Summary>;

Engine::Task<Progress> ProgressAnswers::GetAsync(const std::string& profileID, bool) {
  return Ask(profileID);
}

Engine::Task<Settings> SettingsAnswers::GetProfileSettings(const std::string& profileID) {
  return Ask(profileID);
}
// Completes at once, unlike the queries; the pair of id and sync setting is kept for the test to
// compare.
Engine::Task<> SettingsAnswers::SaveProfileSettings(const Model::ProfileSettingsModel& model) {
  saved.emplace_back(model.ID(), model.HoplarkSync());
  return Engine::Task<>::CompletedTask();
}

Engine::Task<Vocabulary> VocabularyAnswers::GetVocabulary(const std::string& profileID) {
  return Ask(profileID);
}

Repository::MilestonesSummary::SummaryTask SummaryAnswers::GetAsync(const Model::ProfileProgramID& id, bool) {
  // The queue is keyed by text, so a test must answer with the same ToString() form of the id.
  return Ask(id.ToString());
}

// An item counts as unread until it is passed to SetAsLatest. Only the program id is compared, so
// the profile makes no difference.
bool Unread::IsUnread(const ProgramProgressModel& item) {
  return !seen.count(item.ID().ProgramID().value_or(""));
}
void Unread::SetAsLatest(const ProgramProgressModel& item) {
  seen.insert(item.ID().ProgramID().value_or(""));
}

Progress ProgressOf(const std::string& profile, std::vector<ProgramProgressModel> programs) {
  return std::make_shared<const ProfileProgressModel>(profile, std::move(programs));
}

ProgramProgressModel Program(const std::string& profile, const std::string& program, int order,
                             int activities, int completed) {
  return ProgramProgressModel(profile, program, order, 0, 0, 0, 0, activities, completed);
}

ProgressPagesTest::ProgressPagesTest() = default;
ProgressPagesTest::~ProgressPagesTest() = default;

void ProgressPagesTest::SetUp() {
  OpenDashboardTest::SetUp();
  // The texts are set before the dashboard opens, so that views find them when they are first
  // filled.
  texts->SetLocalized("DATE_FORMAT", "yyyy-MM-dd");
  texts->SetLocalized("DASHBOARD_PROGRAM_RHYME", "Rhyme Time");
  texts->SetLocalized("MILESTONE_ONE", "First words");
  texts->SetLocalized("MILESTONE_TWO", "Ten words");
  Open();
  // A fatal assertion inside Open returns only from Open, so without this check the lines below
  // could use a root that was never set.
  ASSERT_FALSE(HasFatalFailure());
  profileID = root->ProfileInformationRepository()->ProfileID();
  profileID->SetValue("p1");
  Settle();
}
// Touches the centre of the component's rectangle. No frame runs before the corners are read, so
// the caller must have let the layout settle.
void ProgressPagesTest::Tap(Engine::Component* component) {
  ASSERT_NE(component, nullptr);
  Engine::Vector3 corners[4];
  static_cast<Engine::RectTransform*>(component->transform())->GetWorldCorners(corners);
  Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  Engine::Input::TouchUp(0);
  StepFrames(2);
}
std::shared_ptr<Configuration::ProgramConfig> ProgressPagesTest::Config(const std::string& id) {
  return root->Context().Programs()->Get(id);
}

// Shown texts in the order of the presenter's bars.
std::vector<std::string> PercentTexts(const LearningPathPresenter& path) {
  std::vector<std::string> shown;
  for (const auto& bar : path.ProgressBars())
    shown.push_back(dynamic_cast<LearningPathProgressBarView*>(bar->View())->completionPercentLabel->text());
  return shown;
}

TEST_F(ProgressPagesTest, TheOverallProgressPageOpensOnTheLearningPathAndABarOpensThatProgramsAchievements) {
  root->Home().NavigateToOverallProgressPage();
  Settle();
  auto page = root->Home().OverallProgressPage();
  auto path = page->LearningPath();
  // Every configured program has a bar, even one without progress, which reads "0%" below.
  ASSERT_EQ(path->ProgressBars().size(), root->Context().Programs()->Entries().size());
  EXPECT_TRUE(path->IsVisible());
  // The sample progress, in the curricula's order (Rhyme, Zentri, Sound): rhyme 2 of 10, zentri 5
  // of 10, no sound.
  EXPECT_EQ(PercentTexts(*path), (std::vector<std::string>{"20%", "50%", "0%"}));
  auto* first = dynamic_cast<LearningPathProgressBarView*>(path->ProgressBars()[0]->View());
  EXPECT_EQ(first->programLabel->label->text(), "Rhyme Time");

  auto* view = dynamic_cast<OverallProgressView*>(page->TypedView());
  Tap(view->timeButton.Get());
  EXPECT_FALSE(path->IsVisible());
  if (const char* kept = std::getenv("DASHBOARD_SHOT_DIR")) {
    // Gives the page time to finish its movement before the picture is taken.
    for (int i = 0; i < 90; ++i) Step();
    Engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(kept) / "overall_time.png").string());
  }
  Tap(view->milestonesButton.Get());
  EXPECT_TRUE(path->IsVisible());

  // Works only because the milestones tab was brought back above: the bar must be visible to
  // receive the touch.
  Tap(first);
  Settle();
  auto achievements = root->Home().AchievementsPage();
  ASSERT_TRUE(achievements->ProgramConfig);
  EXPECT_EQ(achievements->ProgramConfig->ID(), std::optional<std::string>("rhyme"));
  EXPECT_TRUE(achievements->IsVisible());
  EXPECT_EQ(achievements->MilestoneTable()->Items().size(), achievements->ProgramConfig->Milestones().size());
}

TEST_F(ProgressPagesTest, BarsShowFlooredPercentsDropAnswersForAnotherChildAndFillAgainEachTimeTheyAppear) {
  // Percents are floored, so 999 of 1000 stays "99%" and 2 of 3 gives "66%"; 9 of 1000 floors to
  // zero and is coloured as no progress. The cases 29, 53 and 57 of 100 catch a floor taken after
  // rounding error: in double precision 0.29 * 100 is 28.999999999999996, which would show 28, and
  // in single precision 0.53 * 100 also lands just below 53.
  struct Case {
    int activities, completed;  // no model when activities < 0
    const char* text;
    bool noProgress;
  } cases[] = {{-1, 0, "0%", true},     {0, 0, "0%", true},      {1000, 999, "99%", false},
               {1000, 9, "0%", true},   {100, 29, "29%", false}, {100, 53, "53%", false},
               {100, 57, "57%", false}, {3, 2, "66%", false}};
  auto answers = std::make_shared<ProgressAnswers>();
  const Engine::Color programColor{0.9f, 0.3f, 0.1f, 1};
  LearningPathPresenter::Bars bars;
  std::vector<LearningPathProgressBarView*> views;
  // Two answers: the varied cases for "p2", and 10 of 10 everywhere for "p1", so a wrongly
  // accepted late answer would show as "100%".
  std::vector<ProgramProgressModel> programs, complete;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Configuration::ProgramConfig::Fields fields;
    fields.id = "program" + std::to_string(i);
    fields.color = programColor;
    // The bars cycle through the three level templates, so each template is covered.
    auto* view =
        Resolve<LearningPathProgressBarPresenter, ILearningPathProgressBarView, LearningPathProgressBarView>(
            "Level" + std::to_string(i % 3 + 1));
    views.push_back(view);
    bars.push_back(std::make_shared<LearningPathProgressBarPresenter>(
        view, Configuration::ProgramConfig::Construct(fields)));
    if (cases[i].activities >= 0)
      programs.push_back(Program("p2", *fields.id, 0, cases[i].activities, cases[i].completed));
    complete.push_back(Program("p1", *fields.id, 0, 10, 10));
  }
  std::vector<std::string> opened;
  auto path = std::make_shared<LearningPathPresenter>(
      Resolve<LearningPathPresenter, ILearningPathView, LearningPathView>(), answers, bars, profileID,
      [&](std::shared_ptr<Configuration::ProgramConfig> program) { opened.push_back(*program->ID()); });
  path->Show();
  path->Show();  // already shown: no second refresh
  Settle();
  EXPECT_EQ(answers->asked, (std::vector<std::string>{"p1"}));

  // The child changes while the query for "p1" is still open; its answer then arrives too late and
  // must not reach the bars.
  profileID->SetValue("p2");
  Settle();
  answers->Answer("p1", ProgressOf("p1", complete));  // for the child no longer selected
  Settle();
  for (const auto* view : views) EXPECT_NE(view->completionPercentLabel->text(), "100%");
  answers->Answer("p2", ProgressOf("p2", programs));
  // The fill is animated, so the exact heights are read only after enough frames have passed.
  StepFrames(60);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text);
    auto* view = views[i];
    EXPECT_EQ(view->completionPercentLabel->text(), cases[i].text);
    // Only the label and the arrow change colour without progress; the fill keeps the program's
    // colour even then.
    const Engine::Color mark = cases[i].noProgress ? view->noProgressColor : programColor;
    EXPECT_EQ(view->completionPercentLabel->color(), mark);
    EXPECT_EQ(view->arrowGraphic->color(), mark);
    EXPECT_EQ(view->fillGraphic->color(), programColor);
    // The fill follows the exact share, not the floored percent: 2 of 3 fills two thirds although
    // the label says 66. Without activities the share is 0, which avoids a division by zero.
    const float share =
        cases[i].activities > 0 ? float(cases[i].completed) / float(cases[i].activities) : 0.0f;
    EXPECT_FLOAT_EQ(view->CurrentFilledPercentage(), share);
    const float height = static_cast<Engine::RectTransform*>(view->fillRt->parent())->rect().height;
    EXPECT_NEAR(view->fillRt->rect().height, height * share, 0.01f);
  }

  // An absent answer keeps what the bars show.
  profileID->SetValue("p3");
  Settle();
  answers->Answer("p3", nullptr);
  Settle();
  EXPECT_EQ(views[2]->completionPercentLabel->text(), "99%");

  // Leaving and coming back: the bars fill up again from the bottom.
  path->Hide();
  Step();
  path->Show();
  // Read before any frame runs, so Show itself must reset the fill; one frame later it is still
  // below half, which shows that it grows instead of jumping.
  EXPECT_EQ(views[2]->CurrentFilledPercentage(), 0.0f);
  EXPECT_NEAR(views[2]->fillRt->rect().height, 0.0f, 0.01f);
  Step();
  EXPECT_LT(views[2]->CurrentFilledPercentage(), 0.5f);
  StepFrames(60);
  // 999 of 1000, from data kept since the answer for "p2": nothing has answered the bars since.
  EXPECT_FLOAT_EQ(views[2]->CurrentFilledPercentage(), 0.999f);

  // The bar hands its own program to the callback, so bar 4 must report "program4" and nothing
  // else.
  views[4]->button->onClick.Invoke();
  EXPECT_EQ(opened, (std::vector<std::string>{"program4"}));
}

}  // namespace VazDashboard
