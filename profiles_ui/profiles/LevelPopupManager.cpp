/*
 * Shows a reached level in a scene loaded on top of the current one and runs a completion when its
 * button is pressed. `Show` cannot reach the component, which is built with the scene, so it
 * leaves the level and the completion in per-world statics. `Start` reads the level from there,
 * and the button takes the completion, runs it and unloads the scene.
 */
#include "profiles_ui/profiles/LevelPopupManager.h"

#include <charconv>
#include <string>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/runtime/Format.h"
#include "platform/scene/SceneManager.h"

namespace ProfilesUi {

Engine::PerWorld<float> LevelPopupManager::levelValue{0.0f};
Engine::PerWorld<std::function<void()>> LevelPopupManager::onComplete;

namespace {

// The level in its shortest decimal form: 2, 2.5.
std::string LevelText(float level) {
  char text[32];
  // `to_chars` writes no terminating null, so the string is built from the range up to `end`.
  auto [end, error] = std::to_chars(text, text + sizeof text, level);
  return error == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace

// The statics are set before the load, since `Start` reads them. A second call before the press
// replaces the first completion.
void LevelPopupManager::Show(float level, std::function<void()> completion) {
  Debug::Log("LevelPopup level : " + LevelText(level));
  *levelValue = level;
  *onComplete = std::move(completion);
  Engine::SceneManager::LoadScene(kSceneName, Engine::LoadSceneMode::Additive);
}

void LevelPopupManager::Start() {
  auto level = LevelText(*levelValue);
  if (levelDisplayText)
    levelDisplayText->SetText(
        Engine::Format("{0} {1}", CommonExtension::ToLocalizedText("COMMON_BASIC_LEVEL"), level));
  if (levelDisplayTextSub)
    levelDisplayTextSub->SetText(CommonExtension::ToLocalizedText("COMMON_PLACEMENT_COMPLETE", level));
}

void LevelPopupManager::OnClickButton() {
  // Taken out and cleared before the call, so it runs at most once and a completion stored during
  // the call is not wiped.
  auto completion = std::move(*onComplete);
  *onComplete = nullptr;
  if (completion) completion();
  Hide();
}

void LevelPopupManager::Hide() {
  // Hidden at once, because the unload is asynchronous.
  gameObject()->SetActive(false);
  Engine::SceneManager::UnloadSceneAsync(kSceneName);
}

void LevelPopupManager::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas("LevelPopup");
  auto* manager = root->gameObject()->AddComponent<LevelPopupManager>();
  auto* panel = MakePanel("Panel", root, {}, {700, 380});
  manager->levelDisplayText = MakeText("LevelText", panel->transform(), {0, 110}, {600, 70}, 44);
  manager->levelDisplayTextSub = MakeText("LevelTextSub", panel->transform(), {0, 20}, {600, 90}, 30);
  auto* button = MakeButton("Button", panel->transform(), {0, -120}, {240, 80}, "OK");
  Engine::Ref<LevelPopupManager> self(manager);
  button->onClick.AddListener([self] {
    if (self) self->OnClickButton();
  });
}

void LevelPopupManager::RegisterScene() { Engine::SceneManager::RegisterScene(kSceneName, BuildScene); }

}  // namespace ProfilesUi
