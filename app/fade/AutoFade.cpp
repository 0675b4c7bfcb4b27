/*
 * Runs the screen cover's fades as a coroutine that moves the image's alpha a little each frame.
 * The start methods set the range and the busy flag, then PlayFade does the work and reports the
 * end through the given callback or, without one, the stored end handler.
 */
#include "app/fade/AutoFade.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

Engine::PerWorld<Engine::Ref<AutoFade>> AutoFade::_instance;

void AutoFade::Awake() {
  if (!transform()->parent()) Engine::DontDestroyOnLoad(gameObject());
  *_instance = this;
  fadeImage = gameObject()->GetComponentInChildren<Engine::Image>(true);
}

float AutoFade::Alpha() const { return fadeImage ? fadeImage->color().a : 0.0f; }

void AutoFade::StartFadeOutAnim(float t, std::function<void()> onComplete) {
  if (isPlaying) return;
  animTime = t;
  time = 0;
  start = 0;
  end = 1;
  isPlaying = true;
  StartRoutine(PlayFade(false, std::move(onComplete)));
}

void AutoFade::StartFadeInAnim(float t, std::function<void()> onComplete) {
  if (isPlaying) return;
  gameObject()->SetActive(true);
  animTime = t;
  time = 0;
  start = 1;
  end = 0;
  isPlaying = true;
  StartRoutine(PlayFade(true, std::move(onComplete)));
}

Engine::Routine AutoFade::PlayFade(bool fadeIn, std::function<void()> onComplete) {
  Engine::Color colour = fadeImage ? fadeImage->color() : Engine::Color(0, 0, 0, 1);
  float a = start;
  time = 0;
  auto apply = [this, &colour](float alpha) {
    if (fadeImage) fadeImage->SetColor(Engine::Color(colour.r, colour.g, colour.b, alpha));
  };
  while (fadeIn ? a > 0 : a < 1) {
    // Here time is a fraction of the fade, not seconds: with animTime 0.5, a 0.1 s frame adds 0.2.
    // The floor prevents division by zero.
    time += Engine::Time::deltaTime() / std::max(animTime, 1e-6f);
    a = std::clamp(start + (end - start) * time, std::min(start, end), std::max(start, end));
    apply(a);
    co_await Engine::NextFrame();
  }
  apply(end);
  // Cleared before the handlers run, so that one of them can start the next fade.
  isPlaying = false;
  if (!onComplete) {
    if (fadeIn ? fadeInEnd : fadeOutEnd) (fadeIn ? fadeInEnd : fadeOutEnd)();
    co_return;
  }
  if (fadeIn) gameObject()->SetActive(false);
  onComplete();
}
