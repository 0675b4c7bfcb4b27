/*
 * Wires the dashboard together: the constructor makes the five feature modules, binds them and,
 * given a view resolver, sets up the report popups, the busy indicator, the navigation bar and the
 * UI-task defaults. Most of the remaining methods fetch one object from a slot of the module that
 * owns it. Some callbacks made here are held outside the root and can outlast it, so they share a
 * flag that Dispose and the destructor turn off. Without a view resolver the modules are still
 * bound, but the popup callbacks stay empty.
 */
#include "dashboard/core/root/CompositionRootModules.h"

#include "core/storage/IStorage.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/data/DefaultDailyReportService.h"
#include "dashboard/data/IDailyReportService.h"
#include "dashboard/data/StorageInstanceProxy.h"
#include "dashboard/data/WritingPortfolioDataSource.h"

#include "dashboard/analysis/handwriting/Photo.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/core/ActivityIndicator.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/ErrorInformation.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/DefaultStorageProvider.h"
#include "dashboard/widgets/KeywordScheduler.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

CompositionRoot::CompositionRoot(References references)
    : refs(std::move(references)),
      persistentStoragePath(
          std::make_shared<Model::Data::MutableLiveData<std::optional<std::string>>>(std::string())) {
  // All five modules exist before the first Bind, so a binding can refer to another module
  // whatever the order. Binding each one as it is made would leave the later pointers null.
  reports = std::make_unique<ReportsModule>(*this);
  speech = std::make_unique<SpeechModule>(*this);
  handwriting = std::make_unique<HandwritingModule>(*this);
  home = std::make_unique<HomeModule>(*this);
  analysis = std::make_unique<AnalysisModule>(*this);
  reports->Bind();
  speech->Bind();
  handwriting->Bind();
  home->Bind();
  analysis->Bind();
  // From here on everything needs views. A root without a resolver also leaves the UI-task
  // defaults as they were.
  if (!refs.viewResolver) return;
  WeeklyReportPopup = [this](const WeeklyReport::Report& report) { ShowWeeklyReport(report); };
  DailyReportPopup = [this](const Model::DailyReportCardModel& card) { ShowDailyReport(card); };
  activityIndicator = std::make_shared<ActivityIndicatorPresenter>(
      refs.viewResolver->Resolve<ActivityIndicatorPresenter, IActivityIndicatorView>());
  // The bar needs the item registry as well as the resolver; without the registry it stays null.
  if (refs.navigationBarItemConfigRegistry) navigationBar = home->MakeNavigationBar();
  UITask::SetActivityIndicator(activityIndicator);
  // UITask keeps this handler beyond the root's control. It therefore holds its own reference to
  // the flag, which stays readable after the root is gone, and tests it before touching the root.
  UITask::SetErrorDialogDisplayer([this, alive = alive](const UserError& error) {
    if (*alive) DisplayErrorInformation(error);
  });
}

void CompositionRoot::DisplayErrorInformation(const UserError& error) {
  if (disposedValue || !refs.viewResolver) return;
  // The slot gives the same popup each time, so a second error refills the first one's popup. It
  // is filled before it is presented; without a navigation service it is filled but not presented.
  auto popup = home->errorInformationPresenter.Get();
  popup->PresentError(error);
  if (refs.navigationService) refs.navigationService->PresentModal(popup);
}

RootSlots::RootSlots() = default;
// Defaulted in this file, where the module types are complete, as destroying a unique_ptr to them
// requires. The modules belong to this base class, so they are destroyed after CompositionRoot's
// own members: a module's destructor must not use the root's references or storage path.
RootSlots::~RootSlots() = default;

// The storage provider is not disposed here; that takes a call to Dispose.
CompositionRoot::~CompositionRoot() { ReleaseUiTaskDefaults(); }

// Runs from both Dispose and the destructor, so it has to stand being called twice. The flag goes
// first, which silences callbacks already handed out even when the defaults below are left alone.
// The indicator serves as the mark of ownership for both defaults: if root B was made after root
// A, UITask holds B's indicator, and destroying A clears nothing.
void CompositionRoot::ReleaseUiTaskDefaults() {
  *alive = false;
  // A later root's defaults stay; the ones still this root's would reach a dashboard that is gone.
  if (activityIndicator && UITask::ActivityIndicator() == activityIndicator) {
    // Both defaults were set together and go together; nulling the indicator also makes a second
    // call skip this block.
    UITask::SetActivityIndicator(nullptr);
    UITask::SetErrorDialogDisplayer(nullptr);
  }
}

