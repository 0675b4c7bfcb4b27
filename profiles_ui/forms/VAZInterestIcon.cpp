/*
 * Shows one interest in a selected and an unselected look and, when given a callback, lets a press
 * toggle it. `SetIcon` finds the parts by child name, so a hierarchy must use the names that
 * `MakeTemplate` builds. A press flips the state, switches the looks and then reports; a form can
 * feed that report to `UpdateSelection` to keep its map of chosen numbers.
 */
#include "profiles_ui/forms/VAZInterestIcon.h"

#include "activities/common/SceneKit.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

namespace {

void SetChildText(Engine::GameObject* look, const std::string& text) {
  if (!look) return;
  if (auto* child = look->transform()->Find("Text"))
    if (auto* label = child->gameObject()->GetComponent<Engine::Text>()) label->SetText(text);
}

}  // namespace

// May be called again on the same icon to show another interest. Missing children are skipped, and
// setting the initial state does not call the callback.
void VAZInterestIcon::SetIcon(int interestIndex, const std::string& name, const std::string& image,
                              OnClick onClick, bool selected) {
  index = interestIndex;
  auto* noneChild = transform()->Find("none");
  none = noneChild ? noneChild->gameObject() : nullptr;
  SetChildText(none.Get(), name);
  auto* selectChild = transform()->Find("select");
  select = selectChild ? selectChild->gameObject() : nullptr;
  SetChildText(select.Get(), name);
  if (auto* icon = transform()->Find("icon"))
    if (auto* picture = icon->gameObject()->GetComponent<Engine::Image>())
      EngineExtension::ChangeSprite(picture, EngineExtension::LoadSprite(image));
  isSelected = selected;
  ShowLooks();
  onClick_ = std::move(onClick);
  auto* button = gameObject()->GetComponent<Engine::Button>();
  if (!button) return;
  // Old listeners go first: with two of them, one press would flip the icon twice and end where it
  // began.
  button->onClick.RemoveAllListeners();
  button->SetInteractable(static_cast<bool>(onClick_));
  if (!onClick_) return;
  Engine::Ref<VAZInterestIcon> self(this);
  button->onClick.AddListener([self] {
    if (self) self->SelectButton();
  });
}

// The state flips before the report, so the callback gets the new value: an unselected interest 7
// reports (7, true).
void VAZInterestIcon::SelectButton() {
  isSelected = !isSelected;
  ShowLooks();
  if (onClick_) onClick_(index, isSelected);
}

void VAZInterestIcon::ShowLooks() {
  if (none) none->SetActive(!isSelected);
  if (select) select->SetActive(isSelected);
}

// Repeating a call does no harm: adding a number already held keeps its entry, and removing an
// absent one does nothing.
void VAZInterestIcon::UpdateSelection(std::map<std::string, int>& selection, int number, bool selected) {
  auto key = std::to_string(number);
  if (selected)
    selection.emplace(key, number);
  else
    selection.erase(key);
}

VAZInterestIcon* VAZInterestIcon::MakeTemplate(Engine::Transform* parent) {
  namespace Kit = Activities::SceneKit;
  auto* button = Kit::Button("InterestIcon", parent, {}, {120, 70});
  auto* icon = Kit::Image("icon", button->transform(), {0, 12}, {40, 40});
  // The picture must not take the press meant for the button beneath it.
  icon->raycastTarget = false;
  for (const char* look : {"none", "select"}) {
    auto* rect = Kit::Rect(look, button->transform(), {0, -22}, {120, 26});
    Kit::Text("Text", rect, {}, {120, 26});
    if (std::string(look) == "select") {
      auto* mark = Kit::Image("Mark", rect, {50, 45}, {20, 20});
      mark->raycastTarget = false;
    }
  }
  auto* item = button->gameObject()->AddComponent<VAZInterestIcon>();
  button->gameObject()->SetActive(false);
  return item;
}

}  // namespace ProfilesUi
