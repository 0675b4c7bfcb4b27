/*
 * Brings the app up from its root object and then steers it between scenes. Awake creates or finds
 * the kept managers, and BaseStart asks the web server for the version and starts loading the
 * intro scene without waiting for the answer. The answer passes through the region choice to the
 * web client, the bundles, the master data and the login, and LoginFinish raises loginFinish at
 * the end. Scene changes share a stack of visited scenes, currentScene, and the isSceneChange flag
 * that lets one change run at a time. A restart loads scene 0 and destroys this object, so
 * callbacks hold a Ref to it and test that before use.
 */
#include "app/root/CommonAppManager.h"

#include <algorithm>
#include <cmath>

#include "accounts/hooks/ContentEdition.h"
#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/AccountManager.h"
#include "app/links/UrlSchemeManager.h"
#include "app/root/EngineFileDebug.h"
#include "appbase/services/AppServices.h"
#include "appbase/services/BundleStore.h"
#include "appbase/services/WifiPopup.h"
#include "content/bundles/AssetbundleCapacityManager.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/ContentSettings.h"
#include "content/bundles/DownloadLogManager.h"
#include "core/json/Json.h"
#include "engine/debug/Debug.h"
#include "engine/devtools/DebugLogManager.h"
#include "engine/devtools/StopwatchManager.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/sound/SoundManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/storage/SessionSet.h"
#include "engine/storage/UtilFileReader.h"
#include "masterdata/loader/MasterDataLoader.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/device/Push.h"
#include "platform/input/Input.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PercentEncoding.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "records/collection/PageVisit.h"
#include "records/log/LogManager.h"
#include "records/sender/DataCollectionSender.h"
#include "web/AppControl.h"
#include "web/WebRequestManager.h"
#include "web/WebServerManager.h"
#include "web/messages/GlobalAuthMessages.h"
#include "web/region/RegionChoice.h"

namespace Common {

namespace {

// Creates a named root object kept across loads when none of that name exists.
void CreateKeptObjectOnce(const char* name, const std::function<void(Engine::GameObject*)>& fill) {
  // The name alone is the guard: an object already found under it is left as it is, and fill is
  // not run again.
  if (Engine::GameObject::Find(name)) return;
  auto* object = Engine::GameObject::Create(name);
  Engine::DontDestroyOnLoad(object);
  if (fill) fill(object);
}

// The root object as the failure boxes below it restart the app and open the store page.
class RootAppControl : public IAppControl {
 public:
  // The control is shared and can outlive the root it was made for, so each call tests the
  // reference and does nothing once the root is gone.
  explicit RootAppControl(Engine::Ref<CommonAppManager> root) : root_(root) {}
  void ReStartApplication() override {
    if (root_) root_->ReStartApplication();
  }
  void OpenMarket() override {
    if (root_) root_->OpenMarket();
  }

