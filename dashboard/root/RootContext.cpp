// What the modules share: navigation, storage, labels, and the graphs, pickers, filters and tab bars they
// make.
#include "dashboard/root/RootContext.h"

#include "core/storage/IStorage.h"
#include "dashboard/analysis/common/TabPageSetup.h"
#include "dashboard/analysis/handwriting/HandwritingActivityItemPresenter.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioFilter.h"
#include "dashboard/analysis/handwriting/HandwritingToggle.h"
#include "dashboard/analysis/handwriting/IHandwritingActivityItemView.h"
#include "dashboard/analysis/handwriting/Photo.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/handwriting/WritingAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/progress/SpeechProgress.h"
#include "dashboard/analysis/reading/ItemSpacerPresenter.h"
#include "dashboard/analysis/reading/ItemSpacerView.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ProgramButtonPresenter.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/analysis/reading/ReadingPortfolio.h"
#include "dashboard/analysis/reading/ReadingProgress.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/core/ActivityIndicator.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/ErrorInformation.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/configuration/NavigationBarItemConfigRegistry.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/dailyreport/DefaultDailyReportService.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "dashboard/data/handwriting/WritingPortfolioDataSource.h"
#include "dashboard/data/programdetail/KeywordsProficiencySummarizer.h"
#include "dashboard/data/programdetail/SkillsProgressSummarizer.h"
#include "dashboard/data/storage/DefaultStorageProvider.h"
#include "dashboard/data/storage/StorageInstanceProxy.h"
#include "dashboard/data/unread/DefaultUnreadContentService.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/DailyMetrics.h"
#include "dashboard/home/Home.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/LearningPathProgressBar.h"
#include "dashboard/home/MilestoneTable.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "dashboard/home/OverallProgress.h"
#include "dashboard/home/ProgramsProgressWidget.h"
#include "dashboard/home/SkillsProgressWidget.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/home/WeeklyMetricsTabs.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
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
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/NavigationBarItem.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ProficiencyFilter.h"
#include "dashboard/widgets/ProfileInformation.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "dashboard/widgets/ProgramToggle.h"
#include "dashboard/widgets/ProgramToggleGroup.h"
#include "dashboard/widgets/Spline.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/UnreadIndicator.h"
#include "dashboard/widgets/WeeklyGraph.h"
#include "dashboard/widgets/WeeklyGraphSteps.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Math.h"
#include "platform/ui/ScrollRect.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;
using Presentation::Enums::PageId;

// ---- the context ----

void RootContext::ResetTo(const std::shared_ptr<IPagePresenter>& page) const {
  if (Live() && refs.navigationService) refs.navigationService->PushAndReset(page);
}

void RootContext::Push(const std::shared_ptr<IPagePresenter>& page) const {
  if (Live() && refs.navigationService) refs.navigationService->Push(page);
}

void RootContext::Present(const std::shared_ptr<IPresenter>& popup) const {
  if (Live() && refs.navigationService) refs.navigationService->PresentModal(popup);
}

std::shared_ptr<Utils::IO::IStorage> RootContext::SharedStorage(const std::string& file) const {
  return reports->storageProviderService.Get()->GetSharedStorage(file);
}

WritingPortfolio::ImagePathFactory RootContext::PhotoPathFactory() const {
  auto path = persistentStoragePath;
  return WritingPortfolio::PortfolioPathFactory([path] { return path->Value().value_or(""); },
                                                settings.WritingPortfolioPhotoDirectory);
}

std::function<int()> RootContext::StartLevel() const {
  std::weak_ptr<Repository::Profile::IProfileInformationRepository> profiles =
      slots.ProfileInformationRepository();
  return [profiles] {
    auto repository = profiles.lock();
    auto level = repository ? repository->Level() : nullptr;
    return level ? level->Value() : 0;
  };
}

std::shared_ptr<ToggleGroupPresenter> RootContext::MakeTabBar(const TabPageSetup& setup) const {
  std::vector<std::shared_ptr<ITogglePresenter>> toggles;
  for (std::size_t i = 0; i < setup.tabIDs.size(); ++i)
    toggles.push_back(std::make_shared<TogglePresenter>(
        refs.viewResolver->Resolve<TogglePresenter, IToggleView>(setup.ToggleContract(i)), setup.tabIDs[i],
        setup.tabIDs[i]));
  return std::make_shared<ToggleGroupPresenter>(
      refs.viewResolver->Resolve<ToggleGroupPresenter, IToggleGroupView>(setup.contract), std::move(toggles));
}

std::vector<std::string> RootContext::DayLabels() const {
  std::vector<std::string> labels;
  for (const char* day : settings.Days) labels.push_back(Localization::Localization::LT(day));
  return labels;
}

std::vector<std::string> RootContext::LevelLabels() const {
  std::vector<std::string> labels;
  if (refs.programConfigRegistry)
    for (const auto& program : refs.programConfigRegistry->Entries()) labels.push_back(program->LevelName());
  return labels;
}

