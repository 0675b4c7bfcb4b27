#pragma once
// The popup that offers to open another app of the family (scene "AppIconNewPopup"). Show
// stores the app type and panel level and the text keys "<type>_LAUNCHER_TITLE" and
// "<type>_LAUNCHER_DETAIL" and the icon resource "<type>_launcher_icon", then loads the scene
// additively; the panel of that level fills itself when the scene starts. OK asks for the child
// lock and, once it is opened, hides the popup and opens the app with the signed-in account.
#include <memory>
#include <string>
#include <vector>

#include "app/links/UrlSchemeManager.h"
#include "app/otherapps/AppIconPanel.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

class AppIconNewPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "AppIconNewPopup";
  static Engine::PerWorld<IdentificationType> appType;
  static Engine::PerWorld<int> appLevel;
  static Engine::PerWorld<std::string> titleStr, detailStr;
  static Engine::PerWorld<std::shared_ptr<Engine::Sprite>> iconSprite;

  static void Show(IdentificationType type, int level);
  void Hide();
  void OnClickOkButton();
  void OnClickCloseButton();

  // One panel per level.
  std::vector<Engine::Ref<Engine::GameObject>> panel;

  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override;

 private:
  // The panel of the stored level; none when the level has no panel.
  Engine::GameObject* LevelPanel() const;
};
