/*
 * Runs one balloon through waiting, rising and being tapped. Init puts the item's model under the
 * body, gathers the renderers and leaves the balloon hidden; StartMove shows it, and Update then
 * moves it until its local z falls below topZPos. From there Update reports the arrival in every
 * frame until the manager stops the balloon or puts it elsewhere.
 */
#include "activities/counting/balloon/Balloon.h"

#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseBalloonPop {

void Balloon::Awake() {
  animator_ = GetComponentInChildren<Engine::Animator>(true);
  collider_ = GetComponentInChildren<Engine::Collider>(true);
  particle_ = GetComponentInChildren<Engine::ParticleSystem>(true);
  if (particle_) particle_->Stop();
}

// Needs Awake to have run, since the model goes under the animator's object when there is one. An
// index outside the lists gives no model or no tint, but the balloon is still hidden.
void Balloon::Init(int numberIndex) {
  numberIndex_ = numberIndex;
  Engine::Transform* body = animator_ ? animator_->transform() : transform();
  if (numberIndex >= 0 && numberIndex < static_cast<int>(balloons.size()) && balloons[numberIndex])
    balloons[numberIndex]->Instantiate(body);
  // Gathered after the model is made, so that StopMove below hides the model too.
  renderer_ = GetComponentInChildren<Engine::Renderer>(true);
  renderers_.clear();
  for (auto* renderer : GetComponentsInChildren<Engine::Renderer>(true)) renderers_.emplace_back(renderer);
  ResetSpeed();
  StopMove();
  if (particle_ && numberIndex >= 0 && numberIndex < static_cast<int>(balloonColors.size())) {
    for (auto* system : particle_->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
      if (system->gameObject()->name().find("Explosion") == std::string::npos) continue;
      Engine::MinMaxGradient color(balloonColors[numberIndex]);
      color.mode = Engine::ParticleSystemGradientMode::RandomColor;
      system->main.startColor = color;
    }
  }
}

void Balloon::StopMove() {
  moving_ = false;
  if (collider_) collider_->SetEnabled(false);
  for (auto& renderer : renderers_)
    if (renderer) renderer->SetEnabled(false);
}

void Balloon::StartMove() {
  moving_ = true;
  if (collider_) collider_->SetEnabled(true);
  for (auto& renderer : renderers_)
    if (renderer) renderer->SetEnabled(true);
  if (animator_) {
    animator_->SetInteger("idleState", Engine::Random::Range(0, 3));
    animator_->SetTrigger("idleChange");
  }
}

void Balloon::ResetSpeed() { speed = Engine::Random::Range(minSpeed, maxSpeed); }

// The collider goes off so that a balloon on its way out takes no second tap; it keeps moving and
// still reports its arrival.
void Balloon::Failed() {
  if (animator_) animator_->SetTrigger("failed");
  if (collider_) collider_->SetEnabled(false);
  speed = failedSpeed;
  transform()->Translate({0, 1, 0});
}

void Balloon::SetPositionAsPercentage(float percent) {
  Engine::Vector3 local = transform()->localPosition();
  // At 50 percent and a topZPos of -5 the balloon stands at z = -2.5.
  local.z = percent * 0.01f * topZPos;
  transform()->SetLocalPosition(local);
  StartMove();
  // StartMove has just switched the collider on, so this must follow it. Speed 0 then holds the
  // balloon in place until ResetSpeed or a new speed.
  if (collider_) collider_->SetEnabled(false);
  speed = 0;
}

Engine::Routine Balloon::GoUpToCenter() {
  StartMove();
  // With a topZPos of -5 the wait ends once z is below -2.5. Update does the moving, so a speed of
  // 0 would leave this waiting.
  Engine::WaitUntil halfway([this] { return transform()->localPosition().z < topZPos * 0.5f; });
  co_await halfway;
  speed = 0;
}

void Balloon::Update() {
  if (!moving_) return;
  if (transform()->localPosition().z < topZPos) {
    if (manager) manager->BalloonReachedTop(this);
    return;
  }
  transform()->Translate({0, 0, -speed * Engine::Time::deltaTime()});
}

void Balloon::OnPointerClick(Engine::PointerEventData&) {
  if (manager) manager->OnClickBalloon(this);
}

}  // namespace ZentriExerciseBalloonPop
