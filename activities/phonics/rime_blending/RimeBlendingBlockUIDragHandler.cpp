/*
 * Links a DragPiece on the same object to the letter block. Taps and drag starts pass only while
 * dragging is enabled, while a drop is handed on whatever the flag says.
 */
#include "activities/phonics/rime_blending/RimeBlendingBlockUIDragHandler.h"

#include "activities/phonics/rime_blending/RimeBlendingExample.h"

void RimeBlendingBlockUIDragHandler::Awake() {
  currentBlock = GetComponent<RimeBlendingExample>();
  drag_ = GetComponent<Activities::DragPiece>();
  if (!drag_) drag_ = gameObject()->AddComponent<Activities::DragPiece>();
  // SetEnableDrag may run before this, when there is no piece yet; it then only stores the flag,
  // and this line applies it.
  drag_->ableTouch = enableDrag_;
  Engine::Ref<RimeBlendingBlockUIDragHandler> self = this;
  drag_->onTap = [self](Activities::DragPiece&) {
    if (!self || !self->enableDrag_ || !self->currentBlock) return;
    if (self->isDraged) {
      self->isDraged = false;
      return;
    }
    self->currentBlock->OnTap();
  };
  drag_->onBeginDrag = [self](Activities::DragPiece&) {
    if (self && self->enableDrag_ && self->currentBlock) self->currentBlock->OnBeginDrag();
  };
  drag_->onFollow = [self](Activities::DragPiece&) {
    if (self) self->isDraged = true;
  };
  drag_->onDrop = [self](Activities::DragPiece&, Engine::GameObject*,
                         const std::vector<Engine::RaycastResult>& hits) {
    if (!self) return;
    // enableDrag_ is not tested here: a block disabled in mid-drag still needs OnEndDrag, which
    // puts it back at its start.
    if (self->currentBlock) self->currentBlock->OnEndDrag(hits);
    // The release that ends a drag never comes as a tap here, so nothing is left to swallow.
    self->isDraged = false;
  };
}

void RimeBlendingBlockUIDragHandler::SetEnableDrag(bool enabled) {
  enableDrag_ = enabled;
  if (drag_) drag_->ableTouch = enabled;
}
