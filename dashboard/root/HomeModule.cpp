// The home module: the home, daily report, weekly report, progress and achievements pages, their graphs and
// navigation.
#include "dashboard/root/HomeModule.h"

#include "core/storage/IStorage.h"
#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
#include "dashboard/analysis/handwriting/Photo.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/handwriting/WritingAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/phonemes/PhonemeItem.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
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
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/configuration/NavigationBarItemConfigRegistry.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/dailymetrics/DailyMetricsReportRepository.h"
#include "dashboard/data/dailyreport/DailyReportCardModel.h"
#include "dashboard/data/dailyreport/DefaultDailyReportService.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "dashboard/data/handwriting/WritingPortfolioDataSource.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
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
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/DeliverablesInfo.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphBar.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/GraphLimit.h"
#include "dashboard/widgets/GraphPoint.h"
#include "dashboard/widgets/GuideLine.h"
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
#include "dashboard/widgets/ProgramToggleGroup.h"
#include "dashboard/widgets/SnapScroller.h"
#include "dashboard/widgets/TimeAndWordsReportWidget.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/UnreadIndicator.h"
#include "dashboard/widgets/ViewPlacement.h"
#include "dashboard/widgets/WeeklyGraphSteps.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Errors.h"
#include "platform/ui/ScrollRect.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;
using Presentation::Enums::PageId;

// Builds the home side of the dashboard and moves between its pages. Bind gives the slots their
// factories, and the page and widget accessors only read a slot, so objects are put together when
// something asks for them. Factories take views from the resolver in ctx.refs and data from
// ctx.slots and ctx.reports, then hand both to a presenter. Bind must run before a slot is read,
// and MakeNavigationBar before the home page is made, because MakeHomePage passes on the bar as it
// stands. Taps come back through callbacks into the NavigateTo methods, some of which forward to
// other modules.
std::shared_ptr<Svc::IDailyReportService> HomeModule::MakeDailyReportService() {
  // ctx.StartLevel() is evaluated while the service is being made, so each service gets what the
  // call returns at that moment.
  return std::make_shared<Svc::DefaultDailyReportService>(
      ctx.refs.veskData, ctx.refs.veskSpeech, ctx.refs.programConfigRegistry,
      [show = ctx.showDailyReport, alive = ctx.alive](const Model::DailyReportCardModel& card) {
        // The show function and the alive flag are copied into the callback when the service is
        // made, so it reads neither this nor ctx when a card arrives. With the flag down, the card
        // is dropped. A later assignment to ctx.showDailyReport does not reach a service that
        // already exists.
        if (*alive) show(card);
      },
      ctx.StartLevel());
}

// Needs a live context and a view resolver, since making the popup resolves its view; lacking
// either, the error is dropped. A missing navigation service is tolerated: the popup is filled but
// not presented.
void HomeModule::DisplayErrorInformation(const UserError& error) {
  if (!ctx.Live() || !ctx.refs.viewResolver) return;
  auto popup = errorInformationPresenter.Get();
  // Filled before it is presented, so the modal opens with this error already in place.
  popup->PresentError(error);
  if (ctx.refs.navigationService) ctx.refs.navigationService->PresentModal(popup);
}

std::shared_ptr<TimeGraphPresenter> HomeModule::TimeSpentGraph() { return timeSpentGraph.Get(); }

std::shared_ptr<KeywordGraphPresenter> HomeModule::KeywordGraph() { return keywordGraph.Get(); }

// The weekly and the total widget come together in one constant object, made in a single step by
// the factory in Bind.
std::shared_ptr<const HomeModule::HomeStatistics> HomeModule::DailyMetricsStatistics() {
  return dailyMetricsStatistics.Get();
}

std::shared_ptr<DateRangeSelectorPresenter> HomeModule::HomeDateRange() { return homeDateRange.Get(); }

// The factory of homeDateRange and MakeOverallProgressPage both come through here, so the date
// selector and the metrics page take their picker from the same slot.
std::shared_ptr<ItemPickerPresenter> HomeModule::DateRangePicker() { return dateRangePicker.Get(); }

std::shared_ptr<ItemPickerPresenter> HomeModule::FilterPicker() { return filterPicker.Get(); }

std::shared_ptr<HomePresenter> HomeModule::HomePage() { return homePage.Get(); }

std::shared_ptr<OverallProgressPresenter> HomeModule::OverallProgressPage() {
  return overallProgressPage.Get();
}

