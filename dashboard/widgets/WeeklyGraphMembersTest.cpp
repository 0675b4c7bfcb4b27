// Each weekly graph on its own view: its own week's numbers, when it presents, and its taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "dashboard/core/MutableLiveData.h"
#include "dashboard/widgets/ChartKitTest.h"
#include "dashboard/widgets/SpeechGraphView.h"
#include "dashboard/widgets/TimeGraphView.h"
#include "platform/ui/Button.h"

namespace VazDashboard {
namespace {

using DailyWeek = Model::DailyMetrics::DailyMetricsWeeklyModel;
using SpeechWeek = Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel;

// The week of Monday 6 January 2020, which is never the current one.
template <class Week>
std::shared_ptr<Week> PastWeek() {
  // Data stays unset, so a bare past week serves the tests as a week without bars.
  auto week = std::make_shared<Week>();
  week->From = Engine::DateTime(2020, 1, 6);
  // The end is exclusive: the seven days are 6 to 12 January, and the 13th belongs to the next
  // week.
  week->Until = Engine::DateTime(2020, 1, 13);
  return week;
}

// Monday: 30 minutes and 7 keywords.
std::shared_ptr<DailyWeek> StudiedWeek() {
  auto week = PastWeek<DailyWeek>();
  Model::DailyReportModel monday;
  monday.Date = week->From;
  monday.Time = Engine::TimeSpan::FromMinutes(30);
  monday.Keywords = 7;
  // The list of level reports is empty because the tests read the bars by day only.
  week->Data = std::make_shared<Model::DailyMetrics::DailyMetricsDataModel>(
      7, std::vector<Model::DailyReportModel>{monday}, std::vector<Model::LevelReportModel>{});
  return week;
}

// Monday: two sentences scored 0.8 and 0.6 (70 % on average).
std::shared_ptr<SpeechWeek> SpokenWeek() {
  auto week = PastWeek<SpeechWeek>();
  // Only key and score differ between the two sentences. The count graph's expected 2 is their
  // number, the accuracy graph's 70 their mean, (0.8 + 0.6) / 2 = 0.7, in percent.
  const auto at = [](const char* key, float score) {
    return Model::SpeechAnalysis::SpeechScoreModel(key, "a cat", score, 1578304800000, "rhyme", "", "", 1);
  };
  week->SetData(std::make_shared<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsDataModel>(
      std::vector<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyReportModel>{
          {week->From, {at("a", 0.8f), at("b", 0.6f)}}}));
  return week;
}

template <class Week>
using Live = Model::Data::MutableLiveData<std::shared_ptr<Week>>;

// A member of the family: its presenter, view interface and view, its week, whether it presents on
// show, and Monday's bar of the studied week.
template <class P, class I, class V, class W, bool PresentsOnShow, int MondayBar>
struct Member {
  using Presenter = P;
  using Interface = I;
  using View = V;
  using Week = W;
  static constexpr bool kPresentsOnShow = PresentsOnShow;
  // The parameter is an int because a float cannot be a template argument before C++20; here it
  // becomes the float the bars are compared with.
  static constexpr float kMonday = MondayBar;
  static std::shared_ptr<Week> Studied() {
    // The two branches return different pointer types, so this must be decided at compile time;
    // with a plain if the function would not compile.
    if constexpr (std::is_same_v<Week, DailyWeek>)
      return StudiedWeek();
    else
      return SpokenWeek();
  }
};
using TimeMember = Member<TimeGraphPresenter, ITimeGraphView, TimeGraphView, DailyWeek, false, 30>;
using KeywordMember = Member<KeywordGraphPresenter, IKeywordGraphView, KeywordGraphView, DailyWeek, false, 7>;
using SpeechCountMember =
    Member<SpeechCountGraphPresenter, ISpeechCountGraphView, SpeechCountGraphView, SpeechWeek, true, 2>;
using AccuracyMember =
    Member<AccuracyGraphPresenter, IAccuracyGraphView, AccuracyGraphView, SpeechWeek, true, 70>;

// One fixture for the whole family. Whatever differs between the graphs comes from the Member row
// M, so a new graph needs a row in the type list and not a new set of tests.
template <class M>
class WeeklyGraphMembersTest : public ChartTest {
 protected:
  using Presenter = typename M::Presenter;

