#pragma once
// The composition root's feature modules: each owns the lazy slots of one part of the dashboard.
// Only the root's sources include this.
#include "dashboard/core/root/CompositionRoot.h"
#include "dashboard/core/root/LazySlot.h"

namespace VazDashboard::Ioc {

struct ReportsModule {
  LazySlot<Repository::ProgramProgress::ProfileProgressSource> profileProgressDataSource;
  LazySlot<Repository::ProgramProgress::IProfileProgressRepository> profileProgressRepository;
  LazySlot<Repository::ProgramProgressDetail::IProgramProgressDetailDataSource>
      programProgressDetailDataSource;
  LazySlot<Repository::ProgramProgressDetail::IProgramProgressDetailRepository>
      programProgressDetailRepository;
  LazySlot<Repository::DailyMetrics::IDailyMetricsDataSource> dailyMetricsReportDataSource;
  LazySlot<Repository::DailyMetrics::IDailyMetricsReportRepository> dailyMetricsReportRepository;
  LazySlot<Repository::IDataSource<Model::ProfileInformationModel, std::string>> profileInformationDataSource;
  LazySlot<Repository::Profile::IProfileInformationRepository> profileInformationRepository;
  LazySlot<Repository::WeeklyReport::IWeeklyReportDataSource> weeklyReportDataSource;
  LazySlot<Repository::WeeklyReport::IWeeklyReportRepository> weeklyReportRepository;
  LazySlot<Repository::VocabularySize::VocabularySource> vocabularySizeDataSource;
  LazySlot<Repository::VocabularySize::IVocabularySizeRepository> vocabularySizeRepository;
  LazySlot<Repository::MilestonesSummary::IMilestonesSummaryDataSource> milestonesSummaryDataSource;
  LazySlot<Repository::MilestonesSummary::IMilestonesSummaryRepository> milestonesSummaryRepository;
  LazySlot<Services::IKeywordProficiencyGrouper> keywordProficiencyGrouper;
  LazySlot<Services::IKeywordScheduler> keywordScheduler;
  LazySlot<Services::IWeeklyReportNotificationService> weeklyReportNotificationService;
  LazySlot<Services::IWeeklyReportService> weeklyReportService;
  LazySlot<Services::Storage::DefaultStorageProvider> storageProviderService;
  LazySlot<VazDashboard::CallBackActionsWithLauncherService> callBackActionsWithLauncherService;
  LazySlot<Repository::Profile::IProfileSettingsRepository> profileSettingsRepository;
};

struct SpeechModule {
  LazySlot<Repository::SpeechScoreRepository::ISpeechScoreDataSource> speechScoreDataSource;
  LazySlot<Repository::SpeechScoreRepository::ISpeechScoreRepository> speechScoreRepository;
  LazySlot<Repository::SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsDataSource>
      speechScoreDailyMetricsDataSource;
  LazySlot<Repository::SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsReportRepository>
      speechScoreDailyMetricsReportRepository;
  LazySlot<Services::ISpeechAnalysisService> speechAnalysisService;
  LazySlot<SpeechCountGraphPresenter> speechCountGraph;
  LazySlot<AccuracyGraphPresenter> accuracyGraph;
  LazySlot<const CompositionRoot::SpeechStatistics> speechCountAndAccuracyStatistics;
  LazySlot<DateRangeSelectorPresenter> speechAnalysisDateRange;
  LazySlot<ItemPickerPresenter> speechAnalysisDateRangePicker;
  LazySlot<SpeechAnalysisPresenter> speechAnalysisPage;
  LazySlot<SpeechPlayerNavigatorPresenter> speechPlayer;
  LazySlot<DefaultPool<SpeechPortfolioItemPresenter>> speechAnalysisItemPool;
};

struct HandwritingModule {
  LazySlot<Repository::PrewritingAnalysis::IPrewritingAnalysisDataSource> prewritingAnalysisDataSource;
  LazySlot<Repository::PrewritingAnalysis::IPrewritingAnalysisRepository> prewritingAnalysisRepository;
  LazySlot<Repository::WritingPortfolio::IWritingPortfolioDataSource> writingPortfolioDataSource;
  LazySlot<Repository::WritingPortfolio::IWritingPortfolioRepository> writingPortfolioRepository;
  LazySlot<Repository::WritingScoreRepository::IWritingScoreDataSource> writingScoreDataSource;
  LazySlot<Repository::WritingScoreRepository::IWritingScoreRepository> writingScoreRepository;
  LazySlot<Services::IMediaCaptureService> mediaCaptureService;
  LazySlot<Services::WritingPortfolio::IWritingPortfolioPhotoService> writingPortfolioPhotoService;
  LazySlot<Services::ISpriteCreator> spriteCreator;
  LazySlot<HandwritingAnalysisPresenter> prewritingAnalysisPage;
  LazySlot<PhotoCapturePresenter> photoCapturePage;
  LazySlot<HandwritingPortfolioPresenter> writingPortfolioPage;
  LazySlot<WritingAnalysisPresenter> writingAnalysisPage;
  LazySlot<HandwritingGalleryPresenter> handwritingGalleryPage;
  LazySlot<PhotoPresenter> photoPresenter;
  LazySlot<DefaultPool<HandwritingPortfolioItemPresenter>> handwritingPortfolioItemPool;
  LazySlot<DefaultPool<HandwritingGalleryItemPresenter>> handwritingGalleryItemPool;
};

struct HomeModule {
  LazySlot<HomePresenter> homePage;
  LazySlot<OverallProgressPresenter> overallProgressPage;
  LazySlot<AchievementsPresenter> achievementsPage;
  LazySlot<ProfileInformationPresenter> profileInformation;
  LazySlot<ErrorInformationPresenter> errorInformationPresenter;
  LazySlot<DialogPresenter> dialog;
  LazySlot<TimeGraphPresenter> timeSpentGraph;
  LazySlot<KeywordGraphPresenter> keywordGraph;
  LazySlot<const CompositionRoot::HomeStatistics> dailyMetricsStatistics;
  LazySlot<DateRangeSelectorPresenter> homeDateRange;
  LazySlot<ItemPickerPresenter> dateRangePicker;
  LazySlot<ItemPickerPresenter> filterPicker;
  LazySlot<DefaultPool<LabelPresenter>> labelPool;
  LazySlot<DefaultPool<GuideLinePresenter>> horizontalGuideLinePool;
  LazySlot<DefaultPool<LabelPresenter>> horizontalGraphLabelPool;
  LazySlot<DefaultPool<LabelPresenter>> timeGuidelineLabelPool;
  LazySlot<DefaultPool<LabelPresenter>> keywordGuidelineLabelPool;
  LazySlot<DefaultPool<DateRangeItemPresenter>> dateRangeItemPool;
  LazySlot<DefaultPool<GraphDotPresenter>> dotsPool;
  LazySlot<DefaultPool<GraphBarPresenter>> graphBarPresenterPool;
  LazySlot<DefaultPool<MilestoneTableItemPresenter>> milestoneTableItemPool;
  LazySlot<DefaultPool<KeywordsProgressPresenter>> keywordsProgressListItemPool;
};

struct AnalysisModule {
  LazySlot<ReadingAnalysisPresenter> readingAnalysisPage;
  LazySlot<KeywordListPresenter> schedulePage;
  LazySlot<VocabularySizePresenter> vocabularySizePage;
  LazySlot<PhonemeAnalysisPresenter> phonemeAnalysisPage;
  LazySlot<PhonemeInformationPresenter> phonemeInformationPopup;
  LazySlot<KeywordSchedulerPresenter> keywordSchedulerAdd;
  LazySlot<KeywordSchedulerPresenter> keywordSchedulerRemove;
  LazySlot<GraphPresenter> vocabularySizeGraph;
  LazySlot<Repository::PhonemeStatistics::IPhonemeStatisticsDataSource> phonemeStatisticsDataSource;
  LazySlot<Repository::PhonemeStatistics::IPhonemeStatisticsRepository> phonemeStatisticsRepository;
  LazySlot<Services::IPhonemeSchedulerService> phonemeSchedulerService;
  LazySlot<DefaultPool<KeywordGroupListItemPresenter>> keywordGroupListItemPool;
  LazySlot<DefaultPool<ReadingPortfolioItemPresenter>> keywordItemsPool;
  LazySlot<DefaultPool<PhonemeItemPresenter>> phonemeItemPool;
};

}  // namespace VazDashboard::Ioc
