/*
 * Runs the app from start-up to shutdown: it sets shared state and hooks, picks the progress
 * store, changes scenes under a fade and decides which activity a learner gets next. Awake
 * registers the instance and the learning manager before Start wires the profile events or,
 * offline, opens the intro directly. A profile change swaps the progress store once master data
 * has loaded, and the activity methods read that store to find what is still to play. Scene
 * changes made through NextSceneChange share currentScene, sceneList and the fade fields, so
 * callers edit the scene list around that call. Work that finishes later holds an Engine::Ref to
 * the manager and tests it before use.
 */
#include "app/root/AppManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/AccountManager.h"
#include "app/fade/AutoFade.h"
#include "app/loading/LoadingManager.h"
#include "app/login/LoginTestPanel.h"
#include "app/notifications/LocalNotificationRegisterer.h"
#include "app/root/IntroFollowUps.h"
#include "appbase/popups/DailySystemPopup.h"
#include "appbase/popups/RewardPopupScene.h"
#include "appbase/services/BundleStore.h"
#include "appbase/services/ChildProfile.h"
#include "appbase/state/GlobalStateData.h"
#include "content/bundles/AssetbundleCapacityManager.h"
#include "content/bundles/AssetbundleDownloadQueue.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/DownloadLogManager.h"
#include "content/offline/DownloadWholeAssetbundles.h"
#include "engine/debug/Debug.h"
#include "engine/devtools/StopwatchManager.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/AppManagerInstance.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/balloon/ScreenShotData.h"
#include "lessons/flow/LessonFlow.h"
#include "lessons/learning/LearningManager.h"
#include "lessons/progress/StorageDataController.h"
#include "lessons/progress/WebDataController.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/loader/MasterDataLoader.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/collection/PageVisit.h"
#include "speech/config/SpeechServiceSettings.h"
#include "speech/score/SpeechCredentials.h"
#include "speech/score/VeskSpeechWrapper.h"

using Lessons::ExerciseLaunch;

