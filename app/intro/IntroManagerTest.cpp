/*
 * Starts the whole app with fake profile and bundle services and steps it until the intro leaves
 * for the expected scene or is held by the one thing a test withholds. Tokens, partner messages
 * and replacement stores are put in place after StartApp and before the flow reads them. Where the
 * path through the profiles matters, counting stores and a server that waits for its release show
 * which calls were made and in what order. Time limits against the 4.5 s splash tell whether the
 * timer was waited for.
 */
#include "app/intro/IntroManager.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/state/CommonGlobalStateData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "accounts/embed/EmbedWebServer.h"
#include "accounts/hooks/FakeContentEditionTest.h"
#include "accounts/profiles/EmbeddedProfileStores.h"
#include "accounts/profiles/PM_Common_Online.h"
#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/AccountManager.h"
#include "app/intro/IntroVideo.h"
#include "app/links/UrlSchemeManager.h"
#include "app/root/AppTest.h"
#include "appbase/services/FakeBundleStoreTest.h"
#include "appbase/services/FakeChildProfileTest.h"
#include "content/bundles/AssetbundleManager.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

class IntroTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    auto child = FakeChildProfile::Install();
    // Both functions read the fixture's members at each call, so a test can open the store or
    // change the profile while the app runs.
    child->storeExists = [this] { return storeExists; };
    child->profile = [this] { return profile; };
  }
  // The profile screens' placement-test step, counted instead of opened (the online start sets
  // the real one).
  void CountPlacementTests() {
    *ProfileManager::OnNextPlacementTestScene = [this] { ++placementTests; };
  }
  static IntroManager* Intro() { return IntroManager::_instance->Get(); }
  bool Left() const { return !InScene("IntroScene"); }

  bool storeExists = true;
  // Empty means that there is no current profile.
  std::optional<AppProfile> profile;
  int placementTests = 0;
};

TEST_F(IntroTest, WaitsForTheProfileStoreThenOpensTheProductIntroduction) {
  storeExists = false;
  StartApp();
  ASSERT_TRUE(WaitForLogin());
  // Longer than the 4.5 s splash, so the timer can no longer be what holds the intro.
  StepSeconds(6.0f);  // the splash is over; the store holds the intro
  EXPECT_TRUE(InScene("IntroScene"));
  storeExists = true;
  ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
  EXPECT_FALSE(CommonIntroManager::IsInitialExecution());
  EXPECT_EQ(*GlobalStateData::playMode, PlayMode::None);
}

TEST_F(IntroTest, RoutesBySignInAndEnglishLevel) {
  struct Case {
    const char* name;
    std::string token;
    int level;
    const char* scene;
    int placement;
  };
  // Level 3 leads to the mode choice. Level 0 only pushes the profile popup and calls the
  // placement step, which is a counter here, so the loaded scene is still the intro.
  for (const auto& c : {Case{"signed in with a level", "token", 3, "ModeSelectScene", 0},
                        Case{"signed in without a level", "token", 0, "IntroScene", 1}}) {
    SetUp();
    // Set for each case, so that neither depends on the hand-over that lowered the flag before.
    CommonIntroManager::SetInitialExecution(true);
    placementTests = 0;
    profile = AppProfile{"p1", 0, 0, {}, c.level};
    StartApp(false);
    // Has to follow StartApp, which would otherwise put the real step in place of the counter.
    CountPlacementTests();
    CommonGlobalStateData::accessToken() = c.token;
    ASSERT_TRUE(StepUntil([this] { return placementTests > 0 || InScene("ModeSelectScene"); })) << c.name;
    // A few more frames give an unwanted further move the time to show.
    StepFrames(3);
    EXPECT_TRUE(InScene(c.scene)) << c.name;
    EXPECT_EQ(placementTests, c.placement) << c.name;
    if (c.placement) {
      EXPECT_EQ(App()->sceneList.top(), SceneLevel::CreateProfileVAZPopup) << c.name;
    }
  }
}

TEST_F(IntroTest, BundleSystemFailureShowsTheErrorAndStops) {
  // Bundles on without content settings: the bundle manager never becomes ready, and the store
  // reports why.
  AssetBundleManager::AssetbundleManager::SetUseAssetbundle(true);
  FakeBundleStore::Install()->errorMessage = [] { return std::string("manifest missing"); };
  StartApp();
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(),
            CommonExtension::ToLocalizedText("DNS_FAILURE") + "\n<size=24>(manifest missing)</size>");
  // The flow ended with the box, so the extra time must not carry the intro to another scene.
  StepSeconds(2.0f);
  EXPECT_TRUE(InScene("IntroScene"));
}

