/*
 * Starts the whole app with its subsystems wired as the binary does and checks that each layer
 * reaches the others through the installed hooks. A test wires first, then starts the app, offline
 * on the embedded default or online against the test's message server, and waits for a scene
 * before it looks at the long-lived managers. That order matters, because some hooks are filled by
 * the wiring and others not until the start-up runs. Most checks send a request in at one end,
 * such as a settings button or a lesson page, and read the result at the other. Answers that may
 * take frames are awaited with StepUntil.
 */
#include "app/binary/SubsystemWiring.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/state/CommonGlobalStateData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "accounts/hooks/AppSettingsPage.h"
#include "accounts/hooks/AppStartUp.h"
#include "accounts/hooks/ContentEdition.h"
#include "accounts/hooks/PushAuthorization.h"
#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/AccountManager.h"
#include "activities/phonics/onset_rime_detection/RhymeOnsetRimeDetectionScene.h"
#include "app/root/AppTest.h"
#include "appbase/popups/RewardPopupScene.h"
#include "appbase/services/AppServices.h"
#include "appbase/services/BundleStore.h"
#include "appbase/services/ChildProfile.h"
#include "appbase/services/WifiPopup.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/offline/DownloadWholeAssetbundles.h"
#include "content/offline/IntroFirstRun.h"
#include "content/video/VideoPlayRecords.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/flow/LessonFlow.h"
#include "lessons/launch/DownloadQueue.h"
#include "lessons/launch/LoadingScene.h"
#include "lessons/learning/LearningManager.h"
#include "lessons/map/ParentsDashboard.h"
#include "lessons/map/QSKNavi.h"
#include "lessons/map/SignedUrlRefresher.h"
#include "lessons/state/LearningEvents.h"
#include "lessons/state/LessonSession.h"
#include "lessons/state/OfflineLessonPage.h"
#include "platform/assets/Resources.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/Reachability.h"
#include "profiles_ui/profiles/ProfileBarHost.h"
#include "profiles_ui/settings/Setting_Options.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/collection/LessonEventsBridge.h"
#include "records/log/LogManager.h"
#include "records/sender/DataCollectionSender.h"
#include "speech/config/SpeechServiceSettings.h"
#include "speech/score/VeskSpeechWrapper.h"
#include "web/AccessTokenRefresher.h"
#include "web/AppControl.h"
#include "web/ContentServerPicker.h"
#include "web/CurrentProfile.h"
#include "web/LauncherProgress.h"
#include "web/SessionStore.h"

using Lessons::ILoadingScene;
namespace LearningEvents = Lessons::LearningEvents;

