#pragma once
// A sprite that blinks by swapping its picture: Blink shows `blinkSprite` and the original for 0.3 s
// each, twice (1.2 s), ending on the original.
#include <memory>

#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"

namespace ZentriExerciseNumbers {

class Blinker : public Engine::MonoBehaviour {
 public:
  std::shared_ptr<Engine::Sprite> blinkSprite;
  std::shared_ptr<Engine::Sprite> originSprite;
  Engine::Ref<Engine::SpriteRenderer> renderer;

  Engine::Routine Blink();

 protected:
  void Awake() override;
};

}  // namespace ZentriExerciseNumbers