TEST_F(IntroTest, PartnerMessageOfTheCurrentProfileAsksNothing) {
  // The same id as in the message below, so the partner check ends before it asks anything.
  profile = AppProfile{"p7", 0, 0, {}, 0};
  std::string message =
      R"({"authentication":{"accountId":"acc-1","refreshToken":"r1"},"profile":{"profileId":"p7"}})";
  StartApp(false);
  UrlSchemeManager::Message() = message;  // arrives after the hand-over check, as a URL-form message would
  ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
}

TEST_F(IntroTest, DecliningTheAccountChangeClearsThePartnerMessage) {
  // The current profile is p1 and the message names p7, so the question about the account comes
  // up.
  profile = AppProfile{"p1", 0, 0, {}, 0};
  StartApp(false);
  UrlSchemeManager::Message() =
      R"({"authentication":{"accountId":"acc-1","refreshToken":"r1"},"profile":{"profileId":"p7"}})";
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("POP_UP_CHANGE_ACCOUNT"));
  // No clears the partner message and lets the flow go on without a new sign-in, which leads to
  // the product introduction as there is no token.
  MessageBoxPopup::ClickNoButton();
  ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
  EXPECT_FALSE(CommonGlobalStateData::kidsAppMessage->HasAnyMessage());
}

TEST_F(IntroTest, ALaterVisitSkipsTheSplash) {
  CommonIntroManager::SetInitialExecution(false);
  StartApp(false);
  ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
  // Leaving before 4.5 s shows that the splash timer was not waited for.
  EXPECT_LT(Engine::Time::time(), 4.5f);
}

// After the settings' switch the offline intro opens the offline home, past the mode choice,
// and nothing is asked of the message server.
TEST_F(IntroTest, OfflineIntroOpensTheOfflineHome) {
  // Stored before the start, so that the app is offline from its first scene on.
  ConfigPlayerPrefs::setInt(CONFIGIDX::OFFLINE_MODE, 1);
  std::vector<std::string> entered;
  // Records each scene as it loads. A short stop at the mode choice would be missed by looking at
  // the last scene alone.
  Engine::SceneManager::sceneLoaded().Connect(
      [&entered](Engine::Scene scene, Engine::LoadSceneMode) { entered.push_back(scene.name()); });
  StartApp();
  ASSERT_TRUE(WaitForScene("OfflineMainScene"));
  EXPECT_TRUE(peer.Messages().empty());
  EXPECT_EQ(std::count(entered.begin(), entered.end(), "ModeSelectScene"), 0);
  EXPECT_EQ(std::count(entered.begin(), entered.end(), "IntroScene"), 1);
}

// The embedded edition's server: each update is recorded and ends when the test releases it.
class HeldEmbedServer : public Common::IEmbedWebServer {
 public:
  HeldEmbedServer(std::vector<std::pair<bool, bool>>* updates, std::size_t* released)
      : updates_(updates), released_(released) {}
  Engine::Routine Update(bool showLoadingPopup, bool isAccountChanged) override {
    return Held(updates_, released_, showLoadingPopup, isAccountChanged);
  }

 private:
  // Static and given the pointers by value, so the waiting routine uses nothing of the server
  // object itself.
  static Engine::Routine Held(std::vector<std::pair<bool, bool>>* updates, std::size_t* released, bool popup,
                              bool changed) {
    updates->push_back({popup, changed});
    // The update's own number, counted from 1. The first ends when released reaches 1 and the
    // second when it reaches 2, so each increment lets one more update go, in order.
    std::size_t mine = updates->size();
    co_await Engine::WaitUntil([released, mine] { return *released >= mine; });
  }
  std::vector<std::pair<bool, bool>>* updates_;
  std::size_t* released_;
};

// The Korean embedded store with its initialisations counted.
class CountingKoreaStore : public PM_Korea_Embed {
 public:
  explicit CountingKoreaStore(int* inits) : inits_(inits) {}
  void OnInitialize(ProfileAction onSuccess, ProfileAction) override {
    // Success is reported at once, so this store never holds the intro; the count tells whether it
    // was started.
    ++*inits_;
    if (onSuccess) onSuccess();
  }