std::shared_ptr<AchievementsPresenter> HomeModule::AchievementsPage() { return achievementsPage.Get(); }

std::shared_ptr<DialogPresenter> HomeModule::Dialog() { return dialog.Get(); }

// Only stores factories. Each lambda captures this and reads ctx when it runs, not now, which is
// why the graphs can use label pools that are bound further down. The order of the calls is
// therefore free, as long as no slot is read before its own Bind call. The module must stay at the
// same address while its slots are in use.
void HomeModule::Bind() {
  // Uses the view resolver without a test; DisplayErrorInformation makes that test before it reads
  // the slot.
  errorInformationPresenter.Bind([this] {
    return std::make_shared<ErrorInformationPresenter>(
        ctx.refs.viewResolver->Resolve<ErrorInformationPresenter, IErrorInformationView>());
  });
  // MakeNavigationBar reads this slot to put the profile presenter into the bar.
  profileInformation.Bind([this] { return MakeProfileInformation(); });
  homePage.Bind([this] { return MakeHomePage(); });
  overallProgressPage.Bind([this] { return MakeOverallProgressPage(); });
  achievementsPage.Bind([this] { return MakeAchievementsPage(); });
  dialog.Bind([this] {
    auto made = std::make_shared<DialogPresenter>(
        ctx.refs.viewResolver->Resolve<DialogPresenter, IDialogView>(), ctx.refs.navigationService);
    // Shown when asked for; until then its view would cover the pages from the default container.
    if (auto* view = made->View()) view->Hide();
    return made;
  });
  // Each weekly graph: its repository, the bars, the limit line and point marker, then the graph.
  timeSpentGraph.Bind([this] {
    // Both weekly graphs draw on WeeklyReport() of this one repository and differ in colour,
    // limit, point view and label pool.
    auto repository = ctx.reports->dailyMetricsReportRepository.Get();
    return ctx.MakeWeeklyGraph<TimeGraphPresenter>(
        repository->WeeklyReport(), {}, ctx.settings.TimeSpentCurrentWeekColor,
        [this] {
          // The limit is a time span and the presenter takes a number, so it is turned into
          // minutes: a limit of 1 hour 30 minutes becomes 90. The last argument is the callback
          // that opens the screen time popup.
          return std::make_shared<GraphLimitPresenter>(
              ctx.refs.viewResolver->Resolve<GraphLimitPresenter, IGraphLimitView>(),
              static_cast<float>(ctx.settings.ScreenTimeLimit.TotalMinutes()),
              [this] { NavigateToScreenTimeInformation(); });
        },
        [this] {
          // The contract string picks the view: "time" here and "count" for the keyword graph,
          // with the same presenter and view types in both.
          return std::make_shared<GraphPointPresenter>(
              ctx.refs.viewResolver->Resolve<GraphPointPresenter, IGraphPointView>("time"));
        },
        timeGuidelineLabelPool.Get(), true);
  });
  // Follows the time graph step for step. Its limit is already a plain count, so 20 becomes 20.0
  // with no change of unit, and its limit view is resolved under the contract "keywords" where the
  // time graph gives no contract.
  keywordGraph.Bind([this] {
    auto repository = ctx.reports->dailyMetricsReportRepository.Get();
    return ctx.MakeWeeklyGraph<KeywordGraphPresenter>(
        repository->WeeklyReport(), {}, ctx.settings.KeywordsCurrentWeekColor,
        [this] {
          return std::make_shared<GraphLimitPresenter>(
              ctx.refs.viewResolver->Resolve<GraphLimitPresenter, IGraphLimitView>("keywords"),
              static_cast<float>(ctx.settings.RecommendedKeywordCount),
              [this] { NavigateToRecommendedKeywordInformation(); });
        },
        [this] {
          return std::make_shared<GraphPointPresenter>(
              ctx.refs.viewResolver->Resolve<GraphPointPresenter, IGraphPointView>("count"));
        },
        keywordGuidelineLabelPool.Get(), true);
  });
  dailyMetricsStatistics.Bind([this] {
    auto repository = ctx.reports->dailyMetricsReportRepository.Get();
    // Takes the time and word values as auto, so one lambda serves the weekly and the total
    // figures without naming their types. Every call resolves a view for its own widget.
    auto make = [this](const char* title, auto time, auto words) {
      return std::make_shared<TimeAndWordsReportWidgetPresenter>(
          ctx.refs.viewResolver->Resolve<TimeAndWordsReportWidgetPresenter, ITimeAndWordsReportWidgetView>(),
          title, time, words);
    };
    // Braced initialisers are evaluated from left to right, so the weekly widget and its view are
    // resolved before the total one. Swapping the two entries would also swap the order in which
    // the views are resolved.
    return std::make_shared<const HomeStatistics>(
        HomeStatistics{make("THIS_WEEK", repository->WeeklyTimeSpent(), repository->WeeklyKeywordCount()),
                       make("TOTAL", repository->TotalTimeSpent(), repository->TotalKeywordCount())});
  });
  // Reading this slot reads the picker's slot first, so the picker exists before the selector. The
  // dependency runs one way only: a picker factory that asked for homeDateRange would end in a
  // loop.
  homeDateRange.Bind([this] { return ctx.MakeDateRange(DateRangePicker()); });
  dateRangePicker.Bind([this] { return ctx.MakeDatePicker(); });
  filterPicker.Bind([this] { return ctx.MakeFilterPicker(); });
  // These rows need an unread indicator besides their view, so the pool is given its own item
  // factory instead of coming from MakePlainPool.
  keywordsProgressListItemPool.Bind([this] {
    return std::make_shared<DefaultPool<KeywordsProgressPresenter>>(
        [this] { return MakeKeywordsProgressListItem(); });
  });
  // The plain pools need no more than a presenter and a view type. Five of them hold labels and
  // differ only in the contract, so the string decides which label view a graph or list receives;
  // the first one uses no contract.
  labelPool.Bind([this] { return ctx.MakePlainPool<LabelPresenter, ILabelView>(); });
  horizontalGuideLinePool.Bind([this] { return ctx.MakePlainPool<GuideLinePresenter, IView>(); });
  horizontalGraphLabelPool.Bind(
      [this] { return ctx.MakePlainPool<LabelPresenter, ILabelView>("graph.label.horizontal"); });
  // Read by the factory of timeSpentGraph, as keywordGuidelineLabelPool is by that of
  // keywordGraph. Each graph keeps to its own pool because the label views differ.
  timeGuidelineLabelPool.Bind(
      [this] { return ctx.MakePlainPool<LabelPresenter, ILabelView>("guideline.time"); });
  keywordGuidelineLabelPool.Bind(
      [this] { return ctx.MakePlainPool<LabelPresenter, ILabelView>("guideline.keywords"); });
  shareGuidelineLabelPool.Bind(
      [this] { return ctx.MakePlainPool<LabelPresenter, ILabelView>("guideline.share"); });
  dateRangeItemPool.Bind([this] { return ctx.MakePlainPool<DateRangeItemPresenter, IDateRangeView>(); });
  dotsPool.Bind([this] { return ctx.MakePlainPool<GraphDotPresenter, IGraphDotView>(); });
  graphBarPresenterPool.Bind([this] { return ctx.MakePlainPool<GraphBarPresenter, IGraphBarView>(); });
  milestoneTableItemPool.Bind(
      [this] { return ctx.MakePlainPool<MilestoneTableItemPresenter, IMilestoneTableItemView>(); });
}

