/*
 * Runs the intro as one chain of routines. Awake prepares the objects, then the splash timer on a
 * first run or Start on a later visit calls Initialize, which launches the flow. The flow waits
 * for the services, settles the partner account and the profile, preloads the bundles and sets the
 * capacity limit, in that order, since later steps read what earlier ones filled in. GoToNextScene
 * then picks the screen from the access token and the profile. The static first-run flag outlives
 * the scene, and offline mode takes a short route of its own from Start.
 */
#include "app/intro/IntroManager.h"

#include <algorithm>

#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/AccountManager.h"
#include "app/root/AppManager.h"
#include "appbase/services/AppServices.h"
#include "appbase/services/BundleStore.h"
#include "appbase/services/ChildProfile.h"
#include "appbase/state/GlobalStateData.h"
#include "content/bundles/AssetbundleCapacityManager.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/DownloadLogManager.h"
#include "content/offline/OfflineMainManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/sound/SoundManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/loader/MasterDataLoader.h"
#include "masterdata/tables/AppTables.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "web/WebRequestManager.h"
#include "web/WebServerManager.h"

Engine::PerWorld<bool> CommonIntroManager::initial_execution{true};
Engine::PerWorld<Engine::Ref<IntroManager>> IntroManager::_instance;

namespace {

void RestartBox(const std::string& text) {
  MessageBoxPopup::ShowMessageBox(text, [] {
    // Looked up when the box is answered, not when it is shown, so a root object that has gone by
    // then is simply skipped.
    if (auto* app = AppManager::Instance()) app->ReStartApplication();
  });
}

// Gives 0 when the constant table is not loaded or has no such row, so callers need no check of
// their own but cannot tell a missing row from a stored 0.
int ConstantNumber(const char* key) {
  auto row =
      Orvane::MasterTableConstantValue::GetDic() ? Orvane::MasterTableConstantValue::GetInfo(key) : nullptr;
  return row ? row->ConstantNumber : 0;
}

// The text of a failed bundle download.
std::string DownloadFailureText() {
  const auto* store = IBundleStore::Current();
  std::string error = store ? store->ErrorMessage() : std::string();
  std::string text = CommonExtension::ToLocalizedText("DNS_FAILURE");
  if (!error.empty()) text = Engine::Format("{0}\n<size=24>({1})</size>", text, error);
  // These two cases replace the whole text, so the small-type detail added above is dropped: an
  // error with "Disk full" in it shows the storage message alone. The search is case-sensitive,
  // and "not found" wins if both appear.
  if (error.find("not found") != std::string::npos)
    text = CommonExtension::ToLocalizedText("POPUP_FILE_DOESNOT_EXIST");
  else if (error.find("Disk full") != std::string::npos)
    text = CommonExtension::ToLocalizedText("STORAGE_CAPACITY");
  return text;
}

// The Korean embedded edition (account type 3).
bool IsKoreaEmbed() { return CommonGlobalStateData::accountType() == AccountType::KoreaEmbed; }

}  // namespace

// Shows the video and loading objects on a first run and the connecting object on a later visit.
// In offline mode it leaves at once, and the objects keep the state the scene gave them.
void CommonIntroManager::Awake() {
  if (*CommonGlobalStateData::IsOfflineMode) return;
  if (privacyPolicyInitialize) ConfigPlayerPrefs::DeleteKey("PRIVACY_POLICY");
  bool first = *initial_execution;
  if (videoObj) videoObj->SetActive(first);
  if (loadingObj) loadingObj->SetActive(first);
  if (taptoStart) taptoStart->SetActive(false);
  if (connectLoadingObj) connectLoadingObj->SetActive(!first);
  if (first && loadingObj)
    if (auto* text = loadingObj->GetComponentInChildren<Engine::Text>(true)) {
      // The first text found below the loading object replaces the one the scene assigned. Only
      // its width is forced, to 500; the height stays as built.
      loadingText = text;
      text->alignment = Engine::TextAnchor::MiddleCenter;
      text->rectTransform()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 500);
    }
  if (taptoStart)
    if (auto* button = taptoStart->GetComponent<Engine::Button>()) {
      // Earlier listeners go first, so that one tap runs the hand-over once.
      button->onClick.RemoveAllListeners();
      // The listener holds a checked reference instead of a bare this, so a click after the intro
      // is destroyed does nothing.
      Engine::Ref<CommonIntroManager> self(this);
      button->onClick.AddListener([self] {
        if (self) self->OnClickTapToStart();
      });
    }
}

