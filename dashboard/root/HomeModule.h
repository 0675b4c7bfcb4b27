#pragma once
// The home module: the home, report, progress and achievements pages and their navigation.
#include <functional>

#include "dashboard/core/PageId.h"
#include "dashboard/core/UserError.h"
#include "dashboard/home/SkillPageNavigator.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/LazySlot.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/RootSlots.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"

namespace VazDashboard::Ioc {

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
  // Values up the side of a graph of shares (0 to 1), written with their decimals.
  LazySlot<DefaultPool<LabelPresenter>> shareGuidelineLabelPool;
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

}  // namespace VazDashboard::Ioc
