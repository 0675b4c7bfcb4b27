#pragma once
// The bottle of the mixed-colour scene: one liquid layer per paint poured in, a shake invitation,
// and the mixing that turns the layers into one of the result colour.
#include <functional>

#include "platform/anim/Animator.h"
#include "platform/anim/Effects.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace ZentriExerciseMixedColor {

class ZentriMixedColorBottle : public Engine::MonoBehaviour {
 public:
  static constexpr float BOTTLE_MAX_AMOUNT = 0.48f;

  std::function<void()> mixedEnd;
  // Set in the template.
  Engine::Ref<Engine::GameObject> liquidVolObj;
  Engine::Ref<Engine::LiquidVolume> liquidVol;
  Engine::Ref<Engine::Animator> bottleAnimator;

  int paintCount = 2;
  Engine::Color mixHexaColor = Engine::Color::white();
  float fill_temp = BOTTLE_MAX_AMOUNT / 2;
  int bottleLayerIdx = 0;

  void Initialize(int count, Engine::Color result, std::function<void()> onMixedEnd);
  // Fills the next layer with `color`.
  void StartFillBottle(Engine::Color color);
  // The shake invitation on or off.
  void ShakeAnimation(bool on);
  Engine::Routine MixedBottle();
  void BottlePosition();
  bool filling() const { return static_cast<bool>(fill_); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine Fill(int layer);
  Engine::RoutineHandle fill_;
};

}  // namespace ZentriExerciseMixedColor