// Home and overall progress are reached through ctx.ResetTo, whereas the achievements page, which
// is opened for one program, goes through ctx.Push.
void HomeModule::NavigateToHomePage() { ctx.ResetTo(HomePage()); }

void HomeModule::NavigateToOverallProgressPage() { ctx.ResetTo(OverallProgressPage()); }

// This and the next three methods implement the skill page navigator that the skills widget
// receives. They read the module pointers in ctx at the time of the call, so those need to be set
// only before the first tap, not when the widget is made.
void HomeModule::NavigateToReadingAnalysisPage() { ctx.analysis->NavigateToReadingAnalysisPage(); }

void HomeModule::NavigateToPhonemeAnalysisPage() { ctx.analysis->NavigateToPhonemeAnalysisPage(); }

void HomeModule::NavigateToPrewritingAnalysisPage() { ctx.handwriting->NavigateToPrewritingAnalysisPage(); }

void HomeModule::NavigateToSpeechAnalysisPage() { ctx.speech->NavigateToSpeechAnalysisPage(); }

// Does nothing once the context is no longer live or when there is no navigation service; the page
// is then not even made.
void HomeModule::NavigateToAchievementsPage(std::shared_ptr<Configuration::ProgramConfig> program) {
  if (!ctx.Live() || !ctx.refs.navigationService) return;
  auto page = AchievementsPage();
  // The page takes its program through a field, set before the push so that the page already knows
  // it when it comes up. The next call overwrites it.
  page->ProgramConfig = std::move(program);
  ctx.Push(page);
}

