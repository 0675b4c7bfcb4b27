#pragma once
// A balloon of the balloon-pop games: it carries one item (a number or a letter), rises along its
// lane's negative local z while moving, and hands taps and its arrival at the top to its manager.
// While waiting it is hidden: not moving, no collider, no renderer.
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/FontAsset.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Gradient.h"
#include "platform/scene/GameObject.h"

namespace ZentriExerciseBalloonPop {

class Balloon;

// How a balloon reaches its manager.
class IBalloonPopManager {
 public:
  virtual ~IBalloonPopManager() = default;
  virtual void BalloonReachedTop(Balloon* balloon) = 0;
  virtual void OnClickBalloon(Balloon* balloon) = 0;
};

class Balloon : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
 public:
  // Set in the scene.
  float topZPos = -5;
  float minSpeed = 0.005f, maxSpeed = 0.01f;
  float failedSpeed = 1;
  // One model and one burst colour per item index.
  std::vector<std::shared_ptr<Engine::TemplateAsset>> balloons;
  std::vector<Engine::Gradient> balloonColors;

  IBalloonPopManager* manager = nullptr;
  float speed = 0.001f;

  void Init(int numberIndex);
  void StartMove();
  void StopMove();
  void ResetSpeed();
  void Failed();
  void SetPositionAsPercentage(float percent);
  Engine::Routine GoUpToCenter();
  void OnPointerClick(Engine::PointerEventData&) override;

  int NumberIndex() const { return numberIndex_; }
  Engine::Collider* MyCollider() const { return collider_.Get(); }
  Engine::ParticleSystem* Particle() const { return particle_.Get(); }
  Engine::Renderer* MyRenderer() const { return renderer_.Get(); }
  bool moving() const { return moving_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<Engine::Renderer> renderer_;
  // Every renderer of the model (its picture too), shown and hidden with the balloon.
  std::vector<Engine::Ref<Engine::Renderer>> renderers_;
  Engine::Ref<Engine::Collider> collider_;
  Engine::Ref<Engine::ParticleSystem> particle_;
  int numberIndex_ = 0;
  bool moving_ = false;
};

}  // namespace ZentriExerciseBalloonPop