namespace {

Engine::PerWorld<Engine::Ref<AppManager>> instance;

// Gives the curriculum's enum name in lower case, the form in which GoToNextActivity looks for it
// inside lesson ids. An index outside the enum has no name to give, so callers stay below
// kCurriculumCount.
std::string CurriculumName(int index) {
  return Engine::Strings::ToLower(Engine::EnumName(static_cast<CurriculumType>(index)));
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Scans the whole page table for the id, and a row counts only when its ContentOpen is 1. A null
// result therefore covers three cases: no table, no such page, or a page that is not open.
const Orvane::MasterInfoVazLessonPage* OpenPage(const std::string& pageId) {
  auto pages = Orvane::MasterTableVazLessonPage::GetDic();
  if (!pages) return nullptr;
  for (const auto& [id, page] : *pages)
    if (page.VazLessonPageMid == pageId && page.ContentOpen == 1) return &page;
  return nullptr;
}

// An empty name selects the shared file, so "" gives <folder>/gamedata.save while a profile id
// "p1" gives <folder>/p1.save.
std::string GameDataPath(const std::string& name) {
  auto folder = Engine::Application::PersistentDataPath();
  return name.empty() ? Engine::Format("{0}/gamedata.save", folder)
                      : Engine::Format("{0}/{1}.save", folder, name);
}

// The file-backed store needs the lesson flow to be installed; without it a memory store takes its
// place under the same path, so callers get a controller in both cases.
std::unique_ptr<IDataController> StorageController(const std::string& path) {
  if (Lessons::LessonFlow::IsInstalled()) return Lessons::StorageDataController::AtPath(path);
  return std::make_unique<MemoryDataController>(path);
}

}  // namespace

AppManager* AppManager::Instance() { return instance->Get(); }

// Tries the stored setting first, then the system language, and falls back to English. With Korean
// stored and an Indonesian system the result is Korean; with an unaccepted stored value it is
// Indonesian; with neither accepted it is English. The stored number may be out of the enum's
// range, as it is only compared.
Engine::SystemLanguage AppManager::ChooseLanguage(int stored, Engine::SystemLanguage system) {
  auto accepted = [](Engine::SystemLanguage l) {
    using L = Engine::SystemLanguage;
    return l == L::English || l == L::Indonesian || l == L::Korean || l == L::Vietnamese;
  };
  auto fromStore = static_cast<Engine::SystemLanguage>(stored);
  if (accepted(fromStore)) return fromStore;
  if (accepted(system)) return system;
  return Engine::SystemLanguage::English;
}

Engine::PerWorld<std::function<void()>> IntroFollowUps::onLogInCompleteOnboardingMove;
Engine::PerWorld<std::function<void()>> IntroFollowUps::onLogOutCompleteProductIntroMove;

// The instance pointers are set before the base class wakes, so code reached from there can
// already find the manager. Install is paired with Uninstall in OnDestroy.
void AppManager::Awake() {
  *instance = this;
  *AppManagerInstance::_instance = this;
  Install(this, this);
  CommonAppManager::Awake();

  *CommonGlobalStateData::appIdentificationMid = "Launcher";
  *CommonGlobalStateData::appProductId = "app.skyloft.launcher";
  *CommonGlobalStateData::identification = "com.veskid.skyloft.launcher";
  *CommonGlobalStateData::google_play_uri = Engine::Format(
      "https://play.google.com/store/apps/details?id={0}", *CommonGlobalStateData::identification);
  *CommonGlobalStateData::app_store_uri = "https://apps.apple.com/app/skyloft-launcher";
  *CommonGlobalStateData::option_capacity = false;
  *CommonGlobalStateData::option_download = true;
  *CommonGlobalStateData::isVazTile = false;
  *CommonGlobalStateData::isLumenoVaz = true;
  *CommonGlobalStateData::isProfileChanged = false;
  *IntroFollowUps::onLogInCompleteOnboardingMove = [] {
    // The hook looks the manager up when it is called instead of capturing this, because the hook
    // is static and can outlast the object.
    if (auto* app = AppManager::Instance()) app->GoToProfilePopupScene();
  };
  *IntroFollowUps::onLogOutCompleteProductIntroMove = [] {
    if (auto* app = AppManager::Instance()) {
      // The list is emptied before the change because LoadSceneChange pushes the target onto it;
      // the product introduction then becomes the sole entry.
      app->ClearScene();
      app->NextSceneChange(SceneLevel::ProductIntroductionScene);
    }
  };

  gameObject()->AddComponent<AssetBundleManager::DownloadWholeAssetbundles>();
  CommonDataCollectionManager::SetInstance(std::make_shared<DataCollectionManager>());
  AssetBundleManager::AssetbundleDownloadQueue::Init();
  // The first match wins: a supplied factory, then the full learning manager when the lesson flow
  // is installed, then the plain base. The choice is made once here, and the other methods reach
  // the result through Learning().
  if (makeLearningManager)
    learningManager_ = makeLearningManager(gameObject());
  else if (Lessons::LessonFlow::IsInstalled())
    learningManager_ = gameObject()->AddComponent<Lessons::LearningManager>();
  else
    learningManager_ = gameObject()->AddComponent<LearningManagerBase>();

  LocalizedTextManager::SetLanguage(ChooseLanguage(ConfigPlayerPrefs::getInt(CONFIGIDX::LANGUAGE),
                                                   Engine::Application::GetSystemLanguage()));

  // The microphone permission is asked for at once; nothing waits for the answer. The speech
  // wrapper takes the account's token and its refresh through the speech credentials; the refresh
  // is the account's own, with its boxes.
  Engine::Permission::RequestUserPermission(Engine::Permission::Microphone);
  VeskSpeechModule::SpeechCredentials::SetRefresh([](IAccessTokenRefresher::RefreshCallback done) {
    Common::AccountManager::RefreshAccessToken(std::move(done), true);
  });
  if (auto address = VeskSpeechModule::SpeechServiceSettings::Current().speechServiceUrl; !address.empty()) {
    // An Engine::Exception from the speech set-up is logged and swallowed here, so the rest of
    // Awake still runs, including the offline flag that Start depends on.
    try {
      Common::ModuleInitializer::VeskSpeechInitializer::InstallAtStartUp(address);
    } catch (const Engine::Exception& e) {
      Debug::LogErrorFormat("speech service not set up: {0}", e.what());
    }
  }
  if (Engine::Log::IsEnabled() && !Engine::GameObject::Find("StopwatchManager"))
    Engine::GameObject::Create("StopwatchManager")->AddComponent<StopwatchManager>();
  LocalNotificationRegisterer::CreateIfAbsent();
  if (useLoginTest && (Engine::Log::IsEnabled() || Engine::Application::isEditor()))
    gameObject()->AddComponent<LoginTest>();
  *CommonGlobalStateData::IsOfflineMode =
      forceOffline || ConfigPlayerPrefs::getInt(CONFIGIDX::OFFLINE_MODE) != 0;
  // Gives the roll that IsAdaptiveActivity compares with the profile's review frequency. It is a
  // replaceable function, so a fixed roll can be put in its place after Awake.
  reviewRoll = [] { return Engine::Random::Range(0, 100); };
}

// Android and iPhone get their own device type, while other platforms, the editor among them, get
// the value 0. The kid lock is closed again each time the component is enabled.
void AppManager::OnEnable() {
  auto platform = Engine::Application::Platform();
  *CommonGlobalStateData::deviceType = platform == Engine::RuntimePlatform::Android ? OsType::Android
                                       : platform == Engine::RuntimePlatform::IPhonePlayer
                                           ? OsType::iOS
                                           : static_cast<OsType>(0);
  KidLockPopup::SetKidsUnLock(false);
}

// Offline start takes a short path and returns early: no profile handlers, no tutorial check, no
// capacity list and no base Start. Anything added below the offline block therefore does not run
// in offline mode.
void AppManager::Start() {
  if (*CommonGlobalStateData::IsOfflineMode) {
    auto path = GameDataPath("");
    // The shared save file is deleted before a controller is made on the same path, so an offline
    // start does not pick up progress left there by an earlier run.
    Engine::Files::Delete(path);
    dataController_ = StorageController(path);
    // Offline the app still needs its master data: the copy packaged with it.
    if (auto* loader = Engine::FindObjectOfType<MasterDataLoader>(true);
        loader && !MasterDataLoader::IsLoaded())
      loader->Initialize(ConfigPlayerPrefs::getString(CONFIGIDX::SERVER_PHASE));
    NextSceneChange(SceneLevel::IntroScene);
    return;
  }
  // The handlers below are stored outside this object and may be called after it is destroyed,
  // hence the reference that each of them tests first.
  auto self = Engine::Ref<AppManager>(this);
  if (auto* store = ProfileManager::Instance())
    store->OnCurrentProfileChanged() = [self] {
      if (self) self->OnCurrentProfileChanged();
    };
  // After a profile is created: the town or map, the profile popup, the placement test, placement skipped.
  *ProfileManager::OnCreateProfileNextScene = [self](std::function<void()> then) {
    // The continuation runs once the mode choice has loaded, as the change's on-loaded action.
    if (self) self->GoToMainOrTownIntroScene(std::move(then));
  };
  *ProfileManager::OnCreateProfileNextProfilePopupScene = [self] {
    if (self) self->GoToProfilePopupScene();
  };
  *ProfileManager::OnNextPlacementTestScene = [self] {
    if (self) self->GoToPlacementTest();
  };
  *ProfileManager::OnSkipPlacementTestScene = [self] {
    if (self) self->GoToSkipPlacementTest();
  };
  // A tutorial is due when the current lesson has no record yet, or when its record does not show
  // the current exercise as cleared. The store is looked up on each call, since
  // ReloadProgressStore replaces it when the profile changes.
  Lessons::LessonSession::InstallTutorialCheck([] {
    auto* app = AppManager::Instance();
    const LessonDataInfo* record = app && app->DataController()
                                       ? app->DataController()->GetDataInfo(*GlobalStateData::vaz_lesson_mid)
                                       : nullptr;
    Lessons::LessonSession::SetTutorial(
        !record || !record->IsClearExercise(GlobalStateData::exerciseInfo->strContentID));
  });
  // The capacity list loaded here is written back by OnDestroy. Both this and the stopping of
  // downloads come before the base class starts.
  AssetBundleManager::AssetbundleCapacityManager::Instance().Load();
  AssetBundleManager::AssetbundleDownloadQueue::Instance().AllStopDownload();
  CommonAppManager::Start();
}

void AppManager::OnDestroy() {
  // A failed save is reduced to a warning, because an exception leaving this block would skip the
  // base clean-up and the Uninstall below.
  try {
    AssetBundleManager::AssetbundleCapacityManager::Instance().Save();
  } catch (const std::exception& e) {
    Debug::LogWarningFormat(Common::DLogType::Warning, true, "capacity list not saved: {0}", e.what());
  }
  CommonAppManager::OnDestroy();
  // The pointer is cleared only while it still names this object; if another manager has
  // registered itself in the meantime, its entry stays.
  if (instance->Get() == this) *instance = nullptr;
  Uninstall(this);
}

// ---- login and the progress store ----

void AppManager::LoginFinish() {
  auto self = Engine::Ref<AppManager>(this);
  // The manager is passed as a parameter, not captured: a coroutine keeps its parameters in its
  // own frame, whereas the captures of this temporary lambda would be gone after the first wait.
  StartRoutine([](Engine::Ref<AppManager> app) -> Engine::Routine {
    co_await Engine::WaitUntil([] { return MasterDataLoader::IsLoaded(); });
    if (app) app->CommonAppManager::LoginFinish();
  }(self));
}

// The learning steps are taken off the scene list without waiting for the new progress store,
// which arrives later, once master data and the load are done.
void AppManager::OnCurrentProfileChanged() {
  Debug::Log("OnCurrentProfileChanged");
  StartRoutine(ReloadProgressStore());
  RemoveLearningStepsInList();
}

// Signed-out users get a local file for their profile and signed-in users get the web store. The
// token is read after the wait, so a sign-in or sign-out during the wait still decides which store
// is made.
Engine::Routine AppManager::ReloadProgressStore() {
  co_await Engine::WaitUntil([] { return MasterDataLoader::IsLoaded(); });
  if (CommonGlobalStateData::accessToken().empty()) {
    auto profile = IChildProfile::Get();
    // Without a profile the name is empty and the store falls back to gamedata.save, the same file
    // that an offline start deletes.
    dataController_ = StorageController(GameDataPath(profile ? profile->profile_ID : std::string()));
    useStorageData = true;
  } else {
    if (Lessons::LessonFlow::IsInstalled())
      dataController_ = std::make_unique<Lessons::WebDataController>();
    else
      dataController_ = std::make_unique<MemoryDataController>();
    useStorageData = false;
  }
  auto self = Engine::Ref<AppManager>(this);
  // The changed flag and the notice to the learning manager wait for the load callback, so
  // listeners do not read the new store before its data is there.
  dataController_->Load([self] {
    Debug::Log("Load StorageData");
    *CommonGlobalStateData::isProfileChanged = true;
    if (self && self->Learning()) self->Learning()->OnProfileChanged();
  });
}

// ---- scene changes ----

void AppManager::NextSceneChange(SceneLevel sceneName, float fadeSeconds, std::function<void()> onLoaded) {
  PageVisit::CloseOpenVisit(CommonDataCollectionManager::ButtonType::back);
  // This takes effect at once, well before the scene has loaded. Code that needs the scene being
  // left, such as RemoveSceneInList(currentScene) in GoToNextActivity, has to run before this
  // method is called.
  currentScene = sceneName;
  Debug::Log("########## t : " + Debug::TextOf(fadeSeconds));
  // A positive time covers the change: the load begins when the fade-out reports its end, and
  // b_fade and fadeTime carry the request over to SceneChangeEnd for the matching fade-in.
  if (fadeSeconds > 0) {
    b_fade = true;
    if (fade) fade->SetActive(true);
    fadeTime = fadeSeconds;
    auto self = Engine::Ref<AppManager>(this);
    if (auto* cover = FadeAnimator()) {
      cover->StartFadeOutAnim(fadeSeconds, [self, onLoaded] {
        if (self) self->StartRoutine(self->LoadSceneChange(onLoaded));
      });
      return;
    }
    StartRoutine(
        [](Engine::Ref<AppManager> app, float seconds, std::function<void()> loaded) -> Engine::Routine {
          co_await Engine::WaitForSeconds(seconds);  // no cover: the time of its fade-out
          if (app) app->StartRoutine(app->LoadSceneChange(std::move(loaded)));
        }(self, fadeSeconds, std::move(onLoaded)));
    return;
  }
  // With zero or negative time, clearing b_fade makes SceneChangeEnd return at once, so a cover
  // left from an earlier change is not faded in again.
  b_fade = false;
  if (fade) fade->SetActive(false);
  StartRoutine(LoadSceneChange(std::move(onLoaded)));
}

// Loads whatever currentScene names when the routine runs and puts it on sceneList first. By the
// time onLoaded runs the new scene is on the list and its fade-in has started, so the callback can
// safely take older entries out. isSceneChange drops only after that callback returns.
Engine::Routine AppManager::LoadSceneChange(std::function<void()> onLoaded) {
  sceneList.push(currentScene);
  co_await Engine::NextFrame();
  auto load =
      Engine::SceneManager::LoadSceneAsync(Engine::EnumName(currentScene), Engine::LoadSceneMode::Single);
  co_await load;
  SceneChangeEnd();
  if (onLoaded) onLoaded();
  isSceneChange = false;
}

// Second half of the fade begun in NextSceneChange, using the same duration. The cover stays
// active and b_fade stays set until the fade-in ends, or until the same time has passed when there
// is no animator.
void AppManager::SceneChangeEnd() {
  if (!b_fade) return;
  if (fade) fade->SetActive(true);
  auto self = Engine::Ref<AppManager>(this);
  if (auto* cover = FadeAnimator()) {
    cover->StartFadeInAnim(fadeTime, [self] {
      if (!self) return;
      if (self->fade) self->fade->SetActive(false);
      self->b_fade = false;
    });
    return;
  }
  StartRoutine([](Engine::Ref<AppManager> app, float seconds) -> Engine::Routine {
    co_await Engine::WaitForSeconds(seconds);  // no cover: the time of its fade-in
    if (!app) co_return;
    if (app->fade) app->fade->SetActive(false);
    app->b_fade = false;
  }(self, fadeTime));
}

// Finds the animator under the fade object on first need and keeps it. A null result is expected,
// and both callers then wait out the fade time instead.
AutoFade* AppManager::FadeAnimator() {
  if (!autofade && fade) autofade = fade->GetComponentInChildren<AutoFade>(true);
  return autofade.Get();
}

// Opens the scene for the chosen mode after BeginPlay has recorded it. For Learn and Play the mode
// choice leaves the scene list once the new scene has loaded; for None it is itself the target and
// stays listed.
void AppManager::GoToSceneByMode(PlayMode mode) {
  Debug::Log("########## GoToSceneByMode : " + Engine::EnumName(mode));
  Lessons::LessonSession::BeginPlay(mode);
  auto self = Engine::Ref<AppManager>(this);
  auto dropModeChoice = [self] {
    if (self) self->RemoveSceneInList(SceneLevel::ModeSelectScene);
  };
  switch (mode) {
    case PlayMode::Learn:
      NextSceneChange(SceneLevel::MainScene, dropModeChoice);
      break;
    case PlayMode::Play:
      NextSceneChange(SceneLevel::TownIntro, dropModeChoice);
      break;
    case PlayMode::None:
      NextSceneChange(SceneLevel::ModeSelectScene);
      break;
  }
}

// Leads to the mode choice, from which GoToSceneByMode goes on to the main scene or the town. The
// list is cleared first, so earlier scenes are dropped from it.
void AppManager::GoToMainOrTownIntroScene(std::function<void()> onLoaded) {
  LoadingPopup::Hide();
  ClearScene();
  NextSceneChange(SceneLevel::ModeSelectScene, std::move(onLoaded));
}

void AppManager::GoToProfilePopupScene() {
  ClearScene();
  NextSceneChange(SceneLevel::CreateProfileVAZPopup);
}

void AppManager::GoToProductIntroduction() { NextSceneChange(SceneLevel::ProductIntroductionScene); }

void AppManager::GoToPlacementTest() {
  LoadingManager::StartLoadingQueue(SceneLevel::PlacementTest, true, nullptr);
}

// ---- activity flow ----

void AppManager::ClearExercise(std::function<void()> onComplete) {
  // Without a store the callback still runs, at once. GotoAdaptiveActivity, LessonClearExercise
  // and PassActivityCheatOnce continue from that callback and would stall if it were dropped.
  if (dataController_)
    dataController_->ClearContent(std::move(onComplete));
  else if (onComplete)
    onComplete();
}

// Learn mode goes back to the main scene after its lesson state is restored; any other mode, None
// included, goes to the town.
void AppManager::ReturnToMap() {
  if (*GlobalStateData::playMode == PlayMode::Learn) {
    Lessons::LessonSession::ReturnToTryMeLesson();
    NextSceneChange(SceneLevel::MainScene);
  } else {
    NextSceneChange(SceneLevel::TownIntro);
  }
}

// Picks what follows the finished activity in three steps: end a review detour, follow the
// curriculum loop if the curriculum is cleared, otherwise look for the first open page not yet
// played. If nothing is found the learner returns to the map.
void AppManager::GoToNextActivity() {
  std::string exerciseMid = GlobalStateData::exerciseInfo->strContentID;
  Debug::Log("############## exerciseMid : " + exerciseMid);
  std::optional<std::string> detourLesson;
  // A set beforeExerciseMid means a review interrupted the normal course. The search then
  // continues from that earlier exercise, and the lesson it belongs to is handed to
  // EndReviewDetour. Outside a detour, or when the page is not in the table, detourLesson stays
  // empty as an optional.
  if (!GlobalStateData::beforeExerciseMid->empty()) {
    exerciseMid = *GlobalStateData::beforeExerciseMid;
    if (auto pages = Orvane::MasterTableVazLessonPage::GetDic())
      for (const auto& [id, page] : *pages)
        if (page.VazLessonPageMid == exerciseMid) {
          detourLesson = page.VazLessonMid.value_or("");
          break;
        }
  }
  Lessons::LessonSession::EndReviewDetour(detourLesson);
  auto* learning = Learning();
  if (learning) learning->isPlayExercise = true;
  RemoveSceneInList(currentScene);

  std::string curriculum;
  bool cleared = false;
  // The curriculum is recognised by its name inside the lesson id. The loop does not stop at a
  // hit, so if an id contained two names the later one would decide both curriculum and cleared.
  for (int i = 0; i < kCurriculumCount; ++i)
    if (Contains(*GlobalStateData::vaz_lesson_mid, CurriculumName(i))) {
      curriculum = CurriculumName(i);
      cleared = learning && learning->checkClearCuriculum[static_cast<size_t>(i)];
    }

  // A cleared curriculum has no unplayed page to search for, so the finished page's CurriculumLoop
  // names the exercise to continue with.
  if (cleared) {
    const auto* finished = OpenPage(exerciseMid);
    std::string loop = finished ? finished->CurriculumLoop.value_or("") : std::string();
    if (!loop.empty() && learning) {
      learning->GoToExercise(loop);
      return;
    }
    // A finished page without an open row or loop entry: back to the map.
    Debug::LogErrorFormat("No curriculum loop for {0}", exerciseMid);
    ReturnToMap();
    return;
  }

  auto lessons = Orvane::MasterTableVazLesson::GetDic();
  auto pages = Orvane::MasterTableVazLessonPage::GetDic();
  if (lessons && pages && !curriculum.empty()) {
    // Walks lessons in table order and, inside the first unfinished one, its pages in table order.
    // With pages A, B and C open and A cleared, B is opened. A lesson without a record has nothing
    // cleared, so its first open page is taken.
    for (const auto& [lessonId, lesson] : *lessons) {
      if (!Contains(lesson.VazLessonMid, curriculum)) continue;
      const LessonDataInfo* record =
          dataController_ ? dataController_->GetDataInfo(lesson.VazLessonMid) : nullptr;
      if (record && record->IsClearLesson()) continue;
      for (const auto& [pageId, page] : *pages) {
        if (page.VazLessonMid.value_or("") != lesson.VazLessonMid || page.ContentOpen != 1) continue;
        if (record && record->IsClearExercise(page.VazLessonPageMid)) continue;
        // The lesson is chosen before the exercise opens, because the page found may belong to a
        // different lesson from the one just played.
        Lessons::LessonSession::ChooseLesson(lesson.VazLessonMid);
        Debug::Log(page.LessonLoop.value_or(""));
        Debug::Log(page.VazLessonPageMid);
        if (learning) learning->GoToExercise(page.VazLessonPageMid);
        return;
      }
      // A lesson without an open page still to play is passed over.
    }
  }
  // Reached when every matching lesson is finished or has no page left, and also when no
  // curriculum name matched or a table is absent.
  Lessons::LessonSession::SetCurriculumClear(false);
  if (learning) learning->IsCurriculumClear();
  ReturnToMap();
}

// Tells whether the current exercise is the one still missing from its lesson. It must be asked
// before the exercise is cleared: once the record shows it as cleared the answer is false.
bool AppManager::CheckLastActivity() {
  const std::string& lessonMid = *GlobalStateData::vaz_lesson_mid;
  Debug::Log("########## CheckLastActivity GlobalStateData.vaz_lesson_mid : " + lessonMid);
  if (lessonMid.empty()) return false;
  const LessonDataInfo* record = dataController_ ? dataController_->GetDataInfo(lessonMid) : nullptr;
  if (record && record->IsClearExercise(GlobalStateData::exerciseInfo->strContentID)) return false;
  int open = 0;
  if (auto pages = Orvane::MasterTableVazLessonPage::GetDic())
    for (const auto& [id, page] : *pages)
      if (page.VazLessonMid.value_or("") == lessonMid && page.ContentOpen == 1) ++open;
  // With 4 open pages and 3 cleared exercises the difference is 1 and the answer is true; with 2
  // cleared it is 2 and the answer is false. Without a record, only a lesson with a single open
  // page qualifies.
  return open - (record ? record->ClearExerciseCount() : 0) == 1;
}

// Decides whether a review activity should come next. The suggestion is stored on the learning
// manager even when the answer is false, and GotoAdaptiveActivity later reads it from there. While
// a review is already running the answer is false, so reviews do not nest.
bool AppManager::IsAdaptiveActivity() {
  if (*GlobalStateData::isAdaptive) return false;
  auto* learning = Learning();
  std::string suggestion = learning ? learning->isSuggestedActivityId() : std::string();
  if (learning) learning->suggestedActivityId = suggestion;
  if (CommonGlobalStateData::accessToken().empty() || suggestion.empty()) return false;
  auto profile = IChildProfile::Get();
  if (!profile) return false;
  int roll = reviewRoll ? reviewRoll() : 0;
  // The frequency acts as a percentage: at 30, rolls 0 to 29 go on and 30 to 99 stop here. At 0 no
  // roll passes.
  if (roll >= profile->ReviewTime_Frequency) return false;
  const auto* page = OpenPage(suggestion);
  // An open row is preferred, but a suggested page that is not open may still supply its skills
  // through this second search.
  if (!page) {
    if (auto pages = Orvane::MasterTableVazLessonPage::GetDic())
      for (const auto& [id, p] : *pages)
        if (p.VazLessonPageMid == suggestion) page = &p;
  }
  if (!page) return false;
  // The skills are a list split at semicolons, so "3; 7" gives 3 and 7. Trimming matters because
  // from_chars does not skip leading spaces, and the check on end rejects text such as "3a".
  for (const auto& part : Engine::Strings::Split(page->SkillsAssociated.value_or(""), ';')) {
    int skill = -1;
    auto text = Engine::Strings::Trim(part);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), skill);
    // A skill that is not a number, or has no preference, is passed over.
    if (error != std::errc() || end != text.data() + text.size() || skill < 0 ||
        static_cast<size_t>(skill) >= profile->ReviewTime_Preferences.size()) {
      Debug::LogWarningFormat(Common::DLogType::Warning, false, "skill skipped: {0}", text);
      continue;
    }
    Debug::Log("########## skills : " + std::to_string(skill));
    // One skill that the profile wants reviewed is enough; the remaining ones are not looked at.
    if (profile->ReviewTime_Preferences[static_cast<size_t>(skill)]) return true;
  }
  return false;
}

