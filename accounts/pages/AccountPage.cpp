#include "accounts/pages/AccountPage.h"

#include <algorithm>

#include "accounts/pages/AccountLogIn.h"
#include "accounts/pages/AccountLogOut.h"
#include "accounts/pages/AccountSignUp.h"
#include "accounts/service/AccountManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/MasterTableUICountrycode.h"
#include "engine/popups/CountryCodePopup.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/state/EmbeddedChecker.h"
#include "platform/runtime/Text.h"
#include "platform/scene/GameObject.h"
#include "web/WebServiceSettings.h"

namespace Common {

bool AccountPage::IsInputFieldsNotEmpty(const std::vector<const Engine::InputField*>& fields) {
  return std::all_of(fields.begin(), fields.end(),
                     [](const Engine::InputField* f) { return f && !f->text().empty(); });
}

bool AccountPage::IsValidEmail(const std::string& text) {
  return !text.empty() && CommonExtension::IsValidEmail(text);
}

bool AccountPage::IsValidPhoneNumber(const std::string& text) {
  // "+", a digit 1 to 9, then 1 to 14 digits.
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return text.size() >= 3 && text.size() <= 16 && text[0] == '+' && text[1] != '0' &&
         std::all_of(text.begin() + 1, text.end(), digit);
}

int AccountPage::PasswordCheck(const std::string& pass, const std::string& rePass) {
  auto any = [&](auto test) { return std::any_of(pass.begin(), pass.end(), test); };
  if (pass != rePass) return 0;
  if (pass.size() < 8) return 1;
  if (!any([](char c) { return c >= '0' && c <= '9'; })) return 3;
  if (!any([](char c) { return c >= 'A' && c <= 'Z'; })) return 4;
  if (!any([](char c) { return c >= 'a' && c <= 'z'; })) return 5;
  return -1;
}

std::string AccountPage::GetErrorMessage(int code) {
  static const char* keys[] = {"POPUP_NOT_MATCH_PASSWORD",
                               "POPUP_TOOSHORT_PASSWORD",
                               "POPUP_NOT_SPECIALCHARACTER_PASSWORD",
                               "POPUP_NOT_NUMBER_PASSWORD",
                               "POPUP_NOT_CAPITALLETTER_PASSWORD",
                               "POPUP_NOT_SMALLLETTER_PASSWORD",
                               "POPUP_FAILED_PREVIOUS_PASSWORD"};
  return code >= 0 && code < 7 ? keys[code] : "";
}

std::string AccountPage::AddSpaceAfterCountryCode(const std::string& text) {
  if (text.empty()) return text;
  for (const auto& [mid, row] : *MasterTableUICountrycode::mstTableUICountrycode) {
    auto code = std::to_string(row.Countrycode);
    size_t head = code.size() + 1;
    if (text.size() > head && text.substr(0, head).find(code) != std::string::npos)
      return text.substr(0, head) + " " + text.substr(head);
  }
  return text;
}

void AccountPage::ShowBox(const std::string& key) {
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(key), nullptr);
}

void AccountPage::BehindOverlay(std::function<void()> operation) { LoadingPopup::Show(std::move(operation)); }

std::string UserInputTabs::UserText() const {
  if (IsEmail()) return emailInputField ? emailInputField->text() : std::string();
  std::string code = countryCodeText ? countryCodeText->text() : std::string();
  return code + (mobileInputField ? mobileInputField->text() : std::string());
}

Engine::InputField* UserInputTabs::CurrentInput() const {
  return IsEmail() ? emailInputField.Get() : mobileInputField.Get();
}

void UserInputTabs::Wire(std::function<void(bool)> onTab, std::function<void()> onChanged) {
  if (emailToggle)
    emailToggle->onValueChanged.AddListener([this, onTab](bool isOn) {
      Show(isOn);
      if (onTab) onTab(isOn);
    });
  if (countryCodeButton) {
    Engine::Ref<Engine::Text> label = countryCodeText;
    countryCodeButton->onClick.AddListener([label, onChanged] {
      CountryCodePopup::ShowCountryCodePop([label, onChanged](const std::string& code) {
        if (code.empty() || !label) return;
        label->SetText(code);
        if (onChanged) onChanged();
      });
    });
  }
  for (auto* field : {emailInputField.Get(), mobileInputField.Get()})
    if (field)
      field->onValueChanged.AddListener([onChanged](const std::string&) {
        if (onChanged) onChanged();
      });
  // An embedded device signs in by e-mail only: no tab strip.
  if (emailMobileTab) emailMobileTab->SetActive(!Common::EmbeddedChecker::IsEmbeded());
}

void UserInputTabs::Show(bool isEmail) {
  auto* email =
      emailInputObject ? emailInputObject.Get() : (emailInputField ? emailInputField->gameObject() : nullptr);
  if (email) email->SetActive(isEmail);
  if (mobileInputObject) mobileInputObject->SetActive(!isEmail);
  auto fade = [](Engine::Text* label, bool on) {
    if (!label) return;
    auto colour = label->color();
    colour.a = on ? 1.0f : 0.0f;
    label->SetColor(colour);
  };
  fade(emailText, isEmail);
  fade(mobileText, !isEmail);
}

void UserInputTabs::Clear() {
  for (auto* field : {emailInputField.Get(), mobileInputField.Get()})
    if (field) field->SetText("");
}

