#include "engine/extensions/UIEventSyncExtension.h"

#include <utility>

const Engine::Slider::SliderEvent UIEventSyncExtension::emptySliderEvent;
const Engine::Toggle::ToggleEvent UIEventSyncExtension::emptyToggleEvent;
const Engine::InputField::OnChangeEvent UIEventSyncExtension::emptyInputFieldEvent;
const Engine::Dropdown::DropdownEvent UIEventSyncExtension::emptyDropdownFieldEvent;

namespace {

// Moving keeps the listener list's storage, so a setter called from one of the control's own
// listeners hands the running invoke its list back unchanged.
template <class Event, class Set>
void Silently(Event& event, const Event& empty, Set&& set) {
  Event own = std::exchange(event, empty);
  set();
  event = std::move(own);
}

}  // namespace

void UIEventSyncExtension::SetValue(Engine::Slider* slider, float value) {
  if (!Engine::IsAlive(slider)) return;
  Silently(slider->onValueChanged, emptySliderEvent, [&] { slider->SetValue(value); });
}

void UIEventSyncExtension::SetValue(Engine::Toggle* toggle, bool value) {
  if (!Engine::IsAlive(toggle)) return;
  Silently(toggle->onValueChanged, emptyToggleEvent, [&] { toggle->SetIsOn(value); });
}

void UIEventSyncExtension::SetValue(Engine::InputField* inputField, std::string value) {
  if (!Engine::IsAlive(inputField)) return;
  Silently(inputField->onValueChanged, emptyInputFieldEvent, [&] { inputField->SetText(std::move(value)); });
}

void UIEventSyncExtension::SetValue(Engine::Dropdown* dropdown, int value) {
  if (!Engine::IsAlive(dropdown)) return;
  Silently(dropdown->onValueChanged, emptyDropdownFieldEvent, [&] { dropdown->SetValue(value); });
}

void UIEventSyncExtension::SetToggleValue(Engine::ToggleGroup* toggleGroup, Engine::Toggle* toggle,
                                          bool value) {
  if (!Engine::IsAlive(toggleGroup)) return;
  for (Engine::Toggle* on : toggleGroup->ActiveToggles())
    if (on == toggle) SetValue(on, value);
}

void UIEventSyncExtension::SetAllTogglesValue(Engine::ToggleGroup* toggleGroup, bool value) {
  if (!Engine::IsAlive(toggleGroup)) return;
  for (Engine::Toggle* on : toggleGroup->ActiveToggles()) SetValue(on, value);
}
