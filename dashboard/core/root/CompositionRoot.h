#pragma once
// The dashboard's composition root: the dashboard settings, the given references, the pages,
// popups and navigation, and the feature modules (reports, speech, handwriting, home, analysis)
// whose lazy slots hold every long-lived object, made on first use.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/UserError.h"
#include "dashboard/core/ViewResolver.h"
#include "dashboard/core/root/CompositionRootFwd.h"
#include "dashboard/core/root/CompositionRootSettings.h"
#include "dashboard/core/root/CompositionRootSlots.h"
#include "dashboard/data/DataFwd.h"
#include "dashboard/home/SkillPageNavigator.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"
#include "dashboard/widgets/WordModels.h"

namespace VazDashboard::Ioc {

class CompositionRoot : public ISkillPageNavigator, public RootSettings, public RootSlots {
 public:
  using References = RootReferences;

  explicit CompositionRoot(References references);
  // The resolver the root makes its views with.
  ViewResolver* Views() const { return refs.viewResolver; }
  virtual ~CompositionRoot();
  CompositionRoot(const CompositionRoot&) = delete;
  CompositionRoot& operator=(const CompositionRoot&) = delete;

  // Set at once (not posted); the storage files live there.
  void SetPersistantStoragePath(const std::string& path);

  // A new one per call (the home page's inbox makes its own).
  std::shared_ptr<Services::IDailyReportService> MakeDailyReportService();
  // The level the host last gave (the profile repository's level, 0 when none), for the reports
  // of a child whose records name no level yet.
  std::function<int()> StartLevel();

  // Where the weekly and daily report cards are shown: a new report popup each time.
  std::function<void(const Repository::WeeklyReport::Report&)> WeeklyReportPopup;
  std::function<void(const Model::DailyReportCardModel&)> DailyReportPopup;

  // The photo's path of a file key: the storage path, the photo folder and the key.
  Repository::WritingPortfolio::ImagePathFactory PhotoPathFactory() const;

  // The busy indicator made during construction; none without a view resolver.
  const std::shared_ptr<ActivityIndicatorPresenter>& GetActivityIndicator() const {
    return activityIndicator;
  }
  // Fills the error popup with the error and presents it as a modal; nothing once disposed.
  void DisplayErrorInformation(const UserError& error);

  // The navigation bar made during construction; none without a view resolver.
  const std::shared_ptr<NavigationBarPresenter>& GetNavigationBar() const { return navigationBar; }
  // What a navigation-bar item of the page runs when tapped (none for no action); InvalidOperation
  // for None.
  std::function<void()> GetNavSelector(Presentation::Enums::PageId pageId);

  // Graphs, statistics lists, week selectors and pickers, made once and shared by every page
  // given them.
  std::shared_ptr<TimeGraphPresenter> TimeSpentGraph();
  std::shared_ptr<KeywordGraphPresenter> KeywordGraph();
  std::shared_ptr<SpeechCountGraphPresenter> SpeechCountGraph();
  std::shared_ptr<AccuracyGraphPresenter> AccuracyGraph();
  std::shared_ptr<GraphPresenter> VocabularySizeGraph();
  using HomeStatistics = std::vector<std::shared_ptr<TimeAndWordsReportWidgetPresenter>>;
  using SpeechStatistics = std::vector<std::shared_ptr<SpeechCountAndAccuracyWidgetPresenter>>;
  // "THIS_WEEK" then "TOTAL".
  std::shared_ptr<const HomeStatistics> DailyMetricsStatistics();
  std::shared_ptr<const SpeechStatistics> SpeechCountAndAccuracyStatistics();
  std::shared_ptr<DateRangeSelectorPresenter> HomeDateRange();
  std::shared_ptr<ItemPickerPresenter> DateRangePicker();
  std::shared_ptr<DateRangeSelectorPresenter> SpeechAnalysisDateRange();
  std::shared_ptr<ItemPickerPresenter> SpeechAnalysisDateRangePicker();
  // The one picker of every program, proficiency and handwriting filter.
  std::shared_ptr<ItemPickerPresenter> FilterPicker();

  // A program's button over a view of the contract, with its own unread dot; no page uses one.
  std::shared_ptr<ProgramButtonPresenter> CreateProgramButton(
      std::shared_ptr<Configuration::ProgramConfig> program, const std::string& contract);
  // Empty list rows: one anew, or a new pool of them; no page borrows them.
  std::shared_ptr<ItemSpacerPresenter> CreateKeywordItemSpacer();
  std::shared_ptr<DefaultPool<ItemSpacerPresenter>> CreateKeywordItemSpacerPool();
  // Handwriting activity rows over the shared tile pool: one anew, or a new pool of them; no page
  // shows them.
  std::shared_ptr<HandwritingActivityItemPresenter> CreateHandwritingActivityItem();
  std::shared_ptr<DefaultPool<HandwritingActivityItemPresenter>> CreateHandwritingActivityItemPool();

