#pragma once
// Test fixture of the profile screens: the accounts' world (message server peer, popups) with the
// profile screens' scenes, the sound service, the sample master data, a root object that records
// where it is sent, and recording navigation hooks of the profile store. Its bodies are in
// ProfileScreensTest.cpp, those on the server in ProfileScreensServerTest.cpp.
#include <memory>
#include <string>
#include <vector>

#include "accounts/profiles/PM_Common_Online.h"
#include "accounts/profiles/ProfileManager.h"
#include "accounts/profiles/ProfileStoreTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/extensions/CommonExtension.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"

namespace ProfilesUi {

// A root object that also records the play modes it is sent to.
class ModeRecordingNavigator : public FakeAppNavigator {
 public:
  void GoToSceneByMode(PlayMode mode) override { modes.push_back(mode); }
  SceneLevel GetPrevScene() override { return prevScene; }
  std::vector<PlayMode> modes;
  SceneLevel prevScene = SceneLevel::MainScene;
};

class ProfileScreensTest : public ProfileStoreTest {
 protected:
  void SetUp() override;

  // The device store with the child of that name (made when missing) current, without a level.
  ProfileRef DeviceChild(const std::string& name);

  // The online store over the peer, signed in, with one server profile made current.
  ProfileRef ServerChild(const std::string& name);

  int ServerLevel();

  static std::string Text(const char* key) { return CommonExtension::ToLocalizedText(key); }

  ModeRecordingNavigator* nav = nullptr;
  std::vector<std::string> hooks;
  std::string accountId;
};

}  // namespace ProfilesUi
