/*
 * Turns drag events into counted cows. Open stores the sounds and unlocks the cows once the
 * instruction has been spoken; a press notes where the cow stood, and a release either starts its
 * walk into the shed or sends it back. A cow leaves cowsFarmList on a good drop but joins
 * cowshedList only when its walk ends, so the number spoken follows the order of arrival. The
 * guidance timer is paused while a cow is held, and its callbacks lead to the demonstration or a
 * hint.
 */
#include "activities/counting/cow_farm/CowFarmPlayManager.h"

#include <chrono>

#include "activities/common/drag3d/DragHandler.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;
using Lessons::LessonCharacterLoader;

namespace CowFarmCounting {

using ZentriExerciseNumbers::DragHandler;

// The order is fixed and an unset cow comes back as null, so callers test each entry.
std::vector<Engine::Transform*> CowFarmPlayManager::Cows() const {
  return {cow1.Get(), cow2.Get(), cow3.Get()};
}

void CowFarmPlayManager::SetCows(bool collider, bool draggable) {
  for (auto* cow : Cows()) {
    if (!cow) continue;
    if (auto* box = cow->GetComponent<Engine::BoxCollider>()) box->SetEnabled(collider);
    if (auto* drag = cow->GetComponent<DragHandler>()) drag->SetDraggable(draggable);
  }
}

void CowFarmPlayManager::Awake() {
  Engine::Ref<CowFarmPlayManager> self = this;
  // The drag events are static and shared by every DragHandler, so the tokens are kept for
  // OnDestroy to unsubscribe.
  pressToken_ = DragHandler::OnPress.Add([self](DragHandler* handle) {
    if (self) self->CowPress(handle);
  });
  releaseToken_ = DragHandler::OnRelease.Add([self](DragHandler* handle, Engine::Transform* to) {
    if (self) self->CowReleaseDropToCowshed(handle, to);
  });
  cowsFarmList.clear();
  for (auto* cow : Cows())
    if (cow) cowsFarmList.emplace_back(cow);
  // The colliders stay off until PlayCowSet, so no cow can be picked up while the instruction is
  // still playing.
  for (auto* cow : Cows())
    if (auto* box = cow ? cow->GetComponent<Engine::BoxCollider>() : nullptr) box->SetEnabled(false);
}

void CowFarmPlayManager::Start() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  // The seed is the millisecond part of the clock, 0 to 999: a time of 1,234,567 ms gives 567.
  Engine::Random::InitState(
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000));
  // The collector sits on the parent of this step. It stays null without one, so each use checks
  // it.
  if (transform()->parent())
    CountDataCollectionMgr = transform()->parent()->GetComponent<::CountDataCollection>();
}

void CowFarmPlayManager::OnDestroy() {
  DragHandler::OnPress.Remove(pressToken_);
  DragHandler::OnRelease.Remove(releaseToken_);
  // Every running tween ends with it, where it stands.
  Engine::Tweens::KillAll(false);
}

void CowFarmPlayManager::Open(std::function<void()> onFinish, bool tutorial,
                              std::vector<std::string> countTexts,
                              std::vector<std::shared_ptr<Engine::AudioClip>> counts,
                              std::shared_ptr<Engine::AudioClip> appear,
                              std::shared_ptr<Engine::AudioClip> correct,
                              std::shared_ptr<Engine::AudioClip> wrong,
                              std::shared_ptr<Engine::AudioClip> dragInstruction) {
  OnFinish = std::move(onFinish);
  isTutorial = tutorial;
  countClipsstr = std::move(countTexts);
  countClips = std::move(counts);
  appearSound = std::move(appear);
  correctSound = std::move(correct);
  wrongSound = std::move(wrong);
  countNarr = std::move(dragInstruction);
  guidancePlayCount = 0;
  // Activation follows the assignments above, so that code run by it finds them filled.
  gameObject()->SetActive(true);
  EngineExtension::PlayOneShotSound(appearSound, 0);
  Engine::Ref<CowFarmPlayManager> self = this;
  if (auto* timer = ExerciseTutorial::Tutorial()) {
    // Outside tutorial mode the callback is cleared, so one set earlier can't start the
    // demonstration. The affordance below is set in both modes.
    if (isTutorial) {
      timer->SetOnTutorial([self] {
        if (self) self->Tutorial();
      });
    } else {
      timer->SetOnTutorial(nullptr);
      ExerciseTutorial::OnTouch();
    }
    timer->SetOnAffordance([self] {
      if (self) self->Affordance();
    });
  }
  // The cows are unlocked and the guidance timer resumed only when the instruction ends.
  EngineExtension::PlayOneShotSound(countNarr, SoundManager::FindIndex(), [self] {
    if (!self) return;
    self->PlayCowSet();
    ExerciseTutorial::ResetTimer();
    ExerciseTutorial::Resume();
  });
}