// Runs in a fixed order: loading scene, saving the finished exercise, then the review. The
// suggestion is read after the save, and if it is empty by then the normal next activity is opened
// instead.
void AppManager::GotoAdaptiveActivity() {
  auto self = Engine::Ref<AppManager>(this);
  auto afterLoading = [self] {
    if (!self) return;
    self->ClearExercise([self] {
      if (!self) return;
      auto* learning = self->Learning();
      if (learning && !learning->suggestedActivityId.empty()) {
        Debug::Log("###### PlayAdaptive ####");
        self->RemoveSceneInList(self->currentScene);
        learning->isPlayExercise = true;
        Lessons::LessonSession::StartReviewDetour();
        learning->GoToExercise(learning->suggestedActivityId);
      } else {
        self->GoToNextActivity();
      }
    });
  };
  AdaptiveLoadingScene::Show(afterLoading);
}

// Reopens the lastExercise recorded for the current lesson, not the one in exerciseInfo. The
// current scene leaves the list first, so the repeated activity does not follow its own earlier
// entry.
void AppManager::RepeatExercise() {
  Debug::Log("########### RepeatExercise " + Engine::EnumName(currentScene));
  RemoveSceneInList(currentScene);
  auto* learning = Learning();
  if (learning) learning->isPlayExercise = true;
  const LessonDataInfo* record =
      dataController_ ? dataController_->GetDataInfo(*GlobalStateData::vaz_lesson_mid) : nullptr;
  Debug::Log("########### RepeatExercise " + *GlobalStateData::vaz_lesson_mid);
  if (!record || record->lastExercise.empty()) {
    // Nothing recorded to repeat: back to where the activity was opened from.
    Debug::LogError("########### RepeatExercise no last exercise");
    BeforeSceneChange();
    return;
  }
  Debug::Log("########### RepeatExercise " + record->lastExercise);
  if (learning) learning->GoToExercise(record->lastExercise);
}