void CommonIntroManager::SetBar(float value) {
  if (slider) slider->SetValue(value);
}

void CommonIntroManager::Initialize() {
  // The flag goes up only after the network check below. A start refused for lack of network
  // leaves it down, and a later call can try again.
  if (flowStarted_) return;
  if (!WebRequestManager::IsNetwork()) {
    RestartBox(CommonExtension::ToLocalizedText("DNS_FAILURE"));
    return;
  }
  flowStarted_ = true;
  StartRoutine(GoToNextSceneWhenEverythingIsLoaded(nullptr));
}

void CommonIntroManager::VideoPlayerEnd() {
  // On a later visit Start has already begun the flow, and a tap that lowered the flag has already
  // left the intro, so in both cases the end of the splash must do nothing.
  if (*initial_execution) Initialize();
}

// The flow itself. It stops early on a bundle error or when the root object is missing, and
// onFinished is not called then.
Engine::Routine CommonIntroManager::GoToNextSceneWhenEverythingIsLoaded(std::function<void()> onFinished) {
  co_await Engine::WaitUntil([] { return MasterDataLoader::IsLoaded(); });
  // Going by its use here, the flag lets the intro pass when it is true and holds it while it is
  // false.
  co_await Engine::WaitUntil([] { return *CommonGlobalStateData::block_IntroBeforeRegionSelection; });
  // Without a profile store installed there is none to wait for.
  co_await Engine::WaitUntil([] { return !IChildProfile::Current() || IChildProfile::HasStore(); });
  // Looks once per frame, so that an error from the store can end the wait; waiting for readiness
  // alone would hold the intro for good after a failure. With bundles switched off the loop is not
  // entered.
  while (AssetBundleManager::AssetbundleManager::UseAssetbundle() &&
         !AssetBundleManager::AssetBundleManagerInitializer::IsInitialized()) {
    const auto* store = IBundleStore::Current();
    std::string error = store ? store->ErrorMessage() : std::string();
    if (!error.empty()) {
      RestartBox(Engine::Format("{0}\n<size=24>({1})</size>", CommonExtension::ToLocalizedText("DNS_FAILURE"),
                                error));
      co_return;
    }
    co_await Engine::NextFrame();
  }
  co_await Engine::WaitUntil([] { return AppManager::Instance() && AppManager::Instance()->loginFinish; });
  // The partner check may sign in to another account, so it has to end before the profiles are set
  // up below.
  co_await StartRoutine(CheckHoplarkLogin());

  auto* app = AppManager::Instance();
  if (!app) co_return;
  if (IsKoreaEmbed()) {
    // The embedded edition synchronises its server profiles instead.
    auto synced = std::make_shared<bool>(false);
    // The flag is shared with the callback, so a late answer still has a place to write to if this
    // routine has already ended.
    app->UpdateEmbeddedServer(false, false, [synced] { *synced = true; });
    co_await Engine::WaitUntil([&synced] { return *synced; });
  } else {
    // Without a profile store the stand-in has no profile to choose: the progress store is loaded
    // as after a profile change.
    if (!app->useProfileStore) app->OnCurrentProfileChanged();
    co_await app->StartRoutine(app->InitProfileManager(true, nullptr, nullptr, nullptr));
  }

  // The account service calls this after a later sign-in or sign-out (with its completion).
  if (app->useProfileStore)
    *Common::AccountManager::OnAccountChanged = [](std::function<void()> onComplete) {
      // This handler stays installed after the intro scene has gone. It therefore captures nothing
      // from the intro and finds the root object anew at each call.
      auto* root = AppManager::Instance();
      if (!root) return;
      if (IsKoreaEmbed()) {
        // The second argument marks an account change; the intro's own call above passes false.
        // This edition returns here, so it gets its completion but no follow-up move.
        root->UpdateEmbeddedServer(false, true, onComplete);
        return;
      }
      // Stays empty when the flag below is off. Whether the user signed out is settled now from
      // the token, but the move is looked up only when it runs, so one replaced in between is the
      // one that counts.
      std::function<void()> followUp;
      // Signed out: back to the product introduction; signed in: the profile choice.
      if (*CommonGlobalStateData::isLumenoVaz)
        followUp = [signedOut = CommonGlobalStateData::accessToken().empty()] {
          auto& move = signedOut ? *OnLogOutCompleteProductIntroMove : *OnLogInCompleteOnboardingMove;
          if (move) move();
        };
      root->StartRoutine(root->InitProfileManager(
          true,
          [onComplete, followUp] {
            // The caller's completion comes first, because the follow-up may change the scene.
            if (onComplete) onComplete();
            if (followUp) followUp();
          },
          nullptr, nullptr));
    };
  co_await StartRoutine(PreLoadResources());
  InitializeCapacityData();
  // Where this flag is set, the routing also waits for a profile change, as GoToNextScene reads
  // the profile's level.
  if (*CommonGlobalStateData::isLumenoVaz)
    co_await Engine::WaitUntil([] { return *CommonGlobalStateData::isProfileChanged; });
  SetIntroState();
  if (onFinished) onFinished();
}

