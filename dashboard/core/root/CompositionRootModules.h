#pragma once
// The composition root's feature modules: each owns the lazy slots of one part of the dashboard,
// its pages and their navigation. Each is built from the root's context: the references and
// settings, the storage path, the alive flag, the other modules and the helpers that make views
// and pools. The root's sources and the tests that open a module's pages include this.
#include <atomic>
#include <functional>
#include <optional>

#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/UserError.h"
#include "dashboard/core/ViewResolver.h"
#include "dashboard/core/root/CompositionRoot.h"
#include "dashboard/core/root/CompositionRootSlots.h"
#include "dashboard/core/root/LazySlot.h"
#include "dashboard/home/SkillPageNavigator.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"
#include "dashboard/widgets/WordModels.h"

namespace VazDashboard {
class IPagePresenter;
class IPresenter;
}  // namespace VazDashboard

namespace VazDashboard::Ioc {

// What every module is built from. The modules reach one another through it once all are made.
struct RootContext {
  using HomeStatistics = std::vector<std::shared_ptr<TimeAndWordsReportWidgetPresenter>>;
  using SpeechStatistics = std::vector<std::shared_ptr<SpeechCountAndAccuracyWidgetPresenter>>;
  using StoragePath = Model::Data::MutableLiveData<std::optional<std::string>>;

  const RootReferences& refs;
  const RootSettings& settings;
  // The slots by name.
  RootSlots& slots;
  std::shared_ptr<StoragePath> persistentStoragePath;
  // Read by the jobs the modules hand out; false once the root is disposed or gone.
  std::shared_ptr<std::atomic<bool>> alive;
  // Where the weekly and daily report cards go (the root's replaceable popups).
  std::function<void(const Repository::WeeklyReport::Report&)> showWeeklyReport;
  std::function<void(const Model::DailyReportCardModel&)> showDailyReport;

  ReportsModule* reports = nullptr;
  SpeechModule* speech = nullptr;
  HandwritingModule* handwriting = nullptr;
  HomeModule* home = nullptr;
  AnalysisModule* analysis = nullptr;

  ViewResolver* Views() const { return refs.viewResolver; }
  bool Live() const { return *alive; }
  const std::shared_ptr<Configuration::IProgramConfigRegistry>& Programs() const {
    return refs.programConfigRegistry;
  }

  // Navigation while live and given a navigation service: reset to a page, push one, or present
  // a popup as a modal.
  void ResetTo(const std::shared_ptr<IPagePresenter>& page) const;
  void Push(const std::shared_ptr<IPagePresenter>& page) const;
  void Present(const std::shared_ptr<IPresenter>& popup) const;

  std::shared_ptr<Utils::IO::IStorage> SharedStorage(const std::string& file) const;
  // The photo's path of a file key: the storage path, the photo folder and the key.
  Repository::WritingPortfolio::ImagePathFactory PhotoPathFactory() const;
  // The level the host last gave (the profile repository's level, 0 when none), for the reports
  // of a child whose records name no level yet.
  std::function<int()> StartLevel() const;
  // A pool whose items are made over a new view of (P, contract) each.
  template <class P, class V>
  std::shared_ptr<DefaultPool<P>> MakePool(std::string contract,
                                           std::function<std::shared_ptr<P>(V*)> make) const {
    auto* views = refs.viewResolver;
    return std::make_shared<DefaultPool<P>>([views, contract = std::move(contract), make = std::move(make)] {
      return make(views->template Resolve<P, V>(contract));
    });
  }
  template <class P, class V>
  std::shared_ptr<DefaultPool<P>> MakePlainPool(std::string contract = {}) const {
    return MakePool<P, V>(std::move(contract), [](V* view) { return std::make_shared<P>(view); });
  }
  template <class Week>
  std::shared_ptr<WeeklyGraphPresenter<Week>> MakeWeeklyGraph(
      std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>> current,
      std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>> previous, WeeklyGraphMember<Week> member,
      Engine::Color color, std::function<std::shared_ptr<GraphLimitPresenter>()> makeLimit,
      std::function<std::shared_ptr<GraphPointPresenter>()> makePoint,
      std::shared_ptr<IPool<LabelPresenter>> verticalLabels, bool byLevel) const;
  std::shared_ptr<DateRangeSelectorPresenter> MakeDateRange(
      std::shared_ptr<ItemPickerPresenter> picker) const;
  std::shared_ptr<ItemPickerPresenter> MakeDatePicker() const;
  std::shared_ptr<ItemPickerPresenter> MakeFilterPicker() const;
  // The bar of a tabbed page: its contract, one toggle per tab id over the toggle contracts.
  std::shared_ptr<ToggleGroupPresenter> MakeTabBar(const TabPageSetup& setup) const;
  // Made anew on every call, over the one filter picker.
  std::shared_ptr<ProgramFilterPresenter> MakeProgramFilter() const;
  std::vector<std::string> LevelLabels() const;
  std::vector<std::string> DayLabels() const;
};

struct RootModule {
  explicit RootModule(RootContext& context) : ctx(context) {}
  using HomeStatistics = RootContext::HomeStatistics;
  using SpeechStatistics = RootContext::SpeechStatistics;
  RootContext& ctx;
};

struct ReportsModule : RootModule {
  using RootModule::RootModule;
  // Gives every slot its factory.
  void Bind();
  // The dashboard's per-profile settings in the preference store.
  std::shared_ptr<Repository::Profile::IProfileSettingsRepository> ProfileSettingsRepository();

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

// The writing analysis page (prewriting analysis and portfolio tabs), the photo capture, the
// gallery and its photo popup.
struct HandwritingModule : RootModule {
  using RootModule::RootModule;
  // Gives every slot its factory.
  void Bind();

