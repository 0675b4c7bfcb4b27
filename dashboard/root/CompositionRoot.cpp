// The composition root: its modules made and disposed, and the shared slots of data sources, pools and
// services.
#include "dashboard/root/CompositionRoot.h"

#include "core/storage/IStorage.h"
#include "dashboard/analysis/handwriting/Photo.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/core/ActivityIndicator.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/ErrorInformation.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/dailyreport/DefaultDailyReportService.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "dashboard/data/handwriting/WritingPortfolioDataSource.h"
#include "dashboard/data/storage/DefaultStorageProvider.h"
#include "dashboard/data/storage/StorageInstanceProxy.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/widgets/KeywordScheduler.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;
using Presentation::Enums::PageId;

// Builds the modules in three passes: all are constructed, then the context receives their
// pointers, then each binds its slots. A factory set up in Bind can thus reach any other module
// through the context, whatever the order of binding.
CompositionRoot::CompositionRoot(References references) : refs(std::move(references)) {
  context = std::unique_ptr<RootContext>(
      new RootContext{refs, *this, *this, std::make_shared<RootContext::StoragePath>(std::string()), alive,
                      [this](const WeeklyReport::Report& report) {
                        // The popup function is looked up when a report arrives, not when this
                        // lambda is made. That lets the context exist before the functions are
                        // assigned further down, and a report that arrives while none is set is
                        // dropped.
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
  // The context gets plain pointers and owns none of the modules. They are null while the module
  // constructors run, so those must not follow them.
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
  // Without a view resolver the root still has its bound slots, but no popup functions, activity
  // indicator, navigation bar or error display are set up here.
  if (!refs.viewResolver) return;
  WeeklyReportPopup = [this](const WeeklyReport::Report& report) { home->ShowWeeklyReport(report); };
  DailyReportPopup = [this](const Model::DailyReportCardModel& card) { home->ShowDailyReport(card); };
  activityIndicator = std::make_shared<ActivityIndicatorPresenter>(
      refs.viewResolver->Resolve<ActivityIndicatorPresenter, IActivityIndicatorView>());
  if (refs.navigationBarItemConfigRegistry) home->MakeNavigationBar();
  UITask::SetActivityIndicator(activityIndicator);
  // UITask keeps this function beyond the root's lifetime. It therefore holds its own share of the
  // alive flag and tests it before touching home, which is a plain pointer and dangles once the
  // root is destroyed.
  UITask::SetErrorDialogDisplayer([home = home.get(), alive = alive](const UserError& error) {
    if (*alive) home->DisplayErrorInformation(error);
  });
}

RootSlots::RootSlots() = default;

// Defined in this file because the module headers are included here; an owning pointer can destroy
// a module only where its type is complete.
RootSlots::~RootSlots() = default;

CompositionRoot::~CompositionRoot() {
  // The flag is cleared first, so an error reported while the modules are being torn down no
  // longer reaches home. The resets then run in the reverse of the construction order, independent
  // of how the members are declared.
  SilenceErrorDisplay();
  // The modules go before the context they were built from.
  analysis.reset();
  home.reset();
  handwriting.reset();
  speech.reset();
  reports.reset();
}

// Clears the flag shared with the context and the error display. Both Dispose and the destructor
// call it, and a repeated call changes nothing.
void CompositionRoot::SilenceErrorDisplay() {
  // The defaults stay set; the error display they hold does nothing once the dashboard is gone,
  // and the indicator's view is gone with it.
  *alive = false;
}

// The path starts as an empty string and lives in an object shared through the context, so holders
// of that object see the new value without being rebuilt.
void CompositionRoot::SetPersistantStoragePath(const std::string& path) {
  context->persistentStoragePath->SetValue(path);
}

const std::shared_ptr<NavigationBarPresenter>& CompositionRoot::GetNavigationBar() const {
  return home->NavigationBar();
}

void CompositionRoot::NavigateToHomePage() { home->NavigateToHomePage(); }

void CompositionRoot::Dispose() { Dispose(true); }

// A second call returns at once. The flag is set only after the storage provider has been
// disposed, so if that throws, the call can be repeated. With disposing false the provider is left
// alone. The modules themselves stay until the destructor, so the accessors below remain usable
// after this.
void CompositionRoot::Dispose(bool disposing) {
  if (disposedValue) return;
  if (disposing) reports->storageProviderService.Get()->Dispose();
  disposedValue = true;
  SilenceErrorDisplay();
}

// Writes an accessor that forwards to a module's slot: for KeywordScheduler it yields a method
// returning reports->keywordScheduler.Get(). A type with a comma outside parentheses, such as a
// template with two arguments, would be split into two macro arguments and needs an alias.
#define SLOT(Type, Name, slot) \
  Type RootSlots::Name() { return slot.Get(); }

// The accessors follow the module pointer without a check, so they may be called only after the
// constructor has made the module and before the destructor resets it.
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

std::shared_ptr<DefaultPool<KeywordGroupListItemPresenter>> RootSlots::KeywordGroupListItemPool() {
  return analysis->keywordGroupListItemPool.Get();
}

// Four pools hold LabelPresenter: this one, the time and keyword guideline labels and the
// horizontal graph labels. They share one type, so the compiler will not notice if one is used in
// place of another.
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

// The pool's items are the rows of the reading portfolio, although the accessor speaks of
// keywords.
std::shared_ptr<DefaultPool<ReadingPortfolioItemPresenter>> RootSlots::KeywordItemsPool() {
  return analysis->keywordItemsPool.Get();
}

std::shared_ptr<DefaultPool<SpeechPortfolioItemPresenter>> RootSlots::SpeechAnalysisItemPool() {
  return speech->speechAnalysisItemPool.Get();
}

std::shared_ptr<DefaultPool<PhonemeItemPresenter>> RootSlots::PhonemeItemPool() {
  return analysis->phonemeItemPool.Get();
}

// This pool belongs to the home module, unlike the keyword groups and portfolio rows, which come
// from analysis.
std::shared_ptr<DefaultPool<KeywordsProgressPresenter>> RootSlots::KeywordsProgressListItemPool() {
  return home->keywordsProgressListItemPool.Get();
}

std::shared_ptr<DefaultPool<HandwritingPortfolioItemPresenter>> RootSlots::HandwritingPortfolioItemPool() {
  return handwriting->handwritingPortfolioItemPool.Get();
}

std::shared_ptr<DefaultPool<HandwritingGalleryItemPresenter>> RootSlots::HandwritingGalleryItemPool() {
  return handwriting->handwritingGalleryItemPool.Get();
}

}  // namespace VazDashboard::Ioc
