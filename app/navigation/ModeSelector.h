#pragma once
// The mode choice (ModeSelectScene) and the small scene components that turn a button press
// into a scene change. The chosen mode is remembered under PLAY_MODE; background music follows
// BGM_PLAY (created as 1).
#include <memory>
#include <string>

#include "appbase/scenes/SceneLevel.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

class ModeSelector : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Button> playModeButton, learnModeButton, infoPopupOpenBtn, infoPopupCloseBtn;
  Engine::Ref<Engine::GameObject> infoPopup;
  std::shared_ptr<Engine::AudioClip> btnSound;
  // The play button's animator, set with the scene.
  Engine::Ref<Engine::Animator> playModeAnimator;

  void OnClickPlayMode();
  void OnClickLearnMode();
  void OnClickOpenPopup();
  void OnClickClosePopup();

  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override;
};

// A button that goes forward to a fixed scene through the root object.
class GoToNextScene : public Engine::MonoBehaviour {
 public:
  SceneLevel nextScene = SceneLevel::MainScene;

 protected:
  void Start() override;
};

// The placement-test panel: a toggle shows the level buttons; a level opens the test.
class GoToPlacementTestScene : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Toggle> placementToggle;
  Engine::Ref<Engine::GameObject> placementButtonParent;
  void GoToPlacementTest(int count);

 protected:
  void Start() override;
};

namespace Common {

// Loads a scene directly (not through the scene stack), behind the child lock when asked.
class LoadSceneButton : public Engine::MonoBehaviour {
 public:
  std::string sceneName;
  bool needsKidslock = false;
  Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Additive;
  static bool HasScene(const std::string& name);
  void OnPress();

 protected:
  void Start() override;
};

// Back through the root object, reporting the learning unit's close with the back button.
class BackToPreviousScene : public Engine::MonoBehaviour {
 public:
  void GoBackToPreviousScene();
  void AddListener(std::function<void()> action);

 protected:
  void Awake() override;
};

}  // namespace Common

// The back buttons of two additive popups.
class SceneBackButton : public Engine::MonoBehaviour {
 public:
  void OnClickLearningGuideBack();
  void OnClickMoreAppsBack();
};