namespace {

class SubsystemWiringTest : public AppTest {
 protected:
  // Follows the binary's order: the lesson flow and the events bridge first, then the subsystems.
  // The activity scenes are not registered here, so a test that opens an activity or needs their
  // hooks registers them itself. The network is reported as a local connection.
  void Wire(SubsystemWiring::Options options = {}) {
    Lessons::LessonFlow::Install();
    LessonEventsBridge::Connect();
    SubsystemWiring::WireSubsystems(options);
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // The binary's embedded default: no message server, offline, bundles off.
  void StartEmbeddedDefault() {
    // Set before the start, as the binary does when it is given no version service address.
    AppScenes::Root().forceOffline = true;
    StartApp(/*useWebServer=*/false);
  }
};

TEST_F(SubsystemWiringTest, EmbeddedDefaultStartsEveryLongLivedManagerAndReachesTheModeChoice) {
  Wire();
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  // Objects are found by their exact names, so these strings have to match them letter for letter.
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
  EXPECT_NE(ILoadingScene::Current(), nullptr);
  // No speech address: no speech initializer.
  EXPECT_EQ(Engine::GameObject::Find("VeskSpeechInitializer"), nullptr);
  // The launch buttons' switch reaches the record log, their song ids the song player's record.
  LearningEvents::SetLogEnabled(false);
  // Both values are set through the lesson layer's LearningEvents and read from the records and
  // video layers, which shows that the bridge and the song record are connected.
  EXPECT_FALSE(LogManager::Instance()->LogEnabled());
  LearningEvents::SetSongExerciseId(12);
  EXPECT_EQ(VeskMedia::DataCollectionData::ExerciseID(), 12);
}

// Every hook whose header leaves it to a layer above: the binary's wiring fills each one.
TEST_F(SubsystemWiringTest, EveryHookLeftToALayerAboveIsInstalledByTheBinary) {
  Wire();
  // Comes after the wiring, as in the binary, so that the activities' scenes replace the
  // placeholders of the same names.
  SubsystemWiring::RegisterActivityScenes();
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  struct Hook {
    const char* header;
    bool installed;
  };
  // The list is built once, after the mode choice is reached, so every hook is read at the same
  // moment and the ones that the start-up installs count too. EXPECT lets the loop go on, and one
  // run names every header whose hook is empty.
  for (auto [header, installed] : {
           Hook{"accounts/hooks/AppSettingsPage.h", IAppSettingsPage::Current() != nullptr},
           Hook{"accounts/hooks/AppStartUp.h", IAppStartUp::Current() != nullptr},
           Hook{"accounts/hooks/ContentEdition.h", IContentEdition::Current() != nullptr},
           Hook{"accounts/hooks/PushAuthorization.h", IPushAuthorization::Current() != nullptr},
           Hook{"appbase/services/BundleStore.h", IBundleStore::Current() != nullptr},
           Hook{"appbase/services/ChildProfile.h", IChildProfile::Current() != nullptr},
           Hook{"appbase/services/WifiPopup.h", IWifiPopup::Current() != nullptr},
           Hook{"content/offline/IntroFirstRun.h", IIntroFirstRun::Current() != nullptr},
           Hook{"lessons/launch/DownloadQueue.h", Lessons::IDownloadQueue::Current() != nullptr},
           Hook{"lessons/launch/LoadingScene.h", ILoadingScene::Current() != nullptr},
           Hook{"lessons/map/ParentsDashboard.h", Lessons::IParentsDashboard::Current() != nullptr},
           Hook{"lessons/map/SignedUrlRefresher.h", Lessons::ISignedUrlRefresher::Current() != nullptr},
           Hook{"lessons/state/LearningEvents.h", Lessons::ILearningEvents::Current() != nullptr},
           Hook{"lessons/state/LearningEvents.h song", Lessons::ISongPlayRecord::Current() != nullptr},
           Hook{"lessons/state/OfflineLessonPage.h", Lessons::IOfflineLessonPage::Current() != nullptr},
           Hook{"profiles_ui/profiles/ProfileBarHost.h", ProfilesUi::IProfileBarHost::Current() != nullptr},
           Hook{"profiles_ui/settings/Setting_Options.h",
                static_cast<bool>(*ProfilesUi::Setting_Options::DownloadAllAssets)},
           Hook{"web/AccessTokenRefresher.h", IAccessTokenRefresher::Current() != nullptr},
           Hook{"web/AppControl.h", IAppControl::Current() != nullptr},
           Hook{"web/ContentServerPicker.h", IContentServerPicker::Current() != nullptr},
           Hook{"web/CurrentProfile.h", ICurrentProfile::Current() != nullptr},
           Hook{"web/LauncherProgress.h", ILauncherProgress::Current() != nullptr},
           Hook{"web/SessionStore.h", ISessionStore::Current() != nullptr},
       })
    EXPECT_TRUE(installed) << header;
}

TEST_F(SubsystemWiringTest, TheSettingsDownloadRequestsReachTheWholeContentDownloader) {
  Wire();
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  // Bundles off: everything counts as stored, so a size query answers 0 megabytes.
  std::optional<int> megabytes;
  (*ProfilesUi::Setting_Options::DownloadAllAssets)(AssetBundleManager::DownloadType::rhyme,
                                                    [&megabytes](int size) { megabytes = size; });
  // The optional tells an answer of 0 from no answer. Without a downloader on the root object the
  // wired function returns without calling back, and this wait would fail.
  ASSERT_TRUE(StepUntil([&] { return megabytes.has_value(); }));
  EXPECT_EQ(*megabytes, 0);
}

TEST_F(SubsystemWiringTest, LearningEventsReachTheUploadQueueAndAreWrittenAtShutdown) {
  Wire();
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  auto* sender = DataCollection::DataCollectionSender::Instance();
  ASSERT_NE(sender, nullptr);
  // Start-up may have queued events of its own, so the check is on the difference and not on the
  // total.
  int before = sender->dataCollectionSenderData().Count();
  CommonDataCollectionManager::UnitOpen();
  EXPECT_EQ(sender->dataCollectionSenderData().Count(), before + 1);
  // The same call that the binary makes at the end of its run; the file is looked for after it
  // because this is what has to write the queue.
  App()->SaveForShutdown();
  ASSERT_TRUE(Engine::Files::FileExists(sender->path()));
  EXPECT_NE(Engine::Files::ReadAllText(sender->path()).find("unit_open"), std::string::npos);
}

TEST_F(SubsystemWiringTest, ALessonPageOpensItsActivityThroughTheLoadingScene) {
  Wire();
  // Registers just the one activity that this lesson page opens.
  RhymeOnsetRimeDetection::RegisterScene();
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  std::vector<std::string> entered;
  // Connected once the mode choice is showing, so the first name in the list belongs to the launch
  // and not to the start-up.
  Engine::SceneManager::sceneLoaded().Connect(
      [&entered](Engine::Scene scene, Engine::LoadSceneMode) { entered.push_back(scene.name()); });
  auto* sender = DataCollection::DataCollectionSender::Instance();
  int queued = sender->dataCollectionSenderData().Count();
  Lessons::LessonSession::BeginPlay(PlayMode::Learn);
  auto* learning = App()->Learning();
  ASSERT_NE(learning, nullptr);
  learning->isPlayExercise = true;
  learning->GoToExercise("vaz_activities_p107");
  // The scene's name is the text of its enum value, so the wait follows the enum if it is renamed.
  std::string activity = Engine::EnumName(SceneLevel::Rhyme_OnsetRimeDetection_scene);
  ASSERT_TRUE(WaitForScene(activity.c_str()));
  ASSERT_FALSE(entered.empty());
  // The wait above ended at the activity, so finding the loading scene first proves that it stood
  // in between.
  EXPECT_EQ(entered.front(), "LoadingScene");
  EXPECT_EQ(GlobalStateData::exerciseInfo->strContentID, "vaz_activities_p107");
  // Opening the unit is a learning event in the upload queue.
  EXPECT_GT(sender->dataCollectionSenderData().Count(), queued);
}

TEST_F(SubsystemWiringTest, SpeechAddressesReachTheSpeechServices) {
  // Scripted before the start, which is when the microphone is asked for. Permission begins as
  // denied, and the end of the test finds it granted after exactly one dialog.
  Engine::Permission::Script(Engine::Permission::Microphone, Engine::PermissionState::Denied, true);
  SubsystemWiring::Options options;
  // The wiring passes the three addresses on by position, in another order than Options lists
  // them. They differ from each other, so if any two were swapped at least one of the two
  // comparisons below would fail.
  options.speechServiceUri = "https://127.0.0.1:9/speech";
  options.speechSocketUri = "wss://127.0.0.1:9/stream";
  options.reportServiceUri = "https://127.0.0.1:9/v1";
  Wire(options);
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  auto settings = VeskSpeechModule::SpeechServiceSettings::Current();
  EXPECT_EQ(settings.speechSocketUrl, options.speechSocketUri);
  EXPECT_EQ(settings.reportServiceBaseUrl, options.reportServiceUri);
  // This object is absent in the default start, which has no speech address; here the address
  // brings it into being.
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
  // Asked for, but the content settings name no address for this platform: bundles stay off and
  // the intro does not wait.
  SubsystemWiring::Options options;
  // The wiring takes this as a wish: it also needs the content settings and an entry for this
  // platform, and otherwise logs an error and passes false on to the bundle manager.
  options.contentBundles = true;
  Wire(options);
  StartApp(/*useWebServer=*/true);
  ASSERT_TRUE(WaitForLogin());
  // The account service had no stored account: nobody is signed in, no access token.
  EXPECT_TRUE(CommonGlobalStateData::accessToken().empty());
  EXPECT_TRUE(Common::AccountManager::Current().IsEmpty());
  EXPECT_EQ(App()->HandOverMessage(), "");
  ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
  EXPECT_EQ(peer.MessagesOf(1105).size(), 1u);
  // False although the option was true, which shows that the missing platform entry decided it.
  EXPECT_FALSE(AssetBundleManager::AssetbundleManager::UseAssetbundle());
}

TEST_F(SubsystemWiringTest, ChildProfileReadsTheChosenProfileOfTheProfileStore) {
  Wire();
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  auto* store = ProfileManager::Instance();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(IChildProfile::HasStore());
  // The first argument, the id, is left empty: creation fills it in, so it is read only after the
  // callback has run.
  auto child = std::make_shared<ProfileInfo>("", "vaz_su_img_all_3", ProfileInfo::Gender::GIRL, "Mina",
                                             "2019", 1000, 1000);
  bool created = false;
  store->OnCreateProfile(
      child, [&] { created = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return created; }));
  ASSERT_FALSE(child->profile_ID().empty());
  // The store is addressed by its own UUID, looked up from the profile's id. No callbacks are
  // passed, so the change is seen by polling the current profile, which is tested for null before
  // its name is read.
  store->SetCurrentProfile(store->GetProfileUUID(child->profile_ID()), nullptr, nullptr);
  ASSERT_TRUE(
      StepUntil([&] { return store->CurrentProfile() && store->CurrentProfile()->name() == "Mina"; }));
  // Read through the hook and not the store, since this is the path by which lower layers learn
  // about the child.
  EXPECT_EQ(IChildProfile::CurrentName(), "Mina");
  EXPECT_EQ(IChildProfile::CurrentImage(), "vaz_su_img_all_3");
  auto profile = IChildProfile::Get();
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->profile_ID, child->profile_ID());
  // The map's bar shows her avatar in place of its drawn profile mark.
  ConfigPlayerPrefs::setInt(CONFIGIDX::REWARD_POPUP, 1);
  // The reward flag set just above to 1 is the value that the welcome reward leaves behind once it
  // has been shown.
  App()->NextSceneChange(SceneLevel::MainScene);
  ASSERT_TRUE(WaitForScene("MainScene"));
  // Entering the scene is not taken as proof that the bar exists; its manager is awaited
  // separately before its image is read.
  ASSERT_TRUE(StepUntil([] { return Lessons::QSKNaviManager::Instance() != nullptr; }));
  auto* avatar = Lessons::QSKNaviManager::Instance()->mainCharacterImage.Get();
  ASSERT_NE(avatar, nullptr);
  ASSERT_NE(avatar->sprite(), nullptr);
  EXPECT_EQ(avatar->sprite()->name(), "vaz_su_img_all_3");
  auto* mark = avatar->transform()->Find("Icon");
  // Either a missing mark or a hidden one will do, and the null test has to come first.
  EXPECT_TRUE(mark == nullptr || !mark->gameObject()->activeSelf());
}

