/*
 * Puts a loading scene over the current one and runs the callers' callbacks once it is up. Show
 * and Hide are static and work through per-world flags, because the component they steer may not
 * exist yet. Show stores the callback and loads the scene; Start then runs what was stored and
 * carries out a hide that arrived early. Once the scene is loaded, both calls act on it directly.
 */
#include "engine/popups/LoadingPopup.h"

#include <cmath>

#include "engine/extensions/EngineExtension.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/state/AppManagerInstance.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/scene/SceneManager.h"

Engine::PerWorld<std::function<void()>> LoadingPopup::onLoadedAction;
const std::string LoadingPopup::sceneName = "LoadingPopupScene";
Engine::PerWorld<bool> LoadingPopup::isUnloaded_;
Engine::PerWorld<int> LoadingPopup::unloadedHandler_;
Engine::PerWorld<bool> LoadingPopup::loadPending_;
Engine::PerWorld<bool> LoadingPopup::hideWhenUp_;

// The pending hide is cleared before any branch, so the later of Show and Hide decides whether the
// overlay stays.
void LoadingPopup::Show(std::function<void()> onLoaded) {
  *hideWhenUp_ = false;
  if (Engine::SceneManager::IsSceneLoaded(sceneName)) {
    *onLoadedAction = onLoaded;
    if (onLoaded) onLoaded();
    return;
  }
  if (*loadPending_) {
    // One overlay is on its way: it calls every callback given meanwhile, in order.
    auto before = std::move(*onLoadedAction);
    *onLoadedAction = [before = std::move(before), onLoaded = std::move(onLoaded)] {
      if (before) before();
      if (onLoaded) onLoaded();
    };
    return;
  }
  *onLoadedAction = std::move(onLoaded);
  *loadPending_ = true;
  Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
}

// With no overlay loaded or on its way this does nothing, so an extra hide leaves no flag behind
// that would close a later overlay.
void LoadingPopup::Hide() {
  if (Engine::SceneManager::IsSceneLoaded(sceneName))
    Engine::SceneManager::UnloadSceneAsync(sceneName);
  else if (*loadPending_)
    *hideWhenUp_ = true;
}

void LoadingPopup::Awake() {
  if (!cancelButton) return;
  cancelButton->onClick.AddListener([this] { Cancel(); });
  cancelButton->gameObject()->SetActive(false);
  EngineExtension::WaitForSeconds(this, 5.0f, [this] {
    if (cancelButton) cancelButton->gameObject()->SetActive(true);
  });
}

void LoadingPopup::OnEnable() {
  *isUnloaded_ = false;
  // The stored id doubles as the connected mark: 0 means no handler, so enabling again before an
  // unload does not connect a second one. The handler removes itself after one unload.
  if (*unloadedHandler_ == 0)
    *unloadedHandler_ = Engine::SceneManager::sceneUnloaded().Connect([](Engine::Scene) {
      *isUnloaded_ = true;
      Engine::SceneManager::sceneUnloaded().Disconnect(*unloadedHandler_);
      *unloadedHandler_ = 0;
    });
}

void LoadingPopup::Start() {
  *loadPending_ = false;
  // A copy runs: the callback may show the overlay again, which replaces the stored one.
  auto action = *onLoadedAction;
  if (action) action();
  // Checked after the callback, so the callback runs even when a hide came first, and a Show made
  // inside it clears the flag and keeps the overlay.
  if (*hideWhenUp_) {
    *hideWhenUp_ = false;
    Hide();
  }
}

void LoadingPopup::Cancel() {
  if (auto* manager = AppManagerInstance::_instance->Get()) manager->StopAllRoutines();
  Hide();
}

void LoadingPopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(sceneName);
  auto* spinner = MakeImage("Spinner", root, {0, 0}, {160, 160});
  spinner->SetSprite(EngineCore::UI::Theme::SpinnerSprite());
  spinner->SetColor(EngineCore::UI::Theme::kAccent);
  auto* cancel = MakeButton("CancelButton", root, {0, -200}, {260, 90}, "Cancel");
  // The component is added last so that its Awake finds the button in place.
  auto* overlay = root->gameObject()->AddComponent<LoadingPopup>();
  overlay->cancelButton = cancel;
}
