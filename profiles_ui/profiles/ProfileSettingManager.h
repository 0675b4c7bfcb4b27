#pragma once
// The in-scene profile bar (additive scene "ProfileSettings"): the current child's avatar and
// name, home, back, a drop-down home menu, the partner dashboard and the pen indicator; and the
// move popup ("VAZMovePopupScene") with which the bar offers to leave for the launcher app.
#include <cstddef>
#include <functional>

#include "appbase/scenes/SceneLevel.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

class ProfileSettingManager : public Engine::MonoBehaviour {
 public:
  static constexpr const char* sceneName = "ProfileSettings";
  static constexpr float kHomeDelay = 0.3f;

  Engine::Ref<Engine::GameObject> kivoPen, batteryIndicator, openDropDownMenu;
  Engine::Ref<Engine::Button> goToHomeButtonEmbedded, goToHomeButtonOnline, dropDownMenuHomeButton,
      backButton, hoplarkButton;
  Engine::Ref<Engine::Image> mainCharacterImage;
  Engine::Ref<Engine::Text> profileNameText;

  static inline Engine::PerWorld<Engine::Ref<ProfileSettingManager>> instance;
  static inline Engine::PerWorld<SceneLevel> mainSceneLevel{static_cast<SceneLevel>(0)};
  static inline Engine::PerWorld<std::function<void()>> backButtonActionInNeVi, homeButtonActionInNaVi;

  static ProfileSettingManager* Instance() { return instance->Get(); }
  Engine::GameObject* OpenDropDownMenu() const { return openDropDownMenu.Get(); }

  static void Show(bool isMainScene);
  static void Show(bool isMainScene, std::function<void()> back, std::function<void()> home);
  static void Hide();
  static void ProfileSettingONOFF(bool on);
  static void UpdatePadapen();
  // The bar cuts a name of this many characters or more (ProfileTexts::ShortName).
  static constexpr size_t kNameLongFrom = 7;

  void HoplarkClicked();
  void DropDownHomeMenuButtonClicked();
  void BackButtonClicked();
  void GotoHome(bool embedded);
  // The home button in use; it answers only once the bar has been up kHomeDelay seconds.
  Engine::Button* HomeButton() const;
  bool HomeBound() const { return homeBound_; }

  static void BuildScene(Engine::Scene scene);
  static void RegisterScene();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine BindHomeLater(bool embedded);
  bool homeBound_ = false;
};

class VAZMovePopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* SceneName = "VAZMovePopupScene";
  static inline Engine::PerWorld<std::function<void()>> moveAction, closeAction;

  Engine::Ref<Engine::GameObject> canvas;

  static void Show(std::function<void()> move, std::function<void()> close);
  void OnClickMove();
  void OnClickClose();
  void Hide();

  static void BuildScene(Engine::Scene scene);
  static void RegisterScene();
};

}  // namespace ProfilesUi