 private:
  Engine::Ref<CommonAppManager> root_;
};

}  // namespace

// Returns a reference to the link manager's own message, so a caller that writes to it changes
// what that manager holds.
std::string& CommonAppManager::HeldLaunchMessage() { return UrlSchemeManager::Message(); }

void CommonAppManager::Awake() {
  EngineLoggerHandle{}.SetLogEnabled(false);
  useCDNPopup = false;
  Engine::DontDestroyOnLoad(gameObject());
  loginFinish = false;

  Engine::Screen::SetSleepTimeout(-1);
  Engine::Time::SetTargetFrameRate(60);

  // A record log manager of either kind, wherever it lies, is kept; else a new one.
  if (!Engine::FindObjectOfType<LogManager>(true)) {
    auto* object = Engine::GameObject::Create("LogManager");
    Engine::DontDestroyOnLoad(object);
    object->AddComponent<LogManager>();
  }
  // The file log and the download log only while the engine's logger is on.
  if (EngineLoggerHandle{}.logEnabled())
    CreateKeptObjectOnce("EngineFileDebug",
                         [](Engine::GameObject* o) { o->AddComponent<EngineFileDebug>(); });
  if (EngineLoggerHandle{}.logEnabled())
    CreateKeptObjectOnce("DownloadLogManager", [](Engine::GameObject* o) {
      o->AddComponent<AssetBundleManager::DownloadLogManager>();
    });
  // InitProfileManager reads the same flag and, with it off, counts the profiles as ready without
  // a store.
  if (useProfileStore) ProfileManager::CreateIfMissing();
  // The manager can still be there from before a restart. When bundles are in use it is made ready
  // later, in VerSionCheckFinishState, because its settings are passed there.
  if (!AssetBundleManager::AssetbundleManager::instance()) {
    auto* object = Engine::GameObject::Create("AssetBundleManagaer");
    object->AddComponent<AssetBundleManager::AssetbundleManager>();
    if (AssetBundleManager::AssetbundleManager::UseAssetbundle())
      object->AddComponent<AssetBundleManager::AssetBundleManagerInitializer>();
    else
      // Bundles off: the manager is a pass-through, ready at once.
      AssetBundleManager::AssetbundleManager::Initialize();
  }
  CreateKeptObjectOnce("DataCollectionSender", [](Engine::GameObject* o) {
    o->AddComponent<DataCollection::DataCollectionSender>();
  });
  AssetBundleManager::AssetbundleManager::InitDownload();
  // An existing bundle manager may still hold callbacks set before a restart, so both are cleared
  // before new work begins.
  AssetBundleManager::AssetbundleManager::SetOnFinished(nullptr);
  AssetBundleManager::AssetbundleManager::SetOnFailedDownload(nullptr);

  // A restart keeps the loaded master data and creates no second loader.
  if (!MasterDataLoader::IsLoaded() && !Engine::GameObject::Find("MasterDataLoader")) {
    auto* loader = Engine::GameObject::Create("MasterDataLoader");
    Engine::DontDestroyOnLoad(loader);
    // Set before the component is added, so the loader finds the choice already made from its
    // first moment.
    MasterDataLoader::SetUseAssetbundle(!useWebMasterData);
    loader->AddComponent<MasterDataLoader>();
  }

  if (useFPS) CreateKeptObjectOnce("FPS Label", [](Engine::GameObject* o) { o->AddComponent<FPSLabel>(); });

  gameObject()->AddComponent<WebRequestManager>();
  // The on-screen log viewer while the engine's logger is on.
  if (EngineLoggerHandle{}.logEnabled() && !GetComponent<DebugLogManager>())
    gameObject()->AddComponent<DebugLogManager>();
  gameObject()->AddComponent<SoundManager>();

  // The launch-link manager and its messages on return from the background.
  auto self = Engine::Ref<CommonAppManager>(this);
  auto* links = Engine::FindObjectOfType<UrlSchemeManager>(true);
  if (!links) {
    auto* object = Engine::GameObject::Create("UrlSchemeManager");
    Engine::DontDestroyOnLoad(object);
    links = object->AddComponent<UrlSchemeManager>();
  }
  // Kept with the subscription because OnDestroy needs both to disconnect. The link manager is an
  // object of its own and stays when this one is destroyed.
  schemeManager = links;
  pauseSubscription_ = links->sendMassage.Connect([self](const std::string& message) {
    if (self) self->ReceiveMessage(message);
  });

  // The starting scene becomes the bottom of the stack. BaseStart then adds the intro on top of it
  // through NextSceneChange.
  sceneList.push(currentScene);
  Engine::Input::SetMultiTouchEnabled(false);
  CommonGlobalStateData::version() = Engine::Format("v{0}", Engine::Application::Version());

  // Without the web server no version answer is requested, so the bundle settings cannot wait for
  // VerSionCheckFinishState and are made here.
  if (!useWebServer) {
    InitAssetbundleSetting();
    *CommonGlobalStateData::profileSettings_UseHomeUI = true;
  }
  // The edition's account type, when it gives one, replaces the current one before the check below
  // reads it.
  if (auto edition = IContentEdition::SettingsAccountType())
    CommonGlobalStateData::accountType() = static_cast<AccountType>(*edition);
  if (CommonGlobalStateData::accountType() == AccountType::KoreaEmbed) {  // KoreaEmbed
    if (auto* log = LogManager::Instance()) log->SetLogEnabled(false);
    *CommonGlobalStateData::settings_Account = false;
    *CommonGlobalStateData::settings_UserProfile = false;
  }

  IAppControl::Install(std::make_shared<RootAppControl>(self));
}

void CommonAppManager::Start() { BaseStart(); }

// When the storage permission is missing, the start stops after asking for it: no version check,
// no login and no intro scene. ReceiveMessage picks it up later and restarts the app once the
// permission is granted.
void CommonAppManager::BaseStart() {
  // Filled before the permission check, so the launcher data is set even when the start stops
  // there.
  LauncherIdentificationInfo =
      IdentificationInfo{IdentificationType::Launcher, *CommonGlobalStateData::identification,
                         *CommonGlobalStateData::google_play_uri, *CommonGlobalStateData::app_store_uri, 0};
  if (!CheckPermission()) {
    RequestPermission();
    return;
  }
  if (useWebServer) {
    auto self = Engine::Ref<CommonAppManager>(this);
    // Connected before the check is requested, so an answer that comes at once is not missed.
    versionSubscription_ = WebServerManager::Instance().versionCheckEnd.Connect(
        [self](const std::string& code, const std::string& phase, const std::vector<regionURL>& regions) {
          if (self) self->VerSionCheck(code, phase, regions);
        });
    WebServerManager::Instance().VersionCheck();
  } else {
    EmbeddedLogin();
  }
  // The intro opens while the version check or login may still be running; loginFinish, not the
  // scene, tells when the login is over.
  NextSceneChange(SceneLevel::IntroScene);
  // From here on ReceiveMessage treats a non-empty message as a reason to restart.
  firstRun = false;
  Engine::Push::SubscribeToTopic(pushTopic);
}

// Both signals belong to objects that outlive the root, so its handlers are taken off; otherwise
// each restart would leave another dead handler connected.
void CommonAppManager::OnDestroy() {
  if (versionSubscription_) WebServerManager::Instance().versionCheckEnd.Disconnect(versionSubscription_);
  if (pauseSubscription_ && schemeManager) schemeManager->sendMassage.Disconnect(pauseSubscription_);
  // The components go with the root object; their scene objects stay for the next one.
  if (auto* store = Engine::FindObjectOfType<ProfileManager>(true)) Engine::Destroy(store);
  if (auto* log = Engine::FindObjectOfType<LogManager>(true)) Engine::Destroy(log);
  Common::AccountManager::Reset();
}

void CommonAppManager::OnApplicationQuit() {}

// All it does is reset the account manager, and for KoreaEmbed not even that, so a failed login
// there keeps the account state.
void CommonAppManager::CreateAccountAndProfile() {
  if (CommonGlobalStateData::accountType() != AccountType::KoreaEmbed) Common::AccountManager::Reset();
}

// Answers true wherever the permission does not apply, that is off mobile platforms or when
// IsSDCardPermission is false, so the start is not held up there.
bool CommonAppManager::CheckPermission() {
  if (!Engine::Application::IsMobilePlatform() || !CommonGlobalStateData::IsSDCardPermission()) return true;
  return Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::ExternalStorageWrite);
}

