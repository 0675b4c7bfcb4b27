#pragma once
// A figure that shows who speaks: it sways gently at rest and hops twice with a nod while the
// animator on its object plays `speakState`. For a character whose trigger clips move nothing.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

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

// The figure `name` under `parent`: the picture at `picturePath` (hidden while the content has
// none), taking no taps so drops reach what lies beneath, with a trigger animator whose state
// `speakState` (one second long) makes it hop. Returns that animator.
Engine::Animator* MakeSpeakingFigure(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                                     Engine::Vector2 size, const std::string& picturePath,
                                     const std::string& speakState);

}  // namespace Activities
