#include "dashboard/core/root/CompositionRoot.h"

#include <filesystem>

#include "dashboard/analysis/AnalysisItems.h"
#include "dashboard/analysis/AnalysisPages.h"
#include "dashboard/analysis/details/DetailsHome.h"
#include "dashboard/core/DialogPresenter.h"
#include "dashboard/core/UITask.h"
#include "dashboard/home/DailyReport.h"
#include "dashboard/home/HomePages.h"
#include "dashboard/home/WeeklyReportPopup.h"
#include "dashboard/widgets/BarSeries.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/Filters.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/Popups.h"
#include "dashboard/widgets/SplineSeries.h"
#include "dashboard/widgets/Toggles.h"
#include "dashboard/widgets/WeeklyGraphs.h"

#include "dashboard/data/PhonemeConfigRegistry.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/data/RandomDailyMetrics.h"
#include "dashboard/data/RandomSpeechScoreDailyMetrics.h"
#include "web/rest/connectivity/GlobalConnectivity.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

CompositionRoot::CompositionRoot(References references)
    : refs(std::move(references)),
      persistentStoragePath(
          std::make_shared<Model::Data::MutableLiveData<std::optional<std::string>>>(std::string())),
      profileProgressDataSource([this]() -> std::shared_ptr<ProgramProgress::ProfileProgressSource> {
        if (refs.useMockData) return std::make_shared<ProgramProgress::MockProfileProgressDataSource>();
        return std::make_shared<ProgramProgress::LocalProfileProgressDataSource>(refs.veskData,
                                                                                 refs.programConfigRegistry);
      }),
      profileProgressRepository([this] {
        return std::make_shared<ProgramProgress::ProfileProgressRepository>(ProfileProgressDataSource());
      }),
      programProgressDetailDataSource(
          [this]() -> std::shared_ptr<ProgramProgressDetail::IProgramProgressDetailDataSource> {
            if (refs.useMockData)
              return std::make_shared<ProgramProgressDetail::RandomProgramProgressDetailDataSource>();
            return std::make_shared<ProgramProgressDetail::LocalProgramProgressDetailDataSource>(
                refs.veskData);
          }),
      programProgressDetailRepository([this] {
        return std::make_shared<ProgramProgressDetail::ProgramProgressDetailRepository>(
            ProgramProgressDetailDataSource());
      }),
      dailyMetricsReportDataSource([this]() -> std::shared_ptr<DailyMetrics::IDailyMetricsDataSource> {
        if (refs.useMockData)
          return std::make_shared<DailyMetrics::RandomDailyMetricsReportDataSource>(WeekStartDay);
        std::vector<std::string> programs;
        for (const auto& program : refs.programConfigRegistry->Entries())
          if (program->ID()) programs.push_back(*program->ID());
        return std::make_shared<DailyMetrics::LocalDailyMetricsReportDataSource>(refs.veskData, WeekStartDay,
                                                                                 programs);
      }),
      dailyMetricsReportRepository([this] {
        return std::make_shared<DailyMetrics::DailyMetricsReportRepository>(DailyMetricsReportDataSource());
      }),
      profileInformationDataSource(
          [this] { return std::make_shared<Profile::LocalProfileDataSource>(refs.profileDataProvider); }),
      profileInformationRepository([this] {
        return std::make_shared<Profile::ProfileInformationRepository>(profileInformationDataSource.Get());
      }),
      weeklyReportDataSource([this]() -> std::shared_ptr<WeeklyReport::IWeeklyReportDataSource> {
        if (refs.useMockData)
          return std::make_shared<WeeklyReport::RandomWeeklyReportDataSource>(WeeklyReportGenerateDay);
        return std::make_shared<WeeklyReport::LocalWeeklyReportDataSource>(
            refs.veskData, WeeklyReportGenerateDay, CompletedProgramPercentage, refs.programConfigRegistry);
      }),
      weeklyReportRepository([this] {
        return std::make_shared<WeeklyReport::WeeklyReportRepository>(WeeklyReportDataSource());
      }),
      vocabularySizeDataSource([this]() -> std::shared_ptr<VocabularySize::VocabularySource> {
        if (refs.useMockData) return std::make_shared<VocabularySize::RandomVocabularySizeDataSource>();
        return std::make_shared<VocabularySize::LocalVocabularySizeDataSource>(refs.veskData);
      }),
      vocabularySizeRepository([this] {
        return std::make_shared<VocabularySize::VocabularySizeRepository>(VocabularySizeDataSource());
      }),
      milestonesSummaryDataSource([this] {
        return std::make_shared<MilestonesSummary::MockMilestonesSummaryDataSource>(
            refs.programConfigRegistry, refs.medalConfigRegistry);
      }),
      milestonesSummaryRepository([this] {
        return std::make_shared<MilestonesSummary::MilestonesSummaryRepository>(
            MilestonesSummaryDataSource());
      }),
      phonemeStatisticsDataSource(
          [this]() -> std::shared_ptr<PhonemeStatistics::IPhonemeStatisticsDataSource> {
            if (refs.useMockData)
              return std::make_shared<PhonemeStatistics::RandomPhonemeStatisticsDataSource>(
                  refs.phonemeConfigRegistry, PhonemeSchedulerService());
            return std::make_shared<PhonemeStatistics::LocalPhonemeStatisticsDataSource>(
                refs.phonemeConfigRegistry, refs.veskData, PhonemeSchedulerService());
          }),
      phonemeStatisticsRepository([this] {
        return std::make_shared<PhonemeStatistics::PhonemeStatisticsRepository>(
            PhonemeStatisticsDataSource());
      }),
      prewritingAnalysisDataSource(
          [this]() -> std::shared_ptr<PrewritingAnalysis::IPrewritingAnalysisDataSource> {
            if (refs.useMockData)
              return std::make_shared<PrewritingAnalysis::RandomPrewritingAnalysisDataSource>();
            return std::make_shared<PrewritingAnalysis::LocalPrewritingAnalysisDataSource>(refs.veskData,
                                                                                           WeekStartDay);
          }),
      prewritingAnalysisRepository([this] {
        return std::make_shared<PrewritingAnalysis::PrewritingAnalysisRepository>(
            PrewritingAnalysisDataSource());
      }),
      writingPortfolioDataSource([this] {
        return std::make_shared<WritingPortfolio::WritingPortfolioDataSource>(
            refs.veskHandwriting, PhotoPathFactory(), std::make_shared<Svc::EngineThumbnailCreator>());
      }),
      writingPortfolioRepository([this] {
        return std::make_shared<WritingPortfolio::WritingPortfolioRepository>(WritingPortfolioDataSource());
      }),
      speechScoreDataSource([this] {
        return std::make_shared<SpeechScoreRepository::VeskSpeechSpeechScoreDataSource>(refs.veskSpeech);
      }),
      speechScoreRepository([this] {
        return std::make_shared<ProgramProgress::SpeechScoreRepository>(SpeechScoreDataSource());
      }),
      writingScoreDataSource([this] {
        using Model::WritingPortfolio::WritingCategoryID;
        using Model::WritingPortfolio::WritingScoreModel;
        return std::make_shared<WritingScoreRepository::CachedVeskHandwritingWritingScoreDataSource>(
            std::make_shared<WritingScoreRepository::VeskHandwritingWritingScoreDataSource>(
                refs.veskHandwriting),
            std::make_shared<VeskWeb::OnlineStatusExecutionSelector>(VeskWeb::GlobalConnectivity::Instance()),
            std::make_shared<Svc::PersistentCache<WritingCategoryID, std::vector<WritingScoreModel>>>(
                SharedStorage(WritingScoreStorageFile)));
      }),
      writingScoreRepository([this] {
        return std::make_shared<WritingScoreRepository::WritingScoreRepository>(WritingScoreDataSource());
      }),
      speechScoreDailyMetricsDataSource(
          [this]() -> std::shared_ptr<SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsDataSource> {
            if (refs.useMockData)
              return std::make_shared<SpeechScoreDailyMetrics::RandomSpeechScoreDailyMetricsReportDataSource>(
                  WeekStartDay);
            return std::make_shared<SpeechScoreDailyMetrics::LocalSpeechScoreDailyMetricsReportDataSource>(
                refs.veskData, WeekStartDay, SpeechAnalysisService());
          }),
      speechScoreDailyMetricsReportRepository([this] {
        return std::make_shared<SpeechScoreDailyMetrics::SpeechScoreDailyMetricsReportRepository>(
            SpeechScoreDailyMetricsDataSource());
      }),
      keywordProficiencyGrouper([] { return std::make_shared<Svc::DefaultKeywordProficiencyGrouper>(); }),
      keywordScheduler([this]() -> std::shared_ptr<Svc::IKeywordScheduler> {
        if (refs.useMockData) return std::make_shared<Svc::MockKeywordScheduler>();
        return std::make_shared<Svc::VeskDataKeywordScheduler>(refs.veskData, ProfileInformationRepository());
      }),
      weeklyReportNotificationService([this] {
        return std::make_shared<Svc::WeeklyReportNotificationService>(SharedStorage(WeeklyReportStorageFile),
                                                                      WeeklyReportGenerateDay);
      }),
      weeklyReportService([this] {
        return std::make_shared<Svc::DefaultWeeklyReportService>(
            WeeklyReportNotificationService(), WeeklyReportRepository(),
            [this, alive = alive](const WeeklyReport::Report& report) {
              if (*alive && WeeklyReportPopup) WeeklyReportPopup(report);
            });
      }),
      speechAnalysisService([this] {
        return std::make_shared<Svc::SpeechAnalysisService>(ProgramProgressDetailRepository(),
                                                            SpeechScoreRepository(), refs.veskSpeech);
      }),
      phonemeSchedulerService([this] {
        return std::make_shared<Svc::PhonemeSchedulerService>(SharedStorage(PhonemeSchedulerStorageFile));
      }),
      mediaCaptureService([] { return std::make_shared<Svc::MediaCaptureService>(); }),
      writingPortfolioPhotoService([this] {
        return std::make_shared<Svc::WritingPortfolio::WritingPortfolioPhotoService>(
            WritingPortfolioRepository(), WritingScoreRepository());
      }),
      storageProviderService(
          [this] { return std::make_shared<Svc::Storage::DefaultStorageProvider>(persistentStoragePath); }),
      spriteCreator([] { return std::make_shared<Svc::WebRequestSpriteCreator>(); }),
      callBackActionsWithLauncherService(
          [] { return std::make_shared<VazDashboard::CallBackActionsWithLauncherService>(); }),
      errorInformationPresenter([this] {
        return std::make_shared<ErrorInformationPresenter>(
            refs.viewResolver->Resolve<ErrorInformationPresenter, IErrorInformationView>());
      }),
      profileInformation([this] { return MakeProfileInformation(); }),
      phonemeInformationPopup([this] {
        return std::make_shared<PhonemeInformationPresenter>(
            refs.viewResolver->Resolve<PhonemeInformationPresenter, IPhonemeInformationView>(),
            PhonemeSchedulerService(), ProfileInformationRepository()->ProfileID());
      }),
      profileSettingsRepository([] {
        return std::make_shared<Repository::Profile::ProfileSettingsRepository>(
            std::make_shared<Repository::Profile::PrefsProfileSettingsDataSource>());
      }),
      photoPresenter([this] {
        auto made = std::make_shared<PhotoPresenter>(refs.viewResolver->Resolve<PhotoPresenter, IPhotoView>());
        // Full screen: hidden until a photo is presented, or it would take the pages' taps.
        if (auto* view = made->View()) view->Hide();
        return made;
      }),
      keywordSchedulerAdd([this] {
        return std::make_shared<KeywordSchedulerPresenter>(
            refs.viewResolver->Resolve<KeywordSchedulerPresenter, IKeywordSchedulerView>("add"), KeywordScheduler());
      }),
      keywordSchedulerRemove([this] {
        return std::make_shared<KeywordSchedulerPresenter>(
            refs.viewResolver->Resolve<KeywordSchedulerPresenter, IKeywordSchedulerView>("remove"),
            KeywordScheduler());
      }),
      homePage([this] { return MakeHomePage(); }),
      overallProgressPage([this] { return MakeOverallProgressPage(); }),
      achievementsPage([this] { return MakeAchievementsPage(); }),
      readingAnalysisPage([this] { return MakeReadingAnalysisPage(); }),
      schedulePage([this] { return MakeSchedulePage(); }),
      vocabularySizePage([this] { return MakeVocabularySizePage(); }),
      phonemeAnalysisPage([this] { return MakePhonemeAnalysisPage(); }),
      prewritingAnalysisPage([this] { return MakePrewritingAnalysisPage(); }),
      speechAnalysisPage([this] { return MakeSpeechAnalysisPage(); }),
      photoCapturePage([this] { return MakePhotoCapturePage(); }),
      writingPortfolioPage([this] { return MakeWritingPortfolioPage(); }),
      writingAnalysisPage([this] { return MakeWritingAnalysisPage(); }),
      handwritingGalleryPage([this] { return MakeHandwritingGalleryPage(); }),
      dialog([this] {
        auto made = std::make_shared<DialogPresenter>(refs.viewResolver->Resolve<DialogPresenter, IDialogView>(),
                                                      refs.navigationService);
        // Shown when asked for; until then its view would cover the pages from the default container.
        if (auto* view = made->View()) view->Hide();
        return made;
      }),
      speechPlayer([this] { return MakeSpeechPlayer(); }),
      timeSpentGraph([this] {
        auto limit = std::make_shared<GraphLimitPresenter>(
            refs.viewResolver->Resolve<GraphLimitPresenter, IGraphLimitView>(),
            static_cast<float>(ScreenTimeLimit.TotalMinutes()), [this] { NavigateToScreenTimeInformation(); });
        auto point = std::make_shared<GraphPointPresenter>(
            refs.viewResolver->Resolve<GraphPointPresenter, IGraphPointView>("time"));
        auto repository = DailyMetricsReportRepository();
        return MakeWeeklyGraph(repository->WeeklyReport(), {}, TimeGraphMember(), TimeSpentCurrentWeekColor, limit,
                               point, TimeGuidelineLabelPool(), true);
      }),
      keywordGraph([this] {
        auto limit = std::make_shared<GraphLimitPresenter>(
            refs.viewResolver->Resolve<GraphLimitPresenter, IGraphLimitView>("keywords"),
            static_cast<float>(RecommendedKeywordCount), [this] { NavigateToRecommendedKeywordInformation(); });
        auto point = std::make_shared<GraphPointPresenter>(
            refs.viewResolver->Resolve<GraphPointPresenter, IGraphPointView>("count"));
        auto repository = DailyMetricsReportRepository();
        return MakeWeeklyGraph(repository->WeeklyReport(), {}, KeywordGraphMember(), KeywordsCurrentWeekColor, limit,
                               point, KeywordGuidelineLabelPool(), true);
      }),
      speechCountGraph([this] {
        auto repository = SpeechScoreDailyMetricsReportRepository();
        return MakeWeeklyGraph(repository->WeeklyReport(), repository->PreviousWeekReport(), SpeechCountGraphMember(),
                               SpeechCountCurrentWeekColor, nullptr, nullptr, KeywordGuidelineLabelPool(), false);
      }),
      accuracyGraph([this] {
        auto repository = SpeechScoreDailyMetricsReportRepository();
        return MakeWeeklyGraph(repository->WeeklyReport(), repository->PreviousWeekReport(), AccuracyGraphMember(),
                               AccuracyCurrentWeekColor, nullptr, nullptr, KeywordGuidelineLabelPool(), false);
      }),
      vocabularySizeGraph([this] { return MakeVocabularySizeGraph(); }),
      dailyMetricsStatistics([this] {
        auto repository = DailyMetricsReportRepository();
        auto make = [this](const char* title, auto time, auto words) {
          return std::make_shared<TimeAndWordsReportWidgetPresenter>(
              refs.viewResolver->Resolve<TimeAndWordsReportWidgetPresenter, ITimeAndWordsReportWidgetView>(), title,
              time, words);
        };
        return std::make_shared<const HomeStatistics>(HomeStatistics{
            make("THIS_WEEK", repository->WeeklyTimeSpent(), repository->WeeklyKeywordCount()),
            make("TOTAL", repository->TotalTimeSpent(), repository->TotalKeywordCount())});
      }),
      speechCountAndAccuracyStatistics([this] {
        auto repository = SpeechScoreDailyMetricsReportRepository();
        auto make = [this](const char* title, auto count, auto accuracy) {
          return std::make_shared<SpeechCountAndAccuracyWidgetPresenter>(
              refs.viewResolver
                  ->Resolve<SpeechCountAndAccuracyWidgetPresenter, ISpeechCountAndAccuracyReportWidgetView>(),
              title, count, accuracy);
        };
        return std::make_shared<const SpeechStatistics>(SpeechStatistics{
            make("THIS_WEEK", repository->WeeklySpeechCount(), repository->WeeklyAccuracy()),
            make("TOTAL", repository->TotalSpeechCount(), repository->TotalAccuracy())});
      }),
      homeDateRange([this] { return MakeDateRange(DateRangePicker()); }),
      dateRangePicker([this] { return MakeDatePicker(); }),
      speechAnalysisDateRange([this] { return MakeDateRange(SpeechAnalysisDateRangePicker()); }),
      speechAnalysisDateRangePicker([this] { return MakeDatePicker(); }),
      filterPicker([this] { return MakeFilterPicker(); }),
      keywordGroupListItemPool([this] {
        return MakePool<KeywordGroupListItemPresenter, IKeywordGroupListItemView>(
            {}, [this](IKeywordGroupListItemView* view) {
              return std::make_shared<KeywordGroupListItemPresenter>(
                  view, LabelPool(), KeywordSchedulerAddPresenter(), KeywordSchedulerRemovePresenter(),
                  [this](const WordModels& words, bool add) {
                    KeywordReschedulerPopup(words, add);
                  });
            });
      }),
      labelPool([this] { return MakePlainPool<LabelPresenter, ILabelView>(); }),
      horizontalGuideLinePool([this] { return MakePlainPool<GuideLinePresenter, IView>(); }),
      horizontalGraphLabelPool([this] { return MakePlainPool<LabelPresenter, ILabelView>("graph.label.horizontal"); }),
      timeGuidelineLabelPool([this] { return MakePlainPool<LabelPresenter, ILabelView>("guideline.time"); }),
      keywordGuidelineLabelPool([this] { return MakePlainPool<LabelPresenter, ILabelView>("guideline.keywords"); }),
      dateRangeItemPool([this] { return MakePlainPool<DateRangeItemPresenter, IDateRangeView>(); }),
      dotsPool([this] { return MakePlainPool<GraphDotPresenter, IGraphDotView>(); }),
      keywordItemsPool([this] {
        return MakePool<ReadingPortfolioItemPresenter, IReadingPortfolioItemView>(
            {}, [this](IReadingPortfolioItemView* view) {
              return std::make_shared<ReadingPortfolioItemPresenter>(
                  view, KeywordSchedulerAddPresenter(), KeywordSchedulerRemovePresenter(),
                  [this](const WordModels& words, bool add) {
                    KeywordReschedulerPopup(words, add);
                  });
            });
      }),
      speechAnalysisItemPool([this] {
        return MakePool<SpeechPortfolioItemPresenter, ISpeechPortfolioItemView>(
            {}, [this](ISpeechPortfolioItemView* view) {
              return std::make_shared<SpeechPortfolioItemPresenter>(
                  view, [this](const SpeechRecord& record) { NavigateToSpeechPlayer(record); });
            });
      }),
      phonemeItemPool([this] {
        return MakePool<PhonemeItemPresenter, IPhonemeItemView>({}, [this](IPhonemeItemView* view) {
          return std::make_shared<PhonemeItemPresenter>(view, PhonemeInformationPopup(),
                                                        [this] { NavigateToPhonemeInformation(); });
        });
      }),
      graphBarPresenterPool([this] { return MakePlainPool<GraphBarPresenter, IGraphBarView>(); }),
      milestoneTableItemPool([this] { return MakePlainPool<MilestoneTableItemPresenter, IMilestoneTableItemView>(); }),
      keywordsProgressListItemPool([this] {
        return std::make_shared<DefaultPool<KeywordsProgressPresenter>>(
            [this] { return MakeKeywordsProgressListItem(); });
      }),
      handwritingPortfolioItemPool([this] {
        return MakePlainPool<HandwritingPortfolioItemPresenter, IHandwritingPortfolioItemView>();
      }),
      handwritingGalleryItemPool([this] {
        return MakePool<HandwritingGalleryItemPresenter, IHandwritingGalleryItemView>(
            {}, [this](IHandwritingGalleryItemView* view) {
              return std::make_shared<HandwritingGalleryItemPresenter>(
                  view, WritingPortfolioPhotoService(), SpriteCreator(),
                  [this](std::shared_ptr<Engine::Sprite> picture) { NavigateToPhotoPresenter(std::move(picture)); });
            });
      }) {
  if (!refs.viewResolver) return;
  WeeklyReportPopup = [this](const WeeklyReport::Report& report) { ShowWeeklyReport(report); };
  DailyReportPopup = [this](const Model::DailyReportCardModel& card) { ShowDailyReport(card); };
  activityIndicator = std::make_shared<ActivityIndicatorPresenter>(
      refs.viewResolver->Resolve<ActivityIndicatorPresenter, IActivityIndicatorView>());
  if (refs.navigationBarItemConfigRegistry) navigationBar = MakeNavigationBar();
  UITask::SetActivityIndicator(activityIndicator);
  UITask::SetErrorDialogDisplayer([this, alive = alive](const UserError& error) {
    if (*alive) DisplayErrorInformation(error);
  });
}