// Repeats the tests of CheckPermission, so calling it when nothing needs asking has no effect and
// leaves isRequestPermission unset.
void CommonAppManager::RequestPermission() {
  if (!Engine::Application::IsMobilePlatform() || !CommonGlobalStateData::IsSDCardPermission()) return;
  if (Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::ExternalStorageWrite)) return;
  Engine::Permission::RequestUserPermission(Engine::Permission::ExternalStorageWrite);
  // Tells the next ReceiveMessage that an answer to the request is due.
  isRequestPermission = true;
}

// Serves two purposes: a new launch message restarts the app, and any other call looks at a
// pending permission request. For example, after the start "a" restarts, a second "a" does not,
// and "b" restarts again. An empty or repeated message falls through to the permission part.
void CommonAppManager::ReceiveMessage(const std::string& msg) {
  // The message can carry account tokens: it is never logged.
  if (!firstRun && !msg.empty()) {
    // Handled once: the same message returned again on a later resume does not restart again.
    if (msg != lastRestartMessage()) {
      // Stored before the restart, because the restart destroys this object and the next root must
      // know the message was handled.
      lastRestartMessage() = msg;
      ReStartApplication();
      return;
    }
  }
  if (isRequestPermission) {
    // Cleared first because RequestPermission sets it again when it really asks. A refusal
    // therefore leads to a new request at each later call until the permission is granted.
    isRequestPermission = false;
    if (Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::ExternalStorageWrite))
      ReStartApplication();
    else
      RequestPermission();
  }
}