TEST_F(SubsystemWiringTest, RootObjectsLearningManagerIsTheLessonFlowsAndAnswersTheTowns) {
  Wire();
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  ASSERT_NE(Lessons::LearningManager::Instance(), nullptr);
  LearningManagerBase* learning = App()->Learning();
  // Compares addresses: the root object and the lesson flow must share one manager, or state set
  // through one would not be seen through the other.
  ASSERT_EQ(learning, Lessons::LearningManager::Instance());
  *GlobalStateData::tryMeLesson =
      "vaz_lesson_" + Lessons::LearningManager::CurriculumName(CurriculumType::Stem) + "_3";
  // The trial lesson's name above is built with CurriculumName, so the test holds whatever text
  // stands for the curriculum.
  EXPECT_EQ(learning->GetCurrentCurriculum(), CurriculumType::Stem);

  // The welcome reward shows once per installation.
  ConfigPlayerPrefs::setInt(CONFIGIDX::REWARD_POPUP, 0);
  std::optional<bool> entered;
  learning->PlayWelcomeShowReward([&](bool e) { entered = e; });
  // The flag is already 1 before the reward is clicked, so showing it is enough to use it up.
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::REWARD_POPUP), 1);
  EXPECT_TRUE(*RewardPopupScene::isWelcome);
  // Calling an empty std::function would throw, so the test stops here if no click handler was
  // set.
  ASSERT_TRUE(static_cast<bool>(*RewardPopupScene::onClickReward));
  (*RewardPopupScene::onClickReward)();
  // An optional without a value does not equal true, so this also fails if the callback never ran.
  EXPECT_EQ(entered, true);
  // Cleared so that the second answer cannot be mistaken for the first. With the flag at 1 the
  // callback gets false during the call itself, with no popup click in between.
  entered.reset();
  learning->PlayWelcomeShowReward([&](bool e) { entered = e; });
  EXPECT_EQ(entered, false);
}

