#pragma once
// One row of the terms popup: the agreement's localized title on its check button and a button
// that opens the agreement's text. The check starts off; the title and the check mark take the
// on or the off colour.
#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Common {

struct TermsInfo;

class TermsTitle : public Engine::MonoBehaviour {
 public:
  // The check button holds the children "btn_check" (an image) and "Text" (the title).
  Engine::Ref<Engine::Button> checkButton;
  Engine::Ref<Engine::Button> contentBtn;
  Engine::Color onColor{0.2f, 0.6f, 1.0f, 1.0f};
  Engine::Color offColor{0.6f, 0.6f, 0.6f, 1.0f};
  Engine::Ref<Engine::Image> checkImg;
  Engine::Ref<Engine::Text> title;
  int index = 0;
  bool essential = false;
  bool isTitleOn = false;
  std::function<void()> onChangeToggle;

  void SetTermsTitle(int rowIndex, const TermsInfo& info);
  void SetUiEvent(std::function<void(int)> onClickContent, std::function<void()> onChange);
  // Sets the check (forced) or flips it, recolours, then runs the change hook.
  void TurnOnTitle(bool force, bool isOn);
  // Forces the check and runs the change hook once more.
  void CheckOn(bool isOn);
  void ChangeButtonState(bool isOn);
  bool IsOn() const { return isTitleOn; }
  // Not essential, or agreed.
  bool Passable() const { return !essential || isTitleOn; }

  // A row on a new object under `parent`: the check button with its children and the content
  // button.
  static TermsTitle* Create(Engine::Transform* parent, Engine::Vector2 position);
};

}  // namespace Common
