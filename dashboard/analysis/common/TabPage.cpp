/*
 * Runs a page of two tabs by turning selections on the tab bar into showing one tab presenter and
 * hiding the other. Show subscribes to the info button and the bar, and Hide or destruction undoes
 * it, so a hidden page does not react. The remembered tab id links the two: it decides whether a
 * show picks the default tab and whether a selection changes anything.
 */
#include "dashboard/analysis/common/TabPage.h"

#include <cctype>

#include "dashboard/analysis/common/TabPageSetup.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

std::string TabPageSetup::ToggleContract(std::size_t index) const {
  std::string tab = tabIDs.at(index);
  // Through unsigned char, because tolower is undefined for negative values. Contract "reading"
  // with tab "Progress" gives "reading.progress".
  for (auto& c : tab) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return contract + "." + tab;
}

TabPagePresenter::TabPagePresenter(ITabPageView* view, TabPageSetup setup,
                                   std::shared_ptr<ToggleGroupPresenter> tabBar,
                                   std::shared_ptr<IPresenter> firstTab,
                                   std::shared_ptr<IPresenter> secondTab)
    : BasePresenter(view),
      setup(std::move(setup)),
      tabBar(std::move(tabBar)),
      tabs{std::move(firstTab), std::move(secondTab)} {
  if (!view) return;
  // The parameter of the same name has been moved from, so the member must be named explicitly.
  if (this->tabBar && this->tabBar->View()) view->PlaceTabBar(this->tabBar->View());
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i] && tabs[i]->View()) view->PlaceTab(i, tabs[i]->View());
}

// The handlers capture this and must not outlive it, even when the page is destroyed while shown.
TabPagePresenter::~TabPagePresenter() { Unsubscribe(); }

void TabPagePresenter::SelectTab(std::size_t index) {
  if (tabBar) tabBar->SetSelected(index, true);
}

void TabPagePresenter::Show() {
  BasePresenter::Show();
  auto* view = TypedView();
  if (view && setup.navigateToInfo && !infoSubscription)
    infoSubscription = view->AddInfoButtonClicked([this] {
      if (setup.navigateToInfo) setup.navigateToInfo();
    });
  if (tabBar) {
    tabBar->Show();
    if (!tabSubscription)
      tabSubscription = tabBar->AddItemSelected([this](const std::string& id) { TabBar_ItemSelected(id); });
    // Must follow the subscription above: the notification is what records the tab id and shows
    // the first tab.
    if (!selectedTabID) tabBar->SelectDefault(true);
  }
  // Hooks run after the first selection, so they can read the selected tab. The pending undo
  // actions keep a repeated show from attaching them twice.
  if (undoOnHide.empty())
    for (auto& hook : setup.whileShown)
      if (hook) undoOnHide.push_back(hook(*this));
}

void TabPagePresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void TabPagePresenter::Unsubscribe() {
  if (infoSubscription) {
    if (auto* view = TypedView()) view->RemoveInfoButtonClicked(*infoSubscription);
    infoSubscription.reset();
  }
  if (tabSubscription) {
    if (tabBar) tabBar->RemoveItemSelected(*tabSubscription);
    tabSubscription.reset();
  }
  // Taken out first, so an undo action that leads back here finds nothing left to undo.
  auto undo = std::move(undoOnHide);
  undoOnHide.clear();
  for (auto& action : undo)
    if (action) action();
}

void TabPagePresenter::TabBar_ItemSelected(const std::string& id) {
  // Selecting the current tab again must not show it again, since showing is what loads its data.
  if (selectedTabID && *selectedTabID == id) return;
  selectedTabID = id;
  for (std::size_t shown = 0; shown < tabs.size(); ++shown) {
    if (id != setup.tabIDs[shown]) continue;
    // With two tabs, 1 - shown is the other one: 0 gives 1 and 1 gives 0.
    if (const auto& other = tabs[1 - shown]) other->Hide();
    if (const auto& tab = tabs[shown]) tab->Show();
    return;
  }
}

void TabPageView::PlaceTabBar(IView* tabBar) {
  if (tabBar) tabBar->SetParent(tabBarContainer ? tabBarContainer.Get() : transform());
}

void TabPageView::PlaceTab(std::size_t, IView* tab) {
  if (tab) tab->SetParent(tabContentContainer ? tabContentContainer.Get() : transform());
}

void TabPageView::Awake() {
  if (infoButton) infoButton->onClick.AddListener([this] { infoClicked.Raise(); });
}

}  // namespace VazDashboard
