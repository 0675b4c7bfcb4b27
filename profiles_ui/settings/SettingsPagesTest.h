/*
 * Builds the world in which the settings pages are tested and gives the tests short ways to open a
 * page and press its controls. SetUp runs the base fixture first, then registers the scenes,
 * because OpenOptions and OpenMenu load them by name. Both openers step twice before they look for
 * the page's component, and Press taps the control's place instead of calling its handler.
 */
#pragma once
// Test fixture of the settings menu and the options page: the accounts' world with the settings
// scenes, the sound service, the sample master data and a root object, the downloads option on.
#include <gtest/gtest.h>

#include "accounts/AccountsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "content/bundles/AssetbundleCapacityManager.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/device/Application.h"
#include "platform/device/Preferences.h"
#include "platform/device/Reachability.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/settings/InformationPages.h"
#include "profiles_ui/settings/Options_Capacity.h"
#include "profiles_ui/settings/SettingManager.h"
#include "profiles_ui/settings/SettingPopup.h"
#include "profiles_ui/settings/Setting_Options.h"
#include "profiles_ui/settings/SettingsScenes.h"

namespace ProfilesUi {

class SettingsPagesTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    SettingsScenes::RegisterScenes();
    ActivityTest::AddSoundManager();
    ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
    // The object is kept across scene loads, so the raw pointer nav stays usable after OpenOptions
    // or OpenMenu has loaded a scene.
    auto* rootObject = Engine::GameObject::Create("RootStandIn");
    Engine::DontDestroyOnLoad(rootObject);
    nav = rootObject->AddComponent<FakeAppNavigator>();
    *CommonGlobalStateData::isLumenoVaz = true;
    *CommonGlobalStateData::option_download = true;
    *CommonGlobalStateData::appIdentificationMid = "Launcher";
  }
  // The static download hook is emptied before the base fixture takes its world down, so nothing a
  // test put there outlives that test.
  void TearDown() override {
    *Setting_Options::DownloadAllAssets = nullptr;
    AccountsTest::TearDown();
  }
  Setting_Options* OpenOptions() {
    Engine::SceneManager::LoadScene("Settings_Options");
    Step();
    Step();
    return Engine::FindObjectOfType<Setting_Options>();
  }
  SettingManager* OpenMenu() {
    Engine::SceneManager::LoadScene("Settings");
    Step();
    Step();
    return Engine::FindObjectOfType<SettingManager>();
  }
  static void Press(Engine::Component* c) { ActivityTest::Tap(ActivityTest::At(c->gameObject())); }
  static std::string Text(const char* key) { return CommonExtension::ToLocalizedText(key); }
  // False means either that the row does not exist or that it is switched off. Just the row's own
  // flag is read, so a hidden parent does not count.
  static bool Shown(Setting_Options* page, const char* row) {
    auto* r = page->optionParent->Find(row);
    return r && r->gameObject()->activeSelf();
  }

  FakeAppNavigator* nav = nullptr;
};

}  // namespace ProfilesUi
