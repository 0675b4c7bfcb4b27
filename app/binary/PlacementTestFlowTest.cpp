// The placement test as the intro starts it for a profile without a level: the intro's hook
// loads the test on the embedded default's sample questions, five answers and continue store
// the level on the current profile, and the app goes on to the mode choice.
#include <gtest/gtest.h>

#include "accounts/profiles/ProfileManager.h"
#include "activities/common/ActivitySceneTest.h"
#include "app/binary/SubsystemWiring.h"
#include "app/root/AppTest.h"
#include "app/scenes/AppScenes.h"
#include "lessons/flow/LessonFlow.h"
#include "platform/device/Reachability.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/profiles/PlacementTestManager.h"
#include "profiles_ui/profiles/PlacementTestResult.h"
#include "records/collection/LessonEventsBridge.h"

namespace {

class PlacementTestFlowTest : public AppTest {};

TEST_F(PlacementTestFlowTest, TheIntrosHookOpensTheTestOnTheSampleAndItsLevelIsStored) {
  Lessons::LessonFlow::Install();
  LessonEventsBridge::Connect();
  SubsystemWiring::WireSubsystems({});
  SubsystemWiring::RegisterActivityScenes();
  Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  AppScenes::Root().forceOffline = true;
  StartApp(/*useWebServer=*/false);
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  auto* store = ProfileManager::Instance();
  ASSERT_NE(store, nullptr);
  // The device store's guest profile, as a first run makes it.
  if (!store->CurrentProfile()) store->OnInitialize(nullptr, nullptr);
  auto profile = store->CurrentProfile();
  ASSERT_TRUE(profile);
  profile->SetEnglishLevel(0);

  // The root object sets the store's hook when it starts online; the offline start leaves it unset.
  if (!*ProfileManager::OnNextPlacementTestScene)
    *ProfileManager::OnNextPlacementTestScene = [] { App()->GoToPlacementTest(); };
  (*ProfileManager::OnNextPlacementTestScene)();
  ASSERT_TRUE(WaitForScene("PlacementTest"));
  auto* m = Engine::FindObjectOfType<ProfilesUi::PlacementTestManager>();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->questData);
  for (int answer = 0; answer < 5; ++answer) {
    ASSERT_TRUE(StepUntil([m] { return !m->isPressing; }));
    ActivityTest::Tap(ActivityTest::At(m->btnNo->gameObject()));
  }
  ASSERT_TRUE(StepUntil([m] { return m->result->activeSelf() && !m->analyze->activeSelf(); }));
  EXPECT_EQ(m->resultPage->resultLevel, 1);
  ActivityTest::Tap(ActivityTest::At(m->resultPage->btnContinue->gameObject()));
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  EXPECT_FALSE(InScene("PlacementTest"));
  EXPECT_EQ(store->CurrentProfile()->englishLevel_packet(), 10);
}

}  // namespace
