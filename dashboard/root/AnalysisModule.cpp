// The analysis module: the reading, schedule, vocabulary size and phoneme pages, and their items.
#include "dashboard/root/AnalysisModule.h"

#include "core/storage/IStorage.h"
#include "dashboard/analysis/common/TabPageSetup.h"
#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/analysis/handwriting/HandwritingActivityItemPresenter.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioFilter.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
#include "dashboard/analysis/handwriting/HandwritingToggle.h"
#include "dashboard/analysis/handwriting/IHandwritingActivityItemView.h"
#include "dashboard/analysis/handwriting/Photo.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/handwriting/WritingAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/phonemes/PhonemeItem.h"
#include "dashboard/analysis/progress/SpeechProgress.h"
#include "dashboard/analysis/reading/ItemSpacerPresenter.h"
#include "dashboard/analysis/reading/ItemSpacerView.h"
#include "dashboard/analysis/reading/KeywordGroupListItem.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ProgramButtonPresenter.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/analysis/reading/ReadingPortfolio.h"
#include "dashboard/analysis/reading/ReadingPortfolioItem.h"
#include "dashboard/analysis/reading/ReadingProgress.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/core/ActivityIndicator.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/ErrorInformation.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/UITask.h"
#include "dashboard/core/UserError.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/configuration/NavigationBarItemConfigRegistry.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/dailyreport/DailyReportCardModel.h"
#include "dashboard/data/dailyreport/DefaultDailyReportService.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "dashboard/data/handwriting/WritingPortfolioDataSource.h"
#include "dashboard/data/phonemes/LocalPhonemeStatisticsDataSource.h"
#include "dashboard/data/phonemes/PhonemeSchedulerService.h"
#include "dashboard/data/phonemes/PhonemeStatisticsModel.h"
#include "dashboard/data/phonemes/PhonemeStatisticsRepository.h"
#include "dashboard/data/phonemes/RandomPhonemeStatisticsDataSource.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programdetail/KeywordsProficiencySummarizer.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/data/programdetail/SkillsProgressSummarizer.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "dashboard/data/storage/DefaultStorageProvider.h"
#include "dashboard/data/storage/StorageInstanceProxy.h"
#include "dashboard/data/unread/DefaultUnreadContentService.h"
#include "dashboard/data/weeklyreport/IWeeklyReportService.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/DailyMetrics.h"
#include "dashboard/home/DailyReport.h"
#include "dashboard/home/Home.h"
#include "dashboard/home/HoplarkSync.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/LearningPathProgressBar.h"
#include "dashboard/home/MilestoneTable.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "dashboard/home/OverallProgress.h"
#include "dashboard/home/ProgramsProgressWidget.h"
#include "dashboard/home/SkillsProgressWidget.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/home/VocabularySizeInfo.h"
#include "dashboard/home/WeeklyMetricsTabs.h"
#include "dashboard/home/WeeklyReport.h"
#include "dashboard/home/WeeklyReportProgram.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/widgets/ChartTemplates.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/DateRangeSelector.h"
#include "dashboard/widgets/DeliverablesInfo.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphBarData.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/GraphLimit.h"
#include "dashboard/widgets/GraphPoint.h"
#include "dashboard/widgets/GuideLine.h"
#include "dashboard/widgets/IGraphData.h"
#include "dashboard/widgets/ITogglePresenter.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/NavigationBarItem.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ProficiencyFilter.h"
#include "dashboard/widgets/ProfileInformation.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "dashboard/widgets/ProgramToggle.h"
#include "dashboard/widgets/ProgramToggleGroup.h"
#include "dashboard/widgets/SnapScroller.h"
#include "dashboard/widgets/Spline.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/UnreadIndicator.h"
#include "dashboard/widgets/ViewPlacement.h"
#include "dashboard/widgets/WeeklyGraph.h"
#include "dashboard/widgets/WeeklyGraphSteps.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Math.h"
#include "platform/ui/ScrollRect.h"
#include "web/rest/connectivity/GlobalConnectivity.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;
using Presentation::Enums::PageId;

// Reads a slot whose factory is set in Bind, so Bind has to run before this accessor; the same
// holds for the accessors that follow.
std::shared_ptr<GraphPresenter> AnalysisModule::VocabularySizeGraph() { return vocabularySizeGraph.Get(); }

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

