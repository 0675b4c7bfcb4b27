// The in-scene profile bar and its move popup.
#include <gtest/gtest.h>

#include "appbase/navigation/ProfileBar.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/assets/Texture2D.h"
#include "profiles_ui/forms/ProfileTexts.h"
#include "profiles_ui/profiles/ProfileBarHost.h"
#include "profiles_ui/profiles/ProfileScreensTest.h"
#include "profiles_ui/profiles/ProfileSettingManager.h"

namespace ProfilesUi {

namespace {

// Writes every request to the host into one list, with its argument in the text, so a test can
// compare what was asked, and in which order, in a single check.
struct RecordingHost : IProfileBarHost {
  void OpenPartnerDashboard(bool details) override { calls.push_back(details ? "details" : "dashboard"); }
  void ShowMessageToOpenUrl(const std::string& message) override { calls.push_back("offer:" + message); }
  void OpenLauncher() override { calls.push_back("launcher"); }
  std::vector<std::string> calls;
};

// A root object whose single delayed action can be watched.
class DelayingNavigator : public ModeRecordingNavigator {
 public:
  // Keeps the action instead of running it and ignores the delay; a later call replaces the
  // earlier one, so there is a single slot.
  void StartDelayAction(float, std::function<void()> action) override { pending = std::move(action); }
  void StopDelayAction() override { pending = nullptr; }
  std::function<void()> pending;
};

class ProfileBarTest : public ProfileScreensTest {
 protected:
  void SetUp() override {
    ProfileScreensTest::SetUp();
    host = std::make_shared<RecordingHost>();
    IProfileBarHost::Install(host);
    *CommonGlobalStateData::appIdentificationMid = "Launcher";
    *CommonGlobalStateData::profileSettings_UseHomeUI = false;
  }
  void TearDown() override {
    // Hiding the bar does not clear the home action, so it is reset here, or a replaced action
    // could reach the next test.
    IProfileBarHost::Install(nullptr);
    *ProfileSettingManager::homeButtonActionInNaVi = nullptr;
    ProfileScreensTest::TearDown();
  }
  ProfileSettingManager* ShowBar(bool mainScene) {
    ProfileSettingManager::Show(mainScene);
    // Waits for at most ten steps of 0.01 seconds. That is well under the 0.3 seconds after which
    // home reacts, so a test gets the bar while its home button is still waiting.
    for (int i = 0; i < 10 && !ProfileSettingManager::Instance(); ++i) Step(0.01f);
    return ProfileSettingManager::Instance();
  }
  static void Press(Engine::Component* c) { ActivityTest::Tap(ActivityTest::At(c->gameObject()), 1); }

  std::shared_ptr<RecordingHost> host;
};

// The scenes below the profile screens show the bar through the hook the screens install.
TEST_F(ProfileBarTest, AHomeSceneShowsTheBarThroughTheInstalledHook) {
  DeviceChild("Mina");
  ProfileBar::Show(true);
  for (int i = 0; i < 10 && !ProfileSettingManager::Instance(); ++i) Step(0.01f);
  auto* bar = ProfileSettingManager::Instance();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(*CommonGlobalStateData::profileSettings_isMainScene);
  EXPECT_EQ(bar->profileNameText->text(), "Mina");
  EXPECT_TRUE(bar->HomeButton()->gameObject()->activeInHierarchy());
  EXPECT_FALSE(bar->backButton->gameObject()->activeInHierarchy());
  ProfileBar::Show(true);  // once only
  // Two steps give a second bar the time to appear before they are counted.
  Step(0.01f);
  Step(0.01f);
  EXPECT_EQ(Engine::FindObjectsOfType<ProfileSettingManager>().size(), 1u);
}

TEST_F(ProfileBarTest, NamesLongerThanSixCharactersAreCut) {
  struct Case {
    std::string name, shown;
  };
  // The length is counted in characters, not bytes: the Korean name has seven characters, each
  // three bytes long in UTF-8, and is cut to five like "Abcdefg".
  for (const auto& c : {Case{"Mina", "Mina"}, Case{"Abcdef", "Abcdef"}, Case{"Abcdefg", "Abcde..."},
                        Case{"하나둘셋넷다섯", "하나둘셋넷..."}})
    EXPECT_EQ(ProfileTexts::ShortName(c.name, ProfileSettingManager::kNameLongFrom), c.shown) << c.name;
  DeviceChild("Seraphina");
  Engine::LogCapture log;
  auto* bar = ShowBar(true);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->profileNameText->text(), "Serap...");
  ASSERT_NE(bar->mainCharacterImage->sprite(), nullptr);
  EXPECT_EQ(bar->mainCharacterImage->sprite()->name(),
            ProfileManager::Instance()->CurrentProfile()->profileImage());
  // The cut form is searched for as well, since a log line with the displayed text would still
  // give away part of the name.
  EXPECT_FALSE(log.Contains("Seraphina"));
  EXPECT_FALSE(log.Contains("Serap"));
}

TEST_F(ProfileBarTest, HomeAndBackFollowTheMainSceneAndHomeWaitsForItsOwnTimer) {
  struct Case {
    bool mainScene;
    bool embedded;
  };
  for (const auto& c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(std::string(c.mainScene ? "main" : "other") + (c.embedded ? " embedded" : " online"));
    *CommonGlobalStateData::profileSettings_UseHomeUI = c.embedded;
    auto* bar = ShowBar(c.mainScene);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->HomeButton()->gameObject()->activeInHierarchy(), c.mainScene);
    EXPECT_EQ(bar->backButton->gameObject()->activeInHierarchy(), !c.mainScene);
    // Of the two home buttons only the one chosen by profileSettings_UseHomeUI may be on; this is
    // the one that was not chosen.
    auto* other = c.embedded ? bar->goToHomeButtonOnline.Get() : bar->goToHomeButtonEmbedded.Get();
    EXPECT_FALSE(other->gameObject()->activeSelf());
    ProfileSettingManager::Hide();
    Settle();
    EXPECT_EQ(ProfileSettingManager::Instance(), nullptr);
    EXPECT_FALSE(*CommonGlobalStateData::profileSettings_isMainScene);
  }