// The reward check is called before the exercise is cleared, and the curriculum check after the
// store reports completion. Signed-in users then go on to the clicker game, others go back a
// scene.
void AppManager::LessonClearExercise() {
  auto* learning = Learning();
  if (learning) learning->IsRewarded(*GlobalStateData::vaz_lesson_mid);
  auto self = Engine::Ref<AppManager>(this);
  ClearExercise([self] {
    if (!self) return;
    if (auto* l = self->Learning()) l->CheckCurriculumClear();
    if (!CommonGlobalStateData::accessToken().empty())
      self->PlayClickerExercise();
    else
      self->BeforeSceneChange();
  });
}

// In Learn mode isBack has no effect and the map is opened. Elsewhere it chooses between the
// previous scene and the town.
void AppManager::ClearCurriculum(bool isBack) {
  Lessons::LessonSession::SetCurriculumClear(false);
  if (auto* learning = Learning()) learning->IsCurriculumClear();
  if (*GlobalStateData::playMode == PlayMode::Learn) {
    ReturnToMap();
  } else if (isBack) {
    BeforeSceneChange();
  } else {
    NextSceneChange(SceneLevel::TownIntro);
  }
}

void AppManager::PlayClickerExercise() {
  auto self = Engine::Ref<AppManager>(this);
  auto showFunGame = [self] {
    if (!self) return;
    static constexpr const char* kFunExerciseNames[] = {"Exercise_Clicker"};
    const auto* store = IBundleStore::Current();
    // Without a bundle store the scene counts as available. With one, the scene is loaded only if
    // its bundle is already loaded; otherwise the previous scene is opened.
    bool bundleLoaded = !store || store->IsLoadedBundle("clicker_scene");
    if (bundleLoaded) {
      int pick = Engine::Random::Range(0, static_cast<int>(std::size(kFunExerciseNames)));
      // This load bypasses NextSceneChange, so currentScene and sceneList still describe the
      // activity that was just finished, and no fade is run.
      Engine::SceneManager::LoadScene(kFunExerciseNames[pick]);
    } else {
      Debug::Log("No fun exercise in this project");
      self->BeforeSceneChange();
    }
  };
  auto onStart = [] { LoadingPopup::Hide(); };
  // The screen is captured at the end of the frame first.
  if (auto* learning = Lessons::LearningManager::Instance()) {
    // The capture runs as a routine of the learning manager and is given both steps as callbacks.
    // Without that manager there is no capture and both steps run directly.
    learning->StartRoutine(Lessons::ScreenShotData::DelayTakeScreenshot(onStart, showFunGame));
  } else {
    onStart();
    showFunGame();
  }
}