// Downloads the bundles the scene names and shows the progress on the bar. Without names it waits
// one frame and fills the bar, so the caller sees the same end either way.
Engine::Routine CommonIntroManager::PreLoadResources() {
  if (preloadResourceNames.empty()) {
    co_await Engine::NextFrame();
    SetBar(1);
    co_return;
  }
  auto* app = AppManager::Instance();
  if (!app) co_return;
  using AssetBundleManager::AssetbundleManager;
  // The scene names every bundle it needs: no dependencies are added.
  AssetbundleManager::ClearDownloadList();
  for (const auto& name : preloadResourceNames) AssetbundleManager::AddDownloadList(name, false);
  auto answered = std::make_shared<bool>(false);
  auto download = std::make_shared<bool>(false);
  // The first callback notes whether a download is needed and lets the flow go on. The second
  // quits the application and leaves answered false, so the flow does not pass the wait below.
  app->CheckAssetBundleSizeMessageBox(
      preloadResourceNames,
      [answered, download](bool needed) {
        *download = needed;
        *answered = true;
      },
      [] {
        if (auto* root = AppManager::Instance()) root->QuitApplication();
      });
  co_await Engine::WaitUntil([&answered] { return *answered; });
  auto finished = std::make_shared<bool>(false);
  // Both handlers are in place before the download starts, so that a result which comes at once is
  // not missed.
  AssetbundleManager::SetOnFailedDownload([] { RestartBox(DownloadFailureText()); });
  AssetbundleManager::SetOnFinished([finished] {
    *finished = true;
    if (auto* log = AssetBundleManager::DownloadLogManager::Instance())
      log->LogAverageDownloadSpeedRecord(AssetbundleManager::AverageDownloadSpeed());
  });
  AssetbundleManager::StartDownloadAssetbundle();
  // Only the display depends on the slider. Without one, the wait for finished further down still
  // holds the flow.
  if (slider) {
    // Entry 0 is the text for a download and entry 1 the one for loading, so when nothing has to
    // be fetched the second shows from the start.
    if (loadingText)
      loadingText->SetText(CommonExtension::ToLocalizedText(loadingMessage[*download ? 0 : 1]));
    while (!AssetbundleManager::IsDone()) {
      // Each bundle owns 1/n of the bar and the index counts from 1. With four bundles, half of
      // the first gives 0.5/4 + 0/4 = 0.125, and 40% of the fourth gives 0.1 + 0.75 = 0.85. The
      // lower bound of 1 prevents a division by zero, and taking the maximum with the current
      // value keeps the bar from moving backwards.
      float n = static_cast<float>(std::max(1, AssetbundleManager::DownloadMaxCount()));
      SetBar(std::max(BarValue(), AssetbundleManager::Progress() / n +
                                      static_cast<float>(AssetbundleManager::DownloadIndex() - 1) / n));
      co_await Engine::NextFrame();
    }
    if (loadingText) loadingText->SetText(CommonExtension::ToLocalizedText(loadingMessage[1]));
  }
  co_await Engine::WaitUntil([&finished] { return *finished; });
  co_await Engine::NextFrame();
  SetBar(1);
}

