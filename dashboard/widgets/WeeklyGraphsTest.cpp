#include "dashboard/widgets/SpeechGraphView.h"
#include "dashboard/widgets/TimeGraphView.h"
#include "dashboard/widgets/WeeklyGraphSteps.h"

#include <gtest/gtest.h>

#include "dashboard/widgets/ChartKitTest.h"
#include "engine/localization/Localization.h"
#include "platform/ui/Button.h"

namespace VazDashboard {
namespace {

using Localization::Localization;
using Week = Model::DailyMetrics::DailyMetricsWeeklyModel;

class WeeklyGraphsTest : public ChartTest {
 protected:
  std::shared_ptr<TimeGraphPresenter> MakeTimeGraph() {
    ChartSettings weekly;
    weekly.limit = 40;
    weekly.verticalGuideLine = false;
    graph = MakeGraph({MakeBars({26 / 255.0f, 201 / 255.0f, 1, 1})}, weekly);
    auto* view = MakeAsleep<TimeGraphView>("TimeGraph", {700, 400});
    view->graphContent = view->transform();
    Wake(view);
    return std::make_shared<TimeGraphPresenter>(view, graph, week, DayLabels(),
                                                std::vector<std::string>{"L1", "L2"}, nullptr,
                                                Engine::DayOfWeek::Monday);
  }
  std::shared_ptr<GraphPresenter> graph;
  std::shared_ptr<Model::Data::MutableLiveData<std::shared_ptr<Week>>> week =
      std::make_shared<Model::Data::MutableLiveData<std::shared_ptr<Week>>>(nullptr);
};

TEST_F(WeeklyGraphsTest, AWeekNotLoadedShowsTheEmptyScaleWithoutALimit) {
  auto time = MakeTimeGraph();
  time->Show();
  time->PresentByDay();
  EXPECT_TRUE(time->IsPresentingByDay());
  ASSERT_EQ(graph->HorizontalLabels().size(), 7u);
  EXPECT_EQ(graph->HorizontalLabels()[0]->Text(), Localization::LT("DAY_MON"));
  for (auto& label : graph->HorizontalLabels()) EXPECT_FALSE(label->Selected());
  auto values = graph->CalculateRoundedGraphValues();
  EXPECT_EQ(values[1], 5);
  EXPECT_EQ(values[2], 10);
  EXPECT_FALSE(graph->Limit()->IsVisible());  // 40 lies above the top of 12
  auto bars = std::dynamic_pointer_cast<GraphBarDataPresenter>(graph->DataPresenters()[0]);
  EXPECT_TRUE(bars->Bars().empty());

  time->PresentByLevel();
  EXPECT_EQ(graph->HorizontalLabels().size(), 2u);
  // A new week is presented again in the current mode.
  auto loaded = std::make_shared<Week>();
  loaded->From = Engine::DateTime(2020, 1, 6);
  loaded->Until = Engine::DateTime(2020, 1, 13);
  week->SetValue(loaded);
  EXPECT_FALSE(time->IsPresentingByDay());
  time->PresentByDay();
  for (auto& label : graph->HorizontalLabels()) EXPECT_FALSE(label->Selected());  // not this week
}

TEST_F(WeeklyGraphsTest, ShowingTwiceSubscribesOnce) {
  auto time = MakeTimeGraph();
  int taps = 0;
  time->AddBackgroundOnClick([&] { ++taps; });
  time->Show();
  time->Show();
  graphView->backgroundButton->Press();
  EXPECT_EQ(taps, 1);
  time->Hide();
  graphView->backgroundButton->Press();
  EXPECT_EQ(taps, 1);
}

TEST_F(WeeklyGraphsTest, ASpeechGraphPresentsTheCurrentWeekOnShowAndWhenEitherWeekChanges) {
  using SpeechWeek = Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel;
  graph = MakeGraph({MakeBars({39 / 255.0f, 172 / 255.0f, 238 / 255.0f, 1})}, ChartSettings{});
  auto* view = MakeAsleep<SpeechCountGraphView>("SpeechCountGraph", {700, 400});
  view->graphContent = view->transform();
  Wake(view);
  auto today = Engine::DateTime::Today();
  auto thisWeek = std::make_shared<SpeechWeek>();
  thisWeek->From = today.AddDays(-((static_cast<int>(today.GetDayOfWeek()) + 6) % 7));
  thisWeek->Until = thisWeek->From.AddDays(7);
  auto current = std::make_shared<Model::Data::MutableLiveData<std::shared_ptr<SpeechWeek>>>(thisWeek);
  auto previous = std::make_shared<Model::Data::MutableLiveData<std::shared_ptr<SpeechWeek>>>(nullptr);
  auto speech = std::make_shared<SpeechCountGraphPresenter>(view, graph, current, previous, DayLabels(),
                                                            Engine::DayOfWeek::Monday);
  EXPECT_TRUE(graph->HorizontalLabels().empty());  // nothing before show
  speech->Show();
  ASSERT_EQ(graph->HorizontalLabels().size(), 7u);
  const auto todayColumn = static_cast<std::size_t>((static_cast<int>(today.GetDayOfWeek()) + 6) % 7);
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_EQ(graph->HorizontalLabels()[i]->Selected(), i == todayColumn) << i;

  // A change of the previous week presents the current week again; a gone current week clears the mark.
  current->SetValue(nullptr);
  for (auto& label : graph->HorizontalLabels()) EXPECT_FALSE(label->Selected());
  current->SetValue(thisWeek);
  previous->SetValue(std::make_shared<SpeechWeek>());
  EXPECT_TRUE(graph->HorizontalLabels()[todayColumn]->Selected());

  speech->Hide();
  current->SetValue(nullptr);  // no longer heard
  EXPECT_TRUE(graph->HorizontalLabels()[todayColumn]->Selected());
}

}  // namespace
}  // namespace VazDashboard
