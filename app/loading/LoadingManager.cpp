/*
 * Shows a loading scene, fetches or loads what the next scene needs, then has the navigator change
 * to it. The static entry points store the target, callbacks and mode flags in per-world state and
 * load the scene; there Start picks one of four routines from that state, and the successful ones
 * end in Finish. OnDestroy drops the bundle list and callbacks so they do not leak into the next
 * loading. Two overlay scenes, loaded on top of the current one, play a timed animation and a
 * timed bar.
 */
#include "app/loading/LoadingManager.h"

#include <algorithm>

#include "appbase/navigation/AppNavigator.h"
#include "appbase/services/AppServices.h"
#include "appbase/services/BundleStore.h"
#include "appbase/state/GlobalStateData.h"
#include "content/bundles/AssetbundleDownloadQueue.h"
#include "content/bundles/AssetbundleManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/MasterTableUIText.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/state/LessonSession.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "records/collection/CommonDataCollectionManager.h"

Engine::PerWorld<SceneLevel> LoadingManager::nextSceneLevel{SceneLevel::MainScene};
Engine::PerWorld<std::function<void()>> LoadingManager::onFinishedAction;
Engine::PerWorld<std::function<void(const std::string&)>> LoadingManager::onFinishedQueueAction;
Engine::PerWorld<std::vector<std::string>> LoadingManager::loadBundleList;
Engine::PerWorld<bool> LoadingManager::isDownloadQueue;
Engine::PerWorld<bool> LoadingManager::isSkipDownload;
Engine::PerWorld<std::function<void()>> AdaptiveLoadingScene::onFinishAction;

namespace {
using AssetBundleManager::AssetbundleDownloadQueue;
using AssetBundleManager::AssetbundleManager;

Engine::PerWorld<Engine::Ref<LoadingManager>> showing;

float BundleBar(float bar) {
  return LoadingManager::BarFor(bar, AssetbundleManager::Progress(), AssetbundleManager::DownloadIndex(),
                                AssetbundleManager::DownloadMaxCount());
}

void LoadAsOnlyScene() { Engine::SceneManager::LoadScene(LoadingManager::sceneName); }

// The way out when loading is cancelled or fails to load its bundles: it skips Finish, so the
// stored callbacks do not run.
void BackToCurrentScene() {
  if (auto* app = AppNavigator::Instance())
    Engine::SceneManager::LoadScene(Engine::EnumName(app->GetCurrentScene()));
}
}  // namespace

// Replaces the download list rather than adding to it, because whatever was listed before is
// cleared first.
void LoadingManager::AddBundleList(const std::vector<std::string>& names) {
  AssetbundleManager::ClearDownloadList();
  for (const auto& name : names) AssetbundleManager::AddDownloadList(name, true);
}

void LoadingManager::ClearBundleList() { AssetbundleManager::ClearDownloadList(); }

void LoadingManager::StartLoading(SceneLevel nextLevel, std::function<void()> onFinished) {
  *nextSceneLevel = nextLevel;
  *onFinishedAction = std::move(onFinished);
  // The scene is loaded last, since its Start reads the state stored above to choose a mode.
  LoadAsOnlyScene();
}

void LoadingManager::StartLoading(SceneLevel nextLevel, bool useAssetSizeMessage,
                                  std::function<void()> onFinished) {
  // Holds for one loading: OnDestroy sets the navigator's flag back to true.
  if (auto* app = AppNavigator::Instance()) app->SetUseAssetBundleSizeMessage(useAssetSizeMessage);
  StartLoading(nextLevel, std::move(onFinished));
}

void LoadingManager::StartLoading(SceneLevel nextLevel, std::vector<std::string> bundleNames,
                                  std::function<void()> onFinished) {
  *loadBundleList = std::move(bundleNames);
  // A list with entries selects BundleMode; an empty one leaves the choice to the other flags.
  StartLoading(nextLevel, std::move(onFinished));
}

void LoadingManager::StartLoadingQueue(SceneLevel nextLevel,
                                       std::function<void(const std::string&)> onFinished) {
  *isDownloadQueue = true;
  *nextSceneLevel = nextLevel;
  *onFinishedQueueAction = std::move(onFinished);
  LoadAsOnlyScene();
}

void LoadingManager::StartLoadingQueue(SceneLevel nextLevel, bool skipDownload,
                                       std::function<void(const std::string&)> onFinished) {
  *isSkipDownload = skipDownload;
  StartLoadingQueue(nextLevel, std::move(onFinished));
}