void CowFarmPlayManager::PlayCowSet() {
  // Walks cowsFarmList and not Cows(), so a cow already dropped at the shed is not made draggable
  // again when a demonstration ends.
  for (auto& cow : cowsFarmList) {
    if (!cow) continue;
    if (auto* box = cow->GetComponent<Engine::BoxCollider>()) box->SetEnabled(true);
    if (auto* drag = cow->GetComponent<DragHandler>()) drag->SetDraggable(true);
  }
  ExerciseTutorial::ResetTimer();
}

void CowFarmPlayManager::Tutorial() {
  // Cows are locked while the demonstration runs. Their colliders stay on, and dragging returns
  // through Tutorialonoff, which calls PlayCowSet.
  for (auto& cow : cowsFarmList)
    if (auto* drag = cow ? cow->GetComponent<DragHandler>() : nullptr) drag->SetDraggable(false);
  EngineExtension::PlayOneShotSound(countNarr, 0);
  if (tutorialCow) tutorialCow->SetActive(true);
}

// Anything but "on" switches the demonstration off. The model returns to the position the scene
// gave it, and the cows are unlocked one second later.
void CowFarmPlayManager::Tutorialonoff(const std::string& onoff) {
  if (!tutorialCow) return;
  if (onoff == "on") return tutorialCow->SetActive(true);
  tutorialCow->SetActive(false);
  if (tutorialCow->transform()->childCount() > 0)
    tutorialCow->transform()->GetChild(0)->SetLocalPosition({0.5f, 0.5f, -2.5f});
  Engine::Ref<CowFarmPlayManager> self = this;
  EngineExtension::WaitForSeconds(this, 1, [self] {
    if (self) self->PlayCowSet();
  });
}

void CowFarmPlayManager::Affordance() {
  // The count takes the values 0, 1 and 2 here, so the first three hints repeat the instruction
  // before the cow wobbles; from the fourth on there is just the wobble.
  if (guidancePlayCount <= 2) {
    ++guidancePlayCount;
    Engine::Ref<CowFarmPlayManager> self = this;
    EngineExtension::PlayOneShotSound(countNarr, SoundManager::FindIndex(), [self] {
      if (self) self->AffordanceScaleAni();
    });
    return;
  }
  AffordanceScaleAni();
}

void CowFarmPlayManager::AffordanceScaleAni() {
  if (cowsFarmList.empty()) return;
  int r = Engine::Random::Range(1, 255);
  // The remainder maps the draw onto the cows still on the farm: 100 with three cows gives index
  // 1, the second one.
  auto& cow = cowsFarmList[static_cast<size_t>(r % static_cast<int>(cowsFarmList.size()))];
  if (cow) Engine::TweenPunchScale(cow.Get(), {0.05f, 0.05f, 0.05f}, 0.5f, 10, 1);
}

void CowFarmPlayManager::CowPress(DragHandler* handle) {
  if (!handle) return;
  // Taken at the press, before the drag moves the cow; a missed drop returns to this point. There
  // is one such value for all the cows, and each press overwrites it.
  originPos = handle->transform()->position();
  ExerciseTutorial::OnTouch();
  if (auto* loader = handle->GetComponent<LessonCharacterLoader>(); loader && loader->CharacterAnimator())
    loader->CharacterAnimator()->SetTrigger("drag");
  ExerciseTutorial::ResetTimer();
  // Keeps hints from starting while a cow is held; the release resumes the timer.
  ExerciseTutorial::Pause();
  if (CountDataCollectionMgr) CountDataCollectionMgr->StartDataCollection();
}

