#include "app/root/AppManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "accounts/profiles/PM_Common_Online.h"
#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/AccountManager.h"
#include "accounts/service/GlobalAccount.h"
#include "app/links/UrlSchemeManager.h"
#include "app/root/AppTest.h"
#include "appbase/state/GlobalStateData.h"
#include "content/bundles/AssetbundleCapacityManager.h"
#include "core/json/Json.h"
#include "engine/devtools/StopwatchManager.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/state/LessonSession.h"
#include "platform/device/AndroidStandIn.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/scene/AppLifecycle.h"
#include "records/log/LogManager.h"
#include "records/sender/DataCollectionSender.h"
#include "speech/score/SpeechCredentials.h"
#include "tests/peers/RefusedPort.h"
#include "web/WebRequestManager.h"
#include "web/messages/MsgType.h"
#include "web/region/RegionSelectionPopup.h"

namespace {

// The phone's URL-scheme plug-in hands out this launch message.
void LaunchMessage(std::string message) {
  Engine::AndroidStandIn::Install();
  Engine::AndroidStandIn::SetLauncherMessage(std::move(message));
}

using Lang = Engine::SystemLanguage;

TEST(AppManagerLanguageTest, StoredLanguageThenSystemLanguageThenEnglish) {
  struct Case {
    int stored;
    Lang system;
    Lang expected;
  };
  for (auto [stored, system, expected] : {
           Case{23, Lang::English, Lang::Korean},         // a stored Korean wins
           Case{22, Lang::Vietnamese, Lang::Vietnamese},  // Japanese is not offered: the system's
           Case{0, Lang::Indonesian, Lang::Indonesian},   // nothing stored
           Case{22, Lang::Japanese, Lang::English},       // neither is offered
           Case{34, Lang::French, Lang::English},         // Spanish is not one of the four
       })
    EXPECT_EQ(AppManager::ChooseLanguage(stored, system), expected) << stored;
}

class StartUpTest : public AppTest {};

TEST_F(StartUpTest, TheSpeechUploadRefreshesThroughTheAccountWithItsBoxes) {
  StartApp();
  ASSERT_TRUE(WaitForLogin());
  // The refresh is answered with a code: its box shows, and the refresh ends after OK with no token.
  peer.Inject(Peers::MessageServerPeer::Fault{.kind = Peers::MessageServerPeer::FaultKind::Code,
                                              .value = static_cast<int>(ErrCode::SYS_INTERNAL_SERVER_ERROR),
                                              .msgType = 3203});
  auto refreshed = VeskSpeechModule::SpeechCredentials::RefreshSession();
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("SYS_INTERNAL_SERVER_ERROR"));
  EXPECT_FALSE(refreshed.IsCompleted());
  MessageBoxPopup::ClickYesButton();
  ASSERT_TRUE(StepUntil([&] { return refreshed.IsCompleted(); }));
  EXPECT_FALSE(refreshed.Result());
}

TEST_F(StartUpTest, OnlineStartChecksTheVersionSettlesTheRegionAndFinishesLogin) {
  StartApp();
  ASSERT_TRUE(WaitForLogin());
  EXPECT_TRUE(InScene("IntroScene"));
  EXPECT_EQ(peer.MessagesOf(1105).size(), 1u);
  EXPECT_EQ(Engine::Preferences::GetString("CURRENT_REGION"), "Asia");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::SERVER_PHASE), "dev");
  auto* client = WebRequestManager::instance();
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->Uri(), peer.RegionUri("Asia"));
  EXPECT_EQ(client->DataCollectionUri(), peer.DataCollectionUri("Asia"));
  EXPECT_TRUE(MasterDataLoader::IsLoaded());
  EXPECT_TRUE(*CommonGlobalStateData::block_IntroBeforeRegionSelection);
  EXPECT_FALSE(App()->firstRun);
  EXPECT_EQ(App()->SceneListFromTop(), (std::vector{SceneLevel::IntroScene, SceneLevel::AppManagerScene}));
  EXPECT_EQ(*CommonGlobalStateData::appIdentificationMid, "Launcher");
  EXPECT_EQ(CommonGlobalStateData::version(), "v" + Engine::Application::Version());
}

// The product id the root object sets is the one the account requests and the kept account carry.
TEST_F(StartUpTest, TheSignInSendsTheAppsProductId) {
  peer.AddAccount({.accountId = "acc-1", .email = "mum@example.com", .pw = "Secret123"});
  StartApp();
  ASSERT_TRUE(WaitForLogin());
  EXPECT_EQ(*CommonGlobalStateData::appProductId, "app.skyloft.launcher");
  Common::AccountManager::LogIn("mum@example.com", "Secret123", true, nullptr);
  ASSERT_TRUE(StepUntil([] { return Common::GlobalAccount::LoadFromPlayerPrefs().accountId == "acc-1"; }));
  auto sent = peer.MessagesOf(3201);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back()["appId"], "app.skyloft.launcher");
  EXPECT_EQ(Common::GlobalAccount::LoadFromPlayerPrefs().appId, "app.skyloft.launcher");
}