void LoadingManager::Hide() {
  if (Engine::SceneManager::IsSceneLoaded(sceneName)) Engine::SceneManager::UnloadSceneAsync(sceneName);
}

std::optional<float> LoadingManager::CurrentProgress() {
  auto* manager = showing->Get();
  if (!manager) return std::nullopt;
  return manager->Bar();
}

// Spreads the progress of one bundle over the whole count. With bar 0.2, progress 0.5, index 2 and
// count 4 the result is 0.5/4 + 1/4 = 0.375. The old bar value is the lower limit, so the bar does
// not run backwards, and a count of 0 is treated as 1 to avoid dividing by zero.
float LoadingManager::BarFor(float bar, float progress, int index, int count) {
  float n = static_cast<float>(std::max(1, count));
  return std::max(bar, progress / n + static_cast<float>(index - 1) / n);
}

// Entry 0 is the downloading text and entry 1 the loading text. They sit in the same place, so one
// is hidden when the other is shown.
void LoadingManager::DisplayMessage(bool loading) {
  if (textList.size() >= 2) {
    if (textList[1]) textList[1]->SetActive(loading);
    if (textList[0]) textList[0]->SetActive(!loading);
  }
}

void LoadingManager::SetBar(float value) {
  if (slider) slider->SetValue(value);
}

void LoadingManager::Start() {
  *showing = this;
  DisplayMessage(true);
  // The order matters. A bundle list wins over the queue flag, and the queue flag is tested before
  // the skip flag because QueueMode handles skipping itself.
  if (!loadBundleList->empty())
    StartRoutine(BundleMode());
  else if (*isDownloadQueue)
    StartRoutine(QueueMode());
  else if (*isSkipDownload)
    StartRoutine(SkipMode());
  else
    StartRoutine(DownloadMode());
}

void LoadingManager::OnDestroy() {
  // Another loading scene may have registered itself before this one is destroyed, and its entry
  // must stay.
  if (showing->Get() == this) *showing = nullptr;
  if (auto* app = AppNavigator::Instance()) app->SetUseAssetBundleSizeMessage(true);
  loadBundleList->clear();
  *onFinishedAction = nullptr;
  *onFinishedQueueAction = nullptr;
  // The queue's handlers were set by QueueMode, so they are taken off in that mode alone. Nothing
  // here stops the queue, which can go on downloading after the scene is gone.
  if (*isDownloadQueue) {
    *isDownloadQueue = false;
    *isSkipDownload = false;
    auto& queue = AssetbundleDownloadQueue::Instance();
    queue.SetOnFailDownload(nullptr);
    queue.SetOnCompleteDownload(nullptr);
  }
}

// Needs no loading scene object, so a download handler can still call it after the scene has been
// destroyed.
void LoadingManager::ShowFailure() {
  const auto* store = IBundleStore::Current();
  std::string error = store ? store->ErrorMessage() : std::string();
  std::string text = CommonExtension::ToLocalizedText("DNS_FAILURE");
  if (!error.empty()) text = Engine::Format("{0}\n<size=24>({1})</size>", text, error);
  // These two known errors replace the whole text, so the small-type detail added above is shown
  // just for other errors. If both phrases occur, "not found" wins.
  if (error.find("not found") != std::string::npos)
    text = CommonExtension::ToLocalizedText("POPUP_FILE_DOESNOT_EXIST");
  else if (error.find("Disk full") != std::string::npos)
    text = CommonExtension::ToLocalizedText("STORAGE_CAPACITY");
  MessageBoxPopup::ShowMessageBox(text, [] {
    if (auto* app = AppNavigator::Instance()) app->ReStartApplication();
  });
}

