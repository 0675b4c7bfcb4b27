// The options page's profile synchronisation entry and its checking popup, on the embedded
// edition's store and the message server peer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "accounts/sync/DataSync.h"
#include "accounts/sync/DataSyncTest.h"
#include "tests/peers/LoopbackHttpServer.h"
#include "activities/common/ActivitySceneTest.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "engine/popups/LoadingPopup.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/settings/Setting_Options.h"
#include "profiles_ui/settings/SettingsPopups.h"
#include "profiles_ui/settings/SettingsScenes.h"

namespace {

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

TEST_F(ProfileSyncEntryTest, NetworkAndVersionFailuresEndWithTheirMessage) {
  struct Case {
    const char* name;
    bool network;
    bool newVersion;
    const char* box;
  };
  for (const auto& c : {Case{"no network", false, false, "DNS_FAILURE"},
                        Case{"new version", true, true, "NEW_VERSION"}}) {
    SCOPED_TRACE(c.name);
    Engine::Reachability::Inject(c.network ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                           : Engine::NetworkReachability::NotReachable);
    Step();
    if (c.newVersion) peer.RequireVersion("v999");
    page->OpenProfileSyncWindow();
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText(c.box));
    PressOk();
    EXPECT_FALSE(PopupUp());
    EXPECT_FALSE(Entered());
  }
}

TEST_F(ProfileSyncEntryTest, AQuickComparisonKeepsThePopupForTwoSecondsThenOpensTheScene) {
  // The same profile on both sides: nothing is left to decide.
  WriteFile(folder + "same.profile", DeviceLine("same", "Mina"));
  LoadDevice();
  peer.AddProfile("acc-1", ServerProfile("same", "Mina"));
  float up = OpenUntilPopup();
  ASSERT_TRUE(StepUntil([] { return !PopupUp(); }));
  EXPECT_GE(Engine::Time::time() - up, 2.0f - 0.05f);
  EXPECT_TRUE(DataSync::ProfilesToSync().empty());
  Settle();
  EXPECT_TRUE(Entered());
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
}

TEST_F(ProfileSyncEntryTest, ASlowComparisonClosesAtOnceAndCountsTheProfilesToSync) {
  WriteFile(folder + "dev-a.profile", DeviceLine("dev-a", "Ari"));
  WriteFile(folder + "dev-b.profile", DeviceLine("dev-b", "Bo"));
  LoadDevice();
  peer.AddProfile("acc-1", ServerProfile("srv-c", "Cho"));
  peer.Inject({.kind = FaultKind::Hold, .gate = "compare", .msgType = 1303});
  float up = OpenUntilPopup();
  StepSeconds(3, 0.05f);
  EXPECT_TRUE(PopupUp());
  peer.Server().OpenGate("compare");
  ASSERT_TRUE(StepUntil([] { return !PopupUp(); }));
  EXPECT_GE(Engine::Time::time() - up, 3.0f);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Engine::Format(CommonExtension::ToLocalizedText("SYNC_RESULT_SIMILAR"), 3));
  EXPECT_EQ(DataSync::ProfilesToSync().size(), 3u);
  EXPECT_FALSE(Entered());
  PressOk();
  EXPECT_TRUE(Entered());
}

namespace {
// A routine of the root object's that has nothing to do with the synchronisation.
Engine::Routine Counting(std::shared_ptr<int> frames) {
  for (;;) {
    ++*frames;
    co_await Engine::NextFrame();
  }
}
}  // namespace

TEST_F(ProfileSyncEntryTest, CancelShowsAfterFiveSecondsAndStopsOnlyTheSynchronisation) {
  LoadDevice();
  peer.Inject({.kind = FaultKind::Hold, .gate = "compare", .msgType = 1303});
  auto frames = std::make_shared<int>(0);
  nav->StartRoutine(Counting(frames));
  OpenUntilPopup();
  auto* popup = Engine::FindObjectOfType<ProfileSyncCheckingPopup>();
  ASSERT_NE(popup, nullptr);
  StepSeconds(4.8f, 0.05f);
  EXPECT_FALSE(popup->cancelButton->gameObject()->activeSelf());
  StepSeconds(0.4f, 0.05f);
  ASSERT_TRUE(popup->cancelButton->gameObject()->activeSelf());
  ActivityTest::Tap(ActivityTest::At(popup->cancelButton->gameObject()));
  Settle();
  EXPECT_FALSE(PopupUp());
  EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(ProfileSyncCheckingPopup::sceneName));
  int before = *frames;
  peer.Server().OpenGate("compare");
  StepSeconds(3, 0.05f);
  EXPECT_GT(*frames, before);
  EXPECT_FALSE(Entered());
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
}

}  // namespace
