#pragma once
// The account scene's pages: the manager shows one page at a time, keeps the pages shown so far
// on a stack for the back button and hands a text from one page to the next; the page base holds
// the input rules every page shares (e-mail, phone number, password, empty fields, the display
// form of a phone number).
#include <functional>
#include <string>
#include <vector>

#include "accounts/service/AccountManager.h"
#include "accounts/service/LoginManager.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "web/messages/ErrCode.h"

namespace Common {

class AccountPageManager;

// What the previous page handed over.
struct PageDataMessenger {
  const Engine::MonoBehaviour* sender = nullptr;
  std::string data;

  const Engine::MonoBehaviour* Sender() const { return sender; }
  const std::string& Data() const { return data; }
};

// The e-mail / phone tab strip of the sign-in, sign-up and password-reset pages. The user text
// is the typed address on the e-mail tab, else the picked country code and the typed digits.
struct UserInputTabs {
  Engine::Ref<Engine::Toggle> emailToggle;
  Engine::Ref<Engine::Text> emailText;
  Engine::Ref<Engine::Text> mobileText;
  Engine::Ref<Engine::GameObject> emailInputObject;
  Engine::Ref<Engine::InputField> emailInputField;
  Engine::Ref<Engine::GameObject> mobileInputObject;
  Engine::Ref<Engine::InputField> mobileInputField;
  Engine::Ref<Engine::Button> countryCodeButton;
  Engine::Ref<Engine::Text> countryCodeText;
  Engine::Ref<Engine::GameObject> emailMobileTab;

  bool IsEmail() const { return !emailToggle || emailToggle->isOn(); }
  std::string UserText() const;
  // The input of the chosen tab.
  Engine::InputField* CurrentInput() const;
  // Binds the toggle (`onTab` after the switch) and the country-code picker.
  void Wire(std::function<void(bool isEmail)> onTab, std::function<void()> onChanged);
  // Shows the chosen tab's input and label.
  void Show(bool isEmail);
  void Clear();
  // False (after the format box) when the user text is not a valid address or number.
  bool CheckUserText() const;
};

// The Google and Apple buttons of the sign-in and sign-up pages: the provider of the device type,
// its sign-in and the account service's single sign-on with its token.
struct SingleSignOnButtons {
  Engine::Ref<Engine::Button> googleLogInButton;
  Engine::Ref<Engine::Button> appleLogInButton;
  LoginType currnetLoginType = LoginType::Google;

  void Setup();
  void SignOn();
};

// The logos of the verification and password pages: one of three by the app identification.
struct AppLogos {
  Engine::Ref<Engine::GameObject> vaz_logo;
  Engine::Ref<Engine::GameObject> steam_logo;
  Engine::Ref<Engine::GameObject> hoplark_logo;

  void Show() const;
};

class AccountPage : public Engine::MonoBehaviour {
 public:
  AccountPageManager* PageManager() const { return pageManager; }
  const std::string& TitleId() const { return titleId; }
  void TitleId(std::string id) { titleId = std::move(id); }
  const PageDataMessenger& DataMessenger() const { return dataMessenger; }
  void PassData(const Engine::MonoBehaviour* sender, std::string passingData) {
    dataMessenger = {sender, std::move(passingData)};
  }
  // Runs once when the scene has built the page and set its elements (wires its buttons).
  virtual void OnCreate() {}
  // Runs when the page is shown (may change its title key).
  virtual void OnShow() {}
  // Enables the page's main button while its inputs are not empty.
  virtual void FieldCheck() {}

  static bool IsInputFieldsNotEmpty(const std::vector<const Engine::InputField*>& fields);
  static bool IsValidEmail(const std::string& text);
  // "+", a digit 1 to 9, then 1 to 14 digits.
  static bool IsValidPhoneNumber(const std::string& text);
  // -1 when accepted, else the code of the broken rule (0 mismatch, 1 short, 3 digit, 4 capital,
  // 5 small letter).
  static int PasswordCheck(const std::string& pass, const std::string& rePass);
  static std::string GetErrorMessage(int code);
  // "+82" and the rest become "+82 " and the rest, for a dialling code of the country table.
  static std::string AddSpaceAfterCountryCode(const std::string& text);
  // 1012, 2203 or 2207: a sign-up waits for its verification.
  static bool IsUnfinishedSignUp(ErrCode code) {
    return code == ErrCode::SYS_GOING_SIGN_UP || code == ErrCode::TVPS_EMAIL_NOT_VERIFIED ||
           code == ErrCode::TVPS_PHONE_NUMBER_NOT_VERIFIED;
  }
  // The localized box of a text key.
  static void ShowBox(const std::string& key);
  // Shows the loading overlay and runs `operation` once it is up.
  static void BehindOverlay(std::function<void()> operation);

  AccountPageManager* pageManager = nullptr;

 private:
  std::string titleId;
  PageDataMessenger dataMessenger;
};

class AccountPageManager : public Engine::MonoBehaviour {
 protected:
  void Start() override;

 public:
  // Run after a sign-in through the pages; cleared when the back button closes the last page.
  static inline Engine::PerWorld<std::function<void()>>& OnLogIn = AccountManager::OnPageLogIn;

  Engine::Ref<Engine::Text> titleText;
  std::vector<AccountPage*> pages;
  std::vector<AccountPage*> stack;
  // Whether the back button on the last page leaves to the previous scene (otherwise the
  // launcher question of the Korean embedded edition).
  std::function<bool()> leavesToPreviousScene;
  std::function<void()> askToOpenLauncher;

  Engine::Ref<Engine::Button> backButton;

  void AddPage(AccountPage* page);
  // Opens the scene's first page: sign-up when asked for, sign-in when signed out, else the
  // account page of the app.
  void OpenFirstPage();
  template <class T>
  AccountPage* GetPage() const {
    return Get<T>();
  }
  void SwitchTo(AccountPage* page, const Engine::MonoBehaviour* sender, const std::string& passingData);
  void ActivateAndSetUiText(AccountPage* page);
  void GoBack();
  template <class T>
  T* Get() const {
    for (auto* page : pages)
      if (auto* typed = dynamic_cast<T*>(page)) return typed;
    return nullptr;
  }
  template <class T>
  T* SwitchTo(const Engine::MonoBehaviour* sender, const std::string& passingData) {
    auto* page = Get<T>();
    if (page) SwitchTo(page, sender, passingData);
    return page;
  }
};

}  // namespace Common
