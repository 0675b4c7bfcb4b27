#pragma once
// A slider of the renewal forms with its value text and minus and plus buttons: the value is the
// slider's whole-number position × the weight (screen time 10, learning goal 5). A loaded value is
// shown as it is, with the slider at value ÷ weight.
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

class ProfileSlider {
 public:
  Engine::Ref<Engine::Slider> slider;
  Engine::Ref<Engine::Text> valueText;
  Engine::Ref<Engine::Button> minus, plus;
  int weight = 1;
  int value = 0;
  int position = 0;

  // Replaces the listeners of the slider and the buttons with this slider's handlers.
  void Wire();
  void OnChangedValue(float sliderValue);
  void OnClickPlus();
  void OnClickMinus();
  void Load(int loaded);
  // The slider at 0 without its change event.
  void Zero();
};

}  // namespace ProfilesUi
