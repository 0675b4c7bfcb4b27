// The overall progress page with its learning path, and the achievements page.
#include "dashboard/core/root/ProgressPagesTest.h"

namespace VazDashboard {

// Goes through the page with real touches: from the learning path to the time tab and back, then
// onto a bar. The path has to be visible again before the bar is tapped, since a touch needs
// something on screen to land on.
TEST_F(ProgressPagesTest, TheOverallProgressPageOpensOnTheLearningPathAndABarOpensThatProgramsAchievements) {
  root->NavigateToOverallProgressPage();
  Settle();
  auto page = root->OverallProgressPage();
  auto path = page->LearningPath();
  // One bar per configured program. A mismatch stops the test here, before the first bar is taken
  // by index.
  ASSERT_EQ(path->ProgressBars().size(), root->Programs()->Entries().size());
  EXPECT_TRUE(path->IsVisible());
  // The sample progress: rhyme 2 of 10, no sound, zentri 5 of 10.
  EXPECT_EQ(PercentTexts(*path), (std::vector<std::string>{"20%", "0%", "50%"}));
  auto* first = dynamic_cast<LearningPathProgressBarView*>(path->ProgressBars()[0]->View());
  EXPECT_EQ(first->programLabel->label->text(), "Rhyme Time");

  auto* view = dynamic_cast<OverallProgressView*>(page->TypedView());
  Tap(view->timeButton.Get());
  EXPECT_FALSE(path->IsVisible());
  Tap(view->milestonesButton.Get());
  EXPECT_TRUE(path->IsVisible());

  Tap(first);
  Settle();
  auto achievements = root->AchievementsPage();
  // Fatal, because the checks below read through ProgramConfig.
  ASSERT_TRUE(achievements->ProgramConfig);
  EXPECT_EQ(achievements->ProgramConfig->ID(), std::optional<std::string>("rhyme"));
  EXPECT_TRUE(achievements->IsVisible());
  EXPECT_EQ(achievements->MilestoneTable()->Items().size(), achievements->ProgramConfig->Milestones().size());
}

// Runs a learning path built by hand, one bar per case, through late, absent and repeated answers.
// The same bars are used throughout, so the later steps build on what the earlier ones left on
// them.
TEST_F(ProgressPagesTest, BarsShowFlooredPercentsDropAnswersForAnotherChildAndFillAgainEachTimeTheyAppear) {
  // The percentage is rounded down: 999 of 1000 is 99.9 and shows 99%, and 2 of 3 shows 66%. The
  // cases 29, 53 and 57 of 100 catch a floor taken of an inexact product: 0.29 * 100 in double
  // falls just below 29 and would give 28.
  struct Case {
    int activities, completed;  // no model when activities < 0
    const char* text;
    // Goes with the text rather than the share: 9 of 1000 is 0.9 percent, reads 0% and takes the
    // colour for no progress, although its fill is not empty.
    bool noProgress;
  } cases[] = {{-1, 0, "0%", true},       {0, 0, "0%", true},          {1000, 999, "99%", false},
               {1000, 9, "0%", true},     {100, 29, "29%", false},     {100, 53, "53%", false},
               {100, 57, "57%", false},   {3, 2, "66%", false}};
  auto answers = std::make_shared<ProgressAnswers>();
  const Engine::Color programColor{0.9f, 0.3f, 0.1f, 1};
  LearningPathPresenter::Bars bars;
  std::vector<LearningPathProgressBarView*> views;
  std::vector<ProgramProgressModel> programs, complete;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Configuration::ProgramConfig::Fields fields;
    fields.id = "program" + std::to_string(i);
    fields.color = programColor;
    // The contract names run Level1, Level2, Level3 and start again, so the eight bars cover three
    // templates; the bar at index 7 uses Level2.
    auto* view = Resolve<LearningPathProgressBarPresenter, ILearningPathProgressBarView, LearningPathProgressBarView>(
        "Level" + std::to_string(i % 3 + 1));
    views.push_back(view);
    bars.push_back(std::make_shared<LearningPathProgressBarPresenter>(view, Configuration::ProgramConfig::Construct(fields)));
    // The case with -1 activities gets no model at all, so its bar has to cope with a program
    // missing from the answer.
    if (cases[i].activities >= 0) programs.push_back(Program("p2", *fields.id, 0, cases[i].activities, cases[i].completed));
    // For "p1" each program is 10 of 10. If that answer were let through after the switch, the
    // bars would read 100%.
    complete.push_back(Program("p1", *fields.id, 0, 10, 10));
  }
  std::vector<std::string> opened;
  auto path = std::make_shared<LearningPathPresenter>(
      Resolve<LearningPathPresenter, ILearningPathView, LearningPathView>(), answers, bars, profileID,
      [&](std::shared_ptr<Configuration::ProgramConfig> program) { opened.push_back(*program->ID()); });
  path->Show();
  path->Show();  // already shown: no second refresh
  Settle();
  // A single entry shows that the second Show asked for nothing.
  EXPECT_EQ(answers->asked, (std::vector<std::string>{"p1"}));

