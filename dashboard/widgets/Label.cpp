/*
 * Implements the text label as a pair: the presenter keeps the current text and selection and
 * forwards changes to its view, which applies them to whichever widgets it was given. Taps flow
 * the other way, from the button or toggle through handlers registered in Awake to the stored
 * click action. The widgets are optional, except that setting a selected listener needs a toggle.
 */
#include "dashboard/widgets/Label.h"

#include "engine/localization/Localization.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

float RoundHalfEven(float value) { return std::nearbyint(value); }

void LabelPresenter::SetText(const std::string& value) {
  if (value == text) return;
  text = value;
  if (auto* view = TypedView()) view->SetText(text);
}

void LabelPresenter::SetSelected(bool value) {
  selected = value;
  if (auto* view = TypedView()) view->SetSelected(value);
}

void LabelPresenter::SetClickListener(std::function<void()> action) {
  if (auto* view = TypedView()) view->SetClickListener(std::move(action));
}

void LabelPresenter::SetSelectedListener(std::function<void(bool)> listener) {
  if (auto* view = TypedView()) view->SetSelectedListener(std::move(listener));
}

void LabelPresenter::SetAnchorY(float y) {
  if (auto* view = TypedView()) view->SetAnchorY(y);
}

// The handlers look up onClick when they fire, so an action set or replaced after Awake still
// runs; the button and toggle must be assigned before it.
void LabelView::Awake() {
  if (button)
    button->onClick.AddListener([this] {
      if (onClick) onClick();
    });
  if (toggle)
    toggle->onValueChanged.AddListener([this](bool on) {
      SetSelected(on);
      if (on && onClick) onClick();
    });
}

void LabelView::ShowText(const std::string& text) {
  if (label) label->SetText(text);
}

void LabelView::SetText(const std::string& text) { ShowText(text); }

void LabelView::SetSelected(bool selected) {
  // Setting the toggle silently keeps this call from re-entering the onValueChanged handler that
  // calls it.
  if (toggle) toggle->SetIsOnWithoutNotify(selected);
  SetColor(selected ? labelSelectedColor : labelDeselectedColor);
  if (background) background->SetColor(selected ? backgroundSelectedColor : backgrounDeselectedColor);
  if (selectedBar) selectedBar->SetActive(selected);
}

void LabelView::SetFontSize(int size) {
  if (label) label->SetFontSize(size);
}

void LabelView::SetColor(Engine::Color color) {
  if (foregroundGraphic)
    foregroundGraphic->SetColor(color);
  else if (label)
    label->SetColor(color);
}

void LabelView::SetSelectedListener(std::function<void(bool)> listener) {
  if (!toggle) throw Engine::InvalidOperationException("The label has no toggle");
  // This also drops the handler from Awake, so from here a toggle change neither recolours the
  // label nor runs the tap.
  toggle->onValueChanged.RemoveAllListeners();
  toggle->onValueChanged.AddListener([listener = std::move(listener)](bool on) {
    if (listener) listener(on);
  });
}

}  // namespace VazDashboard
