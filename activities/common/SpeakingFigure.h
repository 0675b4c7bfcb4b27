#pragma once
// A figure that shows who speaks: it sways gently at rest and hops twice with a nod while the
// animator on its object plays `speakState`. For a character whose trigger clips move nothing.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"

namespace Activities {

class SpeakingFigure : public Engine::MonoBehaviour {
 public:
  // The animator state that means speaking (its clip's length is the hop's length).
  std::string speakState = "Speak";

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Animator> animator_;
  Engine::Vector3 home_;
  std::string state_;
  float clock_ = 0;
  float speakElapsed_ = 0;
  float speakLength_ = 0;
  bool speaking_ = false;
};

}  // namespace Activities
