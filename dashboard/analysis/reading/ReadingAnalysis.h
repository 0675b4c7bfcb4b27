#pragma once
// The reading analysis page: the shared two-tab page over reading progress and the reading
// portfolio, with the deliverables info button; a detail button of the progress tab opens the
// portfolio on this week and that proficiency.
#include <functional>
#include <memory>

#include "dashboard/analysis/common/TabPage.h"
#include "dashboard/analysis/common/TabPageSetup.h"
#include "dashboard/analysis/reading/ReadingPortfolio.h"
#include "dashboard/analysis/reading/ReadingProgress.h"
#include "dashboard/widgets/PlaceholderPage.h"

namespace VazDashboard {

class IReadingAnalysisView : public virtual ITabPageView {};

class ReadingAnalysisPresenter : public TabPagePresenter {
 public:
  // The tab bar's contract and tab ids of the page.
  static TabPageSetup Setup(std::function<void()> navigateToInfoView = {});

  ReadingAnalysisPresenter(IReadingAnalysisView* view, ProfileIDValue liveProfileID,
                           std::shared_ptr<ToggleGroupPresenter> tabBar,
                           std::shared_ptr<ReadingProgressPresenter> readingProgress,
                           std::shared_ptr<ReadingPortfolioPresenter> readingPortfolio,
                           std::function<void()> navigateToInfoView);
  const std::shared_ptr<ReadingProgressPresenter>& ReadingProgress() const { return readingProgress; }
  const std::shared_ptr<ReadingPortfolioPresenter>& ReadingPortfolio() const { return readingPortfolio; }

  // Selects the portfolio tab, then this week and the proficiency on its filters.
  void DetailButtonClickedInProgress(Model::Proficiency proficiency);

 private:
  ProfileIDValue liveProfileID;
  std::shared_ptr<ReadingProgressPresenter> readingProgress;
  std::shared_ptr<ReadingPortfolioPresenter> readingPortfolio;
};

class ReadingAnalysisView : public TabPageView, public IReadingAnalysisView {
  DASHBOARD_PRESENTER_TYPE(ReadingAnalysisPresenter)
};

}  // namespace VazDashboard
