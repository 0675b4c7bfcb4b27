#pragma once
// Test fixture of the options page's profile synchronisation entry: the data sync's world with
// the settings scenes, the sound service, the sample master data, a root object and the options
// page open.
#include <algorithm>
#include <memory>

#include "accounts/sync/DataSync.h"
#include "accounts/sync/DataSyncTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "engine/popups/LoadingPopup.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/settings/Setting_Options.h"
#include "profiles_ui/settings/SettingsPopups.h"
#include "profiles_ui/settings/SettingsScenes.h"

namespace ProfilesUi {

class ProfileSyncEntryTest : public DataSyncTest {
 protected:
  void SetUp() override {
    DataSyncTest::SetUp();
    SettingsScenes::RegisterScenes();
    ActivityTest::AddSoundManager();
    ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
    auto* rootObject = Engine::GameObject::Create("RootStandIn");
    Engine::DontDestroyOnLoad(rootObject);
    nav = rootObject->AddComponent<FakeAppNavigator>();
    Engine::SceneManager::LoadScene("Settings_Options");
    Step();
    Step();
    page = Engine::FindObjectOfType<Setting_Options>();
    ASSERT_NE(page, nullptr);
  }
  static bool PopupUp() { return Engine::FindObjectOfType<ProfileSyncCheckingPopup>() != nullptr; }
  bool Entered() const {
    return std::find(nav->entered.begin(), nav->entered.end(), SceneLevel::ProfileSync) != nav->entered.end();
  }
  // Starts the entry and waits for the checking popup; the time it came up.
  float OpenUntilPopup() {
    page->OpenProfileSyncWindow();
    EXPECT_TRUE(StepUntil([] { return PopupUp(); }));
    return Engine::Time::time();
  }

  FakeAppNavigator* nav = nullptr;
  Setting_Options* page = nullptr;
};

}  // namespace ProfilesUi
