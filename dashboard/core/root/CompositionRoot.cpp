#include "dashboard/core/root/CompositionRoot.h"

#include "dashboard/data/DailyReportService.h"
#include "dashboard/data/DefaultStorageProvider.h"
#include "dashboard/data/WritingPortfolio.h"

#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/core/DialogPresenter.h"
#include "dashboard/core/UITask.h"
#include "dashboard/widgets/KeywordScheduler.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

CompositionRoot::CompositionRoot(References references)
    : refs(std::move(references)),
      persistentStoragePath(
          std::make_shared<Model::Data::MutableLiveData<std::optional<std::string>>>(std::string())) {
  BindDataSlots();
  BindServiceSlots();
  BindPresenterSlots();
  BindWidgetSlots();
  BindPoolSlots();
  BindItemPoolSlots();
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

void CompositionRoot::BindPresenterSlots() {
  errorInformationPresenter.Bind([this] {
    return std::make_shared<ErrorInformationPresenter>(
        refs.viewResolver->Resolve<ErrorInformationPresenter, IErrorInformationView>());
  });
  profileInformation.Bind([this] { return MakeProfileInformation(); });
  phonemeInformationPopup.Bind([this] {
    return std::make_shared<PhonemeInformationPresenter>(
        refs.viewResolver->Resolve<PhonemeInformationPresenter, IPhonemeInformationView>(),
        PhonemeSchedulerService(), ProfileInformationRepository()->ProfileID());
  });
  photoPresenter.Bind([this] {
    auto made = std::make_shared<PhotoPresenter>(refs.viewResolver->Resolve<PhotoPresenter, IPhotoView>());
    // Full screen: hidden until a photo is presented, or it would take the pages' taps.
    if (auto* view = made->View()) view->Hide();
    return made;
  });
  keywordSchedulerAdd.Bind([this] {
    return std::make_shared<KeywordSchedulerPresenter>(
        refs.viewResolver->Resolve<KeywordSchedulerPresenter, IKeywordSchedulerView>("add"), KeywordScheduler());
  });
  keywordSchedulerRemove.Bind([this] {
    return std::make_shared<KeywordSchedulerPresenter>(
        refs.viewResolver->Resolve<KeywordSchedulerPresenter, IKeywordSchedulerView>("remove"),
        KeywordScheduler());
  });
  homePage.Bind([this] { return MakeHomePage(); });
  overallProgressPage.Bind([this] { return MakeOverallProgressPage(); });
  achievementsPage.Bind([this] { return MakeAchievementsPage(); });
  readingAnalysisPage.Bind([this] { return MakeReadingAnalysisPage(); });
  schedulePage.Bind([this] { return MakeSchedulePage(); });
  vocabularySizePage.Bind([this] { return MakeVocabularySizePage(); });
  phonemeAnalysisPage.Bind([this] { return MakePhonemeAnalysisPage(); });
  prewritingAnalysisPage.Bind([this] { return MakePrewritingAnalysisPage(); });
  speechAnalysisPage.Bind([this] { return MakeSpeechAnalysisPage(); });
  photoCapturePage.Bind([this] { return MakePhotoCapturePage(); });
  writingPortfolioPage.Bind([this] { return MakeWritingPortfolioPage(); });
  writingAnalysisPage.Bind([this] { return MakeWritingAnalysisPage(); });
  handwritingGalleryPage.Bind([this] { return MakeHandwritingGalleryPage(); });
  dialog.Bind([this] {
    auto made = std::make_shared<DialogPresenter>(refs.viewResolver->Resolve<DialogPresenter, IDialogView>(),
                                                  refs.navigationService);
    // Shown when asked for; until then its view would cover the pages from the default container.
    if (auto* view = made->View()) view->Hide();
    return made;
  });
  speechPlayer.Bind([this] { return MakeSpeechPlayer(); });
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
