#pragma once
// Waiting dots on a popup's text: the localized text of `uiTextKey` followed by no, one, two and
// three dots, 0.2 seconds each, in a cycle while the component is enabled.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

class PopupTextAni : public Engine::MonoBehaviour {
 public:
  std::string uiTextKey;
  std::string uiText;
  Engine::Ref<Engine::Text> text;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Animate();
  Engine::RoutineHandle popup_coroution;
};