// Read from two places, the phoneme items' factory and NavigateToPhonemeInformation, which both
// have to reach the popup through this one slot.
std::shared_ptr<Presentation::PhonemeAnalysis::PhonemeInformationPresenter>
AnalysisModule::PhonemeInformationPopup() {
  return phonemeInformationPopup.Get();
}

// Add and remove have a slot each although the presenter class is the same, because each is tied
// to its own view.
std::shared_ptr<KeywordSchedulerPresenter> AnalysisModule::KeywordSchedulerAddPresenter() {
  return keywordSchedulerAdd.Get();
}

std::shared_ptr<KeywordSchedulerPresenter> AnalysisModule::KeywordSchedulerRemovePresenter() {
  return keywordSchedulerRemove.Get();
}

// Hands each slot a factory. Some factories read slots that are bound further down:
// phonemeAnalysisPage, for one, needs phonemeStatisticsRepository. They must therefore run after
// Bind has finished, not during it. The lambdas capture this, so the module has to stay alive and
// at the same address for as long as a factory or a callback made by it can still be called.
void AnalysisModule::Bind() {
  phonemeInformationPopup.Bind([this] {
    return std::make_shared<Presentation::PhonemeAnalysis::PhonemeInformationPresenter>(
        ctx.refs.viewResolver->Resolve<Presentation::PhonemeAnalysis::PhonemeInformationPresenter,
                                       Presentation::PhonemeAnalysis::IPhonemeInformationView>(),
        ctx.slots.PhonemeSchedulerService(), ctx.slots.ProfileInformationRepository()->ProfileID());
  });
  // The string picks the view. It is the one thing that differs from the remove binding below,
  // since both presenters take their scheduler from the same ctx slot.
  keywordSchedulerAdd.Bind([this] {
    return std::make_shared<KeywordSchedulerPresenter>(
        ctx.refs.viewResolver->Resolve<KeywordSchedulerPresenter, IKeywordSchedulerView>("add"),
        ctx.slots.KeywordScheduler());
  });
  keywordSchedulerRemove.Bind([this] {
    return std::make_shared<KeywordSchedulerPresenter>(
        ctx.refs.viewResolver->Resolve<KeywordSchedulerPresenter, IKeywordSchedulerView>("remove"),
        ctx.slots.KeywordScheduler());
  });
  readingAnalysisPage.Bind([this] { return MakeReadingAnalysisPage(); });
  schedulePage.Bind([this] { return MakeSchedulePage(); });
  vocabularySizePage.Bind([this] { return MakeVocabularySizePage(); });
  phonemeAnalysisPage.Bind([this] { return MakePhonemeAnalysisPage(); });
  // The return type is written out because the two branches return pointers to different classes,
  // from which a lambda cannot deduce a common type.
  phonemeStatisticsDataSource.Bind(
      [this]() -> std::shared_ptr<PhonemeStatistics::IPhonemeStatisticsDataSource> {
        // Tested when the factory runs, not when Bind does, so the flag has to be settled before
        // the data source is first asked for. The mock source takes no veskData, while both
        // sources get the phoneme scheduler service.
        if (ctx.refs.useMockData)
          return std::make_shared<PhonemeStatistics::RandomPhonemeStatisticsDataSource>(
              ctx.refs.phonemeConfigRegistry, ctx.slots.PhonemeSchedulerService());
        return std::make_shared<PhonemeStatistics::LocalPhonemeStatisticsDataSource>(
            ctx.refs.phonemeConfigRegistry, ctx.refs.veskData, ctx.slots.PhonemeSchedulerService());
      });
  // Asks ctx.slots for the data source and does not read the member bound just above, so the
  // repository uses whatever that slot returns.
  phonemeStatisticsRepository.Bind([this] {
    return std::make_shared<PhonemeStatistics::PhonemeStatisticsRepository>(
        ctx.slots.PhonemeStatisticsDataSource());
  });
  vocabularySizeGraph.Bind([this] { return MakeVocabularySizeGraph(); });
  // The inner factory turns a view into a list item. Each item gets both scheduler presenters and
  // a callback with a word list and a flag: true leads to the add popup, false to the remove
  // popup. The items hold this through that callback, so they must not call it once the module is
  // gone.
  keywordGroupListItemPool.Bind([this] {
    return ctx.MakePool<KeywordGroupListItemPresenter, IKeywordGroupListItemView>(
        {}, [this](IKeywordGroupListItemView* view) {
          return std::make_shared<KeywordGroupListItemPresenter>(
              view, ctx.slots.LabelPool(), KeywordSchedulerAddPresenter(), KeywordSchedulerRemovePresenter(),
              [this](const WordModels& words, bool add) { KeywordReschedulerPopup(words, add); });
        });
  });
  // These items open the same two popups through the same callback as the group list items above,
  // so a change to KeywordReschedulerPopup reaches the schedule page and the reading portfolio
  // alike.
  keywordItemsPool.Bind([this] {
    return ctx.MakePool<ReadingPortfolioItemPresenter, IReadingPortfolioItemView>(
        {}, [this](IReadingPortfolioItemView* view) {
          return std::make_shared<ReadingPortfolioItemPresenter>(
              view, KeywordSchedulerAddPresenter(), KeywordSchedulerRemovePresenter(),
              [this](const WordModels& words, bool add) { KeywordReschedulerPopup(words, add); });
        });
  });
  // An item receives the popup presenter and, apart from it, a callback that presents the popup.
  // Both go through PhonemeInformationPopup(), and the slot has to give the same object each time:
  // otherwise what an item sets on its presenter would not be in the popup that opens.
  phonemeItemPool.Bind([this] {
    return ctx.MakePool<PhonemeItemPresenter, IPhonemeItemView>({}, [this](IPhonemeItemView* view) {
      return std::make_shared<PhonemeItemPresenter>(view, PhonemeInformationPopup(),
                                                    [this] { NavigateToPhonemeInformation(); });
    });
  });
  // The storage is looked up by the file name in the settings, so that name decides which saved
  // phoneme schedule the service works on.
  phonemeSchedulerService.Bind([this] {
    return std::make_shared<Svc::PhonemeSchedulerService>(
        ctx.SharedStorage(ctx.settings.PhonemeSchedulerStorageFile));
  });
}

