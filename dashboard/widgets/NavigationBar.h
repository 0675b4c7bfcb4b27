/*
 * Splits the bar into a presenter, which decides what is placed and which button is marked, and a
 * view, which holds the scene references. The presenter reaches the view through
 * INavigationBarView, so it needs no scene types. The arrow is the view's own concern and does not
 * pass through the presenter.
 */
#pragma once
// The dashboard's navigation bar: the page buttons, scrolling sideways with an arrow while more
// lie beyond, and the selected child's name and picture; it marks the page being shown.
#include <memory>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/widgets/PlaceholderView.h"
#include "dashboard/widgets/ProfileInformation.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/ViewPlacement.h"
#include "platform/scene/Object.h"

namespace Engine {
class ScrollRect;
class Transform;
}  // namespace Engine

namespace VazDashboard {

// Both methods take the child's view and reparent it under the bar; the implementation here
// ignores null.
class INavigationBarView : public virtual IView {
 public:
  virtual void PlaceToggleGroup(IView* view) = 0;
  virtual void PlaceProfileInfo(IView* view) = 0;
};

// The toggle group, profile header and active page may each be null; the code checks them before
// use and skips that part of the work.
class NavigationBarPresenter : public BasePresenter<INavigationBarView> {
 public:
  using ActivePage = Model::Data::LiveData<std::shared_ptr<IPagePresenter>>;
  NavigationBarPresenter(INavigationBarView* view, std::shared_ptr<ToggleGroupPresenter> toggleGroup,
                         std::shared_ptr<ProfileInformationPresenter> profileHeader,
                         std::shared_ptr<ActivePage> activePage);
  ~NavigationBarPresenter() override;

  const std::shared_ptr<ToggleGroupPresenter>& ToggleGroup() const { return toggleGroup; }
  const std::shared_ptr<ProfileInformationPresenter>& ProfileHeader() const { return profileHeader; }

  void Show() override;
  void Hide() override;

 private:
  void ActivePageLiveData_ValueChanged(const std::shared_ptr<IPagePresenter>& page);

  std::shared_ptr<ToggleGroupPresenter> toggleGroup;
  std::shared_ptr<ProfileInformationPresenter> profileHeader;
  std::shared_ptr<ActivePage> activePage;
  // True from a Show that found an active page until the next Hide. It keeps Subscribe and
  // Unsubscribe paired when either method is called repeatedly.
  bool subscribed = false;
};

class NavigationBarView : public PlaceholderView, public INavigationBarView {
  DASHBOARD_PRESENTER_TYPE(NavigationBarPresenter)
 public:
  // A share of the scroll range, not pixels: within 2% of the end the arrow counts as no longer
  // needed.
  static constexpr float MinimumRemainingScrollPercentage = 0.02f;
  // Either may be left unset; the bar's own transform then serves as the parent.
  Engine::Ref<Engine::Transform> toggleGroupParent, profileInfoParent;
  Engine::Ref<Engine::GameObject> arrow;
  Engine::Ref<Engine::ScrollRect> scrollRect;

  void PlaceToggleGroup(IView* view) override;
  void PlaceProfileInfo(IView* view) override;
  void SetArrowVisible(bool visible);

 protected:
  void Awake() override;

 private:
  void OnScrollRectChanged();
};

}  // namespace VazDashboard