  std::shared_ptr<HandwritingAnalysisPresenter> PrewritingAnalysisPage();
  std::shared_ptr<PhotoCapturePresenter> PhotoCapturePage();
  std::shared_ptr<HandwritingPortfolioPresenter> WritingPortfolioPage();
  std::shared_ptr<WritingAnalysisPresenter> WritingAnalysisPage();
  std::shared_ptr<HandwritingGalleryPresenter> HandwritingGalleryPage();
  std::shared_ptr<PhotoPresenter> PhotoPopup();
  // Made anew on every call (each page that gets one has its own).
  std::shared_ptr<GraphPresenter> MakeHandwritingGraph();
  std::shared_ptr<HandwritingPortfolioFilterPresenter> MakeHandwritingFilter();
  // Toggles "all", "lines", "letters", "shapes", "numbers", "keywords".
  std::shared_ptr<ToggleGroupPresenter> MakeHandwritingDataSelector();
  // Handwriting activity rows over the shared tile pool: one anew, or a new pool of them; no page
  // shows them.
  std::shared_ptr<HandwritingActivityItemPresenter> CreateHandwritingActivityItem();
  std::shared_ptr<DefaultPool<HandwritingActivityItemPresenter>> CreateHandwritingActivityItemPool();

  // The writing analysis page, whose first tab is the prewriting analysis page.
  void NavigateToPrewritingAnalysisPage();
  void NavigateToWritingPortfolio();
  void NavigateToPhotoCapture();
  // Gives the gallery the activity and item, then the item's label localized, then pushes it.
  void NavigateToHandwritingGalleryPage(const std::string& activityID,
                                        std::shared_ptr<Configuration::HandwritingItemConfig> item);
  void NavigateToPhotoPresenter(std::shared_ptr<Engine::Sprite> picture);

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

 private:
  std::shared_ptr<HandwritingAnalysisPresenter> MakePrewritingAnalysisPage();
  std::shared_ptr<PhotoCapturePresenter> MakePhotoCapturePage();
  std::shared_ptr<HandwritingPortfolioPresenter> MakeWritingPortfolioPage();
  std::shared_ptr<WritingAnalysisPresenter> MakeWritingAnalysisPage();
  std::shared_ptr<HandwritingGalleryPresenter> MakeHandwritingGalleryPage();
  // The gallery's take-photo tile (made outside the gallery pool).
  std::shared_ptr<HandwritingGalleryItemPresenter> MakeTakePhotoItem();
};

// The navigation bar, the home page with its inbox and report popups, the overall progress and
// achievements pages, the shared graphs, pickers, dialog and item pools, and the skills widget's
// links to the other modules' pages.
struct HomeModule : RootModule, ISkillPageNavigator {
  using RootModule::RootModule;
  // Gives every slot its factory.
  void Bind();

  std::shared_ptr<HomePresenter> HomePage();
  std::shared_ptr<OverallProgressPresenter> OverallProgressPage();
  std::shared_ptr<AchievementsPresenter> AchievementsPage();
  std::shared_ptr<TimeGraphPresenter> TimeSpentGraph();
  std::shared_ptr<KeywordGraphPresenter> KeywordGraph();
  // "THIS_WEEK" then "TOTAL".
  std::shared_ptr<const HomeStatistics> DailyMetricsStatistics();
  std::shared_ptr<DateRangeSelectorPresenter> HomeDateRange();
  std::shared_ptr<ItemPickerPresenter> DateRangePicker();
  // The one picker of every program, proficiency and handwriting filter.
  std::shared_ptr<ItemPickerPresenter> FilterPicker();
  std::shared_ptr<DialogPresenter> Dialog();
  // A new one per call (the home page's inbox makes its own).
  std::shared_ptr<Services::IDailyReportService> MakeDailyReportService();

