/*
 * Lets a child drag a mitten out of its slot and records the result of each try. The slot listens
 * to static events that every slot hears, so the press and release handlers first compare the
 * handler's parent with their own transform. Nothing can be dragged until the game state Start
 * arrives. A press opens a recording, and the release casts a ray from the pointer, decides
 * whether a kitten was hit, closes the recording and starts one shared slide to the local origin
 * of whichever parent the mitten then has.
 */
#include "activities/counting/kittens_mittens/NumberKsMsMitten.h"

#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/counting_frame/SceneTweens.h"
#include "activities/counting/kittens_mittens/NumberKsMsGameManager.h"
#include "activities/counting/kittens_mittens/NumberKsMsKitten.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbersKittensMittens {

using ZentriExerciseNumbers::DragHandler;

void NumberKsMsMitten::Awake() {
  numberKsMsGameManager = Engine::FindObjectOfType<NumberKsMsGameManager>(true);
  if (transform()->childCount() > 0) shadow = transform()->GetChild(0)->gameObject();
  // The callbacks hold a Ref and test it, because the events are static and can fire around the
  // slot's destruction.
  Engine::Ref<NumberKsMsMitten> self = this;
  stateToken_ = NumberKsMsGameManager::GameStartOrEnd.Add([self](GameState state) {
    if (!self || state != GameState::Start) return;
    self->dragCanbe = true;
    if (auto* mitten = self->Mitten()) mitten->SetDraggable(true);
  });
  pressToken_ = DragHandler::OnPress.Add([self](DragHandler* handler) {
    if (self) self->OnPress(handler);
  });
  releaseToken_ = DragHandler::OnRelease.Add([self](DragHandler* handler, Engine::Transform*) {
    if (self) self->OnRelease(handler);
  });
}

void NumberKsMsMitten::OnDestroy() {
  // The events outlive this slot, so each of the three subscriptions made in Awake is removed by
  // its token.
  NumberKsMsGameManager::GameStartOrEnd.Remove(stateToken_);
  DragHandler::OnPress.Remove(pressToken_);
  DragHandler::OnRelease.Remove(releaseToken_);
}

DragHandler* NumberKsMsMitten::Mitten() const { return GetComponentInChildren<DragHandler>(true); }

void NumberKsMsMitten::OnPress(DragHandler* handler) {
  // A mitten already given to a kitten has another parent, so its old slot ignores later presses.
  if (!dragCanbe || !handler || handler->transform()->parent() != transform()) return;
  auto* manager = numberKsMsGameManager.Get();
  if (!manager || !manager->MasterInfo()) return;
  if (auto* recorder = manager->Recorder()) recorder->StartDataCollection();
  if (shadow) shadow->SetActive(false);
  // Pulses of any slot end where they would have ended; tweens of objects kept across loads run on.
  ZentriExerciseNumbers::EndSceneTweens(true);
  const auto& row = *manager->MasterInfo();
  manager->PlayOnZero(row.GuidanceAudio[1], row.GuidanceSentence[1]);
}

void NumberKsMsMitten::OnRelease(DragHandler* handler) {
  if (!dragCanbe || !handler) return;
  auto* collider = handler->GetComponent<Engine::BoxCollider>();
  // Switched off before the ray is cast: the mitten lies under the pointer and would otherwise be
  // hit itself.
  if (collider) collider->SetEnabled(false);
  if (handler->transform()->parent() != transform()) return;
  auto* manager = numberKsMsGameManager.Get();
  if (!manager || !manager->MasterInfo()) return;
  const auto& row = *manager->MasterInfo();
  bool verdict = false;
  Engine::RaycastHit hit;
  auto* camera = Engine::Camera::main();
  // Without a main camera this counts as a miss, which plays the wrong sound and slides the mitten
  // back.
  bool hitSomething =
      camera && Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()), hit, 1000,
                                         Engine::AllLayers);
  auto* mitten = handler->transform();
  if (!hitSomething) {
    manager->PlayOnZero(row.WrongAnswerAudio.value_or(""));
    if (collider) collider->SetEnabled(true);
  } else if (auto* kitten = hit.collider->gameObject()->GetComponent<NumberKsMsKitten>()) {
    manager->GetMittenReport();
    kitten->StartRoutine(kitten->KittensTakeMittens());
    // The upper bound is left out, so the name is one of mitten_dummy01 to mitten_dummy03; with no
    // such child the kitten itself becomes the parent.
    auto* point = EngineExtension::FindTrasnform(
        kitten->transform(), Engine::Format("mitten_dummy0{0}", Engine::Random::Range(1, 4)));
    // The mitten keeps its world position while changing parent, so the local move below starts
    // where it was released. Its collider stays off in this branch, so it can't be picked up
    // again.
    mitten->SetParent(point ? point : kitten->transform(), true);
    Engine::TweenScale(mitten, Engine::Vector3::one(), 0.5f).SetEase(Engine::Ease::OutQuad);
    mitten->SetLocalRotation(Engine::Quaternion::identity());
    verdict = true;
  } else {
    // Something other than a kitten was hit: the try is recorded as false, but no wrong sound
    // plays.
    if (collider) collider->SetEnabled(true);
    Debug::Log(Engine::Format("Release hit is : [{0}]", hit.collider->gameObject()->name()));
  }
  if (auto* recorder = manager->Recorder()) recorder->StopDataCollection(verdict);
  // The slide lasts a second, in which the mitten or the slot may be destroyed, so both are held
  // as Refs and tested at its end.
  Engine::Ref<Engine::Transform> moving = mitten;
  Engine::Ref<NumberKsMsMitten> self = this;
  Engine::TweenLocalMove(mitten, Engine::Vector3::zero(), 1)
      .SetEase(Engine::Ease::OutQuart)
      .OnComplete([moving, self] {
        if (!moving || !self) return;
        auto* slot = moving->parent();
        // Only a mitten resting in a slot gets its shadow and collider back; one that slid onto a
        // kitten leaves here, as its grandparent is not "MittensParty".
        if (!slot || !slot->parent() || slot->parent()->name() != "MittensParty") return;
        if (self->shadow) self->shadow->SetActive(true);
        if (auto* c = moving->GetComponent<Engine::BoxCollider>()) c->SetEnabled(true);
      });
}

}  // namespace ZentriExerciseNumbersKittensMittens
