#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

#include "core/storage/IStorage.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/data/dailyreport/DefaultDailyReportService.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "dashboard/data/storage/StorageInstanceProxy.h"
#include "dashboard/data/writing/WritingPortfolioDataSource.h"

#include "dashboard/analysis/handwriting/Photo.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/core/ActivityIndicator.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/ErrorInformation.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/storage/DefaultStorageProvider.h"
#include "dashboard/widgets/KeywordScheduler.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

CompositionRoot::CompositionRoot(References references) : refs(std::move(references)) {
  context = std::unique_ptr<RootContext>(
      new RootContext{refs, *this, *this, std::make_shared<RootContext::StoragePath>(std::string()), alive,
                      [this](const WeeklyReport::Report& report) {
                        if (WeeklyReportPopup) WeeklyReportPopup(report);
                      },
                      [this](const Model::DailyReportCardModel& card) {
                        if (DailyReportPopup) DailyReportPopup(card);
                      }});
  reports = std::make_unique<ReportsModule>(*context);
  speech = std::make_unique<SpeechModule>(*context);
  handwriting = std::make_unique<HandwritingModule>(*context);
  home = std::make_unique<HomeModule>(*context);
  analysis = std::make_unique<AnalysisModule>(*context);
  context->reports = reports.get();
  context->speech = speech.get();
  context->handwriting = handwriting.get();
  context->home = home.get();
  context->analysis = analysis.get();
  reports->Bind();
  speech->Bind();
  handwriting->Bind();
  home->Bind();
  analysis->Bind();
  if (!refs.viewResolver) return;
  WeeklyReportPopup = [this](const WeeklyReport::Report& report) { home->ShowWeeklyReport(report); };
  DailyReportPopup = [this](const Model::DailyReportCardModel& card) { home->ShowDailyReport(card); };
  activityIndicator = std::make_shared<ActivityIndicatorPresenter>(
      refs.viewResolver->Resolve<ActivityIndicatorPresenter, IActivityIndicatorView>());
  if (refs.navigationBarItemConfigRegistry) home->MakeNavigationBar();
  UITask::SetActivityIndicator(activityIndicator);
  UITask::SetErrorDialogDisplayer([home = home.get(), alive = alive](const UserError& error) {
    if (*alive) home->DisplayErrorInformation(error);
  });
}

RootSlots::RootSlots() = default;
RootSlots::~RootSlots() = default;

CompositionRoot::~CompositionRoot() {
  ReleaseUiTaskDefaults();
  // The modules go before the context they were built from.
  analysis.reset();
  home.reset();
  handwriting.reset();
  speech.reset();
  reports.reset();
}

void CompositionRoot::ReleaseUiTaskDefaults() {
  *alive = false;
  // A later root's defaults stay; the ones still this root's would reach a dashboard that is gone.
  if (activityIndicator && UITask::ActivityIndicator() == activityIndicator) {
    UITask::SetActivityIndicator(nullptr);
    UITask::SetErrorDialogDisplayer(nullptr);
  }
}

void CompositionRoot::SetPersistantStoragePath(const std::string& path) {
  context->persistentStoragePath->SetValue(path);
}

const std::shared_ptr<NavigationBarPresenter>& CompositionRoot::GetNavigationBar() const {
  return home->NavigationBar();
}

void CompositionRoot::NavigateToHomePage() { home->NavigateToHomePage(); }

void CompositionRoot::Dispose() {
  if (disposedValue) return;
  reports->storageProviderService.Get()->Dispose();
  disposedValue = true;
  ReleaseUiTaskDefaults();
}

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

std::shared_ptr<Svc::IDailyReportService> HomeModule::MakeDailyReportService() {
  return std::make_shared<Svc::DefaultDailyReportService>(
      ctx.refs.veskData, ctx.refs.veskSpeech, ctx.refs.programConfigRegistry,
      [show = ctx.showDailyReport, alive = ctx.alive](const Model::DailyReportCardModel& card) {
        if (*alive) show(card);
      },
      ctx.StartLevel());
}

void HomeModule::DisplayErrorInformation(const UserError& error) {
  if (!ctx.Live() || !ctx.refs.viewResolver) return;
  auto popup = errorInformationPresenter.Get();
  popup->PresentError(error);
  if (ctx.refs.navigationService) ctx.refs.navigationService->PresentModal(popup);
}

#define SLOT(Type, Name, slot) \
  Type RootSlots::Name() { return slot.Get(); }

SLOT(std::shared_ptr<Profile::IProfileInformationRepository>, ProfileInformationRepository,
     reports->profileInformationRepository)
SLOT(std::shared_ptr<VazDashboard::CallBackActionsWithLauncherService>, CallBackActionsWithLauncherService,
     reports->callBackActionsWithLauncherService)
SLOT(std::shared_ptr<ProgramProgress::ProfileProgressSource>, ProfileProgressDataSource,
     reports->profileProgressDataSource)
SLOT(std::shared_ptr<ProgramProgressDetail::IProgramProgressDetailDataSource>,
     ProgramProgressDetailDataSource, reports->programProgressDetailDataSource)
