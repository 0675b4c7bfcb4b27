// The composition root's shared graphs, statistics widgets, week selectors and pickers.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/data/DailyMetricsRepository.h"
#include "dashboard/data/SpeechScoreDailyMetrics.h"

#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/GraphMarkers.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/WeeklyGraphs.h"

namespace VazDashboard::Ioc {

void CompositionRoot::BindWidgetSlots() {
  home->timeSpentGraph.Bind([this] {
    auto limit = std::make_shared<GraphLimitPresenter>(
        refs.viewResolver->Resolve<GraphLimitPresenter, IGraphLimitView>(),
        static_cast<float>(ScreenTimeLimit.TotalMinutes()), [this] { NavigateToScreenTimeInformation(); });
    auto point = std::make_shared<GraphPointPresenter>(
        refs.viewResolver->Resolve<GraphPointPresenter, IGraphPointView>("time"));
    auto repository = reports->dailyMetricsReportRepository.Get();
    return MakeWeeklyGraph(repository->WeeklyReport(), {}, TimeGraphMember(), TimeSpentCurrentWeekColor,
                           limit, point, home->timeGuidelineLabelPool.Get(), true);
  });
  home->keywordGraph.Bind([this] {
    auto limit = std::make_shared<GraphLimitPresenter>(
        refs.viewResolver->Resolve<GraphLimitPresenter, IGraphLimitView>("keywords"),
        static_cast<float>(RecommendedKeywordCount), [this] { NavigateToRecommendedKeywordInformation(); });
    auto point = std::make_shared<GraphPointPresenter>(
        refs.viewResolver->Resolve<GraphPointPresenter, IGraphPointView>("count"));
    auto repository = reports->dailyMetricsReportRepository.Get();
    return MakeWeeklyGraph(repository->WeeklyReport(), {}, KeywordGraphMember(), KeywordsCurrentWeekColor,
                           limit, point, home->keywordGuidelineLabelPool.Get(), true);
  });
  speech->speechCountGraph.Bind([this] {
    auto repository = speech->speechScoreDailyMetricsReportRepository.Get();
    return MakeWeeklyGraph(repository->WeeklyReport(), repository->PreviousWeekReport(),
                           SpeechCountGraphMember(), SpeechCountCurrentWeekColor, nullptr, nullptr,
                           home->keywordGuidelineLabelPool.Get(), false);
  });
  speech->accuracyGraph.Bind([this] {
    auto repository = speech->speechScoreDailyMetricsReportRepository.Get();
    return MakeWeeklyGraph(repository->WeeklyReport(), repository->PreviousWeekReport(),
                           AccuracyGraphMember(), AccuracyCurrentWeekColor, nullptr, nullptr,
                           home->keywordGuidelineLabelPool.Get(), false);
  });
  analysis->vocabularySizeGraph.Bind([this] { return MakeVocabularySizeGraph(); });
  home->dailyMetricsStatistics.Bind([this] {
    auto repository = reports->dailyMetricsReportRepository.Get();
    auto make = [this](const char* title, auto time, auto words) {
      return std::make_shared<TimeAndWordsReportWidgetPresenter>(
          refs.viewResolver->Resolve<TimeAndWordsReportWidgetPresenter, ITimeAndWordsReportWidgetView>(),
          title, time, words);
    };
    return std::make_shared<const HomeStatistics>(
        HomeStatistics{make("THIS_WEEK", repository->WeeklyTimeSpent(), repository->WeeklyKeywordCount()),
                       make("TOTAL", repository->TotalTimeSpent(), repository->TotalKeywordCount())});
  });
  speech->speechCountAndAccuracyStatistics.Bind([this] {
    auto repository = speech->speechScoreDailyMetricsReportRepository.Get();
    auto make = [this](const char* title, auto count, auto accuracy) {
      return std::make_shared<SpeechCountAndAccuracyWidgetPresenter>(
          refs.viewResolver
              ->Resolve<SpeechCountAndAccuracyWidgetPresenter, ISpeechCountAndAccuracyReportWidgetView>(),
          title, count, accuracy);
    };
    return std::make_shared<const SpeechStatistics>(
        SpeechStatistics{make("THIS_WEEK", repository->WeeklySpeechCount(), repository->WeeklyAccuracy()),
                         make("TOTAL", repository->TotalSpeechCount(), repository->TotalAccuracy())});
  });
  home->homeDateRange.Bind([this] { return MakeDateRange(DateRangePicker()); });
  home->dateRangePicker.Bind([this] { return MakeDatePicker(); });
  speech->speechAnalysisDateRange.Bind([this] { return MakeDateRange(SpeechAnalysisDateRangePicker()); });
  speech->speechAnalysisDateRangePicker.Bind([this] { return MakeDatePicker(); });
  home->filterPicker.Bind([this] { return MakeFilterPicker(); });
}

}  // namespace VazDashboard::Ioc
