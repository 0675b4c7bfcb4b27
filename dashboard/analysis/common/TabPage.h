#pragma once
// The analysis pages with two tabs (reading, speech, handwriting): a tab bar over two tab
// presenters that share one content container, only the selected one shown. What differs from
// page to page is data: the page id, the contract of its tab bar, the two tab ids, an optional
// info button action and the hooks that run while the page is shown.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/analysis/common/TabPageSetup.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/ViewEvent.h"

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace VazDashboard {

class TabPagePresenter;

class ITabPageView : public virtual IView {
 public:
  virtual int AddInfoButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveInfoButtonClicked(int id) = 0;
  virtual void PlaceTabBar(IView* tabBar) = 0;
  // Both tabs go into the one content container.
  virtual void PlaceTab(std::size_t index, IView* tab) = 0;
};

class TabPagePresenter : public BasePresenter<ITabPageView>, public IPagePresenter {
 public:
  // Places the tab bar, then tab 0, then tab 1.
  TabPagePresenter(ITabPageView* view, TabPageSetup setup, std::shared_ptr<ToggleGroupPresenter> tabBar,
                   std::shared_ptr<IPresenter> firstTab, std::shared_ptr<IPresenter> secondTab);
  ~TabPagePresenter() override;

  Presentation::Enums::PageId PageId() const override { return setup.pageId; }
  const TabPageSetup& Setup() const { return setup; }
  const std::shared_ptr<ToggleGroupPresenter>& TabBar() const { return tabBar; }
  // Tab 0 or 1.
  const std::shared_ptr<IPresenter>& Tab(std::size_t index) const { return tabs.at(index); }
  // None until the first selection; kept across hides.
  const std::optional<std::string>& SelectedTabID() const { return selectedTabID; }
  void SetSelectedTabID(std::optional<std::string> id) { selectedTabID = std::move(id); }
  // Selects a tab on the bar with notification (the tab handler switches the content).
  void SelectTab(std::size_t index);

  // First show selects the bar's first tab; later shows keep the last one and reload nothing.
  void Show() override;
  // The tab bar and the tabs keep their state and reappear with the page.
  void Hide() override;

 private:
  void TabBar_ItemSelected(const std::string& id);
  void Unsubscribe();

  TabPageSetup setup;
  std::shared_ptr<ToggleGroupPresenter> tabBar;
  std::array<std::shared_ptr<IPresenter>, 2> tabs;
  std::optional<std::string> selectedTabID;
  std::optional<int> infoSubscription, tabSubscription;
  std::vector<std::function<void()>> undoOnHide;
};

// Editor-set: the info button (may be none), the tab bar's and the tabs' containers (the view's
// own object without them).
class TabPageView : public BaseView, public virtual ITabPageView {
 public:
  Engine::Ref<Engine::Button> infoButton;
  Engine::Ref<Engine::Transform> tabBarContainer;
  Engine::Ref<Engine::Transform> tabContentContainer;

  int AddInfoButtonClicked(std::function<void()> handler) override {
    return infoClicked.Add(std::move(handler));
  }
  void RemoveInfoButtonClicked(int id) override { infoClicked.Remove(id); }
  void PlaceTabBar(IView* tabBar) override;
  void PlaceTab(std::size_t index, IView* tab) override;

 protected:
  void Awake() override;

 private:
  ViewEvent infoClicked;
};

}  // namespace VazDashboard
