// The composition root's pages, the navigation bar and the navigation operations.
#include "dashboard/core/root/CompositionRoot.h"

#include "dashboard/analysis/AnalysisItems.h"
#include "dashboard/analysis/AnalysisPages.h"
#include "dashboard/analysis/details/DetailsHome.h"
#include "dashboard/analysis/progress/SpeechProgress.h"
#include "dashboard/core/DialogPresenter.h"
#include "dashboard/data/UnreadContentService.h"
#include "dashboard/home/DailyMetrics.h"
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
#include "engine/localization/Localization.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Ioc {

using namespace Repository;
using Presentation::Enums::PageId;

std::shared_ptr<ProfileInformationPresenter> CompositionRoot::MakeProfileInformation() {
  return std::make_shared<ProfileInformationPresenter>(
      refs.viewResolver->Resolve<ProfileInformationPresenter, IProfileInformationView>(),
      ProfileInformationRepository()->Profile(), CallBackActionsWithLauncherService());
}

std::shared_ptr<NavigationBarPresenter> CompositionRoot::MakeNavigationBar() {
  auto* groupView = refs.viewResolver->Resolve<ToggleGroupPresenter, IToggleGroupView>(NavBarToggleGroupContract);
  std::vector<std::shared_ptr<ITogglePresenter>> items;
  for (const auto& entry : refs.navigationBarItemConfigRegistry->Entries()) {
    auto* view = refs.viewResolver->Resolve<NavigationBarItemPresenter, INavigationBarItemView>();
    items.push_back(std::make_shared<NavigationBarItemPresenter>(view, entry.ID, entry.Name, entry.Sprite,
                                                                 GetNavSelector(entry.ID)));
  }
  auto group = std::make_shared<ToggleGroupPresenter>(groupView, std::move(items));
  auto* barView = refs.viewResolver->Resolve<NavigationBarPresenter, INavigationBarView>();
  return std::make_shared<NavigationBarPresenter>(
      barView, group, profileInformation.Get(),
      refs.navigationService ? refs.navigationService->ActivePageLiveData() : nullptr);
}

std::function<void()> CompositionRoot::GetNavSelector(PageId pageId) {
  switch (pageId) {
    case PageId::None:
      throw Engine::InvalidOperationException("[NavigationBarItemConfigRegistry] PageId is set to None");
    case PageId::OverallProgress:
      return [this] { NavigateToOverallProgressPage(); };
    case PageId::Achievement:
    case PageId::HandwritingGallery:
      return nullptr;
    case PageId::ReadingAnalysis:
      return [this] { NavigateToReadingAnalysisPage(); };
    case PageId::Schedule:
      return [this] { NavigateToSchedulePage(); };
    case PageId::VocabularySize:
      return [this] { NavigateToVocabularySizePage(); };
    case PageId::PhonemeAnalysis:
      return [this] { NavigateToPhonemeAnalysisPage(); };
    case PageId::HandwritingAnalysis:
      return [this] { NavigateToPrewritingAnalysisPage(); };
    case PageId::WritingPortfolio:
      return [this] { NavigateToWritingPortfolio(); };
    case PageId::SpeechAnalysis:
      return [this] { NavigateToSpeechAnalysisPage(); };
    case PageId::PhotoCapture:
      return [this] { NavigateToPhotoCapture(); };
    default:
      return [this] { NavigateToHomePage(); };
  }
}

std::vector<std::string> CompositionRoot::DayLabels() const {
  std::vector<std::string> labels;
  for (const char* day : Days) labels.push_back(Localization::Localization::LT(day));
  return labels;
}