// Downloads the bundles already listed in the bundle manager, after asking the user where the
// navigator finds that necessary. An empty or absent list goes straight to Finish.
Engine::Routine LoadingManager::DownloadMode() {
  SetBar(0);
  auto list = AssetbundleManager::DownloadBundleList().value_or(std::vector<std::string>{});
  if (list.empty()) {
    Finish({});
    co_return;
  }
  auto* app = AppNavigator::Instance();
  if (!app) co_return;
  // Shared with the message box callbacks, which may outlive this routine if the scene is
  // destroyed while the box is open.
  auto answer = std::make_shared<int>(0);  // 1 no download needed, 2 download, 3 cancelled
  app->CheckAssetBundleSizeMessageBox(
      "POP_UP_DOWNLOAD_CONTENT", list, [answer](bool download) { *answer = download ? 2 : 1; },
      [answer] { *answer = 3; });
  co_await Engine::WaitUntil([&answer] { return *answer != 0; });
  // Cancelling returns to the scene the user came from, without running the finish callbacks.
  if (*answer == 3) {
    BackToCurrentScene();
    co_return;
  }
  bool download = *answer == 2;
  auto done = std::make_shared<bool>(false);
  Engine::Ref<LoadingManager> self(this);
  // Started for answer 1 as well as 2; the answer changes just which text is shown during the
  // wait.
  AssetbundleManager::StartDownloadAssetbundle(
      list, [done] { *done = true; }, [] { ShowFailure(); });
  DisplayMessage(!download);
  while (!AssetbundleManager::IsDone()) {
    // The current bar is fed back in as the lower limit for the new value.
    SetBar(BundleBar(Bar()));
    co_await Engine::NextFrame();
  }
  DisplayMessage(true);
  // IsDone alone does not prove success, so the finish callback is awaited too. The failure
  // handler leaves the flag false and shows a box that leads to a restart instead.
  co_await Engine::WaitUntil([&done] { return *done; });
  Finish({});
}

// Waits for a queue download to be reported complete and passes that item's name to the queue
// callback. An empty queue finishes at once with an empty name.
Engine::Routine LoadingManager::QueueMode() {
  SetBar(0);
  auto& queue = AssetbundleDownloadQueue::Instance();
  if (queue.Count() < 1) {
    Finish({});
    co_return;
  }
  Engine::Ref<LoadingManager> self(this);
  // An optional, so that "nothing completed yet" stays distinct from an item whose name is empty.
  auto completed = std::make_shared<std::optional<std::string>>();
  // A queue the caller already started reports to this scene too.
  queue.SetOnFailDownload([](const AssetBundleManager::AssetbundleQueueItem&) { ShowFailure(); });
  queue.SetOnCompleteDownload(
      [completed](const AssetBundleManager::AssetbundleQueueItem& item) { *completed = item.ItemName(); });
  // A queue that is already running, or a bundle manager busy with other work, is left alone.
  if (!queue.IsDownloading() && AssetbundleManager::IsDone()) queue.StartDownload();
  // Tested after the start above, so skipping means that the download goes on while the app moves
  // to the next scene.
  if (*isSkipDownload) {
    Finish({});
    co_return;
  }
  std::string lastName;
  bool stored = false;
  while (!completed->has_value()) {
    std::string name = AssetbundleManager::DownloadBundleName();
    // The store is asked when the name changes, not on every frame. A bundle it already holds
    // shows the loading text and a full bar.
    if (name != lastName) {
      lastName = name;
      const auto* store = IBundleStore::Current();
      stored = store && store->IsCached(name);
      DisplayMessage(stored);
    }
    if (stored) {
      SetBar(1);
    } else {
      SetBar(BundleBar(Bar()));
    }
    co_await Engine::NextFrame();
  }
  Finish(**completed);
}

// Loads the listed bundles with the bar full from the start, since this mode reports no progress.
Engine::Routine LoadingManager::BundleMode() {
  DisplayMessage(true);
  SetBar(1);
  // Empty means still loading; true or false is the outcome.
  auto result = std::make_shared<std::optional<bool>>();
  AssetbundleManager::StartLoadAllAssetbundle(*loadBundleList, [result](bool ok) { *result = ok; });
  co_await Engine::WaitUntil([&result] { return result->has_value(); });
  if (**result) {
    Finish({});
    co_return;
  }
  const auto* store = IBundleStore::Current();
  Debug::LogError(store ? store->ErrorMessage() : std::string("bundle load failed"));
  // Unlike a failed download, this leads back to the current scene and does not restart the app.
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("UNKNOWN"), [] { BackToCurrentScene(); });
}

Engine::Routine LoadingManager::SkipMode() {
  DisplayMessage(true);
  SetBar(1);
  // The frame's wait gives the full bar a chance to appear before the scene changes.
  co_await Engine::NextFrame();
  Finish({});
}

void LoadingManager::Finish(const std::string& item) {
  // The callbacks and the scene change must happen once per loading scene, however many paths
  // arrive here.
  if (finished_) return;
  finished_ = true;
  DisplayMessage(true);
  SetBar(1);
  // The action is copied out before the call, so it may start another loading and overwrite the
  // slot while it runs. The target scene is read after both actions, so such a change also decides
  // where the app goes.
  if (auto action = *onFinishedAction) action();
  if (auto action = *onFinishedQueueAction) action(item);
  if (auto* app = AppNavigator::Instance()) app->NextSceneChange(*nextSceneLevel);
  Lessons::LessonSession::StartExerciseClock();
  CommonDataCollectionManager::UnitOpen();
}

