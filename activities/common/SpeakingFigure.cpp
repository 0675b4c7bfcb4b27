/*
 * Moves a figure by writing its whole pose each frame: a slow sway from a running clock, plus a
 * hop while a speaking clip is timed. Awake stores the resting place, and Update watches the
 * animator's state name to start the hop.
 */
#include "activities/common/SpeakingFigure.h"

#include <algorithm>
#include <cmath>

#include "activities/common/SceneKit.h"
#include "engine/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace Activities {

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

void SpeakingFigure::Awake() {
  animator_ = GetComponent<Engine::Animator>();
  // Update sets the position from this place each frame, so the sway never drifts, but a move made
  // by other code is overwritten.
  home_ = transform()->localPosition();
}

void SpeakingFigure::Update() {
  float dt = Engine::Time::deltaTime();
  clock_ += dt;
  std::string state = animator_ ? animator_->CurrentStateName() : std::string();
  if (state != state_) {
    state_ = state;
    if (state == speakState) {
      speaking_ = true;
      speakElapsed_ = 0;
      // The floor of 0.3 seconds keeps the division below from meeting a zero length.
      speakLength_ = std::max(0.3f, animator_->CurrentClipLength());
    }
  }
  Engine::Vector3 at = home_;
  float tilt = 2.5f * std::sin(clock_ * 1.6f);
  float scale = 1 + 0.015f * std::sin(clock_ * 2.4f);
  if (speaking_) {
    speakElapsed_ += dt;
    float t = std::min(1.0f, speakElapsed_ / speakLength_);
    // Two hops that settle, the head nodding with them.
    float hop = std::abs(std::sin(t * kPi * 2)) * (1 - t);
    at.y += 28 * hop;
    tilt += 12 * std::sin(t * kPi * 4) * (1 - t);
    scale += 0.08f * hop;
    if (t >= 1) speaking_ = false;
  }
  transform()->SetLocalPosition(at);
  transform()->SetLocalEulerAngles({0, 0, tilt});
  transform()->SetLocalScale({scale, scale, 1});
}

Engine::Animator* MakeSpeakingFigure(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                                     Engine::Vector2 size, const std::string& picturePath,
                                     const std::string& speakState) {
  auto* image = SceneKit::Image(name, parent, at, size);
  image->raycastTarget = false;
  image->preserveAspect = true;
  if (auto picture = ::Resources::Load<Engine::Sprite>(picturePath))
    image->SetSprite(picture);
  else
    image->SetEnabled(false);
  auto* animator = SceneKit::TriggerAnimator(image->gameObject(), name, {{speakState, 1.0f, ""}});
  // Added after the animator, because Awake looks the animator up.
  image->gameObject()->AddComponent<SpeakingFigure>()->speakState = speakState;
  return animator;
}

}  // namespace Activities