std::shared_ptr<HomePresenter> CompositionRoot::MakeHomePage() {
  auto* view = refs.viewResolver->Resolve<HomePresenter, IHomeView>();
  auto profileID = ProfileInformationRepository()->ProfileID();
  auto inbox = std::make_shared<InboxWidgetPresenter>(
      refs.viewResolver->Resolve<InboxWidgetPresenter, IInboxWidgetView>(), ProfileInformationRepository(),
      WeeklyReportService(), MakeDailyReportService());
  auto programs = std::make_shared<ProgramsProgressWidgetPresenter>(
      refs.viewResolver->Resolve<ProgramsProgressWidgetPresenter, IProgramsProgressWidgetView>(), profileID,
      refs.programConfigRegistry, ProfileProgressRepository(),
      [this](std::shared_ptr<Configuration::ProgramConfig> program) { NavigateToAchievementsPage(program); });
  auto summarizer = std::make_shared<Services::SkillsProgressSummarizer>(ProgramProgressDetailRepository());
  auto skills = std::make_shared<SkillsProgressWidgetPresenter>(
      refs.viewResolver->Resolve<SkillsProgressWidgetPresenter, ISkillsProgressWidgetView>(), profileID, summarizer,
      this);
  // Scores that arrive later are shown while the widget still shows their child.
  summarizer->Updated = [weak = std::weak_ptr<SkillsProgressWidgetPresenter>(skills)](const Model::ProfileProgramID& key) {
    if (auto widget = weak.lock(); widget && widget->IsVisible() && widget->ProfileProgramID() == key)
      widget->RefreshStats();
  };
  return std::make_shared<HomePresenter>(view, navigationBar, inbox, programs, skills);
}

// A bar per program over the view of contract "Level<n>", n counting from 1.
std::shared_ptr<LearningPathPresenter> CompositionRoot::MakeLearningPath() {
  LearningPathPresenter::Bars bars;
  if (refs.programConfigRegistry) {
    const auto& programs = refs.programConfigRegistry->Entries();
    for (std::size_t i = 0; i < programs.size(); ++i)
      bars.push_back(std::make_shared<LearningPathProgressBarPresenter>(
          refs.viewResolver->Resolve<LearningPathProgressBarPresenter, ILearningPathProgressBarView>(
              "Level" + std::to_string(i + 1)),
          programs[i]));
  }
  return std::make_shared<LearningPathPresenter>(
      refs.viewResolver->Resolve<LearningPathPresenter, ILearningPathView>(), ProfileProgressRepository(),
      std::move(bars), ProfileInformationRepository()->ProfileID(),
      [this](std::shared_ptr<Configuration::ProgramConfig> program) { NavigateToAchievementsPage(std::move(program)); });
}

std::shared_ptr<OverallProgressPresenter> CompositionRoot::MakeOverallProgressPage() {
  auto page = std::make_shared<DailyMetricsPresenter>(
      refs.viewResolver->Resolve<DailyMetricsPresenter, IDailyMetricsView>(), DailyMetricsReportRepository(),
      ProfileInformationRepository()->ProfileID(), TimeSpentGraph(), KeywordGraph(), DailyMetricsStatistics(),
      HomeDateRange(), DateRangePicker());
  return std::make_shared<OverallProgressPresenter>(
      refs.viewResolver->Resolve<OverallProgressPresenter, IOverallProgressView>(),
      ProfileInformationRepository()->ProfileID(), MakeLearningPath(),
      WeeklyMetricsTabs{page, [page] { page->SelectTimeSpent(); }, [page] { page->SelectKeywords(); }});
}

std::shared_ptr<AchievementsPresenter> CompositionRoot::MakeAchievementsPage() {
  auto table = std::make_shared<MilestoneTablePresenter>(
      refs.viewResolver->Resolve<MilestoneTablePresenter, IMilestoneTableView>(), MilestonesSummaryRepository(),
      MilestoneTableItemPool());
  return std::make_shared<AchievementsPresenter>(
      refs.viewResolver->Resolve<AchievementsPresenter, IAchievementsView>(),
      ProfileInformationRepository()->ProfileID(), table);
}