// The callback receives false when there is nothing to show: a negative reward id, a lesson
// already rewarded, or an id without a table row. The flag for an open rewards popup is set before
// the caller hears true.
void AppManager::ShowRewardPopup(std::function<void(bool)> isSeeReward) {
  int reward = *GlobalStateData::rewardMid;
  Debug::Log("###### GlobalStateData.rewardMid : " + std::to_string(reward));
  auto* learning = Learning();
  bool rewarded = learning && learning->isCurrentLessonRewarded;
  auto record = reward >= 0 && !rewarded ? Orvane::MasterTableVazReward::GetInfo(reward) : nullptr;
  if (!record) {
    if (isSeeReward) isSeeReward(false);
    return;
  }
  RewardPopupScene::ShowRewardPopup(
      *record, "COMMON_POPUP_REWARD", false,
      [isSeeReward] {
        Lessons::LessonSession::SetRewardsPopupOpen(true);
        if (isSeeReward) isSeeReward(true);
      },
      [isSeeReward] {
        if (isSeeReward) isSeeReward(false);
      });
}

void AppManager::ShowCreateProfileVAZPopup() {
  if (!CommonGlobalStateData::accessToken().empty()) NextSceneChange(SceneLevel::CreateProfileVAZPopup);
}

// Finding a notice due also marks it as shown for today, so a call uses the notice up and its
// result must be acted on. The marks are kept per profile, and a limit of 0 or less turns both
// notices off.
AppManager::DailyDue AppManager::CheckDailyPopups() {
  DailyDue due;
  auto profile = IChildProfile::Get();
  if (!profile) return due;
  std::string today = Engine::DateTime::Now().ToString("yyyyMMdd");
  int limit = profile->DailyScreenTimeLimit;
  auto* learning = Learning();
  // Seconds become whole minutes by truncation: 3299 seconds count as 54 minutes, not 55.
  int played = static_cast<int>((learning ? learning->GetTodayPlayTime() : 0.0) / 60.0);
  Debug::Log(today + " " + std::to_string(limit) + " " + std::to_string(played));
  std::string almostKey = "DAILY_ALMOST" + profile->profile_ID;
  std::string screenKey = "DAILY_SCREENTIME" + profile->profile_ID;
  if (ConfigPlayerPrefs::getString(almostKey) != today && limit > 0) {
    // The early notice is due at nine tenths of the limit. For 60 minutes, almost is 6 and
    // remaining is 54, so it appears from 54 played minutes on.
    float almost = static_cast<float>(limit) * 0.1f;
    float remaining = static_cast<float>(limit) - almost;
    if (remaining <= static_cast<float>(played)) {
      due.almost = true;
      ConfigPlayerPrefs::setString(almostKey, today);
    }
  }
  // At most one notice comes from a call. With a limit of 60, 65 minutes played and no marks yet,
  // the first call reports the early notice and the next call the limit itself.
  if (!due.almost && ConfigPlayerPrefs::getString(screenKey) != today && limit > 0 && played >= limit) {
    due.screenTime = true;
    ConfigPlayerPrefs::setString(screenKey, today);
  }
  return due;
}

