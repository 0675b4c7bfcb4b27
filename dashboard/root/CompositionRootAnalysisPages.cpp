// The analysis, speech and handwriting pages and the bars of the tabbed pages.
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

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
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/programdetail/KeywordsProficiencySummarizer.h"
#include "dashboard/data/unread/DefaultUnreadContentService.h"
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

// The two tab contents are made first, as locals, and then handed to the page that holds them. One
// profileID goes to all three, so the page and its tabs follow the same profile.
std::shared_ptr<ReadingAnalysisPresenter> AnalysisModule::MakeReadingAnalysisPage() {
  auto profileID = ctx.slots.ProfileInformationRepository()->ProfileID();
  // The progress tab sees the program details through a summarizer, while the portfolio below
  // reads the same repository slot directly. That slot belongs to the reports module, so
  // ctx.reports must be set before this page is made.
  auto progress = std::make_shared<ReadingProgressPresenter>(
      ctx.refs.viewResolver->Resolve<ReadingProgressPresenter, IReadingProgressView>(), profileID,
      std::make_shared<Services::KeywordsProficiencySummarizer>(
          ctx.reports->programProgressDetailRepository.Get()));
  auto portfolio = std::make_shared<ReadingPortfolioPresenter>(
      ctx.refs.viewResolver->Resolve<ReadingPortfolioPresenter, IReadingPortfolioView>(), profileID,
      ctx.reports->programProgressDetailRepository.Get(), ctx.slots.KeywordItemsPool(),
      ctx.MakeProgramFilter(), MakeProficiencyFilter());
  // C++ does not fix the order in which these arguments are evaluated. That is harmless for the
  // two moves, since no other argument reads progress or portfolio.
  return std::make_shared<ReadingAnalysisPresenter>(
      ctx.refs.viewResolver->Resolve<ReadingAnalysisPresenter, IReadingAnalysisView>(), profileID,
      ctx.MakeTabBar(ReadingAnalysisPresenter::Setup()), std::move(progress), std::move(portfolio),
      [this] { NavigateToDeliverablesInfo(); });
}

// The contract chooses the view of the button only; its unread indicator is resolved without one.
// Each call makes a new button with its own unread service, all of them built over the storage for
// the one UnreadContentStorageFile setting.
std::shared_ptr<ProgramButtonPresenter> AnalysisModule::CreateProgramButton(
    std::shared_ptr<Configuration::ProgramConfig> program, const std::string& contract) {
  auto unread = std::make_shared<
      Services::DefaultUnreadContentService<Model::ProgramProgressModel, Model::ProfileProgramID>>(
      ctx.SharedStorage(ctx.settings.UnreadContentStorageFile));
  return std::make_shared<ProgramButtonPresenter>(
      ctx.Views()->Resolve<ProgramButtonPresenter, IProgramButtonView>(contract), std::move(program),
      std::make_shared<UnreadIndicatorPresenter>(
          ctx.Views()->Resolve<UnreadIndicatorPresenter, IUnreadIndicatorView>(), std::move(unread)));
}

std::shared_ptr<ItemSpacerPresenter> AnalysisModule::CreateKeywordItemSpacer() {
  return std::make_shared<ItemSpacerPresenter>(ctx.Views()->Resolve<ItemSpacerPresenter, IView>());
}

// Each call returns a new pool, so a caller that wants to reuse spacers must keep the pool it got.
// The pool's factory captures this and needs the module to be alive whenever it makes another
// spacer.
std::shared_ptr<DefaultPool<ItemSpacerPresenter>> AnalysisModule::CreateKeywordItemSpacerPool() {
  return std::make_shared<DefaultPool<ItemSpacerPresenter>>([this] { return CreateKeywordItemSpacer(); });
}

// An activity item is given the pool of portfolio items rather than items of its own, so all
// activity items draw from what the same accessor returns.
std::shared_ptr<HandwritingActivityItemPresenter> HandwritingModule::CreateHandwritingActivityItem() {
  return std::make_shared<HandwritingActivityItemPresenter>(
      ctx.Views()->Resolve<HandwritingActivityItemPresenter, IHandwritingActivityItemView>(),
      ctx.slots.HandwritingPortfolioItemPool());
}

std::shared_ptr<DefaultPool<HandwritingActivityItemPresenter>>
HandwritingModule::CreateHandwritingActivityItemPool() {
  return std::make_shared<DefaultPool<HandwritingActivityItemPresenter>>(
      [this] { return CreateHandwritingActivityItem(); });
}

// The repository comes straight from this module's slot, which makes it on first use together with
// the data source chosen in Bind.
std::shared_ptr<PhonemeAnalysisPresenter> AnalysisModule::MakePhonemeAnalysisPage() {
  return std::make_shared<PhonemeAnalysisPresenter>(
      ctx.refs.viewResolver->Resolve<PhonemeAnalysisPresenter, IPhonemeAnalysisView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), phonemeStatisticsRepository.Get(),
      ctx.slots.PhonemeItemPool());
}

