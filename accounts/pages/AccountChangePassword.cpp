/*
 * Changes the password after local checks on the three fields; the service is asked only when they
 * pass, and success leaves the scene.
 */
#include "accounts/pages/AccountChangePassword.h"

#include "accounts/service/AccountManager.h"
#include "appbase/navigation/AppNavigator.h"

namespace Common {

void AccountChangePassword::OnCreate() {
  TitleId("BUTTON_CHANGE_PASSWORD");
  logos.Show();
  for (auto* field :
       {currentPasswordInputField.Get(), newPasswordInputField.Get(), retypePasswordInputField.Get()})
    if (field) field->onValueChanged.AddListener([this](const std::string&) { FieldCheck(); });
  if (okButton) okButton->onClick.AddListener([this] { OnClickOk(); });
}

void AccountChangePassword::OnShow() {
  // Passwords typed earlier are emptied on each showing, and the recheck then disables the button.
  for (auto* field :
       {currentPasswordInputField.Get(), newPasswordInputField.Get(), retypePasswordInputField.Get()})
    if (field) field->SetText("");
  FieldCheck();
}

void AccountChangePassword::FieldCheck() {
  if (okButton)
    okButton->SetInteractable(IsInputFieldsNotEmpty(
        {currentPasswordInputField.Get(), newPasswordInputField.Get(), retypePasswordInputField.Get()}));
}

void AccountChangePassword::OnClickOk() {
  auto current = currentPasswordInputField ? currentPasswordInputField->text() : std::string();
  auto next = newPasswordInputField ? newPasswordInputField->text() : std::string();
  int rule = PasswordCheck(next, retypePasswordInputField ? retypePasswordInputField->text() : std::string());
  // PasswordCheck answers -1 when no rule is broken. Only then is the new password compared with
  // the current one, so a broken rule's message comes first; a valid new password equal to the
  // current one turns -1 into 6 and stops at the box.
  if (rule == -1 && next == current) rule = 6;
  if (rule != -1) return ShowBox(GetErrorMessage(rule));
  BehindOverlay([current, next] {
    AccountManager::ChangePassword(current, next, [](bool, ErrCode code) {
      if (code != ErrCode::NONE) return;
      if (auto* app = AppNavigator::Instance()) app->BeforeSceneChange();
    });
  });
}

}  // namespace Common
