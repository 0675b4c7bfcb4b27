#pragma once
// The speech analysis page: the speech progress and speech portfolio tabs on the shared tab page.
#include <memory>

#include "dashboard/analysis/common/TabPage.h"
#include "dashboard/analysis/common/TabPageSetup.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/widgets/PlaceholderPage.h"

namespace VazDashboard {

class ISpeechAnalysisView : public virtual ITabPageView {};

class SpeechAnalysisPresenter : public TabPagePresenter {
 public:
  // Page id, tab bar contract "speech" and the tab ids Progress and Portfolio.
  static TabPageSetup Setup();

  SpeechAnalysisPresenter(ISpeechAnalysisView* view, ProfileIDValue profileIdLiveData,
                          std::shared_ptr<ToggleGroupPresenter> tabBar, std::shared_ptr<IPresenter> speechProgress,
                          std::shared_ptr<SpeechPortfolioPresenter> speechPortfolio)
      : TabPagePresenter(view, Setup(), std::move(tabBar), speechProgress, speechPortfolio),
        profileIdLiveData(std::move(profileIdLiveData)),
        speechProgress(std::move(speechProgress)),
        speechPortfolio(std::move(speechPortfolio)) {}

  const std::shared_ptr<IPresenter>& SpeechProgress() const { return speechProgress; }
  const std::shared_ptr<SpeechPortfolioPresenter>& SpeechPortfolio() const { return speechPortfolio; }

 private:
  ProfileIDValue profileIdLiveData;
  std::shared_ptr<IPresenter> speechProgress;
  std::shared_ptr<SpeechPortfolioPresenter> speechPortfolio;
};

class SpeechAnalysisView : public TabPageView, public ISpeechAnalysisView {
  DASHBOARD_PRESENTER_TYPE(SpeechAnalysisPresenter)
};

}  // namespace VazDashboard