  // Made once, when the root is made with a view resolver and navigation-bar items; none otherwise.
  const std::shared_ptr<NavigationBarPresenter>& NavigationBar() const { return navigationBar; }
  void MakeNavigationBar();
  // What a navigation-bar item of the page runs when tapped (none for no action); InvalidOperation
  // for None.
  std::function<void()> GetNavSelector(Presentation::Enums::PageId pageId);

  void NavigateToHomePage();
  void NavigateToOverallProgressPage();
  void NavigateToAchievementsPage(std::shared_ptr<Configuration::ProgramConfig> program);
  void NavigateToScreenTimeInformation();
  void NavigateToRecommendedKeywordInformation();
  void NavigateToHoplarkSync();
  // Fills the error popup with the error and presents it as a modal; nothing once disposed.
  void DisplayErrorInformation(const UserError& error);
  void ShowWeeklyReport(const Repository::WeeklyReport::Report& report);
  void ShowDailyReport(const Model::DailyReportCardModel& card);

  // The skills widget's links.
  void NavigateToReadingAnalysisPage() override;
  void NavigateToPhonemeAnalysisPage() override;
  void NavigateToPrewritingAnalysisPage() override;
  void NavigateToSpeechAnalysisPage() override;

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

 private:
  std::shared_ptr<ProfileInformationPresenter> MakeProfileInformation();
  std::shared_ptr<HomePresenter> MakeHomePage();
  std::shared_ptr<OverallProgressPresenter> MakeOverallProgressPage();
  std::shared_ptr<AchievementsPresenter> MakeAchievementsPage();
  std::shared_ptr<LearningPathPresenter> MakeLearningPath();
  // The details home's rows, each with its own unread dot.
  std::shared_ptr<KeywordsProgressPresenter> MakeKeywordsProgressListItem();

  std::shared_ptr<NavigationBarPresenter> navigationBar;
};

// The reading analysis, schedule, vocabulary size and phoneme analysis pages with their popups
// and rows.
struct AnalysisModule : RootModule {
  using RootModule::RootModule;
  // Gives every slot its factory.
  void Bind();

  std::shared_ptr<ReadingAnalysisPresenter> ReadingAnalysisPage();
  std::shared_ptr<KeywordListPresenter> SchedulePage();
  std::shared_ptr<VocabularySizePresenter> VocabularySizePage();
  std::shared_ptr<PhonemeAnalysisPresenter> PhonemeAnalysisPage();
  std::shared_ptr<GraphPresenter> VocabularySizeGraph();
  std::shared_ptr<PhonemeInformationPresenter> PhonemeInformationPopup();
  std::shared_ptr<KeywordSchedulerPresenter> KeywordSchedulerAddPresenter();
  std::shared_ptr<KeywordSchedulerPresenter> KeywordSchedulerRemovePresenter();
  // A program's button over a view of the contract, with its own unread dot; no page uses one.
  std::shared_ptr<ProgramButtonPresenter> CreateProgramButton(
      std::shared_ptr<Configuration::ProgramConfig> program, const std::string& contract);
  // Empty list rows: one anew, or a new pool of them; no page borrows them.
  std::shared_ptr<ItemSpacerPresenter> CreateKeywordItemSpacer();
  std::shared_ptr<DefaultPool<ItemSpacerPresenter>> CreateKeywordItemSpacerPool();
  // Made anew on every call.
  std::shared_ptr<ProficiencyFilterPresenter> MakeProficiencyFilter();
  // A toggle per program of the registry, after the all-programs toggle when asked for.
  std::shared_ptr<ProgramToggleGroupPresenter> MakeProgramSelector(bool includeAllProgramsToggle);

  void NavigateToReadingAnalysisPage();
  void NavigateToSchedulePage();
  void NavigateToVocabularySizePage();
  void NavigateToPhonemeAnalysisPage();
  void NavigateToPhonemeInformation();
  void NavigateToDeliverablesInfo();
  void VocabularySizeInfoPopup();
  void KeywordReschedulerPopup(const WordModels& words, bool reschedule);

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

 private:
  std::shared_ptr<ReadingAnalysisPresenter> MakeReadingAnalysisPage();
  std::shared_ptr<KeywordListPresenter> MakeSchedulePage();
  std::shared_ptr<VocabularySizePresenter> MakeVocabularySizePage();
  std::shared_ptr<PhonemeAnalysisPresenter> MakePhonemeAnalysisPage();
  std::shared_ptr<GraphPresenter> MakeVocabularySizeGraph();
};

}  // namespace VazDashboard::Ioc