SLOT(std::shared_ptr<DailyMetrics::IDailyMetricsDataSource>, DailyMetricsReportDataSource,
     reports->dailyMetricsReportDataSource)
SLOT(std::shared_ptr<WeeklyReport::IWeeklyReportDataSource>, WeeklyReportDataSource,
     reports->weeklyReportDataSource)
SLOT(std::shared_ptr<VocabularySize::VocabularySource>, VocabularySizeDataSource,
     reports->vocabularySizeDataSource)
SLOT(std::shared_ptr<MilestonesSummary::IMilestonesSummaryDataSource>, MilestonesSummaryDataSource,
     reports->milestonesSummaryDataSource)
SLOT(std::shared_ptr<PhonemeStatistics::IPhonemeStatisticsDataSource>, PhonemeStatisticsDataSource,
     analysis->phonemeStatisticsDataSource)
SLOT(std::shared_ptr<PrewritingAnalysis::IPrewritingAnalysisDataSource>, PrewritingAnalysisDataSource,
     handwriting->prewritingAnalysisDataSource)
SLOT(std::shared_ptr<SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsDataSource>,
     SpeechScoreDailyMetricsDataSource, speech->speechScoreDailyMetricsDataSource)
SLOT(std::shared_ptr<WritingPortfolio::IWritingPortfolioDataSource>, WritingPortfolioDataSource,
     handwriting->writingPortfolioDataSource)
SLOT(std::shared_ptr<SpeechScoreRepository::ISpeechScoreDataSource>, SpeechScoreDataSource,
     speech->speechScoreDataSource)
SLOT(std::shared_ptr<WritingScoreRepository::IWritingScoreDataSource>, WritingScoreDataSource,
     handwriting->writingScoreDataSource)
SLOT(std::shared_ptr<WeeklyReport::IWeeklyReportRepository>, WeeklyReportRepository,
     reports->weeklyReportRepository)
SLOT(std::shared_ptr<Svc::IKeywordScheduler>, KeywordScheduler, reports->keywordScheduler)
SLOT(std::shared_ptr<Svc::IWeeklyReportNotificationService>, WeeklyReportNotificationService,
     reports->weeklyReportNotificationService)
SLOT(std::shared_ptr<Svc::IWeeklyReportService>, WeeklyReportService, reports->weeklyReportService)
SLOT(std::shared_ptr<Svc::IPhonemeSchedulerService>, PhonemeSchedulerService,
     analysis->phonemeSchedulerService)

#undef SLOT