// Makes a new popup per call. The cast to int cuts off part minutes: a limit of 90.5 minutes is
// given to the popup as 90, while the graph's limit line keeps 90.5.
void HomeModule::NavigateToScreenTimeInformation() {
  ctx.Present(std::make_shared<GraphInformationPresenter>(
      ctx.Views()->Resolve<GraphInformationPresenter, IGraphInformationView>(),
      static_cast<int>(ctx.settings.ScreenTimeLimit.TotalMinutes())));
}

// Uses the same presenter type as the screen time popup; the contract "keywords" selects the other
// view, and the count needs no conversion.
void HomeModule::NavigateToRecommendedKeywordInformation() {
  ctx.Present(std::make_shared<GraphInformationPresenter>(
      ctx.Views()->Resolve<GraphInformationPresenter, IGraphInformationView>("keywords"),
      ctx.settings.RecommendedKeywordCount));
}

// The pool calls this for its items, so every row has its own unread service and indicator. The
// services all work on the storage named by the same setting, and what one row records there
// belongs to the same file as the others.
std::shared_ptr<KeywordsProgressPresenter> HomeModule::MakeKeywordsProgressListItem() {
  auto unread = std::make_shared<
      Services::DefaultUnreadContentService<Model::ProgramProgressModel, Model::ProfileProgramID>>(
      ctx.SharedStorage(ctx.settings.UnreadContentStorageFile));
  return std::make_shared<KeywordsProgressPresenter>(
      ctx.refs.viewResolver->Resolve<KeywordsProgressPresenter, IKeywordsProgressView>(),
      std::make_shared<UnreadIndicatorPresenter>(
          ctx.refs.viewResolver->Resolve<UnreadIndicatorPresenter, IUnreadIndicatorView>(),
          std::move(unread)));
}

// Passes on what ProfileID() returns rather than asking for a fixed child, together with the
// settings repository of the reports module.
void HomeModule::NavigateToHoplarkSync() {
  ctx.Present(std::make_shared<HoplarkSyncPresenter>(
      ctx.Views()->Resolve<HoplarkSyncPresenter, IHoplarkSyncView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), ctx.reports->ProfileSettingsRepository()));
}

// A new popup per report. It is given the repository and, separately, that repository's level,
// plus the weekly notification service, which the daily popup does without.
void HomeModule::ShowWeeklyReport(const WeeklyReport::Report& report) {
  auto profiles = ctx.slots.ProfileInformationRepository();
  auto popup = std::make_shared<WeeklyReportPresenter>(
      ctx.Views()->Resolve<WeeklyReportPresenter, IWeeklyReportView>(),
      ctx.slots.WeeklyReportNotificationService(), profiles, profiles->Level());
  // The report goes in before the popup is presented, so it does not open empty; ShowDailyReport
  // keeps the same order.
  popup->SetModel(report);
  ctx.Present(popup);
}

void HomeModule::ShowDailyReport(const Model::DailyReportCardModel& card) {
  auto profiles = ctx.slots.ProfileInformationRepository();
  auto popup = std::make_shared<DailyReportPresenter>(
      ctx.Views()->Resolve<DailyReportPresenter, IDailyReportView>(), profiles, profiles->Level());
  popup->SetModel(card);
  ctx.Present(popup);
}

// Depends on the profile and launcher services in ctx.slots, which therefore have to be usable by
// the time the navigation bar is made.
std::shared_ptr<ProfileInformationPresenter> HomeModule::MakeProfileInformation() {
  return std::make_shared<ProfileInformationPresenter>(
      ctx.refs.viewResolver->Resolve<ProfileInformationPresenter, IProfileInformationView>(),
      ctx.slots.ProfileInformationRepository()->Profile(), ctx.slots.CallBackActionsWithLauncherService());
}