// Held outside the object, since a member would be lost with the root and the same message would
// restart the app over and over.
std::string& CommonAppManager::lastRestartMessage() {
  static Engine::PerWorld<std::string> message;
  return *message;
}

void CommonAppManager::VerSionCheck(const std::string& errCode, const std::string& phase,
                                    const std::vector<regionURL>& regionURLs) {
  if (regionURLs.size() == 1 && errCode == "NONE")
    Debug::LogFormat("Received region is only one: [{0}]", regionURLs.front().regionName);
  auto self = Engine::Ref<CommonAppManager>(this);
  // RegionChoice settles which region and phase apply and calls back with them; the start goes on
  // only from that callback.
  RegionChoice::HandleVersionAnswer(errCode, phase, regionURLs,
                                    [self](const regionURL& region, const std::string& chosenPhase) {
                                      if (self) self->VerSionCheckFinishState(chosenPhase, region);
                                    });
}

// The order matters: the phase is stored and the web client is pointed at the chosen region before
// the bundles, the master data and the login are started.
void CommonAppManager::VerSionCheckFinishState(const std::string& phase, const regionURL& region) {
  ConfigPlayerPrefs::setString(CONFIGIDX::SERVER_PHASE, phase);
  if (auto* client = WebRequestManager::instance()) {
    client->SetUri(region.URI);
    client->SetDataCollectionUri(region.DataCollectionURI);
    client->phase = phase;
  }
  // A manager kept across a restart, or one with bundles off, may be ready already and is then not
  // initialized a second time.
  if (!AssetBundleManager::AssetbundleManager::IsReady())
    AssetBundleManager::AssetbundleManager::Initialize(AssetBundleManager::ContentSettings::InUse());
  if (auto* loader = Engine::FindObjectOfType<MasterDataLoader>(true))
    loader->Initialize(phase);
  else
    Debug::LogError("Not found MasterDataLoader.");
  LoginInitialize();
}

void CommonAppManager::LoginInitialize() {
  CheckKidsAppLogin();
  auto self = Engine::Ref<CommonAppManager>(this);
  // Both outcomes end in LoginFinish. A failed initialization resets the account, except for
  // KoreaEmbed, and the app still goes on, so loginFinish does not mean that someone is logged in.
  auto done = [self](bool isInitialized, Engine::SystemLanguage language) {
    if (!self) return;
    if (isInitialized)
      LocalizedTextManager::SetLanguage(language);
    else
      self->CreateAccountAndProfile();
    // Any stored value other than 0 allows downloads over the mobile network; CanDownload reads
    // the result.
    CommonGlobalStateData::usingCellular() = Engine::Preferences::GetInt("USE_CELLULAR") != 0;
    *CommonGlobalStateData::block_IntroBeforeRegionSelection = true;
    self->LoginFinish();
  };
  Common::AccountManager::Initialize(done);
}

void CommonAppManager::LoginFinish() {
  loginFinish = true;
  // Sending of queued events is started here, after the account step has ended, not when the
  // sender is created.
  if (auto* sender = DataCollection::DataCollectionSender::Instance()) sender->StartSendEventQueue();
}

// ---- scene stack ----

std::vector<SceneLevel> CommonAppManager::SceneListFromTop() const {
  // A std::stack cannot be walked, so a copy is emptied instead. Index 0 is the top of the stack,
  // and sceneList itself stays unchanged.
  std::vector<SceneLevel> list;
  auto copy = sceneList;
  while (!copy.empty()) {
    list.push_back(copy.top());
    copy.pop();
  }
  return list;
}

namespace {
// The inverse of SceneListFromTop: it pushes from the back, so {A, B, C} goes in as C, B, A and A
// ends on top.
std::stack<SceneLevel> StackFromTop(const std::vector<SceneLevel>& fromTop) {
  std::stack<SceneLevel> stack;
  for (auto it = fromTop.rbegin(); it != fromTop.rend(); ++it) stack.push(*it);
  return stack;
}
}  // namespace

