// The lesson map's dashboard button on the wired app: with network and a signed-in account it
// opens the parents' dashboard on its home page with the child's profile, the account and the level.
#include <gtest/gtest.h>

#include "accounts/profiles/ProfileManager.h"
#include "app/binary/SubsystemWiring.h"
#include "app/root/AppTest.h"
#include "app/scenes/AppScenes.h"
#include "dashboard/core/root/Dashboard.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/flow/LessonFlow.h"
#include "lessons/map/QSKNavi.h"
#include "platform/device/Reachability.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "records/collection/LessonEventsBridge.h"

namespace {

using VazDashboard::VazDashboardInstance;

class DashboardWiringTest : public AppTest {
 protected:
  void StartOnTheMap() {
    LessonFlow::Install();
    LessonEventsBridge::Connect();
    SubsystemWiring::WireSubsystems({});
    SubsystemWiring::RegisterActivityScenes();
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    AppScenes::Root().forceOffline = true;
    StartApp(/*useWebServer=*/false);
    ASSERT_TRUE(WaitForScene("ModeSelectScene"));
    App()->NextSceneChange(SceneLevel::MainScene);
    ASSERT_TRUE(WaitForScene("MainScene"));
    ASSERT_TRUE(StepUntil([] { return QSKNaviManager::Instance() != nullptr; }));
  }
  void TearDown() override {
    VazDashboardInstance::Destroy();
    AppTest::TearDown();
  }
  static void TapDashboardButton() {
    auto* bar = QSKNaviManager::Instance();
    ASSERT_NE(bar, nullptr);
    // The button sits in the fold-out menu.
    if (!bar->LearningSummaryButton->gameObject()->activeInHierarchy()) bar->OnClickMenuButton();
    StepFrames(2);
    ASSERT_TRUE(bar->LearningSummaryButton->gameObject()->activeInHierarchy());
    bar->LearningSummaryButton->Press();
    StepFrames(3);
  }
};

TEST_F(DashboardWiringTest, TheMapsButtonWithNetworkAndATokenOpensTheHomePageWithTheProfilePosted) {
  StartOnTheMap();
  CommonGlobalStateData::accessToken() = "token-1";
  ASSERT_EQ(VazDashboardInstance::Instance(), nullptr);
  TapDashboardButton();
  auto* dashboard = VazDashboardInstance::Instance();
  ASSERT_NE(dashboard, nullptr);
  EXPECT_TRUE(dashboard->gameObject()->activeInHierarchy());
  ASSERT_TRUE(dashboard->Root());
  auto home = dashboard->Root()->HomePage();
  EXPECT_TRUE(home->IsVisible());
  EXPECT_EQ(dashboard->Navigation()->ActivePageLiveData()->Value(), home);
  auto* homeView = Engine::GameObject::Find("VazDashboardCanvas/PageContainer/HomePresenter(Clone)");
  EXPECT_NE(homeView, nullptr);
  auto repository = dashboard->Root()->ProfileInformationRepository();
  auto* profiles = ProfileManager::Instance();
  EXPECT_EQ(repository->ProfileID()->Value(), profiles ? profiles->KidsProfileID() : std::string());
  EXPECT_TRUE(static_cast<bool>(dashboard->Root()->CallBackActionsWithLauncherService()->ProfileNameClicked));
  EXPECT_TRUE(static_cast<bool>(
      dashboard->Root()->CallBackActionsWithLauncherService()->GetNativeAudioClipFromLauncher));

  // The profile header leaves for the profile settings screen.
  auto header = dashboard->Root()->GetNavigationBar()->ProfileHeader();
  dynamic_cast<Engine::Component*>(header->View())->GetComponent<Engine::Button>()->Press();
  EXPECT_FALSE(dashboard->gameObject()->activeSelf());
  EXPECT_TRUE(WaitForScene("Settings_VAZKidsInformation_renewal"));
}

TEST_F(DashboardWiringTest, WithoutNetworkOrATokenTheButtonMakesNoDashboard) {
  StartOnTheMap();
  CommonGlobalStateData::accessToken() = "token-1";
  Engine::Reachability::Inject(Engine::NetworkReachability::NotReachable);
  TapDashboardButton();
  EXPECT_EQ(VazDashboardInstance::Instance(), nullptr);
  Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  CommonGlobalStateData::accessToken().clear();
  TapDashboardButton();
  EXPECT_EQ(VazDashboardInstance::Instance(), nullptr);
}

}  // namespace