  // Made anew on every call (each page that gets one has its own).
  std::shared_ptr<GraphPresenter> MakeHandwritingGraph();
  std::shared_ptr<ProgramFilterPresenter> MakeProgramFilter();
  // The speech analysis page's portfolio tab, over the shared row pool and a new program filter.
  std::shared_ptr<SpeechPortfolioPresenter> MakeSpeechPortfolio();
  // The bar of a tabbed page: its contract, one toggle per tab id over the toggle contracts.
  std::shared_ptr<ToggleGroupPresenter> MakeTabBar(const TabPageSetup& setup);
  std::shared_ptr<ProficiencyFilterPresenter> MakeProficiencyFilter();
  std::shared_ptr<HandwritingPortfolioFilterPresenter> MakeHandwritingFilter();
  // Toggles "all", "lines", "letters", "shapes", "numbers", "keywords".
  std::shared_ptr<ToggleGroupPresenter> MakeHandwritingDataSelector();
  // A toggle per program of the registry, after the all-programs toggle when asked for.
  std::shared_ptr<ProgramToggleGroupPresenter> MakeProgramSelector(bool includeAllProgramsToggle);

  // Pages, made on first use and kept.
  std::shared_ptr<HomePresenter> HomePage();
  std::shared_ptr<OverallProgressPresenter> OverallProgressPage();
  std::shared_ptr<AchievementsPresenter> AchievementsPage();
  std::shared_ptr<ReadingAnalysisPresenter> ReadingAnalysisPage();
  std::shared_ptr<KeywordListPresenter> SchedulePage();
  std::shared_ptr<VocabularySizePresenter> VocabularySizePage();
  std::shared_ptr<PhonemeAnalysisPresenter> PhonemeAnalysisPage();
  std::shared_ptr<HandwritingAnalysisPresenter> PrewritingAnalysisPage();
  std::shared_ptr<SpeechAnalysisPresenter> SpeechAnalysisPage();
  std::shared_ptr<PhotoCapturePresenter> PhotoCapturePage();
  std::shared_ptr<HandwritingPortfolioPresenter> WritingPortfolioPage();
  std::shared_ptr<WritingAnalysisPresenter> WritingAnalysisPage();
  std::shared_ptr<HandwritingGalleryPresenter> HandwritingGalleryPage();

  // Navigation: reset to a page, push one over the current page, or present a popup.
  void NavigateToHomePage();
  void NavigateToOverallProgressPage();
  void NavigateToAchievementsPage(std::shared_ptr<Configuration::ProgramConfig> program);
  void NavigateToSchedulePage();
  void NavigateToReadingAnalysisPage() override;
  void NavigateToVocabularySizePage();
  void NavigateToPhonemeAnalysisPage() override;
  // The writing analysis page, whose first tab is the prewriting analysis page.
  void NavigateToPrewritingAnalysisPage() override;
  void NavigateToWritingPortfolio();
  void NavigateToSpeechAnalysisPage() override;
  void NavigateToPhotoCapture();
  // Gives the gallery the activity and item, then the item's label localized, then pushes it.
  void NavigateToHandwritingGalleryPage(const std::string& activityID,
                                        std::shared_ptr<Configuration::HandwritingItemConfig> item);

  // Popups: the slot ones are made once, the others anew on every call.
  std::shared_ptr<PhonemeInformationPresenter> PhonemeInformationPopup();
  std::shared_ptr<PhotoPresenter> PhotoPopup();
  std::shared_ptr<KeywordSchedulerPresenter> KeywordSchedulerAddPresenter();
  std::shared_ptr<KeywordSchedulerPresenter> KeywordSchedulerRemovePresenter();
  std::shared_ptr<DialogPresenter> Dialog();
  std::shared_ptr<SpeechPlayerNavigatorPresenter> SpeechPlayer();
  void NavigateToPhotoPresenter(std::shared_ptr<Engine::Sprite> picture);
  void NavigateToSpeechPlayer(const Model::SpeechAnalysis::SpeechScoreModel& record);
  void NavigateToPhonemeInformation();
  void NavigateToScreenTimeInformation();
  void NavigateToRecommendedKeywordInformation();
  void NavigateToDeliverablesInfo();
  void VocabularySizeInfoPopup();
  void NavigateToHoplarkSync();
  const std::shared_ptr<Configuration::IProgramConfigRegistry>& Programs() const {
    return refs.programConfigRegistry;
  }
  // The dashboard's per-profile settings in the preference store.
  std::shared_ptr<Repository::Profile::IProfileSettingsRepository> ProfileSettingsRepository();
  void KeywordReschedulerPopup(const WordModels& words, bool reschedule);

  // Disposes the storage provider (making it when it was never used), once; the UI-task defaults
  // that are still this root's are cleared.
  void Dispose();
  bool IsDisposed() const { return disposedValue; }

 private:
  friend struct RootModule;
  friend struct ReportsModule;
  friend struct SpeechModule;
  friend struct HandwritingModule;
  friend struct HomeModule;
  friend struct AnalysisModule;
  void ReleaseUiTaskDefaults();

  References refs;
  std::shared_ptr<Model::Data::MutableLiveData<std::optional<std::string>>> persistentStoragePath;
  bool disposedValue = false;
  // Read by the jobs this root handed out; false once disposed.
  std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
  std::shared_ptr<ActivityIndicatorPresenter> activityIndicator;

  std::shared_ptr<NavigationBarPresenter> navigationBar;

  std::shared_ptr<ToggleGroupPresenter> MakeTabBar(const std::string& contract);
  void ResetTo(const std::shared_ptr<IPagePresenter>& page);
  void Present(const std::shared_ptr<IPresenter>& popup);
  void ShowWeeklyReport(const Repository::WeeklyReport::Report& report);
  void ShowDailyReport(const Model::DailyReportCardModel& card);
};

}  // namespace VazDashboard::Ioc
