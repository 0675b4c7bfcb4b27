// The composition root's graphs, pickers, filters and toggle groups.
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

#include "dashboard/analysis/handwriting/HandwritingPortfolioFilter.h"
#include "dashboard/analysis/handwriting/HandwritingToggle.h"
#include "dashboard/widgets/ChartTemplates.h"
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

// Gives one label per registry entry, in the registry's own order, so a label's index matches its
// program's index. With no registry the list is empty. MakeWeeklyGraph uses it only for graphs
// split by level.
std::vector<std::string> RootContext::LevelLabels() const {
  std::vector<std::string> labels;
  if (refs.programConfigRegistry)
    for (const auto& program : refs.programConfigRegistry->Entries()) labels.push_back(program->LevelName());
  return labels;
}

// Builds a weekly graph from the inside out: the bar data first, then the GraphPresenter that
// draws it, then the WeeklyGraphPresenter that gets this week's and last week's live data. The
// body stands in this .cpp, so other files can only link against the Week types instantiated
// explicitly below.
template <class Week>
std::shared_ptr<WeeklyGraphPresenter<Week>> RootContext::MakeWeeklyGraph(
    std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>> current,
    std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>> previous, WeeklyGraphMember<Week> member,
    Engine::Color color, std::function<std::shared_ptr<GraphLimitPresenter>()> makeLimit,
    std::function<std::shared_ptr<GraphPointPresenter>()> makePoint,
    std::shared_ptr<IPool<LabelPresenter>> verticalLabels, bool byLevel) const {
  // The bars come from a pool held by the home module, so home must be set before a graph is made,
  // even for a graph on another page.
  auto bars = std::make_shared<GraphBarDataPresenter>(
      refs.viewResolver->Resolve<GraphBarDataPresenter, IGraphBarDataView>(),
      home->graphBarPresenterPool.Get());
  bars->SetColor(color);
  // The same colour goes to the bar data and to the member description handed on below, so the two
  // can't differ. A barColor already set by the caller is overwritten.
  member.barColor = color;
  // Both factories are optional. Calling an empty std::function throws, so each is tested first,
  // and a missing one puts null in the graph's limit or point slot.
  auto limit = makeLimit ? makeLimit() : nullptr;
  auto point = makePoint ? makePoint() : nullptr;
  // The null after verticalLabels is the slot where the vocabulary and handwriting graphs pass
  // their vertical guide. Weekly graphs have no such guide but may have a limit, which comes right
  // after it.
  auto graph = std::make_shared<GraphPresenter>(
      refs.viewResolver->Resolve<GraphPresenter, IGraphView>(),
      std::vector<std::shared_ptr<IGraphDataPresenter>>{bars}, home->horizontalGuideLinePool.Get(),
      slots.HorizontalGraphLabelPool(), std::move(verticalLabels), nullptr, std::move(limit), 10,
      ChartTemplates::kGraphHeadRoom, std::move(point), 10);
  // byLevel switches the labels and the registry together: false passes an empty list and null,
  // true passes LevelLabels() and the registry. With true but no registry the result is again an
  // empty list and null, so the pair stays consistent.
  return std::make_shared<WeeklyGraphPresenter<Week>>(
      refs.viewResolver->Resolve<WeeklyGraphPresenter<Week>, IWeeklyGraphView>(), graph, std::move(current),
      std::move(previous), DayLabels(), byLevel ? LevelLabels() : std::vector<std::string>{},
      byLevel ? refs.programConfigRegistry : nullptr, settings.WeekStartDay, std::move(member));
}

// Makes the compiler emit the template for the daily metrics week. The return type has to name the
// same type as WeeklyGraphPresenter of that week. A graph over a new Week type needs its own
// instantiation here, or callers in other files fail at link time.
template std::shared_ptr<TimeGraphPresenter> RootContext::MakeWeeklyGraph(
    std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Model::DailyMetrics::DailyMetricsWeeklyModel>>>,
    std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Model::DailyMetrics::DailyMetricsWeeklyModel>>>,
    WeeklyGraphMember<Model::DailyMetrics::DailyMetricsWeeklyModel>, Engine::Color,
    std::function<std::shared_ptr<GraphLimitPresenter>()>,
    std::function<std::shared_ptr<GraphPointPresenter>()>, std::shared_ptr<IPool<LabelPresenter>>,
    bool) const;
