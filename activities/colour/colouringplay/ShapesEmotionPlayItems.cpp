#include "activities/colour/colouringplay/ShapesEmotionPlayItems.h"

#include <utility>

#include "platform/anim/Tween.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Colouring {

void EmotionDragHandler::Awake() {
  piece_ = GetComponent<Activities::DragPiece>();
  if (!piece_) piece_ = gameObject()->AddComponent<Activities::DragPiece>();
  Bind();
}

void EmotionDragHandler::Bind() {
  auto* piece = piece_.Get();
  piece->settings.returnHomeOnTap = true;
  piece->settings.raiseWhileDragging = true;
  Engine::Ref<EmotionDragHandler> self = this;
  piece->mayPress = [self](const Activities::DragPiece&) { return self && self->isDragging; };
  piece->onPress = [self](Activities::DragPiece& p) {
    // Drawn on the canvas that holds the sticker, above everything on it.
    if (self && self->canvas) p.settings.dragParent = self->canvas->transform();
  };
  piece->onBeginDrag = [self](Activities::DragPiece&) {
    if (self) self->OnBeginDrag();
  };
  piece->onDrop = [self](Activities::DragPiece&, Engine::GameObject*,
                         const std::vector<Engine::RaycastResult>& hits) {
    if (self) self->OnEndDrag(hits);
  };
}

void EmotionDragHandler::OnBeginDrag() {
  dragedItem = gameObject();
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
    restSize_ = rect->sizeDelta();
    rect->SetSizeDelta({kDragWidth, kDragHeight});
  }
  transform()->SetLocalScale({1, 1, 1});
  transform()->SetLocalRotation(Engine::Quaternion::identity());
}

void EmotionDragHandler::OnEndDrag(const std::vector<Engine::RaycastResult>& hits) {
  raycastResults = hits;
  Engine::Ref<EmotionDragHandler> self = this;
  if (RayActionFinish) RayActionFinish(raycastResults, *this, gameObject());
  if (self) SendBack();
}

void EmotionDragHandler::SendBack() {
  if (!dragedItem) return;
  dragedItem = nullptr;
  if (piece_) piece_->ReturnHome();
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetSizeDelta(restSize_);
}

void EmotionDragHandler::OnApplicationPause(bool) {
  if (!piece_ || !piece_->isHeld()) return;
  // Switched off, the piece lets go of the finger.
  piece_->SetEnabled(false);
  piece_->SetEnabled(true);
  SendBack();
}

void EmotionDragHandler::OnDestroy() { Engine::Tweens::Kill(transform()); }

void EmotionDragHandler::OnCloned(const Engine::CloneMap&) {
  dragedItem = nullptr;
  raycastResults.clear();
}

void EmotionItem::Awake() {
  if (!animator) animator = GetComponent<Engine::Animator>();
  EmotionDragHandler::Awake();
}

void EmotionItem::SetImage(Engine::Canvas* dropCanvas, RayAction onDrop) {
  canvas = dropCanvas;
  RayActionFinish = std::move(onDrop);
  isDragging = false;
}

void EmotionItem::SetAnimator(const std::string& trigger) {
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace Colouring
