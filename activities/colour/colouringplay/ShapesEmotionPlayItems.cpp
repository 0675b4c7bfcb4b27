/*
 * Lets a sticker be dragged by moving a clone of it and reporting where the clone was let go.
 * OnBeginDrag makes the clone, OnDrag moves it, and OnEndDrag runs the hit test, calls
 * RayActionFinish and destroys the clone. isDragging gates all three steps, and dragedItem ties
 * them together. EmotionItem adds the animator and the set-up call that supplies the canvas and
 * the callback.
 */
#include "activities/colour/colouringplay/ShapesEmotionPlayItems.h"

#include <utility>

#include "platform/anim/Tween.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Colouring {

void EmotionDragHandler::Start() { TakeRaycaster(); }

void EmotionDragHandler::TakeRaycaster() {
  // Called at Start and again at each drop, because SetImage may supply the canvas after Start has
  // run. A raycaster already taken is kept.
  if (!graphicRaycaster && canvas) graphicRaycaster = canvas->GetComponent<Engine::GraphicRaycaster>();
}

void EmotionDragHandler::OnBeginDrag(Engine::PointerEventData&) {
  if (!isDragging) return;
  // A copy left from an earlier drag goes first, so a sticker has one at most.
  DestroyCopy();
  auto* holder = GetComponentInParent<Engine::Canvas>();
  // The clone goes directly under the canvas, or beside the sticker if there is no canvas above
  // it.
  auto* copy = Engine::Instantiate(gameObject(), holder ? holder->transform() : transform()->parent());
  // World position is used because the clone has a different parent; the same local position could
  // put it elsewhere.
  copy->transform()->SetPosition(transform()->position());
  copy->transform()->SetAsLastSibling();
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(copy->transform()))
    rect->SetSizeDelta({kDragWidth, kDragHeight});
  copy->transform()->SetLocalScale({1, 1, 1});
  copy->transform()->SetLocalRotation(Engine::Quaternion::identity());
  // The clone carries this handler too, and must not start drags of its own.
  if (auto* handler = copy->GetComponent<EmotionDragHandler>()) handler->isDragging = false;
  if (auto* animator = copy->GetComponent<Engine::Animator>()) animator->SetEnabled(false);
  dragedItem = copy;
}

void EmotionDragHandler::OnDrag(Engine::PointerEventData& e) {
  if (!isDragging || !dragedItem) return;
  auto* own = dynamic_cast<Engine::RectTransform*>(transform());
  Engine::Vector3 world;
  // The pointer is projected onto the sticker's own rectangle. If that fails, the copy stays where
  // it was.
  if (own && Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(own, e.position,
                                                                              e.pressEventCamera(), world))
    dragedItem->transform()->SetPosition(world);
}

void EmotionDragHandler::OnEndDrag(Engine::PointerEventData& e) {
  if (!isDragging) return;
  // A copy already gone (the app was paused) is not dropped.
  if (!dragedItem) return;
  TakeRaycaster();
  raycastResults.clear();
  if (graphicRaycaster) graphicRaycaster->Raycast(e, raycastResults);
  // The callback may destroy this sticker or the copy, so both are held as Refs and tested before
  // use.
  Engine::Ref<EmotionDragHandler> self = this;
  Engine::Ref<Engine::GameObject> copy = dragedItem;
  // Runs while the copy still exists, because the receiver clones it to make the worn face.
  if (RayActionFinish) RayActionFinish(raycastResults, *this, copy.Get());
  if (copy) Engine::Destroy(copy.Get());
  if (self) self->dragedItem = nullptr;
}

void EmotionDragHandler::DestroyCopy() {
  if (dragedItem) Engine::Destroy(dragedItem.Get());
  dragedItem = nullptr;
}

void EmotionDragHandler::OnApplicationPause(bool) { DestroyCopy(); }

void EmotionDragHandler::OnDestroy() { Engine::Tweens::Kill(transform()); }

// A clone starts without a dragged copy, so a pause cannot make it destroy one that belongs to its
// source.
void EmotionDragHandler::OnCloned(const Engine::CloneMap&) {
  dragedItem = nullptr;
  raycastResults.clear();
}

void EmotionItem::Awake() {
  // An animator assigned beforehand is kept.
  if (!animator) animator = GetComponent<Engine::Animator>();
}

void EmotionItem::SetImage(Engine::Canvas* dropCanvas, RayAction onDrop) {
  canvas = dropCanvas;
  RayActionFinish = std::move(onDrop);
  // The owner unlocks the sticker when the child may drag; for the play this is AllowDragging.
  isDragging = false;
}

void EmotionItem::SetAnimator(const std::string& trigger) {
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace Colouring