void CompositionRoot::DisplayErrorInformation(const UserError& error) {
  if (disposedValue || !refs.viewResolver) return;
  auto popup = errorInformationPresenter.Get();
  popup->PresentError(error);
  if (refs.navigationService) refs.navigationService->PresentModal(popup);
}

CompositionRoot::~CompositionRoot() { ReleaseUiTaskDefaults(); }

void CompositionRoot::ReleaseUiTaskDefaults() {
  *alive = false;
  // A later root's defaults stay; the ones still this root's would reach a dashboard that is gone.
  if (activityIndicator && UITask::ActivityIndicator() == activityIndicator) {
    UITask::SetActivityIndicator(nullptr);
    UITask::SetErrorDialogDisplayer(nullptr);
  }
}

void CompositionRoot::SetPersistantStoragePath(const std::string& path) {
  persistentStoragePath->SetValue(path);
}

std::shared_ptr<Utils::IO::IStorage> CompositionRoot::SharedStorage(const std::string& file) {
  return StorageProviderService()->GetSharedStorage(file);
}

WritingPortfolio::ImagePathFactory CompositionRoot::PhotoPathFactory() const {
  auto path = persistentStoragePath;
  return WritingPortfolio::PortfolioPathFactory([path] { return path->Value().value_or(""); },
                                                WritingPortfolioPhotoDirectory);
}

