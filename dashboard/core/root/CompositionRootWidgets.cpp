// The composition root's graphs, pickers, filters and toggle groups.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/analysis/handwriting/HandwritingPortfolioFilter.h"
#include "dashboard/analysis/handwriting/HandwritingToggle.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/DateRangeSelector.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphBarData.h"
#include "dashboard/widgets/GraphLimit.h"
#include "dashboard/widgets/GraphPoint.h"
#include "dashboard/widgets/GuideLine.h"
#include "dashboard/widgets/IGraphData.h"
#include "dashboard/widgets/ITogglePresenter.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/ProficiencyFilter.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "dashboard/widgets/ProgramToggle.h"
#include "dashboard/widgets/ProgramToggleGroup.h"
#include "dashboard/widgets/Spline.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/WeeklyGraph.h"
#include "dashboard/widgets/WeeklyGraphMember.h"
#include "platform/runtime/Math.h"

namespace VazDashboard::Ioc {

// Returns one label per program in registry order, keeping duplicates, so position i belongs to
// entry i. A null registry gives an empty list.
std::vector<std::string> RootModule::LevelLabels() const {
  std::vector<std::string> labels;
  if (root.refs.programConfigRegistry)
    for (const auto& program : root.refs.programConfigRegistry->Entries())
      labels.push_back(program->LevelName());
  return labels;
}

// Builds a weekly graph from the inside out: the bar series, the optional limit and point markers,
// the graph that holds them, then the presenter that feeds it from the two live weeks. The body
// dereferences refs.viewResolver directly, so call it only when the root has one. The parameters
// taken by value are moved on into the presenters.
template <class Week>
std::shared_ptr<WeeklyGraphPresenter<Week>> RootModule::MakeWeeklyGraph(
    std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>> current,
    std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>> previous, WeeklyGraphMember<Week> member,
    Engine::Color color, std::function<std::shared_ptr<GraphLimitPresenter>()> makeLimit,
    std::function<std::shared_ptr<GraphPointPresenter>()> makePoint,
    std::shared_ptr<IPool<LabelPresenter>> verticalLabels, bool byLevel) {
  auto bars = std::make_shared<GraphBarDataPresenter>(
      root.refs.viewResolver->Resolve<GraphBarDataPresenter, IGraphBarDataView>(),
      root.home->graphBarPresenterPool.Get());
  // The colour is set twice on purpose: on the bar series itself and in the member description
  // that goes to the weekly presenter. Changing only one would leave the two disagreeing.
  bars->SetColor(color);
  member.barColor = color;
  // An empty std::function means the graph has no such marker. Testing it first matters, since
  // calling an empty one throws std::bad_function_call.
  auto limit = makeLimit ? makeLimit() : nullptr;
  auto point = makePoint ? makePoint() : nullptr;
  // The plain nullptr is the vertical guide line, which weekly graphs go without; the limit comes
  // right after it. The scale arguments 10 and 1.2f give an empty graph a maximum of 12, their
  // product, and the widgets test pins that value.
  auto graph = std::make_shared<GraphPresenter>(root.refs.viewResolver->Resolve<GraphPresenter, IGraphView>(),
                                                std::vector<std::shared_ptr<IGraphDataPresenter>>{bars},
                                                root.home->horizontalGuideLinePool.Get(),
                                                root.HorizontalGraphLabelPool(), std::move(verticalLabels),
                                                nullptr, std::move(limit), 10, 1.2f, std::move(point), 10);
  // byLevel switches the labels and the registry together: either both are supplied, or the
  // presenter gets an empty list and a null registry. The week starts on WeekStartDay, the same
  // Monday that opens the Days list. member is moved only here, after its colour has been set.
  return std::make_shared<WeeklyGraphPresenter<Week>>(
      root.refs.viewResolver->Resolve<WeeklyGraphPresenter<Week>, IWeeklyGraphView>(), graph,
      std::move(current), std::move(previous), DayLabels(),
      byLevel ? LevelLabels() : std::vector<std::string>{},
      byLevel ? root.refs.programConfigRegistry : nullptr, root.WeekStartDay, std::move(member));
}

// The template's body lives in this source file, so other files can link only against the versions
// instantiated here. This one serves the graphs over daily metrics; a graph over a new week model
// needs its own instantiation.
template std::shared_ptr<TimeGraphPresenter> RootModule::MakeWeeklyGraph(
    std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Model::DailyMetrics::DailyMetricsWeeklyModel>>>,
    std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Model::DailyMetrics::DailyMetricsWeeklyModel>>>,
    WeeklyGraphMember<Model::DailyMetrics::DailyMetricsWeeklyModel>, Engine::Color,
    std::function<std::shared_ptr<GraphLimitPresenter>()>,
    std::function<std::shared_ptr<GraphPointPresenter>()>, std::shared_ptr<IPool<LabelPresenter>>, bool);
// The same for the speech analysis week model. The parameter list has to match the template
// exactly, so a change to the signature above must be repeated in both instantiations.
template std::shared_ptr<SpeechGraphPresenter> RootModule::MakeWeeklyGraph(
    std::shared_ptr<Model::Data::LiveData<
        std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>>>,
    std::shared_ptr<Model::Data::LiveData<
        std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>>>,
    WeeklyGraphMember<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>,
    Engine::Color, std::function<std::shared_ptr<GraphLimitPresenter>()>,
    std::function<std::shared_ptr<GraphPointPresenter>()>, std::shared_ptr<IPool<LabelPresenter>>, bool);

// Makes a graph of one spline over the "solid" template, with a vertical guide line and a "count"
// point but no limit. The dots, horizontal guide lines and labels come from pools of the root, so
// they are shared with other graphs instead of being made for this one.
std::shared_ptr<GraphPresenter> AnalysisModule::MakeVocabularySizeGraph() {
  auto line = std::make_shared<SplinePresenter>(
      root.refs.viewResolver->Resolve<SplinePresenter, ISplineView>("solid"), root.home->dotsPool.Get());
  auto guide = std::make_shared<GuideLinePresenter>(
      root.refs.viewResolver->Resolve<GuideLinePresenter, IView>("vertical"));
  auto point = std::make_shared<GraphPointPresenter>(
      root.refs.viewResolver->Resolve<GraphPointPresenter, IGraphPointView>("count"));
  // Mind the order of the optional arguments: the vertical guide line, then the limit, which is
  // null here. The scale is the same as for the weekly graphs, so an empty graph again reaches 12.
  return std::make_shared<GraphPresenter>(
      root.refs.viewResolver->Resolve<GraphPresenter, IGraphView>(),
      std::vector<std::shared_ptr<IGraphDataPresenter>>{line}, root.home->horizontalGuideLinePool.Get(),
      root.HorizontalGraphLabelPool(), root.home->keywordGuidelineLabelPool.Get(), guide, nullptr, 10, 1.2f,
      point, 10);
}

// Makes a new graph at each call, unlike the graphs kept in slots, so a caller that needs the same
// one twice has to hold on to it. Needs a view resolver.
std::shared_ptr<GraphPresenter> CompositionRoot::MakeHandwritingGraph() {
  std::vector<std::shared_ptr<IGraphDataPresenter>> lines;
  // The order is part of the result: accuracy becomes series 0 and speed series 1, and data sets
  // given to the graph have to follow it. Each string is also the name of the view template to
  // resolve.
  for (const char* contract : {"handwriting.accuracy", "handwriting.speed"})
    lines.push_back(std::make_shared<SplinePresenter>(
        refs.viewResolver->Resolve<SplinePresenter, ISplineView>(contract), home->dotsPool.Get()));
  auto guide =
      std::make_shared<GuideLinePresenter>(refs.viewResolver->Resolve<GuideLinePresenter, IView>("vertical"));
  // The null pools leave this graph without horizontal guide lines and vertical labels, and it has
  // neither limit nor point. With 1 and 1.1f an empty graph reaches 1.1, and a highest value of 23
  // gives 23 * 1.1 = 25.3.
  return std::make_shared<GraphPresenter>(
      refs.viewResolver->Resolve<GraphPresenter, IGraphView>("handwriting"), std::move(lines), nullptr,
      HorizontalGraphLabelPool(), nullptr, guide, nullptr, 1, 1.1f, nullptr, 0);
}

// Pickers are presented when asked for; until then their views stay hidden, as they would cover
// the modal popups from the default view container.
std::shared_ptr<ItemPickerPresenter> RootModule::MakeDatePicker() {
  // Every date picker takes its rows from the root's one dateRangeItemPool, so a row recycled by
  // one picker can turn up in another.
  auto picker = std::make_shared<ItemPickerPresenter>(
      root.refs.viewResolver->Resolve<ItemPickerPresenter, IItemPickerView>(),
      root.home->dateRangeItemPool.Get());
  picker->Hide();
  return picker;
}

// Ties a week selector to the picker it opens. The caller chooses the picker, which is how the
// home and speech selectors can each have their own.
std::shared_ptr<DateRangeSelectorPresenter> RootModule::MakeDateRange(
    std::shared_ptr<ItemPickerPresenter> picker) {
  return std::make_shared<DateRangeSelectorPresenter>(
      root.refs.viewResolver->Resolve<DateRangeSelectorPresenter, IDateRangeView>(),
      root.refs.navigationService, std::move(picker));
}

// Unlike the date pickers, this one gets a label pool of its own, made along with it, so its
// "filter" rows do not mix with labels of other templates.
std::shared_ptr<ItemPickerPresenter> RootModule::MakeFilterPicker() {
  auto picker = std::make_shared<ItemPickerPresenter>(
      root.refs.viewResolver->Resolve<ItemPickerPresenter, IItemPickerView>("filter"),
      MakePlainPool<LabelPresenter, ILabelView>("filter"));
  picker->Hide();
  return picker;
}

// The filter is new at each call, but FilterPicker() gives all filters the same picker. A filter
// therefore must not treat the picker's rows as its own for longer than it has it open.
std::shared_ptr<ProgramFilterPresenter> CompositionRoot::MakeProgramFilter() {
  return std::make_shared<ProgramFilterPresenter>(
      refs.viewResolver->Resolve<ProgramFilterPresenter, IProgramFilterView>(), refs.programConfigRegistry,
      refs.navigationService, FilterPicker());
}

// Takes no registry, since its choices do not depend on the configured programs. It shares the
// picker with the other filters.
std::shared_ptr<ProficiencyFilterPresenter> CompositionRoot::MakeProficiencyFilter() {
  return std::make_shared<ProficiencyFilterPresenter>(
      refs.viewResolver->Resolve<ProficiencyFilterPresenter, IProficiencyFilterView>(),
      refs.navigationService, FilterPicker());
}

// Its choices come from the handwriting registry instead of the program registry; the picker is
// again the shared one.
std::shared_ptr<HandwritingPortfolioFilterPresenter> CompositionRoot::MakeHandwritingFilter() {
  return std::make_shared<HandwritingPortfolioFilterPresenter>(
      refs.viewResolver->Resolve<HandwritingPortfolioFilterPresenter, IHandwritingPortfolioFilterView>(),
      refs.handwritingConfigRegistry, refs.navigationService, FilterPicker());
}

// The list order is the order of the toggles in the group. Each string does double duty, as the
// toggle's ID and as the name of its view template, so renaming one means renaming the template as
// well.
std::shared_ptr<ToggleGroupPresenter> CompositionRoot::MakeHandwritingDataSelector() {
  std::vector<std::shared_ptr<ITogglePresenter>> toggles;
  for (const char* id : {"all", "lines", "letters", "shapes", "numbers", "keywords"})
    toggles.push_back(std::make_shared<HandwritingTogglePresenter>(
        refs.viewResolver->Resolve<HandwritingTogglePresenter, IHandwritingToggleView>(id), id));
  return std::make_shared<ToggleGroupPresenter>(
      refs.viewResolver->Resolve<ToggleGroupPresenter, IToggleGroupView>(), std::move(toggles));
}

// Builds one toggle per registry entry, in registry order, with the all-programs toggle in front
// on request. With three programs that makes four toggles for true and three for false. A null
// registry leaves just the all-programs toggle, or an empty group.
std::shared_ptr<ProgramToggleGroupPresenter> CompositionRoot::MakeProgramSelector(
    bool includeAllProgramsToggle) {
  std::vector<std::shared_ptr<ITogglePresenter>> toggles;
  if (includeAllProgramsToggle)
    toggles.push_back(ProgramTogglePresenter::CreateAllProgramsToggle(
        refs.viewResolver->Resolve<ProgramTogglePresenter, IProgramToggleView>()));
  if (refs.programConfigRegistry)
    for (const auto& program : refs.programConfigRegistry->Entries())
      toggles.push_back(std::make_shared<ProgramTogglePresenter>(
          refs.viewResolver->Resolve<ProgramTogglePresenter, IProgramToggleView>(), *program));
  return std::make_shared<ProgramToggleGroupPresenter>(
      refs.viewResolver->Resolve<ProgramToggleGroupPresenter, IToggleGroupView>(), std::move(toggles));
}

}  // namespace VazDashboard::Ioc