// Pops until an entry differs from currentScene. With Settings, Settings, IntroScene from the top
// and Settings current, all three are popped and IntroScene is returned; LoadSceneChange then
// pushes it again. If no entry differs, the stack ends empty and currentScene is returned.
SceneLevel CommonAppManager::PopPrevScene() {
  SceneLevel candidate = currentScene;
  while (candidate == currentScene && !sceneList.empty()) {
    candidate = sceneList.top();
    sceneList.pop();
    Debug::LogFormat("############## beforeScene : {0}", Engine::EnumName(candidate));
  }
  return candidate;
}

// Only looks, without popping. It returns the second entry even when that equals the current
// scene, where PopPrevScene would go further down. A single entry is returned itself, and an empty
// stack gives currentScene.
SceneLevel CommonAppManager::GetPrevScene() {
  auto list = SceneListFromTop();
  if (list.empty()) return currentScene;
  if (list.size() < 2) return list.front();
  Debug::LogFormat("GetPrevScene - {0}", Engine::EnumName(list[1]));
  return list[1];
}

void CommonAppManager::NextSceneChange(SceneLevel sceneName, std::function<void()> onLoaded) {
  // A request during a running change is dropped, not queued, and its onLoaded is never called.
  if (isSceneChange) return;
  // Leaving a page by a way that reported no close of its own still closes its visit; while the
  // page's exercise is current its stamp is right.
  PageVisit::CloseOpenVisit(CommonDataCollectionManager::ButtonType::back);
  currentScene = sceneName;
  isSceneChange = true;
  StartRoutine(LoadSceneChange(std::move(onLoaded)));
}

void CommonAppManager::BeforeSceneChange(std::function<void()> onLoaded) {
  if (isSceneChange) return;
  PageVisit::CloseOpenVisit(CommonDataCollectionManager::ButtonType::back);
  isSceneChange = true;
  // PopPrevScene compares with the scene being left, so currentScene may change only after it has
  // returned.
  currentScene = PopPrevScene();
  StartRoutine(LoadSceneChange(std::move(onLoaded)));
}

// Removes every entry of this scene, not just the topmost, and keeps the order of the rest.
// currentScene is not touched.
void CommonAppManager::RemoveSceneInList(SceneLevel sceneName) {
  auto list = SceneListFromTop();
  if (std::find(list.begin(), list.end(), sceneName) == list.end()) return;
  std::erase(list, sceneName);
  sceneList = StackFromTop(list);
}

// Drops the pages between the settings and the home scene, so that going back from the settings
// leads straight home. Both searches run from the top and take the nearest match; the stack stays
// as it is when either scene is missing or the intro is on top.
void CommonAppManager::RemoveLearningStepsInList() {
  auto list = SceneListFromTop();
  auto settings = std::find(list.begin(), list.end(), SceneLevel::Settings);
  if (settings == list.end()) return;
  for (SceneLevel scene : list) Debug::Log(Engine::EnumName(scene));
  auto intro = std::find(list.begin(), list.end(), SceneLevel::IntroScene);
  if (intro == list.end() || intro == list.begin()) {
    Debug::LogWarning("Out of range scene list");
    return;
  }
  // The entries between the settings and the home scene entered after the intro; none when the
  // settings lie right on the home scene (or on the intro, when they opened from it).
  long i = settings - list.begin(), j = intro - list.begin();
  // The 2 leaves out the intro itself and the home entry just above it. From the top, Settings,
  // two pages, home, intro gives i = 0, j = 4 and count = 2, so entries 1 and 2 go. An intro above
  // the settings makes count negative, and nothing is removed.
  long count = j - i - 2;
  if (count <= 0) return;
  list.erase(list.begin() + i + 1, list.begin() + i + 1 + count);
  sceneList = StackFromTop(list);
}

// Loads directly, without pushing to the stack, setting isSceneChange or closing the open visit.
void CommonAppManager::ReloadCurrentScene() {
  Engine::SceneManager::LoadScene(Engine::EnumName(currentScene));
}

Engine::Routine CommonAppManager::LoadSceneChange(std::function<void()> onLoaded) {
  // Every change pushes its target, a way back included, which restores the entry PopPrevScene
  // took off. While the routine waits, isSceneChange keeps NextSceneChange and BeforeSceneChange
  // from altering currentScene.
  sceneList.push(currentScene);
  co_await Engine::NextFrame();
  auto load =
      Engine::SceneManager::LoadSceneAsync(Engine::EnumName(currentScene), Engine::LoadSceneMode::Single);
  co_await load;
  ActivateOnlyOneAudioListener();
  // Runs while isSceneChange is still set, so a scene change requested directly from onLoaded is
  // ignored.
  if (onLoaded) onLoaded();
  isSceneChange = false;
}

