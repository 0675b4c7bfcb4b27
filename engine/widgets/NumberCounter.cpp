/*
 * Shows a number and, on request, sets off the animators, particles and sound together, then hands
 * the callback to a timed wait.
 */
#include "engine/widgets/NumberCounter.h"

#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/runtime/Format.h"

namespace Common {

// The scene-field check runs only in the editor.
void NumberCounter::Awake() { Initialize(); }

// Fields that are already set are kept, so a repeated call does not add the same animators twice.
void NumberCounter::Initialize() {
  if (!text) text = GetComponentInChildren<Engine::Text>(true);
  if (animators.empty())
    for (auto* animator : GetComponentsInChildren<Engine::Animator>(true)) animators.emplace_back(animator);
}

void NumberCounter::Set(int remainedNumber, bool withEffect, std::function<void()> onComplete) {
  if (text) text->SetText(Engine::Format("{0:D2}", remainedNumber));
  if (!withEffect) return;
  for (auto& animator : animators)
    if (animator) animator->SetTrigger("Decrease");
  if (particleSystem) {
    particleSystem->Stop(true);
    particleSystem->Play(true);
  }
  if (audioClip) SoundManager::Play(audioClip, false, 1.0f, 0);
  // Without particles the wait is 0 seconds, and onComplete is still passed through it.
  float duration = particleSystem ? particleSystem->main.duration : 0.0f;
  EngineExtension::WaitForSeconds(this, duration, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

}  // namespace Common