// With the option on, the stored limit applies and the bounds come from the constant table. For
// the launcher the table's default applies. In any other case the limit is left as it is.
void CommonIntroManager::InitializeCapacityData() {
  auto setLimit = [](int megabytes) {
    AssetBundleManager::AssetbundleCapacityManager::Instance().SetLimitSize(megabytes);
  };
  if (*CommonGlobalStateData::option_capacity) {
    *CommonGlobalStateData::minCapacityLimit = ConstantNumber("vaz_capacity_minimum");
    *CommonGlobalStateData::maxCapacityLimit = ConstantNumber("vaz_capacity_maximum");
    int stored = ConfigPlayerPrefs::getInt(CONFIGIDX::CAPACITY_INITIALIZE);
    // A stored 0 counts as never set. The default is then written back, so a later change of the
    // table does not alter a limit that is already stored.
    if (stored == 0) {
      stored = ConstantNumber("vaz_capacity_default");
      ConfigPlayerPrefs::setInt(CONFIGIDX::CAPACITY_INITIALIZE, stored);
    }
    setLimit(stored);
  } else if (*CommonGlobalStateData::launcher_appIdentificationMid == "Launcher") {
    // The default rules on this path, so a limit stored earlier is deleted and not used.
    if (ConfigPlayerPrefs::getInt(CONFIGIDX::CAPACITY_INITIALIZE) != 0)
      ConfigPlayerPrefs::DeleteKey("CAPACITY_INITIALIZE");
    setLimit(ConstantNumber("vaz_capacity_default"));
  }
}

Engine::Routine CommonIntroManager::CheckHoplarkLogin() {
  auto* app = AppManager::Instance();
  // These three checks end the routine when there is nothing to change: no message, no account in
  // the message, or a message for the profile already in use. Past them the user is asked, and
  // only a yes starts a sign-in.
  if (!app || !app->HasHoplarkMessage(true)) co_return;
  if (!CommonGlobalStateData::kidsAppMessage->authentication.HasAccountInfo()) co_return;
  if (IsSameKidsAppProfile()) co_return;
  auto answer = std::make_shared<int>(0);  // 1 yes, 2 no
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("POP_UP_CHANGE_ACCOUNT"), [answer] { *answer = 1; },
      [answer] { *answer = 2; });
  // The initial 0 means that neither button has been pressed yet.
  co_await Engine::WaitUntil([&answer] { return *answer != 0; });
  if (*answer == 2) {
    // Cleared so that a later check does not ask about the declined account again.
    CommonGlobalStateData::kidsAppMessage->Reset();
    co_return;
  }
  auto finished = std::make_shared<bool>(false);
  const auto& partner = CommonGlobalStateData::kidsAppMessage->authentication;
  // A refused login, a failed initialisation and a success all set finished, otherwise the wait
  // below would not end. The partner's profile id is passed on only once the account service is
  // ready; if that fails, the service is reset.
  WebServerManager::Instance().HoplarkLoginCheck(
      {partner.accountId, partner.deviceId, partner.refreshToken}, [finished](bool success) {
        if (!success) {
          *finished = true;
          return;
        }
        Common::AccountManager::Initialize([finished](bool initialized, Engine::SystemLanguage) {
          if (initialized) {
            if (auto* store = ProfileManager::Instance())
              store->KidsProfileID(CommonGlobalStateData::kidsAppMessage->profile.profileId);
          } else {
            Common::AccountManager::Reset();
          }
          *finished = true;
        });
      });
  co_await Engine::WaitUntil([&finished] { return *finished; });
}