void AppManager::ShowDailySystemPopup(std::function<void()> isComplete) {
  auto due = CheckDailyPopups();
  if (due.almost || due.screenTime)
    DailySystemPopup::Show(due.screenTime, false, due.almost, std::move(isComplete));
  else if (isComplete)
    isComplete();
}

// Asks before a download when it is large enough to matter. onOK(false) means no bundle needs
// fetching and onOK(true) means the download may go ahead; onCancel is passed to the boxes for
// refusal or lack of space.
void AppManager::CheckAssetBundleSizeMessageBox(const std::string& messageKey,
                                                std::vector<std::string> bundleNames,
                                                std::function<void(bool)> onOK,
                                                std::function<void()> onCancel) {
  const auto* store = IBundleStore::Current();
  std::vector<std::string> fresh;
  for (const auto& name : bundleNames) {
    // Without a store every bundle counts as both loaded and cached, so the list stays empty and
    // the caller gets onOK(false).
    bool loaded = !store || store->IsLoadedBundle(name);
    bool cached = !store || store->IsCached(name);
    if (!loaded && !cached) fresh.push_back(name);
  }
  if (fresh.empty()) return onOK ? onOK(false) : void();
  if (!useAssetBundleSizeMessage) return onOK ? onOK(true) : void();
  // Everything is captured by value because the popup and the size answer may call back after this
  // method has returned.
  LoadingPopup::Show([fresh, messageKey, onOK, onCancel] {
    auto answer = [fresh, messageKey, onOK, onCancel](int64_t bytes) {
      LoadingPopup::Hide();
      // Rounds to whole megabytes with a floor of 1, so 0.3 MB is treated as 1. Sizes up to 5 pass
      // without a question: 5.4 rounds to 5 and goes on, 5.6 rounds to 6 and asks.
      int size = std::max(1, static_cast<int>(std::lround(CommonExtension::BytesToMegabytes(bytes))));
      auto freeMb =
          static_cast<int64_t>(Engine::Files::FreeSpace(Engine::Application::PersistentDataPath()) >> 20);
      Debug::LogFormat("check assetbundleSize [disk {0} / bundleSize {1}]", freeMb, size);
      // Equality also counts as too little space, so a 200 MB download with 200 MB free is
      // refused. onOK is not called on this path.
      if (size >= freeMb) {
        MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("STORAGE_CAPACITY"), onCancel);
        return;
      }
      // The log entry is prepared before the question is asked, and LogCurrentJsonRecord is called
      // only when the user accepts the box.
      if (auto* log = AssetBundleManager::DownloadLogManager::Instance())
        log->MakeLogBundleSizeAndFiles(size, fresh);
      if (size <= 5) return onOK ? onOK(true) : void();
      MessageBoxPopup::ShowMessageBox(
          Engine::Format(CommonExtension::ToLocalizedText(messageKey), size),
          [onOK] {
            if (auto* log = AssetBundleManager::DownloadLogManager::Instance()) log->LogCurrentJsonRecord();
            if (onOK) onOK(true);
          },
          onCancel);
    };
    AssetBundleManager::AssetbundleManager::CheckAllAssetbundleSize(fresh, answer);
  });
}