std::shared_ptr<ReadingAnalysisPresenter> CompositionRoot::MakeReadingAnalysisPage() {
  auto profileID = ProfileInformationRepository()->ProfileID();
  auto progress = std::make_shared<ReadingProgressPresenter>(
      refs.viewResolver->Resolve<ReadingProgressPresenter, IReadingProgressView>(), profileID,
      std::make_shared<Services::KeywordsProficiencySummarizer>(ProgramProgressDetailRepository()));
  auto portfolio = std::make_shared<ReadingPortfolioPresenter>(
      refs.viewResolver->Resolve<ReadingPortfolioPresenter, IReadingPortfolioView>(), profileID,
      ProgramProgressDetailRepository(), KeywordItemsPool(), MakeProgramFilter(), MakeProficiencyFilter());
  return std::make_shared<ReadingAnalysisPresenter>(
      refs.viewResolver->Resolve<ReadingAnalysisPresenter, IReadingAnalysisView>(), profileID,
      MakeTabBar(ReadingAnalysisPresenter::Setup()), std::move(progress), std::move(portfolio),
      [this] { NavigateToDeliverablesInfo(); });
}

std::shared_ptr<KeywordListPresenter> CompositionRoot::MakeSchedulePage() {
  return std::make_shared<KeywordListPresenter>(
      refs.viewResolver->Resolve<KeywordListPresenter, IKeywordListView>(),
      ProfileInformationRepository()->ProfileID(), refs.programConfigRegistry, ProgramProgressDetailRepository(),
      KeywordProficiencyGrouper(), KeywordGroupListItemPool(), MakeProgramSelector(false));
}

std::shared_ptr<VocabularySizePresenter> CompositionRoot::MakeVocabularySizePage() {
  return std::make_shared<VocabularySizePresenter>(
      refs.viewResolver->Resolve<VocabularySizePresenter, IVocabularySizeView>(),
      ProfileInformationRepository()->ProfileID(), VocabularySizeRepository(), VocabularySizeGraph(),
      [this] { VocabularySizeInfoPopup(); });
}

std::shared_ptr<PhonemeAnalysisPresenter> CompositionRoot::MakePhonemeAnalysisPage() {
  return std::make_shared<PhonemeAnalysisPresenter>(
      refs.viewResolver->Resolve<PhonemeAnalysisPresenter, IPhonemeAnalysisView>(),
      ProfileInformationRepository()->ProfileID(), PhonemeStatisticsRepository(), PhonemeItemPool());
}

std::shared_ptr<HandwritingAnalysisPresenter> CompositionRoot::MakePrewritingAnalysisPage() {
  return std::make_shared<HandwritingAnalysisPresenter>(
      refs.viewResolver->Resolve<HandwritingAnalysisPresenter, IHandwritingAnalysisView>(),
      MakeHandwritingDataSelector(), PrewritingAnalysisRepository(), ProfileInformationRepository()->ProfileID(),
      MakeHandwritingGraph(), DayLabels(), WeekStartDay);
}

std::shared_ptr<SpeechAnalysisPresenter> CompositionRoot::MakeSpeechAnalysisPage() {
  return std::make_shared<SpeechAnalysisPresenter>(
      refs.viewResolver->Resolve<SpeechAnalysisPresenter, ISpeechAnalysisView>(),
      ProfileInformationRepository()->ProfileID(), MakeTabBar(SpeechAnalysisPresenter::Setup()),
      std::make_shared<SpeechProgressPresenter>(
          refs.viewResolver->Resolve<SpeechProgressPresenter, ISpeechProgressView>(),
          SpeechScoreDailyMetricsReportRepository(), ProfileInformationRepository()->ProfileID(), SpeechCountGraph(),
          AccuracyGraph(), SpeechCountAndAccuracyStatistics(), SpeechAnalysisDateRange(),
          SpeechAnalysisDateRangePicker()),
      MakeSpeechPortfolio());
}

