#include "app/binary/SubsystemWiring.h"

#include <gtest/gtest.h>

#include "accounts/profiles/ProfileManager.h"
#include "activities/phonics/onset_rime_detection/RhymeOnsetRimeDetectionScene.h"
#include "app/root/AppServices.h"
#include "app/root/AppTest.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/offline/DownloadWholeAssetbundles.h"
#include "lessons/LessonFlow.h"
#include "lessons/launch/LaunchHooks.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/Reachability.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/hooks/LessonEventsBridge.h"
#include "records/log/LogManager.h"
#include "records/sender/DataCollectionSender.h"
#include "speech/config/SpeechServiceSettings.h"
#include "speech/score/VeskSpeechWrapper.h"

namespace {

class SubsystemWiringTest : public AppTest {
 protected:
  void Wire(SubsystemWiring::Options options = {}) {
    LessonFlow::Install();
    LessonEventsBridge::Connect();
    SubsystemWiring::WireSubsystems(options);
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // The binary's embedded default: no message server, offline, bundles off.
  void StartEmbeddedDefault() {
    AppScenes::Root().forceOffline = true;
    StartApp(/*useWebServer=*/false);
  }
};

TEST_F(SubsystemWiringTest, EmbeddedDefaultStartsEveryLongLivedManagerAndReachesTheModeChoice) {
  Wire();
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  for (const char* name : {"LogManager", "DataCollectionSender", "ProfileManager", "AssetBundleManagaer"})
    EXPECT_NE(Engine::GameObject::Find(name), nullptr) << name;
  EXPECT_NE(LogManager::Instance(), nullptr);
  EXPECT_NE(DataCollection::DataCollectionSender::Instance(), nullptr);
  EXPECT_NE(ProfileManager::Instance(), nullptr);
  // Bundles off: the manager is a pass-through that is ready at once.
  EXPECT_TRUE(AssetBundleManager::AssetbundleManager::IsReady());
  EXPECT_TRUE(AssetBundleManager::AssetbundleManager::IsCached("any_bundle"));
  ASSERT_NE(App(), nullptr);
  EXPECT_NE(App()->GetComponent<AssetBundleManager::DownloadWholeAssetbundles>(), nullptr);
  // The launcher opens activities through the loading scene.
  EXPECT_TRUE(static_cast<bool>(LaunchHooks::Current().startLoadingQueue));
  // No speech address: no speech initializer.
  EXPECT_EQ(Engine::GameObject::Find("VeskSpeechInitializer"), nullptr);
}

TEST_F(SubsystemWiringTest, LearningEventsReachTheUploadQueueAndAreWrittenAtShutdown) {
  Wire();
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  auto* sender = DataCollection::DataCollectionSender::Instance();
  ASSERT_NE(sender, nullptr);
  int before = sender->dataCollectionSenderData().Count();
  CommonDataCollectionManager::UnitOpen();
  EXPECT_EQ(sender->dataCollectionSenderData().Count(), before + 1);
  App()->SaveForShutdown();
  ASSERT_TRUE(Engine::Files::FileExists(sender->path()));
  EXPECT_NE(Engine::Files::ReadAllText(sender->path()).find("unit_open"), std::string::npos);
}

TEST_F(SubsystemWiringTest, ALessonPageOpensItsActivityThroughTheLoadingScene) {
  Wire();
  RhymeOnsetRimeDetection::RegisterScene();
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  std::vector<std::string> entered;
  Engine::SceneManager::sceneLoaded().Connect(
      [&entered](Engine::Scene scene, Engine::LoadSceneMode) { entered.push_back(scene.name()); });
  auto* sender = DataCollection::DataCollectionSender::Instance();
  int queued = sender->dataCollectionSenderData().Count();
  *GlobalStateData::playMode = PlayMode::Learn;
  auto* learning = App()->Learning();
  ASSERT_NE(learning, nullptr);
  learning->isPlayExercise = true;
  learning->GoToExercise("vaz_activities_p107");
  std::string activity = Engine::EnumName(SceneLevel::Rhyme_OnsetRimeDetection_scene);
  ASSERT_TRUE(WaitForScene(activity.c_str()));
  ASSERT_FALSE(entered.empty());
  EXPECT_EQ(entered.front(), "LoadingScene");
  EXPECT_EQ(GlobalStateData::exerciseInfo->strContentID, "vaz_activities_p107");
  // Opening the unit is a learning event in the upload queue.
  EXPECT_GT(sender->dataCollectionSenderData().Count(), queued);
}

TEST_F(SubsystemWiringTest, SpeechAddressesReachTheSpeechServices) {
  Engine::Permission::Script(Engine::Permission::Microphone, Engine::PermissionState::Denied, true);
  SubsystemWiring::Options options;
  options.speechServiceUri = "https://127.0.0.1:9/speech";
  options.speechSocketUri = "wss://127.0.0.1:9/stream";
  options.reportServiceUri = "https://127.0.0.1:9/v1";
  Wire(options);
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  auto settings = VeskSpeechModule::SpeechServiceSettings::Current();
  EXPECT_EQ(settings.speechSocketUrl, options.speechSocketUri);
  EXPECT_EQ(settings.reportServiceBaseUrl, options.reportServiceUri);
  auto* holder = Engine::GameObject::Find("VeskSpeechInitializer");
  ASSERT_NE(holder, nullptr);
  auto* initializer = holder->GetComponent<Common::ModuleInitializer::VeskSpeechInitializer>();
  ASSERT_NE(initializer, nullptr);
  EXPECT_NE(initializer->Wrapper(), nullptr);
  // The start asked for the microphone.
  EXPECT_EQ(Engine::Permission::DialogCount(Engine::Permission::Microphone), 1);
  EXPECT_EQ(Engine::Permission::State(Engine::Permission::Microphone), Engine::PermissionState::Granted);
}

TEST_F(SubsystemWiringTest, OnlineStartWithoutAnAccountSignsNobodyInAndOffersTheProductIntroduction) {
  // Asked for, but there are no content settings: bundles stay off and the intro does not wait.
  SubsystemWiring::Options options;
  options.contentBundles = true;
  Wire(options);
  StartApp(/*useWebServer=*/true);
  ASSERT_TRUE(WaitForLogin());
  // The account service had no stored account: nobody is signed in, no access token.
  EXPECT_TRUE(CommonGlobalStateData::accessToken().empty());
  auto& hooks = AppHooks::Current();
  EXPECT_EQ(hooks.globalAccessToken(), "");
  EXPECT_EQ(hooks.handOverMessage(), "");
  ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
  EXPECT_EQ(peer.MessagesOf(1105).size(), 1u);
  EXPECT_FALSE(AssetBundleManager::AssetbundleManager::UseAssetbundle());
}

}  // namespace
