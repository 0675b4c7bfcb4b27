// The composition root's analysis pages and the bars of the tabbed pages.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/analysis/common/TabPageSetup.h"
#include "dashboard/analysis/handwriting/HandwritingActivityItemPresenter.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/IHandwritingActivityItemView.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/handwriting/WritingAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/progress/SpeechProgress.h"
#include "dashboard/analysis/reading/ItemSpacerPresenter.h"
#include "dashboard/analysis/reading/ItemSpacerView.h"
#include "dashboard/analysis/reading/ProgramButtonPresenter.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/analysis/reading/ReadingPortfolio.h"
#include "dashboard/analysis/reading/ReadingProgress.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/data/DefaultUnreadContentService.h"
#include "dashboard/data/KeywordsProficiencySummarizer.h"
#include "dashboard/data/ProgramConfig.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/widgets/ITogglePresenter.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/UnreadIndicator.h"
#include "dashboard/widgets/WeeklyGraphMember.h"

namespace VazDashboard::Ioc {

using namespace Repository;
using Presentation::Enums::PageId;

std::shared_ptr<ReadingAnalysisPresenter> AnalysisModule::MakeReadingAnalysisPage() {
  auto profileID = root.ProfileInformationRepository()->ProfileID();
  auto progress = std::make_shared<ReadingProgressPresenter>(
      root.refs.viewResolver->Resolve<ReadingProgressPresenter, IReadingProgressView>(), profileID,
      std::make_shared<Services::KeywordsProficiencySummarizer>(
          root.reports->programProgressDetailRepository.Get()));
  auto portfolio = std::make_shared<ReadingPortfolioPresenter>(
      root.refs.viewResolver->Resolve<ReadingPortfolioPresenter, IReadingPortfolioView>(), profileID,
      root.reports->programProgressDetailRepository.Get(), root.KeywordItemsPool(), root.MakeProgramFilter(),
      root.MakeProficiencyFilter());
  return std::make_shared<ReadingAnalysisPresenter>(
      root.refs.viewResolver->Resolve<ReadingAnalysisPresenter, IReadingAnalysisView>(), profileID,
      root.MakeTabBar(ReadingAnalysisPresenter::Setup()), std::move(progress), std::move(portfolio),
      [this] { root.NavigateToDeliverablesInfo(); });
}

std::shared_ptr<ProgramButtonPresenter> CompositionRoot::CreateProgramButton(
    std::shared_ptr<Configuration::ProgramConfig> program, const std::string& contract) {
  auto unread = std::make_shared<
      Services::DefaultUnreadContentService<Model::ProgramProgressModel, Model::ProfileProgramID>>(
      analysis->SharedStorage(UnreadContentStorageFile));
  return std::make_shared<ProgramButtonPresenter>(
      refs.viewResolver->Resolve<ProgramButtonPresenter, IProgramButtonView>(contract), std::move(program),
      std::make_shared<UnreadIndicatorPresenter>(
          refs.viewResolver->Resolve<UnreadIndicatorPresenter, IUnreadIndicatorView>(), std::move(unread)));
}

std::shared_ptr<ItemSpacerPresenter> CompositionRoot::CreateKeywordItemSpacer() {
  return std::make_shared<ItemSpacerPresenter>(refs.viewResolver->Resolve<ItemSpacerPresenter, IView>());
}

std::shared_ptr<DefaultPool<ItemSpacerPresenter>> CompositionRoot::CreateKeywordItemSpacerPool() {
  return std::make_shared<DefaultPool<ItemSpacerPresenter>>([this] { return CreateKeywordItemSpacer(); });
}

std::shared_ptr<HandwritingActivityItemPresenter> CompositionRoot::CreateHandwritingActivityItem() {
  return std::make_shared<HandwritingActivityItemPresenter>(
      refs.viewResolver->Resolve<HandwritingActivityItemPresenter, IHandwritingActivityItemView>(),
      HandwritingPortfolioItemPool());
}

std::shared_ptr<DefaultPool<HandwritingActivityItemPresenter>> CompositionRoot::CreateHandwritingActivityItemPool() {
  return std::make_shared<DefaultPool<HandwritingActivityItemPresenter>>(
      [this] { return CreateHandwritingActivityItem(); });
}

std::shared_ptr<PhonemeAnalysisPresenter> AnalysisModule::MakePhonemeAnalysisPage() {
  return std::make_shared<PhonemeAnalysisPresenter>(
      root.refs.viewResolver->Resolve<PhonemeAnalysisPresenter, IPhonemeAnalysisView>(),
      root.ProfileInformationRepository()->ProfileID(), root.analysis->phonemeStatisticsRepository.Get(),
      root.PhonemeItemPool());
}

std::shared_ptr<HandwritingAnalysisPresenter> HandwritingModule::MakePrewritingAnalysisPage() {
  return std::make_shared<HandwritingAnalysisPresenter>(
      root.refs.viewResolver->Resolve<HandwritingAnalysisPresenter, IHandwritingAnalysisView>(),
      root.MakeHandwritingDataSelector(), root.handwriting->prewritingAnalysisRepository.Get(),
      root.ProfileInformationRepository()->ProfileID(), root.MakeHandwritingGraph(), DayLabels(),
      root.WeekStartDay);
}

std::shared_ptr<SpeechAnalysisPresenter> SpeechModule::MakeSpeechAnalysisPage() {
  return std::make_shared<SpeechAnalysisPresenter>(
      root.refs.viewResolver->Resolve<SpeechAnalysisPresenter, ISpeechAnalysisView>(),
      root.ProfileInformationRepository()->ProfileID(), root.MakeTabBar(SpeechAnalysisPresenter::Setup()),
      std::make_shared<SpeechProgressPresenter>(
          root.refs.viewResolver->Resolve<SpeechProgressPresenter, ISpeechProgressView>(),
          root.speech->speechScoreDailyMetricsReportRepository.Get(),
          root.ProfileInformationRepository()->ProfileID(), root.SpeechCountGraph(), root.AccuracyGraph(),
          root.SpeechCountAndAccuracyStatistics(), root.SpeechAnalysisDateRange(),
          root.SpeechAnalysisDateRangePicker()),
      root.MakeSpeechPortfolio());
}

std::shared_ptr<PhotoCapturePresenter> HandwritingModule::MakePhotoCapturePage() {
  return std::make_shared<PhotoCapturePresenter>(
      root.refs.viewResolver->Resolve<PhotoCapturePresenter, IPhotoCaptureView>(),
      root.handwriting->mediaCaptureService.Get());
}

std::shared_ptr<HandwritingPortfolioPresenter> HandwritingModule::MakeWritingPortfolioPage() {
  return std::make_shared<HandwritingPortfolioPresenter>(
      root.refs.viewResolver->Resolve<HandwritingPortfolioPresenter, IHandwritingPortfolioView>(),
      root.handwriting->writingPortfolioPhotoService.Get(), root.HandwritingPortfolioItemPool(),
      root.refs.handwritingConfigRegistry,
      [this](const std::string& activityID, std::shared_ptr<Configuration::HandwritingItemConfig> item) {
        root.NavigateToHandwritingGalleryPage(activityID, std::move(item));
      },
      root.MakeHandwritingFilter(), root.ProfileInformationRepository()->ProfileID());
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

std::shared_ptr<WritingAnalysisPresenter> HandwritingModule::MakeWritingAnalysisPage() {
  return std::make_shared<WritingAnalysisPresenter>(
      root.refs.viewResolver->Resolve<WritingAnalysisPresenter, IWritingAnalysisView>(),
      root.MakeTabBar(WritingAnalysisPresenter::Setup()), root.handwriting->prewritingAnalysisPage.Get(),
      root.handwriting->writingPortfolioPage.Get());
}

}  // namespace VazDashboard::Ioc
