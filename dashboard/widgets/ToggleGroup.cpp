/*
 * Keeps a row of toggles in step, so that choosing one id deselects the items with other ids.
 * Selection arrives by two ways: SetSelected from code, and Item_OnSelected from an item's own
 * event. The group listens to its items only from Show until Hide or Destroy, with
 * subscriptions[i] always belonging to items[i].
 */
#include "dashboard/widgets/ToggleGroup.h"

#include "dashboard/widgets/ITogglePresenter.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

ToggleGroupPresenter::ToggleGroupPresenter(IToggleGroupView* view,
                                           std::vector<std::shared_ptr<ITogglePresenter>> items)
    : BasePresenter(view), items(std::move(items)) {
  std::vector<IView*> views;
  // The parameter has been moved from by now, hence this->items. A null item yields a null view,
  // which PlaceItems skips.
  for (auto& item : this->items) views.push_back(item ? item->View() : nullptr);
  if (view) view->PlaceItems(views);
}

ToggleGroupPresenter::~ToggleGroupPresenter() {
  // Items are shared and may outlive the group, while their handlers capture this. After Hide or
  // Destroy the list is empty and nothing is left to remove.
  for (std::size_t i = 0; i < subscriptions.size() && i < items.size(); ++i)
    items[i]->RemoveSelected(subscriptions[i]);
}

std::optional<std::string> ToggleGroupPresenter::SelectedID() const {
  for (const auto& item : items)
    if (item->IsSelected()) return item->ID();
  return std::nullopt;
}

void ToggleGroupPresenter::SelectDefault(bool notifyListeners) {
  if (!items.empty()) SetSelected(items.front()->ID(), notifyListeners);
}

void ToggleGroupPresenter::SetSelected(const std::string& id, bool notifyListeners) {
  for (auto& item : items) {
    if (item->ID() == id) {
      item->SetIsSelected(true);
      // Raised in the middle of the loop: with items a, b, c, choosing b deselects a, selects b,
      // calls the listeners and only then deselects c. An unknown id calls no listener.
      if (notifyListeners) itemSelected.Invoke(id);
    } else {
      item->SetIsSelected(false);
    }
  }
}

void ToggleGroupPresenter::SetSelected(std::size_t index, bool notifyListeners) {
  // An index out of range throws before any item changes.
  SetSelected(items.at(index)->ID(), notifyListeners);
}

void ToggleGroupPresenter::Show() {
  BasePresenter::Show();
  if (!subscriptions.empty()) return;  // already subscribed
  for (auto& item : items) {
    item->Show();
    subscriptions.push_back(item->AddSelected([this](const std::string& id) { Item_OnSelected(id); }));
  }
}

void ToggleGroupPresenter::Hide() {
  BasePresenter::Hide();
  UnsubscribeFromItemEvents();
}

void ToggleGroupPresenter::Destroy() {
  BasePresenter::Destroy();
  UnsubscribeFromItemEvents();
}

void ToggleGroupPresenter::UnsubscribeFromItemEvents() {
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->Hide();
    // Hide can come before the first Show, when there are items but no subscriptions.
    if (i < subscriptions.size()) items[i]->RemoveSelected(subscriptions[i]);
  }
  subscriptions.clear();
}

void ToggleGroupPresenter::Item_OnSelected(const std::string& id) {
  // Listeners run before the other items are deselected, so a handler should rely on the id it is
  // given.
  itemSelected.Invoke(id);
  for (auto& item : items)
    if (item->ID() != id) item->SetIsSelected(false);
}

void ToggleGroupView::PlaceItems(const std::vector<IView*>& views) {
  Engine::Transform* into = container ? container.Get() : transform();
  for (auto* view : views)
    if (view) view->SetParent(into);
}

}  // namespace VazDashboard
