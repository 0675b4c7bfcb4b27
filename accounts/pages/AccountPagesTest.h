#pragma once
// The account pages' test fixture, shared by their test files.
// The account scene's pages driven by taps and typed text against the account-service peer.
#include <gtest/gtest.h>

#include "accounts/AccountsTest.h"
#include "accounts/pages/AccountChangeEmail.h"
#include "accounts/pages/AccountLogIn.h"
#include "accounts/pages/AccountLogOut.h"
#include "accounts/pages/AccountResetPassword.h"
#include "accounts/pages/AccountScene.h"
#include "accounts/pages/AccountSignUpWithLink.h"
#include "accounts/pages/AccountSignUpWithVerificationCode.h"
#include "accounts/service/AccountManager.h"
#include "accounts/service/LegacyAccount.h"
#include "accounts/terms/TermsPopup.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "engine/localization/MasterTableUICountrycode.h"
#include "engine/popups/CountryCodePopup.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/state/OsType.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "records/log/LogManager.h"

using Common::AccountManager;
using Common::AccountPageManager;
using Fault = Peers::MessageServerPeer::Fault;
using FaultKind = Peers::MessageServerPeer::FaultKind;

class AccountPagesTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    client->reTryCount = 1;
    *CommonGlobalStateData::appProductId = "app.test";
    AccountManager::InstallTokenRefresher();
    auto* rootObject = Engine::GameObject::Create("FakeRoot");
    Engine::DontDestroyOnLoad(rootObject);
    root = rootObject->AddComponent<FakeAppNavigator>();
    // The record log starts off: only a confirmed data-collection consent switches it on.
    log = Engine::GameObject::Create("LogManager")->AddComponent<LogManager>();
    log->SetLogEnabled(false);
    *AccountPageManager::OnLogIn = [this] { ++loggedIn; };
    MasterInfoUICountrycode korea;
    korea.UICountrycodeMid = 1;
    korea.Countrycode = 82;
    MasterTableUICountrycode::mstTableUICountrycode->emplace(1, korea);
    AccountScene::RegisterScene();
  }

  void OpenScene() {
    Engine::SceneManager::LoadSceneAsync(AccountScene::kSceneName, Engine::LoadSceneMode::Additive);
    Settle();
    manager = AccountScene::Manager();
    ASSERT_NE(manager, nullptr);
  }
  Peers::MessageServerPeer::Account AddUser(const std::string& id, const std::string& email,
                                            const std::string& phone = "", bool verified = true) {
    Peers::MessageServerPeer::Account account;
    account.accountId = id;
    account.email = email;
    account.phoneNr = phone;
    account.pw = "Secret123";
    account.emailVerified = account.phoneVerified = verified;
    account.devices = {Engine::Application::DeviceUniqueIdentifier()};
    peer.AddAccount(account);
    return peer.GetAccount(id);
  }

  static std::string At(const std::string& page, const std::string& element) {
    return std::string("Account/AccountPageManager/") + page + "/" + element;
  }
  // Taps the field and types the text into it.
  void Type(const std::string& path, const std::string& text) {
    auto* go = Object(path);
    ASSERT_NE(go, nullptr) << path;
    auto* field = go->GetComponent<Engine::InputField>();
    ASSERT_NE(field, nullptr) << path;
    field->SetText("");
    Tap(path);
    Engine::Input::TypeText(text);
    StepFrames(2);
    field->DeactivateInputField();
    ASSERT_EQ(field->text(), text) << path;
  }
  bool Interactable(const std::string& path) {
    auto* go = Object(path);
    auto* button = go ? go->GetComponent<Engine::Button>() : nullptr;
    return button && button->interactable();
  }
  bool Shown(const std::string& path) {
    auto* go = Object(path);
    return go && go->activeInHierarchy();
  }
  // Waits until no overlay or box is pending (an answer has been handled).
  bool WaitForAnswer() {
    return StepUntil([] { return MessageBoxPopup::IsShowing() || !Loaded(LoadingPopup::sceneName.c_str()); });
  }
  Common::AccountPage* Top() const { return manager->stack.empty() ? nullptr : manager->stack.back(); }
  template <class T>
  T* TopIs() const {
    return dynamic_cast<T*>(Top());
  }
  bool WaitForPage(const char* name) {
    return StepUntil([&] { return Top() && Top()->gameObject()->name() == name; });
  }
  void PressBoxOk() {
    ASSERT_TRUE(WaitForBox());
    PressOk();
  }

  AccountPageManager* manager = nullptr;
  FakeAppNavigator* root = nullptr;
  int loggedIn = 0;
  LogManager* log = nullptr;
};
