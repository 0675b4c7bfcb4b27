#include "activities/reading_writing/writing_frame/WritingCursor.h"

#include "activities/common/SceneKit.h"
#include "platform/anim/Animator.h"

namespace WritingFrame {

namespace Kit = Activities::SceneKit;

Common::Cursor* HintCursor(Engine::Transform* root) {
  auto* hand = Kit::HandImage("Cursor", root, {}, {90, 90});
  // Placed by a point just beyond its fingertip: the hand's body lies below and to the right of
  // what it shows, which stays in sight.
  hand->rectTransform()->SetPivot({-0.2f, 1.3f});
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