void CommonAppManager::ActivateOnlyOneAudioListener() {
  auto listeners = Engine::FindObjectsOfType<Engine::AudioListener>();
  if (listeners.size() < 2) return;
  // The first listener found is left as it is and the others are switched off: of three, entries 1
  // and 2.
  for (size_t i = 1; i < listeners.size(); ++i) listeners[i]->SetEnabled(false);
}

// ---- restart and quit ----

void CommonAppManager::ReStartApplication() {
  // The canvases are hidden and a black camera is put in front, so the old screen is not seen
  // while the app starts over. Its culling mask of 0 means it draws no objects, just the
  // background.
  for (auto* canvas : Engine::FindObjectsOfType<Engine::Canvas>()) canvas->SetEnabled(false);
  auto* black = Engine::GameObject::Create("BlackCamera");
  auto* camera = black->AddComponent<Engine::Camera>();
  camera->clearFlags = Engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Engine::Color(0, 0, 0, 1);
  camera->depth = 100;
  camera->cullingMask = 0;
  Engine::SceneManager::LoadScene(0);
  *AccountManager::OnAccountChanged = nullptr;
  // Destroyed at once instead of at the end of the frame, so a later search by name or type cannot
  // find the old managers and reuse them.
  if (auto* debug = Engine::GameObject::Find("EngineFileDebug")) Engine::DestroyImmediate(debug);
  if (auto* log = Engine::GameObject::Find("LogManager")) Engine::DestroyImmediate(log);
  if (auto* store = Engine::GameObject::Find("ProfileManager")) Engine::DestroyImmediate(store);
  // Comes last because it destroys this object. Neither this method nor a caller may touch a
  // member after it.
  Engine::DestroyImmediate(gameObject());
}

void CommonAppManager::QuitApplication(int exitCode) {
  // Whatever must persist is written before the process ends.
  SaveForShutdown();
  Engine::Application::Quit(exitCode);
}

void CommonAppManager::SaveForShutdown() {
  // A quit leaves the page the child is on: its visit closes before the queue is written.
  PageVisit::CloseOpenVisit(CommonDataCollectionManager::ButtonType::back);
  if (auto* sender = DataCollection::DataCollectionSender::Instance()) {
    // A std::exception from saving the queue or the capacity list is logged and goes no further,
    // so one failed write does not keep the later steps from running.
    try {
      sender->Save();
    } catch (const std::exception& e) {
      Debug::LogErrorFormat("upload queue not saved: {0}", e.what());
    }
  }
  try {
    AssetBundleManager::AssetbundleCapacityManager::Instance().Save();
  } catch (const std::exception& e) {
    Debug::LogWarningFormat(Common::DLogType::Warning, true, "capacity list not saved: {0}", e.what());
  }
  // Closed after the steps that may still log a failure.
  if (auto* debug = Engine::FindObjectOfType<EngineFileDebug>(true)) debug->Close();
  Engine::Preferences::Save();
}

// ---- delayed action ----

void CommonAppManager::StartDelayAction(float delay, std::function<void()> onAction) {
  // At most one delayed action is pending: a new one cancels the one before, whose onAction is
  // then not called.
  StopDelayAction();
  delayAction_ = StartRoutine(DelayAction(delay, std::move(onAction)));
}

Engine::Routine CommonAppManager::DelayAction(float delay, std::function<void()> onAction) {
  co_await Engine::WaitForSeconds(delay);
  if (onAction) onAction();
}

void CommonAppManager::StopDelayAction() {
  if (delayAction_) StopRoutine(delayAction_);
  delayAction_ = {};
}

// ---- start routines ----

Engine::Routine CommonAppManager::InitLogManager() {
  // The co_return below makes this a routine although it never waits, so it can be started and
  // awaited like the others.
  if (auto* log = LogManager::Instance()) log->OnInit();
  co_return;
}

Engine::Routine CommonAppManager::InitManagerMasterData() {
  if (auto* store = ProfileManager::Instance()) store->OnUpdateProfileCreateLimit();
  co_return;
}