void CompositionRoot::SetPersistantStoragePath(const std::string& path) {
  persistentStoragePath->SetValue(path);
}

std::shared_ptr<Utils::IO::IStorage> RootModule::SharedStorage(const std::string& file) {
  return root.reports->storageProviderService.Get()->GetSharedStorage(file);
}

WritingPortfolio::ImagePathFactory CompositionRoot::PhotoPathFactory() const {
  // Captures the shared path object, not the root, so the factory may outlive the root. The path
  // is read when the function runs, so a later SetPersistantStoragePath takes effect; a missing
  // value becomes an empty string.
  auto path = persistentStoragePath;
  return WritingPortfolio::PortfolioPathFactory([path] { return path->Value().value_or(""); },
                                                WritingPortfolioPhotoDirectory);
}

std::shared_ptr<Svc::IDailyReportService> CompositionRoot::MakeDailyReportService() {
  return std::make_shared<Svc::DefaultDailyReportService>(
      refs.veskData, refs.veskSpeech, refs.programConfigRegistry,
      [this, alive = alive](const Model::DailyReportCardModel& card) {
        // The flag is tested first, since DailyReportPopup is a member of the root. The popup
        // callback can itself be empty, as it is when there was no view resolver.
        if (*alive && DailyReportPopup) DailyReportPopup(card);
      },
      StartLevel());
}

// The returned function looks the level up on each call, so it follows later changes. It holds the
// repository weakly and so does not prolong its life: a repository that is gone, or one with no
// level object, gives 0.
std::function<int()> CompositionRoot::StartLevel() {
  std::weak_ptr<Repository::Profile::IProfileInformationRepository> profiles = ProfileInformationRepository();
  return [profiles] {
    auto repository = profiles.lock();
    auto level = repository ? repository->Level() : nullptr;
    return level ? level->Value() : 0;
  };
}

void CompositionRoot::Dispose() {
  if (disposedValue) return;
  // Done before disposedValue is set: if this throws, the root does not count as disposed and
  // Dispose can be called again. Errors reported meanwhile can still reach the dialog.
  reports->storageProviderService.Get()->Dispose();
  disposedValue = true;
  ReleaseUiTaskDefaults();
}

// Defines one RootSlots accessor that returns what the slot's Get gives. A type containing a comma
// outside parentheses, such as a map's, would be split into two macro arguments, so it needs an
// alias first.
#define SLOT(Type, Name, slot) \
  Type RootSlots::Name() { return slot.Get(); }

// The third argument names the owning module, which does not always follow from the accessor's
// name: the keyword scheduler sits in reports, the phoneme scheduler in analysis.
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