// Items are built in the order of the registry's entries, then grouped, then placed in the bar.
// The view resolver and the registry are used without a test, so both must be present.
// navigationBar is assigned last: if an entry makes GetNavSelector throw, the field keeps its
// earlier value.
void HomeModule::MakeNavigationBar() {
  // The group's view is looked up by a contract from the settings, so this string has to match the
  // one the view is registered under.
  auto* groupView = ctx.refs.viewResolver->Resolve<ToggleGroupPresenter, IToggleGroupView>(
      ctx.settings.NavBarToggleGroupContract);
  std::vector<std::shared_ptr<ITogglePresenter>> items;
  for (const auto& entry : ctx.refs.navigationBarItemConfigRegistry->Entries()) {
    auto* view = ctx.refs.viewResolver->Resolve<NavigationBarItemPresenter, INavigationBarItemView>();
    // The selector is worked out once per item here and stored with it. An entry whose page has no
    // action still gets an item, with an empty function.
    items.push_back(std::make_shared<NavigationBarItemPresenter>(view, entry.ID, entry.Name, entry.Sprite,
                                                                 GetNavSelector(entry.ID)));
  }
  auto group = std::make_shared<ToggleGroupPresenter>(groupView, std::move(items));
  auto* barView = ctx.refs.viewResolver->Resolve<NavigationBarPresenter, INavigationBarView>();
  // The bar receives the active page's live data to follow. With no navigation service it gets a
  // null pointer in its place.
  navigationBar = std::make_shared<NavigationBarPresenter>(
      barView, group, profileInformation.Get(),
      ctx.refs.navigationService ? ctx.refs.navigationService->ActivePageLiveData() : nullptr);
}

// Maps a page to the action of its bar item. A null return becomes an empty std::function, which
// throws std::bad_function_call if it is invoked, so callers test it first. Pages without a case
// of their own lead home.
std::function<void()> HomeModule::GetNavSelector(PageId pageId) {
  // Copied into locals so that the lambdas can hold the module pointers directly. Those pointers
  // are fixed now, so the analysis and handwriting modules must be set in ctx before the bar is
  // made; the lambdas that capture this look them up at the tap instead.
  auto* analysis = ctx.analysis;
  auto* handwriting = ctx.handwriting;
  switch (pageId) {
    case PageId::None:
      // Reached when a registry entry was left without a page. Throwing here stops the bar while
      // it is being built, before a tap can go nowhere.
      throw Engine::InvalidOperationException("[NavigationBarItemConfigRegistry] PageId is set to None");
    case PageId::OverallProgress:
      return [this] { NavigateToOverallProgressPage(); };
    case PageId::Achievement:
    case PageId::HandwritingGallery:
      // No action for these two. The achievements page needs a program, which a bar item does not
      // carry.
      return nullptr;
    // The four skill pages go through this module's skill-page navigator, as the skills widget does.
    case PageId::ReadingAnalysis:
      return [this] { NavigateToReadingAnalysisPage(); };
    case PageId::Schedule:
      return [analysis] { analysis->NavigateToSchedulePage(); };
    case PageId::VocabularySize:
      return [analysis] { analysis->NavigateToVocabularySizePage(); };
    case PageId::PhonemeAnalysis:
      return [this] { NavigateToPhonemeAnalysisPage(); };
    case PageId::HandwritingAnalysis:
      return [this] { NavigateToPrewritingAnalysisPage(); };
    case PageId::WritingPortfolio:
      return [handwriting] { handwriting->NavigateToWritingPortfolio(); };
    case PageId::SpeechAnalysis:
      return [this] { NavigateToSpeechAnalysisPage(); };
    case PageId::PhotoCapture:
      return [handwriting] { handwriting->NavigateToPhotoCapture(); };
    default:
      return [this] { NavigateToHomePage(); };
  }
}

// Makes the inbox, the programs widget and the skills widget, then the page over them. Two of them
// share the profileID value obtained here, while the inbox gets the whole profile repository.
std::shared_ptr<HomePresenter> HomeModule::MakeHomePage() {
  auto* view = ctx.refs.viewResolver->Resolve<HomePresenter, IHomeView>();
  auto profileID = ctx.slots.ProfileInformationRepository()->ProfileID();
  auto inbox = std::make_shared<InboxWidgetPresenter>(
      ctx.refs.viewResolver->Resolve<InboxWidgetPresenter, IInboxWidgetView>(),
      ctx.slots.ProfileInformationRepository(), ctx.slots.WeeklyReportService(), MakeDailyReportService());
  auto programs = std::make_shared<ProgramsProgressWidgetPresenter>(
      ctx.refs.viewResolver->Resolve<ProgramsProgressWidgetPresenter, IProgramsProgressWidgetView>(),
      profileID, ctx.refs.programConfigRegistry, ctx.reports->profileProgressRepository.Get(),
      [this](std::shared_ptr<Configuration::ProgramConfig> program) { NavigateToAchievementsPage(program); });
  // The summarizer is kept in a local because it is used twice: the widget receives it, and its
  // Updated callback is set once the widget exists.
  auto summarizer = std::make_shared<Services::SkillsProgressSummarizer>(
      ctx.reports->programProgressDetailRepository.Get(), ctx.refs.veskData);
  auto skills = std::make_shared<SkillsProgressWidgetPresenter>(
      ctx.refs.viewResolver->Resolve<SkillsProgressWidgetPresenter, ISkillsProgressWidgetView>(), profileID,
      summarizer, this);
  // Scores that arrive later are shown while the widget still shows their child.
  summarizer->Updated =
      [weak = std::weak_ptr<SkillsProgressWidgetPresenter>(skills)](const Model::ProfileProgramID& key) {
        // The widget is held weakly, so the callback does not keep it alive after the page has
        // gone. The tests run in order: the lock must succeed before the widget is touched, then
        // it must be visible, then its current key must equal the one that was updated. Scores for
        // one child that arrive after a switch to another fail the last test and are ignored.
        if (auto widget = weak.lock(); widget && widget->IsVisible() && widget->ProfileProgramID() == key)
          widget->RefreshStats();
      };
  // Takes navigationBar as it is now; a bar made later would not reach this page.
  return std::make_shared<HomePresenter>(view, navigationBar, inbox, programs, skills);
}

