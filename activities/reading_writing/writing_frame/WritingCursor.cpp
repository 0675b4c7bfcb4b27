#include "activities/reading_writing/writing_frame/WritingCursor.h"

#include "activities/common/SceneKit.h"
#include "platform/anim/Animator.h"

namespace WritingFrame {

namespace Kit = Activities::SceneKit;

Common::Cursor* HintCursor(Engine::Transform* root) {
  auto* hand = Kit::Image("Cursor", root, {}, {90, 90});
  hand->raycastTarget = false;
  auto controller = Kit::TriggerController("Cursor", {{"fadein", 0.3f}, {"fadeout", 0.3f}});
  controller->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* animator = hand->gameObject()->AddComponent<Engine::Animator>();
  animator->set_runtimeAnimatorController(controller);
  auto* cursor = hand->gameObject()->AddComponent<Common::Cursor>();
  cursor->image = hand;
  cursor->animator = animator;
  hand->SetEnabled(false);
  return cursor;
}

}  // namespace WritingFrame
