#pragma once
// A hand that shows a drag from one place to another: fades in at the start marker, moves to the
// destination, fades out and comes back. Destroying it stops only its own tweens.
#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

class TutorialHands : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Transform> hand;
  Engine::Ref<Engine::Transform> startObject;
  Engine::Ref<Engine::Transform> destinationObject;
  Engine::Ref<Engine::Image> handImage;

  void Initialize(Engine::Transform* startTransform, Engine::Transform* destination, float ajdustY);
  void StartTutorial(std::function<void()> callback);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
