#pragma once
// The partner service's learn-more popup (scene "Hoplark_LearnMorePopupScene"): a background
// variant per language group (Korean 1, Vietnamese 2, any other 0) and a close button.
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

class LearnmorePopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* LearnMorePopupSceneName = "Hoplark_LearnMorePopupScene";

  std::vector<Engine::Ref<Engine::GameObject>> bgObj;
  Engine::Ref<Engine::Button> closeButton;
  // Scene content; not bound by this class.
  Engine::Ref<Engine::Button> activateHoplarkButton;

  // Loads the scene additively unless it is already loaded.
  static void Show();
  // Shows bgObj[index] and hides the others.
  void ChangeType(int index);
  void Hide();
  void OnClickCloseButton() { Hide(); }

  static void BuildScene(Engine::Scene scene);

 protected:
  void Awake() override;
  void Start() override;
};
