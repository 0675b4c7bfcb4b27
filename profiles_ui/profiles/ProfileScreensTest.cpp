/*
 * Prepares the world for the profile screen tests. SetUp registers the scenes and replaces the
 * store's navigation hooks with ones that log a name in `hooks`, so a test can check where a flow
 * led.
 */
#include "profiles_ui/profiles/ProfileScreensTest.h"

#include "profiles_ui/profiles/ProfileScreens.h"

namespace ProfilesUi {

void ProfileScreensTest::SetUp() {
  ProfileStoreTest::SetUp();
  ProfileScreens::RegisterScenes();
  ActivityTest::AddSoundManager();
  ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
  auto* rootObject = Engine::GameObject::Create("RootStandIn");
  // Kept across scene loads so that `nav` stays valid.
  Engine::DontDestroyOnLoad(rootObject);
  nav = rootObject->AddComponent<ModeRecordingNavigator>();
  *ProfileManager::OnNextPlacementTestScene = [this] { hooks.push_back("placementTest"); };
  *ProfileManager::OnSkipPlacementTestScene = [this] { hooks.push_back("skipPlacementTest"); };
  *ProfileManager::OnCreateProfileNextProfilePopupScene = [this] { hooks.push_back("profilePopup"); };
  *ProfileManager::OnCreateProfileNextScene = [this](std::function<void()> then) {
    // Logged before the continuation runs, so entries it adds come later.
    hooks.push_back("nextScene");
    if (then) then();
  };
}

ProfileRef ProfileScreensTest::DeviceChild(const std::string& name) {
  auto& store = Make<PM_Common_Online>();
  Outcome init;
  store.OnInitialize(init.Success(), init.Failed());
  ProfileRef child;
  for (auto& profile : store.GetList())
    if (profile->name() == name) child = profile;
  // Created only when the name is missing; calling again reuses the child.
  if (!child) {
    child = Child(name);
    Outcome made;
    store.OnCreateProfile(child, made.Success(), made.Failed());
    EXPECT_EQ(made.success, 1);
  }
  store.SetCurrentProfile(child, nullptr, nullptr);
  auto current = store.CurrentProfile();
  // A reused child may carry a level from earlier steps.
  current->SetEnglishLevel(0);
  return current;
}

}  // namespace ProfilesUi
