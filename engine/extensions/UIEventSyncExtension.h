#pragma once
// Sets a control's value without any listener of the control hearing it: the control's change
// event is swapped for a shared empty one while the value is set, then put back.
#include <string>

#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

class UIEventSyncExtension {
 public:
  static void SetValue(Engine::Slider* slider, float value);
  static void SetValue(Engine::Toggle* toggle, bool value);
  static void SetValue(Engine::InputField* inputField, std::string value);
  static void SetValue(Engine::Dropdown* dropdown, int value);
  // Sets `value` silently on `toggle` when it is one of the group's toggles that are on.
  static void SetToggleValue(Engine::ToggleGroup* toggleGroup, Engine::Toggle* toggle, bool value);
  // Sets `value` silently on every toggle of the group that is on.
  static void SetAllTogglesValue(Engine::ToggleGroup* toggleGroup, bool value);

 private:
  // Shared, never listened to.
  static const Engine::Slider::SliderEvent emptySliderEvent;
  static const Engine::Toggle::ToggleEvent emptyToggleEvent;
  static const Engine::InputField::OnChangeEvent emptyInputFieldEvent;
  static const Engine::Dropdown::DropdownEvent emptyDropdownFieldEvent;
};
