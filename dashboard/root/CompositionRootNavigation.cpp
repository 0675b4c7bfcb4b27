// The feature modules' navigation operations and popups.
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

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
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/dailyreport/DailyReportCardModel.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/data/programdetail/SkillsProgressSummarizer.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "dashboard/data/unread/DefaultUnreadContentService.h"
#include "dashboard/data/weeklyreport/IWeeklyReportService.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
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

void HomeModule::NavigateToHomePage() { ctx.ResetTo(HomePage()); }
void HomeModule::NavigateToOverallProgressPage() { ctx.ResetTo(OverallProgressPage()); }
void AnalysisModule::NavigateToSchedulePage() { ctx.ResetTo(SchedulePage()); }
void AnalysisModule::NavigateToReadingAnalysisPage() { ctx.ResetTo(ReadingAnalysisPage()); }
void AnalysisModule::NavigateToVocabularySizePage() { ctx.ResetTo(VocabularySizePage()); }
void AnalysisModule::NavigateToPhonemeAnalysisPage() { ctx.ResetTo(PhonemeAnalysisPage()); }
void HandwritingModule::NavigateToPrewritingAnalysisPage() { ctx.ResetTo(WritingAnalysisPage()); }
void HandwritingModule::NavigateToWritingPortfolio() { ctx.ResetTo(WritingPortfolioPage()); }
void SpeechModule::NavigateToSpeechAnalysisPage() { ctx.ResetTo(SpeechAnalysisPage()); }

void HomeModule::NavigateToReadingAnalysisPage() { ctx.analysis->NavigateToReadingAnalysisPage(); }
void HomeModule::NavigateToPhonemeAnalysisPage() { ctx.analysis->NavigateToPhonemeAnalysisPage(); }
void HomeModule::NavigateToPrewritingAnalysisPage() { ctx.handwriting->NavigateToPrewritingAnalysisPage(); }
void HomeModule::NavigateToSpeechAnalysisPage() { ctx.speech->NavigateToSpeechAnalysisPage(); }

void HomeModule::NavigateToAchievementsPage(std::shared_ptr<Configuration::ProgramConfig> program) {
  if (!ctx.Live() || !ctx.refs.navigationService) return;
  auto page = AchievementsPage();
  page->ProgramConfig = std::move(program);
  ctx.Push(page);
}

void HandwritingModule::NavigateToPhotoCapture() {
  if (ctx.Live() && ctx.refs.navigationService) ctx.Present(PhotoCapturePage());
}

void HandwritingModule::NavigateToPhotoPresenter(std::shared_ptr<Engine::Sprite> picture) {
  auto popup = PhotoPopup();
  popup->PresentPhoto(std::move(picture));
  ctx.Present(popup);
}

void AnalysisModule::NavigateToPhonemeInformation() { ctx.Present(PhonemeInformationPopup()); }

void HomeModule::NavigateToScreenTimeInformation() {
  ctx.Present(std::make_shared<GraphInformationPresenter>(
      ctx.Views()->Resolve<GraphInformationPresenter, IGraphInformationView>(),
      static_cast<int>(ctx.settings.ScreenTimeLimit.TotalMinutes())));
}

void HomeModule::NavigateToRecommendedKeywordInformation() {
  ctx.Present(std::make_shared<GraphInformationPresenter>(
      ctx.Views()->Resolve<GraphInformationPresenter, IGraphInformationView>("keywords"),
      ctx.settings.RecommendedKeywordCount));
}

void AnalysisModule::NavigateToDeliverablesInfo() {
  ctx.Present(std::make_shared<DeliverablesInfoPresenter>(
      ctx.Views()->Resolve<DeliverablesInfoPresenter, IDeliverablesInfoView>()));
}

void AnalysisModule::VocabularySizeInfoPopup() {
  ctx.Present(std::make_shared<VocabularySizeInfoPresenter>(
      ctx.Views()->Resolve<VocabularySizeInfoPresenter, IVocabularySizeInfoView>()));
}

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

void HomeModule::NavigateToHoplarkSync() {
  ctx.Present(std::make_shared<HoplarkSyncPresenter>(
      ctx.Views()->Resolve<HoplarkSyncPresenter, IHoplarkSyncView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), ctx.reports->ProfileSettingsRepository()));
}

void AnalysisModule::KeywordReschedulerPopup(const WordModels& words, bool reschedule) {
  auto popup = reschedule ? KeywordSchedulerAddPresenter() : KeywordSchedulerRemovePresenter();
  popup->SetModel(words);
  ctx.Present(popup);
}

void HomeModule::ShowWeeklyReport(const WeeklyReport::Report& report) {
  auto profiles = ctx.slots.ProfileInformationRepository();
  auto popup = std::make_shared<WeeklyReportPresenter>(
      ctx.Views()->Resolve<WeeklyReportPresenter, IWeeklyReportView>(),
      ctx.slots.WeeklyReportNotificationService(), profiles, profiles->Level());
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

}  // namespace VazDashboard::Ioc
