/*
 * Runs the sign-up form from input to verification. OnClickCreateAccount checks the user and the
 * passwords, then SignUp chains two requests behind the overlay: the consent to the terms, and
 * from its answer the account itself. The result opens the code page or the link page with the
 * string the account layer passed back. The global flag block_button_click keeps a second press
 * from starting another sign-up.
 */
#include "accounts/pages/AccountSignUp.h"

#include "accounts/pages/AccountSignUpWithLink.h"
#include "accounts/pages/AccountSignUpWithVerificationCode.h"
#include "accounts/service/AccountManager.h"
#include "accounts/terms/TermsPopup.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/debug/Debug.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/state/EmbeddedChecker.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "records/log/LogManager.h"
#include "web/WebServerManager.h"
#include "web/WebServiceSettings.h"

namespace Common {

void AccountSignUp::OnCreate() {
  TitleId("COMMON_CREATE_ACCOUNT_TITLE");
  *CommonGlobalStateData::block_button_click = false;
  auto changed = [this] { FieldCheck(); };
  tabs.Wire(
      [this](bool) {
        // Switching tabs empties both passwords. The check follows because another user field now
        // counts.
        for (auto* field : {passwordInputField.Get(), retypePasswordInputField.Get()})
          if (field) field->SetText("");
        FieldCheck();
      },
      changed);
  for (auto* field : {passwordInputField.Get(), retypePasswordInputField.Get()})
    if (field) field->onValueChanged.AddListener([changed](const std::string&) { changed(); });
  sso.Setup();
  if (createAccountButton) createAccountButton->onClick.AddListener([this] { OnClickCreateAccount(); });
  if (center && AppNavigator::IsVideoApps()) center->SetLocalPosition({0, 0, 0});
}

void AccountSignUp::OnShow() {
  tabs.Clear();
  for (auto* field : {passwordInputField.Get(), retypePasswordInputField.Get()})
    if (field) field->SetText("");
  if (tabs.emailToggle) tabs.emailToggle->SetIsOnWithoutNotify(true);
  // The toggle was set silently, so no tab callback runs; Show brings the e-mail field up itself.
  tabs.Show(true);
  auto language = LocalizedTextManager::Language();
  // Each footer is switched on or off by its own language, so with a language other than these
  // four none of them shows.
  auto footer = [language](Engine::GameObject* object, Engine::SystemLanguage own) {
    if (object) object->SetActive(language == own);
  };
  footer(footerEng, Engine::SystemLanguage::English);
  footer(footerKor, Engine::SystemLanguage::Korean);
  footer(footerViet, Engine::SystemLanguage::Vietnamese);
  footer(footerInd, Engine::SystemLanguage::Indonesian);
  FieldCheck();
}

// Only the chosen tab's field counts: an address left in the hidden tab does not enable the
// button.
void AccountSignUp::FieldCheck() {
  if (createAccountButton)
    createAccountButton->SetInteractable(IsInputFieldsNotEmpty(
        {tabs.CurrentInput(), passwordInputField.Get(), retypePasswordInputField.Get()}));
}

void AccountSignUp::OnClickCreateAccount() {
  if (!tabs.CheckUserText()) return;
  auto password = passwordInputField ? passwordInputField->text() : std::string();
  auto retyped = retypePasswordInputField ? retypePasswordInputField->text() : std::string();
  int rule = PasswordCheck(password, retyped);
  // -1 means both passwords passed. The flag is still untouched here, so a refused entry does not
  // block the next press.
  if (rule != -1) return ShowBox(GetErrorMessage(rule));
  // A reference to the global flag, so the assignment below holds for later presses until
  // something clears it.
  auto& blocked = *CommonGlobalStateData::block_button_click;
  Debug::Log(std::string("########## CommonGlobalStateData.block_button_click : ") +
             (blocked ? "True" : "False"));
  if (blocked) return;
  blocked = true;
  SignUp(tabs.UserText(), password, tabs.IsEmail());
}

void AccountSignUp::SignUp(const std::string& user, const std::string& password, bool useEmail) {
  // The answers can come after the page is gone, so the callbacks hold a Ref and test it before
  // using the page.
  Engine::Ref<AccountSignUp> self(this);
  BehindOverlay([self, user, password, useEmail] {
    // Creating the account accepts the terms of use and the privacy policy; the data collection
    // stays as the user ticked it in the terms popup.
    bool data = ConfigPlayerPrefs::getString(TermsPopup::kDataCollectionConsentKey) == "1";
    WebServerManager::Instance().AcceptTermsSave(
        true, true, data, [self, user, password, useEmail, data](bool) {
          // Whatever the service answered, the records are kept from now on, unless the parent
          // declined the data collection.
          if (data)
            if (auto* log = LogManager::Instance()) log->SetLogEnabled(true);
          AccountManager::SignUp(
              user, password, useEmail, [self, useEmail](ErrCode code, const std::string& passing) {
                // An unfinished sign-up is let through along with success, since that account
                // still needs verifying; other errors end here.
                if (!self || (code != ErrCode::NONE && !IsUnfinishedSignUp(code))) return;
                auto* manager = self->PageManager();
                // A phone number leads to the code page, and so does an address in the embedded
                // edition. An address elsewhere leads to the link page.
                if (!useEmail || Common::EmbeddedChecker::IsEmbeded()) {
                  auto* page = manager->SwitchTo<AccountSignUpWithVerificationCode>(self.Get(), passing);
                  // For an unfinished sign-up the message is requested again at once, with the
                  // success notice turned off.
                  if (page && code != ErrCode::NONE) page->OnResendClick(false);
                } else {
                  auto* page = manager->SwitchTo<AccountSignUpWithLink>(self.Get(), passing);
                  if (page && code != ErrCode::NONE) page->OnResendClick(false);
                }
              });
        });
  });
}

}  // namespace Common
