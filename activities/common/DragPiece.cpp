/*
 * Turns pointer events into a press, a follow and then a tap or a drop. OnPointerDown takes hold
 * of the piece and its gate, OnDrag moves it once the threshold is passed, and Release lets go
 * before it reports through the callbacks. held_ and following_ carry the state between events,
 * and following_ is set only on a held piece. Let clears both and frees the gate.
 */
#include "activities/common/DragPiece.h"

#include <utility>

#include "platform/physics/Physics.h"
#include "platform/runtime/FastCast.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Activities {

using Engine::GameObject;
using Engine::PointerEventData;
using Engine::RaycastResult;
using Engine::Transform;
using Engine::Vector3;

DropTest DropOnNameContaining(std::string part) {
  return [part = std::move(part)](GameObject* hit) {
    return hit && hit->name().find(part) != std::string::npos;
  };
}

DropTest DropOnTag(std::string tag) {
  return [tag = std::move(tag)](GameObject* hit) { return hit && hit->CompareTag(tag); };
}

DropTest DropOnObject(Engine::Ref<GameObject> target) {
  // The null check comes first because a target that is gone would otherwise equal a null hit.
  return [target](GameObject* hit) { return hit && hit == target.Get(); };
}

void DragPiece::Awake() {
  // A home recorded before Awake is kept.
  if (!homeSet_) SetHome();
}

void DragPiece::OnDisable() {
  // A piece switched off mid-drag lets go, so that the gate does not stay taken.
  if (held_) Let();
}

// A copied held_ would make the clone refuse its first press.
void DragPiece::OnCloned(const Engine::CloneMap&) { held_ = following_ = false; }

void DragPiece::SetHome() {
  Transform* t = transform();
  homeParent_ = t->parent();
  homeLocal_ = t->localPosition();
  homeSibling_ = t->GetSiblingIndex();
  homeSet_ = true;
}

void DragPiece::ReturnHome() {
  Transform* t = transform();
  // The parent comes first, since the sibling index and the local position below are counted under
  // it.
  if (t->parent() != homeParent_.Get()) t->SetParent(homeParent_.Get(), false);
  t->SetSiblingIndex(homeSibling_);
  t->SetLocalPosition(homeLocal_);
}

bool DragPiece::MayPress() const {
  if (!ableTouch) return false;
  if (gate && !(gate->open && (!gate->holder || gate->holder.Get() == this))) return false;
  return !mayPress || mayPress(*this);
}

void DragPiece::Let() {
  held_ = following_ = false;
  // A gate held by another piece is left alone.
  if (gate && gate->holder.Get() == this) gate->holder = nullptr;
}

Engine::Camera* DragPiece::PressCamera(const PointerEventData& e) const {
  Engine::Camera* camera = e.pressEventCamera();
  return camera ? camera : Engine::Camera::main();
}

Vector3 DragPiece::PointerWorldPoint(const PointerEventData& e) const {
  Transform* t = transform();
  if (settings.colliderMode) {
    Engine::Camera* camera = PressCamera(e);
    // With no camera the screen point itself serves as the world point, at the piece's z.
    if (!camera) return {e.position.x, e.position.y, t->position().z};
    return camera->ScreenToWorldPoint({e.position.x, e.position.y, pressDepth_});
  }
  Engine::Camera* camera = e.pressEventCamera();
  // A UI piece moves on the plane of its parent's rectangle (its canvas), as that canvas sees it.
  auto* plane = Engine::FastCast<Engine::RectTransform>(t->parent());
  if (plane && Engine::FastCast<Engine::RectTransform>(t)) {
    Vector3 world;
    if (Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, e.position, camera, world))
      return world;
  }
  if (!camera) camera = Engine::Camera::main();
  if (!camera) return {e.position.x, e.position.y, t->position().z};
  // Reading the piece's depth at each call keeps it as far from the camera as it is now; collider
  // mode uses the depth stored at the press.
  float depth = camera->WorldToScreenPoint(t->position()).z;
  return camera->ScreenToWorldPoint({e.position.x, e.position.y, depth});
}

std::vector<RaycastResult> DragPiece::ColliderHitsUnder(const PointerEventData& e) const {
  std::vector<RaycastResult> hits;
  Engine::Camera* camera = PressCamera(e);
  if (!camera) return hits;
  auto ray = camera->ScreenPointToRay({e.position.x, e.position.y, 0});
  for (auto& hit : Engine::Physics::RaycastAll(ray, Engine::Physics::Infinity, settings.dropLayers)) {
    RaycastResult result;
    // A hit without a collider gets a null object, which HitsUnder then drops.
    result.gameObject = hit.collider ? hit.collider->gameObject() : nullptr;
    result.distance = hit.distance;
    result.worldPosition = hit.point;
    result.worldNormal = hit.normal;
    result.screenPosition = e.position;
    hits.push_back(result);
  }
  return hits;
}

