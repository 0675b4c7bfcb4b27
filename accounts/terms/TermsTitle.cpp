/*
 * Builds one agreement row and keeps its tick. SetTermsTitle fills the row and starts it unticked,
 * SetUiEvent connects the two buttons, and presses of the check button as well as CheckOn then go
 * through TurnOnTitle, which stores the state, recolours the row and calls the owner's change
 * hook.
 */
#include "accounts/terms/TermsTitle.h"

#include "accounts/terms/TermsPopup.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/PopupSceneKit.h"

namespace Common {

void TermsTitle::SetTermsTitle(int rowIndex, const TermsInfo& info) {
  index = rowIndex;
  // The image and the label are looked up by child name, so renaming "btn_check" or "Text" leaves
  // the row without that part.
  if (checkButton) {
    auto* check = checkButton->transform()->Find("btn_check");
    checkImg = check ? check->gameObject()->GetComponent<Engine::Image>() : nullptr;
    auto* text = checkButton->transform()->Find("Text");
    title = text ? text->gameObject()->GetComponent<Engine::Text>() : nullptr;
  }
  if (title) title->SetText(CommonExtension::ToLocalizedText(info.title));
  isTitleOn = false;
  essential = info.essential;
}

void TermsTitle::SetUiEvent(std::function<void(int)> onClickContent, std::function<void()> onChange) {
  if (contentBtn) {
    // Clearing first keeps a second SetUiEvent from making one press run two handlers.
    contentBtn->onClick.RemoveAllListeners();
    contentBtn->onClick.AddListener([this, onClickContent] {
      if (onClickContent) onClickContent(index);
    });
  }
  if (checkButton) {
    checkButton->onClick.RemoveAllListeners();
    checkButton->onClick.AddListener([this] { TurnOnTitle(false, false); });
  }
  onChangeToggle = std::move(onChange);
}

void TermsTitle::TurnOnTitle(bool force, bool isOn) {
  // isOn counts when force is set; otherwise the stored tick is flipped.
  isTitleOn = force ? isOn : !isTitleOn;
  ChangeButtonState(isTitleOn);
  // Runs after the tick is stored, since the popup's hook reads Passable.
  if (onChangeToggle) onChangeToggle();
}

void TermsTitle::CheckOn(bool isOn) {
  TurnOnTitle(true, isOn);
  if (onChangeToggle) onChangeToggle();
}

void TermsTitle::ChangeButtonState(bool isOn) {
  auto colour = isOn ? onColor : offColor;
  if (title) title->SetColor(colour);
  if (checkImg) checkImg->SetColor(colour);
}

TermsTitle* TermsTitle::Create(Engine::Transform* parent, Engine::Vector2 position) {
  using namespace PopupSceneKit;
  auto* rect = MakeRect("TermsTitle", parent, position, {1200, 100});
  auto* row = rect->gameObject()->AddComponent<TermsTitle>();
  row->checkButton = MakeButton("CheckButton", rect, {-100, 0}, {1000, 90}, "");
  MakeImage("btn_check", row->checkButton->transform(), {-460, 0}, {60, 60});
  row->contentBtn = MakeButton("ContentButton", rect, {520, 0}, {120, 80}, ">");
  return row;
}

}  // namespace Common