template <class P, class Week>
std::shared_ptr<P> RootContext::MakeWeeklyGraph(
    std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>> current,
    std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>> previous, Engine::Color color,
    std::function<std::shared_ptr<GraphLimitPresenter>()> makeLimit,
    std::function<std::shared_ptr<GraphPointPresenter>()> makePoint,
    std::shared_ptr<IPool<LabelPresenter>> verticalLabels, bool byLevel) const {
  auto bars = std::make_shared<GraphBarDataPresenter>(
      refs.viewResolver->Resolve<GraphBarDataPresenter, IGraphBarDataView>(),
      home->graphBarPresenterPool.Get());
  bars->SetColor(color);
  auto limit = makeLimit ? makeLimit() : nullptr;
  auto point = makePoint ? makePoint() : nullptr;
  auto graph = std::make_shared<GraphPresenter>(
      refs.viewResolver->Resolve<GraphPresenter, IGraphView>(),
      std::vector<std::shared_ptr<IGraphDataPresenter>>{bars}, home->horizontalGuideLinePool.Get(),
      slots.HorizontalGraphLabelPool(), std::move(verticalLabels), nullptr, std::move(limit), 10,
      ChartTemplates::kGraphHeadRoom, std::move(point), 10);
  auto* view = refs.viewResolver->Resolve<P, typename P::ViewType>();
  if constexpr (P::kByLevel)
    return std::make_shared<P>(view, graph, std::move(current), DayLabels(),
                               byLevel ? LevelLabels() : std::vector<std::string>{},
                               byLevel ? refs.programConfigRegistry : nullptr, settings.WeekStartDay);
  else
    return std::make_shared<P>(view, graph, std::move(current), std::move(previous), DayLabels(),
                               settings.WeekStartDay);
}

template std::shared_ptr<TimeGraphPresenter>
RootContext::MakeWeeklyGraph<TimeGraphPresenter, Model::DailyMetrics::DailyMetricsWeeklyModel>(
    std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Model::DailyMetrics::DailyMetricsWeeklyModel>>>,
    std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Model::DailyMetrics::DailyMetricsWeeklyModel>>>,
    Engine::Color, std::function<std::shared_ptr<GraphLimitPresenter>()>,
    std::function<std::shared_ptr<GraphPointPresenter>()>, std::shared_ptr<IPool<LabelPresenter>>,
    bool) const;

template std::shared_ptr<KeywordGraphPresenter>
RootContext::MakeWeeklyGraph<KeywordGraphPresenter, Model::DailyMetrics::DailyMetricsWeeklyModel>(
    std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Model::DailyMetrics::DailyMetricsWeeklyModel>>>,
    std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Model::DailyMetrics::DailyMetricsWeeklyModel>>>,
    Engine::Color, std::function<std::shared_ptr<GraphLimitPresenter>()>,
    std::function<std::shared_ptr<GraphPointPresenter>()>, std::shared_ptr<IPool<LabelPresenter>>,
    bool) const;

template std::shared_ptr<SpeechCountGraphPresenter> RootContext::MakeWeeklyGraph<
    SpeechCountGraphPresenter, Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>(
    std::shared_ptr<Model::Data::LiveData<
        std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>>>,
    std::shared_ptr<Model::Data::LiveData<
        std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>>>,
    Engine::Color, std::function<std::shared_ptr<GraphLimitPresenter>()>,
    std::function<std::shared_ptr<GraphPointPresenter>()>, std::shared_ptr<IPool<LabelPresenter>>,
    bool) const;

template std::shared_ptr<AccuracyGraphPresenter> RootContext::MakeWeeklyGraph<
    AccuracyGraphPresenter, Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>(
    std::shared_ptr<Model::Data::LiveData<
        std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>>>,
    std::shared_ptr<Model::Data::LiveData<
        std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>>>,
    Engine::Color, std::function<std::shared_ptr<GraphLimitPresenter>()>,
    std::function<std::shared_ptr<GraphPointPresenter>()>, std::shared_ptr<IPool<LabelPresenter>>,
    bool) const;

// Pickers are presented when asked for; until then their views stay hidden, as they would cover
// the modal popups from the default view container.
std::shared_ptr<ItemPickerPresenter> RootContext::MakeDatePicker() const {
  auto picker = std::make_shared<ItemPickerPresenter>(
      refs.viewResolver->Resolve<ItemPickerPresenter, IItemPickerView>(), home->dateRangeItemPool.Get());
  picker->Hide();
  return picker;
}

std::shared_ptr<DateRangeSelectorPresenter> RootContext::MakeDateRange(
    std::shared_ptr<ItemPickerPresenter> picker) const {
  return std::make_shared<DateRangeSelectorPresenter>(
      refs.viewResolver->Resolve<DateRangeSelectorPresenter, IDateRangeView>(), refs.navigationService,
      std::move(picker));
}

std::shared_ptr<ItemPickerPresenter> RootContext::MakeFilterPicker() const {
  auto picker = std::make_shared<ItemPickerPresenter>(
      refs.viewResolver->Resolve<ItemPickerPresenter, IItemPickerView>("filter"),
      MakePlainPool<LabelPresenter, ILabelView>("filter"));
  picker->Hide();
  return picker;
}

std::shared_ptr<ProgramFilterPresenter> RootContext::MakeProgramFilter() const {
  return std::make_shared<ProgramFilterPresenter>(
      refs.viewResolver->Resolve<ProgramFilterPresenter, IProgramFilterView>(), refs.programConfigRegistry,
      refs.navigationService, home->FilterPicker());
}

}  // namespace VazDashboard::Ioc
