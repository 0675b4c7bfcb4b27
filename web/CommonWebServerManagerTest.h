#pragma once
// The common server manager's test fixture, shared by its test files. Its construction and set-up
// are defined once, in CommonWebServerManagerTest.cpp, rather than built again in each test file.
#include "engine/state/CommonGlobalStateData.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/localization/LocalizedTextManager.h"
#include "engine/localization/MasterTableUIText.h"
#include "engine/popups/LoadingPopup.h"
#include "platform/device/Application.h"
#include "platform/scene/SceneManager.h"
#include "web/FakeSignedInTest.h"
#include "web/MessageServerTest.h"
#include "web/WebServerManager.h"

using FaultKind = Peers::MessageServerPeer::FaultKind;

class CommonWebServerManagerTest : public MessageServerTest {
 protected:
  CommonWebServerManagerTest();
  ~CommonWebServerManagerTest() override;
  void SetUp() override;

  void OpenSession() { sessions->sessionId = peer.OpenSession("acc-1"); }
  static bool OverlayUp() { return Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName); }

  // Made after the world reset of SetUp: the instance belongs to the world.
  static CommonWebServerManager& Manager() { return WebServerManager::Instance(); }
  std::shared_ptr<FakeSessionStore> sessions;
  std::shared_ptr<FakeCurrentProfile> profileStore;
};