bool UserInputTabs::CheckUserText() const {
  auto user = UserText();
  if (IsEmail() && !AccountPage::IsValidEmail(user)) {
    AccountPage::ShowBox("COMMON_POPUP_INVALID_EMAIL_FORMAT");
    return false;
  }
  if (!IsEmail() && !AccountPage::IsValidPhoneNumber(user)) {
    AccountPage::ShowBox("COMMON_POPUP_INVALID_MOBILE_NUMBER_FORMAT");
    return false;
  }
  return true;
}

void SingleSignOnButtons::Setup() {
  LoginManager::Destroy();
  bool google = false, apple = false;
  switch (static_cast<int>(*CommonGlobalStateData::deviceType)) {
    case 2:
      currnetLoginType = LoginType::Google;
      google = true;
      break;
    case 1:
      currnetLoginType = LoginType::Apple;
      apple = true;
      break;
    default:
      break;
  }
  if (googleLogInButton) googleLogInButton->gameObject()->SetActive(google);
  if (appleLogInButton) appleLogInButton->gameObject()->SetActive(apple);
  if (google || apple) LoginManager::Init(currnetLoginType);
  for (auto* button : {googleLogInButton.Get(), appleLogInButton.Get()})
    if (button) button->onClick.AddListener([this] { SignOn(); });
}

void SingleSignOnButtons::SignOn() {
  auto* provider = LoginManager::Instance();
  Debug::Log(std::string("SSOLoginn LoginManager.Instance : ") + (provider ? "set" : "none"));
  if (!provider) return;
  LoginType type = currnetLoginType;
  LoadingPopup::Show([type] {
    // The provider may have been replaced while the overlay came up.
    auto* provider = LoginManager::Instance();
    if (!provider) return LoadingPopup::Hide();
    provider->OnFailedSignIn([](LoginResult result, const std::string&) {
      LoadingPopup::Hide();
      const char* key = result == LoginResult::Canceled  ? "COMMON_SSO_LOGIN_CANCEL"
                        : result == LoginResult::Faulted ? "COMMON_SSO_LOGIN_FAILED"
                                                         : "";
      MessageBoxPopup::ShowMessageBox(*key ? CommonExtension::ToLocalizedText(key) : std::string(), nullptr);
    });
    provider->OnCompleteSignIn([type](std::shared_ptr<IUserData> user) {
      // The provider account's name stays out of the log: it is personal data.
      Debug::Log("Complete SignIn");
      std::string name = user ? user->Name() : std::string();
      AccountManager::SSOLogIn(user ? user->Token() : std::string(), static_cast<int>(type),
                               [name](ErrCode code, const std::string&) {
                                 LoadingPopup::Hide();
                                 if (code == ErrCode::NONE) {
                                   if (auto& onLogIn = *AccountPageManager::OnLogIn) onLogIn();
                                   return;
                                 }
                                 MessageBoxPopup::ShowMessageBox(name, nullptr);
                               });
    });
    provider->SignIn();
  });
}

void AppLogos::Show() const {
  const auto& id = *CommonGlobalStateData::appIdentificationMid;
  bool steam = id == "Steam" || CommonGlobalStateData::RunsAsSteamEdition();
  bool vaz = !steam && (id == "Launcher" || CommonGlobalStateData::RunsAsLauncher());
  if (steam_logo) steam_logo->SetActive(steam);
  if (vaz_logo) vaz_logo->SetActive(vaz);
  if (hoplark_logo) hoplark_logo->SetActive(!steam && !vaz);
}

void AccountPageManager::Start() {
  if (backButton) backButton->onClick.AddListener([this] { GoBack(); });
  OpenFirstPage();
}

void AccountPageManager::OpenFirstPage() {
  for (auto* page : pages) page->gameObject()->SetActive(false);
  AccountPage* first = nullptr;
  if (*CommonGlobalStateData::showSignUp) {
    first = Get<AccountSignUp>();
    *CommonGlobalStateData::showSignUp = false;
  } else if (AccountManager::IsNullOrEmpty()) {
    first = Get<AccountLogIn>();
  } else if (AppNavigator::IsVideoApps()) {
    first = Get<AccountLogOut>();
  } else {
    first = Get<AccountLogOutVaz>();
  }
  if (first) SwitchTo(first, nullptr, AccountManager::Email());
}

void AccountPageManager::AddPage(AccountPage* page) {
  page->pageManager = this;
  pages.push_back(page);
}

void AccountPageManager::SwitchTo(AccountPage* page, const Engine::MonoBehaviour* sender,
                                  const std::string& passingData) {
  if (!stack.empty()) stack.back()->gameObject()->SetActive(false);
  if (!page) return;
  stack.push_back(page);
  // An empty text keeps what the page was handed before.
  if (!passingData.empty()) page->PassData(sender, passingData);
  ActivateAndSetUiText(page);
}

void AccountPageManager::ActivateAndSetUiText(AccountPage* page) {
  page->gameObject()->SetActive(true);
  page->OnShow();
  // Some keys carry a trailing blank; the table's keys do not.
  std::string key(Engine::Strings::Trim(page->TitleId()));
  if (titleText && !key.empty()) titleText->SetText(CommonExtension::ToLocalizedText(key));
}

void AccountPageManager::GoBack() {
  if (stack.empty()) return;
  stack.back()->gameObject()->SetActive(false);
  stack.pop_back();
  if (!stack.empty()) return ActivateAndSetUiText(stack.back());
  *OnLogIn = nullptr;
  if (!leavesToPreviousScene || leavesToPreviousScene()) {
    if (auto* app = AppNavigator::Instance()) app->BeforeSceneChange();
  } else if (askToOpenLauncher) {
    askToOpenLauncher();
  }
}

}  // namespace Common