std::shared_ptr<TimeGraphPresenter> CompositionRoot::TimeSpentGraph() { return home->timeSpentGraph.Get(); }
std::shared_ptr<KeywordGraphPresenter> CompositionRoot::KeywordGraph() { return home->keywordGraph.Get(); }
// The speech graphs come from the speech module and the vocabulary graph from analysis, while the
// time and keyword graphs belong to home.
std::shared_ptr<SpeechCountGraphPresenter> CompositionRoot::SpeechCountGraph() {
  return speech->speechCountGraph.Get();
}
std::shared_ptr<AccuracyGraphPresenter> CompositionRoot::AccuracyGraph() {
  return speech->accuracyGraph.Get();
}
std::shared_ptr<GraphPresenter> CompositionRoot::VocabularySizeGraph() {
  return analysis->vocabularySizeGraph.Get();
}
// The list is const but its widgets are not: a caller cannot add or remove entries, yet a change
// to a widget shows for everyone who holds the list.
std::shared_ptr<const CompositionRoot::HomeStatistics> CompositionRoot::DailyMetricsStatistics() {
  return home->dailyMetricsStatistics.Get();
}
std::shared_ptr<const CompositionRoot::SpeechStatistics> CompositionRoot::SpeechCountAndAccuracyStatistics() {
  return speech->speechCountAndAccuracyStatistics.Get();
}
std::shared_ptr<DateRangeSelectorPresenter> CompositionRoot::HomeDateRange() {
  return home->homeDateRange.Get();
}
// This picker, the speech page's and the filter picker share one type, so the compiler will not
// notice if one is returned for another.
std::shared_ptr<ItemPickerPresenter> CompositionRoot::DateRangePicker() {
  return home->dateRangePicker.Get();
}
std::shared_ptr<DateRangeSelectorPresenter> CompositionRoot::SpeechAnalysisDateRange() {
  return speech->speechAnalysisDateRange.Get();
}
std::shared_ptr<ItemPickerPresenter> CompositionRoot::SpeechAnalysisDateRangePicker() {
  return speech->speechAnalysisDateRangePicker.Get();
}
std::shared_ptr<ItemPickerPresenter> CompositionRoot::FilterPicker() { return home->filterPicker.Get(); }
std::shared_ptr<DefaultPool<KeywordGroupListItemPresenter>> RootSlots::KeywordGroupListItemPool() {
  return analysis->keywordGroupListItemPool.Get();
}
// Four accessors return a pool of LabelPresenter: this one, the time and keyword guideline pools
// and the horizontal graph pool. Only the slot name keeps them apart, so check it when editing.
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
// The pages are shared objects: whatever state one visit leaves in a page is still there when it
// is opened again.
std::shared_ptr<HomePresenter> CompositionRoot::HomePage() { return home->homePage.Get(); }
std::shared_ptr<OverallProgressPresenter> CompositionRoot::OverallProgressPage() {
  return home->overallProgressPage.Get();
}
std::shared_ptr<AchievementsPresenter> CompositionRoot::AchievementsPage() {
  return home->achievementsPage.Get();
}
std::shared_ptr<ReadingAnalysisPresenter> CompositionRoot::ReadingAnalysisPage() {
  return analysis->readingAnalysisPage.Get();
}
std::shared_ptr<KeywordListPresenter> CompositionRoot::SchedulePage() { return analysis->schedulePage.Get(); }
std::shared_ptr<VocabularySizePresenter> CompositionRoot::VocabularySizePage() {
  return analysis->vocabularySizePage.Get();
}
std::shared_ptr<PhonemeAnalysisPresenter> CompositionRoot::PhonemeAnalysisPage() {
  return analysis->phonemeAnalysisPage.Get();
}
// The prewriting page is a HandwritingAnalysisPresenter; WritingAnalysisPage below is a different
// class with its own slot.
std::shared_ptr<HandwritingAnalysisPresenter> CompositionRoot::PrewritingAnalysisPage() {
  return handwriting->prewritingAnalysisPage.Get();
}
std::shared_ptr<SpeechAnalysisPresenter> CompositionRoot::SpeechAnalysisPage() {
  return speech->speechAnalysisPage.Get();
}
std::shared_ptr<PhotoCapturePresenter> CompositionRoot::PhotoCapturePage() {
  return handwriting->photoCapturePage.Get();
}
std::shared_ptr<HandwritingPortfolioPresenter> CompositionRoot::WritingPortfolioPage() {
  return handwriting->writingPortfolioPage.Get();
}
std::shared_ptr<WritingAnalysisPresenter> CompositionRoot::WritingAnalysisPage() {
  return handwriting->writingAnalysisPage.Get();
}
std::shared_ptr<HandwritingGalleryPresenter> CompositionRoot::HandwritingGalleryPage() {
  return handwriting->handwritingGalleryPage.Get();
}
std::shared_ptr<PhonemeInformationPresenter> CompositionRoot::PhonemeInformationPopup() {
  return analysis->phonemeInformationPopup.Get();
}
std::shared_ptr<PhotoPresenter> CompositionRoot::PhotoPopup() { return handwriting->photoPresenter.Get(); }
// The add and remove popups are one class in two slots, so the type does not show which is which.
std::shared_ptr<KeywordSchedulerPresenter> CompositionRoot::KeywordSchedulerAddPresenter() {
  return analysis->keywordSchedulerAdd.Get();
}
std::shared_ptr<KeywordSchedulerPresenter> CompositionRoot::KeywordSchedulerRemovePresenter() {
  return analysis->keywordSchedulerRemove.Get();
}
std::shared_ptr<DialogPresenter> CompositionRoot::Dialog() { return home->dialog.Get(); }
std::shared_ptr<SpeechPlayerNavigatorPresenter> CompositionRoot::SpeechPlayer() {
  return speech->speechPlayer.Get();
}
std::shared_ptr<Repository::Profile::IProfileSettingsRepository>
CompositionRoot::ProfileSettingsRepository() {
  // Written out in full because SLOT defines members of RootSlots, and this accessor belongs to
  // CompositionRoot.
  return reports->profileSettingsRepository.Get();
}

}  // namespace VazDashboard::Ioc
