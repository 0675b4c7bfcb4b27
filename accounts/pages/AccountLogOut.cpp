#include "accounts/pages/AccountLogOut.h"

#include "accounts/pages/AccountChangePassword.h"
#include "accounts/service/AccountManager.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"

namespace Common {

void AccountLogOutPage::OnCreate() {
  TitleId("ACCOUNT_TITLE");
  if (logOutButton) logOutButton->onClick.AddListener([this] { LogOut(); });
  if (changePasswordButton)
    changePasswordButton->onClick.AddListener(
        [this] { PageManager()->SwitchTo<AccountChangePassword>(this, ""); });
}

void AccountLogOutPage::OnShow() {
  const auto& user = DataMessenger().Data();
  if (!user.empty() && userText)
    userText->SetText(IsValidEmail(user) ? user : AddSpaceAfterCountryCode(user));
}

void AccountLogOutPage::LogOut() {
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("POPUP_TRY_LOGOUT"), true, [] { AccountManager::LogOut(nullptr); },
      nullptr);
}

void AccountLogOut::OnShow() {
  AccountLogOutPage::OnShow();
  if (iconImage) iconImage->SetSprite(iconSprites[IsValidEmail(DataMessenger().Data()) ? 1 : 0]);
}

}  // namespace Common
