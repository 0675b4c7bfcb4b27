#pragma once
// Varies the owls' idle: leaving a state tagged "loop01" lets the owl on the animator's parent
// object pick its special idle now and then; leaving one tagged "loop02" clears that pick.
#include "platform/anim/Animator.h"

namespace VessaLoopAni {

class VessaLoopAni : public Engine::StateMachineBehaviour {
 public:
  void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace VessaLoopAni