  profileID->SetValue("p2");
  Settle();
  answers->Answer("p1", ProgressOf("p1", complete));  // for the child no longer selected
  Settle();
  for (const auto* view : views) EXPECT_NE(view->completionPercentLabel->text(), "100%");
  answers->Answer("p2", ProgressOf("p2", programs));
  // Sixty frames let the fill finish growing, so the heights below are final.
  StepFrames(60);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text);
    auto* view = views[i];
    EXPECT_EQ(view->completionPercentLabel->text(), cases[i].text);
    // Without progress the label and the arrow take the view's own grey-out colour field, while
    // the fill keeps the program's colour in both cases.
    const Engine::Color mark = cases[i].noProgress ? view->noProgressColor : programColor;
    EXPECT_EQ(view->completionPercentLabel->color(), mark);
    EXPECT_EQ(view->arrowGraphic->color(), mark);
    EXPECT_EQ(view->fillGraphic->color(), programColor);
    // Guards against dividing by zero: the cases with -1 and 0 activities expect an empty fill.
    const float share = cases[i].activities > 0 ? float(cases[i].completed) / float(cases[i].activities) : 0.0f;
    EXPECT_FLOAT_EQ(view->CurrentFilledPercentage(), share);
    // The fill is measured against its parent, so 2 of 3 has to cover two thirds of the parent's
    // height.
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
  // Read before a frame has passed: Show itself puts the fill back to zero.
  EXPECT_EQ(views[2]->CurrentFilledPercentage(), 0.0f);
  EXPECT_NEAR(views[2]->fillRt->rect().height, 0.0f, 0.01f);
  Step();
  // One frame later the fill is still under half of its 0.999, which shows that it grows over time
  // and doesn't jump to the end.
  EXPECT_LT(views[2]->CurrentFilledPercentage(), 0.5f);
  StepFrames(60);
  // The fill follows the exact share, 0.999, while the label beside it reads 99%.
  EXPECT_FLOAT_EQ(views[2]->CurrentFilledPercentage(), 0.999f);

  views[4]->button->onClick.Invoke();
  EXPECT_EQ(opened, (std::vector<std::string>{"program4"}));
}

// Builds a summary with one row per title and medal, all dated 4 March 2026. The key has no effect
// and the summary carries an empty ProfileProgramID, so the key given to Answer alone decides
// which request it completes.
Summary SummaryOf(const std::string& key, std::vector<std::pair<std::string, Model::Medal>> milestones) {
  std::vector<std::shared_ptr<const Model::MilestoneModel>> rows;
  for (const auto& [title, medal] : milestones)
    rows.push_back(std::make_shared<const Model::MilestoneModel>(title, Engine::DateTime(2026, 3, 4), medal, nullptr));
  (void)key;
  return std::make_shared<const Model::MilestonesSummaryModel>(Model::ProfileProgramID(), std::move(rows));
}