std::shared_ptr<Svc::IDailyReportService> CompositionRoot::MakeDailyReportService() {
  return std::make_shared<Svc::DefaultDailyReportService>(
      refs.veskData, refs.veskSpeech, refs.programConfigRegistry,
      [this, alive = alive](const Model::DailyReportCardModel& card) {
        if (*alive && DailyReportPopup) DailyReportPopup(card);
      });
}

void CompositionRoot::Dispose() {
  if (disposedValue) return;
  StorageProviderService()->Dispose();
  disposedValue = true;
  ReleaseUiTaskDefaults();
}

#define SLOT(Type, Name, slot) \
  Type CompositionRoot::Name() { return slot.Get(); }

SLOT(std::shared_ptr<Profile::IProfileInformationRepository>, ProfileInformationRepository,
     profileInformationRepository)
SLOT(std::shared_ptr<VazDashboard::CallBackActionsWithLauncherService>, CallBackActionsWithLauncherService,
     callBackActionsWithLauncherService)
SLOT(std::shared_ptr<ProgramProgress::ProfileProgressSource>, ProfileProgressDataSource,
     profileProgressDataSource)
SLOT(std::shared_ptr<ProgramProgressDetail::IProgramProgressDetailDataSource>,
     ProgramProgressDetailDataSource, programProgressDetailDataSource)
