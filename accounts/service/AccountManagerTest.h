#pragma once
// The account manager's test fixture and helpers, shared by its test files.
#include "engine/state/CommonGlobalStateData.h"

#include "accounts/pages/AccountPage.h"
#include "accounts/service/LoginManager.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include "accounts/AccountsTest.h"
#include "engine/popups/LoadingPopup.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Log.h"
#include "web/messages/ProfileMessages.h"

using Common::AccountManager;
using Common::GlobalAccount;
using Fault = Peers::MessageServerPeer::Fault;
using FaultKind = Peers::MessageServerPeer::FaultKind;

struct Outcome {
  int calls = 0;
  bool success = false;
  ErrCode code = ErrCode::UNKNOWN;
  std::string text;
};

class AccountManagerTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    client->reTryCount = 1;
    *CommonGlobalStateData::appProductId = "app.test";
    AccountManager::InstallTokenRefresher();
    auto* rootObject = Engine::GameObject::Create("FakeRoot");
    Engine::DontDestroyOnLoad(rootObject);
    root = rootObject->AddComponent<FakeAppNavigator>();
  }
  Peers::MessageServerPeer::Account AddUser(const std::string& id, const std::string& email,
                                            const std::string& phone = "") {
    Peers::MessageServerPeer::Account account;
    account.accountId = id;
    account.email = email;
    account.phoneNr = phone;
    account.pw = "Secret123";
    account.devices = {Engine::Application::DeviceUniqueIdentifier()};
    peer.AddAccount(account);
    return peer.GetAccount(id);
  }
  AccountManager::SignInCallback SignInInto(Outcome& heard) {
    return [&heard](ErrCode code, const std::string& passing) {
      ++heard.calls;
      heard.code = code;
      heard.text = passing;
    };
  }
  AccountManager::FlagCodeCallback FlagInto(Outcome& heard) {
    return [&heard](bool success, ErrCode code) {
      ++heard.calls;
      heard.success = success;
      heard.code = code;
    };
  }
  // Signs in by e-mail and waits for the callback.
  void SignInAs(const std::string& email) {
    Outcome heard;
    AccountManager::LogIn(email, "Secret123", true, SignInInto(heard));
    ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));
    ASSERT_EQ(heard.code, ErrCode::NONE);
  }
  FakeAppNavigator* root = nullptr;
};
