#include "dashboard/analysis/reading/ReadingAnalysis.h"

namespace VazDashboard {

TabPageSetup ReadingAnalysisPresenter::Setup(std::function<void()> navigateToInfoView) {
  TabPageSetup setup;
  setup.pageId = Presentation::Enums::PageId::ReadingAnalysis;
  setup.contract = "reading";
  setup.navigateToInfo = std::move(navigateToInfoView);
  return setup;
}

namespace {

TabPageSetup WithDetailHandler(TabPageSetup setup, const std::shared_ptr<ReadingProgressPresenter>& progress) {
  std::weak_ptr<ReadingProgressPresenter> weakProgress = progress;
  setup.whileShown.push_back([weakProgress](TabPagePresenter& page) -> std::function<void()> {
    auto shownProgress = weakProgress.lock();
    if (!shownProgress) return {};
    auto* reading = static_cast<ReadingAnalysisPresenter*>(&page);
    const int id = shownProgress->AddDetailButtonAction(
        [reading](Model::Proficiency proficiency) { reading->DetailButtonClickedInProgress(proficiency); });
    return [weakProgress, id] {
      if (auto later = weakProgress.lock()) later->RemoveDetailButtonAction(id);
    };
  });
  return setup;
}

}  // namespace

ReadingAnalysisPresenter::ReadingAnalysisPresenter(IReadingAnalysisView* view, ProfileIDValue liveProfileID,
                                                   std::shared_ptr<ToggleGroupPresenter> tabBar,
                                                   std::shared_ptr<ReadingProgressPresenter> readingProgress,
                                                   std::shared_ptr<ReadingPortfolioPresenter> readingPortfolio,
                                                   std::function<void()> navigateToInfoView)
    : TabPagePresenter(view, WithDetailHandler(Setup(std::move(navigateToInfoView)), readingProgress), std::move(tabBar),
                       readingProgress, readingPortfolio),
      liveProfileID(std::move(liveProfileID)),
      readingProgress(std::move(readingProgress)),
      readingPortfolio(std::move(readingPortfolio)) {}

void ReadingAnalysisPresenter::DetailButtonClickedInProgress(Model::Proficiency proficiency) {
  SelectTab(1);
  if (readingPortfolio) readingPortfolio->DetailButtonClicked(proficiency);
}

}  // namespace VazDashboard