std::shared_ptr<TimeGraphPresenter> HomeModule::TimeSpentGraph() { return timeSpentGraph.Get(); }
std::shared_ptr<KeywordGraphPresenter> HomeModule::KeywordGraph() { return keywordGraph.Get(); }
std::shared_ptr<SpeechCountGraphPresenter> SpeechModule::SpeechCountGraph() { return speechCountGraph.Get(); }
std::shared_ptr<AccuracyGraphPresenter> SpeechModule::AccuracyGraph() { return accuracyGraph.Get(); }
std::shared_ptr<GraphPresenter> AnalysisModule::VocabularySizeGraph() { return vocabularySizeGraph.Get(); }
std::shared_ptr<const HomeModule::HomeStatistics> HomeModule::DailyMetricsStatistics() {
  return dailyMetricsStatistics.Get();
}
std::shared_ptr<const SpeechModule::SpeechStatistics> SpeechModule::SpeechCountAndAccuracyStatistics() {
  return speechCountAndAccuracyStatistics.Get();
}
std::shared_ptr<DateRangeSelectorPresenter> HomeModule::HomeDateRange() { return homeDateRange.Get(); }
std::shared_ptr<ItemPickerPresenter> HomeModule::DateRangePicker() { return dateRangePicker.Get(); }
std::shared_ptr<DateRangeSelectorPresenter> SpeechModule::SpeechAnalysisDateRange() {
  return speechAnalysisDateRange.Get();
}
std::shared_ptr<ItemPickerPresenter> SpeechModule::SpeechAnalysisDateRangePicker() {
  return speechAnalysisDateRangePicker.Get();
}
std::shared_ptr<ItemPickerPresenter> HomeModule::FilterPicker() { return filterPicker.Get(); }
std::shared_ptr<DefaultPool<KeywordGroupListItemPresenter>> RootSlots::KeywordGroupListItemPool() {
  return analysis->keywordGroupListItemPool.Get();
}
std::shared_ptr<DefaultPool<LabelPresenter>> RootSlots::LabelPool() { return home->labelPool.Get(); }
std::shared_ptr<DefaultPool<GuideLinePresenter>> RootSlots::HorizontalGuideLinePool() {
  return home->horizontalGuideLinePool.Get();
}
std::shared_ptr<DefaultPool<LabelPresenter>> RootSlots::TimeGuidelineLabelPool() {
  return home->timeGuidelineLabelPool.Get();
}
std::shared_ptr<DefaultPool<LabelPresenter>> RootSlots::KeywordGuidelineLabelPool() {
  return home->keywordGuidelineLabelPool.Get();
}
std::shared_ptr<DefaultPool<DateRangeItemPresenter>> RootSlots::DateRangeItemPool() {
  return home->dateRangeItemPool.Get();
}
std::shared_ptr<DefaultPool<GraphDotPresenter>> RootSlots::DotsPool() { return home->dotsPool.Get(); }
std::shared_ptr<DefaultPool<GraphBarPresenter>> RootSlots::GraphBarPresenterPool() {
  return home->graphBarPresenterPool.Get();
}
std::shared_ptr<DefaultPool<MilestoneTableItemPresenter>> RootSlots::MilestoneTableItemPool() {
  return home->milestoneTableItemPool.Get();
}
std::shared_ptr<DefaultPool<LabelPresenter>> RootSlots::HorizontalGraphLabelPool() {
  return home->horizontalGraphLabelPool.Get();
}
std::shared_ptr<DefaultPool<ReadingPortfolioItemPresenter>> RootSlots::KeywordItemsPool() {
  return analysis->keywordItemsPool.Get();
}
std::shared_ptr<DefaultPool<SpeechPortfolioItemPresenter>> RootSlots::SpeechAnalysisItemPool() {
  return speech->speechAnalysisItemPool.Get();
}
std::shared_ptr<DefaultPool<PhonemeItemPresenter>> RootSlots::PhonemeItemPool() {
  return analysis->phonemeItemPool.Get();
}
std::shared_ptr<DefaultPool<KeywordsProgressPresenter>> RootSlots::KeywordsProgressListItemPool() {
  return home->keywordsProgressListItemPool.Get();
}
std::shared_ptr<DefaultPool<HandwritingPortfolioItemPresenter>> RootSlots::HandwritingPortfolioItemPool() {
  return handwriting->handwritingPortfolioItemPool.Get();
}
std::shared_ptr<DefaultPool<HandwritingGalleryItemPresenter>> RootSlots::HandwritingGalleryItemPool() {
  return handwriting->handwritingGalleryItemPool.Get();
}
std::shared_ptr<HomePresenter> HomeModule::HomePage() { return homePage.Get(); }
std::shared_ptr<OverallProgressPresenter> HomeModule::OverallProgressPage() {
  return overallProgressPage.Get();
}
std::shared_ptr<AchievementsPresenter> HomeModule::AchievementsPage() { return achievementsPage.Get(); }
std::shared_ptr<ReadingAnalysisPresenter> AnalysisModule::ReadingAnalysisPage() {
  return readingAnalysisPage.Get();
}
std::shared_ptr<KeywordListPresenter> AnalysisModule::SchedulePage() { return schedulePage.Get(); }
std::shared_ptr<VocabularySizePresenter> AnalysisModule::VocabularySizePage() {
  return vocabularySizePage.Get();
}
std::shared_ptr<PhonemeAnalysisPresenter> AnalysisModule::PhonemeAnalysisPage() {
  return phonemeAnalysisPage.Get();
}
std::shared_ptr<HandwritingAnalysisPresenter> HandwritingModule::PrewritingAnalysisPage() {
  return prewritingAnalysisPage.Get();
}
std::shared_ptr<SpeechAnalysisPresenter> SpeechModule::SpeechAnalysisPage() {
  return speechAnalysisPage.Get();
}
std::shared_ptr<PhotoCapturePresenter> HandwritingModule::PhotoCapturePage() {
  return photoCapturePage.Get();
}
std::shared_ptr<HandwritingPortfolioPresenter> HandwritingModule::WritingPortfolioPage() {
  return writingPortfolioPage.Get();
}
std::shared_ptr<WritingAnalysisPresenter> HandwritingModule::WritingAnalysisPage() {
  return writingAnalysisPage.Get();
}
std::shared_ptr<HandwritingGalleryPresenter> HandwritingModule::HandwritingGalleryPage() {
  return handwritingGalleryPage.Get();
}
std::shared_ptr<PhonemeInformationPresenter> AnalysisModule::PhonemeInformationPopup() {
  return phonemeInformationPopup.Get();
}
std::shared_ptr<PhotoPresenter> HandwritingModule::PhotoPopup() { return photoPresenter.Get(); }
std::shared_ptr<KeywordSchedulerPresenter> AnalysisModule::KeywordSchedulerAddPresenter() {
  return keywordSchedulerAdd.Get();
}
std::shared_ptr<KeywordSchedulerPresenter> AnalysisModule::KeywordSchedulerRemovePresenter() {
  return keywordSchedulerRemove.Get();
}
std::shared_ptr<DialogPresenter> HomeModule::Dialog() { return dialog.Get(); }
std::shared_ptr<SpeechPlayerNavigatorPresenter> SpeechModule::SpeechPlayer() { return speechPlayer.Get(); }
std::shared_ptr<Repository::Profile::IProfileSettingsRepository> ReportsModule::ProfileSettingsRepository() {
  return profileSettingsRepository.Get();
}

}  // namespace VazDashboard::Ioc