  // Fills graph and view as well as returning the presenter, so a test must call it before it
  // touches either. The content is set while the view is still asleep. The daily presenters take
  // level labels and a registry (null here), the speech ones the previous week instead.
  std::shared_ptr<Presenter> Make() {
    graph = MakeGraph({MakeBars(Engine::Color::white())}, ChartSettings{});
    view = MakeAsleep<typename M::View>("WeeklyGraph", {700, 400});
    view->graphContent = view->transform();
    Wake(view);
    if constexpr (std::is_same_v<typename M::Week, DailyWeek>)
      return std::make_shared<Presenter>(view, graph, current, DayLabels(), std::vector<std::string>{"L1"},
                                         nullptr, Engine::DayOfWeek::Monday);
    else
      return std::make_shared<Presenter>(view, graph, current, previous, DayLabels(),
                                         Engine::DayOfWeek::Monday);
  }
  // What the owning page does after showing: the daily graphs present when asked.
  static void PresentAsThePageDoes(Presenter& presenter) {
    // The speech graphs have presented within Show, so nothing is left to ask of them.
    if constexpr (!M::kPresentsOnShow) presenter.PresentByDay();
  }
  float Monday() const {
    // -1 stands for no bar. It differs from all the expected values (30, 7, 2 and 70), so a
    // missing bar cannot pass for a real one.
    if (graph->GraphData().empty() || graph->GraphData()[0].DataPoints.empty()) return -1;
    return graph->GraphData()[0].DataPoints[0];
  }

  std::shared_ptr<GraphPresenter> graph;
  typename M::View* view = nullptr;
  // Both live values start with a null week; a test publishes one with SetValue.
  std::shared_ptr<Live<typename M::Week>> current = std::make_shared<Live<typename M::Week>>(nullptr);
  std::shared_ptr<Live<typename M::Week>> previous = std::make_shared<Live<typename M::Week>>(nullptr);
};

using Members = ::testing::Types<TimeMember, KeywordMember, SpeechCountMember, AccuracyMember>;
// Must come before the tests below. Three tests over four members give twelve runs.
TYPED_TEST_SUITE(WeeklyGraphMembersTest, Members);

TYPED_TEST(WeeklyGraphMembersTest, IsAPresenterOverItsOwnViewInterfaceAndPutsItsGraphIntoItsView) {
  // These three relations are checked while compiling: a mismatch stops the build before any test
  // runs.
  static_assert(
      std::is_base_of_v<BasePresenter<typename TypeParam::Interface>, typename TypeParam::Presenter>);
  static_assert(std::is_base_of_v<typename TypeParam::Interface, typename TypeParam::View>);
  static_assert(std::is_base_of_v<BaseView, typename TypeParam::View>);
  auto presenter = this->Make();
  EXPECT_EQ(presenter->TypedView(), this->view);
  auto* graphView = dynamic_cast<BaseView*>(this->graph->View());
  // An ASSERT, because the next line dereferences the pointer.
  ASSERT_NE(graphView, nullptr);
  EXPECT_EQ(graphView->transform()->parent(), this->view->transform());
}

TYPED_TEST(WeeklyGraphMembersTest, ShowsItsOwnNumbersAndPresentsOnShowOnlyWhenASpeechGraph) {
  auto presenter = this->Make();
  this->current->SetValue(TypeParam::Studied());
  presenter->Show();
  // The graph has no labels until something is presented, so their presence after Show tells
  // whether Show itself presented.
  EXPECT_EQ(!this->graph->HorizontalLabels().empty(), TypeParam::kPresentsOnShow);
  this->PresentAsThePageDoes(*presenter);
  ASSERT_EQ(this->graph->HorizontalLabels().size(), 7u);
  for (auto& label : this->graph->HorizontalLabels()) EXPECT_FALSE(label->Selected());  // a past week
  EXPECT_FLOAT_EQ(this->Monday(), TypeParam::kMonday);

  // A week change while shown presents the new week by day.
  this->current->SetValue(PastWeek<typename TypeParam::Week>());
  // The bare week replaces Monday's bar, which shows that the change was heard without another
  // call to the presenter.
  EXPECT_EQ(this->Monday(), -1);
  presenter->Hide();
  this->current->SetValue(TypeParam::Studied());  // no longer heard
  // Had the hidden presenter still listened, Monday would be back at its studied value.
  EXPECT_EQ(this->Monday(), -1);
}

TYPED_TEST(WeeklyGraphMembersTest, ShowingTwicePassesOneTapAndHidingStopsThem) {
  auto presenter = this->Make();
  int taps = 0;
  presenter->AddBackgroundOnClick([&] { ++taps; });
  presenter->Show();
  // The second Show must not subscribe again, or the press below would count two taps.
  presenter->Show();
  this->graphView->backgroundButton->Press();
  EXPECT_EQ(taps, 1);
  presenter->Hide();
  this->graphView->backgroundButton->Press();
  EXPECT_EQ(taps, 1);
  // The handler was added to the presenter, not to the graph, so it outlives Hide and works again
  // once the presenter is linked anew.
  presenter->Show();
  this->graphView->backgroundButton->Press();
  EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace VazDashboard
