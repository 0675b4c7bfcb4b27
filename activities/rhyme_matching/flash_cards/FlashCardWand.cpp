/*
 * Runs the wand's swing as one routine, begun by the "StartWand" message: fade in, effect and
 * sound while the animator plays, fade out. With the constants here it takes about 2.5 seconds.
 */
#include "activities/rhyme_matching/flash_cards/FlashCardWand.h"

#include <algorithm>
#include <string>

#include "activities/rhyme_matching/flash_cards/FlashCardsGameManager.h"
#include "platform/scene/Runtime.h"

namespace FlashCards {

void FlashCardWand::Awake() {
  // The mascot's clip that swings the wand: the first swing of the scene, then the later one.
  OnMessage("StartWand", [this] {
    StartAnimation(!swung_);
    swung_ = true;
  });
}

// Also called by StartAnimation, so that a swing requested before the scene's Start has its
// material; the null check keeps the first one found.
void FlashCardWand::Start() {
  if (!material_ && meshRenderer) {
    auto materials = meshRenderer->materials();
    if (!materials.empty()) material_ = materials.front();
  }
}

void FlashCardWand::StartAnimation(bool first) {
  Start();
  if (swing_) StopRoutine(swing_);
  swing_ = StartRoutine(Swing(first));
}

void FlashCardWand::SetAlpha(float alpha) {
  if (material_) material_->SetFloat("_Alpha", alpha);
}

Engine::Routine FlashCardWand::Fade(float from, float to) {
  for (float elapsed = 0;;) {
    elapsed += Engine::Time::deltaTime();
    // Capped at 1, so the last step lands exactly on the target opacity.
    const float t = std::min(1.0f, elapsed / fadeTime);
    SetAlpha(from + (to - from) * t);
    if (t >= 1) break;
    co_await Engine::NextFrame();
  }
}

Engine::Routine FlashCardWand::Swing(bool first) {
  const std::string name = first ? "swing01" : "swing02";
  if (animator) {
    animator->SetTrigger(name + "Start");
    // Speed 0 holds the triggered clip still until the wand has faded in.
    animator->speed = 0;
  }
  co_await Fade(0, 1);
  if (effect) effect->SetActive(true);
  if (gamemanager_) gamemanager_->PlayEffect(wandEffect);
  if (animator) animator->speed = 1;
  co_await Engine::WaitForSeconds(swingTime);
  co_await Fade(1, 0);
  if (effect) effect->SetActive(false);
  if (animator) animator->SetTrigger(name + "End");
  // Forgets the finished routine, so the next start has nothing to stop.
  swing_ = {};
}

void FlashCardWand::SetGamemanager(FlashCardsGameManager* m) { gamemanager_ = m; }

}  // namespace FlashCards