TEST_F(StartUpTest, TwoRegionsAndNoneStoredShowThePicker) {
  peer.SetRegions(std::vector<std::string>{"Asia", "Europe"});
  StartApp();
  ASSERT_TRUE(
      StepUntil([] { return Engine::SceneManager::IsSceneLoaded(RegionSelectionPopup::kSceneName); }));
  EXPECT_FALSE(App()->loginFinish);
}

TEST_F(StartUpTest, VersionAnswersThatStopTheStartShowTheirBox) {
  struct Case {
    const char* name;
    std::function<void(Peers::MessageServerPeer&)> arrange;
    std::string box;
  };
  for (const auto& c : {
           Case{"too old", [](Peers::MessageServerPeer& p) { p.RequireVersion("v99.0.0"); }, "NEW_VERSION"},
           Case{"other code",
                [](Peers::MessageServerPeer& p) {
                  p.Inject({Peers::MessageServerPeer::FaultKind::Code, 1004, {}, {}, 1105, {}, -1});
                },
                "SYS_PARAM_REQUIRED"},
       }) {
    SetUp();
    peer.ClearFaults();
    peer.RequireVersion("");
    c.arrange(peer);
    StartApp();
    ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); })) << c.name;
    EXPECT_NE(BoxText().find(CommonExtension::ToLocalizedText(c.box)), std::string::npos)
        << c.name << BoxText();
    EXPECT_FALSE(App()->loginFinish) << c.name;
  }
  peer.ClearFaults();
  peer.RequireVersion("");
}

TEST_F(StartUpTest, TooOldVersionOpensTheStorePage) {
  peer.RequireVersion("v99.0.0");
  StartApp();
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  MessageBoxPopup::ClickYesButton();
  StepFrames(2);
  auto opened = Engine::Application::OpenedURLs();
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), *CommonGlobalStateData::google_play_uri);
}

TEST_F(StartUpTest, UnreachableVersionServiceOffersAReconnectThatRestarts) {
  Peers::RefusedPort refused;
  WebServiceSettings::Configure(
      {refused.Url("/version/"), refused.Url("/collect"), refused.Url("/dev/cdn"), true});
  StartApp();
  if (auto* client = WebRequestManager::instance()) client->reTryCount = 1;
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("DNS_FAILURE_RECONNECT"));
  auto* first = App();
  MessageBoxPopup::ClickYesButton();
  ASSERT_TRUE(StepUntil([first] { return App() && App() != first; }));
}

TEST_F(StartUpTest, EmbeddedStartFinishesLoginWithoutTheMessageServer) {
  StartApp(/*useWebServer=*/false);
  ASSERT_TRUE(WaitForLogin());
  EXPECT_TRUE(InScene("IntroScene"));
  EXPECT_TRUE(peer.Messages().empty());
  EXPECT_TRUE(MasterDataLoader::IsLoaded());
  EXPECT_TRUE(*CommonGlobalStateData::profileSettings_UseHomeUI);
}

TEST_F(StartUpTest, OfflineStartDeletesTheDeviceProgressAndSendsNothing) {
  ConfigPlayerPrefs::setInt(CONFIGIDX::OFFLINE_MODE, 1);
  auto saved = Engine::Application::PersistentDataPath() + "/gamedata.save";
  Engine::Files::WriteAllText(saved, "old progress");
  StartApp();
  ASSERT_TRUE(WaitForScene("IntroScene"));
  StepFrames(5);
  EXPECT_FALSE(Engine::Files::Exists(saved));
  EXPECT_TRUE(peer.Messages().empty());
  EXPECT_TRUE(App()->firstRun);
  EXPECT_FALSE(App()->loginFinish);
  ASSERT_NE(App()->DataController(), nullptr);
  EXPECT_TRUE(*CommonGlobalStateData::IsOfflineMode);
}

