#pragma once
// Test fixture of the web library: a fresh install and world with the popup scenes, the message
// server peer on 127.0.0.1, the message client on an "AppManager" object pointed at the peer
// (plain http allowed), and the app's hooks recorded. `InstallAccountService` adds a stand-in of
// the account service client whose token refresh talks to the peer.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "services/servers/MessageServerPeer.h"
#include "tests/peers/TestInstall.h"
#include "web/FakeAccessTokenRefresherTest.h"
#include "web/FakeAppControlTest.h"
#include "web/WebRequestManager.h"
#include "web/WebServiceSettings.h"
#include "web/messages/GlobalAuthMessages.h"

class MessageServerTest : public PopupTest {
 protected:
  using Json = Peers::MessageServerPeer::Json;

  void SetUp() override {
    PopupTest::SetUp();
    WebServiceSettings::Configure(
        {peer.VersionUri(), peer.DevelopmentDataCollectionUri(), peer.CdnListUri(), /*allowPlainHttp=*/true});
    auto app = FakeAppControl::Install();
    app->reStartApplication = [this] { ++restarts; };
    app->openMarket = [this] { ++marketOpened; };
    auto* go = Engine::GameObject::Create("AppManager");
    client = go->AddComponent<WebRequestManager>();
    Step();
  }

  // Steps frames of `dt` until `done` holds, letting the loopback server work in between; a
  // guard of wall time keeps a broken exchange from hanging the test.
  template <class Pred>
  bool StepUntil(Pred done, float dt = 0.01f) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      Step(dt);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }

  // A signed-in account on the peer whose tokens are the process-wide ones, with the account
  // service stand-in installed.
  Peers::MessageServerPeer::Account SignIn(const std::string& accountId = "acc-1") {
    Peers::MessageServerPeer::Account account;
    account.accountId = accountId;
    account.email = accountId + "@example.com";
    account.pw = "secret";
    account.devices = {deviceId};
    peer.AddAccount(account);
    account = peer.GetAccount(accountId);
    CommonGlobalStateData::accessToken() = account.accessToken;
    InstallAccountService(account);
    return account;
  }

  // The signed-in account's child "p-1" (the peer answers only a child's owner).
  void OwnChild(const std::string& accountId = "acc-1") { peer.AddProfile(accountId, {{"profId", "p-1"}}); }

  // The token refresh of the account service client: on code 0 the new token becomes the
  // process-wide one; a failed exchange shows "DNS_FAILURE" and restarts; another code shows its
  // text, and on OK 2205 clears the stored account and restarts, any other code is reported.
  void InstallAccountService(const Peers::MessageServerPeer::Account& account) {
    FakeAccessTokenRefresher::Install()->refresh = [this,
                                                    account](IAccessTokenRefresher::RefreshCallback done) {
      ++refreshes;
      GlobalAuthRefreshTokenReq request;
      request.sessionId = account.sessionId;
      request.accountId = account.accountId;
      request.deviceId = deviceId;
      request.refreshToken = account.refreshToken;
      request.appId = "app.test";
      request.accountType = 1;
      WebRequestManager::Send<GlobalAuthRefreshTokenAck>(
          request,
          [this, done](bool ok, std::shared_ptr<GlobalAuthRefreshTokenAck> answer, const std::string&) {
            if (!ok || !answer) {
              MessageBoxPopup::ShowMessageBox("DNS_FAILURE", [] { IAppControl::ReStart(); });
              return;
            }
            if (answer->errCode == ErrCode::NONE) {
              CommonGlobalStateData::accessToken() = answer->accessToken;
              return done(true, ErrCode::NONE, answer->accessToken);
            }
            ErrCode code = answer->errCode;
            MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(Engine::EnumName(code)),
                                            [code, done] {
                                              if (code != ErrCode::TVPS_DEVICE_NOT_FOUND)
                                                return done(true, code, "");
                                              ConfigPlayerPrefs::setString(CONFIGIDX::GLOBAL_ACCOUNT, "");
                                              IAppControl::ReStart();
                                            });
          });
    };
  }

  // The text of the message box now showing (empty when none), and its yes/OK button.
  static std::string BoxText() {
    return MessageBoxPopup::IsShowing() ? *MessageBoxPopup::message : std::string();
  }
  bool WaitForBox() {
    return StepUntil([] { return MessageBoxPopup::IsShowing(); });
  }
  void PressOk() {
    // The pressed box stops showing at once; what shows after the frames is a box its answer
    // opened.
    MessageBoxPopup::ClickYesButton();
    Settle();
  }

  Peers::TestInstall install;
  Peers::MessageServerPeer peer;
  WebRequestManager* client = nullptr;
  std::string deviceId = "device-1";
  int restarts = 0;
  int marketOpened = 0;
  int refreshes = 0;
};

// What a callback of the message client heard.
template <class Ack>
struct Heard {
  int calls = 0;
  bool success = false;
  std::shared_ptr<Ack> answer;
  std::string error;

  WebRequestManager::Callback<Ack> Callback() {
    return [this](bool s, std::shared_ptr<Ack> a, const std::string& e) {
      ++calls;
      success = s;
      answer = std::move(a);
      error = e;
    };
  }
};