// A bar per program over the view of contract "Level<n>", n counting from 1.
std::shared_ptr<LearningPathPresenter> HomeModule::MakeLearningPath() {
  // Stays empty when there is no program registry, and the learning path is then made without
  // bars.
  LearningPathPresenter::Bars bars;
  if (ctx.refs.programConfigRegistry) {
    // Position in the registry decides the view: with three entries, index 0 takes "Level1" and
    // index 2 takes "Level3". Reordering the entries moves programs to other bars, and an added
    // entry needs a view for its number.
    const auto& programs = ctx.refs.programConfigRegistry->Entries();
    for (std::size_t i = 0; i < programs.size(); ++i)
      bars.push_back(std::make_shared<LearningPathProgressBarPresenter>(
          ctx.refs.viewResolver->Resolve<LearningPathProgressBarPresenter, ILearningPathProgressBarView>(
              "Level" + std::to_string(i + 1)),
          programs[i]));
  }
  return std::make_shared<LearningPathPresenter>(
      ctx.refs.viewResolver->Resolve<LearningPathPresenter, ILearningPathView>(),
      ctx.reports->profileProgressRepository.Get(), std::move(bars),
      ctx.slots.ProfileInformationRepository()->ProfileID(),
      [this](std::shared_ptr<Configuration::ProgramConfig> program) {
        NavigateToAchievementsPage(std::move(program));
      });
}

// Works from the inside out: the metrics page with both graphs first, then the learning path, then
// the page that holds the two. Reading the accessors here is what makes the graphs, the statistics
// and the date selector if they do not exist yet.
std::shared_ptr<OverallProgressPresenter> HomeModule::MakeOverallProgressPage() {
  auto page = std::make_shared<DailyMetricsPresenter>(
      ctx.refs.viewResolver->Resolve<DailyMetricsPresenter, IDailyMetricsView>(),
      ctx.reports->dailyMetricsReportRepository.Get(), ctx.slots.ProfileInformationRepository()->ProfileID(),
      TimeSpentGraph(), KeywordGraph(), DailyMetricsStatistics(), HomeDateRange(), DateRangePicker());
  // Both tab callbacks capture the metrics page by shared pointer, so it lives as long as either
  // of them does and can be called without a test.
  return std::make_shared<OverallProgressPresenter>(
      ctx.refs.viewResolver->Resolve<OverallProgressPresenter, IOverallProgressView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), MakeLearningPath(),
      WeeklyMetricsTabs{page, [page] { page->SelectTimeSpent(); }, [page] { page->SelectKeywords(); }});
}

// Only the child's ID is given here; the program comes later, when NavigateToAchievementsPage sets
// it before pushing the page.
std::shared_ptr<AchievementsPresenter> HomeModule::MakeAchievementsPage() {
  auto table = std::make_shared<MilestoneTablePresenter>(
      ctx.refs.viewResolver->Resolve<MilestoneTablePresenter, IMilestoneTableView>(),
      ctx.reports->milestonesSummaryRepository.Get(), milestoneTableItemPool.Get());
  return std::make_shared<AchievementsPresenter>(
      ctx.refs.viewResolver->Resolve<AchievementsPresenter, IAchievementsView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), table);
}

}  // namespace VazDashboard::Ioc