void LoadingManager::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas("Loading", 0);
  auto* bar = MakeProgressBar("Slider", root, {0, -300}, {900, 40});
  auto* downloading = MakeText("Downloading", root, {0, -220}, {800, 60}, 36,
                               CommonExtension::ToLocalizedText("COMMON_DOWNLOADING"));
  auto* loading = MakeText("LoadingText", root, {0, -220}, {800, 60}, 36,
                           CommonExtension::ToLocalizedText("COMMON_LOADING"));
  auto* manager = root->gameObject()->AddComponent<LoadingManager>();
  manager->slider = bar;
  // The order must match the indexes used in DisplayMessage.
  manager->textList = {downloading->gameObject(), loading->gameObject()};
}

// ---- the two overlays ----

void AdaptiveLoadingScene::Show(std::function<void()> onFinish) {
  *onFinishAction = std::move(onFinish);
  Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
}

void AdaptiveLoadingScene::Hide() {
  if (Engine::SceneManager::IsSceneLoaded(sceneName)) Engine::SceneManager::UnloadSceneAsync(sceneName);
}

// Sets the opening pose: background and sign above the screen, shadows transparent, stars off.
// Play animates from these values.
void AdaptiveLoadingScene::Awake() {
  if (bgImg) bgImg->transform()->SetLocalPosition({0, 1600, 0});
  for (auto* shadow : {fennix_shadow.Get(), reviewImg_shadow.Get()})
    if (shadow) {
      Engine::Color c = shadow->color();
      shadow->SetColor({c.r, c.g, c.b, 0});
    }
  if (reviewImg) reviewImg->transform()->SetLocalPosition({197, 1000, 0});
  if (particle) particle->SetActive(false);
}

void AdaptiveLoadingScene::Start() { StartRoutine(Play()); }

void AdaptiveLoadingScene::ShowPose(std::size_t index, bool shown) {
  if (index < fennix.size() && fennix[index]) fennix[index]->gameObject()->SetActive(shown);
}

// The waits add up to 2.9 seconds: shadows fade in from 0.1, stars appear at 0.2, the second pose
// replaces the first at 0.7, the sign drops from 0.9 to 1.2, and the action runs at 2.9. The first
// pose appears when the background lands at about 0.3, so changing one time can upset the order of
// the others.
Engine::Routine AdaptiveLoadingScene::Play() {
  // The moves and fades run on while the waits count on.
  Engine::Ref<AdaptiveLoadingScene> self(this);
  if (bgImg)
    Engine::TweenLocalMoveY(bgImg->transform(), 0, 0.3f).SetEase(Engine::Ease::OutSine).OnComplete([self] {
      if (self) self->ShowPose(0, true);
    });
  co_await Engine::WaitForSeconds(0.1f);
  for (auto* shadow : {fennix_shadow.Get(), reviewImg_shadow.Get()})
    if (shadow) Engine::TweenFade(shadow, 0.7f, 0.2f).SetEase(Engine::Ease::InCirc);
  co_await Engine::WaitForSeconds(0.1f);
  if (particle) particle->SetActive(true);
  if (bgAudio) SoundManager::PlayOneShot(bgAudio, 1.0f, 1);
  co_await Engine::WaitForSeconds(0.5f);
  if (reviewAudio) SoundManager::PlayOneShot(reviewAudio, 1.0f, 0);
  ShowPose(0, false);
  ShowPose(1, true);
  co_await Engine::WaitForSeconds(0.2f);
  if (reviewImg) Engine::TweenLocalMoveY(reviewImg->transform(), 0, 0.3f).SetEase(Engine::Ease::OutSine);
  co_await Engine::WaitForSeconds(2.0f);
  if (particle) particle->SetActive(false);
  // The overlay does not hide itself here; the action or the caller has to call Hide.
  if (auto action = *onFinishAction) action();
}

