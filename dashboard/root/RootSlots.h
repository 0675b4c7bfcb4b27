/*
 * Gives out the dashboard's objects as shared pointers and holds the five feature modules that
 * make them. The modules come back through these same getters: the speech module asks here for the
 * profile repository, the score data source and its own item pool. One call can therefore set off
 * a chain of factories across modules, so the modules must be in place before the first getter is
 * called.
 */
#pragma once
// The composition root's slots that pages and tests reach by name: each getter forwards to the
// feature module that owns the slot.
#include <memory>

#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/data/base/DataFwd.h"
#include "dashboard/root/CompositionRootFwd.h"
#include "dashboard/root/RootReferences.h"
#include "dashboard/root/RootSettings.h"

namespace VazDashboard::Ioc {

// A declaration is enough for the unique_ptr members below; code that reads a module's slots
// includes that module's own header.
struct ReportsModule;
struct SpeechModule;
struct HandwritingModule;
struct HomeModule;
struct AnalysisModule;

class RootSlots {
 public:
  // Defined where the module types are complete, since a constructor may have to destroy the
  // members already made if a later step throws.
  RootSlots();
  // Deleting a module through unique_ptr needs its full type, so an inline destructor would not
  // compile where only the declarations are seen.
  ~RootSlots();
  // The context keeps a reference to this object, so it has to stay at one address; deleting the
  // copies also leaves it without implicit moves.
  RootSlots(const RootSlots&) = delete;
  RootSlots& operator=(const RootSlots&) = delete;

  std::shared_ptr<Repository::Profile::IProfileInformationRepository> ProfileInformationRepository();
  // The type is qualified because the method has the same name as the class, and in this scope the
  // plain name would mean the method.
  std::shared_ptr<VazDashboard::CallBackActionsWithLauncherService> CallBackActionsWithLauncherService();

  // Data sources, by their interfaces.
  std::shared_ptr<Repository::ProgramProgress::ProfileProgressSource> ProfileProgressDataSource();
  std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailDataSource>
  ProgramProgressDetailDataSource();
  std::shared_ptr<Repository::DailyMetrics::IDailyMetricsDataSource> DailyMetricsReportDataSource();
  std::shared_ptr<Repository::WeeklyReport::IWeeklyReportDataSource> WeeklyReportDataSource();
  std::shared_ptr<Repository::VocabularySize::VocabularySource> VocabularySizeDataSource();
  std::shared_ptr<Repository::MilestonesSummary::IMilestonesSummaryDataSource> MilestonesSummaryDataSource();
  std::shared_ptr<Repository::PhonemeStatistics::IPhonemeStatisticsDataSource> PhonemeStatisticsDataSource();
  std::shared_ptr<Repository::PrewritingAnalysis::IPrewritingAnalysisDataSource>
  PrewritingAnalysisDataSource();
  // Random figures when useMockData is set, otherwise figures from the local records.
  std::shared_ptr<Repository::SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsDataSource>
  SpeechScoreDailyMetricsDataSource();
  std::shared_ptr<Repository::WritingPortfolio::IWritingPortfolioDataSource> WritingPortfolioDataSource();
  std::shared_ptr<Repository::SpeechScoreRepository::ISpeechScoreDataSource> SpeechScoreDataSource();
  std::shared_ptr<Repository::WritingScoreRepository::IWritingScoreDataSource> WritingScoreDataSource();

  // Repositories.
  std::shared_ptr<Repository::WeeklyReport::IWeeklyReportRepository> WeeklyReportRepository();

  // Services.
  std::shared_ptr<Services::IKeywordScheduler> KeywordScheduler();
  std::shared_ptr<Services::IWeeklyReportNotificationService> WeeklyReportNotificationService();
  std::shared_ptr<Services::IWeeklyReportService> WeeklyReportService();
  std::shared_ptr<Services::IPhonemeSchedulerService> PhonemeSchedulerService();
  // Item pools: an item is made when the pool has none stacked.
  std::shared_ptr<DefaultPool<KeywordGroupListItemPresenter>> KeywordGroupListItemPool();
  std::shared_ptr<DefaultPool<LabelPresenter>> LabelPool();
  std::shared_ptr<DefaultPool<LabelPresenter>> HorizontalGraphLabelPool();
  std::shared_ptr<DefaultPool<GuideLinePresenter>> HorizontalGuideLinePool();
  std::shared_ptr<DefaultPool<LabelPresenter>> TimeGuidelineLabelPool();
  std::shared_ptr<DefaultPool<LabelPresenter>> KeywordGuidelineLabelPool();
  std::shared_ptr<DefaultPool<DateRangeItemPresenter>> DateRangeItemPool();
  std::shared_ptr<DefaultPool<GraphDotPresenter>> DotsPool();
  std::shared_ptr<DefaultPool<GraphBarPresenter>> GraphBarPresenterPool();
  std::shared_ptr<DefaultPool<MilestoneTableItemPresenter>> MilestoneTableItemPool();
  std::shared_ptr<DefaultPool<ReadingPortfolioItemPresenter>> KeywordItemsPool();
  // Each item carries a callback that opens the speech player on a record.
  std::shared_ptr<DefaultPool<SpeechPortfolioItemPresenter>> SpeechAnalysisItemPool();
  std::shared_ptr<DefaultPool<PhonemeItemPresenter>> PhonemeItemPool();
  // The details home's rows, each with its own unread dot.
  std::shared_ptr<DefaultPool<KeywordsProgressPresenter>> KeywordsProgressListItemPool();
  std::shared_ptr<DefaultPool<HandwritingPortfolioItemPresenter>> HandwritingPortfolioItemPool();
  std::shared_ptr<DefaultPool<HandwritingGalleryItemPresenter>> HandwritingGalleryItemPool();

 protected:
  // The feature modules: each owns its slots and binds their factories.
  std::unique_ptr<ReportsModule> reports;
  std::unique_ptr<SpeechModule> speech;
  std::unique_ptr<HandwritingModule> handwriting;
  std::unique_ptr<HomeModule> home;
  // Members are destroyed in reverse order of declaration, so this module goes first and reports
  // last.
  std::unique_ptr<AnalysisModule> analysis;
};

}  // namespace VazDashboard::Ioc