 private:
  int* inits_;
};

TEST_F(IntroTest, KoreaEmbedSynchronisesTheServerProfilesInsteadOfTheProfileStore) {
  CommonGlobalStateData::accountType() = AccountType::KoreaEmbed;
  FakeContentEdition::Install(3);
  // Set before the start, because the flow reads it both when it sets up the profiles and when it
  // decides whether to install the account-change handler.
  AppScenes::Root().useProfileStore = true;
  std::vector<std::pair<bool, bool>> updates;
  std::size_t released = 0;
  Common::EmbedWebServer::Install(std::make_unique<HeldEmbedServer>(&updates, &released));
  CommonIntroManager::SetInitialExecution(false);
  StartApp(false);
  int profileInits = 0;
  // Installed after StartApp, so that this is the store in place when the flow comes to the
  // profiles.
  ProfileManager::Install(std::make_unique<CountingKoreaStore>(&profileInits));
  ASSERT_TRUE(StepUntil([&] { return !updates.empty(); }));
  // No loading popup and no account change: this is the intro's own synchronisation.
  EXPECT_EQ(updates, (std::vector<std::pair<bool, bool>>{{false, false}}));
  StepSeconds(2.0f);
  EXPECT_TRUE(InScene("IntroScene"));  // held until the synchronisation ends
  // Taken while the flow is held. An equal count after the scene change shows that the rest of the
  // intro did not start the profile store.
  int before = profileInits;
  *CommonGlobalStateData::isProfileChanged = true;  // the synchronisation chose the profile
  ++released;
  ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
  EXPECT_EQ(profileInits, before);

  // A later sign-in or sign-out synchronises again, as an account change.
  auto& accountChanged = *Common::AccountManager::OnAccountChanged;
  ASSERT_TRUE(accountChanged);
  bool completed = false;
  accountChanged([&] { completed = true; });
  ASSERT_TRUE(StepUntil([&] { return updates.size() == 2u; }));
  EXPECT_EQ(updates.back(), std::make_pair(false, true));
  // The second update needs released to be 2 and it is still 1, so the completion must not have
  // come yet.
  EXPECT_FALSE(completed);
  ++released;
  ASSERT_TRUE(StepUntil([&] { return completed; }));
}

TEST_F(IntroTest, FirstRunCentresTheLoadingTextAndTheTapButtonOnlyStarts) {
  CommonIntroManager::SetInitialExecution(true);
  StartApp(false);
  // The instance is registered in Awake after the base class has prepared the objects, so from
  // here on the text and the button are set up.
  ASSERT_TRUE(StepUntil([] { return Intro() != nullptr; }));
  auto* text = Intro()->loadingText.Get();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->gameObject()->name(), "LoadingText");
  EXPECT_EQ(text->alignment, Engine::TextAnchor::MiddleCenter);
  EXPECT_FLOAT_EQ(text->rectTransform()->sizeDelta().x, 500.0f);
  // The height comes from BuildScene; Awake forces the width alone.
  EXPECT_FLOAT_EQ(text->rectTransform()->sizeDelta().y, 60.0f);
  auto* button = Intro()->taptoStart->GetComponent<Engine::Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(Intro()->taptoStart->activeSelf());
  // Its one listener is the tap-to-start: the intro hands over and the splash is not shown again.
  button->onClick.Invoke();
  EXPECT_FALSE(CommonIntroManager::IsInitialExecution());
  ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
}

// An online store whose start succeeds at once, counted.
class CountingOnlineStore : public PM_Common_Online {
 public:
  explicit CountingOnlineStore(int* inits) : inits_(inits) {}
  void OnInitialize(ProfileAction onSuccess, ProfileAction) override {
    // Counts the starts, so that the test can see one rebuild of the profiles for each account
    // change.
    ++*inits_;
    if (onSuccess) onSuccess();
  }

 private:
  int* inits_;
};

