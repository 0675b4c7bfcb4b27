#include "dashboard/analysis/AnalysisPages.h"

namespace VazDashboard {

WritingAnalysisPresenter::WritingAnalysisPresenter(IWritingAnalysisView* view,
                                                   std::shared_ptr<ToggleGroupPresenter> tabBar,
                                                   std::shared_ptr<HandwritingAnalysisPresenter> prewritingPage,
                                                   std::shared_ptr<HandwritingPortfolioPresenter> portfolioPage)
    : PlaceholderPage(view),
      tabBar(std::move(tabBar)),
      prewritingPage(std::move(prewritingPage)),
      portfolioPage(std::move(portfolioPage)) {
  PlaceUnder(this->tabBar, view);
  if (this->tabBar) this->tabBar->AddItemSelected([this](const std::string& id) { ShowTab(id); });
}

void WritingAnalysisPresenter::Show() {
  PlaceholderPage::Show();
  // The portfolio page may have been shown on its own since.
  PlaceUnder(prewritingPage, TypedView());
  PlaceUnder(portfolioPage, TypedView());
  if (tabBar) {
    tabBar->Show();
    tabBar->SetSelected(std::string("Progress"), false);
  }
  ShowTab(tabBar ? tabBar->SelectedID().value_or("Progress") : "Progress");
}

void WritingAnalysisPresenter::Hide() {
  if (tabBar) tabBar->Hide();
  if (prewritingPage) prewritingPage->Hide();
  if (portfolioPage) portfolioPage->Hide();
  PlaceholderPage::Hide();
}

void WritingAnalysisPresenter::ShowTab(const std::string& id) {
  if (!IsVisible()) return;
  const bool progress = id != "Portfolio";
  if (prewritingPage) progress ? prewritingPage->Show() : prewritingPage->Hide();
  if (portfolioPage) progress ? portfolioPage->Hide() : portfolioPage->Show();
}

}  // namespace VazDashboard
