// The composition root's home module: the factories of its slots.
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/ErrorInformation.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/dailymetrics/DailyMetricsReportRepository.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/GraphBar.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/GraphLimit.h"
#include "dashboard/widgets/GraphPoint.h"
#include "dashboard/widgets/GuideLine.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ProficiencyFilter.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "dashboard/widgets/TimeAndWordsReportWidget.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/WeeklyGraphMember.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

void HomeModule::Bind() {
  errorInformationPresenter.Bind([this] {
    return std::make_shared<ErrorInformationPresenter>(
        ctx.refs.viewResolver->Resolve<ErrorInformationPresenter, IErrorInformationView>());
  });
  profileInformation.Bind([this] { return MakeProfileInformation(); });
  homePage.Bind([this] { return MakeHomePage(); });
  overallProgressPage.Bind([this] { return MakeOverallProgressPage(); });
  achievementsPage.Bind([this] { return MakeAchievementsPage(); });
  dialog.Bind([this] {
    auto made = std::make_shared<DialogPresenter>(
        ctx.refs.viewResolver->Resolve<DialogPresenter, IDialogView>(), ctx.refs.navigationService);
    // Shown when asked for; until then its view would cover the pages from the default container.
    if (auto* view = made->View()) view->Hide();
    return made;
  });
  // Each weekly graph: its repository, the bars, the limit line and point marker, then the graph.
  timeSpentGraph.Bind([this] {
    auto repository = ctx.reports->dailyMetricsReportRepository.Get();
    return ctx.MakeWeeklyGraph(
        repository->WeeklyReport(), {}, TimeGraphMember(), ctx.settings.TimeSpentCurrentWeekColor,
        [this] {
          return std::make_shared<GraphLimitPresenter>(
              ctx.refs.viewResolver->Resolve<GraphLimitPresenter, IGraphLimitView>(),
              static_cast<float>(ctx.settings.ScreenTimeLimit.TotalMinutes()),
              [this] { NavigateToScreenTimeInformation(); });
        },
        [this] {
          return std::make_shared<GraphPointPresenter>(
              ctx.refs.viewResolver->Resolve<GraphPointPresenter, IGraphPointView>("time"));
        },
        timeGuidelineLabelPool.Get(), true);
  });
  keywordGraph.Bind([this] {
    auto repository = ctx.reports->dailyMetricsReportRepository.Get();
    return ctx.MakeWeeklyGraph(
        repository->WeeklyReport(), {}, KeywordGraphMember(), ctx.settings.KeywordsCurrentWeekColor,
        [this] {
          return std::make_shared<GraphLimitPresenter>(
              ctx.refs.viewResolver->Resolve<GraphLimitPresenter, IGraphLimitView>("keywords"),
              static_cast<float>(ctx.settings.RecommendedKeywordCount),
              [this] { NavigateToRecommendedKeywordInformation(); });
        },
        [this] {
          return std::make_shared<GraphPointPresenter>(
              ctx.refs.viewResolver->Resolve<GraphPointPresenter, IGraphPointView>("count"));
        },
        keywordGuidelineLabelPool.Get(), true);
  });
  dailyMetricsStatistics.Bind([this] {
    auto repository = ctx.reports->dailyMetricsReportRepository.Get();
    auto make = [this](const char* title, auto time, auto words) {
      return std::make_shared<TimeAndWordsReportWidgetPresenter>(
          ctx.refs.viewResolver->Resolve<TimeAndWordsReportWidgetPresenter, ITimeAndWordsReportWidgetView>(),
          title, time, words);
    };
    return std::make_shared<const HomeStatistics>(
        HomeStatistics{make("THIS_WEEK", repository->WeeklyTimeSpent(), repository->WeeklyKeywordCount()),
                       make("TOTAL", repository->TotalTimeSpent(), repository->TotalKeywordCount())});
  });
  homeDateRange.Bind([this] { return ctx.MakeDateRange(DateRangePicker()); });
  dateRangePicker.Bind([this] { return ctx.MakeDatePicker(); });
  filterPicker.Bind([this] { return ctx.MakeFilterPicker(); });
  keywordsProgressListItemPool.Bind([this] {
    return std::make_shared<DefaultPool<KeywordsProgressPresenter>>(
        [this] { return MakeKeywordsProgressListItem(); });
  });
  labelPool.Bind([this] { return ctx.MakePlainPool<LabelPresenter, ILabelView>(); });
  horizontalGuideLinePool.Bind([this] { return ctx.MakePlainPool<GuideLinePresenter, IView>(); });
  horizontalGraphLabelPool.Bind(
      [this] { return ctx.MakePlainPool<LabelPresenter, ILabelView>("graph.label.horizontal"); });
  timeGuidelineLabelPool.Bind(
      [this] { return ctx.MakePlainPool<LabelPresenter, ILabelView>("guideline.time"); });
  keywordGuidelineLabelPool.Bind(
      [this] { return ctx.MakePlainPool<LabelPresenter, ILabelView>("guideline.keywords"); });
  dateRangeItemPool.Bind([this] { return ctx.MakePlainPool<DateRangeItemPresenter, IDateRangeView>(); });
  dotsPool.Bind([this] { return ctx.MakePlainPool<GraphDotPresenter, IGraphDotView>(); });
  graphBarPresenterPool.Bind([this] { return ctx.MakePlainPool<GraphBarPresenter, IGraphBarView>(); });
  milestoneTableItemPool.Bind(
      [this] { return ctx.MakePlainPool<MilestoneTableItemPresenter, IMilestoneTableItemView>(); });
}

}  // namespace VazDashboard::Ioc
