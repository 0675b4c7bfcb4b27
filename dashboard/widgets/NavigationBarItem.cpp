/*
 * Drives one page button. A tap goes from the view to View_Clicked, which runs the action and then
 * reports the id to the listeners; it does not mark the button itself. The mark arrives through
 * SetIsSelected, which recolours the view and records the state.
 */
#include "dashboard/widgets/NavigationBarItem.h"

#include "dashboard/core/ViewNames.h"
#include "engine/localization/Localization.h"
#include "platform/assets/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

using Presentation::Enums::PageId;

NavigationBarItemPresenter::NavigationBarItemPresenter(INavigationBarItemView* view, PageId pageId,
                                                       std::string titleKey, Engine::Sprite* icon,
                                                       std::function<void()> action)
    : BasePresenter(view), pageId(pageId), id(Engine::EnumName(pageId)), action(std::move(action)) {
  if (view) {
    view->SetName(ViewNames::NavBarButton(pageId));
    view->SetTitle(titleKey);
    view->SetIcon(icon);
    // The callback captures this presenter, so its id is kept for the destructor to remove it.
    clickId = view->AddClicked([this] { View_Clicked(); });
  }
}

NavigationBarItemPresenter::~NavigationBarItemPresenter() {
  if (auto* view = TypedView()) view->RemoveClicked(clickId);
}

void NavigationBarItemPresenter::SetIsSelected(bool value) {
  if (auto* view = TypedView()) view->SetSelected(value);
  // Recorded even without a view, so IsSelected stays right.
  isSelected = value;
}

// The navigation runs first, so the bar has marked the new page's item when the id is reported.
void NavigationBarItemPresenter::View_Clicked() {
  // Taps that arrive while the item is hidden are dropped.
  if (!IsVisible()) return;
  if (action) action();
  if (selected.GetListenerCount() > 0) selected.Invoke(id);
}

void NavigationBarItemView::SetSelected(bool selected) {
  isSelected = selected;
  const auto color = selected ? selectedColor : deselectedColor;
  if (label) label->SetColor(color);
  if (image) image->SetColor(color);
}

void NavigationBarItemView::SetTitle(const std::string& titleKey) {
  // An empty key blanks the label without a translation lookup.
  if (label) label->SetText(titleKey.empty() ? std::string() : Localization::Localization::LT(titleKey));
}

// The aliasing constructor with an empty owner gives a pointer that never deletes the sprite, so
// the sprite must outlive its use by the image. A null icon is passed on as a null pointer.
void NavigationBarItemView::SetIcon(Engine::Sprite* icon) {
  // The registry owns its sprites; the image only borrows one.
  if (image) image->SetSprite(std::shared_ptr<Engine::Sprite>(std::shared_ptr<void>{}, icon));
}

}  // namespace VazDashboard