// Drives one achievements page through a change of program, two changes of child and the loss of
// its program. The summaries are answered by hand, so the test decides which arrive late.
TEST_F(ProgressPagesTest, AchievementsShowTheProgramsMilestonesAndOnlyTheLastRefreshFillsTheTable) {
  auto summaries = std::make_shared<SummaryAnswers>();
  // The factory makes a row presenter together with its own view when the pool needs a new one.
  auto pool = std::make_shared<DefaultPool<MilestoneTableItemPresenter>>([this] {
    return std::make_shared<MilestoneTableItemPresenter>(
        Resolve<MilestoneTableItemPresenter, IMilestoneTableItemView, MilestoneTableItemView>());
  });
  auto table = std::make_shared<MilestoneTablePresenter>(
      Resolve<MilestoneTablePresenter, IMilestoneTableView, MilestoneTableView>(), summaries, pool);
  auto* view = Resolve<AchievementsPresenter, IAchievementsView, AchievementsView>();
  auto page = std::make_shared<AchievementsPresenter>(view, profileID, table);
  // Looks the row up afresh at each call. It doesn't check the index, so the table's size is
  // asserted before a row is read.
  auto row = [&](std::size_t i) { return dynamic_cast<MilestoneTableItemView*>(table->Items()[i]->View()); };

  page->ProgramConfig = Config("rhyme");
  page->Show();
  Settle();
  EXPECT_EQ(view->programNameLabel->text(), "rhyme");
  // The key is the profile and program joined by a hyphen, as ProfileProgramID::ToString writes
  // it.
  summaries->Answer("p1-rhyme", SummaryOf("", {{"MILESTONE_ONE", Model::Medal::Gold}, {"MILESTONE_TWO", Model::Medal::None}}));
  Settle();
  ASSERT_EQ(table->Items().size(), 2u);
  EXPECT_EQ(row(0)->titleLabel->text(), "First words");
  EXPECT_EQ(row(0)->dateLabel->text(), "2026-03-04");
  // A gold medal switches the achieved mark on; Medal::None below leaves it off.
  EXPECT_TRUE(row(0)->achievedObject->activeSelf());
  EXPECT_EQ(row(1)->titleLabel->text(), "Ten words");
  EXPECT_FALSE(row(1)->achievedObject->activeSelf());
  // Keeps the identity of the first two row presenters, to tell later whether a row was reused.
  const std::set<MilestoneTableItemPresenter*> first{table->Items()[0].get(), table->Items()[1].get()};

  // Program B leaves only B's rows, on A's row presenters.
  page->Hide();
  page->ProgramConfig = Config("zentri");
  page->Show();
  // The old rows are gone as soon as the page shows again, before the new summary has arrived.
  EXPECT_TRUE(table->Items().empty());
  summaries->Answer("p1-zentri", SummaryOf("", {{"MILESTONE_TWO", Model::Medal::Bronze}}));
  Settle();
  ASSERT_EQ(table->Items().size(), 1u);
  // The one row needed for the new program is one of the two used before.
  EXPECT_TRUE(first.count(table->Items()[0].get()));
  EXPECT_EQ(row(0)->titleLabel->text(), "Ten words");

  // Two quick switches: the first child's late summary is dropped.
  profileID->SetValue("p2");
  profileID->SetValue("p3");
  Settle();
  // Two milestones, so a wrongly accepted answer would leave two rows in a table that has to stay
  // empty.
  summaries->Answer("p2-zentri", SummaryOf("", {{"MILESTONE_ONE", Model::Medal::Gold}, {"MILESTONE_TWO", Model::Medal::Gold}}));
  Settle();
  EXPECT_TRUE(table->Items().empty());
  summaries->Answer("p3-zentri", nullptr);  // absent: an empty table
  Settle();
  EXPECT_TRUE(table->Items().empty());

  // Without a program the key has none and the name stays.
  page->Hide();
  page->ProgramConfig = nullptr;
  page->Show();
  Settle();
  // The program part is empty but the hyphen remains.
  EXPECT_EQ(summaries->asked.back(), "p3-");
  EXPECT_EQ(view->programNameLabel->text(), "zentri");

  // Without a date pattern a row shows no date rather than the pattern's key as one.
  texts->SetLocalized("DATE_FORMAT", "");
  // A row borrowed straight from the pool, so the date can be checked without the table.
  auto item = pool->Borrow();
  item->SetModel(SummaryOf("", {{"MILESTONE_ONE", Model::Medal::Gold}})->Milestones()[0]);
  EXPECT_EQ(dynamic_cast<MilestoneTableItemView*>(item->View())->dateLabel->text(), "");
}

}  // namespace VazDashboard