// Builds the reading page from the inside out: first the progress and portfolio presenters, then
// the page that takes them over. The same profileID handle goes to all three, so they follow one
// child; it is copied each time because it is needed again, while the two finished parts are moved
// into the page.
std::shared_ptr<ReadingAnalysisPresenter> AnalysisModule::MakeReadingAnalysisPage() {
  auto profileID = ctx.slots.ProfileInformationRepository()->ProfileID();
  // The summarizer is made for this presenter alone, but it reads the repository slot that the
  // portfolio below uses too, so both parts of the page draw on the same progress details.
  auto progress = std::make_shared<ReadingProgressPresenter>(
      ctx.refs.viewResolver->Resolve<ReadingProgressPresenter, IReadingProgressView>(), profileID,
      std::make_shared<Services::KeywordsProficiencySummarizer>(
          ctx.reports->programProgressDetailRepository.Get()));
  // The program filter and the proficiency filter are made here for this portfolio, while its
  // items come from the pool in ctx.slots.
  auto portfolio = std::make_shared<ReadingPortfolioPresenter>(
      ctx.refs.viewResolver->Resolve<ReadingPortfolioPresenter, IReadingPortfolioView>(), profileID,
      ctx.reports->programProgressDetailRepository.Get(), ctx.slots.KeywordItemsPool(),
      ctx.MakeProgramFilter(), MakeProficiencyFilter());
  return std::make_shared<ReadingAnalysisPresenter>(
      ctx.refs.viewResolver->Resolve<ReadingAnalysisPresenter, IReadingAnalysisView>(), profileID,
      ctx.MakeTabBar(ReadingAnalysisPresenter::Setup()), std::move(progress), std::move(portfolio),
      [this] { NavigateToDeliverablesInfo(); });
}

