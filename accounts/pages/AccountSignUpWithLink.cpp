/*
 * Waits for a new user to confirm by the mailed link. OK has the account layer check the
 * verification, and its callback starts the sign-in behind an overlay of its own. Neither step
 * uses the page, so the callbacks capture nothing.
 */
#include "accounts/pages/AccountSignUpWithLink.h"

#include "accounts/service/AccountManager.h"
#include "engine/extensions/CommonExtension.h"
#include "platform/runtime/Text.h"

namespace Common {

void AccountSignUpWithLink::OnCreate() {
  logos.Show();
  if (okButton)
    okButton->onClick.AddListener([] {
      BehindOverlay([] {
        AccountManager::IsVerifiedCheck([] { BehindOverlay([] { AccountManager::SignUpAfterLogIn(); }); });
      });
    });
  if (resendButton) resendButton->onClick.AddListener([this] { OnResendClick(true); });
}

void AccountSignUpWithLink::OnShow() {
  auto parts = Engine::Strings::Split(DataMessenger().Data(), ';');
  std::string user = parts.empty() ? std::string() : std::string(parts[0]);
  if (userText) userText->SetText(user);
  accountId = parts.size() > 1 ? std::string(parts[1]) : std::string();
  if (IsValidEmail(user)) {
    TitleId("COMMON_VERIFY_LINK_TITLE");
    if (descriptionText)
      descriptionText->SetText(CommonExtension::ToLocalizedText("COMMON_SIGN_UP_WITH_LINK_INFO"));
  }
}

void AccountSignUpWithLink::OnResendClick(bool withSuccessMessage) {
  BehindOverlay([withSuccessMessage] { AccountManager::ResendSignUp(withSuccessMessage); });
}

std::string AccountSignUpWithLink::SendData() const {
  return !accountId.empty() ? accountId : (userText ? userText->text() : std::string());
}

}  // namespace Common
