#pragma once
// The additive popup scene "LevelPopup" that announces a level: "{basic level} {level}" and the
// completion text with the level, and one button that runs the completion once and closes.
#include <functional>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

class LevelPopupManager : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "LevelPopup";
  static Engine::PerWorld<float> levelValue;
  static Engine::PerWorld<std::function<void()>> onComplete;

  Engine::Ref<Engine::Text> levelDisplayText;
  Engine::Ref<Engine::Text> levelDisplayTextSub;

  static void Show(float level, std::function<void()> completion);
  void OnClickButton();
  void Hide();

  static void BuildScene(Engine::Scene scene);
  static void RegisterScene();

 protected:
  void Start() override;
};

}  // namespace ProfilesUi