std::vector<RaycastResult> DragPiece::HitsUnder(PointerEventData& e) const {
  std::vector<RaycastResult> hits;
  if (settings.colliderMode)
    hits = ColliderHitsUnder(e);
  else if (auto* system = Engine::EventSystem::current())
    system->RaycastAll(e, hits);
  std::erase_if(hits, [this](const RaycastResult& hit) {
    return !hit.gameObject ||
           (settings.leaveOwnHitsOut && hit.gameObject->transform()->IsChildOf(transform()));
  });
  return hits;
}

void DragPiece::OnPointerDown(PointerEventData& e) {
  // The gate lets its own holder through, so held_ is what refuses a second finger on the same
  // piece.
  if (held_ || !MayPress()) return;
  held_ = true;
  following_ = false;
  if (gate) gate->holder = this;
  if (settings.colliderMode) {
    // The drag plane faces the camera at the piece's depth now, wherever the finger met the collider.
    Engine::Camera* camera = PressCamera(e);
    pressDepth_ = camera ? camera->WorldToScreenPoint(transform()->position()).z : 0;
  }
  // In collider mode this reads pressDepth_, so the depth has to be set first.
  pressWorld_ = PointerWorldPoint(e);
  // With a zero offset the piece's position goes to the pointer's point as soon as it follows.
  pressOffset_ =
      settings.colliderMode && settings.keepPressOffset ? transform()->position() - pressWorld_ : Vector3{};
  if (onPress) onPress(*this);
}

void DragPiece::OnBeginDrag(PointerEventData& e) { OnDrag(e); }

void DragPiece::OnDrag(PointerEventData& e) {
  if (!held_) return;
  Vector3 world = PointerWorldPoint(e);
  if (!following_) {
    Vector3 moved = world - pressWorld_;
    // On a canvas the depth is the canvas's; on a drag plane every axis counts.
    if (!settings.colliderMode) moved.z = 0;
    // With a threshold of 60 a move of 50 waits and one of 70 starts the follow. With the default
    // 0 nothing is below it, so the first drag event starts it.
    if (moved.magnitude() < settings.dragThreshold) return;
    following_ = true;
    Transform* t = transform();
    if (settings.dragParent && t->parent() != settings.dragParent.Get())
      t->SetParent(settings.dragParent.Get(), true);
    if (settings.raiseWhileDragging) t->SetAsLastSibling();
    if (onBeginDrag) onBeginDrag(*this);
    // The callback may have switched the piece off, and OnDisable lets go; a piece let go must not
    // be moved.
    if (!held_) return;
  }
  if (onFollow) onFollow(*this);
  if (!held_) return;
  world = world + pressOffset_;
  if (settings.followZ) world.z = *settings.followZ;
  // The offset is added after followZ, so a followZ of 10 and an offset z of 1 put the piece at
  // 11.
  transform()->SetPosition(world + settings.followOffset);
}

void DragPiece::OnPointerUp(PointerEventData& e) {
  if (!held_) return;
  // OnEndDrag will release this one. A piece that did not follow goes on, so a tap is reported at
  // the pointer's release in either mode.
  if (following_ && settings.dropOn == Settings::DropMoment::EndDrag) return;
  Release(e);
}

void DragPiece::OnEndDrag(PointerEventData& e) {
  if (held_ && settings.dropOn == Settings::DropMoment::EndDrag) Release(e);
}

void DragPiece::Release(PointerEventData& e) {
  // Read before Let clears it. Letting go ahead of the callbacks means they find the gate free.
  bool dropped = following_;
  Let();
  if (!dropped) {
    if (settings.returnHomeOnTap) ReturnHome();
    if (onTap) onTap(*this);
    return;
  }
  auto hits = HitsUnder(e);
  GameObject* target = nullptr;
  // Without a test the target stays null, and onDrop still gets the whole list.
  if (dropTest)
    for (auto& hit : hits)
      if (dropTest(hit.gameObject)) {
        target = hit.gameObject;
        break;
      }
  if (onDrop) onDrop(*this, target, hits);
}

}  // namespace Activities
