// The lesson map's dashboard button on the wired app: with network and a signed-in account it
// opens the parents' dashboard on its home page with the child's profile, the account and the level.
#include <gtest/gtest.h>

#include "accounts/profiles/ProfileManager.h"
#include "app/binary/SubsystemWiring.h"
#include "app/root/AppTest.h"
#include "app/scenes/AppScenes.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/home/Home.h"
#include "dashboard/home/HoplarkSync.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/LearningPathProgressBar.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "dashboard/home/ProgramsProgressWidget.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/Dashboard.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ViewPlacement.h"
#include "engine/localization/LanguageLoader.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/flow/LessonFlow.h"
#include "lessons/map/QSKNavi.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/AudioCodec.h"
#include "platform/device/Reachability.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "profiles_ui/profiles/ProfileSettingManager.h"
#include "records/collection/LessonEventsBridge.h"
#include "services/servers/LoopbackHttpServer.h"

namespace {

using VazDashboard::VazDashboardInstance;

// Brings the wired app to the lesson map and presses the real dashboard button, so each test
// passes through the button's own guards and the installed host before it looks at the dashboard's
// single instance. The tests share that path and differ in what they set beforehand: token,
// network or app language.
class DashboardWiringTest : public AppTest {
 protected:
  // The embedded default, or the online start against the message-server peer.
  void StartOnTheMap(bool online = false) {
    // The flow, the records bridge and the subsystems are connected before StartApp, so the first
    // scenes already find them.
    Lessons::LessonFlow::Install();
    LessonEventsBridge::Connect();
    SubsystemWiring::WireSubsystems({});
    SubsystemWiring::RegisterActivityScenes();
    // The network state is injected, so the button's network guard does not depend on the machine
    // that runs the test.
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Set before StartApp, since it decides the first scene: ProductIntroductionScene online,
    // ModeSelectScene otherwise.
    AppScenes::Root().forceOffline = !online;
    // The welcome reward was seen on an earlier start: no popup covers the map.
    ConfigPlayerPrefs::setInt(CONFIGIDX::REWARD_POPUP, 1);
    StartApp(/*useWebServer=*/online);
    ASSERT_TRUE(WaitForScene(online ? "ProductIntroductionScene" : "ModeSelectScene"));
    App()->NextSceneChange(SceneLevel::MainScene);
    ASSERT_TRUE(WaitForScene("MainScene"));
    ASSERT_TRUE(StepUntil([] { return Lessons::QSKNaviManager::Instance() != nullptr; }));
  }
  void TearDown() override {
    // The dashboard goes before the app beneath it is torn down. The next test then starts with
    // Instance() null, which some tests assert before or after their tap.
    VazDashboardInstance::Destroy();
    AppTest::TearDown();
  }
  // Invokes the button's press directly, without a touch position; whether the button may open
  // anything is still decided by its own guards. A failed ASSERT returns from this helper alone,
  // so callers check the dashboard themselves.
  static void TapDashboardButton() {
    auto* bar = Lessons::QSKNaviManager::Instance();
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
  // No dashboard may exist yet, otherwise the one found after the tap would prove nothing about
  // the tap.
  ASSERT_EQ(VazDashboardInstance::Instance(), nullptr);
  TapDashboardButton();
  auto* dashboard = VazDashboardInstance::Instance();
  ASSERT_NE(dashboard, nullptr);
  EXPECT_TRUE(dashboard->gameObject()->activeInHierarchy());
  ASSERT_TRUE(dashboard->Root());
  auto home = dashboard->Root()->Home().HomePage();
  EXPECT_TRUE(home->IsVisible());
  EXPECT_EQ(dashboard->Navigation()->ActivePageLiveData()->Value(), home);
  auto* homeView = Engine::GameObject::Find("VazDashboardCanvas/PageContainer/HomePresenter(Clone)");
  EXPECT_NE(homeView, nullptr);
  auto repository = dashboard->Root()->ProfileInformationRepository();
  // The child now learning, whose id the learning records carry.
  auto* profiles = ProfileManager::Instance();
  ASSERT_NE(profiles, nullptr);
  auto current = profiles->CurrentProfile();
  // The same choice as the host makes: the current profile's id, or the kids' profile id when no
  // profile is current.
  EXPECT_EQ(repository->ProfileID()->Value(), current ? current->profile_ID() : profiles->KidsProfileID());
  auto& profileNameClicked = dashboard->Root()->CallBackActionsWithLauncherService()->ProfileNameClicked;
  ASSERT_TRUE(static_cast<bool>(profileNameClicked));
  EXPECT_TRUE(static_cast<bool>(
      dashboard->Root()->CallBackActionsWithLauncherService()->GetNativeAudioClipFromLauncher));
  // Only the message "profile" leaves the dashboard; an empty one is logged, any other ignored.
  {
    // The capture lasts for this block only. The empty message must log exactly one error, and
    // "summary" must return without a log of that text or a scene change.
    Engine::LogCapture capture;
    profileNameClicked("");
    profileNameClicked("summary");
    StepFrames(3);
    EXPECT_EQ(capture.Count(Engine::LogType::Error, "### MessageFromDashboards strMsg is null"), 1);
    EXPECT_TRUE(dashboard->gameObject()->activeInHierarchy());
    EXPECT_FALSE(InScene("Settings_VAZKidsInformation_renewal"));
  }

  // The profile header, on the bar beside every page but home, leaves for the profile settings screen.
  dashboard->Root()->Home().NavigateToOverallProgressPage();
  StepFrames(2);
  auto header = dashboard->Root()->GetNavigationBar()->ProfileHeader();
  // Pressing the header sends "profile" through the action tried above, the one message for which
  // the host changes the scene.
  dynamic_cast<Engine::Component*>(header->View())->GetComponent<Engine::Button>()->Press();
  // Checked without stepping a frame: the dashboard must be hidden by the press itself, before the
  // settings scene arrives.
  EXPECT_FALSE(dashboard->gameObject()->activeSelf());
  EXPECT_TRUE(WaitForScene("Settings_VAZKidsInformation_renewal"));
}

TEST_F(DashboardWiringTest, TheBackButtonAndTheBackKeyLeaveTheDashboardForTheMap) {
  StartOnTheMap();
  CommonGlobalStateData::accessToken() = "token-1";
  TapDashboardButton();
  auto* dashboard = VazDashboardInstance::Instance();
  ASSERT_NE(dashboard, nullptr);
  ASSERT_TRUE(dashboard->gameObject()->activeInHierarchy());
  // The back button, tapped where it is drawn.
  Engine::Vector3 corners[4];
  // Corners 0 and 2 are opposite, so their midpoint is the button's centre: (20, 440) and (60,
  // 480) give (40, 460). Unlike Press(), a touch there also fails if something else covers the
  // button.
  static_cast<Engine::RectTransform*>(dashboard->closeButton->transform())->GetWorldCorners(corners);
  Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  // A frame between down and up lets the press be seen before the release.
  StepFrames(1);
  Engine::Input::TouchUp(0);
  StepFrames(2);
  // Leaving only deactivates the dashboard object, so the pointer can still be read here.
  EXPECT_FALSE(dashboard->gameObject()->activeSelf());
  EXPECT_TRUE(WaitForScene("MainScene"));
  // Opened again (new services: a new dashboard), the phone's back key leaves it too.
  TapDashboardButton();
  // Fetched again because the second opening builds a new dashboard; the earlier pointer must not
  // be used from here on.
  dashboard = VazDashboardInstance::Instance();
  ASSERT_NE(dashboard, nullptr);
  EXPECT_TRUE(dashboard->gameObject()->activeInHierarchy());
  // Escape is the key code under which Android's back key arrives.
  Engine::Input::PressKey(Engine::KeyCode::Escape);
  StepFrames(3);
  EXPECT_FALSE(dashboard->gameObject()->activeSelf());
  EXPECT_NE(Lessons::QSKNaviManager::Instance(), nullptr);
}

// The map's profile bar stays under the open dashboard: where its parents' button is drawn, the
// first thing a touch meets is the dashboard.
TEST_F(DashboardWiringTest, TheOpenDashboardCoversTheMapsProfileBar) {
  StartOnTheMap();
  CommonGlobalStateData::accessToken() = "token-1";
  // The profile bar is a scene of its own over the map, so it may appear later than the map's own
  // bar.
  ASSERT_TRUE(StepUntil([] { return ProfilesUi::ProfileSettingManager::Instance() != nullptr; }));
  auto* button = ProfilesUi::ProfileSettingManager::Instance()->hoplarkButton.Get();
  ASSERT_NE(button, nullptr);
  // The covered button must be active, or finding the dashboard at its place would say nothing
  // about which of the two lies on top.
  ASSERT_TRUE(button->gameObject()->activeInHierarchy());
  TapDashboardButton();
  auto* dashboard = VazDashboardInstance::Instance();
  ASSERT_NE(dashboard, nullptr);
  ASSERT_TRUE(dashboard->gameObject()->activeInHierarchy());
  Engine::Vector3 corners[4];
  static_cast<Engine::RectTransform*>(button->transform())->GetWorldCorners(corners);
  auto* events = Engine::EventSystem::current();
  ASSERT_NE(events, nullptr);
  Engine::PointerEventData pointer(events);
  pointer.position = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  std::vector<Engine::RaycastResult> hits;
  // Asks the event system what lies under the point without pressing anything. The first hit is
  // the one a touch would reach.
  events->RaycastAll(pointer, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_TRUE(hits.front().gameObject->transform()->IsChildOf(dashboard->transform()))
      << hits.front().gameObject->name();
}

TEST_F(DashboardWiringTest, TheDashboardReadsInTheAppsLanguageWhereItHasATable) {
  StartOnTheMap();
  CommonGlobalStateData::accessToken() = "token-1";
  // Starts from a table other than the first case's, so that Korean has to cause a real change.
  ASSERT_TRUE(Localization::LanguageLoader::SetLanguage("en"));
  struct Case {
    Engine::SystemLanguage app;
    const char* table;
  };
  // Spanish has no dashboard language of its own: the table stays the one before (Indonesian).
  const Case cases[] = {{Engine::SystemLanguage::Korean, "ko"},
                        {Engine::SystemLanguage::Vietnamese, "vi"},
                        {Engine::SystemLanguage::English, "en"},
                        {Engine::SystemLanguage::Indonesian, "id"},
                        {Engine::SystemLanguage::Spanish, "id"}};
  // The order of the rows matters. Each of the first four differs from the table before it, so a
  // switch that did not happen shows up. Spanish must follow Indonesian: the host returns without
  // loading anything, and "id" is what the row before left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    // Set before the tap, because the host reads the app's language only while it opens the
    // dashboard.
    LocalizedTextManager::SetLanguage(c.app);
    TapDashboardButton();
    auto* dashboard = VazDashboardInstance::Instance();
    ASSERT_NE(dashboard, nullptr);
    const std::string* code = Localization::Localization::CurrentLanguageCode();
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(*code, c.table);
    VazDashboardInstance::Hide();
    StepFrames(1);
  }
  // The pages' texts come from that table.
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::Korean);
  // The loop ended on the "id" table, so a Korean text here shows that this opening loaded the
  // table anew.
  TapDashboardButton();
  EXPECT_EQ(Localization::Localization::LT("DASHBOARD_NAV_HOME"), "\xED\x99\x88");  // "홈"
}

TEST_F(DashboardWiringTest, WithoutNetworkOrATokenTheButtonMakesNoDashboard) {
  StartOnTheMap();
  CommonGlobalStateData::accessToken() = "token-1";
  // One condition is taken away at a time: first the network with the token present, then the
  // token with the network back. Each must be enough to stop the button.
  Engine::Reachability::Inject(Engine::NetworkReachability::NotReachable);
  TapDashboardButton();
  // Null, not merely hidden: the guard stops the press before the host builds any dashboard.
  EXPECT_EQ(VazDashboardInstance::Instance(), nullptr);
  Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  CommonGlobalStateData::accessToken().clear();
  TapDashboardButton();
  EXPECT_EQ(VazDashboardInstance::Instance(), nullptr);
}

TEST_F(DashboardWiringTest, TheModelAudioActionFetchesAWavByTheSignedUrl) {
  StartOnTheMap(/*online=*/true);
  Peers::MessageServerPeer::Account account;
  account.accountId = "acc-1";
  account.email = "acc-1@example.com";
  account.pw = "secret";
  peer.AddAccount(account);
  // The token is the one the peer issued for this account, as this test really talks to the
  // message server.
  CommonGlobalStateData::accessToken() = peer.GetAccount("acc-1").accessToken;
  TapDashboardButton();
  auto* dashboard = VazDashboardInstance::Instance();
  ASSERT_NE(dashboard, nullptr);
  // The model-audio action fetches the sentence's recording by the message server's signed URL.
  std::vector<float> wave(800, 0.25f);
  // 800 mono samples at 8000 Hz, a tenth of a second. The count comes back from the decoded clip
  // below, so a cut or wrongly decoded file is noticed.
  const auto bytes = Engine::AudioCodec::EncodeWav(wave, 1, 8000);
  std::vector<std::string> asked;
  // The handler keeps its own copy of the bytes but refers to `asked`, which must outlive the
  // requests. matches[1] is the path after "/storage/".
  peer.Server().Get("/storage/(.*)", [&asked, bytes](const httplib::Request& req, httplib::Response& res) {
    asked.push_back(req.matches[1]);
    res.set_content(std::string(bytes.begin(), bytes.end()), "audio/wav");
  });
  // Empty until the callback runs, which keeps "no answer yet" apart from a failed answer: a null
  // clip would be stored as -1 samples.
  std::optional<std::pair<int, bool>> heard;
  dashboard->Root()->CallBackActionsWithLauncherService()->GetNativeAudioClipFromLauncher(
      "s1/hello.wav", [&](Engine::AudioClip* clip, bool ok) {
        heard = {clip ? clip->samples() : -1, ok};
      });
  // The action only starts a routine on the map's bar, so frames have to be stepped until the
  // download has finished.
  ASSERT_TRUE(StepUntil([&] { return heard.has_value(); }));
  EXPECT_EQ(heard->first, 800);
  EXPECT_TRUE(heard->second);
  // The caller's short path "s1/hello.wav" is placed under the launcher's storage folder, and
  // comparing the whole list also shows that the file was fetched exactly once.
  EXPECT_EQ(asked, std::vector<std::string>{"launcher/dev/dashboard/speakingportfolio/s1/hello.wav"});
}

}  // namespace