void AdaptiveLoadingScene::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  namespace Theme = EngineCore::UI::Theme;
  auto* root = MakeCanvas(sceneName);
  auto* background = MakeImage("Background", root, {0, 0}, kLayoutSize);
  background->SetColor(Theme::kBackground);
  auto* stage = background->rectTransform();
  // The whole screen at any shape; what stands on it keeps its place from the centre.
  stage->SetAnchorMin({0, 0});
  stage->SetAnchorMax({1, 1});
  stage->SetSizeDelta({0, 0});
  auto fox = ::Resources::Load<Engine::Sprite>("AdaptiveLoading/fox");
  auto* shadow = MakeImage("FennixShadow", stage, {-420, -320}, {320, 56});
  Theme::StylePanel(shadow, {0, 0, 0, 1});  // a rounded blot under the character
  std::vector<Engine::Ref<Engine::Image>> poses;
  for (int i = 0; i < 2; ++i) {
    auto* pose = MakeImage(Engine::Format("Fennix{0}", i), stage, {-420, -60 + 40.0f * i}, {460, 460});
    pose->preserveAspect = true;
    if (fox) pose->SetSprite(fox);
    // The second pose jumps up, leaning into the sign.
    if (i == 1) pose->transform()->SetLocalEulerAngles({0, 0, -12});
    // Both poses start hidden, because Play decides when each is seen.
    pose->gameObject()->SetActive(false);
    poses.emplace_back(pose);
  }
  auto* effect = MakeRect("Effect", stage, {0, 0}, {1920, 1080});
  const Engine::Vector2 stars[] = {{-760, 330}, {-160, 380},  {640, 360},
                                   {820, -80},  {-700, -300}, {240, -380}};
  for (std::size_t i = 0; i < std::size(stars); ++i) {
    auto* star = MakeImage(Engine::Format("Star{0}", i), effect, stars[i], {110, 110});
    star->SetSprite(Theme::IconSprite(Theme::Icon::Star));
    star->SetColor(Theme::kAccent);
  }
  auto* signShadow = MakeImage("ReviewShadow", stage, {197, -240}, {760, 56});
  Theme::StylePanel(signShadow, {0, 0, 0, 1});  // where the sign lands
  auto* sign = MakeImage("Review", stage, {197, 1000}, {900, 320});
  Theme::StylePanel(sign, Theme::kAccent);
  // The English words stand in when the text table has no entry for the key.
  auto* words = MakeText("ReviewText", sign->rectTransform(), {0, 0}, {840, 260}, 110,
                         MasterTableUIText::GetInfo("ADAPTIVE_REVIEW")
                             ? CommonExtension::ToLocalizedText("ADAPTIVE_REVIEW")
                             : std::string("Let's review!"));
  words->alignment = Engine::TextAnchor::MiddleCenter;
  auto* scene = root->gameObject()->AddComponent<AdaptiveLoadingScene>();
  scene->bgImg = background;
  scene->fennix_shadow = shadow;
  scene->fennix = std::move(poses);
  scene->reviewImg_shadow = signShadow;
  scene->reviewImg = sign;
  scene->particle = effect->gameObject();
  scene->bgAudio = ::Resources::Load<Engine::AudioClip>("AdaptiveLoading/review_pop");
  scene->reviewAudio = ::Resources::Load<Engine::AudioClip>("AdaptiveLoading/review_voice");
}

void LoadingEffectScene::Show() {
  Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
}

void LoadingEffectScene::Hide() {
  if (Engine::SceneManager::IsSceneLoaded(sceneName)) Engine::SceneManager::UnloadSceneAsync(sceneName);
}

void LoadingEffectScene::Start() {
  Engine::Ref<LoadingEffectScene> self(this);
  // The reference is passed as a parameter, not captured. Parameters are copied into the
  // coroutine's frame, while captures belong to the lambda object, which is gone after this
  // statement although the routine is still running.
  StartRoutine([](Engine::Ref<LoadingEffectScene> effect) -> Engine::Routine {
    if (effect && effect->slider) effect->slider->SetValue(0);
    float value = 0;
    while (value < 1.0f) {
      co_await Engine::WaitForSeconds(0.1f);
      // Ten steps of 0.1 fill the bar in about a second, whatever is really being loaded. The cap
      // keeps float rounding from going past 1.
      value = std::min(1.0f, value + 0.1f);
      if (effect && effect->slider) effect->slider->SetValue(value);
    }
    co_await Engine::WaitForSeconds(0.5f);
    // Runs about half a second after the bar is full, so this overlay closes without help from its
    // caller.
    Hide();
  }(self));
}

void LoadingEffectScene::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(sceneName);
  auto* bar = MakeProgressBar("Slider", root, {0, 0}, {900, 40});
  root->gameObject()->AddComponent<LoadingEffectScene>()->slider = bar;
}