// The frame counter's object comes with useFPS; the stopwatch only while the engine's logger is on
// (a debug build switches it on again while the root object starts, here as the learning manager
// is added).
TEST_F(StartUpTest, DebugAidsComeOnlyWhenAskedFor) {
  for (bool logging : {false, true}) {
    SetUp();
    if (logging)
      AppScenes::Root().makeLearningManager = [](Engine::GameObject* root) {
        Engine::Log::SetEnabled(true);
        return root->AddComponent<LearningManagerBase>();
      };
    AppScenes::Root().useFPS = logging;
    StartApp(false);
    EXPECT_EQ(Engine::GameObject::Find("FPS Label") != nullptr, logging) << logging;
    auto* watch = Engine::GameObject::Find("StopwatchManager");
    EXPECT_EQ(watch != nullptr && watch->GetComponent<StopwatchManager>() != nullptr, logging) << logging;
  }
  Engine::Log::SetEnabled(false);
}

TEST_F(StartUpTest, RestartKeepsStateAndMasterDataAndBuildsANewRootObject) {
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  Lessons::LessonSession::KeepTryMeLesson("vaz_rhyme_lesson_01");
  auto* first = App();
  int loaders = static_cast<int>(Engine::FindObjectsOfType<MasterDataLoader>(true).size());
  first->ReStartApplication();
  EXPECT_EQ(App(), nullptr);
  ASSERT_TRUE(WaitForLogin());
  EXPECT_NE(App(), first);
  EXPECT_EQ(static_cast<int>(Engine::FindObjectsOfType<MasterDataLoader>(true).size()), loaders);
  EXPECT_EQ(*GlobalStateData::tryMeLesson, "vaz_rhyme_lesson_01");
  EXPECT_EQ(Engine::FindObjectsOfType<AppManager>(true).size(), 1u);
}

TEST_F(StartUpTest, DestroyingTheRootObjectTakesTheStoreAndLogComponentsButNotTheirObjects) {
  AppScenes::Root().useProfileStore = true;
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  ASSERT_NE(Engine::FindObjectOfType<ProfileManager>(true), nullptr);
  ASSERT_NE(Engine::FindObjectOfType<LogManager>(true), nullptr);
  Engine::DestroyImmediate(App()->gameObject());
  StepFrames(2);
  EXPECT_EQ(Engine::FindObjectOfType<ProfileManager>(true), nullptr);
  EXPECT_EQ(Engine::FindObjectOfType<LogManager>(true), nullptr);
  EXPECT_NE(Engine::GameObject::Find("ProfileManager"), nullptr);
  EXPECT_NE(Engine::GameObject::Find("LogManager"), nullptr);
}

// The root keeps a record log manager of either kind on any object, and makes a new one when
// the object named "LogManager" has lost its component.
TEST_F(StartUpTest, TheRootMakesARecordLogManagerOnlyWhenNoneExists) {
  auto* kept = Engine::GameObject::Create("Records");
  Engine::DontDestroyOnLoad(kept);
  auto* dummy = kept->AddComponent<LogManagerDummy>();
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  EXPECT_EQ(Engine::FindObjectsOfType<LogManager>(true), std::vector<LogManager*>{dummy});
  EXPECT_EQ(Engine::GameObject::Find("LogManager"), nullptr);
  Engine::DestroyImmediate(kept);
  Engine::DontDestroyOnLoad(Engine::GameObject::Create("LogManager"));
  App()->ReStartApplication();
  ASSERT_TRUE(WaitForLogin());
  auto found = Engine::FindObjectsOfType<LogManager>(true);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->name(), "LogManager");
  EXPECT_EQ(LogManager::Instance(), found[0]);
}

TEST_F(StartUpTest, QuitWritesUploadQueueAndCapacityListBeforeTheProcessEnds) {
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  auto* sender = DataCollection::DataCollectionSender::Instance();
  ASSERT_NE(sender, nullptr);
  std::string queueFile = sender->path();
  std::string capacityFile =
      Engine::Application::PersistentDataPath() + AssetBundleManager::AssetbundleCapacityManager::fileName;
  Engine::Files::Delete(queueFile);
  Engine::Files::Delete(capacityFile);
  AssetBundleManager::AssetbundleCapacityManager::Instance().SetLimitSize(321);
  App()->QuitApplication();
  EXPECT_TRUE(Engine::Application::IsQuitRequested());
  EXPECT_TRUE(Engine::Files::FileExists(queueFile));
  ASSERT_TRUE(Engine::Files::FileExists(capacityFile));
  // The list read back is the one the run held.
  auto& capacity = AssetBundleManager::AssetbundleCapacityManager::Instance();
  capacity.SetLimitSize(0);
  capacity.Load();
  EXPECT_EQ(capacity.LimitSize(), 321);
}

TEST_F(StartUpTest, ResumeWithALaunchMessageRestartsOncePerMessage) {
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  auto* first = App();
  first->ReceiveMessage("{\"profileId\":\"p1\"}");
  EXPECT_EQ(App(), nullptr);  // restarting
  ASSERT_TRUE(WaitForLogin());
  auto* second = App();
  second->ReceiveMessage("{\"profileId\":\"p1\"}");
  StepFrames(3);
  EXPECT_EQ(App(), second);
}

