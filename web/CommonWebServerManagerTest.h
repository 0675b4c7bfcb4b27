#pragma once
// The common server manager's test fixture, shared by its test files.
#include "engine/state/CommonGlobalStateData.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/localization/LocalizedTextManager.h"
#include "engine/localization/MasterTableUIText.h"
#include "engine/popups/LoadingPopup.h"
#include "platform/device/Application.h"
#include "platform/scene/SceneManager.h"
#include "web/MessageServerTest.h"
#include "web/WebServerManager.h"

using FaultKind = Peers::MessageServerPeer::FaultKind;

class CommonWebServerManagerTest : public MessageServerTest {
 protected:
  void SetUp() override {
    MessageServerTest::SetUp();
    auto& hooks = WebAppHooks::Current();
    hooks.session = [this] { return session; };
    hooks.accId = [] { return std::string("acc-1"); };
    hooks.saveSession = [this](const std::string& s, const std::string& a) { savedSession = {s, a}; };
    hooks.setLatestCreateProfileID = [this](const std::string& id) { latestProfile = id; };
  }
  void OpenSession() { session = peer.OpenSession("acc-1"); }
  static bool OverlayUp() { return Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName); }

  // Made after the world reset of SetUp: the instance belongs to the world.
  static CommonWebServerManager& Manager() { return WebServerManager::Instance(); }
  std::string session = "no-session";
  std::optional<std::pair<std::string, std::string>> savedSession;
  std::string latestProfile;
};
