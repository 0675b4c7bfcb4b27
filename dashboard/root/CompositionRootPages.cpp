// The home module's navigation bar, home page and progress pages, and the analysis module's schedule and
// vocabulary pages.
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/configuration/NavigationBarItemConfigRegistry.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/programdetail/SkillsProgressSummarizer.h"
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

std::shared_ptr<ProfileInformationPresenter> HomeModule::MakeProfileInformation() {
  return std::make_shared<ProfileInformationPresenter>(
      ctx.refs.viewResolver->Resolve<ProfileInformationPresenter, IProfileInformationView>(),
      ctx.slots.ProfileInformationRepository()->Profile(), ctx.slots.CallBackActionsWithLauncherService());
}

void HomeModule::MakeNavigationBar() {
  auto* groupView = ctx.refs.viewResolver->Resolve<ToggleGroupPresenter, IToggleGroupView>(
      ctx.settings.NavBarToggleGroupContract);
  std::vector<std::shared_ptr<ITogglePresenter>> items;
  for (const auto& entry : ctx.refs.navigationBarItemConfigRegistry->Entries()) {
    auto* view = ctx.refs.viewResolver->Resolve<NavigationBarItemPresenter, INavigationBarItemView>();
    items.push_back(std::make_shared<NavigationBarItemPresenter>(view, entry.ID, entry.Name, entry.Sprite,
                                                                 GetNavSelector(entry.ID)));
  }
  auto group = std::make_shared<ToggleGroupPresenter>(groupView, std::move(items));
  auto* barView = ctx.refs.viewResolver->Resolve<NavigationBarPresenter, INavigationBarView>();
  navigationBar = std::make_shared<NavigationBarPresenter>(
      barView, group, profileInformation.Get(),
      ctx.refs.navigationService ? ctx.refs.navigationService->ActivePageLiveData() : nullptr);
}

std::function<void()> HomeModule::GetNavSelector(PageId pageId) {
  auto* analysis = ctx.analysis;
  auto* handwriting = ctx.handwriting;
  auto* speech = ctx.speech;
  switch (pageId) {
    case PageId::None:
      throw Engine::InvalidOperationException("[NavigationBarItemConfigRegistry] PageId is set to None");
    case PageId::OverallProgress:
      return [this] { NavigateToOverallProgressPage(); };
    case PageId::Achievement:
    case PageId::HandwritingGallery:
      return nullptr;
    case PageId::ReadingAnalysis:
      return [analysis] { analysis->NavigateToReadingAnalysisPage(); };
    case PageId::Schedule:
      return [analysis] { analysis->NavigateToSchedulePage(); };
    case PageId::VocabularySize:
      return [analysis] { analysis->NavigateToVocabularySizePage(); };
    case PageId::PhonemeAnalysis:
      return [analysis] { analysis->NavigateToPhonemeAnalysisPage(); };
    case PageId::HandwritingAnalysis:
      return [handwriting] { handwriting->NavigateToPrewritingAnalysisPage(); };
    case PageId::WritingPortfolio:
      return [handwriting] { handwriting->NavigateToWritingPortfolio(); };
    case PageId::SpeechAnalysis:
      return [speech] { speech->NavigateToSpeechAnalysisPage(); };
    case PageId::PhotoCapture:
      return [handwriting] { handwriting->NavigateToPhotoCapture(); };
    default:
      return [this] { NavigateToHomePage(); };
  }
}

std::vector<std::string> RootContext::DayLabels() const {
  std::vector<std::string> labels;
  for (const char* day : settings.Days) labels.push_back(Localization::Localization::LT(day));
  return labels;
}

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
  auto summarizer = std::make_shared<Services::SkillsProgressSummarizer>(
      ctx.reports->programProgressDetailRepository.Get());
  auto skills = std::make_shared<SkillsProgressWidgetPresenter>(
      ctx.refs.viewResolver->Resolve<SkillsProgressWidgetPresenter, ISkillsProgressWidgetView>(), profileID,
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
std::shared_ptr<LearningPathPresenter> HomeModule::MakeLearningPath() {
  LearningPathPresenter::Bars bars;
  if (ctx.refs.programConfigRegistry) {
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

std::shared_ptr<OverallProgressPresenter> HomeModule::MakeOverallProgressPage() {
  auto page = std::make_shared<DailyMetricsPresenter>(
      ctx.refs.viewResolver->Resolve<DailyMetricsPresenter, IDailyMetricsView>(),
      ctx.reports->dailyMetricsReportRepository.Get(), ctx.slots.ProfileInformationRepository()->ProfileID(),
      TimeSpentGraph(), KeywordGraph(), DailyMetricsStatistics(), HomeDateRange(), DateRangePicker());
  return std::make_shared<OverallProgressPresenter>(
      ctx.refs.viewResolver->Resolve<OverallProgressPresenter, IOverallProgressView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), MakeLearningPath(),
      WeeklyMetricsTabs{page, [page] { page->SelectTimeSpent(); }, [page] { page->SelectKeywords(); }});
}

std::shared_ptr<AchievementsPresenter> HomeModule::MakeAchievementsPage() {
  auto table = std::make_shared<MilestoneTablePresenter>(
      ctx.refs.viewResolver->Resolve<MilestoneTablePresenter, IMilestoneTableView>(),
      ctx.reports->milestonesSummaryRepository.Get(), milestoneTableItemPool.Get());
  return std::make_shared<AchievementsPresenter>(
      ctx.refs.viewResolver->Resolve<AchievementsPresenter, IAchievementsView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), table);
}

std::shared_ptr<KeywordListPresenter> AnalysisModule::MakeSchedulePage() {
  return std::make_shared<KeywordListPresenter>(
      ctx.refs.viewResolver->Resolve<KeywordListPresenter, IKeywordListView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), ctx.refs.programConfigRegistry,
      ctx.reports->programProgressDetailRepository.Get(), ctx.reports->keywordProficiencyGrouper.Get(),
      ctx.slots.KeywordGroupListItemPool(), MakeProgramSelector(false));
}

std::shared_ptr<VocabularySizePresenter> AnalysisModule::MakeVocabularySizePage() {
  return std::make_shared<VocabularySizePresenter>(
      ctx.refs.viewResolver->Resolve<VocabularySizePresenter, IVocabularySizeView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), ctx.reports->vocabularySizeRepository.Get(),
      VocabularySizeGraph(), [this] { VocabularySizeInfoPopup(); });
}

}  // namespace VazDashboard::Ioc
