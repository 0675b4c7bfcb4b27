#include "engine/components/FadeInOutScript.h"

#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// Over every other canvas, the loading cover's included.
constexpr int kOverlaySortingOrder = 32000;

struct FadeState {
  bool fading = false;
  Engine::Color color;
  float alpha = 0;
  // The drawn overlay: a screen-filling image on a canvas of its own, kept across the load.
  Engine::Ref<Engine::Image> cover;
};

Engine::PerWorld<FadeState> fadeState;

FadeState& State() { return *fadeState; }

void ShowCover() {
  auto* root = Engine::GameObject::Create("SceneFade");
  Engine::DontDestroyOnLoad(root);
  root->AddComponent<Engine::RectTransform>();
  auto* canvas = root->AddComponent<Engine::Canvas>();
  canvas->sortingOrder = kOverlaySortingOrder;
  canvas->overrideSorting = true;
  root->AddComponent<Engine::GraphicRaycaster>();
  auto* cover = Engine::GameObject::Create("Cover", root->transform());
  auto* rect = cover->AddComponent<Engine::RectTransform>();
  auto* image = cover->AddComponent<Engine::Image>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  // It takes the touches too: nothing under a fade is pressed.
  image->raycastTarget = true;
  State().cover = image;
}

void SetAlpha(float alpha) {
  State().alpha = alpha;
  if (auto* cover = State().cover.Get()) cover->SetColor(SceneFader::overlay());
}

void HideCover() {
  if (auto* cover = State().cover.Get()) Engine::Destroy(cover->transform()->parent()->gameObject());
  State().cover = nullptr;
}

Engine::Routine RunFade(std::string sceneName, float speed) {
  float half = 1.0f / speed;
  ShowCover();
  for (float t = 0; t < half; t += Engine::Time::unscaledDeltaTime()) {
    SetAlpha(t / half);
    co_await Engine::NextFrame();
  }
  SetAlpha(1);
  Engine::SceneManager::LoadScene(sceneName);
  co_await Engine::NextFrame();
  for (float t = 0; t < half; t += Engine::Time::unscaledDeltaTime()) {
    SetAlpha(1 - t / half);
    co_await Engine::NextFrame();
  }
  SetAlpha(0);
  HideCover();
  State().fading = false;
}

}  // namespace

bool SceneFader::Fade(const std::string& sceneName, Engine::Color color, float speed) {
  if (State().fading || speed <= 0) return false;
  State().fading = true;
  State().color = color;
  Engine::Runtime::StartRoutine(RunFade(sceneName, speed));
  return true;
}

bool SceneFader::IsFading() { return State().fading; }

Engine::Color SceneFader::overlay() {
  Engine::Color c = State().color;
  c.a = State().alpha;
  return c;
}

void FadeInOutScript::GoFade(const std::string& sceneName) {
  scene = sceneName;
  SceneFader::Fade(scene, loadToColor, 1.0f);
}