SLOT(std::shared_ptr<DailyMetrics::IDailyMetricsDataSource>, DailyMetricsReportDataSource,
     dailyMetricsReportDataSource)
SLOT(std::shared_ptr<WeeklyReport::IWeeklyReportDataSource>, WeeklyReportDataSource, weeklyReportDataSource)
SLOT(std::shared_ptr<VocabularySize::VocabularySource>, VocabularySizeDataSource, vocabularySizeDataSource)
SLOT(std::shared_ptr<MilestonesSummary::IMilestonesSummaryDataSource>, MilestonesSummaryDataSource,
     milestonesSummaryDataSource)
SLOT(std::shared_ptr<PhonemeStatistics::IPhonemeStatisticsDataSource>, PhonemeStatisticsDataSource,
     phonemeStatisticsDataSource)
SLOT(std::shared_ptr<PrewritingAnalysis::IPrewritingAnalysisDataSource>, PrewritingAnalysisDataSource,
     prewritingAnalysisDataSource)
SLOT(std::shared_ptr<SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsDataSource>,
     SpeechScoreDailyMetricsDataSource, speechScoreDailyMetricsDataSource)
SLOT(std::shared_ptr<WritingPortfolio::IWritingPortfolioDataSource>, WritingPortfolioDataSource,
     writingPortfolioDataSource)
