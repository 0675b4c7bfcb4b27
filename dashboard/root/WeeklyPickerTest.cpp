// The weekly pages' week picker and full screen graph, and the root's wiring of both pages.
#include "dashboard/home/OverallProgress.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/root/WeeklyPagesTest.h"

namespace VazDashboard {

TEST_F(WeeklyPagesTest,
       AWeekChosenInThePickerShowsItsDatesAndTimeAndTheGraphGoesFullScreenOnABackgroundPress) {
  MakeDailyMetrics();
  auto* view = dynamic_cast<DailyMetricsView*>(daily->View());
  ASSERT_NE(view, nullptr);
  daily->Show();
  ASSERT_TRUE(StepUntilDone([&] { return timeSource->Asked().size() == 1; }));
  // Before the report: no weeks, the selector keeps its dates.
  auto* picker = ViewOf<ItemPickerView>(root->Home().DateRangePicker());
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->ItemCount(), 0);
  timeSource->Answer("p1", timeSource->Report("p1", {{kMonday3, 90}, {kMonday27, 30}}));
  ASSERT_TRUE(StepUntilDone([&] { return Shows(TimeTile(0)->minutesSpentLabel, "30"); }));
  ASSERT_TRUE(StepUntilDone([&] { return Shows(TimeTile(0)->hoursSpentLabel, "1"); }));
  EXPECT_EQ(Dates(*root->Home().HomeDateRange()), "8/3 - 8/9");
  EXPECT_EQ(picker->ItemCount(), 2);
  EXPECT_TRUE(Active(TimeTile(0)->timeSpentContent));
  EXPECT_FALSE(Active(TimeTile(0)->wordCountContent));

  // The selector opens the picker; the earlier week is chosen and confirmed.
  Tap(dynamic_cast<DateRangeView*>(root->Home().HomeDateRange()->View())->selectDateButton);
  ASSERT_TRUE(StepUntilDone([&] { return picker->gameObject()->activeInHierarchy(); }));
  root->Home().DateRangePicker()->SelectItem(1);
  ASSERT_TRUE(StepUntilDone([&] {
    return picker->DataIndex(picker->AbsoluteSelectedIndex()) == 1 && !picker->IsSnappingToIndex();
  }));
  auto* row = dynamic_cast<DateRangeView*>(picker->RowAt(picker->AbsoluteSelectedIndex())->View());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->fromDateView->label->text() + " - " + row->untilDateView->label->text(), "7/27 - 8/2");
  // The done button sits at the wheel's lower edge, where its rows take the touch; pressed as the
  // picker's own tests do.
  picker->doneButton->Press();
  StepFrames(2);
  EXPECT_FALSE(picker->gameObject()->activeInHierarchy());
  ASSERT_TRUE(StepUntilDone([&] { return Dates(*root->Home().HomeDateRange()) == "7/27 - 8/2"; }));
  ASSERT_TRUE(StepUntilDone([&] { return !TimeTile(0)->hoursSpentLabel->gameObject()->activeSelf(); }));
  ASSERT_TRUE(StepUntilDone([&] { return Shows(TimeTile(0)->minutesSpentLabel, "30"); }));
  EXPECT_EQ(dailyRepository->SelectedWeekIndex()->Value(), 1);
  EXPECT_EQ(picker->DataIndex(picker->AbsoluteSelectedIndex()), 1);

  // Full screen: a background tap moves the graph, a second one brings it back.
  auto* graph = dynamic_cast<GraphView*>(root->Home().TimeSpentGraph()->Graph()->View());
  ASSERT_NE(graph, nullptr);
  auto* timeGraph = root->Home().TimeSpentGraph()->View();
  EXPECT_EQ(ParentOf(timeGraph), view->graphContent.Get());
  PressBackground(graph);
  EXPECT_TRUE(view->IsFullScreen());
  EXPECT_EQ(ParentOf(timeGraph), view->fullScreenContent.Get());
  EXPECT_TRUE(Active(view->fullScreenContent->parent()->gameObject()));
  PressBackground(graph);
  EXPECT_FALSE(view->IsFullScreen());
  EXPECT_EQ(ParentOf(timeGraph), view->graphContent.Get());
  EXPECT_FALSE(view->fullScreenContent->parent()->gameObject()->activeSelf());

  // Keywords chosen twice, then time, then keywords: one tap still toggles once.
  daily->SelectKeywords();
  daily->SelectKeywords();
  daily->SelectTimeSpent();
  daily->SelectKeywords();
  EXPECT_FALSE(Active(TimeTile(0)->timeSpentContent));
  EXPECT_TRUE(Active(TimeTile(0)->wordCountContent));
  EXPECT_FALSE(root->Home().TimeSpentGraph()->IsVisible());
  auto* keywordGraph = root->Home().KeywordGraph()->View();
  EXPECT_EQ(ParentOf(keywordGraph), view->graphContent.Get());
  auto* keywordGraphView = dynamic_cast<GraphView*>(root->Home().KeywordGraph()->Graph()->View());
  PressBackground(keywordGraphView);
  EXPECT_TRUE(view->IsFullScreen());
  EXPECT_EQ(ParentOf(keywordGraph), view->fullScreenContent.Get());

  // The level buttons switch the shown graph between levels and days.
  EXPECT_FALSE(root->Home().KeywordGraph()->IsPresentingByDay());
  daily->Hide();
  daily->Show();
  Settle();
  // Shown again: time, not full screen, the graph in its normal place.
  EXPECT_FALSE(view->IsFullScreen());
  EXPECT_EQ(ParentOf(timeGraph), view->graphContent.Get());
  EXPECT_FALSE(view->fullScreenContent->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(Active(TimeTile(0)->timeSpentContent));
  Tap(view->allLevelsButton->button);
  EXPECT_TRUE(root->Home().TimeSpentGraph()->IsPresentingByDay());
  Tap(view->byLevelButton->button);
  EXPECT_FALSE(root->Home().TimeSpentGraph()->IsPresentingByDay());
  EXPECT_EQ(timeSource->Asked().size(), 1u);
}

TEST_F(WeeklyPagesTest, TheRootWiresBothPagesOnItsTemplates) {
  auto overall = root->Home().OverallProgressPage();
  ASSERT_NE(overall, nullptr);
  auto page = std::dynamic_pointer_cast<DailyMetricsPresenter>(overall->DailyMetrics().page);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ProgramToggleProgramID(), "AllPrograms");
  auto speechPage = root->Speech().SpeechAnalysisPage();
  ASSERT_NE(speechPage, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<SpeechProgressPresenter>(speechPage->SpeechProgress()), nullptr);
}

}  // namespace VazDashboard
