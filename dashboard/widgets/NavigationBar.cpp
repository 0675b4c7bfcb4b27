/*
 * Keeps the marked page button in step with the active page. The presenter puts the toggle group
 * and profile header into the view, then listens to the active page between Show and Hide; each
 * change reaches the group as the name of the page's id. Apart from that, the view listens to its
 * scroll rect and switches the arrow by how far the position is from the end.
 */
#include "dashboard/widgets/NavigationBar.h"

#include <cmath>

#include "dashboard/core/DashboardBehaviour.h"
#include "dashboard/core/ViewNames.h"
#include "dashboard/widgets/ProfileInformation.h"
#include "engine/localization/Localization.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

using Presentation::Enums::PageId;

NavigationBarPresenter::NavigationBarPresenter(INavigationBarView* view,
                                               std::shared_ptr<ToggleGroupPresenter> toggleGroup,
                                               std::shared_ptr<ProfileInformationPresenter> profileHeader,
                                               std::shared_ptr<ActivePage> activePage)
    : BasePresenter(view),
      toggleGroup(std::move(toggleGroup)),
      profileHeader(std::move(profileHeader)),
      activePage(std::move(activePage)) {
  if (view) {
    view->SetName(ViewNames::NavigationBar);
    // The members are meant here: the constructor's parameters of the same names have already been
    // moved from.
    if (this->toggleGroup) view->PlaceToggleGroup(this->toggleGroup->View());
    if (this->profileHeader) view->PlaceProfileInfo(this->profileHeader->View());
  }
  if (this->toggleGroup) this->toggleGroup->SelectDefault(false);
}

NavigationBarPresenter::~NavigationBarPresenter() {
  // The handler holds a bare pointer to this presenter, while the shared live data may outlive it.
  if (subscribed && activePage)
    activePage->ValueChanged().Unsubscribe({this, &NavigationBarPresenter::ActivePageLiveData_ValueChanged});
}

void NavigationBarPresenter::Show() {
  if (IsVisible()) return;  // subscribed already
  BasePresenter::Show();
  if (profileHeader) profileHeader->Show();
  if (toggleGroup) toggleGroup->Show();
  if (activePage && !subscribed)
    activePage->ValueChanged().Subscribe({this, &NavigationBarPresenter::ActivePageLiveData_ValueChanged});
  // Stays false without an active page, so Hide and the destructor have nothing to unsubscribe.
  subscribed = activePage != nullptr;
}

void NavigationBarPresenter::Hide() {
  BasePresenter::Hide();
  if (toggleGroup) toggleGroup->Hide();
  if (subscribed && activePage)
    activePage->ValueChanged().Unsubscribe({this, &NavigationBarPresenter::ActivePageLiveData_ValueChanged});
  subscribed = false;
}

void NavigationBarPresenter::ActivePageLiveData_ValueChanged(const std::shared_ptr<IPagePresenter>& page) {
  // NavigationBarItemPresenter builds its id with the same EnumName call, which is what makes the
  // two strings match. No page selects the empty id.
  if (toggleGroup)
    toggleGroup->SetSelected(page ? std::string(Engine::EnumName(page->PageId())) : std::string(), false);
}

void NavigationBarView::PlaceToggleGroup(IView* view) {
  // Without an assigned parent the group goes directly under the bar.
  if (view) view->SetParent(toggleGroupParent ? toggleGroupParent.Get() : transform());
}

void NavigationBarView::PlaceProfileInfo(IView* view) {
  if (view) view->SetParent(profileInfoParent ? profileInfoParent.Get() : transform());
}

void NavigationBarView::SetArrowVisible(bool visible) {
  if (arrow) arrow->SetActive(visible);
}

void NavigationBarView::OnScrollRectChanged() {
  // Position 1 is the far end. At 0.95 the remaining 0.05 exceeds 0.02 and the arrow shows; at
  // 0.99 it hides.
  if (scrollRect)
    SetArrowVisible(std::fabs(1 - scrollRect->horizontalNormalizedPosition()) >
                    MinimumRemainingScrollPercentage);
}

void NavigationBarView::Awake() {
  if (scrollRect) scrollRect->onValueChanged.AddListener([this](Engine::Vector2) { OnScrollRectChanged(); });
}

}  // namespace VazDashboard