SLOT(std::shared_ptr<SpeechScoreRepository::ISpeechScoreDataSource>, SpeechScoreDataSource,
     speechScoreDataSource)
SLOT(std::shared_ptr<WritingScoreRepository::IWritingScoreDataSource>, WritingScoreDataSource,
     writingScoreDataSource)
SLOT(std::shared_ptr<ProgramProgress::IProfileProgressRepository>, ProfileProgressRepository,
     profileProgressRepository)
SLOT(std::shared_ptr<ProgramProgressDetail::IProgramProgressDetailRepository>,
     ProgramProgressDetailRepository, programProgressDetailRepository)
SLOT(std::shared_ptr<DailyMetrics::IDailyMetricsReportRepository>, DailyMetricsReportRepository,
     dailyMetricsReportRepository)
SLOT(std::shared_ptr<WeeklyReport::IWeeklyReportRepository>, WeeklyReportRepository, weeklyReportRepository)
SLOT(std::shared_ptr<VocabularySize::IVocabularySizeRepository>, VocabularySizeRepository,
     vocabularySizeRepository)
SLOT(std::shared_ptr<MilestonesSummary::IMilestonesSummaryRepository>, MilestonesSummaryRepository,
     milestonesSummaryRepository)
SLOT(std::shared_ptr<PhonemeStatistics::IPhonemeStatisticsRepository>, PhonemeStatisticsRepository,
     phonemeStatisticsRepository)