TEST_F(StartUpTest, ResumeBeforeTheIntroNeverRestarts) {
  StartApp(false);
  App()->firstRun = true;
  auto* first = App();
  first->ReceiveMessage("{\"profileId\":\"p1\"}");
  EXPECT_EQ(App(), first);
}

// A hand-over from another app of the family: the account is adopted only once the account
// service confirms its tokens.
class HandOverTest : public AppTest {
 protected:
  std::string HandOver(const Peers::MessageServerPeer::Account& account) {
    Common::SessionInfoData info;
    info.Account.accountId = account.accountId;
    info.Account.accessToken = account.accessToken.empty() ? "forged-token" : account.accessToken;
    info.Account.refreshToken = account.refreshToken.empty() ? "forged-refresh" : account.refreshToken;
    info.Account.sessionId = account.sessionId;
    info.Account.deviceId = "device-1";
    info.Account.appId = "app.other";
    info.Account.accountType = 1;
    info.ProfileID = "profile-7";
    return info.ToJson();
  }
  // The account stored as the signed-in global account.
  static std::string Adopted() { return Common::GlobalAccount::LoadFromPlayerPrefs().accountId; }
  // The profile store that takes the handed-over profile id.
  static void InstallProfileStore() { ProfileManager::Install(std::make_unique<PM_Common_Online>()); }
  static std::string KidsProfile() { return ProfileManager::Instance()->KidsProfileID(); }
};

TEST_F(HandOverTest, ConfirmedAccountIsAdopted) {
  Peers::MessageServerPeer::Account account;
  account.accountId = "acc-1";
  account.devices = {"device-1"};
  peer.AddAccount(account);
  account = peer.GetAccount("acc-1");
  LaunchMessage(HandOver(account));
  InstallProfileStore();
  StartApp();
  ASSERT_TRUE(WaitForLogin());
  ASSERT_TRUE(StepUntil([] { return !Adopted().empty(); }));
  EXPECT_EQ(Adopted(), "acc-1");
  EXPECT_EQ(KidsProfile(), "profile-7");
  EXPECT_TRUE(Common::CommonAppManager::HeldLaunchMessage().empty());
}

TEST_F(HandOverTest, UnconfirmedAccountIsIgnored) {
  Peers::MessageServerPeer::Account stranger;
  stranger.accountId = "acc-unknown";
  stranger.sessionId = "session-unknown";
  LaunchMessage(HandOver(stranger));
  InstallProfileStore();
  StartApp();
  ASSERT_TRUE(WaitForLogin());
  ASSERT_TRUE(StepUntil([this] {
    return peer.MessagesOf(static_cast<int>(MsgType::GLOBAL_AUTH_REFRESH_TOKEN_REQ)).size() == 1;
  }));
  StepFrames(20);
  EXPECT_TRUE(Adopted().empty());
  EXPECT_TRUE(KidsProfile().empty());
}

TEST_F(HandOverTest, HandOverWithoutAccessTokenChangesNothingButIsConsumed) {
  Peers::MessageServerPeer::Account account;
  account.accountId = "acc-1";
  account.devices = {"device-1"};
  peer.AddAccount(account);
  account = peer.GetAccount("acc-1");
  // The known account's id, session and refresh token, but no access token.
  Common::SessionInfoData info;
  info.Account.accountId = account.accountId;
  info.Account.sessionId = account.sessionId;
  info.Account.refreshToken = account.refreshToken;
  info.Account.deviceId = "device-1";
  info.ProfileID = "profile-7";
  LaunchMessage(info.ToJson());
  InstallProfileStore();
  StartApp();
  ASSERT_TRUE(WaitForLogin());
  StepFrames(20);
  EXPECT_TRUE(peer.MessagesOf(static_cast<int>(MsgType::GLOBAL_AUTH_REFRESH_TOKEN_REQ)).empty());
  EXPECT_TRUE(Adopted().empty());
  EXPECT_TRUE(KidsProfile().empty());
  EXPECT_TRUE(Common::CommonAppManager::HeldLaunchMessage().empty());
}

TEST_F(HandOverTest, MalformedHandOverIsSkippedAndStartUpGoesOn) {
  Engine::LogCapture log;
  LaunchMessage("{not json");
  InstallProfileStore();
  StartApp();
  ASSERT_TRUE(WaitForLogin());
  EXPECT_TRUE(Adopted().empty());
  EXPECT_EQ(
      log.Count(Engine::LogType::Error, "Hand-over not read: the launch message is no account hand-over"), 1);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "{not json"), 0);
}

}  // namespace
