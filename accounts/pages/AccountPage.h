#pragma once
// The account scene's pages: the manager shows one page at a time, keeps the pages shown so far
// on a stack for the back button and hands a text from one page to the next; the page base holds
// the input rules every page shares (e-mail, phone number, password, empty fields, the display
// form of a phone number).
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/Component.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Common {

class AccountPageManager;

// What the previous page handed over.
struct PageDataMessenger {
  const Engine::MonoBehaviour* sender = nullptr;
  std::string data;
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
  // Runs when the page is shown (may change its title key).
  virtual void OnShow() {}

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

  AccountPageManager* pageManager = nullptr;

 private:
  std::string titleId;
  PageDataMessenger dataMessenger;
};

class AccountPageManager : public Engine::MonoBehaviour {
 public:
  // Run after a sign-in through the pages; cleared when the back button closes the last page.
  static Engine::PerWorld<std::function<void()>> OnLogIn;

  Engine::Ref<Engine::Text> titleText;
  std::vector<AccountPage*> pages;
  std::vector<AccountPage*> stack;
  // Whether the back button on the last page leaves to the previous scene (otherwise the
  // launcher question of the Korean embedded edition).
  std::function<bool()> leavesToPreviousScene;
  std::function<void()> askToOpenLauncher;

  void AddPage(AccountPage* page);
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