// The contract string chooses among the views registered for a program button, so one presenter
// class can serve several layouts. The caller passes the program's shared pointer by value, and it
// is moved on into the button.
std::shared_ptr<ProgramButtonPresenter> AnalysisModule::CreateProgramButton(
    std::shared_ptr<Configuration::ProgramConfig> program, const std::string& contract) {
  // A new service is made for each button, but on the same storage file name. What the buttons
  // have in common is therefore that storage, not a service object.
  auto unread = std::make_shared<
      Services::DefaultUnreadContentService<Model::ProgramProgressModel, Model::ProfileProgramID>>(
      ctx.SharedStorage(ctx.settings.UnreadContentStorageFile));
  return std::make_shared<ProgramButtonPresenter>(
      ctx.Views()->Resolve<ProgramButtonPresenter, IProgramButtonView>(contract), std::move(program),
      std::make_shared<UnreadIndicatorPresenter>(
          ctx.Views()->Resolve<UnreadIndicatorPresenter, IUnreadIndicatorView>(), std::move(unread)));
}

// Resolved as a plain IView: the spacer presenter needs no view interface of its own.
std::shared_ptr<ItemSpacerPresenter> AnalysisModule::CreateKeywordItemSpacer() {
  return std::make_shared<ItemSpacerPresenter>(ctx.Views()->Resolve<ItemSpacerPresenter, IView>());
}

// The pool makes its spacers through this module, so whoever holds the pool must not let it create
// one after the module is destroyed.
std::shared_ptr<DefaultPool<ItemSpacerPresenter>> AnalysisModule::CreateKeywordItemSpacerPool() {
  return std::make_shared<DefaultPool<ItemSpacerPresenter>>([this] { return CreateKeywordItemSpacer(); });
}

// The repository comes straight from this module's slot, but the item pool is taken through
// ctx.slots. Both must be bound before the page is first requested.
std::shared_ptr<PhonemeAnalysisPresenter> AnalysisModule::MakePhonemeAnalysisPage() {
  return std::make_shared<PhonemeAnalysisPresenter>(
      ctx.refs.viewResolver->Resolve<PhonemeAnalysisPresenter, IPhonemeAnalysisView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), phonemeStatisticsRepository.Get(),
      ctx.slots.PhonemeItemPool());
}

// The page methods here all go through ResetTo and the popup methods through Present. A new
// destination should follow the same split.
void AnalysisModule::NavigateToSchedulePage() { ctx.ResetTo(SchedulePage()); }

void AnalysisModule::NavigateToReadingAnalysisPage() { ctx.ResetTo(ReadingAnalysisPage()); }

void AnalysisModule::NavigateToVocabularySizePage() { ctx.ResetTo(VocabularySizePage()); }

void AnalysisModule::NavigateToPhonemeAnalysisPage() { ctx.ResetTo(PhonemeAnalysisPage()); }

// Presents the popup from the slot and passes no data, so the phoneme to show has to be set on
// that presenter before this call.
void AnalysisModule::NavigateToPhonemeInformation() { ctx.Present(PhonemeInformationPopup()); }

// Makes a new presenter on each call. Nothing else in this module needs to reach this popup, so it
// has no slot, unlike the phoneme information popup.
void AnalysisModule::NavigateToDeliverablesInfo() {
  ctx.Present(std::make_shared<DeliverablesInfoPresenter>(
      ctx.Views()->Resolve<DeliverablesInfoPresenter, IDeliverablesInfoView>()));
}

// Built anew on each call like the deliverables popup; the vocabulary size page reaches it through
// the callback given in MakeVocabularySizePage.
void AnalysisModule::VocabularySizeInfoPopup() {
  ctx.Present(std::make_shared<VocabularySizeInfoPresenter>(
      ctx.Views()->Resolve<VocabularySizeInfoPresenter, IVocabularySizeInfoView>()));
}

// The flag picks the popup: true takes the add presenter, false the remove presenter. The choice
// is kept in a local, so the words are set on the very object that is then presented, and they are
// set first so that the popup opens with the current words and not those of an earlier call.
void AnalysisModule::KeywordReschedulerPopup(const WordModels& words, bool reschedule) {
  auto popup = reschedule ? KeywordSchedulerAddPresenter() : KeywordSchedulerRemovePresenter();
  popup->SetModel(words);
  ctx.Present(popup);
}

