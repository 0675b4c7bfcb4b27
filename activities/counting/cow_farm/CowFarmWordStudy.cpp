/*
 * Runs the step in which one cow is tapped and its word is heard. Open stores the sounds and the
 * finish callback, starts the idle timer and plays the instruction, and PlayWordStudy then makes
 * the cow tappable. A press comes in through the shared DragHandler::OnPress, silences the hints
 * and plays the word; 3 seconds later the step hides itself and calls OnFinish. The cow's collider
 * is the gate throughout: while it is off, no tap can reach the cow.
 */
#include "activities/counting/cow_farm/CowFarmWordStudy.h"

#include "activities/common/drag3d/DragHandler.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;

namespace CowFarmCounting {

using ZentriExerciseNumbers::DragHandler;

namespace {
Engine::BoxCollider* ColliderOf(const Engine::Ref<Engine::Transform>& cow) {
  return cow ? cow->GetComponent<Engine::BoxCollider>() : nullptr;
}
}  // namespace

void CowFarmWordStudy::Awake() {
  if (auto* collider = ColliderOf(cow)) collider->SetEnabled(false);
  if (handClick && !handClickAnim) handClickAnim = handClick->GetComponent<Engine::Animator>();
}

void CowFarmWordStudy::OnEnable() {
  Engine::Ref<CowFarmWordStudy> self = this;
  // OnPress is shared by all drag handlers, so presses on other objects arrive here too and
  // OnClickCow has to filter them.
  pressToken_ = DragHandler::OnPress.Add([self](DragHandler* handle) {
    if (self) self->OnClickCow(handle);
  });
}

void CowFarmWordStudy::OnDisable() { DragHandler::OnPress.Remove(pressToken_); }

void CowFarmWordStudy::PlaceHand() {
  auto* collider = ColliderOf(cow);
  if (!handClick || !collider || !canvas) return;
  // Half way up the box from the cow's origin, in the world.
  Engine::Vector3 centre = collider->center;
  // A box centre of (0, 1.2, 0) gives the local point (0, 0.6, 0), which is taken to the world and
  // then to the canvas.
  centre.y *= 0.5f;
  Engine::Vector2 at =
      EngineExtension::WorldToCanvas(canvas.Get(), cow->TransformPoint(centre), Engine::Camera::main());
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(handClick.Get())) rect->SetAnchoredPosition(at);
}

void CowFarmWordStudy::Open(std::function<void()> onFinish, bool tutorial,
                            std::shared_ptr<Engine::AudioClip> word, std::string wordText,
                            std::shared_ptr<Engine::AudioClip> tapInstruction) {
  OnFinish = std::move(onFinish);
  isTutorial = tutorial;
  objectSound = std::move(word);
  objectString = std::move(wordText);
  tapNarr = std::move(tapInstruction);
  guidancePlayCount = 0;
  gameObject()->SetActive(true);
  PlaceHand();
  Engine::Ref<CowFarmWordStudy> self = this;
  auto affordance = [self] {
    if (self) self->Affordance();
  };
  // The timer goes on the parent when there is one, because this object is switched off when the
  // step ends.
  auto* parent = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
  if (isTutorial) {
    ExerciseTutorial::CreateExerciseTutorial(
        parent,
        [self] {
          if (self) self->Tutorial();
        },
        affordance, "", "", 0);
  } else {
    ExerciseTutorial::CreateExerciseTutorial(parent, nullptr, affordance, "", "", 0);
    ExerciseTutorial::OnTouch();
  }
  EngineExtension::PlayOneShotSound(tapNarr, SoundManager::FindIndex(), [self] {
    if (self) self->PlayWordStudy();
  });
}

void CowFarmWordStudy::PlayWordStudy() {
  if (auto* collider = ColliderOf(cow)) collider->SetEnabled(true);
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Resume();
}

void CowFarmWordStudy::Tutorial() {
  EngineExtension::PlayOneShotSound(tapNarr, 0);
  // A hint still running is stopped first, so two of them never fade the same hand in and out at
  // once.
  if (hint_.IsRunning()) StopRoutine(hint_);
  hint_ = StartRoutine(TutorialAndAffordance());
}

Engine::Routine CowFarmWordStudy::TutorialAndAffordance() {
  // The timer stays paused while the hand shows, so no further hint falls due; PlayWordStudy at
  // the end starts it again.
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Pause();
  if (handClick) handClick->gameObject()->SetActive(true);
  if (handClickAnim) handClickAnim->SetTrigger("fadein");
  co_await Engine::WaitForSeconds(seconds);
  if (handClickAnim) handClickAnim->SetTrigger("fadeout");
  PlayWordStudy();
}

void CowFarmWordStudy::Affordance() {
  // The count runs 0, 1, 2, so the instruction plays three times after each Open; later calls only
  // punch the cow.
  if (guidancePlayCount <= 2) {
    EngineExtension::PlayOneShotSound(tapNarr, 0);
    ++guidancePlayCount;
  }
  if (cow) Engine::TweenPunchScale(cow.Get(), {0.05f, 0.05f, 0.05f}, 1, 10, 1);
}

void CowFarmWordStudy::OnClickCow(DragHandler* handle) {
  if (!handle || !cow || handle->transform() != cow.Get()) return;
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Pause();
  if (handClick) handClick->gameObject()->SetActive(false);
  // A hint left running would end in PlayWordStudy, switching the collider and the timer back on
  // after the tap.
  if (hint_.IsRunning()) StopRoutine(hint_);
  // Blocks a second tap during the 3 seconds, which would queue another finish.
  if (auto* collider = ColliderOf(cow)) collider->SetEnabled(false);
  if (objectSound) {
    EngineExtension::PlayOneShotSound(objectSound, 0);
    if (!objectString.empty()) CommonDataCollectionManager::AudioPlayed(objectString);
  }
  // Not a routine of the step: the step's object is switched off at its end.
  Engine::Ref<CowFarmWordStudy> self = this;
  Engine::Tweens::DelayedCall(3, [self] {
    if (!self) return;
    if (auto* collider = ColliderOf(self->cow)) collider->SetEnabled(true);
    // The step is hidden before the callback runs, so whatever the callback opens does not overlap
    // it.
    auto finish = self->OnFinish;
    self->gameObject()->SetActive(false);
    if (finish) finish();
  });
}

}  // namespace CowFarmCounting