void CowFarmPlayManager::CowReleaseDropToCowshed(DragHandler* handle, Engine::Transform* to) {
  if (!handle) return;
  if (auto* loader = handle->GetComponent<LessonCharacterLoader>(); loader && loader->CharacterAnimator())
    loader->CharacterAnimator()->SetTrigger("drag_release");
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Resume();
  // Every release counts, dragged or not (a cow locked by the tutorial too).
  const std::string& name = handle->gameObject()->name();
  Engine::Transform* door = nullptr;
  Engine::Transform* place = nullptr;
  // The object's name selects its route, so the names must match those given by the scene. With an
  // unknown name both stay null and the drop is handled as a miss.
  if (name == "Cow1") door = cowshedPos1_0.Get(), place = cowshedPos1_1.Get();
  if (name == "Cow2") door = cowshedPos2_0.Get(), place = cowshedPos2_1.Get();
  if (name == "Cow3") door = cowshedPos3_0.Get(), place = cowshedPos3_1.Get();
  if (to && to->name() == "CowshedCollider" && door && place) {
    if (CountDataCollectionMgr) CountDataCollectionMgr->StopDataCollection(true);
    // The cow leaves the list before its walk starts, so hints, the demonstration and PlayCowSet
    // pass over it from now on.
    std::erase_if(cowsFarmList,
                  [&](const Engine::Ref<Engine::Transform>& c) { return c.Get() == handle->transform(); });
    // With its collider off, the cow can't be picked up again during the walk.
    if (auto* box = handle->GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
    StartRoutine(CowshedEnterAni(handle->transform(), door, place));
    EngineExtension::PlayOneShotSound(correctSound, 0);
    return;
  }
  if (CountDataCollectionMgr) CountDataCollectionMgr->StopDataCollection(false);
  handle->MoveTo(originPos);
  EngineExtension::PlayOneShotSound(wrongSound, 0);
}

Engine::Routine CowFarmPlayManager::CowshedEnterAni(Engine::Transform* cowTransform, Engine::Transform* door,
                                                    Engine::Transform* place) {
  Engine::Ref<Engine::Transform> cow = cowTransform;
  // Two legs of half a second each, first to the door and then to the stall. Each leg reads its
  // start values afresh, so the second goes on from where the first ended.
  for (Engine::Ref<Engine::Transform> target :
       {Engine::Ref<Engine::Transform>(door), Engine::Ref<Engine::Transform>(place)}) {
    if (!cow || !target) co_return;
    Engine::Vector3 fromPos = cow->position(), fromScale = cow->localScale();
    Engine::Quaternion fromRot = cow->rotation();
    float elapsed = 0;
    for (;;) {
      elapsed += Engine::Time::deltaTime();
      // The clamp makes the last step land exactly on the target: at 0.52 s t is 1, not 1.04. The
      // loop ends only after that step has been applied.
      float t = std::min(elapsed / 0.5f, 1.0f);
      // Slerp turns the position about the world origin, so the path is curved and not a straight
      // line.
      cow->SetPosition(Engine::Vector3::Slerp(fromPos, target->position(), t));
      cow->SetLocalScale(Engine::Vector3::Lerp(fromScale, target->localScale(), t));
      cow->SetRotation(Engine::Quaternion::Slerp(fromRot, target->rotation(), t));
      if (elapsed >= 0.5f) break;
      co_await Engine::NextFrame();
    }
  }
  if (auto* drag = cow->GetComponent<DragHandler>()) drag->SetDraggable(false);
  // Keeping the world position leaves the cow in its stall; as a child of the shed it then moves
  // along with it.
  cow->SetParent(cowshedParent.Get(), true);
  // Must come before CowshedInFinishAni, which takes the number to speak from the size of this
  // list.
  cowshedList.push_back(cow);
  CowshedInFinishAni();
}

void CowFarmPlayManager::CowshedInFinishAni() {
  for (auto& cow : cowshedList)
    if (cow) Engine::TweenPunchScale(cow.Get(), {0.1f, 0.2f, 0.1f}, 0.5f, 10, 1);
  if (cowshedParent) Engine::TweenLocalJump(cowshedParent.Get(), Engine::Vector3::zero(), 0.2f, 1, 0.2f);
  int n = static_cast<int>(cowshedList.size());
  // The number n uses entry n - 1, so the second cow plays countClips[1]. Without a clip there,
  // the number is not shown and no narration is recorded.
  if (n >= 1 && n <= static_cast<int>(countClips.size()) && countClips[static_cast<size_t>(n - 1)]) {
    if (countText) {
      countText->SetText(std::to_string(n));
      if (auto* parent = countText->transform()->parent()) parent->gameObject()->SetActive(true);
    }
    // The callback holds the text itself and not this manager, so hiding the panel does not depend
    // on the manager still being there.
    Engine::Ref<Engine::Text> text = countText;
    EngineExtension::PlayOneShotSound(countClips[static_cast<size_t>(n - 1)], SoundManager::FindIndex(),
                                      [text] {
                                        if (text && text->transform()->parent())
                                          text->transform()->parent()->gameObject()->SetActive(false);
                                      });
    if (n <= static_cast<int>(countClipsstr.size()) && !countClipsstr[static_cast<size_t>(n - 1)].empty())
      CommonDataCollectionManager::AudioPlayed(countClipsstr[static_cast<size_t>(n - 1)]);
  }
  // The step ends at the third arrival, whatever the number of clips. The wait of 1.5 seconds
  // leaves time for the last count before the outro.
  if (n > 2) {
    Engine::Ref<CowFarmPlayManager> self = this;
    EngineExtension::WaitForSeconds(this, 1.5f, [self] {
      if (self && self->OnFinish) self->OnFinish();
    });
  }
}

}  // namespace CowFarmCounting
