/*
 * Implements toggle groups, the toggles' view and the presenter of program toggles. A click
 * travels from the button through ToggleView's selectedEvent to the toggle's presenter, which adds
 * its id, and on to the group, which informs its own listeners and deselects the other items.
 * Selection from code runs the other way, from SetSelected through each item's presenter to its
 * view, and raises no click event. The group has to be shown before it hears its items.
 */
#include "dashboard/widgets/Toggles.h"

#include <stdexcept>

#include "engine/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

ToggleGroupPresenter::ToggleGroupPresenter(IToggleGroupView* view,
                                           std::vector<std::shared_ptr<ITogglePresenter>> items)
    : BasePresenter(view), items(std::move(items)) {
  std::vector<IView*> views;
  // Null items keep their place in the list as null views, so the views line up with the items by
  // index.
  for (auto& item : this->items) views.push_back(item ? item->View() : nullptr);
  if (view) view->PlaceItems(views);
}

ToggleGroupPresenter::~ToggleGroupPresenter() {
  for (std::size_t i = 0; i < subscriptions.size() && i < items.size(); ++i)
    items[i]->RemoveSelected(subscriptions[i]);
}

std::optional<std::string> ToggleGroupPresenter::SelectedID() const {
  for (const auto& item : items)
    if (item->IsSelected()) return item->ID();
  return std::nullopt;
}

void ToggleGroupPresenter::SelectDefault(bool notifyListeners) {
  // An empty group stays without a selection and calls no listener.
  if (!items.empty()) SetSelected(items.front()->ID(), notifyListeners);
}

void ToggleGroupPresenter::SetSelected(const std::string& id, bool notifyListeners) {
  for (auto& item : items) {
    if (item->ID() == id) {
      item->SetIsSelected(true);
      // Called once for each item with the id, so two items sharing an id are both selected and
      // the listeners run twice.
      if (notifyListeners) itemSelected.Invoke(id);
    } else {
      item->SetIsSelected(false);
    }
  }
}

void ToggleGroupPresenter::SetSelected(std::size_t index, bool notifyListeners) {
  SetSelected(items.at(index)->ID(), notifyListeners);
}

void ToggleGroupPresenter::Show() {
  BasePresenter::Show();
  // A second Show must not subscribe again, or one click would reach Item_OnSelected more than
  // once. The list doubles as the flag for this and is emptied by Hide and Destroy.
  if (!subscriptions.empty()) return;  // already subscribed
  for (auto& item : items) {
    item->Show();
    // Added in item order, which is what lets removal pair handles with items by index.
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
    if (i < subscriptions.size()) items[i]->RemoveSelected(subscriptions[i]);
  }
  // BaseTogglePresenter::RemoveSelected drops one view subscription per call whatever handle it
  // gets, so a handle must not be used twice. Clearing also lets the next Show subscribe again.
  subscriptions.clear();
}

void ToggleGroupPresenter::Item_OnSelected(const std::string& id) {
  itemSelected.Invoke(id);
  for (auto& item : items)
    if (item->ID() != id) item->SetIsSelected(false);
}

ProgramTogglePresenter::ProgramTogglePresenter(IProgramToggleView* view,
                                               const Configuration::ProgramConfig& programConfig)
    : BaseTogglePresenter(view, programConfig.ID().value_or("")) {
  if (view) view->SetText(programConfig.LevelName());
}

// The toggle has a fixed id and a localized text, so code can select it by AllProgramsID in any
// language.
std::shared_ptr<ProgramTogglePresenter> ProgramTogglePresenter::CreateAllProgramsToggle(
    IProgramToggleView* view) {
  return std::make_shared<ProgramTogglePresenter>(view, AllProgramsID,
                                                  Localization::Localization::LT(AllProgramsTextID));
}

void ToggleGroupView::PlaceItems(const std::vector<IView*>& views) {
  // The toggles go under the container if one is set, otherwise directly under this view.
  Engine::Transform* into = container ? container.Get() : transform();
  for (auto* view : views)
    if (view) view->SetParent(into);
}

bool ToggleView::IsSelected() const { return bgImage && bgImage->enabled(); }

// Paints label and icon in the same colour, replacing any colour given to SetIconColor before.
void ToggleView::SetIsSelected(bool selected) {
  if (bgImage) bgImage->SetEnabled(selected);
  Engine::Color color = selected ? selectedTextColor : deselectedTextColor;
  if (label) label->SetColor(color);
  if (icon) icon->SetColor(color);
}

std::shared_ptr<Engine::Sprite> ToggleView::Icon() const { return icon ? icon->sprite() : nullptr; }

void ToggleView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
  if (icon) icon->SetSprite(std::move(sprite));
}

std::string ToggleView::Text() const { return label ? label->text() : std::string(); }

void ToggleView::SetText(const std::string& text) {
  if (label) label->SetText(text);
}

void ToggleView::SetSelectedTextColor(Engine::Color color) {
  selectedTextColor = color;
  // Only the colour of the current state is painted at once; the other waits for the next
  // SetIsSelected.
  if (label && IsSelected()) label->SetColor(color);
}

void ToggleView::SetDeselectedTextColor(Engine::Color color) {
  deselectedTextColor = color;
  if (label && !IsSelected()) label->SetColor(color);
}

// A missing icon reads as fully transparent black.
Engine::Color ToggleView::IconColor() const { return icon ? icon->color() : Engine::Color(0, 0, 0, 0); }

void ToggleView::SetIconColor(Engine::Color color) {
  if (icon) icon->SetColor(color);
}

void ToggleView::Awake() {
  if (!button) return;
  // The click is announced by one listener and the view marked by another, so the look changes
  // even when no handler is attached to selectedEvent.
  button->onClick.AddListener([this] { selectedEvent.Raise(); });
  button->onClick.AddListener([this] { SetIsSelected(true); });
}

}  // namespace VazDashboard