TEST_F(IntroTest, ALaterSignInOrSignOutRebuildsTheProfilesThenRunsTheRootsFollowUp) {
  AppScenes::Root().useProfileStore = true;
  CommonIntroManager::SetInitialExecution(false);
  StartApp(false);
  int inits = 0;
  ProfileManager::Install(std::make_unique<CountingOnlineStore>(&inits));
  *CommonGlobalStateData::isProfileChanged = true;
  ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
  auto& accountChanged = *Common::AccountManager::OnAccountChanged;
  ASSERT_TRUE(accountChanged);
  // The root object set both follow-ups when it was created.
  ASSERT_TRUE(*CommonIntroManager::OnLogInCompleteOnboardingMove);
  ASSERT_TRUE(*CommonIntroManager::OnLogOutCompleteProductIntroMove);

  struct Case {
    const char* name;
    std::string token;
    const char* scene;
  };
  for (const auto& [name, token, scene] : {Case{"signed in", "token-1", "CreateProfileVAZPopup"},
                                           Case{"signed out", "", "ProductIntroductionScene"}}) {
    // Puts the mode choice on the stack first, so that its absence afterwards proves that the
    // stack was cleared.
    App()->NextSceneChange(SceneLevel::ModeSelectScene);
    ASSERT_TRUE(WaitForScene("ModeSelectScene")) << name;
    // The token alone tells the handler which way the account changed: a value means signed in, an
    // empty one signed out.
    CommonGlobalStateData::accessToken() = token;
    int before = inits;
    bool completed = false;
    accountChanged([&] { completed = true; });
    ASSERT_TRUE(StepUntil([&] { return completed; })) << name;
    EXPECT_EQ(inits, before + 1) << name;
    ASSERT_TRUE(WaitForScene(scene)) << name;
    // The stack was cleared before the change.
    auto stack = App()->SceneListFromTop();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), SceneLevel::ModeSelectScene), 0) << name;
  }

  // The follow-up is the one set at the time of the change.
  std::vector<std::string> moves;
  *CommonIntroManager::OnLogInCompleteOnboardingMove = [&] { moves.push_back("in"); };
  *CommonIntroManager::OnLogOutCompleteProductIntroMove = nullptr;
  // The first change finds a token and runs the sign-in move. The second finds none, and its move
  // is null: it is skipped, but the completion still comes. So "in" is the only entry.
  for (std::string token : {"token-2", ""}) {
    CommonGlobalStateData::accessToken() = token;
    bool completed = false;
    accountChanged([&] { completed = true; });
    ASSERT_TRUE(StepUntil([&] { return completed; }));
  }
  EXPECT_EQ(moves, std::vector<std::string>{"in"});
}

TEST_F(IntroTest, IntroVideoEndsTheSplashWhenItEndsFailsToStartOrIsSkipped) {
  struct Case {
    const char* name;
    double length;  // 0: no clip
    bool skip;
  };
  for (auto [name, length, skip] : {Case{"the video ends", 1.0, false}, Case{"no clip", 0, false},
                                    Case{"skipped with the right arrow", 100.0, true}}) {
    // The cases share one test body, so each sets up the fixture again and gets its own first run.
    SetUp();
    CommonIntroManager::SetInitialExecution(true);
    StartApp(false);
    ASSERT_TRUE(StepUntil([] { return Intro() != nullptr; })) << name;
    auto* object = Engine::GameObject::Create("IntroVideo");
    auto* player = object->AddComponent<Engine::VideoPlayer>();
    player->playOnAwake = false;
    auto* video = object->AddComponent<IntroVideo>();
    video->player = player;
    // With length 0 the list stays empty and the player has no clip, which is the case where the
    // video cannot start.
    if (length > 0) video->introClip = {std::make_shared<Engine::VideoClip>("intro", length, 64, 36, 30.0)};
    // Awake has run already: the clip is taken as a scene would have given it.
    if (length > 0) player->clip = video->introClip.front();
    // Some frames pass first, so that the key does not arrive in the frame in which the video
    // component was added.
    StepFrames(3);
    if (skip) Engine::Input::PressKey(Engine::KeyCode::RightArrow);
    ASSERT_TRUE(WaitForScene("ProductIntroductionScene")) << name;
    EXPECT_LT(Engine::Time::time(), 4.5f) << name;  // before the splash timer
    if (length > 0 && !skip) {
      // Only the clip that plays to its end sets a lower bound: it lasts one second, so the intro
      // cannot have gone on before 1.0.
      EXPECT_GE(Engine::Time::time(), 1.0f) << name;
    }
  }
}

}  // namespace
