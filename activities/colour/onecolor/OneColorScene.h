#pragma once
// The one-colour paint bucket scene, built by code, and its registration.
#include "platform/anim/Effects.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace ZentriExerciseOneColor {

// The bucket's picture, drawn in the colour of its liquid (its first layer, else its own colour).
class BucketPicture : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::LiquidVolume> liquid;
  Engine::Ref<Engine::SpriteRenderer> picture;

  void LateUpdate() override;

 private:
  bool drawn_ = false;
  Engine::Color drawnColor_;
};

void RegisterScene();

}  // namespace ZentriExerciseOneColor