// The same for the speech analysis week. The parameter list must follow the template's exactly, so
// a change to the signature above has to be repeated in both instantiations.
template std::shared_ptr<SpeechGraphPresenter> RootContext::MakeWeeklyGraph(
    std::shared_ptr<Model::Data::LiveData<
        std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>>>,
    std::shared_ptr<Model::Data::LiveData<
        std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>>>,
    WeeklyGraphMember<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>,
    Engine::Color, std::function<std::shared_ptr<GraphLimitPresenter>()>,
    std::function<std::shared_ptr<GraphPointPresenter>()>, std::shared_ptr<IPool<LabelPresenter>>,
    bool) const;

// Each call makes a new graph with its own line, guide and point, while dots, guide lines and
// labels are drawn from pools held by the home module and the slots.
std::shared_ptr<GraphPresenter> AnalysisModule::MakeVocabularySizeGraph() {
  auto line = std::make_shared<SplinePresenter>(
      ctx.refs.viewResolver->Resolve<SplinePresenter, ISplineView>("solid"), ctx.home->dotsPool.Get());
  auto guide = std::make_shared<GuideLinePresenter>(
      ctx.refs.viewResolver->Resolve<GuideLinePresenter, IView>("vertical"));
  auto point = std::make_shared<GraphPointPresenter>(
      ctx.refs.viewResolver->Resolve<GraphPointPresenter, IGraphPointView>("count"));
  // Unlike the weekly graphs this one fills the guide slot and leaves the limit null. The other
  // numbers and the head room are those of MakeWeeklyGraph, so the two kinds of graph are set up
  // alike.
  return std::make_shared<GraphPresenter>(
      ctx.refs.viewResolver->Resolve<GraphPresenter, IGraphView>(),
      std::vector<std::shared_ptr<IGraphDataPresenter>>{line}, ctx.home->horizontalGuideLinePool.Get(),
      ctx.slots.HorizontalGraphLabelPool(), ctx.home->keywordGuidelineLabelPool.Get(), guide, nullptr, 10,
      ChartTemplates::kGraphHeadRoom, point, 10);
}

// Puts two lines in one graph, accuracy first and speed second. Each has its own view contract,
// but both take their dots from the same home pool.
std::shared_ptr<GraphPresenter> HandwritingModule::MakeHandwritingGraph() {
  std::vector<std::shared_ptr<IGraphDataPresenter>> lines;
  for (const char* contract : {"handwriting.accuracy", "handwriting.speed"})
    lines.push_back(std::make_shared<SplinePresenter>(
        ctx.refs.viewResolver->Resolve<SplinePresenter, ISplineView>(contract), ctx.home->dotsPool.Get()));
  auto guide = std::make_shared<GuideLinePresenter>(
      ctx.refs.viewResolver->Resolve<GuideLinePresenter, IView>("vertical"));
  // The null pools leave this graph without horizontal guide lines and vertical labels, and it has
  // no limit or point either. It also passes its own 1.1f where the other graphs use
  // kGraphHeadRoom, so a change to that constant doesn't reach it.
  return std::make_shared<GraphPresenter>(
      ctx.refs.viewResolver->Resolve<GraphPresenter, IGraphView>("handwriting"), std::move(lines), nullptr,
      ctx.slots.HorizontalGraphLabelPool(), nullptr, guide, nullptr, 1, 1.1f, nullptr, 0);
}

// Pickers are presented when asked for; until then their views stay hidden, as they would cover
// the modal popups from the default view container.
std::shared_ptr<ItemPickerPresenter> RootContext::MakeDatePicker() const {
  // The rows come from home's pool and not from one made here, so all date pickers share them: a
  // row recycled by one picker can turn up in another.
  auto picker = std::make_shared<ItemPickerPresenter>(
      refs.viewResolver->Resolve<ItemPickerPresenter, IItemPickerView>(), home->dateRangeItemPool.Get());
  picker->Hide();
  return picker;
}

// The picker is handed in, not made here, so the caller decides which one this selector opens and
// can keep hold of it for its own use.
std::shared_ptr<DateRangeSelectorPresenter> RootContext::MakeDateRange(
    std::shared_ptr<ItemPickerPresenter> picker) const {
  return std::make_shared<DateRangeSelectorPresenter>(
      refs.viewResolver->Resolve<DateRangeSelectorPresenter, IDateRangeView>(), refs.navigationService,
      std::move(picker));
}