  // Pressed within 0.3 s: nothing; the root object's delayed action does not take the timer away.
  auto* rootObject = nav->gameObject();
  // Swaps the recording navigator for one that exposes its delayed action. The object is fetched
  // beforehand because nav must not be used once it is destroyed.
  Engine::Destroy(nav);
  Step();
  auto* delaying = rootObject->AddComponent<DelayingNavigator>();
  *CommonGlobalStateData::profileSettings_UseHomeUI = true;
  auto* bar = ShowBar(true);
  ASSERT_NE(bar, nullptr);
  // Occupies the navigator's one delayed action. If the bar used that slot for its own wait, one
  // of the two would push the other out and home might never be bound.
  delaying->StartDelayAction(1, [] {});
  EXPECT_FALSE(bar->HomeBound());
  // Invoked directly rather than tapped, so no time passes and the press falls inside the wait.
  bar->HomeButton()->onClick.Invoke();
  EXPECT_TRUE(host->calls.empty());
  // Seven steps of 0.05 seconds go just past the 0.3 second limit.
  StepSeconds(0.35f, 0.05f);
  ASSERT_TRUE(bar->HomeBound());
  Press(bar->HomeButton());
  EXPECT_EQ(host->calls, std::vector<std::string>{"offer:" + Text("Quit")});
}

TEST_F(ProfileBarTest, OnlineHomeOffersTheMovePopupWhoseMoveGoesThroughTheGate) {
  auto* bar = ShowBar(true);
  ASSERT_NE(bar, nullptr);
  StepSeconds(0.35f, 0.05f);
  int moved = 0;
  VAZMovePopup::Show([&] { ++moved; }, nullptr);
  Settle();
  auto* popup = Engine::FindObjectOfType<VAZMovePopup>();
  ASSERT_NE(popup, nullptr);
  *KidLockPopup::kidsUnlock = nullptr;
  // The unlock callback was cleared just before, so a callback found afterwards can only come from
  // this click.
  popup->OnClickMove();
  Settle();
  EXPECT_EQ(moved, 1);
  EXPECT_EQ(*VAZMovePopup::moveAction, nullptr);
  // The move ran before the gate; only an unlock opens the launcher.
  ASSERT_NE(*KidLockPopup::kidsUnlock, nullptr);
  EXPECT_TRUE(host->calls.empty());
  // Copied out so that a refusal and an unlock can both be tried on the same callback, whatever
  // the popup does with its static in between.
  auto unlock = *KidLockPopup::kidsUnlock;
  unlock(false);
  EXPECT_TRUE(host->calls.empty());
  unlock(true);
  EXPECT_EQ(host->calls, std::vector<std::string>{"launcher"});
  host->calls.clear();
  // The gate has to be closed before the bar's own home button is tapped below.
  if (auto* gate = Engine::FindObjectOfType<KidLockPopup>()) gate->OnClose();
  Settle();

  // The bar's own home button opens the popup with no actions.
  Press(bar->HomeButton());
  Settle();
  EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded(VAZMovePopup::SceneName));
}

