/*
 * Acts as an animator leaves a tagged state, either asking the owl for another idle or clearing
 * the trigger that started one.
 */
#include "activities/counting/owl_nest/VessaLoopAni.h"

#include "activities/counting/owl_nest/OwlNestCharacter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace VessaLoopAni {

void VessaLoopAni::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int) {
  if (info.IsTag("loop01")) {
    // An animator without a parent finds no owl, so nothing happens.
    auto* parent = animator.transform()->parent();
    if (auto* owl = parent ? parent->GetComponent<OwlNestCounting::OwlNestCharacter>() : nullptr)
      owl->LoopAniChange();
  } else if (info.IsTag("loop02")) {
    animator.ResetTrigger("Idle");
  }
}

}  // namespace VessaLoopAni
