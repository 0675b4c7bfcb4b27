#pragma once
// One paint can of the mixed-colour scene: tapped once (a camera ray against its capsule), it flies
// over the bottle, tips, pours its paint and fades away. Until then an idle prompt may wobble it.
#include <functional>

#include "platform/anim/Effects.h"
#include "platform/anim/Material.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/assets/FontAsset.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace ZentriExerciseMixedColor {

class ZentriMixedColorPaint : public Engine::MonoBehaviour {
 public:
  std::function<void(int)> onClickEvent;
  std::function<void(Engine::Color)> pourStart;
  std::function<void(ZentriMixedColorPaint*)> pourEnd;

  // Set in the template.
  Engine::Ref<Engine::GameObject> liquidVolObj;
  Engine::Ref<Engine::MeshRenderer> paint;
  Engine::Ref<Engine::LiquidVolume> liquidVol;
  Engine::Ref<Engine::CapsuleCollider> collider;
  Engine::Ref<Engine::ParticleSystem> particle;
  Engine::Color hexaColor = Engine::Color::white();

  // Where each can pours: index 0 from the left, the others from the right.
  static constexpr Engine::Vector3 paint_move_position[2] = {{-2.52f, -17.5f, 51}, {3.03f, -17.5f, 51}};
  static constexpr float kRayLength = 100;
  int bottleIdx = 0;
  float pourRotationValue = 89;
  float shakeDuration = 0.2f;
  Engine::Sequence mySequence;
  bool b_onClick = false;
  Engine::Vector3 startPosition;

  // `effect`: the pour effect's template (none: no effect).
  void Initialize(const Engine::TemplateAsset* effect, Engine::Color color, int index,
                  std::function<void(int)> onClick, std::function<void(Engine::Color)> onPourStart,
                  std::function<void(ZentriMixedColorPaint*)> onPourEnd);
  // The attention wobble, only before the can is tapped.
  void ShakePaint();
  void KillSequence();
  // Whether a primary pointer released this frame hits this can.
  bool ReleasedOnMe() const;
  // Taken only while the manager allows pouring; `pourAllowed` reads its flag.
  std::function<bool()> pourAllowed;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Routine Pour();
};

// The scene's tap probe: logs a release over its capsule and does nothing else.
// Kept as a named part of the module's surface; nothing in the app uses it yet.
class ZentriMixedColorTouchEvent : public Engine::MonoBehaviour {
 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::CapsuleCollider> collider_;
};

}  // namespace ZentriExerciseMixedColor
