// The composition root's navigation operations and popups.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/data/DefaultUnreadContentService.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/DailyReport.h"
#include "dashboard/home/HomePages.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/PartnerSync.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/home/WeeklyReportPopup.h"
#include "dashboard/widgets/DeliverablesInfo.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/UnreadIndicator.h"

namespace VazDashboard::Ioc {

using namespace Repository;
using Presentation::Enums::PageId;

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

void CompositionRoot::NavigateToHoplarkSync() {
  Present(std::make_shared<HoplarkSyncPresenter>(
      refs.viewResolver->Resolve<HoplarkSyncPresenter, IHoplarkSyncView>(),
      ProfileInformationRepository()->ProfileID(), ProfileSettingsRepository()));
}

void CompositionRoot::KeywordReschedulerPopup(const WordModels& words, bool reschedule) {
  auto popup = reschedule ? KeywordSchedulerAddPresenter() : KeywordSchedulerRemovePresenter();
  popup->SetModel(words);
  Present(popup);
}

void CompositionRoot::ShowWeeklyReport(const WeeklyReport::Report& report) {
  auto profiles = ProfileInformationRepository();
  auto popup = std::make_shared<WeeklyReportPresenter>(
      refs.viewResolver->Resolve<WeeklyReportPresenter, IWeeklyReportView>(),
      WeeklyReportNotificationService(), profiles, profiles->Level());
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