std::shared_ptr<PhotoCapturePresenter> CompositionRoot::MakePhotoCapturePage() {
  return std::make_shared<PhotoCapturePresenter>(
      refs.viewResolver->Resolve<PhotoCapturePresenter, IPhotoCaptureView>(), MediaCaptureService());
}

std::shared_ptr<HandwritingPortfolioPresenter> CompositionRoot::MakeWritingPortfolioPage() {
  return std::make_shared<HandwritingPortfolioPresenter>(
      refs.viewResolver->Resolve<HandwritingPortfolioPresenter, IHandwritingPortfolioView>(),
      WritingPortfolioPhotoService(), HandwritingPortfolioItemPool(), refs.handwritingConfigRegistry,
      [this](const std::string& activityID, std::shared_ptr<Configuration::HandwritingItemConfig> item) {
        NavigateToHandwritingGalleryPage(activityID, std::move(item));
      },
      MakeHandwritingFilter(), ProfileInformationRepository()->ProfileID());
}

std::shared_ptr<ToggleGroupPresenter> CompositionRoot::MakeTabBar(const std::string& contract) {
  TabPageSetup setup;
  setup.contract = contract;
  return MakeTabBar(setup);
}

std::shared_ptr<ToggleGroupPresenter> CompositionRoot::MakeTabBar(const TabPageSetup& setup) {
  std::vector<std::shared_ptr<ITogglePresenter>> toggles;
  for (std::size_t i = 0; i < setup.tabIDs.size(); ++i)
    toggles.push_back(std::make_shared<TogglePresenter>(
        refs.viewResolver->Resolve<TogglePresenter, IToggleView>(setup.ToggleContract(i)), setup.tabIDs[i],
        setup.tabIDs[i]));
  return std::make_shared<ToggleGroupPresenter>(
      refs.viewResolver->Resolve<ToggleGroupPresenter, IToggleGroupView>(setup.contract), std::move(toggles));
}

std::shared_ptr<WritingAnalysisPresenter> CompositionRoot::MakeWritingAnalysisPage() {
  return std::make_shared<WritingAnalysisPresenter>(
      refs.viewResolver->Resolve<WritingAnalysisPresenter, IWritingAnalysisView>(), MakeTabBar(WritingAnalysisPresenter::Setup()),
      prewritingAnalysisPage.Get(), writingPortfolioPage.Get());
}

void CompositionRoot::ResetTo(const std::shared_ptr<IPagePresenter>& page) {
  if (!disposedValue && refs.navigationService) refs.navigationService->PushAndReset(page);
}

void CompositionRoot::NavigateToHomePage() { ResetTo(HomePage()); }
void CompositionRoot::NavigateToOverallProgressPage() { ResetTo(OverallProgressPage()); }
void CompositionRoot::NavigateToSchedulePage() { ResetTo(SchedulePage()); }
void CompositionRoot::NavigateToReadingAnalysisPage() { ResetTo(ReadingAnalysisPage()); }
void CompositionRoot::NavigateToVocabularySizePage() { ResetTo(VocabularySizePage()); }
void CompositionRoot::NavigateToPhonemeAnalysisPage() { ResetTo(PhonemeAnalysisPage()); }
void CompositionRoot::NavigateToPrewritingAnalysisPage() { ResetTo(WritingAnalysisPage()); }
void CompositionRoot::NavigateToWritingPortfolio() { ResetTo(WritingPortfolioPage()); }
void CompositionRoot::NavigateToSpeechAnalysisPage() { ResetTo(SpeechAnalysisPage()); }

void CompositionRoot::NavigateToAchievementsPage(std::shared_ptr<Configuration::ProgramConfig> program) {
  if (disposedValue || !refs.navigationService) return;
  auto page = AchievementsPage();
  page->ProgramConfig = std::move(program);
  refs.navigationService->Push(page);
}