bool CommonIntroManager::IsSameKidsAppProfile() const {
  auto profile = IChildProfile::Get();
  const auto& id = CommonGlobalStateData::kidsAppMessage->profile.profileId;
  // An empty id in the message never counts as the same profile, not even against an empty current
  // id.
  return profile && !id.empty() && profile->profile_ID == id;
}

void CommonIntroManager::SetIntroState() {
  if (*initial_execution)
    ShowTapToStartButton();
  else
    OnClickTapToStart();
}

void CommonIntroManager::OnClickTapToStart() {
  *initial_execution = false;
  GoToNextScene(nullptr);
}

// ---- the app's intro ----

void IntroManager::Awake() {
  CommonIntroManager::Awake();
  // Offline there is no registered instance and no splash timer; Start takes over from here.
  if (*CommonGlobalStateData::IsOfflineMode) return;
  *_instance = this;
  LoadOptionData();
  if (*initial_execution) {
    if (introAudio) SoundManager::Play(introAudio, false, 1.0f, 0);
    Engine::Ref<IntroManager> self(this);
    // The reference and the seconds are parameters, not captures. A coroutine keeps copies of its
    // parameters in its frame, while captures would go with the temporary lambda at the end of
    // this statement, before the timer resumes.
    StartRoutine([](Engine::Ref<IntroManager> intro, float seconds) -> Engine::Routine {
      co_await Engine::WaitForSeconds(seconds);
      if (intro) intro->VideoPlayerEnd();
    }(self, splashPlayTime));
  }
}

void IntroManager::Start() {
  if (*CommonGlobalStateData::IsOfflineMode) {
    // After the settings' switch the offline intro opens the offline home; the embedded default
    // goes on to the mode choice.
    if (AssetBundleManager::OfflineIntroManager::Acts()) return;
    StartRoutine(OfflineIntro());
    return;
  }
  SetBar(0);
  // On a first run the timer started in Awake begins the flow through VideoPlayerEnd, so Start
  // only empties the bar.
  if (!*initial_execution) Initialize();
}

Engine::Routine IntroManager::OfflineIntro() {
  co_await Engine::WaitUntil([] { return MasterDataLoader::IsLoaded(); });
  // The device's progress store, read from its file or made from the lesson table, before the
  // lesson screens ask it for their records.
  bool loaded = true;
  // The flag starts out true and is lowered only when there is a store to read, so without one the
  // wait below passes at once.
  if (auto* app = AppManager::Instance(); app && app->DataController()) {
    loaded = false;
    app->DataController()->Load([&loaded] { loaded = true; });
  }
  co_await Engine::WaitUntil([&loaded] { return loaded; });
  SetBar(1);
  *initial_execution = false;
  Lessons::LessonSession::BeginPlay(PlayMode::None);
  if (auto* app = AppManager::Instance()) app->GoToSceneByMode(PlayMode::None);
}

void IntroManager::OnDestroy() {
  if (videoObj) videoObj->SetActive(false);
  // Only the registered intro clears the entry; a newer one that has already taken its place keeps
  // it.
  if (_instance->Get() == this) *_instance = nullptr;
}

