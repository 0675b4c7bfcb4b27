// The composition root's navigation operations and popups.
#include "dashboard/core/root/CompositionRootModules.h"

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
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/data/DailyReportCardModel.h"
#include "dashboard/data/DefaultUnreadContentService.h"
#include "dashboard/data/IDailyReportService.h"
#include "dashboard/data/IWeeklyReportService.h"
#include "dashboard/data/ProfileInformationModel.h"
#include "dashboard/data/ProfileInformationRepository.h"
#include "dashboard/data/ProfileProgressRepository.h"
#include "dashboard/data/ProgramConfig.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/data/ProgramProgressDetailRepository.h"
#include "dashboard/data/SkillsProgressSummarizer.h"
#include "dashboard/data/WeeklyReportModel.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/DailyReport.h"
#include "dashboard/home/Home.h"
#include "dashboard/home/HoplarkSync.h"
#include "dashboard/home/LearningPathProgressBar.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "dashboard/home/OverallProgress.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/home/VocabularySizeInfo.h"
#include "dashboard/home/WeeklyReport.h"
#include "dashboard/home/WeeklyReportProgram.h"
#include "dashboard/widgets/DeliverablesInfo.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/ITogglePresenter.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/SnapScroller.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/UnreadIndicator.h"
#include "dashboard/widgets/ViewPlacement.h"

namespace VazDashboard::Ioc {

using namespace Repository;
using Presentation::Enums::PageId;

// Routes the root's navigation requests to the navigation service. Main pages go through ResetTo
// and replace what was shown, the achievements page is pushed, and popups go through Present as
// modals. Popups are either the root's shared ones or built for the call over a freshly resolved
// view, and their model is set before they are presented. A request on a disposed root, or one
// without a navigation service, is dropped silently. The page or popup passed to ResetTo or
// Present is obtained before that check runs, so it is created even when the request is then
// dropped.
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

// Uses Push where the main pages use PushAndReset. The guard comes first here, so a dropped
// request neither asks for the page nor changes its program.
void CompositionRoot::NavigateToAchievementsPage(std::shared_ptr<Configuration::ProgramConfig> program) {
  if (disposedValue || !refs.navigationService) return;
  auto page = AchievementsPage();
  // The program must be on the page before Push, because the push itself carries only the page.
  page->ProgramConfig = std::move(program);
  refs.navigationService->Push(page);
}

// Opened as a modal although it sits among the page navigations, so the page below is not reset.
// The popup getter runs only once the guard has passed.
void CompositionRoot::NavigateToPhotoCapture() {
  if (!disposedValue && refs.navigationService) refs.navigationService->PresentModal(PhotoCapturePage());
}

// Common exit of the popup methods. A popup built just for the call has no other owner here, so it
// is released with the caller's pointer when the request is dropped.
void CompositionRoot::Present(const std::shared_ptr<IPresenter>& popup) {
  if (!disposedValue && refs.navigationService) refs.navigationService->PresentModal(popup);
}

// Works on the root's photo popup, so the new picture is handed over first; presenting before that
// would open the popup without it.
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

// Shares its presenter and view types with the screen time popup. The "keywords" contract selects
// the other view, and the number is a keyword count instead of minutes, so contract and number
// have to be changed together.
void CompositionRoot::NavigateToRecommendedKeywordInformation() {
  Present(std::make_shared<GraphInformationPresenter>(
      refs.viewResolver->Resolve<GraphInformationPresenter, IGraphInformationView>("keywords"),
      RecommendedKeywordCount));
}

// Builds a new presenter on each call. The view resolver is used before Present checks anything,
// so it must be set even when the popup ends up not being shown.
void CompositionRoot::NavigateToDeliverablesInfo() {
  Present(std::make_shared<DeliverablesInfoPresenter>(
      refs.viewResolver->Resolve<DeliverablesInfoPresenter, IDeliverablesInfoView>()));
}

void CompositionRoot::VocabularySizeInfoPopup() {
  Present(std::make_shared<VocabularySizeInfoPresenter>(
      refs.viewResolver->Resolve<VocabularySizeInfoPresenter, IVocabularySizeInfoView>()));
}

// Each call gives a new list item with an unread indicator of its own. The indicators keep their
// state under the same storage file name, with ProfileProgramID as the key type, so what sets one
// program's entry apart from another's is the key and not the file.
std::shared_ptr<KeywordsProgressPresenter> HomeModule::MakeKeywordsProgressListItem() {
  auto unread = std::make_shared<
      Services::DefaultUnreadContentService<Model::ProgramProgressModel, Model::ProfileProgramID>>(
      SharedStorage(root.UnreadContentStorageFile));
  return std::make_shared<KeywordsProgressPresenter>(
      root.refs.viewResolver->Resolve<KeywordsProgressPresenter, IKeywordsProgressView>(),
      std::make_shared<UnreadIndicatorPresenter>(
          root.refs.viewResolver->Resolve<UnreadIndicatorPresenter, IUnreadIndicatorView>(),
          std::move(unread)));
}

// Takes the profile ID and the settings repository from the root, so the popup works on the same
// profile source as the pages.
void CompositionRoot::NavigateToHoplarkSync() {
  Present(std::make_shared<HoplarkSyncPresenter>(
      refs.viewResolver->Resolve<HoplarkSyncPresenter, IHoplarkSyncView>(),
      ProfileInformationRepository()->ProfileID(), ProfileSettingsRepository()));
}

// The flag selects one of two popups obtained from the root: true gives the add popup, false the
// remove popup. The words are set before presenting; with one word and true, the add popup
// receives that one word and is then shown.
void CompositionRoot::KeywordReschedulerPopup(const WordModels& words, bool reschedule) {
  auto popup = reschedule ? KeywordSchedulerAddPresenter() : KeywordSchedulerRemovePresenter();
  popup->SetModel(words);
  Present(popup);
}

// The repository is fetched once, so the profile data and the level given to the popup come from
// the same source. The popup is new for each report and gets its report before it is presented.
void CompositionRoot::ShowWeeklyReport(const WeeklyReport::Report& report) {
  auto profiles = ProfileInformationRepository();
  auto popup = std::make_shared<WeeklyReportPresenter>(
      refs.viewResolver->Resolve<WeeklyReportPresenter, IWeeklyReportView>(),
      WeeklyReportNotificationService(), profiles, profiles->Level());
  popup->SetModel(report);
  Present(popup);
}

// Follows the weekly popup's order, repository, popup, model, Present, but needs no notification
// service.
void CompositionRoot::ShowDailyReport(const Model::DailyReportCardModel& card) {
  auto profiles = ProfileInformationRepository();
  auto popup = std::make_shared<DailyReportPresenter>(
      refs.viewResolver->Resolve<DailyReportPresenter, IDailyReportView>(), profiles, profiles->Level());
  popup->SetModel(card);
  Present(popup);
}

}  // namespace VazDashboard::Ioc
