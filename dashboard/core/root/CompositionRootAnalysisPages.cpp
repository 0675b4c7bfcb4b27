// The composition root's analysis pages and the bars of the tabbed pages.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/analysis/common/TabPage.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/progress/SpeechProgress.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/analysis/reading/ReadingPortfolio.h"
#include "dashboard/analysis/reading/ReadingProgress.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/data/KeywordProficiency.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/Filters.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/Toggles.h"
#include "dashboard/widgets/WeeklyGraphs.h"

namespace VazDashboard::Ioc {

using namespace Repository;
using Presentation::Enums::PageId;

std::shared_ptr<ReadingAnalysisPresenter> CompositionRoot::MakeReadingAnalysisPage() {
  auto profileID = ProfileInformationRepository()->ProfileID();
  auto progress = std::make_shared<ReadingProgressPresenter>(
      refs.viewResolver->Resolve<ReadingProgressPresenter, IReadingProgressView>(), profileID,
      std::make_shared<Services::KeywordsProficiencySummarizer>(
          reports->programProgressDetailRepository.Get()));
  auto portfolio = std::make_shared<ReadingPortfolioPresenter>(
      refs.viewResolver->Resolve<ReadingPortfolioPresenter, IReadingPortfolioView>(), profileID,
      reports->programProgressDetailRepository.Get(), KeywordItemsPool(), MakeProgramFilter(),
      MakeProficiencyFilter());
  return std::make_shared<ReadingAnalysisPresenter>(
      refs.viewResolver->Resolve<ReadingAnalysisPresenter, IReadingAnalysisView>(), profileID,
      MakeTabBar(ReadingAnalysisPresenter::Setup()), std::move(progress), std::move(portfolio),
      [this] { NavigateToDeliverablesInfo(); });
}

std::shared_ptr<PhonemeAnalysisPresenter> CompositionRoot::MakePhonemeAnalysisPage() {
  return std::make_shared<PhonemeAnalysisPresenter>(
      refs.viewResolver->Resolve<PhonemeAnalysisPresenter, IPhonemeAnalysisView>(),
      ProfileInformationRepository()->ProfileID(), analysis->phonemeStatisticsRepository.Get(),
      PhonemeItemPool());
}

std::shared_ptr<HandwritingAnalysisPresenter> CompositionRoot::MakePrewritingAnalysisPage() {
  return std::make_shared<HandwritingAnalysisPresenter>(
      refs.viewResolver->Resolve<HandwritingAnalysisPresenter, IHandwritingAnalysisView>(),
      MakeHandwritingDataSelector(), handwriting->prewritingAnalysisRepository.Get(),
      ProfileInformationRepository()->ProfileID(), MakeHandwritingGraph(), DayLabels(), WeekStartDay);
}

std::shared_ptr<SpeechAnalysisPresenter> CompositionRoot::MakeSpeechAnalysisPage() {
  return std::make_shared<SpeechAnalysisPresenter>(
      refs.viewResolver->Resolve<SpeechAnalysisPresenter, ISpeechAnalysisView>(),
      ProfileInformationRepository()->ProfileID(), MakeTabBar(SpeechAnalysisPresenter::Setup()),
      std::make_shared<SpeechProgressPresenter>(
          refs.viewResolver->Resolve<SpeechProgressPresenter, ISpeechProgressView>(),
          speech->speechScoreDailyMetricsReportRepository.Get(), ProfileInformationRepository()->ProfileID(),
          SpeechCountGraph(), AccuracyGraph(), SpeechCountAndAccuracyStatistics(), SpeechAnalysisDateRange(),
          SpeechAnalysisDateRangePicker()),
      MakeSpeechPortfolio());
}

std::shared_ptr<PhotoCapturePresenter> CompositionRoot::MakePhotoCapturePage() {
  return std::make_shared<PhotoCapturePresenter>(
      refs.viewResolver->Resolve<PhotoCapturePresenter, IPhotoCaptureView>(),
      handwriting->mediaCaptureService.Get());
}

std::shared_ptr<HandwritingPortfolioPresenter> CompositionRoot::MakeWritingPortfolioPage() {
  return std::make_shared<HandwritingPortfolioPresenter>(
      refs.viewResolver->Resolve<HandwritingPortfolioPresenter, IHandwritingPortfolioView>(),
      handwriting->writingPortfolioPhotoService.Get(), HandwritingPortfolioItemPool(),
      refs.handwritingConfigRegistry,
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
      refs.viewResolver->Resolve<WritingAnalysisPresenter, IWritingAnalysisView>(),
      MakeTabBar(WritingAnalysisPresenter::Setup()), handwriting->prewritingAnalysisPage.Get(),
      handwriting->writingPortfolioPage.Get());
}

}  // namespace VazDashboard::Ioc
