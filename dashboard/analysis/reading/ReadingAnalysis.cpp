#include "dashboard/analysis/reading/ReadingAnalysis.h"

namespace VazDashboard {

TabPageSpec ReadingAnalysisPresenter::Spec(std::function<void()> navigateToInfoView) {
  TabPageSpec spec;
  spec.pageId = Presentation::Enums::PageId::ReadingAnalysis;
  spec.contract = "reading";
  spec.navigateToInfo = std::move(navigateToInfoView);
  return spec;
}

namespace {

TabPageSpec WithDetailHandler(TabPageSpec spec, const std::shared_ptr<ReadingProgressPresenter>& progress) {
  std::weak_ptr<ReadingProgressPresenter> weakProgress = progress;
  spec.whileShown.push_back([weakProgress](TabPagePresenter& page) -> std::function<void()> {
    auto shownProgress = weakProgress.lock();
    if (!shownProgress) return {};
    auto* reading = static_cast<ReadingAnalysisPresenter*>(&page);
    const int id = shownProgress->AddDetailButtonAction(
        [reading](Model::Proficiency proficiency) { reading->DetailButtonClickedInProgress(proficiency); });
    return [weakProgress, id] {
      if (auto later = weakProgress.lock()) later->RemoveDetailButtonAction(id);
    };
  });
  return spec;
}

}  // namespace

ReadingAnalysisPresenter::ReadingAnalysisPresenter(IReadingAnalysisView* view, ProfileIDValue liveProfileID,
                                                   std::shared_ptr<ToggleGroupPresenter> tabBar,
                                                   std::shared_ptr<ReadingProgressPresenter> readingProgress,
                                                   std::shared_ptr<ReadingPortfolioPresenter> readingPortfolio,
                                                   std::function<void()> navigateToInfoView)
    : TabPagePresenter(view, WithDetailHandler(Spec(std::move(navigateToInfoView)), readingProgress), std::move(tabBar),
                       readingProgress, readingPortfolio),
      liveProfileID(std::move(liveProfileID)),
      readingProgress(std::move(readingProgress)),
      readingPortfolio(std::move(readingPortfolio)) {}

void ReadingAnalysisPresenter::DetailButtonClickedInProgress(Model::Proficiency proficiency) {
  SelectTab(1);
  if (readingPortfolio) readingPortfolio->DetailButtonClicked(proficiency);
}

}  // namespace VazDashboard
