#pragma once
// One panel variant of the app popup: its title, detail and icon, and the OK and close actions.
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class AppIconPanel : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Text> detailText;
  Engine::Ref<Engine::Image> iconImg;
  std::function<void()> OnOk;
  std::function<void()> OnClose;

  // Empty texts and a missing icon keep the panel's own.
  void SetAppIconPanel(const std::string& title, const std::string& detail,
                       std::shared_ptr<Engine::Sprite> icon, std::function<void()> onOk,
                       std::function<void()> onClose);
  void OnClickOkButton();
  void OnClickCloseButton();
};