TEST_F(ProfileBarTest, PartnerDashboardIsOffInThisAppAndAsksForNetworkAndSignInElsewhere) {
  auto* bar = ShowBar(true);
  ASSERT_NE(bar, nullptr);
  // Under the name "Launcher", set in SetUp, the dashboard button is off. The name is changed only
  // after the bar is hidden, so the next bar is built with the new one.
  Step();
  EXPECT_FALSE(bar->hoplarkButton->interactable());
  ProfileSettingManager::Hide();
  Settle();

  *CommonGlobalStateData::appIdentificationMid = "Rhyme";
  bar = ShowBar(true);
  Step();
  ASSERT_TRUE(bar->hoplarkButton->interactable());
  // With the network up and no token, a press must end at the sign-in box and not reach the host.
  CommonGlobalStateData::accessToken().clear();
  Press(bar->hoplarkButton.Get());
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("KIDSAPP_DASHBOARD_LOGIN_REQUIRED"));
  PressOk();
  CommonGlobalStateData::accessToken() = "token";
  Press(bar->hoplarkButton.Get());
  EXPECT_EQ(host->calls, std::vector<std::string>{"dashboard"});
  *CommonGlobalStateData::appIdentificationMid = "Books";
  // The app's name decides the argument: "Rhyme" opened the dashboard above, "Books" asks for the
  // details.
  bar->HoplarkClicked();
  EXPECT_EQ(host->calls.back(), "details");
  // The token is still set, so the box that follows can only be about the network.
  Engine::Reachability::Inject(Engine::NetworkReachability::NotReachable);
  Step();
  bar->HoplarkClicked();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("KIDSAPP_DASHBOARD_ONLINE_REQUIRED"));
  PressOk();
  CommonGlobalStateData::accessToken().clear();
}

TEST_F(ProfileBarTest, ReplacedActionsRunInsteadAndTheBackActionDiesWithTheBar) {
  int backs = 0, homes = 0;
  ProfileSettingManager::Show(
      false, [&] { ++backs; }, [&] { ++homes; });
  for (int i = 0; i < 10 && !ProfileSettingManager::Instance(); ++i) Step(0.01f);
  auto* bar = ProfileSettingManager::Instance();
  ASSERT_NE(bar, nullptr);
  Press(bar->backButton.Get());
  bar->DropDownHomeMenuButtonClicked();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(homes, 1);
  // A replaced back action takes the place of the default one, so the navigator must not have been
  // asked as well.
  EXPECT_EQ(nav->backs, 0);
  ProfileSettingManager::Hide();
  Settle();
  // The two actions differ in lifetime: hiding the bar drops the back action but keeps the home
  // action. The latter is cleared by hand before the next bar, which would otherwise run it
  // instead of the default.
  EXPECT_EQ(*ProfileSettingManager::backButtonActionInNeVi, nullptr);
  EXPECT_NE(*ProfileSettingManager::homeButtonActionInNaVi, nullptr);
  *ProfileSettingManager::homeButtonActionInNaVi = nullptr;

  bar = ShowBar(false);
  ASSERT_NE(bar, nullptr);
  Press(bar->backButton.Get());
  // With no actions given, back goes to the navigator and home enters the intro scene.
  EXPECT_EQ(nav->backs, 1);
  bar->DropDownHomeMenuButtonClicked();
  EXPECT_EQ(nav->entered.back(), SceneLevel::IntroScene);
  ProfileSettingManager::ProfileSettingONOFF(false);
  // Switching off acts on the parent of the home buttons, so both variants vanish whichever one is
  // in use.
  EXPECT_FALSE(bar->goToHomeButtonEmbedded->transform()->parent()->gameObject()->activeSelf());
  ProfileSettingManager::Hide();
  Settle();
  Engine::LogCapture log;
  // With the bar gone the call must not crash; it logs exactly one error.
  ProfileSettingManager::ProfileSettingONOFF(true);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "Profile Setting Mnager INSTANCE Null"), 1);
}

}  // namespace

}  // namespace ProfilesUi
