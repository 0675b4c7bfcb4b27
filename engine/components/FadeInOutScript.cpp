#include "engine/components/FadeInOutScript.h"

#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

namespace {

struct FadeState {
  bool fading = false;
  Engine::Color color;
  float alpha = 0;
};

Engine::PerWorld<FadeState> fadeState;

FadeState& State() { return *fadeState; }

Engine::Routine RunFade(std::string sceneName, float speed) {
  float half = 1.0f / speed;
  for (float t = 0; t < half; t += Engine::Time::unscaledDeltaTime()) {
    State().alpha = t / half;
    co_await Engine::NextFrame();
  }
  State().alpha = 1;
  Engine::SceneManager::LoadScene(sceneName);
  co_await Engine::NextFrame();
  for (float t = 0; t < half; t += Engine::Time::unscaledDeltaTime()) {
    State().alpha = 1 - t / half;
    co_await Engine::NextFrame();
  }
  State().alpha = 0;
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