// Waits until the profile store reports ready, then updates the profile limit, hides the popup and
// calls onComplete. The failure handler does not set done, so after a failure the routine stays at
// its wait and onComplete is not called.
Engine::Routine CommonAppManager::InitProfileManager(bool showLoadingUI, std::function<void()> onComplete,
                                                     std::function<void()> onSuccess,
                                                     std::function<void()> onFailed) {
  // Shared because the store's callback may come after the routine has been destroyed with the
  // root; a plain local would be gone by then.
  auto done = std::make_shared<bool>(false);
  auto self = Engine::Ref<CommonAppManager>(this);
  auto onFailure = [self, onSuccess, onFailed] {
    if (!self) return;
    // For KoreaEmbed a given onFailed takes over completely. Without one, a box is shown, and the
    // session is cleared and the app restarted only once it is answered.
    if (CommonGlobalStateData::accountType() == AccountType::KoreaEmbed) {
      if (onFailed) {
        onFailed();
        return;
      }
      MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("EMBED_KR_NO_PROFILE"), [self] {
        Debug::Log("InitProfileFailed");
        Common::AccountManager::Reset();
        // An empty session saved: the preferences and, in an embedded build, the shared files
        // that the next start would read the same session from again.
        CommonGlobalStateData::sessionSet->SaveSession("", "");
        if (self) self->ReStartApplication();
      });
      return;
    }
    self->ReStartApplication();
    if (onSuccess) onSuccess();
  };
  // Has three cases: profiles not used counts as done at once, an existing store decides through
  // its callbacks, and a store that is wanted but absent counts as a failure. The flag is copied
  // in, so the action does not need this object.
  auto action = [done, onFailure, withStore = useProfileStore] {
    if (!withStore)
      *done = true;
    else if (auto* store = ProfileManager::Instance())
      store->OnInitialize([done] { *done = true; }, onFailure);
    else
      onFailure();
  };
  if (showLoadingUI)
    LoadingPopup::Show(action);
  else
    action();
  co_await Engine::WaitUntil([&done] { return *done; });
  co_await StartRoutine(InitManagerMasterData());
  if (showLoadingUI) LoadingPopup::Hide();
  if (onComplete) onComplete();
}

// ---- downloads ----

bool CommonAppManager::CanDownload(const std::string& bundleName, std::function<void()> onFinish) {
  // Without a bundle store every bundle counts as cached, so there is nothing to wait for.
  const auto* store = IBundleStore::Current();
  bool cached = !store || store->IsCached(bundleName);
  if (!AssetBundleManager::AssetbundleManager::UseAssetbundle() || cached) {
    if (onFinish) onFinish();
    return true;
  }
  // On the paths that return false, onFinish is handed to the box or popup, or called directly if
  // there is no popup. A caller must therefore go by the result and not take onFinish as a sign
  // that the download may start.
  if (!WebRequestManager::IsNetwork()) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE"), onFinish);
    return false;
  }
  // Reached with a network present, so this is a connection other than Wi-Fi that the user has not
  // allowed for downloads.
  if (!CommonGlobalStateData::usingCellular() && !WebRequestManager::IsWifiNetwork()) {
    auto self = Engine::Ref<CommonAppManager>(this);
    auto onOptions = [self, onFinish] {
      if (self) {
        self->PushScene(SceneLevel::Settings);
        self->NextSceneChange(SceneLevel::Settings_Options);
      }
      if (onFinish) onFinish();
    };
    if (auto* popup = IWifiPopup::Current())
      popup->Show(onOptions, onFinish);
    else if (onFinish)
      onFinish();
    return false;
  }
  if (onFinish) onFinish();
  return true;
}

void CommonAppManager::CheckAssetBundleSizeMessageBox(std::vector<std::string> bundleNames,
                                                      std::function<void(bool)> onOK,
                                                      std::function<void()> onCancel) {
  CheckAssetBundleSizeMessageBox("POP_UP_DOWNLOAD_CONTENT", std::move(bundleNames), std::move(onOK),
                                 std::move(onCancel));
}

