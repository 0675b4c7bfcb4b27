/*
 * Shows the hint hand in two ways: a touch hint that waits out the idle time and fades through the
 * hand's animator, and a drag hint that glides from an owl to a nest and fades its own sprite.
 * Both share routine_, so starting one stops the other.
 */
#include "activities/counting/owl_nest/OwlNestHand.h"

#include <algorithm>

#include "activities/counting/owl_nest/OwlNestGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace OwlNestCounting {

void OwlNestHand::Start() { img_ = GetComponent<Engine::SpriteRenderer>(); }

void OwlNestHand::TutorialTouch(Engine::Vector3 pos) {
  if (hand) hand->transform()->SetPosition(pos);
  if (routine_.IsRunning()) StopRoutine(routine_);
  routine_ = StartRoutine(TouchHint());
}

void OwlNestHand::TutorialTouchStop() {
  // The stopped routine can no longer fade the hand out, so it is done here.
  if (hand)
    if (auto* animator = hand->GetComponent<Engine::Animator>()) animator->SetTrigger("fadeout");
  if (routine_.IsRunning()) StopRoutine(routine_);
  routine_ = {};
}

void OwlNestHand::SetActiveHand(bool value) {
  if (hand) hand->SetActive(value);
}

void OwlNestHand::SetSprite(int i) {
  // An index outside the list keeps the present sprite.
  if (img_ && i >= 0 && static_cast<size_t>(i) < sprites.size())
    img_->sprite = sprites[static_cast<size_t>(i)];
}

Engine::Routine OwlNestHand::TouchHint() {
  float elapsed = 0;
  // Also ends when the manager clears the tutorial flag, which catches a press made during the
  // waits below, where this loop does not look.
  while (gameManager && gameManager->IsTutorial()) {
    if (Engine::Input::GetMouseButtonDown(0)) {
      SetActiveHand(false);
      break;
    }
    elapsed += Engine::Time::deltaTime();
    if (elapsed >= gameManager->AffordanceTime()) {
      // With the default 10 s, the hand comes after 10 s, stays for 2, gets 1.5 to fade, and the
      // count starts again.
      elapsed = 0;
      gameManager->PlayTouchGuidSound();
      SetActiveHand(true);
      auto* animator = hand ? hand->GetComponent<Engine::Animator>() : nullptr;
      if (animator) animator->SetTrigger("fadein");
      co_await Engine::WaitForSeconds(2);
      if (animator) animator->SetTrigger("fadeout");
      co_await Engine::WaitForSeconds(1.5f);
    }
    co_await Engine::NextFrame();
  }
  routine_ = {};
}

void OwlNestHand::TutorialDrag(Engine::Vector3 startPos, Engine::Vector3 endPos) {
  SetSprite(0);
  if (img_ && img_->sprite) img_->size = img_->sprite->boundsSize();
  if (routine_.IsRunning()) StopRoutine(routine_);
  routine_ = StartRoutine(DragHint(startPos, endPos));
}

// Half a second to fade in, one to glide and half to fade out make 2 s, as long as the manager's
// Entry waits after starting it.
Engine::Routine OwlNestHand::DragHint(Engine::Vector3 startPos, Engine::Vector3 endPos) {
  transform()->SetPosition(startPos);
  auto fade = [this](float alpha) {
    if (img_) img_->color = Engine::Color(1, 1, 1, alpha);
  };
  for (float t = 0; t < 0.5f; t += Engine::Time::deltaTime()) {
    fade(std::min(1.0f, 2 * t));
    co_await Engine::NextFrame();
  }
  // The loop may stop short of full alpha, so the end value is set outright. The glide and the
  // fade-out below do the same.
  fade(1);
  for (float t = 0; t < 1; t += Engine::Time::deltaTime()) {
    Engine::Vector3 at = Engine::Vector3::Lerp(startPos, endPos, t);
    // z is held at -600, the plane of the dragged owls, because the nest's own z is -200 and the
    // blend would drift towards it.
    transform()->SetPosition({at.x, at.y, -600});
    co_await Engine::NextFrame();
  }
  transform()->SetPosition({endPos.x, endPos.y, -600});
  for (float t = 0; t < 0.5f; t += Engine::Time::deltaTime()) {
    // At t = 0.4 the alpha is 1 - 0.8 = 0.2.
    fade(std::max(0.0f, 1 - 2 * t));
    co_await Engine::NextFrame();
  }
  fade(0);
  routine_ = {};
}

}  // namespace OwlNestCounting