TEST_F(SubsystemWiringTest, TermsScreensNotificationRequestIsAnsweredByTheNotificationRegisterer) {
  Wire();
  // The wiring alone leaves this hook empty; it is filled during the start-up, so code that runs
  // earlier has to expect null.
  EXPECT_EQ(IPushAuthorization::Current(), nullptr);
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  auto* permission = IPushAuthorization::Current();
  ASSERT_NE(permission, nullptr);
  std::optional<bool> granted;
  permission->RequestPushAuthorization([&](bool answer) { granted = answer; });
  ASSERT_TRUE(StepUntil([&] { return granted.has_value(); }));
  EXPECT_TRUE(*granted);
}

// The wired start-up with its profile-store starts counted.
struct CountingStartUp : IAppStartUp {
  // The start-up that was installed before this one. Calls are passed on to it, so the app behaves
  // as wired while the calls are counted.
  std::shared_ptr<IAppStartUp> wired;
  int calls = 0;
  void InitProfileManager(bool showLoading, std::function<void()> onFailed,
                          std::function<void()> onDone) override {
    // Counted even when nothing is wired; in that case neither callback runs.
    ++calls;
    if (wired) wired->InitProfileManager(showLoading, std::move(onFailed), std::move(onDone));
  }
  bool IsInitialExecution() const override { return wired && wired->IsInitialExecution(); }
};