// The false at the end asks for a program selector without the toggle for all programs, so the
// page offers one toggle for each program in the registry. The progress repository and the
// proficiency grouper belong to ctx.reports, which must be in place before this runs.
std::shared_ptr<KeywordListPresenter> AnalysisModule::MakeSchedulePage() {
  return std::make_shared<KeywordListPresenter>(
      ctx.refs.viewResolver->Resolve<KeywordListPresenter, IKeywordListView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), ctx.refs.programConfigRegistry,
      ctx.reports->programProgressDetailRepository.Get(), ctx.reports->keywordProficiencyGrouper.Get(),
      ctx.slots.KeywordGroupListItemPool(), MakeProgramSelector(false));
}

// The graph is read from its own slot and not built here, so this page and other callers of
// VocabularySizeGraph() go through the same binding. The callback captures this and opens the info
// popup.
std::shared_ptr<VocabularySizePresenter> AnalysisModule::MakeVocabularySizePage() {
  return std::make_shared<VocabularySizePresenter>(
      ctx.refs.viewResolver->Resolve<VocabularySizePresenter, IVocabularySizeView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), ctx.reports->vocabularySizeRepository.Get(),
      VocabularySizeGraph(), [this] { VocabularySizeInfoPopup(); });
}

// Assembles the chart from a curve, a vertical guide and a point label. The dots, the horizontal
// guide lines and the keyword labels come from pools in ctx.home, so the home module must exist
// and have its pools bound before the graph is first requested.
std::shared_ptr<GraphPresenter> AnalysisModule::MakeVocabularySizeGraph() {
  auto line = std::make_shared<SplinePresenter>(
      ctx.refs.viewResolver->Resolve<SplinePresenter, ISplineView>("solid"), ctx.home->dotsPool.Get());
  auto guide = std::make_shared<GuideLinePresenter>(
      ctx.refs.viewResolver->Resolve<GuideLinePresenter, IView>("vertical"));
  auto point = std::make_shared<GraphPointPresenter>(
      ctx.refs.viewResolver->Resolve<GraphPointPresenter, IGraphPointView>("count"));
  // The list holds one data presenter, so the chart draws a single curve; a further curve would be
  // one more element. The arguments after the pools go by position, and the two 10s are separate
  // ones, before the head room and after the point, so they must not be swapped or merged.
  return std::make_shared<GraphPresenter>(
      ctx.refs.viewResolver->Resolve<GraphPresenter, IGraphView>(),
      std::vector<std::shared_ptr<IGraphDataPresenter>>{line}, ctx.home->horizontalGuideLinePool.Get(),
      ctx.slots.HorizontalGraphLabelPool(), ctx.home->keywordGuidelineLabelPool.Get(), guide, nullptr, 10,
      ChartTemplates::kGraphHeadRoom, point, 10);
}

// The filter gets the navigation service and the picker from ctx.home, so it too depends on the
// home module being set up first.
std::shared_ptr<ProficiencyFilterPresenter> AnalysisModule::MakeProficiencyFilter() {
  return std::make_shared<ProficiencyFilterPresenter>(
      ctx.refs.viewResolver->Resolve<ProficiencyFilterPresenter, IProficiencyFilterView>(),
      ctx.refs.navigationService, ctx.home->FilterPicker());
}

// Builds the toggles in display order: the one for all programs first, if asked for, then one for
// each registry entry in the registry's own order. With three programs, true gives four toggles
// and false gives three.
std::shared_ptr<ProgramToggleGroupPresenter> AnalysisModule::MakeProgramSelector(
    bool includeAllProgramsToggle) {
  std::vector<std::shared_ptr<ITogglePresenter>> toggles;
  if (includeAllProgramsToggle)
    toggles.push_back(ProgramTogglePresenter::CreateAllProgramsToggle(
        ctx.refs.viewResolver->Resolve<ProgramTogglePresenter, IProgramToggleView>()));
  // Without a registry this step is skipped, and the group holds just the toggle for all programs
  // or none at all. Each entry is dereferenced, so the registry must not contain null entries.
  if (ctx.refs.programConfigRegistry)
    for (const auto& program : ctx.refs.programConfigRegistry->Entries())
      toggles.push_back(std::make_shared<ProgramTogglePresenter>(
          ctx.refs.viewResolver->Resolve<ProgramTogglePresenter, IProgramToggleView>(), *program));
  return std::make_shared<ProgramToggleGroupPresenter>(
      ctx.refs.viewResolver->Resolve<ProgramToggleGroupPresenter, IToggleGroupView>(), std::move(toggles));
}

}  // namespace VazDashboard::Ioc
