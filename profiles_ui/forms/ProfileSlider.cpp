/*
 * Keeps the slider's position, its value (position × weight) and the value text in step. A drag
 * arrives through the slider's listener, while the buttons move the slider and then call the same
 * handler themselves. Wire has to run before the controls do anything here.
 */
#include "profiles_ui/forms/ProfileSlider.h"

#include <cmath>
#include <string>

#include "engine/extensions/UIEventSyncExtension.h"

namespace ProfilesUi {

void ProfileSlider::Wire() {
  if (slider) {
    slider->onValueChanged.RemoveAllListeners();
    slider->onValueChanged.AddListener([this](float v) { OnChangedValue(v); });
  }
  if (minus) {
    minus->onClick.RemoveAllListeners();
    minus->onClick.AddListener([this] { OnClickMinus(); });
  }
  if (plus) {
    plus->onClick.RemoveAllListeners();
    plus->onClick.AddListener([this] { OnClickPlus(); });
  }
}

void ProfileSlider::OnChangedValue(float sliderValue) {
  position = static_cast<int>(std::lround(sliderValue));
  value = position * weight;
  if (valueText) valueText->SetText(std::to_string(value));
}

void ProfileSlider::OnClickPlus() {
  if (!slider || slider->maxValue() <= static_cast<float>(position)) return;
  UIEventSyncExtension::SetValue(slider.Get(), static_cast<float>(position + 1));
  // SetValue raises no change event, so the value and its text are brought up to date here.
  OnChangedValue(static_cast<float>(position + 1));
}

void ProfileSlider::OnClickMinus() {
  if (!slider || slider->minValue() >= static_cast<float>(position)) return;
  UIEventSyncExtension::SetValue(slider.Get(), static_cast<float>(position - 1));
  OnChangedValue(static_cast<float>(position - 1));
}

void ProfileSlider::Load(int loaded) {
  value = loaded;
  // The division drops the remainder: 45 at weight 10 shows 45 with the slider at 4, and the next
  // plus gives 50.
  position = weight != 0 ? loaded / weight : 0;
  if (valueText) valueText->SetText(std::to_string(value));
  if (slider) UIEventSyncExtension::SetValue(slider.Get(), static_cast<float>(position));
}

void ProfileSlider::Zero() {
  if (slider) UIEventSyncExtension::SetValue(slider.Get(), 0);
}

}  // namespace ProfilesUi
