#pragma once
// Feedback on scene parts that a scene may lack: a part that is missing (never set or destroyed)
// is skipped, so a flow never stops on a part it only decorates.
//
//   Activities::Trigger(ship->animator, "Correct");
#include <string>

#include "platform/anim/Animator.h"

namespace Activities {

// Sets `trigger` on `animator` when there is one.
inline void Trigger(Engine::Animator* animator, const std::string& trigger) {
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace Activities
