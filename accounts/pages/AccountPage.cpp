#include "accounts/pages/AccountPage.h"

#include <algorithm>
#include <regex>

#include "accounts/AccountsHooks.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/MasterTableUICountrycode.h"
#include "platform/scene/GameObject.h"

namespace Common {

Engine::PerWorld<std::function<void()>> AccountPageManager::OnLogIn;

bool AccountPage::IsInputFieldsNotEmpty(const std::vector<const Engine::InputField*>& fields) {
  return std::all_of(fields.begin(), fields.end(),
                     [](const Engine::InputField* f) { return f && !f->text().empty(); });
}

bool AccountPage::IsValidEmail(const std::string& text) {
  return !text.empty() && CommonExtension::IsValidEmail(text);
}

bool AccountPage::IsValidPhoneNumber(const std::string& text) {
  static const std::regex pattern(R"(^\+[1-9]\d{1,14}$)");
  return std::regex_match(text, pattern);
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
  if (titleText && !page->TitleId().empty())
    titleText->SetText(CommonExtension::ToLocalizedText(page->TitleId()));
}

void AccountPageManager::GoBack() {
  if (stack.empty()) return;
  stack.back()->gameObject()->SetActive(false);
  stack.pop_back();
  if (!stack.empty()) return ActivateAndSetUiText(stack.back());
  *OnLogIn = nullptr;
  if (!leavesToPreviousScene || leavesToPreviousScene()) {
    if (auto& back = AccountsHooks::Current().beforeSceneChange) back(nullptr);
  } else if (askToOpenLauncher) {
    askToOpenLauncher();
  }
}

}  // namespace Common