TEST_F(SubsystemWiringTest, EmbeddedServerUpdateOfTheOnlineEditionCompletesAtOnce) {
  // The shipped content settings name the online edition: there is no embedded server.
  Wire();
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  auto counting = std::make_shared<CountingStartUp>();
  // Install hands back the start-up it replaces. This has to follow Wire, which installs the real
  // one that is to be wrapped.
  counting->wired = IAppStartUp::Install(counting);
  bool done = false;
  App()->UpdateEmbeddedServer(false, true, [&] { done = true; });
  // Checked without stepping a frame, so the callback has to run inside the call. The count of 0
  // below shows that the profile store was not started again on the way.
  EXPECT_TRUE(done);
  EXPECT_EQ(counting->calls, 0);
}

TEST_F(SubsystemWiringTest, EmbeddedServerUpdateBringsTheProfileStoreUpToDateBeforeItCompletes) {
  // The built-in resources with content settings of the Korean embedded edition.
  namespace fs = std::filesystem;
  fs::path korean = fs::path(Engine::Application::TemporaryCachePath()) / "korean-resources";
  // A folder left by an earlier run has to go first, because this kind of copy fails on files that
  // already exist. Working on a copy leaves the shared resources as they are.
  fs::remove_all(korean);
  fs::copy(Engine::Resources::Root(), korean, fs::copy_options::recursive);
  Engine::Files::WriteAllText((korean / "AssetbundleSettings.json").string(), R"({"accountType": 3})");
  // Has to stand before Wire, which reads the content settings to install the edition. The root
  // stays in force until the test ends.
  Engine::ScopedResourceRoot root(korean);
  Wire();
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  auto* store = ProfileManager::Instance();
  ASSERT_NE(store, nullptr);
  auto counting = std::make_shared<CountingStartUp>();
  counting->wired = IAppStartUp::Install(counting);
  // Without a wrapped start-up the update would be counted but never completed, so the test stops
  // here instead of waiting in vain.
  ASSERT_NE(counting->wired, nullptr);
  bool done = false;
  App()->UpdateEmbeddedServer(false, true, [&] { done = true; });
  // Here the store has work to do, so frames are stepped until the callback runs, unlike in the
  // online edition.
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(counting->calls, 1);
  EXPECT_TRUE(store->IsInitialize());
}

}  // namespace
