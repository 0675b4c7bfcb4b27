// The composition root's navigation bar, home page and progress pages.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/data/NavigationBarItemConfigRegistry.h"
#include "dashboard/data/ProgramConfig.h"
#include "dashboard/data/ProgramProgressModel.h"
#include "dashboard/data/SkillsProgressSummarizer.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/DailyMetrics.h"
#include "dashboard/home/Home.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/LearningPathProgressBar.h"
#include "dashboard/home/MilestoneTable.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "dashboard/home/OverallProgress.h"
#include "dashboard/home/ProgramsProgressWidget.h"
#include "dashboard/home/SkillsProgressWidget.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/home/WeeklyMetricsTabs.h"
#include "dashboard/widgets/ITogglePresenter.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/NavigationBarItem.h"
#include "dashboard/widgets/ProfileInformation.h"
#include "dashboard/widgets/ProgramToggleGroup.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/WeeklyGraphMember.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Errors.h"
#include "platform/ui/ScrollRect.h"

namespace VazDashboard::Ioc {

using namespace Repository;
using Presentation::Enums::PageId;

// Builds the navigation bar, the home page and the progress pages. Each factory resolves its views
// through the view resolver and joins them with repositories and pools taken from the root. User
// actions come back as callbacks into the root, which then navigates; GetNavSelector supplies
// those of the bar items. The callbacks hold a plain pointer to the root or to its module, so they
// must not run after it is gone. The home page takes the root's navigation bar as it stands, so
// the bar has to be in place before that page is made.
std::shared_ptr<ProfileInformationPresenter> HomeModule::MakeProfileInformation() {
  return std::make_shared<ProfileInformationPresenter>(
      root.refs.viewResolver->Resolve<ProfileInformationPresenter, IProfileInformationView>(),
      root.ProfileInformationRepository()->Profile(), root.CallBackActionsWithLauncherService());
}

// Makes one toggle for each configured entry, in the order of the registry, and joins them in a
// single group. The bar gets that group, the shared profile information and the live data of the
// active page.
std::shared_ptr<NavigationBarPresenter> HomeModule::MakeNavigationBar() {
  auto* groupView =
      root.refs.viewResolver->Resolve<ToggleGroupPresenter, IToggleGroupView>(root.NavBarToggleGroupContract);
  std::vector<std::shared_ptr<ITogglePresenter>> items;
  for (const auto& entry : root.refs.navigationBarItemConfigRegistry->Entries()) {
    auto* view = root.refs.viewResolver->Resolve<NavigationBarItemPresenter, INavigationBarItemView>();
    // The selector is fetched while the bar is being built, so an entry with an invalid page ID
    // fails here and not at the first click.
    items.push_back(std::make_shared<NavigationBarItemPresenter>(view, entry.ID, entry.Name, entry.Sprite,
                                                                 root.GetNavSelector(entry.ID)));
  }
  // The items are moved into the group, so the local vector must not be read after this line.
  auto group = std::make_shared<ToggleGroupPresenter>(groupView, std::move(items));
  auto* barView = root.refs.viewResolver->Resolve<NavigationBarPresenter, INavigationBarView>();
  // Without a navigation service the bar is still built, with null in place of the active page
  // data.
  return std::make_shared<NavigationBarPresenter>(
      barView, group, root.home->profileInformation.Get(),
      root.refs.navigationService ? root.refs.navigationService->ActivePageLiveData() : nullptr);
}

// Turns a page ID into the action of a bar item. Callers must be ready for an empty function,
// which stands for an entry that cannot navigate by itself.
std::function<void()> CompositionRoot::GetNavSelector(PageId pageId) {
  switch (pageId) {
    // An entry without a page is a configuration error and stops the building of the bar.
    case PageId::None:
      throw Engine::InvalidOperationException("[NavigationBarItemConfigRegistry] PageId is set to None");
    case PageId::OverallProgress:
      return [this] { NavigateToOverallProgressPage(); };
    // Both pages need more than a page ID: achievements take a program, the gallery an activity
    // and an item. A bar entry has neither to give, so it gets an empty function.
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
    // The names differ along this path: the handwriting page ID leads to the prewriting method,
    // which opens WritingAnalysisPage.
    case PageId::HandwritingAnalysis:
      return [this] { NavigateToPrewritingAnalysisPage(); };
    case PageId::WritingPortfolio:
      return [this] { NavigateToWritingPortfolio(); };
    case PageId::SpeechAnalysis:
      return [this] { NavigateToSpeechAnalysisPage(); };
    // The one selector that opens a modal; the others reset to their page.
    case PageId::PhotoCapture:
      return [this] { NavigateToPhotoCapture(); };
    // A page ID not listed above leads home, so a newly added page needs its own case or its bar
    // entry will open the home page.
    default:
      return [this] { NavigateToHomePage(); };
  }
}

// Translates the keys in root.Days in their order, so position in the result still stands for the
// day. The strings are finished text; after a change of language the method has to be called
// again.
std::vector<std::string> RootModule::DayLabels() const {
  std::vector<std::string> labels;
  for (const char* day : root.Days) labels.push_back(Localization::Localization::LT(day));
  return labels;
}

// Assembles the home page from the navigation bar and three widgets: inbox, programs and skills.
// The skills part is wired in two steps, since widget and summarizer need each other.
std::shared_ptr<HomePresenter> HomeModule::MakeHomePage() {
  auto* view = root.refs.viewResolver->Resolve<HomePresenter, IHomeView>();
  auto profileID = root.ProfileInformationRepository()->ProfileID();
  auto inbox = std::make_shared<InboxWidgetPresenter>(
      root.refs.viewResolver->Resolve<InboxWidgetPresenter, IInboxWidgetView>(),
      root.ProfileInformationRepository(), root.WeeklyReportService(), root.MakeDailyReportService());
  auto programs = std::make_shared<ProgramsProgressWidgetPresenter>(
      root.refs.viewResolver->Resolve<ProgramsProgressWidgetPresenter, IProgramsProgressWidgetView>(),
      profileID, root.refs.programConfigRegistry, root.reports->profileProgressRepository.Get(),
      [this](std::shared_ptr<Configuration::ProgramConfig> program) {
        // The widget only reports which program was picked; the root does the navigation.
        root.NavigateToAchievementsPage(program);
      });
  // Kept in a local variable because it is needed twice: the widget's constructor takes it, and
  // its Updated callback can be set only once the widget exists.
  auto summarizer = std::make_shared<Services::SkillsProgressSummarizer>(
      root.reports->programProgressDetailRepository.Get());
  // The widget is given the bare address of the root, so the root has to outlive it.
  auto skills = std::make_shared<SkillsProgressWidgetPresenter>(
      root.refs.viewResolver->Resolve<SkillsProgressWidgetPresenter, ISkillsProgressWidgetView>(), profileID,
      summarizer, &root);
  // Scores that arrive later are shown while the widget still shows their child.
  summarizer->Updated =
      [weak = std::weak_ptr<SkillsProgressWidgetPresenter>(skills)](const Model::ProfileProgramID& key) {
        // The weak pointer lets the callback outlast the widget without owning it; a strong one
        // could tie widget and summarizer into a cycle that is never freed. The key check drops
        // late results: if scores for program 1 arrive after the user has moved on to program 2,
        // the stats stay as they are.
        if (auto widget = weak.lock(); widget && widget->IsVisible() && widget->ProfileProgramID() == key)
          widget->RefreshStats();
      };
  return std::make_shared<HomePresenter>(view, root.navigationBar, inbox, programs, skills);
}

// A bar per program over the view of contract "Level<n>", n counting from 1.
std::shared_ptr<LearningPathPresenter> HomeModule::MakeLearningPath() {
  // Stays empty when there is no program registry; the learning path is then built without bars.
  LearningPathPresenter::Bars bars;
  if (root.refs.programConfigRegistry) {
    const auto& programs = root.refs.programConfigRegistry->Entries();
    // The place in the registry decides the view: the third program has i = 2 and gets "Level3".
    // Reordering the entries therefore moves programs to other bars, and a further program needs a
    // further view contract.
    for (std::size_t i = 0; i < programs.size(); ++i)
      bars.push_back(std::make_shared<LearningPathProgressBarPresenter>(
          root.refs.viewResolver->Resolve<LearningPathProgressBarPresenter, ILearningPathProgressBarView>(
              "Level" + std::to_string(i + 1)),
          programs[i]));
  }
  // The bars are handed over by move, and a picked program opens the achievements page just as it
  // does from the home page.
  return std::make_shared<LearningPathPresenter>(
      root.refs.viewResolver->Resolve<LearningPathPresenter, ILearningPathView>(),
      root.reports->profileProgressRepository.Get(), std::move(bars),
      root.ProfileInformationRepository()->ProfileID(),
      [this](std::shared_ptr<Configuration::ProgramConfig> program) {
        root.NavigateToAchievementsPage(std::move(program));
      });
}

// Both weekly tabs work on one daily metrics presenter. Choosing a tab switches that presenter
// between time spent and keywords instead of changing to another page.
std::shared_ptr<OverallProgressPresenter> HomeModule::MakeOverallProgressPage() {
  auto page = std::make_shared<DailyMetricsPresenter>(
      root.refs.viewResolver->Resolve<DailyMetricsPresenter, IDailyMetricsView>(),
      root.reports->dailyMetricsReportRepository.Get(), root.ProfileInformationRepository()->ProfileID(),
      root.TimeSpentGraph(), root.KeywordGraph(), root.DailyMetricsStatistics(), root.HomeDateRange(),
      root.DateRangePicker());
  // The tab callbacks hold the metrics presenter by shared pointer, so it lives as long as they
  // do. The learning path is made anew for this page.
  return std::make_shared<OverallProgressPresenter>(
      root.refs.viewResolver->Resolve<OverallProgressPresenter, IOverallProgressView>(),
      root.ProfileInformationRepository()->ProfileID(), MakeLearningPath(),
      WeeklyMetricsTabs{page, [page] { page->SelectTimeSpent(); }, [page] { page->SelectKeywords(); }});
}

// Made without a program: NavigateToAchievementsPage sets it before each push. The table's rows
// come from the milestone pool that BindPoolSlots sets up.
std::shared_ptr<AchievementsPresenter> HomeModule::MakeAchievementsPage() {
  auto table = std::make_shared<MilestoneTablePresenter>(
      root.refs.viewResolver->Resolve<MilestoneTablePresenter, IMilestoneTableView>(),
      root.reports->milestonesSummaryRepository.Get(), root.home->milestoneTableItemPool.Get());
  return std::make_shared<AchievementsPresenter>(
      root.refs.viewResolver->Resolve<AchievementsPresenter, IAchievementsView>(),
      root.ProfileInformationRepository()->ProfileID(), table);
}

// The schedule is a keyword list page. Its group rows come from the root's
// KeywordGroupListItemPool, so rows returned by the page can be borrowed again through the root.
std::shared_ptr<KeywordListPresenter> AnalysisModule::MakeSchedulePage() {
  return std::make_shared<KeywordListPresenter>(
      root.refs.viewResolver->Resolve<KeywordListPresenter, IKeywordListView>(),
      root.ProfileInformationRepository()->ProfileID(), root.refs.programConfigRegistry,
      root.reports->programProgressDetailRepository.Get(), root.reports->keywordProficiencyGrouper.Get(),
      root.KeywordGroupListItemPool(), root.MakeProgramSelector(false));
}

// The info callback goes through the root, so each use builds a new popup and nothing is prepared
// along with the page.
std::shared_ptr<VocabularySizePresenter> AnalysisModule::MakeVocabularySizePage() {
  return std::make_shared<VocabularySizePresenter>(
      root.refs.viewResolver->Resolve<VocabularySizePresenter, IVocabularySizeView>(),
      root.ProfileInformationRepository()->ProfileID(), root.reports->vocabularySizeRepository.Get(),
      root.VocabularySizeGraph(), [this] { root.VocabularySizeInfoPopup(); });
}

}  // namespace VazDashboard::Ioc