// Despite its name this shows no button and waits for no tap: the first run goes straight on once
// the flow is through.
void IntroManager::ShowTapToStartButton() {
  if (loadingObj) loadingObj->SetActive(false);
  GoToNextScene(nullptr);
}

// Checks the token first, as the level matters only for somebody signed in. A missing profile is
// treated like level 0 and takes the last branch.
void IntroManager::GoToNextScene(std::function<void()>) {
  SoundManager::AllStop();
  *initial_execution = false;
  auto* app = AppManager::Instance();
  if (!app) return;
  if (app->schemeManager) app->schemeManager->SetIdentificationInfos();
  Lessons::LessonSession::BeginPlay(PlayMode::None);
  if (CommonGlobalStateData::accessToken().empty()) {
    app->NextSceneChange(SceneLevel::ProductIntroductionScene);
    return;
  }
  auto profile = IChildProfile::Get();
  if (profile && profile->englishLevel_packet != 0) {
    app->GoToSceneByMode(*GlobalStateData::playMode);
    return;
  }
  // This only puts the popup on the root's scene stack. The intro stays the loaded scene until the
  // callback, if one is set, opens something else.
  app->PushScene(SceneLevel::CreateProfileVAZPopup);
  if (auto& open = *ProfileManager::OnNextPlacementTestScene) open();
}

void IntroManager::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas("Intro", 0);
  auto* video = MakeRect("Video", root, {0, 0}, {1920, 1080});
  auto* loading = MakeRect("Loading", root, {0, -400}, {1000, 120});
  auto* text = MakeText("LoadingText", loading, {0, 60}, {500, 60}, 36);
  auto* bar = MakeRect("Slider", loading, {0, 0}, {900, 40})->gameObject()->AddComponent<Engine::Slider>();
  auto* connect = MakeRect("ConnectLoading", root, {0, 0}, {200, 200});
  auto* tap = MakeButton("TapToStart", root, {0, -200}, {400, 120}, "Start");
  auto* intro = root->gameObject()->AddComponent<IntroManager>();
  // Awake and the flow skip any of these that is null, so a part not wired here would be missing
  // without an error.
  intro->videoObj = video->gameObject();
  intro->loadingObj = loading->gameObject();
  intro->loadingText = text;
  intro->slider = bar;
  intro->connectLoadingObj = connect->gameObject();
  intro->taptoStart = tap->gameObject();
  // The offline start's splash: nothing to tap, the offline home follows by itself. It names the
  // app and the offline lessons, and a bar fills while it waits.
  Engine::Slider* splashBar = nullptr;
  if (AssetBundleManager::OfflineIntroManager::Acts()) {
    tap->gameObject()->SetActive(false);
    loading->gameObject()->SetActive(false);
    // The app's name as its introduction shows it.
    auto* title = MakeText("AppName", root, {0, 120}, {1400, 200}, 140, "Lumeno");
    title->alignment = Engine::TextAnchor::MiddleCenter;
    auto* subtitle = MakeText("OfflineTitle", root, {0, -40}, {1400, 100}, 56,
                              CommonExtension::ToLocalizedText("OFFLINE_MODE_TITLE"));
    subtitle->alignment = Engine::TextAnchor::MiddleCenter;
    splashBar = MakeProgressBar("SplashBar", root, {0, -260}, {800, 40});
  }
  // Added on every start, online ones too; its bar is null unless the offline splash was built
  // above.
  auto* offline = root->gameObject()->AddComponent<AssetBundleManager::OfflineIntroManager>();
  offline->splashBar = splashBar;
  offline->introAudio = intro->introAudio;
  // The root object and its scheme manager are looked up when this is called, not while the scene
  // is being built.
  offline->setIdentificationInfos = [] {
    if (auto* app = AppManager::Instance(); app && app->schemeManager)
      app->schemeManager->SetIdentificationInfos();
  };
}
