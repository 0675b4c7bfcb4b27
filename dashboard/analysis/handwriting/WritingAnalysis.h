#pragma once
// The writing analysis page: a tab bar over the handwriting progress tab (the week's accuracy and
// speed graphs) and the handwriting portfolio tab (the photos of the child's handwriting).
#include <memory>

#include "dashboard/analysis/common/TabPage.h"
#include "dashboard/analysis/common/TabPageSetup.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/ToggleGroup.h"

namespace VazDashboard {

// ---- The page ----

class IWritingAnalysisView : public virtual ITabPageView {};

class WritingAnalysisPresenter : public TabPagePresenter {
 public:
  // Page id, tab bar contract "writing" and the tab ids Progress and Portfolio.
  static TabPageSetup Setup();

  WritingAnalysisPresenter(IWritingAnalysisView* view, std::shared_ptr<ToggleGroupPresenter> tabBar,
                           std::shared_ptr<HandwritingAnalysisPresenter> writingProgress,
                           std::shared_ptr<HandwritingPortfolioPresenter> writingPortfolio)
      : TabPagePresenter(view, Setup(), std::move(tabBar), writingProgress, writingPortfolio),
        writingProgress(std::move(writingProgress)),
        writingPortfolio(std::move(writingPortfolio)) {}

  const std::shared_ptr<HandwritingAnalysisPresenter>& WritingProgress() const { return writingProgress; }
  const std::shared_ptr<HandwritingPortfolioPresenter>& WritingPortfolio() const { return writingPortfolio; }

 private:
  std::shared_ptr<HandwritingAnalysisPresenter> writingProgress;
  std::shared_ptr<HandwritingPortfolioPresenter> writingPortfolio;
};

class WritingAnalysisView : public TabPageView, public IWritingAnalysisView {
  DASHBOARD_PRESENTER_TYPE(WritingAnalysisPresenter)
};

}  // namespace VazDashboard