// The data selector and the graph come from Make functions, not slots: MakeHandwritingGraph
// returns a different graph on each call, so a page never shares its graph with another. The
// week's start day is read here, once, as the page is made.
std::shared_ptr<HandwritingAnalysisPresenter> HandwritingModule::MakePrewritingAnalysisPage() {
  return std::make_shared<HandwritingAnalysisPresenter>(
      ctx.refs.viewResolver->Resolve<HandwritingAnalysisPresenter, IHandwritingAnalysisView>(),
      MakeHandwritingDataSelector(), prewritingAnalysisRepository.Get(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), MakeHandwritingGraph(), ctx.DayLabels(),
      ctx.settings.WeekStartDay);
}

// Builds the whole speech page in one expression: the tab bar, the progress tab with its graphs,
// statistics and date range, and the portfolio. The compiler may evaluate these arguments in any
// order, so none of them may rely on another having been made before it. If an order of creation
// ever matters, use locals, as MakeSpeechPlayer does.
std::shared_ptr<SpeechAnalysisPresenter> SpeechModule::MakeSpeechAnalysisPage() {
  return std::make_shared<SpeechAnalysisPresenter>(
      ctx.refs.viewResolver->Resolve<SpeechAnalysisPresenter, ISpeechAnalysisView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), ctx.MakeTabBar(SpeechAnalysisPresenter::Setup()),
      std::make_shared<SpeechProgressPresenter>(
          ctx.refs.viewResolver->Resolve<SpeechProgressPresenter, ISpeechProgressView>(),
          speechScoreDailyMetricsReportRepository.Get(),
          ctx.slots.ProfileInformationRepository()->ProfileID(), SpeechCountGraph(), AccuracyGraph(),
          SpeechCountAndAccuracyStatistics(), SpeechAnalysisDateRange(), SpeechAnalysisDateRangePicker()),
      MakeSpeechPortfolio());
}

// The capture service is read from the same slot as in MakeHandwritingGalleryPage, so both pages
// work with one service.
std::shared_ptr<PhotoCapturePresenter> HandwritingModule::MakePhotoCapturePage() {
  return std::make_shared<PhotoCapturePresenter>(
      ctx.refs.viewResolver->Resolve<PhotoCapturePresenter, IPhotoCaptureView>(), mediaCaptureService.Get());
}

// The portfolio does not navigate by itself: it calls back with the activity and the chosen item,
// and the module opens the gallery. The lambda captures this, so the module must outlive the page.
std::shared_ptr<HandwritingPortfolioPresenter> HandwritingModule::MakeWritingPortfolioPage() {
  return std::make_shared<HandwritingPortfolioPresenter>(
      ctx.refs.viewResolver->Resolve<HandwritingPortfolioPresenter, IHandwritingPortfolioView>(),
      writingPortfolioPhotoService.Get(), ctx.slots.HandwritingPortfolioItemPool(),
      ctx.refs.handwritingConfigRegistry,
      [this](const std::string& activityID, std::shared_ptr<Configuration::HandwritingItemConfig> item) {
        // The item arrives by value and is moved on. It must not be null here, because the gallery
        // navigation throws for a null item once its own guard has passed.
        NavigateToHandwritingGalleryPage(activityID, std::move(item));
      },
      MakeHandwritingFilter(), ctx.slots.ProfileInformationRepository()->ProfileID());
}

// Makes one toggle per tab ID, in the order of setup.tabIDs, and groups them under one bar. For
// two tabs, i runs over 0 and 1, the views are resolved with ToggleContract(0) and
// ToggleContract(1), and the toggles receive tabIDs[0] and tabIDs[1]. An empty list gives a group
// without toggles. A view resolver must be set before this is called.
std::shared_ptr<ToggleGroupPresenter> RootContext::MakeTabBar(const TabPageSetup& setup) const {
  std::vector<std::shared_ptr<ITogglePresenter>> toggles;
  for (std::size_t i = 0; i < setup.tabIDs.size(); ++i)
    toggles.push_back(std::make_shared<TogglePresenter>(
        refs.viewResolver->Resolve<TogglePresenter, IToggleView>(setup.ToggleContract(i)), setup.tabIDs[i],
        setup.tabIDs[i]));
  // The bar has a contract of its own, separate from those of its toggles. The toggles are moved
  // in, so the vector must not be used after this.
  return std::make_shared<ToggleGroupPresenter>(
      refs.viewResolver->Resolve<ToggleGroupPresenter, IToggleGroupView>(setup.contract), std::move(toggles));
}

// Unlike the reading page, which makes its tab contents in place, this one takes both from slots.
// They are therefore the same objects that other users of those slots get, and asking for this
// page also makes either one that does not exist yet.
std::shared_ptr<WritingAnalysisPresenter> HandwritingModule::MakeWritingAnalysisPage() {
  return std::make_shared<WritingAnalysisPresenter>(
      ctx.refs.viewResolver->Resolve<WritingAnalysisPresenter, IWritingAnalysisView>(),
      ctx.MakeTabBar(WritingAnalysisPresenter::Setup()), prewritingAnalysisPage.Get(),
      writingPortfolioPage.Get());
}

}  // namespace VazDashboard::Ioc