// Makes a new picker with a label pool of its own; both the picker's view and its rows use the
// "filter" contract. The filters below don't call this but take home->FilterPicker(), so that they
// share one picker.
std::shared_ptr<ItemPickerPresenter> RootContext::MakeFilterPicker() const {
  auto picker = std::make_shared<ItemPickerPresenter>(
      refs.viewResolver->Resolve<ItemPickerPresenter, IItemPickerView>("filter"),
      MakePlainPool<LabelPresenter, ILabelView>("filter"));
  picker->Hide();
  return picker;
}

// The filter is new on each call but its picker is home's shared one, so a filter can't count on
// having the picker, or what it shows, to itself.
std::shared_ptr<ProgramFilterPresenter> RootContext::MakeProgramFilter() const {
  return std::make_shared<ProgramFilterPresenter>(
      refs.viewResolver->Resolve<ProgramFilterPresenter, IProgramFilterView>(), refs.programConfigRegistry,
      refs.navigationService, home->FilterPicker());
}

// Shares home's picker in the same way as MakeProgramFilter, but needs no config registry.
std::shared_ptr<ProficiencyFilterPresenter> AnalysisModule::MakeProficiencyFilter() {
  return std::make_shared<ProficiencyFilterPresenter>(
      ctx.refs.viewResolver->Resolve<ProficiencyFilterPresenter, IProficiencyFilterView>(),
      ctx.refs.navigationService, ctx.home->FilterPicker());
}

// Takes the handwriting registry where the program filter takes the program registry; the picker
// is again the shared one.
std::shared_ptr<HandwritingPortfolioFilterPresenter> HandwritingModule::MakeHandwritingFilter() {
  return std::make_shared<HandwritingPortfolioFilterPresenter>(
      ctx.refs.viewResolver->Resolve<HandwritingPortfolioFilterPresenter, IHandwritingPortfolioFilterView>(),
      ctx.refs.handwritingConfigRegistry, ctx.refs.navigationService, ctx.home->FilterPicker());
}

std::shared_ptr<ToggleGroupPresenter> HandwritingModule::MakeHandwritingDataSelector() {
  std::vector<std::shared_ptr<ITogglePresenter>> toggles;
  // Each id serves twice, as the view contract to resolve and as the toggle's own ID. "shapes",
  // for example, resolves the view "shapes" and makes a toggle whose ID is "shapes", so a new id
  // also needs a view under that name. The list order is the order in the group.
  for (const char* id : {"all", "lines", "letters", "shapes", "numbers", "keywords"})
    toggles.push_back(std::make_shared<HandwritingTogglePresenter>(
        ctx.refs.viewResolver->Resolve<HandwritingTogglePresenter, IHandwritingToggleView>(id), id));
  return std::make_shared<ToggleGroupPresenter>(
      ctx.refs.viewResolver->Resolve<ToggleGroupPresenter, IToggleGroupView>(), std::move(toggles));
}

// Builds the toggles in the order they are to appear. With three programs in the registry the
// group has four toggles when includeAllProgramsToggle is true and three when it is false.
std::shared_ptr<ProgramToggleGroupPresenter> AnalysisModule::MakeProgramSelector(
    bool includeAllProgramsToggle) {
  std::vector<std::shared_ptr<ITogglePresenter>> toggles;
  // Added before the loop so that it comes first in the group.
  if (includeAllProgramsToggle)
    toggles.push_back(ProgramTogglePresenter::CreateAllProgramsToggle(
        ctx.refs.viewResolver->Resolve<ProgramTogglePresenter, IProgramToggleView>()));
  // Without a registry the group still gets made, holding just the all-programs toggle or nothing
  // at all.
  if (ctx.refs.programConfigRegistry)
    for (const auto& program : ctx.refs.programConfigRegistry->Entries())
      toggles.push_back(std::make_shared<ProgramTogglePresenter>(
          ctx.refs.viewResolver->Resolve<ProgramTogglePresenter, IProgramToggleView>(), *program));
  return std::make_shared<ProgramToggleGroupPresenter>(
      ctx.refs.viewResolver->Resolve<ProgramToggleGroupPresenter, IToggleGroupView>(), std::move(toggles));
}

}  // namespace VazDashboard::Ioc