SLOT(std::shared_ptr<PrewritingAnalysis::IPrewritingAnalysisRepository>, PrewritingAnalysisRepository,
     prewritingAnalysisRepository)
SLOT(std::shared_ptr<WritingPortfolio::IWritingPortfolioRepository>, WritingPortfolioRepository,
     writingPortfolioRepository)
SLOT(std::shared_ptr<SpeechScoreRepository::ISpeechScoreRepository>, SpeechScoreRepository,
     speechScoreRepository)
SLOT(std::shared_ptr<WritingScoreRepository::IWritingScoreRepository>, WritingScoreRepository,
     writingScoreRepository)
SLOT(std::shared_ptr<SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsReportRepository>,
     SpeechScoreDailyMetricsReportRepository, speechScoreDailyMetricsReportRepository)
SLOT(std::shared_ptr<Svc::IKeywordProficiencyGrouper>, KeywordProficiencyGrouper, keywordProficiencyGrouper)
SLOT(std::shared_ptr<Svc::IKeywordScheduler>, KeywordScheduler, keywordScheduler)
SLOT(std::shared_ptr<Svc::IWeeklyReportNotificationService>, WeeklyReportNotificationService,
     weeklyReportNotificationService)
SLOT(std::shared_ptr<Svc::IWeeklyReportService>, WeeklyReportService, weeklyReportService)
SLOT(std::shared_ptr<Svc::ISpeechAnalysisService>, SpeechAnalysisService, speechAnalysisService)
SLOT(std::shared_ptr<Svc::IPhonemeSchedulerService>, PhonemeSchedulerService, phonemeSchedulerService)
SLOT(std::shared_ptr<Svc::IMediaCaptureService>, MediaCaptureService, mediaCaptureService)
SLOT(std::shared_ptr<Svc::WritingPortfolio::IWritingPortfolioPhotoService>, WritingPortfolioPhotoService,
     writingPortfolioPhotoService)
SLOT(std::shared_ptr<Svc::Storage::DefaultStorageProvider>, StorageProviderService, storageProviderService)
SLOT(std::shared_ptr<Svc::ISpriteCreator>, SpriteCreator, spriteCreator)

#undef SLOT

}  // namespace VazDashboard::Ioc
