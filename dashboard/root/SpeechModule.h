#pragma once
// The speech module: the speech analysis page, its graphs, date range and player.
#include "dashboard/core/PageId.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/LazySlot.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/RootSlots.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"

namespace VazDashboard::Ioc {

// The speech analysis page with its graphs, statistics and date range, and the speech player.
struct SpeechModule : RootModule {
  using RootModule::RootModule;
  // Gives every slot its factory.
  void Bind();

  std::shared_ptr<SpeechCountGraphPresenter> SpeechCountGraph();
  std::shared_ptr<AccuracyGraphPresenter> AccuracyGraph();
  // "THIS_WEEK" then "TOTAL".
  std::shared_ptr<const SpeechStatistics> SpeechCountAndAccuracyStatistics();
  std::shared_ptr<DateRangeSelectorPresenter> SpeechAnalysisDateRange();
  std::shared_ptr<ItemPickerPresenter> SpeechAnalysisDateRangePicker();
  std::shared_ptr<SpeechAnalysisPresenter> SpeechAnalysisPage();
  std::shared_ptr<SpeechPlayerNavigatorPresenter> SpeechPlayer();
  // The speech analysis page's portfolio tab, over the shared row pool and a new program filter.
  std::shared_ptr<SpeechPortfolioPresenter> MakeSpeechPortfolio();

  void NavigateToSpeechAnalysisPage();
  void NavigateToSpeechPlayer(const Model::SpeechAnalysis::SpeechScoreModel& record);

  LazySlot<Repository::SpeechScoreRepository::ISpeechScoreDataSource> speechScoreDataSource;
  LazySlot<Repository::SpeechScoreRepository::ISpeechScoreRepository> speechScoreRepository;
  LazySlot<Repository::SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsDataSource>
      speechScoreDailyMetricsDataSource;
  LazySlot<Repository::SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsReportRepository>
      speechScoreDailyMetricsReportRepository;
  LazySlot<Services::ISpeechAnalysisService> speechAnalysisService;
  LazySlot<SpeechCountGraphPresenter> speechCountGraph;
  LazySlot<AccuracyGraphPresenter> accuracyGraph;
  LazySlot<const SpeechStatistics> speechCountAndAccuracyStatistics;
  LazySlot<DateRangeSelectorPresenter> speechAnalysisDateRange;
  LazySlot<ItemPickerPresenter> speechAnalysisDateRangePicker;
  LazySlot<SpeechAnalysisPresenter> speechAnalysisPage;
  LazySlot<SpeechPlayerNavigatorPresenter> speechPlayer;
  LazySlot<DefaultPool<SpeechPortfolioItemPresenter>> speechAnalysisItemPool;

 private:
  std::shared_ptr<SpeechAnalysisPresenter> MakeSpeechAnalysisPage();
  std::shared_ptr<SpeechPlayerNavigatorPresenter> MakeSpeechPlayer();
};

}  // namespace VazDashboard::Ioc
