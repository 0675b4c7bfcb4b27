/*
 * Builds the page holders and the turning sheet with its animator, and returns them for the caller
 * to fill and trigger.
 */
#include "activities/quiz_memory_sorting/photo_book/PhotoBookScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "platform/anim/AnimationClip.h"

namespace PhotoBook {

namespace Kit = Activities::SceneKit;

BookPages BuildBookPages(Engine::Transform* book) {
  BookPages pages;
  const float x[4] = {-190, 190, -190, 190};
  // Holders 0 and 2 share the left place and 1 and 3 the right, so two spreads can lie on the book
  // during a turn.
  for (int h = 0; h < 4; ++h)
    pages.holders[h] = Kit::Rect("Holder" + std::to_string(h), book, {x[h], 0}, {360, 280});
  pages.sheetHolder = Kit::Rect("TurningSheet", book, {190, 0}, {360, 280});
  pages.sheet = Kit::Rect("Sheet", pages.sheetHolder, {}, {360, 280});
  auto controller = Engine::AnimatorController::Create("TurningSheet");
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Entry");
  controller->AddParameter("FlipPage", Engine::AnimatorControllerParameterType::Trigger);
  auto clip = Engine::AnimationClip::Create("TurningSheet_FlipPage", 1.0f);
  // These names must match the messages PhotoQuizeAnimation::Awake listens for.
  for (float t : {0.2f, 0.4f, 0.6f, 0.8f}) clip->AddEvent(Engine::AnimationEvent(t, "MovePage"));
  clip->AddEvent(Engine::AnimationEvent(1.0f, "EndBeforeFlip"));
  auto& flip = layer.AddState("FlipPage", clip);
  flip.AddTransition("Entry").AfterExitTime(1);
  // The trigger starts the turn from any state; after one full play the exit time leads back to
  // Entry.
  layer.AddAnyStateTransition("FlipPage").When("FlipPage");
  pages.sheetAnimator = pages.sheet->gameObject()->AddComponent<Engine::Animator>();
  pages.sheetAnimator->set_runtimeAnimatorController(controller);
  return pages;
}

}  // namespace PhotoBook
