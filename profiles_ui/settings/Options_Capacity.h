#pragma once
// The storage-limit row of the options page: a slider over the allowed limits of the download
// history, in whole megabytes on the master data's grid. The choice is applied only when the page
// is left through its back button, after a confirmation; a lower limit evicts behind the loading
// overlay.
#include <functional>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

class Options_Capacity : public Engine::MonoBehaviour {
 public:
  int minCapacity = 0, maxCapacity = 0, capacityStep = 0, currentSize = 0;
  Engine::Ref<Engine::Slider> capacitySlider;
  Engine::Ref<Engine::Text> minText, maxText, sliderText;

  // 500 -> 500MB, 1500 -> 1.5GB, 2000 -> 2GB.
  static std::string GetCapacityText(int megabytes);
  // Runs onFinish when the page may be left (after applying a changed limit, if the user agrees).
  void CheckChangeCapacity(std::function<void()> onFinish);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSliderChanged(float value);
};

}  // namespace ProfilesUi