void CompositionRoot::NavigateToPhotoCapture() {
  if (!disposedValue && refs.navigationService) refs.navigationService->PresentModal(PhotoCapturePage());
}

void CompositionRoot::Present(const std::shared_ptr<IPresenter>& popup) {
  if (!disposedValue && refs.navigationService) refs.navigationService->PresentModal(popup);
}

void CompositionRoot::NavigateToPhotoPresenter(std::shared_ptr<Engine::Sprite> picture) {
  auto popup = PhotoPopup();
  popup->PresentPhoto(std::move(picture));
  Present(popup);
}

void CompositionRoot::NavigateToPhonemeInformation() { Present(PhonemeInformationPopup()); }

void CompositionRoot::NavigateToScreenTimeInformation() {
  Present(std::make_shared<GraphInformationPresenter>(
      refs.viewResolver->Resolve<GraphInformationPresenter, IGraphInformationView>(),
      static_cast<int>(ScreenTimeLimit.TotalMinutes())));
}

void CompositionRoot::NavigateToRecommendedKeywordInformation() {
  Present(std::make_shared<GraphInformationPresenter>(
      refs.viewResolver->Resolve<GraphInformationPresenter, IGraphInformationView>("keywords"),
      RecommendedKeywordCount));
}

void CompositionRoot::NavigateToDeliverablesInfo() {
  Present(std::make_shared<DeliverablesInfoPresenter>(
      refs.viewResolver->Resolve<DeliverablesInfoPresenter, IDeliverablesInfoView>()));
}

void CompositionRoot::VocabularySizeInfoPopup() {
  Present(std::make_shared<VocabularySizeInfoPresenter>(
      refs.viewResolver->Resolve<VocabularySizeInfoPresenter, IVocabularySizeInfoView>()));
}

std::shared_ptr<KeywordsProgressPresenter> CompositionRoot::MakeKeywordsProgressListItem() {
  auto unread = std::make_shared<
      Services::DefaultUnreadContentService<Model::ProgramProgressModel, Model::ProfileProgramID>>(
      SharedStorage(UnreadContentStorageFile));
  return std::make_shared<KeywordsProgressPresenter>(
      refs.viewResolver->Resolve<KeywordsProgressPresenter, IKeywordsProgressView>(),
      std::make_shared<UnreadIndicatorPresenter>(
          refs.viewResolver->Resolve<UnreadIndicatorPresenter, IUnreadIndicatorView>(), std::move(unread)));
}

void CompositionRoot::NavigateToHoplarkSync() {
  Present(std::make_shared<HoplarkSyncPresenter>(
      refs.viewResolver->Resolve<HoplarkSyncPresenter, IHoplarkSyncView>(), ProfileInformationRepository()->ProfileID(),
      ProfileSettingsRepository()));
}

void CompositionRoot::KeywordReschedulerPopup(const WordModels& words,
                                              bool reschedule) {
  auto popup = reschedule ? KeywordSchedulerAddPresenter() : KeywordSchedulerRemovePresenter();
  popup->SetModel(words);
  Present(popup);
}

void CompositionRoot::ShowWeeklyReport(const WeeklyReport::Report& report) {
  auto profiles = ProfileInformationRepository();
  auto popup = std::make_shared<WeeklyReportPresenter>(
      refs.viewResolver->Resolve<WeeklyReportPresenter, IWeeklyReportView>(), WeeklyReportNotificationService(),
      profiles, profiles->Level());
  popup->SetModel(report);
  Present(popup);
}

void CompositionRoot::ShowDailyReport(const Model::DailyReportCardModel& card) {
  auto profiles = ProfileInformationRepository();
  auto popup = std::make_shared<DailyReportPresenter>(
      refs.viewResolver->Resolve<DailyReportPresenter, IDailyReportView>(), profiles, profiles->Level());
  popup->SetModel(card);
  Present(popup);
}

}  // namespace VazDashboard::Ioc
