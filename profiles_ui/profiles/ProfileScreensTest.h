#pragma once
// Test fixture of the profile screens: the accounts' world (message server peer, popups) with the
// profile screens' scenes, the sound service, the sample master data, a root object that records
// where it is sent, and recording navigation hooks of the profile store.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "accounts/profiles/PM_Common_Online.h"
#include "accounts/profiles/ProfileManager.h"
#include "accounts/profiles/ProfileStoreTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "appbase/state/PlayState.h"
#include "engine/extensions/CommonExtension.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/profiles/ProfileScreens.h"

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
  void SetUp() override {
    ProfileStoreTest::SetUp();
    ProfileScreens::RegisterScenes();
    ActivityTest::AddSoundManager();
    ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
    auto* rootObject = Engine::GameObject::Create("RootStandIn");
    Engine::DontDestroyOnLoad(rootObject);
    nav = rootObject->AddComponent<ModeRecordingNavigator>();
    *ProfileManager::OnNextPlacementTestScene = [this] { hooks.push_back("placementTest"); };
    *ProfileManager::OnSkipPlacementTestScene = [this] { hooks.push_back("skipPlacementTest"); };
    *ProfileManager::OnCreateProfileNextProfilePopupScene = [this] { hooks.push_back("profilePopup"); };
    *ProfileManager::OnCreateProfileNextScene = [this](std::function<void()> then) {
      hooks.push_back("nextScene");
      if (then) then();
    };
  }

  // The device store with the child of that name (made when missing) current, without a level.
  ProfileRef DeviceChild(const std::string& name) {
    auto& store = Make<PM_Common_Online>();
    Outcome init;
    store.OnInitialize(init.Success(), init.Failed());
    ProfileRef child;
    for (auto& profile : store.GetList())
      if (profile->name() == name) child = profile;
    if (!child) {
      child = Child(name);
      Outcome made;
      store.OnCreateProfile(child, made.Success(), made.Failed());
      EXPECT_EQ(made.success, 1);
    }
    store.SetCurrentProfile(child, nullptr, nullptr);
    auto current = store.CurrentProfile();
    current->SetEnglishLevel(0);
    return current;
  }

  // The online store over the peer, signed in, with one server profile made current.
  ProfileRef ServerChild(const std::string& name) {
    auto account = SignIn();
    accountId = account.accountId;
    peer.AddProfile(account.accountId, ServerProfile("p-1", name, 100));
    auto& store = Make<PM_Common_Online>();
    Outcome init;
    store.OnInitialize(init.Success(), init.Failed());
    EXPECT_TRUE(Done(init));
    return store.CurrentProfile();
  }

  int ServerLevel() {
    for (auto& profile : peer.Profiles(accountId))
      if (profile["profId"] == "p-1") return profile["englishLevel"].get<int>();
    return -1;
  }

  static std::string Text(const char* key) { return CommonExtension::ToLocalizedText(key); }

  ModeRecordingNavigator* nav = nullptr;
  std::vector<std::string> hooks;
  std::string accountId;
};
