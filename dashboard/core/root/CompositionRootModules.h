#pragma once
// The composition root's feature modules: each owns the lazy slots of one part of the dashboard.
// Only the root's sources include this.
#include <functional>

#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/root/CompositionRoot.h"
#include "dashboard/core/root/LazySlot.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"

namespace VazDashboard::Ioc {

// What every module's factories share: the root they wire and the view-making helpers.
struct RootModule {
  explicit RootModule(CompositionRoot& root) : root(root) {}
  using HomeStatistics = CompositionRoot::HomeStatistics;
  using SpeechStatistics = CompositionRoot::SpeechStatistics;

  CompositionRoot& root;

  std::shared_ptr<Utils::IO::IStorage> SharedStorage(const std::string& file);
  // A pool whose items are made over a new view of (P, contract) each.
  template <class P, class V>
  std::shared_ptr<DefaultPool<P>> MakePool(std::string contract, std::function<std::shared_ptr<P>(V*)> make) {
    return std::make_shared<DefaultPool<P>>([this, contract = std::move(contract), make = std::move(make)] {
      return make(root.refs.viewResolver->template Resolve<P, V>(contract));
    });
  }
  template <class P, class V>
  std::shared_ptr<DefaultPool<P>> MakePlainPool(std::string contract = {}) {
    return MakePool<P, V>(std::move(contract), [](V* view) { return std::make_shared<P>(view); });
  }
  template <class Week>
  std::shared_ptr<WeeklyGraphPresenter<Week>> MakeWeeklyGraph(
      std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>> current,
      std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>> previous, WeeklyGraphMember<Week> member,
      Engine::Color color, std::function<std::shared_ptr<GraphLimitPresenter>()> makeLimit,
      std::function<std::shared_ptr<GraphPointPresenter>()> makePoint,
      std::shared_ptr<IPool<LabelPresenter>> verticalLabels, bool byLevel);
  std::shared_ptr<DateRangeSelectorPresenter> MakeDateRange(std::shared_ptr<ItemPickerPresenter> picker);
  std::shared_ptr<ItemPickerPresenter> MakeDatePicker();
  std::shared_ptr<ItemPickerPresenter> MakeFilterPicker();
  std::vector<std::string> LevelLabels() const;
  std::vector<std::string> DayLabels() const;
};

struct ReportsModule : RootModule {
  using RootModule::RootModule;
  // Gives every slot its factory.
  void Bind();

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

struct SpeechModule : RootModule {
  using RootModule::RootModule;
  // Gives every slot its factory.
  void Bind();
  std::shared_ptr<SpeechAnalysisPresenter> MakeSpeechAnalysisPage();
  std::shared_ptr<SpeechPlayerNavigatorPresenter> MakeSpeechPlayer();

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
};

struct HandwritingModule : RootModule {
  using RootModule::RootModule;
  // Gives every slot its factory.
  void Bind();
  std::shared_ptr<HandwritingAnalysisPresenter> MakePrewritingAnalysisPage();
  std::shared_ptr<PhotoCapturePresenter> MakePhotoCapturePage();
  std::shared_ptr<HandwritingPortfolioPresenter> MakeWritingPortfolioPage();
  std::shared_ptr<WritingAnalysisPresenter> MakeWritingAnalysisPage();
  std::shared_ptr<HandwritingGalleryPresenter> MakeHandwritingGalleryPage();
  // The gallery's take-photo tile (made outside the gallery pool).
  std::shared_ptr<HandwritingGalleryItemPresenter> MakeTakePhotoItem();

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

struct HomeModule : RootModule {
  using RootModule::RootModule;
  // Gives every slot its factory.
  void Bind();
  std::shared_ptr<NavigationBarPresenter> MakeNavigationBar();
  std::shared_ptr<ProfileInformationPresenter> MakeProfileInformation();
  std::shared_ptr<HomePresenter> MakeHomePage();
  std::shared_ptr<OverallProgressPresenter> MakeOverallProgressPage();
  std::shared_ptr<AchievementsPresenter> MakeAchievementsPage();
  std::shared_ptr<LearningPathPresenter> MakeLearningPath();
  // The details home's rows, each with its own unread dot.
  std::shared_ptr<KeywordsProgressPresenter> MakeKeywordsProgressListItem();

  LazySlot<HomePresenter> homePage;
  LazySlot<OverallProgressPresenter> overallProgressPage;
  LazySlot<AchievementsPresenter> achievementsPage;
  LazySlot<ProfileInformationPresenter> profileInformation;
  LazySlot<ErrorInformationPresenter> errorInformationPresenter;
  LazySlot<DialogPresenter> dialog;
  LazySlot<TimeGraphPresenter> timeSpentGraph;
  LazySlot<KeywordGraphPresenter> keywordGraph;
  LazySlot<const HomeStatistics> dailyMetricsStatistics;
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

struct AnalysisModule : RootModule {
  using RootModule::RootModule;
  // Gives every slot its factory.
  void Bind();
  std::shared_ptr<ReadingAnalysisPresenter> MakeReadingAnalysisPage();
  std::shared_ptr<KeywordListPresenter> MakeSchedulePage();
  std::shared_ptr<VocabularySizePresenter> MakeVocabularySizePage();
  std::shared_ptr<PhonemeAnalysisPresenter> MakePhonemeAnalysisPage();
  std::shared_ptr<GraphPresenter> MakeVocabularySizeGraph();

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