namespace {
// Keeps the names that are neither loaded nor cached, in order and with duplicates. Without a
// bundle store the result is empty, which the size check takes as nothing to download.
std::vector<std::string> NewBundles(const std::vector<std::string>& names) {
  const auto* store = IBundleStore::Current();
  std::vector<std::string> fresh;
  for (const auto& name : names) {
    bool loaded = !store || store->IsLoadedBundle(name);
    bool cached = !store || store->IsCached(name);
    if (!loaded && !cached) fresh.push_back(name);
  }
  return fresh;
}
}  // namespace

// The flag given to onOK is false when there is nothing new to load and true when there is.
// onCancel is passed to the boxes for full storage and for the download question.
void CommonAppManager::CheckAssetBundleSizeMessageBox(const std::string& messageKey,
                                                      std::vector<std::string> bundleNames,
                                                      std::function<void(bool)> onOK,
                                                      std::function<void()> onCancel) {
  auto fresh = NewBundles(bundleNames);
  // Calling an empty std::function throws, so each call tests onOK first and otherwise does
  // nothing.
  if (fresh.empty()) return onOK ? onOK(false) : void();
  if (!useAssetBundleSizeMessage) return onOK ? onOK(true) : void();
  LoadingPopup::Show([fresh, messageKey, onOK, onCancel] {
    auto answer = [fresh, messageKey, onOK, onCancel](int64_t bytes) {
      LoadingPopup::Hide();
      // Rounded to whole megabytes, halves upward: 2.5 becomes 3, while 0.4 becomes 0 and is later
      // loaded without asking.
      int size = static_cast<int>(std::lround(CommonExtension::BytesToMegabytes(bytes)));
      // The shift by 20 divides by 1048576 and rounds down, so 5767168 free bytes, or 5.5
      // megabytes, count as 5.
      auto freeMb =
          static_cast<int64_t>(Engine::Files::FreeSpace(Engine::Application::PersistentDataPath()) >> 20);
      Debug::LogFormat("check assetbundleSize [disk {0} / bundleSize {1}]", freeMb, size);
      // Equal values are refused too: 5 megabytes do not go onto a disk with 5 free, and even a
      // size of 0 is refused when the free space rounds down to 0.
      if (size >= freeMb) {
        MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("STORAGE_CAPACITY"), onCancel);
        return;
      }
      if (auto* log = AssetBundleManager::DownloadLogManager::Instance())
        log->MakeLogBundleSizeAndFiles(size, fresh);
      if (size < 1) return onOK ? onOK(true) : void();
      MessageBoxPopup::ShowMessageBox(
          Engine::Format(CommonExtension::ToLocalizedText(messageKey), size),
          [onOK] {
            // The record prepared before the question is logged only once the user agrees.
            if (auto* log = AssetBundleManager::DownloadLogManager::Instance()) log->LogCurrentJsonRecord();
            if (onOK) onOK(true);
          },
          onCancel);
    };
    AssetBundleManager::AssetbundleManager::CheckAllAssetbundleSize(fresh, answer);
  });
}

void CommonAppManager::OpenMarket() {
  auto platform = Engine::Application::Platform();
  if (platform == Engine::RuntimePlatform::Android)
    Engine::Application::OpenURL(*CommonGlobalStateData::google_play_uri);
  else if (platform == Engine::RuntimePlatform::IPhonePlayer)
    Engine::Application::OpenURL(*CommonGlobalStateData::app_store_uri);
  else
    Engine::Application::OpenURL("");
}

void CommonAppManager::ShowMessageToOpenUrl(const std::string& message, IdentificationType type) {
  // Without the launcher installed only a notice is shown, and the app neither opens anything nor
  // restarts.
  if (!UrlSchemeManager::HasInstalled(LauncherIdentificationInfo)) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("POPUP_UNFORESEEN_LAUNCHER"), nullptr);
    return;
  }
  auto self = Engine::Ref<CommonAppManager>(this);
  MessageBoxPopup::ShowMessageBox(
      message,
      [self, type] {
        if (self) self->GoToOpenUrl(type, "");
      },
      [] {});
}

void CommonAppManager::GoToOpenUrl(IdentificationType, const std::string& message) {
  Debug::Log("############ GoToOpenUrl ");
  UrlSchemeManager::OpenLauncher(LauncherIdentificationInfo, message);
  // Follows the launcher call because the restart destroys this object.
  ReStartApplication();
}

}  // namespace Common
