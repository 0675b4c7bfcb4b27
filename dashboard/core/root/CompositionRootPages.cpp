// The composition root's navigation bar, home page and progress pages.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/data/KeywordProficiency.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/DailyMetrics.h"
#include "dashboard/home/HomePages.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/ProgressWidgets.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/Toggles.h"
#include "dashboard/widgets/WeeklyGraphs.h"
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
  auto* groupView =
      refs.viewResolver->Resolve<ToggleGroupPresenter, IToggleGroupView>(NavBarToggleGroupContract);
  std::vector<std::shared_ptr<ITogglePresenter>> items;
  for (const auto& entry : refs.navigationBarItemConfigRegistry->Entries()) {
    auto* view = refs.viewResolver->Resolve<NavigationBarItemPresenter, INavigationBarItemView>();
    items.push_back(std::make_shared<NavigationBarItemPresenter>(view, entry.ID, entry.Name, entry.Sprite,
                                                                 GetNavSelector(entry.ID)));
  }
  auto group = std::make_shared<ToggleGroupPresenter>(groupView, std::move(items));
  auto* barView = refs.viewResolver->Resolve<NavigationBarPresenter, INavigationBarView>();
  return std::make_shared<NavigationBarPresenter>(
      barView, group, home->profileInformation.Get(),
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
      refs.programConfigRegistry, reports->profileProgressRepository.Get(),
      [this](std::shared_ptr<Configuration::ProgramConfig> program) { NavigateToAchievementsPage(program); });
  auto summarizer =
      std::make_shared<Services::SkillsProgressSummarizer>(reports->programProgressDetailRepository.Get());
  auto skills = std::make_shared<SkillsProgressWidgetPresenter>(
      refs.viewResolver->Resolve<SkillsProgressWidgetPresenter, ISkillsProgressWidgetView>(), profileID,
      summarizer, this);
  // Scores that arrive later are shown while the widget still shows their child.
  summarizer->Updated =
      [weak = std::weak_ptr<SkillsProgressWidgetPresenter>(skills)](const Model::ProfileProgramID& key) {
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
      refs.viewResolver->Resolve<LearningPathPresenter, ILearningPathView>(),
      reports->profileProgressRepository.Get(), std::move(bars), ProfileInformationRepository()->ProfileID(),
      [this](std::shared_ptr<Configuration::ProgramConfig> program) {
        NavigateToAchievementsPage(std::move(program));
      });
}

std::shared_ptr<OverallProgressPresenter> CompositionRoot::MakeOverallProgressPage() {
  auto page = std::make_shared<DailyMetricsPresenter>(
      refs.viewResolver->Resolve<DailyMetricsPresenter, IDailyMetricsView>(),
      reports->dailyMetricsReportRepository.Get(), ProfileInformationRepository()->ProfileID(),
      TimeSpentGraph(), KeywordGraph(), DailyMetricsStatistics(), HomeDateRange(), DateRangePicker());
  return std::make_shared<OverallProgressPresenter>(
      refs.viewResolver->Resolve<OverallProgressPresenter, IOverallProgressView>(),
      ProfileInformationRepository()->ProfileID(), MakeLearningPath(),
      WeeklyMetricsTabs{page, [page] { page->SelectTimeSpent(); }, [page] { page->SelectKeywords(); }});
}

std::shared_ptr<AchievementsPresenter> CompositionRoot::MakeAchievementsPage() {
  auto table = std::make_shared<MilestoneTablePresenter>(
      refs.viewResolver->Resolve<MilestoneTablePresenter, IMilestoneTableView>(),
      reports->milestonesSummaryRepository.Get(), home->milestoneTableItemPool.Get());
  return std::make_shared<AchievementsPresenter>(
      refs.viewResolver->Resolve<AchievementsPresenter, IAchievementsView>(),
      ProfileInformationRepository()->ProfileID(), table);
}

std::shared_ptr<KeywordListPresenter> CompositionRoot::MakeSchedulePage() {
  return std::make_shared<KeywordListPresenter>(
      refs.viewResolver->Resolve<KeywordListPresenter, IKeywordListView>(),
      ProfileInformationRepository()->ProfileID(), refs.programConfigRegistry,
      reports->programProgressDetailRepository.Get(), reports->keywordProficiencyGrouper.Get(),
      KeywordGroupListItemPool(), MakeProgramSelector(false));
}

std::shared_ptr<VocabularySizePresenter> CompositionRoot::MakeVocabularySizePage() {
  return std::make_shared<VocabularySizePresenter>(
      refs.viewResolver->Resolve<VocabularySizePresenter, IVocabularySizeView>(),
      ProfileInformationRepository()->ProfileID(), reports->vocabularySizeRepository.Get(),
      VocabularySizeGraph(), [this] { VocabularySizeInfoPopup(); });
}

}  // namespace VazDashboard::Ioc