// isClearAll serves as both permission and lock: it is false while the passes run, so a second
// call in that time ends at once. Each pass waits for the previous clear to finish, and a count of
// 0 changes nothing.
Engine::Routine AppManager::PassActivityCheat(int passCount) {
  if (!isClearAll) co_return;
  isClearAll = false;
  for (int i = 0; i < passCount; ++i) {
    PassActivityCheatOnce();
    co_await Engine::WaitUntil([this] { return !isClearOnce; });
  }
  isClearAll = true;
}

// Clears the town's current activity without playing it. It acts only with the town curriculum on
// top of the scene list and no clear in progress; otherwise it returns with isClearOnce untouched.
void AppManager::PassActivityCheatOnce() {
  if (sceneList.empty()) return;
  Debug::LogWarningFormat(Common::DLogType::Warning, false, "{0} : this.sceneList.Peek()",
                          Engine::EnumName(sceneList.top()));
  if (sceneList.top() != SceneLevel::TownCurriculum || isClearOnce) return;
  auto* learning = Learning();
  std::string activity =
      learning
          ? learning->GetCurrentActivity(static_cast<CurriculumType>(*GlobalStateData::TownCurriculumIndex))
          : std::string();
  Debug::LogFormat("{0} will be clear", activity);
  if (const auto* page = OpenPage(activity))
    Lessons::LessonSession::ChooseLesson(page->VazLessonMid.value_or(""));
  ExerciseInfo info(0, 0, 0, 0);
  info.strContentID = activity;
  // The activity is opened as the current exercise, after its lesson was chosen above, because
  // ClearExercise takes no id of its own.
  ExerciseLaunch::Open(info);
  // Set before ClearExercise, because without a store the callback runs at once. Set afterwards,
  // the flag would stay true and PassActivityCheat would wait without end.
  isClearOnce = true;
  auto self = Engine::Ref<AppManager>(this);
  ClearExercise([self] {
    if (self) self->isClearOnce = false;
  });
}
