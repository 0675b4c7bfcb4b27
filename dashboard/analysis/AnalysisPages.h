#pragma once
// The skill pages: reading, phoneme, prewriting, speech, the writing portfolio and the writing
// analysis page that shows prewriting and the portfolio as its two tabs. Each keeps what it is
// given; its view shows the presenter's name.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/analysis/common/TabPage.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/data/PhonemeConfigRegistry.h"
#include "dashboard/data/PhonemeStatistics.h"
#include "dashboard/data/PrewritingAnalysis.h"
#include "dashboard/data/WritingPortfolio.h"
#include "dashboard/home/HomePages.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard {

class HandwritingPortfolioItemPresenter;
class HandwritingPortfolioFilterPresenter;

// A page with a tab bar ("Progress" first) placed on it.
template <class V, PageId Id>
class TabbedPage : public PlaceholderPage<V, Id> {
 public:
  TabbedPage(V* view, std::shared_ptr<ToggleGroupPresenter> tabBar)
      : PlaceholderPage<V, Id>(view), tabBar(std::move(tabBar)) {
    PlaceUnder(this->tabBar, view);
  }
  const std::shared_ptr<ToggleGroupPresenter>& TabBar() const { return tabBar; }
  void Show() override {
    PlaceholderPage<V, Id>::Show();
    if (!tabBar) return;
    tabBar->Show();
    tabBar->SetSelected(std::string("Progress"), false);
  }
  void Hide() override {
    if (tabBar) tabBar->Hide();
    PlaceholderPage<V, Id>::Hide();
  }

 private:
  std::shared_ptr<ToggleGroupPresenter> tabBar;
};

class IHandwritingAnalysisView : public virtual IView {};
class IHandwritingPortfolioView : public virtual IView {};
class IWritingAnalysisView : public virtual IView {};

// The prewriting tab of the writing analysis page.
class HandwritingAnalysisPresenter
    : public PlaceholderPage<IHandwritingAnalysisView, PageId::HandwritingAnalysis> {
 public:
  HandwritingAnalysisPresenter(
      IHandwritingAnalysisView* view, std::shared_ptr<ToggleGroupPresenter> dataSelector,
      std::shared_ptr<Repository::PrewritingAnalysis::IPrewritingAnalysisRepository> prewriting,
      ProfileIDValue profileID, std::shared_ptr<GraphPresenter> graph, std::vector<std::string> dayLabels,
      Engine::DayOfWeek weekStartDay)
      : PlaceholderPage(view),
        dataSelector(std::move(dataSelector)),
        prewriting(std::move(prewriting)),
        profileID(std::move(profileID)),
        graph(std::move(graph)),
        dayLabels(std::move(dayLabels)),
        weekStartDay(weekStartDay) {}
  const std::vector<std::string>& DayLabels() const { return dayLabels; }
  const std::shared_ptr<ToggleGroupPresenter>& DataSelector() const { return dataSelector; }
  const std::shared_ptr<GraphPresenter>& Graph() const { return graph; }

 private:
  std::shared_ptr<ToggleGroupPresenter> dataSelector;
  std::shared_ptr<Repository::PrewritingAnalysis::IPrewritingAnalysisRepository> prewriting;
  ProfileIDValue profileID;
  std::shared_ptr<GraphPresenter> graph;
  std::vector<std::string> dayLabels;
  Engine::DayOfWeek weekStartDay;
};

using GalleryAction =
    std::function<void(const std::string& activityID, std::shared_ptr<Configuration::HandwritingItemConfig>)>;

class HandwritingPortfolioPresenter
    : public PlaceholderPage<IHandwritingPortfolioView, PageId::WritingPortfolio> {
 public:
  HandwritingPortfolioPresenter(
      IHandwritingPortfolioView* view,
      std::shared_ptr<Services::WritingPortfolio::IWritingPortfolioPhotoService> photos,
      std::shared_ptr<IPool<HandwritingPortfolioItemPresenter>> itemPool,
      std::shared_ptr<Configuration::HandwritingConfigRegistry> handwriting, GalleryAction navigateToGallery,
      std::shared_ptr<HandwritingPortfolioFilterPresenter> filter, ProfileIDValue profileID)
      : PlaceholderPage(view),
        photos(std::move(photos)),
        itemPool(std::move(itemPool)),
        handwriting(std::move(handwriting)),
        navigateToGallery(std::move(navigateToGallery)),
        filter(std::move(filter)),
        profileID(std::move(profileID)) {}
  const std::shared_ptr<IPool<HandwritingPortfolioItemPresenter>>& ItemPool() const { return itemPool; }
  const std::shared_ptr<HandwritingPortfolioFilterPresenter>& Filter() const { return filter; }
  // Opens the gallery of an activity's handwriting item.
  void OpenGallery(const std::string& activityID, std::shared_ptr<Configuration::HandwritingItemConfig> item) {
    if (navigateToGallery) navigateToGallery(activityID, std::move(item));
  }

 private:
  std::shared_ptr<Services::WritingPortfolio::IWritingPortfolioPhotoService> photos;
  std::shared_ptr<IPool<HandwritingPortfolioItemPresenter>> itemPool;
  std::shared_ptr<Configuration::HandwritingConfigRegistry> handwriting;
  GalleryAction navigateToGallery;
  std::shared_ptr<HandwritingPortfolioFilterPresenter> filter;
  ProfileIDValue profileID;
};

// Two tabs: "Progress" (the prewriting page, first) and "Portfolio" (the writing portfolio page).
class WritingAnalysisPresenter : public PlaceholderPage<IWritingAnalysisView, PageId::HandwritingAnalysis> {
 public:
  WritingAnalysisPresenter(IWritingAnalysisView* view, std::shared_ptr<ToggleGroupPresenter> tabBar,
                           std::shared_ptr<HandwritingAnalysisPresenter> prewritingPage,
                           std::shared_ptr<HandwritingPortfolioPresenter> portfolioPage);
  const std::shared_ptr<ToggleGroupPresenter>& TabBar() const { return tabBar; }
  const std::shared_ptr<HandwritingAnalysisPresenter>& PrewritingPage() const { return prewritingPage; }
  const std::shared_ptr<HandwritingPortfolioPresenter>& PortfolioPage() const { return portfolioPage; }

  void Show() override;
  void Hide() override;

 private:
  void ShowTab(const std::string& id);

  std::shared_ptr<ToggleGroupPresenter> tabBar;
  std::shared_ptr<HandwritingAnalysisPresenter> prewritingPage;
  std::shared_ptr<HandwritingPortfolioPresenter> portfolioPage;
};

DASHBOARD_PLACEHOLDER_VIEW(HandwritingAnalysisPresenter, HandwritingAnalysisView, IHandwritingAnalysisView)
DASHBOARD_PLACEHOLDER_VIEW(HandwritingPortfolioPresenter, HandwritingPortfolioView, IHandwritingPortfolioView)
DASHBOARD_PLACEHOLDER_VIEW(WritingAnalysisPresenter, WritingAnalysisView, IWritingAnalysisView)

}  // namespace VazDashboard
