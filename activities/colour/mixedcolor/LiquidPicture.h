#pragma once
// The picture of a liquid of the mixed-colour scene: a paint can or a glass bottle drawn in the
// colour the liquid shows now (the top layer poured, else its first colour, else empty glass),
// fading with the material of `fadeWith` when one is given.
#include "platform/anim/Effects.h"
#include "platform/anim/Material.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace ZentriExerciseMixedColor {

class LiquidPicture : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::LiquidVolume> liquid;
  Engine::Ref<Engine::SpriteRenderer> picture;
  Engine::Ref<Engine::MeshRenderer> fadeWith;
  // A paint can (its paint seen on top and on its label) or a tall bottle.
  bool can = false;
  // Shown while no layer holds liquid and the liquid has no level.
  Engine::Color emptyGlass{0.86f, 0.93f, 0.98f, 1};

  // The colour the liquid shows: the last layer holding some, else `liquidColor1` when it has a
  // level, else `empty`.
  static Engine::Color ShownColor(const Engine::LiquidVolume& liquid, Engine::Color empty);

  void LateUpdate() override;

 private:
  bool drawn_ = false;
  Engine::Color drawnColor_;
  int drawnTenths_ = -1;
};

}  // namespace ZentriExerciseMixedColor
